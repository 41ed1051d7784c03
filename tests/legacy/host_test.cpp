#include "older_fixture.h"

namespace kv::test {
namespace {

using older::Copy;

TEST(OlderCatalogue, NamesEveryClassOfBothCopiesOnce)
{
    QSet<QString> seen;
    for (const older::CatalogueEntry& e : older::catalogue()) {
        const QString key = older::copy_name(e.copy) + QLatin1Char('.') + e.name;
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
        EXPECT_FALSE(e.built_from.isEmpty()) << key.toStdString();
    }
    // The pieces that both copies hold under the same name.
    for (const char* name :
         {"기초폼", "서류번호", "data_show", "분석단추", "작업버튼_nasa", "title", "현장명"}) {
        EXPECT_NE(older::find_class(Copy::Middle, QString::fromUtf8(name)), nullptr) << name;
        EXPECT_NE(older::find_class(Copy::Oldest, QString::fromUtf8(name)), nullptr) << name;
    }
    // Only the middle copy has the three extra date containers.
    for (const char* name : {"제작일", "발급일자", "시험일자1"}) {
        EXPECT_NE(older::find_class(Copy::Middle, QString::fromUtf8(name)), nullptr) << name;
        EXPECT_EQ(older::find_class(Copy::Oldest, QString::fromUtf8(name)), nullptr) << name;
    }
}

class HostTest : public OlderHostTest {};

TEST_F(HostTest, OpensThroughTheRegistryOnAFreshTableAndListsIt)
{
    older::OlderHost* host =
        open(QStringLiteral("OLDHOST"), {}, {{{"DOCUNO", "2024031501"}, {"NAP", "가나"}}});
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(globals().finame.to_text().trimmed(), QStringLiteral("OLDHOST"));
    EXPECT_EQ(docuno(), QStringLiteral("2024031501"));
    EXPECT_NO_THROW(host->document_list());
    EXPECT_TRUE(host->log.isEmpty());
    EXPECT_LE(host->width(), 970);
}

TEST_F(HostTest, AClassNotBuiltIsAnErrorNamingIt)
{
    EXPECT_THROW(older::make_class(Copy::Oldest, QStringLiteral("없는부품"), nullptr), Error);
}

}  // namespace
}  // namespace kv::test
