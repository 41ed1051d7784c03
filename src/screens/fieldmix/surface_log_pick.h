#pragma once
// Choosing the row of the surface-water log when none carries the document's number.
#include "table/table.h"

namespace kv {

// Offers the log's rows with the morning readings up to noon (`minutes` since midnight up to
// 720), the afternoon ones after; true with the log on the chosen row, false when the log is
// empty, there is no pick list or the user picked none (the log is then at its top).
bool pick_surface_log_row(Cursor& log, int minutes);

}  // namespace kv
