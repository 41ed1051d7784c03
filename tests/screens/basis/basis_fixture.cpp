/*
 * Fills the mix-design work areas with one small, consistent mix and reads the design tables back
 * as text. Seeding goes through the shell's own areas and ends with a commit; reading back opens
 * separate cursors on the same database. A test can therefore take the list before and after an
 * action and compare the two to see whether a stored row changed.
 */
#include "basis_fixture.h"

#include "shell/mixdesign/mix_tables.h"

namespace kv::test {

void BasisTest::seed_mix_design()
{
    // Only these two areas are emptied; the rows for the others are added to whatever they already
    // hold.
    for (int a : {mix_area::MDATA, mix_area::MIXDATA}) area(a).zap();
    // The ADQ and MULT fields go in pairs whose suffix is one less than the admixture's number:
    // ADQ and MULT belong to admixture 1, ADQ8 and MULT8 to admixture 9.
    add_row(mix_area::MDATA, {{"MSX", "3"},     {"SDATE", QDate(2024, 3, 7)},
                              {"GJONG1", 25},   {"GJONG2", 40},
                              {"GBIJU1", 2.60}, {"GBIJU2", 2.62},
                              {"SBIJU", 2.58},  {"SFM", 2.9},
                              {"S1PRO", 70},    {"S2PRO", 30},
                              {"CBIJ", 3.15},   {"CBIJ2", 2.90},
                              {"CBIJ3", 2.25},  {"VV", 4.5},
                              {"WATER2", 20},   {"ADQ", 0.8},
                              {"ADQ1", 0.5},    {"ADQ3", 0.3},
                              {"ADQ6", 0.3},    {"ADQ8", 1.2},
                              {"MULT", 1},      {"MULT1", 2},
                              {"MULT3", 1},     {"MULT6", 1.5},
                              {"MULT8", 1}});
    // The key shared by the rows of the one strength range. Strengths 24 and 21 below fall within
    // 18 to 30, 60 does not.
    const QList<std::pair<const char*, Value>> band = {
        {"MSX", "3"}, {"SIZE", 25}, {"IHGD", 18}, {"MHGD", 30}};
    // Appends to a copy, so band stays the bare key for the next row.
    auto with = [&](QList<std::pair<const char*, Value>> more) {
        QList<std::pair<const char*, Value>> f = band;
        f << more;
        return f;
    };
    add_row(mix_area::MIXDATA, with({{"PWC", 50},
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
                                     {"JAN", 1.5}}));
    add_row(mix_area::BDGS, with({{"HJGS", 1.1}}));
    add_row(mix_area::FLY, with({{"FLYC2", 20}, {"FLYC3", 10}}));
    add_row(mix_area::DEWCIP, with({{"CC", 40}, {"AA", 0.34}, {"BB", 0.61}, {"GUN", 0}}));
    add_row(mix_area::TEWCIP, with({{"AA", 15}, {"BB", 22}, {"TOM", 1}}));
    add_row(mix_area::TEAIRON, with({{"AA", 1.0}}));
    add_row(mix_area::DESLW2, with({{"AA", 0}}));
    add_row(mix_area::DEAIRON, with({{"AA", 4.5}, {"BB", 4.5}}));
    add_row(mix_area::TESLW2, with({{"AA", 60}, {"BB", 40}}));
    // Keyed by the mix number alone, so it does not take the range fields.
    add_row(mix_area::WCSA, {{"MSX", "3"}, {"SA1", 1}});
    // TYPE repeats the three values beside it, with the strength padded to four places: 25, 24 and
    // 150 give "25-  24-150". Change them together.
    add_row(mix_area::MDESIGN, {{"MSX", "3"},
                                {"CODE", 1},
                                {"GMAX", "25"},
                                {"HCGD", 24},
                                {"SLMP", 150},
                                {"TYPE", "25-  24-150"},
                                {"G25", 600},
                                {"G40", 400},
                                {"SAND", 720},
                                {"CEMENT", 320},
                                {"ADM", 2.346}});
    add_row(
        mix_area::MDESIGN,
        {{"MSX", "3"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 60}, {"SLMP", 150}, {"TYPE", "25-  60-150"}});
    add_row(mix_area::MDESIGN,
            {{"MSX", "3"}, {"CODE", 3}, {"GMAX", "X"}, {"HCGD", 24}, {"SLMP", 150}, {"TYPE", "X-  24-150"}});
    add_row(mix_area::MDESIGN, {{"MSX", "3"},
                                {"CODE", 4},
                                {"GMAX", "25"},
                                {"HCGD", 21},
                                {"SLMP", 120},
                                {"TYPE", "25-  21-120"},
                                {"G25", 620},
                                {"G40", 410},
                                {"SAND", 700},
                                {"CEMENT", 300},
                                {"ADM", 2.1}});
    // Walks the areas by number, so a seeded area numbered outside MDESIGN to MDES would stay
    // uncommitted. A failed ASSERT leaves only this function; the calling test goes on.
    for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) ASSERT_TRUE(area(a).commit_all());
}

QStringList BasisTest::design_tables_as_stored()
{
    QStringList rows;
    for (const TableDef& t : mix_design_tables()) {
        // A cursor of its own leaves the record position of the shell's work areas alone.
        Cursor c(shell->mdbf, t.name, QStringLiteral("peek"));
        for (c.go_top(); !c.eof(); c.skip()) {
            QStringList v;
            for (const Value& x : c.scatter()) v << x.to_text();
            // A row holding 3 and 25 in a table T becomes "T:3|25"; an empty table adds nothing to
            // the list.
            rows << t.name + QLatin1Char(':') + v.join(QLatin1Char('|'));
        }
    }
    return rows;
}

}  // namespace kv::test
