#pragma once
// Choosing the row of the surface-water log when none carries the document's number.
#include <optional>

#include "calc/fieldmix/fieldmix.h"
#include "table/table.h"

namespace kv {

// Offers the log's rows with the morning readings up to noon (`minutes` since midnight up to
// 720), the afternoon ones after; true with the log on the chosen row, false when the log is
// empty, there is no pick list or the user picked none (the log is then at its top).
bool pick_surface_log_row(Cursor& log, int minutes);

// 표면수입력 on the current row of `doc` made at `minutes` of the day: the log of work area 20
// (opened when it is not), the third sand's ratios of `last` (the last correction; the row's
// own before the first), the log offered to choose from when no row carries the document's
// number. Work area 1 is selected afterwards.
void load_surface_water(Cursor& doc, int minutes, const std::optional<FieldMixState>& last);

}  // namespace kv
