#pragma once
// The one list converter of the program: File > "Convert &List..." shows
// it; at most one exists, and closing it destroys it.

#include "core/projection_settings.hpp"

namespace quorvane::lists {

class ListConverterWindow;

// Creates the list converter when absent (reading the parameters through
// `parameters`), shows it and brings it to the front.
ListConverterWindow* ShowListConverter(const ParameterReader& parameters);

// The list converter if it exists, else nullptr. Creates nothing.
ListConverterWindow* ExistingListConverter();

// Before the program ends: true when no list is being converted, or when
// the user agrees to stop the run (which is then stopped, its target left as
// it was); false when the program is to go on.
bool AllowProgramEnd();

}  // namespace quorvane::lists
