#include "shell/print/seo_refresh.h"

#include <QDir>
#include <QFile>

#include "shell/print/gul.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_fixture.h"

namespace kv::test {
namespace {

class SeoRefresh : public PrintFixture {
protected:
    // A shared copy of the print settings in `folder` of the installation, holding the
    // printer row and the rows given (key, top margin of the dot printer).
    void make_shared_copy(const QString& folder, const QList<std::pair<QString, int>>& rows)
    {
        const QString dir = QDir(root()).filePath(folder + QStringLiteral("/TDBF"));
        ASSERT_TRUE(QDir().mkpath(dir));
        auto db = Database::open(dir + QStringLiteral("/SEO.db"), true);
        Cursor& local = seo_area();
        db->ensure(TableDef{QStringLiteral("SEO"), local.structure().fields()});
        Cursor c(db, QStringLiteral("SEO"), QStringLiteral("make"));
        c.append_blank();
        for (const auto& [key, margin] : rows) {
            c.append_blank();
            c.set(QStringLiteral("SEO"), key);
            c.set(QStringLiteral("T1_MARGIN"), margin);
        }
        ASSERT_TRUE(c.commit_all());
    }
    QStringList local_keys()
    {
        QStringList r;
        Cursor& seo = seo_area();
        for (seo.go_top(); !seo.eof(); seo.skip()) r << seo.get(QStringLiteral("SEO")).to_text().trimmed();
        return r;
    }
    void local_row(const QString& key)
    {
        Cursor& seo = seo_area();
        seo.go_top();
        if (seo.eof()) seo.append_blank();
        seo.append_blank();
        seo.set(QStringLiteral("SEO"), key);
    }
    // path2 as the installation's setting would give it: the folder as a Windows path.
    void share(const QString& folder) { shell->g.path2 = shell->g.sha_c + QLatin1Char('\\') + folder; }
};

TEST_F(SeoRefresh, WithoutASharedFolderNothingChanges)
{
    local_row(QStringLiteral("XRSCHART"));
    const QStringList before = local_keys();
    EXPECT_FALSE(shared_print_settings_configured());  // path2 never given a value
    EXPECT_FALSE(refresh_print_settings());
    EXPECT_EQ(local_keys(), before);
}

TEST_F(SeoRefresh, LocalRowsAreReplacedByTheSharedOnesThroughTheScratchCopy)
{
    local_row(QStringLiteral("OLDKIND"));
    make_shared_copy(QStringLiteral("shared"),
                     {{QStringLiteral("XRSCHART"), 4000}, {QStringLiteral("GRADE25"), 0}});
    share(QStringLiteral("shared"));
    ASSERT_TRUE(shared_print_settings_configured());
    ASSERT_TRUE(refresh_print_settings());
    EXPECT_EQ(local_keys(), (QStringList{"", "XRSCHART", "GRADE25"}));
    ASSERT_TRUE(find_print_row(QStringLiteral("XRSCHART")));
    EXPECT_EQ(seo_area().get(QStringLiteral("T1_MARGIN")).to_number(), 4000);
    EXPECT_TRUE(QFile::exists(QDir(program()).filePath(QStringLiteral("IM_TDB/IM_SEO.db"))));
}

TEST_F(SeoRefresh, AnUnreadableSharedCopyLeavesTheLocalRowsAsTheyWere)
{
    local_row(QStringLiteral("XRSCHART"));
    const QStringList before = local_keys();
    share(QStringLiteral("nowhere"));  // configured, but no copy there
    EXPECT_THROW(refresh_print_settings(), Error);
    EXPECT_EQ(local_keys(), before);
    // The dialog says so and goes on with this PC's settings.
    shell->g.finame = QStringLiteral("XRSCHART");
    msgs->shown.clear();
    PrintDialog dlg(PrintDialog::Variant::GeneratedList);
    EXPECT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(find_print_row(QStringLiteral("XRSCHART")));
}

TEST_F(SeoRefresh, AKindWithoutARowGetsItInTheSharedCopyAndSoLocally)
{
    make_shared_copy(QStringLiteral("shared"), {{QStringLiteral("GRADE25"), 3000}});
    share(QStringLiteral("shared"));
    shell->g.finame = QStringLiteral("XRSCHART1");
    PrintDialog dlg(PrintDialog::Variant::GeneratedChart);
    EXPECT_EQ(local_keys(), (QStringList{"", "GRADE25", "XRSCHART1"}));
    // It reached the shared copy, with the last row's top margin.
    auto db = Database::open(QDir(root()).filePath(QStringLiteral("shared/TDBF/SEO.db")));
    Cursor c(db, QStringLiteral("SEO"), QStringLiteral("check"));
    c.go_bottom();
    EXPECT_EQ(c.get(QStringLiteral("SEO")).to_text().trimmed(), QStringLiteral("XRSCHART1"));
    EXPECT_EQ(c.get(QStringLiteral("T1_MARGIN")).to_number(), 3000);
}

}  // namespace
}  // namespace kv::test
