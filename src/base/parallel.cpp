#include "base/parallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace kv {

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
