#include <QDir>

#include "calc/common/con_type.h"
#include "dbf/dbf_file.h"
#include "lookup_fixture.h"

namespace kv::test {
namespace {

using older::Copy;
using older::OlderMixPicker;
using older::OlderOriginPanel;

class MaterialHostTest : public LookupHostTest {
protected:
    QString mdbf() const { return QDir(shell->program_folder()).filePath("MDBF"); }
    // A per-number file of mix number `n` with rows (CODE, MSX, GMAX, HCGD, SLMP).
    void write_mix_file(int n, const QList<QList<Value>>& rows)
    {
        QDir().mkpath(mdbf());
        const QList<FieldDef> fields = {{"CODE", 'N', 4, 0}, {"MSX", 'C', 2, 0},  {"GMAX", 'C', 3, 0},
                                        {"HCGD", 'N', 6, 1}, {"SLMP", 'N', 5, 1}, {"TYPE", 'C', 15, 0}};
        DbfFile::write(QDir(mdbf()).filePath(QStringLiteral("MDESIGN%1.DBF").arg(n)), fields, rows);
    }
    int choose_row = 0;
    int browsed = 0;
};

TEST_F(MaterialHostTest, PanelsBindEveryMaterialsFieldWithoutMasks)
{
    struct Case {
        const char* cls;
        int materials, rows;
        const char* last_caption;
    };
    const Case cases[] = {
        {"배합시멘", 3, 8, "기       타"}, {"배합골재", 3, 10, "기   타"}, {"배합잔골", 4, 10, "기   타"},
        {"배합혼화", 4, 9, "기   타"},     {"배합ad", 4, 9, "기   타"},
    };
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        SCOPED_TRACE(older::copy_name(copy).toStdString());
        QList<QPair<Copy, QString>> classes;
        for (const Case& c : cases) classes.append({copy, QString::fromUtf8(c.cls)});
        if (screen) delete screen.data();
        ASSERT_TRUE(host(classes));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.cls);
            auto* p = placed<OlderOriginPanel>(c.cls);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->def().materials, c.materials);
            EXPECT_EQ(p->def().rows.size(), c.rows);
            EXPECT_EQ(p->def().rows.last().caption, QString::fromUtf8(c.last_caption));
            EXPECT_EQ(p->boxes().size(), c.materials * c.rows);
            for (const OriginRow& r : p->def().rows) EXPECT_TRUE(r.mask.isEmpty()) << r.stem.toStdString();
        }
        // The mineral admixture's remark follows its density.
        EXPECT_EQ(placed<OlderOriginPanel>("배합혼화")->def().rows[6].stem, "rem");
    }
    // Each cement's density has a field of its own; leaving a box recomputes once.
    auto* cement = placed<OlderOriginPanel>("배합시멘");
    ASSERT_TRUE(cement->box("c_mil3"));
    type_and_leave(cement->box("c_mil2"), "3.10");
    type_and_leave(cement->box("c_mil3"), "2.90");
    EXPECT_EQ(recomputes(), 2);
    EXPECT_DOUBLE_EQ(doc().get("c_mil2").to_number(), 3.10);
    EXPECT_DOUBLE_EQ(doc().get("c_mil3").to_number(), 2.90);
}

TEST(PerNumberType, OneDecimalWhenTheRowsMixNumberReadsZero)
{
    EXPECT_EQ(older::per_number_type("25", 24, 15, 0), "25-24.0-15.0");
    EXPECT_EQ(older::per_number_type("25", 24, 15, 3), "25- 24-15");
    EXPECT_EQ(older::per_number_type("20", 27.5, 8, 1), "20- 28- 8");
}

TEST_F(MaterialHostTest, AMissingPerNumberFileIsNamedAndNothingIsTaken)
{
    host({{Copy::Oldest, "배합명"}});
    auto* m = placed<OlderMixPicker>("배합명");
    doc().set("MSX", "3");
    doc().set("sno", "7");
    doc().set("TYPE", "이전");
    EXPECT_FALSE(m->look_up());
    EXPECT_EQ(shown("MDBF/MDESIGN3"), 1);
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "이전");
    EXPECT_EQ(doc().get("sno").to_text().trimmed(), "7");
    EXPECT_EQ(recomputes(), 0);
    // A mix number that is no number never names a file.
    doc().set("MSX", "..");
    EXPECT_FALSE(m->look_up());
    EXPECT_EQ(shown("MDBF/MDESIGN"), 1);
}

TEST_F(MaterialHostTest, TheSpecificationIsTakenFromTheFileInAnAreaOfItsOwn)
{
    write_mix_file(1, {{Value(1), Value("0"), Value("25"), Value(24.0), Value(15.0)},
                       {Value(2), Value("1"), Value("20"), Value(27.0), Value(12.0)}});
    host({{Copy::Middle, "배합명"}});
    Cursor* mdesign = shell->areas.area(50);
    auto* m = placed<OlderMixPicker>("배합명");
    const QString docuno = doc().get("DOCUNO").to_text().trimmed();
    doc().set("MSX", "");
    doc().set("sno", "2");
    EXPECT_TRUE(m->look_up());
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), con_type("20", 27, 12).trimmed());
    EXPECT_EQ(stored_doc(docuno, "sno").to_text().trimmed(), "2");
    EXPECT_EQ(doc().get("MSX").to_text().trimmed(), "");  // a blank mix number stays blank
    EXPECT_EQ(screen->log, (QStringList{"proc con_type", "screen 화면계산표시"}));
    EXPECT_EQ(shell->areas.area(50), mdesign);  // the shared specified-mix table stays in its area
    const DbfFile f = DbfFile::read(QDir(mdbf()).filePath("MDESIGN1.DBF"));
    EXPECT_EQ(f.value(1, "TYPE").to_text(), "20- 27-12");
    EXPECT_EQ(f.value(0, "TYPE").to_text(), "");

    // A number not in the file: the list of its rows; closing it takes nothing.
    doc().set("sno", "9");
    choose_row = -1;
    framework_services().browse = [this](const BrowseRequest& r) {
        browsed = int(r.rows.size());
        return choose_row;
    };
    EXPECT_FALSE(m->look_up());
    EXPECT_EQ(browsed, 2);
    EXPECT_EQ(doc().get("sno").to_text().trimmed(), "9");
    choose_row = 0;
    EXPECT_TRUE(m->look_up());
    EXPECT_EQ(doc().get("sno").to_text().trimmed(), "1");
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), con_type("25", 24, 15).trimmed());
    EXPECT_EQ(DbfFile::read(QDir(mdbf()).filePath("MDESIGN1.DBF")).value(0, "TYPE").to_text(),
              "25-24.0-15.0");
}

}  // namespace
}  // namespace kv::test
