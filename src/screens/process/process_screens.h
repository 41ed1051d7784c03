#pragma once
// The process-control records: the surface-water and grading log PYO1 and the
// process-control log GONGJUNG, with their tables and print programs.

namespace kv {

void register_process_screens();

}  // namespace kv
