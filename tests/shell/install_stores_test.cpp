// The set-up of a run opens each database once: the start-up goes on with the connections
// the set-up made, and a second set-up of the same folder leaves the free tables it finds
// complete unopened.
#include <QDir>
#include <atomic>
#include <future>
#include <thread>

#include "shell/db_open.h"
#include "shell/schemas.h"
#include "shell_fixture.h"

namespace kv::test {
namespace {

using InstallStores = ShellFixture;

TEST_F(InstallStores, TheStartUpGoesOnWithTheConnectionsTheSetUpMade)
{
    QHash<QString, std::shared_ptr<Database>> stores;
    install(root(), resources_folder(), &stores);
    ASSERT_EQ(stores.size(), 3);
    QSet<Database*> made;
    for (const auto& db : std::as_const(stores)) made.insert(db.get());
    Shell& s = make_shell();
    s.adopt_stores(stores);
    s.start();
    EXPECT_EQ(QSet<Database*>({s.sdbf.get(), s.kdbf.get(), s.mdbf.get()}), made);
    ASSERT_NE(s.areas.area(area::GORAE), nullptr);  // the fixed areas open on them

    // Every free table the set-up made is known complete for its definition from its header.
    PathMap paths;
    paths.set_program_folder(program());
    for (const FreeTableDef& f : Schemas::instance().free_tables())
        EXPECT_TRUE(Database::completed_for(paths.resolve(f.path + kTableFileExt), {f.def}))
            << f.path.toStdString();
}

// The start-up opens stores on threads of their own: a read that other PCs keep waiting there
// is never asked about on that thread, only on the program's own, where the store is then
// opened again.
TEST_F(InstallStores, AReadKeptWaitingIsAskedAboutOnlyOnTheProgramsThread)
{
    make_installation();
    make_shell();
    bool asked_aside = true;
    std::thread([&] { asked_aside = Database::busy_read_handler()("GRADE25", "KVQC_KDBF.db"); }).join();
    EXPECT_FALSE(asked_aside);
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_TRUE(Database::busy_read_handler()("GRADE25", "KVQC_KDBF.db"));  // its default: try again
    EXPECT_EQ(msgs->shown.size(), 1);
}

// Jobs started before the rest are added run meanwhile; run() waits for every job, started
// or not, and throws the error of the first added; set-up jobs left without run() are
// waited for all the same.
TEST(SetupJobsStarted, RunMeanwhileAndAreWaitedFor)
{
    using namespace std::chrono_literals;
    PathFinder finder;
    std::atomic<bool> go_on{false};
    std::atomic<int> ended{0};
    {
        SetupJobs jobs(finder);
        std::promise<void> began;
        std::future<void> running = began.get_future();
        jobs.add([&] {
            began.set_value();
            while (!go_on) std::this_thread::yield();
            ++ended;
            throw Error("first");
        });
        jobs.start();
        EXPECT_EQ(running.wait_for(10s), std::future_status::ready);  // before run()
        jobs.add([&] {
            ++ended;
            throw Error("second");
        });
        go_on = true;
        try {
            jobs.run();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "first");
        }
        EXPECT_EQ(ended, 2);
    }
    {
        SetupJobs jobs(finder);
        jobs.add([&] {
            std::this_thread::sleep_for(20ms);
            ++ended;
        });
        jobs.start();
    }
    EXPECT_EQ(ended, 3);
}

// run() in its two steps: the jobs added after start() are waited for alone, while one that
// start() took goes on; finish() then waits for that one and throws its error.
TEST(SetupJobsStarted, TheRestIsWaitedForApartFromThoseStarted)
{
    PathFinder finder;
    std::atomic<bool> go_on{false};
    std::atomic<int> ended{0};
    SetupJobs jobs(finder);
    jobs.add([&] {
        while (!go_on) std::this_thread::yield();
        ++ended;
        throw Error("started");
    });
    jobs.start();
    for (int i = 0; i < 20; ++i) jobs.add([&] { ++ended; });
    jobs.run_added();
    EXPECT_EQ(ended, 20);  // the started one still waits
    go_on = true;
    try {
        jobs.finish();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "started");
    }
    EXPECT_EQ(ended, 21);
}

}  // namespace
}  // namespace kv::test
