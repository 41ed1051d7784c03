// The set-up of a run opens each database once: the start-up goes on with the connections
// the set-up made, and a second set-up of the same folder leaves the free tables it finds
// complete unopened.
#include <QDir>

#include "shell/db_open.h"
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

}  // namespace
}  // namespace kv::test
