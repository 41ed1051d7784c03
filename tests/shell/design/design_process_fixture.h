#pragma once
// A fresh installation whose mix number 7 carries a design of every design table (25 mm,
// 0–50 MPa) and one specification (code 1: 25-24-150), and one design-process document
// 2024031501 of it with three trial batches and their strengths, current in work area 1.
#include <gtest/gtest.h>

#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell_fixture.h"

namespace kv::test {

using DesignFields = QList<QPair<QString, Value>>;
inline const QString kDoc = QStringLiteral("2024031501");

class DesignProcessTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Shell& s = started();
        // Mix number 7: the shipped rows of MDATA and MIXDATA take the design of the
        // calculation tests; the other tables get a 25 mm row of the band 0..50 MPa.
        edit_first(mix_area::MDATA, {{"SDATE", QDate(2024, 3, 7)},
                                     {"S_MAN", "홍길동"},
                                     {"GJONG1", 25},
                                     {"GJONG2", 40},
                                     {"GBIJU1", 2.60},
                                     {"GBIJU2", 2.62},
                                     {"SBIJU", 2.58},
                                     {"SBIJU1", 2.57},
                                     {"SBIJU2", 2.60},
                                     {"SBIJU3", 2.55},
                                     {"S1PRO", 60},
                                     {"S2PRO", 30},
                                     {"S3PRO", 10},
                                     {"SFM", 2.9},
                                     {"CBIJ", 3.15},
                                     {"CBIJ2", 2.90},
                                     {"CBIJ3", 2.25},
                                     {"VV", 4.5},
                                     {"WATER2", 20},
                                     {"ADQ", 0.8},
                                     {"ADQ1", 0.5},
                                     {"MULT", 1},
                                     {"MULT1", 2}});
        edit_first(mix_area::MIXDATA, {{"PWC", 50},
                                       {"PFM", 2.8},
                                       {"PSA", 45},
                                       {"PWA", 175},
                                       {"PSL", 120},
                                       {"PAR", 4.5},
                                       {"MFM", 0.5},
                                       {"SSJ", 1.0},
                                       {"SS", 1.2},
                                       {"AIR1", 0.5},
                                       {"AIR", 3.0},
                                       {"MUL", 1.0},
                                       {"JAN", 1.5}});
        add_range(mix_area::BDGS, {{"HJGS", 1.1}});
        add_range(mix_area::FLY, {{"FLYC2", 20}, {"FLYC3", 10}});
        add_range(mix_area::DEWCIP, {{"CC", 40}, {"AA", 0.34}, {"BB", 0.61}, {"GUN", 0}});
        add_range(mix_area::TEWCIP, {{"AA", 15}, {"BB", 22}, {"TOM", 1}});
        add_range(mix_area::TEAIRON, {{"AA", 1.0}});
        add_range(mix_area::DESLW2, {{"AA", 0}});
        add_range(mix_area::DEAIRON, {{"AA", 4.5}, {"BB", 1.5}});
        add_range(mix_area::TESLW2, {{"AA", 60}, {"BB", 40}});
        Cursor& md = *s.areas.area(mix_area::MDESIGN);
        md.append_blank();
        set(md, {{"MSX", "7"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}, {"ADM", 2.5}});
        EXPECT_TRUE(md.commit_all());

        Cursor& doc = s.areas.use(1, s.kdbf, kDesignTable);
        doc.set_buffering(Buffering::Table);
        add_document(kDoc);
        s.g.ddocuno = Value(kDoc);
    }

    void add_document(const QString& docuno)
    {
        Cursor& doc = *shell->areas.area(1);
        doc.append_blank();
        set(doc, {{"DOCUNO", docuno},
                  {"MSX", "7"},
                  {"SNO", 1},
                  {"TYPE", "25-  24-150"},
                  {"TNO", "동절기"},
                  {"PYAR", 5.0},
                  {"GISA", 45},
                  {"GIWA", 175},
                  {"LSA", 10},
                  {"NWC", 12},
                  {"CHWC", 50},
                  {"PYOSA", 46},
                  {"PYOWA", 170},
                  {"TE1", 2},
                  {"BO", 20},
                  {"LWA", 30}});
        const double sa[] = {48.6, 47.3, 46}, wa[] = {180.4, 175.1, 170}, sl[] = {160, 195, 165};
        for (int i = 1; i <= 3; ++i) {
            set(doc, {{QStringLiteral("SA%1").arg(i), sa[i - 1]},
                      {QStringLiteral("WA%1").arg(i), wa[i - 1]},
                      {QStringLiteral("SL%1").arg(i), sl[i - 1]},
                      {QStringLiteral("SU%1").arg(i), 955},
                      {QStringLiteral("MI%1").arg(i), 30}});
            for (int j = 1; j <= 3; ++j) doc.set(QStringLiteral("S%1%2").arg(i).arg(j), 40.0 - 5 * i + j);
        }
        doc.set("BI1", "불량");
        doc.set("BI3", "양호");
        EXPECT_TRUE(doc.commit_all());
    }

    Cursor& area(int n) { return *shell->areas.area(n); }
    static void set(Cursor& c, const DesignFields& values)
    {
        for (const auto& [f, v] : values) c.set(f, v);
    }
    void edit_first(int a, const DesignFields& values)
    {
        Cursor& c = area(a);
        select_mix_number(c, "7");
        c.go_top();
        ASSERT_FALSE(c.eof());
        set(c, values);
        ASSERT_TRUE(c.commit_all());
    }
    void add_range(int a, const DesignFields& values)
    {
        Cursor& c = area(a);
        c.append_blank();
        set(c, {{"MSX", "7"}, {"SIZE", 25}, {"IHGD", 0}, {"MHGD", 50}});
        set(c, values);
        ASSERT_TRUE(c.commit_all());
    }
    // Every row of a table as the file holds it.
    QList<QList<Value>> stored(const std::shared_ptr<Database>& db, const QString& table)
    {
        Cursor c(db, table, QStringLiteral("peek"));
        QList<QList<Value>> rows;
        for (c.go_top(); !c.eof(); c.skip(1)) rows << c.scatter();
        return rows;
    }
    QList<QList<QList<Value>>> design_tables()
    {
        QList<QList<QList<Value>>> all;
        for (int a = mix_area::MDESIGN; a <= mix_area::DESLW2; ++a)
            all << stored(shell->mdbf, mix_table_of_area(a));
        return all;
    }
    Value committed(const char* field) { return area(1).committed(QString::fromLatin1(field)); }
};

}  // namespace kv::test
