#pragma once

namespace kv {

// Declares the tables of the coarse-aggregate screens and registers the screens under the
// names the menu, the toolbar and the lot header open them by: GRADE25, NEWGR25, GTP2 and
// the two lot registers. Printed reports draw the chart object of a binary field.
void register_aggregate_screens();

}  // namespace kv
