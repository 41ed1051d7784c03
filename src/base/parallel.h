#pragma once
#include <functional>
#include <vector>

namespace kv {

// Runs every job of `jobs` once, spread over up to `threads` threads, this one among them
// (0: one per core of the machine, at most eight), and returns when all have ended. Jobs
// are taken in the list's order, so the longest should come first. When jobs throw, the
// exception of the first of them in the list is thrown again once every job has ended.
// Each job touches nothing that another one touches at the same time.
void run_all(const std::vector<std::function<void()>>& jobs, int threads = 0);

}  // namespace kv
