#include "lists/list_converter_window.hpp"

#include <QPointer>

#include "lists/frm_list.hpp"
#include "ui/window_frame.hpp"

namespace quorvane::lists {
namespace {

// The window deletes itself when closed; the guarded pointer then reads null.
QPointer<FrmList> converter;

}  // namespace

FrmList* ShowListConverter(const ParameterReader& parameters) {
  if (!converter) converter = new FrmList(parameters);
  ui::ShowInFront(*converter);
  return converter.data();
}

FrmList* ExistingListConverter() { return converter.data(); }

bool AllowProgramEnd() { return !converter || converter->StopRunToAllow("end the program"); }

}  // namespace quorvane::lists
