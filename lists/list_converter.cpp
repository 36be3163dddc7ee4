#include "lists/list_converter.hpp"

#include "lists/list_converter_window.hpp"
#include "ui/one_window.hpp"

namespace quorvane::lists {
namespace {

ui::OneWindow<ListConverterWindow> converter;

}  // namespace

ListConverterWindow* ShowListConverter(const ParameterReader& parameters) {
  return &converter.Show(parameters);
}

ListConverterWindow* ExistingListConverter() { return converter.Existing(); }

bool AllowProgramEnd() {
  ListConverterWindow* window = converter.Existing();
  return !window || window->StopRunToAllow("end the program");
}

}  // namespace quorvane::lists
