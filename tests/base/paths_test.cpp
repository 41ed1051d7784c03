/*
 * Checks path lookup that ignores case, against a small real folder tree built afresh for each
 * test. The free function, the PathFinder and the PathMap must agree on one rule: existing
 * components come back in their on-disk spelling, missing ones as given. A PathFinder may answer
 * from what it read earlier, so files made later are reported to it through made().
 */
#include "base/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/error.h"

namespace {

class Paths : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        QDir(root).mkpath("prog/TDBF");
        QDir(root).mkpath("data/sever_data");
        touch(root + "/prog/TDBF/Seo.dbf");
        touch(root + "/data/DS240315.DBF");
    }
    static void touch(const QString& p)
    {
        QFile f(p);
        // On failure this leaves only touch(), not its caller, and it compiles only in a function
        // returning void. The file closes when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Owns the tree: its destructor deletes the folder, so nothing may use root after the fixture
    // ends.
    QTemporaryDir tmp;
    QString root;
};

TEST_F(Paths, FindsExistingComponentsWhateverTheirCase)
{
    EXPECT_EQ(kv::find_path_ci(root + "/data/dS240315.dbf"), root + "/data/DS240315.DBF");
    EXPECT_EQ(kv::find_path_ci(root + "/PROG/tdbf/SEO.DBF"), root + "/prog/TDBF/Seo.dbf");
    // Missing components are kept as given.
    EXPECT_EQ(kv::find_path_ci(root + "/prog/tdbf/New.dbf"), root + "/prog/TDBF/New.dbf");
    EXPECT_EQ(kv::find_path_ci(root + "/nothere/tdbf"), root + "/nothere/tdbf");
}

TEST_F(Paths, AFinderFindsWhatEachSearchFindsAndWhatItIsToldOf)
{
    kv::PathFinder finder;
    for (const char* p : {"/data/dS240315.dbf", "/PROG/tdbf/SEO.DBF", "/prog/tdbf/New.dbf", "/nothere/tdbf"})
        EXPECT_EQ(finder.find(root + p), kv::find_path_ci(root + p)) << p;
    // A file made after its folder was read is found under another case once told of.
    touch(root + "/prog/TDBF/New.dbf");
    finder.made(root + "/prog/TDBF/New.dbf");
    EXPECT_EQ(finder.find(root + "/PROG/TDBF/NEW.DBF"), root + "/prog/TDBF/New.dbf");
    kv::PathMap m;
    m.set_program_folder(root + "/prog");
    EXPECT_EQ(m.resolve("tdbf\\new.dbf", finder), root + "/prog/TDBF/New.dbf");
    // A folder missing when a path in it was looked up is found once it is made and told of.
    EXPECT_EQ(finder.find(root + "/later/Sub/a.dbf"), root + "/later/Sub/a.dbf");
    QDir(root).mkpath("LATER/sub");
    touch(root + "/LATER/sub/A.DBF");
    // Only the top folder is reported, yet the lookups below must also find the sub folder and the
    // file inside it.
    finder.made(root + "/LATER");
    EXPECT_EQ(finder.find(root + "/later/Sub/a.dbf"), root + "/LATER/sub/A.DBF");
    // The two existing folders take their on-disk case, while the missing b.dbf stays as typed.
    EXPECT_EQ(finder.find(root + "/later/SUB/b.dbf"), root + "/LATER/sub/b.dbf");
}

TEST_F(Paths, MapsDrivesBackslashesAndRelativePaths)
{
    kv::PathMap m;
    m.set_program_folder(root + "/prog");
    // Drive letters ignore case: set here as g, then asked for, resolved and cleared as G.
    m.set_drive('g', root + "/data");
    EXPECT_TRUE(m.has_drive('G'));
    EXPECT_EQ(m.resolve("G:\\ds240315.dbf"), root + "/data/DS240315.DBF");
    EXPECT_EQ(m.resolve("g:\\sever_data\\KVQC_KDBF"), root + "/data/sever_data/KVQC_KDBF");
    EXPECT_EQ(m.resolve("TDBF\\SEO.DBF"), root + "/prog/TDBF/Seo.dbf");
    // Relative paths start at the program folder, so ".." climbs from prog to root before DATA is
    // matched to data.
    EXPECT_EQ(m.resolve("..\\DATA\\ds240315.dbf"), root + "/data/DS240315.DBF");
    EXPECT_THROW(m.resolve("H:\\x.dbf"), kv::Error);
    m.clear_drive('G');
    EXPECT_THROW(m.resolve("G:\\x.dbf"), kv::Error);
}

}  // namespace
