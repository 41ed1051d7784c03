#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace kv {

// Runs every job of `jobs` once, spread over up to `threads` threads, this one among them
// (0: one per core of the machine, at most eight), and returns when all have ended. Jobs
// are taken in the list's order, so the longest should come first. When jobs throw, the
// exception of the first of them in the list is thrown again once every job has ended.
// Each job touches nothing that another one touches at the same time.
void run_all(const std::vector<std::function<void()>>& jobs, int threads = 0);

// Every thread but the program's first takes its memory from a heap of its own, which the C
// library grows by the few pages each allocation lacks: one call into the system each time,
// which waits on every other thread's mapping and faulting. A thread that is about to
// allocate much (opening a store of many tables) grows its heap once, at its start,
// by `bytes`; the memory is given back at once, the room stays.
void reserve_thread_heap(std::size_t bytes = std::size_t(4) << 20);

}  // namespace kv
