#pragma once
// The type text of the chosen specified mix, written into the current document.
#include "table/table.h"

namespace kv {

// Reads GMAX, HCGD and SLMP of the current row of the selected work area (the chosen
// MDESIGN row), writes the type text into TYPE of the current row of work area 1 and
// commits work area 1; then selects `return_area`.
void con_type(WorkAreas& areas, int return_area);

}  // namespace kv
