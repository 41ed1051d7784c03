#pragma once

namespace kv {
// Declares the tables and registers the screens of the fresh-concrete tests and of the
// production analysis.
void register_fresh_screens();
}  // namespace kv
