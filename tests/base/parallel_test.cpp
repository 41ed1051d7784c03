/*
 * Puts fifty counting jobs, two of them throwing, through kv::run_all and checks that a failure
 * neither stops nor repeats the others.
 */
#include "base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

TEST(RunAll, RunsEveryJobOnceAndThrowsTheFirstFailureOnceAllHaveEnded)
{
    std::vector<std::atomic<int>> runs(50);
    std::vector<std::function<void()>> jobs;
    for (size_t i = 0; i < runs.size(); ++i) {
        // The index is captured by value because i changes before the job runs; the counters are
        // shared, hence atomic.
        jobs.push_back([&runs, i] {
            ++runs[i];
            if (i == 7 || i == 30) throw std::runtime_error("job " + std::to_string(i));
        });
    }
    try {
        kv::run_all(jobs, 4);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "job 7");
    }
    for (const std::atomic<int>& n : runs) EXPECT_EQ(n.load(), 1);
    kv::run_all({}, 0);  // nothing to run
}

}  // namespace
