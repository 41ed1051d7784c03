#include "base/parallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <thread>

namespace kv {

void reserve_thread_heap(std::size_t bytes)
{
#ifdef __GLIBC__
    // Blocks under the size the library maps apart (128 KiB), so that they are the heap's.
    constexpr std::size_t block = 120 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / block);
    for (std::size_t n = 0; n < bytes / block; ++n) {
        void* p = std::malloc(block);
        if (!p) break;
        static_cast<volatile char*>(p)[0] = 0;  // used: the pair is not left out
        blocks.push_back(p);
    }
    for (void* p : blocks) std::free(p);
#else
    (void)bytes;
#endif
}

void run_all(const std::vector<std::function<void()>>& jobs, int threads)
{
    if (threads <= 0) threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    threads = std::min<int>(threads, int(jobs.size()));
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            try {
                jobs[i]();
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those there share the jobs
        }
    }
    work();
    for (std::thread& h : helpers) h.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace kv
