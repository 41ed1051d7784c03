#pragma once
// The specimen registers: GCRE over the shipping system's register view, GCRE2 on the
// quality system's own table.

namespace kv {

void register_specimen_screens();

}  // namespace kv
