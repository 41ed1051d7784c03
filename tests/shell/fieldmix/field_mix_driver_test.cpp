// The field-mix correction on the shared work areas of an installation: the specification
// row found under the mix number through the column map, the correction of the record and
// what it writes back, and the day's surface water taken from the daily log.
#include "shell/fieldmix/field_mix_driver.h"

#include <cmath>

#include "shell/fieldmix/weighing_window.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell_fixture.h"

namespace kv::test {
namespace {

// Table of the record under correction. SetUp creates it in kdbf and opens it in work area 1,
// where doc() looks it up.
const QString kDoc = QStringLiteral("FMTEST");

// Gives each test a started shell with a committed record in area 1 and three specification rows
// in MDESIGN. The record has MSX "1" and SNO 2, so a run without further changes lands on the
// second of those rows.
class FieldMixDriver : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Declared before started(), so the definitions are already in Schemas when the start-up
        // runs.
        declare_fieldmix_tables(Schemas::instance());
        Shell& s = started();
        // Two columns of its own, then whatever field_mix_input_fields() lists, so a column added
        // there reaches this table without a change here.
        QList<FieldDef> f{{"DOCUNO", 'C', 10, 0}, {"TIME", 'C', 5, 0}};
        f.append(field_mix_input_fields());
        s.kdbf->ensure(TableDef{kDoc, f});
        // Mix 1: code 1 a plain row, code 2 the worked mix; mix 2 holds a code 2 of its own.
        Cursor& md = *s.areas.area(mix_area::MDESIGN);
        // The first row has no G40, so its second gravel slot reads 0. The three G25 values 1000,
        // 600 and 900 differ, which lets a test tell from slot G1 which row was taken.
        add_spec(md, "1", 1, {{"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}, {"WATER", 170}});
        add_spec(md, "1", 2, {{"G25", 600}, {"G40", 400}, {"SAND", 800}, {"CEMENT", 320}, {"WATER", 175}});
        add_spec(md, "2", 2, {{"G25", 900}, {"SAND", 900}, {"CEMENT", 350}, {"WATER", 180}});
        EXPECT_TRUE(md.commit_all());

        Cursor& doc = s.areas.use(1, s.kdbf, kDoc);
        // With table buffering the values set stay pending until commit_all(), which is what makes
        // has_changes() and revert_all() usable in the tests.
        doc.set_buffering(Buffering::Table);
        doc.append_blank();
        set(doc, {{"MSX", "1"}, {"SNO", 2}, {"DOCUNO", "2024031501"}, {"HON", 1}, {"M3", 2.5}});
        set(doc,
            {{"G1S1", 6}, {"G2S1", 4}, {"S1G1", 7}, {"S1G2", 5}, {"PG1", 1.0}, {"PG2", 0.5}, {"PS1", 4.0}});
        // Ratios and moisture of the absent third gravel, which the correction clears.
        set(doc, {{"G3S1", 3}, {"S1G3", 2}, {"PG3", 2.0}, {"UTW", 20}, {"SLUG", 5}});
        // Committed here, so changes seen later come from the code under test, and revert_all()
        // returns to exactly this row.
        EXPECT_TRUE(doc.commit_all());
    }

    // Appends one MDESIGN row with the same grade and ratios for all mixes; qty adds the
    // quantities, and a column left out of it stays unset.
    static void add_spec(Cursor& md, const char* msx, double code, QList<QPair<QString, double>> qty)
    {
        md.append_blank();
        md.set("MSX", QString::fromLatin1(msx));
        md.set("CODE", code);
        md.set("GMAX", "25");
        md.set("HCGD", 24.0);
        md.set("SLMP", 150.0);
        md.set("WC", 50.0);
        md.set("SA", 45.0);
        for (const auto& [f, v] : qty) md.set(f, v);
    }
    static void set(Cursor& c, QList<QPair<QString, Value>> values)
    {
        for (const auto& [f, v] : values) c.set(f, v);
    }
    // Looked up anew at each call instead of being kept, so it follows whatever cursor stands in
    // area 1.
    Cursor& doc() { return *shell->areas.area(1); }
    double num(const char* field) { return doc().get(QString::fromLatin1(field)).to_number(); }
};

// The worked mix of the engine's tests (one sand, two gravels, recovered water 20 %, sludge
// 5 %): pairwise G1 598.9, G2 388.9, S1 851.7, W1 109, W2 27; simultaneous G1 598, G2 388,
// S1 852.7.
TEST_F(FieldMixDriver, CorrectsTheRowOfTheMixNumberAndWritesBack)
{
    // Both cases run on the same record. The second input field chooses the method: 0 solves
    // pairwise, 1 simultaneously, and the two differ by about 1 in each aggregate.
    struct Case {
        int special;
        CorrectionMethod method;
        double g1, g2, s1;
    } cases[] = {{0, CorrectionMethod::Pairwise, 598.9, 388.9, 851.7},
                 {1, CorrectionMethod::Simultaneous, 598, 388, 852.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        // Another area is selected on purpose, to show that the run itself leaves area 1 selected.
        shell->areas.select(50);
        const FieldMixState st = run_field_mix(shell->areas, {0, c.special, 20, 5});
        EXPECT_EQ(shell->areas.selected(), 1);
        EXPECT_EQ(st.method, c.method);
        EXPECT_DOUBLE_EQ(st.ssno, 2);
        // Composed from GMAX 25, HCGD 24 with one decimal and SLMP 150 of the specification row.
        EXPECT_EQ(st.ttype, QStringLiteral("25-24.0-150"));
        // O_Sibang holds the specified quantities and H1_Sibang the corrected ones. G25 arrives in
        // slot G1 and G40 in slot G2 through the map in the PP area.
        EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G1], 600);
        EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G2], 400);
        EXPECT_DOUBLE_EQ(st.O_Sibang[slot::C1], 320);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G1], c.g1);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G2], c.g2);
        EXPECT_NEAR(st.H1_Sibang[slot::S1], c.s1, 1e-9);
        // The two waters add up to 136, and 27 is 20 % of that (27.2) to the nearest whole number.
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 109);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W2], 27);
        // Written back, not committed: W/C, S/A, the factor stored as 0, the cleared gravel.
        EXPECT_DOUBLE_EQ(num("WC"), 50);
        // WC and SA are the 50 and 45 of the specification row, not ratios worked out from its
        // quantities: 175 / 320 would give a W/C of 54.7.
        EXPECT_DOUBLE_EQ(num("SA"), 45);
        EXPECT_DOUBLE_EQ(num("HMULT"), 1);
        EXPECT_DOUBLE_EQ(num("HMULT9"), 1);
        EXPECT_DOUBLE_EQ(num("G3S1"), 0);
        EXPECT_DOUBLE_EQ(num("S1G3"), 0);
        EXPECT_DOUBLE_EQ(num("PG3"), 0);
        // G1 and S1 both have a quantity in this mix, so their ratio survives; the clearing above
        // touches the gravel without one.
        EXPECT_DOUBLE_EQ(num("G1S1"), 6);
        EXPECT_TRUE(doc().has_changes());
        // MDESIGN stays on the row, filtered to the mix number.
        Cursor& md = *shell->areas.area(mix_area::MDESIGN);
        // The row taken is CODE 2, yet the filter is on the mix number alone: two of the three
        // rows stay visible, codes 1 and 2 of mix "1".
        EXPECT_DOUBLE_EQ(md.get("CODE").to_number(), 2);
        EXPECT_EQ(md.get("MSX").to_text().trimmed(), QStringLiteral("1"));
        EXPECT_EQ(md.count_visible(), 2);
        // Drops the pending write-back. Without it the second method would start from a record
        // whose third gravel is already cleared.
        doc().revert_all();
    }
}

// A 1 in the first input field leaves the cross-grading ratios out, so surface moisture alone
// corrects the quantities. The unused ratios of the third gravel are then left as stored, unlike
// in the test above.
TEST_F(FieldMixDriver, WithoutCrossGradingTheRecordKeepsItsRatios)
{
    const FieldMixState st = run_field_mix(shell->areas, {1, 0, 0, 0});
    // No ratios: G1 = 600 × 1.01, S1 = 800 × 1.04; W1 175 - (6 + 2 + 32) = 135.
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G1], 606);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::S1], 832);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 135);
    EXPECT_DOUBLE_EQ(num("G3S1"), 3);
    EXPECT_DOUBLE_EQ(num("PG3"), 2);
    EXPECT_DOUBLE_EQ(num("WC"), 50);
}

TEST_F(FieldMixDriver, UnknownCodeTakesTheFirstRowAndAnEmptyNumberGivesZeros)
{
    // Mix "1" has no CODE 7. The run falls back to the first row of the mix, and ssno reports the
    // code really used, 1, not the one asked for.
    doc().set("SNO", 7.0);
    FieldMixState st = run_field_mix(shell->areas, {0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(st.ssno, 1);
    EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G1], 1000);
    EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G2], 0);

    doc().set("MSX", "02");  // read by its numeric value
    doc().set("SNO", 2.0);
    st = run_field_mix(shell->areas, {0, 0, 0, 0});
    // 900 occurs only in the row of mix "2", so "02" was matched to it and not to the CODE 2 row
    // of mix "1".
    EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G1], 900);

    // No row has this mix number. The result is zeros in place of an error or of the values left
    // by the previous run.
    doc().set("MSX", "9");
    st = run_field_mix(shell->areas, {0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G1], 0);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 0);
}

TEST_F(FieldMixDriver, SlotsAreReachedThroughTheColumnMap)
{
    // A map whose G1 and G2 are exchanged reads G40 into slot G1.
    Cursor& pp = *shell->areas.area(mix_area::PP);
    pp.go_top();
    // Both values are read before either is written; otherwise the second set() would copy the
    // first one back.
    const Value g1 = pp.get("G1"), g2 = pp.get("G2");
    pp.set("G1", g2);
    pp.set("G2", g1);
    const FieldMixState st = run_field_mix(shell->areas, {1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G1], 400);
    EXPECT_DOUBLE_EQ(st.O_Sibang[slot::G2], 600);
}

TEST_F(FieldMixDriver, WeighingWindowOfTheCorrectedBatch)
{
    const FieldMixState st = run_field_mix(shell->areas, {0, 0, 20, 5});
    // Tolerances in percent by slot. Slots left at 0 have equal upper and lower limits.
    std::array<double, slot::count> ar{};
    ar[slot::S1] = 2;
    ar[slot::G1] = 1;
    const WeighingWindow w = weighing_window(st, ar, 2.5, 5);
    // S1 852 (851.7): 852 × 2.5 × 1.02 = 2172.6 → 2173, × 0.98 = 2087.4 → 2087.
    EXPECT_EQ(w.HJ[slot::S1], QStringLiteral(" 852"));
    // The limits start from the rounded 852, not from 851.7, which would give 2171.8 and so an
    // upper limit of 2172.
    EXPECT_EQ(w.upper[slot::S1], QStringLiteral("2173"));
    EXPECT_EQ(w.lower[slot::S1], QStringLiteral("2087"));
    // G1 599 (598.9): × 2.5 × 1.01 = 1512.475 → 1512, × 0.99 = 1482.525 → 1483.
    EXPECT_EQ(w.upper[slot::G1], QStringLiteral("1512"));
    EXPECT_EQ(w.lower[slot::G1], QStringLiteral("1483"));
    // W1 109 × 1.05 = 114.45 → 114; binders as specified.
    EXPECT_EQ(w.HJ[slot::W1], QStringLiteral("  114"));
    EXPECT_EQ(w.HJ[slot::C1], QStringLiteral("320"));
    EXPECT_EQ(w.SI[slot::C1], QStringLiteral("320"));
    // 320 × 2.5 = 800, with no tolerance because C1 was left at 0 in ar.
    EXPECT_EQ(w.upper[slot::C1], QStringLiteral("800"));
}

// The log holds two values for a measurement, one for each half of the day. The test covers the
// choice between them, the aggregates kept from the last correction and the picker used when the
// day has no row.
TEST_F(FieldMixDriver, SurfaceWaterOfTheDayFromTheLog)
{
    Cursor& log = open_surface_log(shell->areas, shell->kdbf);
    EXPECT_EQ(shell->areas.selected(), 1);
    auto add_log = [&](const char* no, QList<QPair<QString, Value>> v) {
        log.append_blank();
        log.set("DOCUNO", QString::fromLatin1(no));
        set(log, v);
    };
    // A row of another day stands first, so a lookup that merely took the top row would bring 9.0
    // into PS1.
    add_log("2024031401", {{"P1", 9.0}});
    add_log("2024031501", {{"P1", 3.0},
                           {"P2", 4.0},
                           {"P3", 1.5},
                           {"P4", 1.6},
                           {"JP1", 2.0},
                           {"JP2", 2.5},
                           {"GP1", 1.1},
                           {"GP2", 1.2},
                           {"GP7", 0.7},
                           {"GP8", 0.8},
                           {"JP5", 6.0},
                           {"JP6", 6.5}});
    AggregateInputs current = read_aggregates(doc());
    current.GS[0][2] = 1.5;  // the third sand keeps the last correction's ratios
    current.PS[2] = 4.4;
    struct Case {
        int minutes;
        double ps1, ps2, gs1, sg1, pg1, pg4;
    } cases[] = {{720, 3.0, 1.5, 2.0, 6.0, 1.1, 0.7}, {721, 4.0, 1.6, 2.5, 6.5, 1.2, 0.8}};
    // Noon itself still belongs to the first half: 720 takes P1, P3, JP1, JP5, GP1 and GP7, while
    // 721 takes P2, P4, JP2, JP6, GP2 and GP8.
    int picked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        표면수입력(doc(), log, QStringLiteral("2024031501"), c.minutes, current, [&](Cursor&, int) {
            ++picked;
            return false;
        });
        EXPECT_DOUBLE_EQ(num("PS1"), c.ps1);
        EXPECT_DOUBLE_EQ(num("PS2"), c.ps2);
        // PS3 becomes 0 although current.PS[2] is 4.4: the third sand keeps its ratios, checked as
        // G1S3 below, but not its moisture.
        EXPECT_DOUBLE_EQ(num("PS3"), 0);
        // One measured value fills the ratio of all four gravels in the first sand.
        for (const char* f : {"G1S1", "G2S1", "G3S1", "G4S1"}) EXPECT_DOUBLE_EQ(num(f), c.gs1) << f;
        EXPECT_DOUBLE_EQ(num("S1G1"), c.sg1);
        EXPECT_DOUBLE_EQ(num("S2G1"), c.sg1);
        EXPECT_DOUBLE_EQ(num("PG1"), c.pg1);
        EXPECT_DOUBLE_EQ(num("PG4"), c.pg4);
        EXPECT_DOUBLE_EQ(num("G1S3"), 1.5);
        EXPECT_FALSE(doc().has_changes());  // committed
    }
    // The day's number is in the log, so the picker was not asked, and the log is left on the row
    // found.
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(log.recno(), 2);

    // Another number: the picker chooses (here the first row); nothing chosen stores zeros.
    표면수입력(doc(), log, QStringLiteral("2024031601"), 600, current, [&](Cursor& l, int minutes) {
        // The picker answers by moving the log cursor and returning true; the values are then read
        // from the row it left the cursor on.
        EXPECT_EQ(minutes, 600);
        l.go_top();
        return true;
    });
    EXPECT_DOUBLE_EQ(num("PS1"), 9.0);
    // Returning false overwrites the 9.0 just stored with 0 instead of leaving the earlier
    // moisture in the record.
    표면수입력(doc(), log, QStringLiteral("2024031601"), 600, current, [](Cursor&, int) { return false; });
    EXPECT_DOUBLE_EQ(num("PS1"), 0);
    EXPECT_DOUBLE_EQ(num("G1S1"), 0);
}

TEST(FieldMixTime, MinutesOfTheRecordsTime)
{
    EXPECT_EQ(minutes_of_time(QStringLiteral("12:00")), 720);
    EXPECT_EQ(minutes_of_time(QStringLiteral("12:30")), 750);
    // Surrounding blanks and a missing colon do not matter: 12 × 60 + 30 = 750. An empty time
    // counts as 0.
    EXPECT_EQ(minutes_of_time(QStringLiteral(" 1230 ")), 750);
    EXPECT_EQ(minutes_of_time(QStringLiteral("")), 0);
}

TEST(FieldMixWindow, TextsAndLimitsOfTheSlots)
{
    FieldMixState st;
    st.HMULT.fill(1);
    st.O_Sibang[slot::AD1] = 3.2;
    // HMULT counts admixtures from 0, so this factor belongs to AD1: 3.2 × 1.5 = 4.80, while SI
    // goes on showing the specified 3.20.
    st.HMULT[0] = 1.5;
    st.O_Sibang[slot::AD(2)] = 0.5;
    st.O_Sibang[slot::AD(5)] = 1.25;
    st.H1_Sibang[slot::S1] = 312;
    st.H1_Sibang[slot::W1] = 150.4;
    st.O_Sibang[slot::C1] = 1200;  // a binder limit above three characters widens
    std::array<double, slot::count> ar{};
    ar[slot::AD1] = 3;
    ar[slot::S1] = 2;
    ar[slot::AD(5)] = 1.5;
    WeighingWindow w = weighing_window(st, ar, 2.0, 5);
    EXPECT_EQ(w.HJ[slot::AD1], QStringLiteral("4.80"));
    EXPECT_EQ(w.SI[slot::AD1], QStringLiteral("3.20"));
    // 4.80 × 2.0 × 1.03 = 9.888 and × 0.97 = 9.312; admixtures keep two decimals where aggregates
    // are rounded to whole numbers.
    EXPECT_EQ(w.upper[slot::AD1], QStringLiteral("9.89"));
    EXPECT_EQ(w.lower[slot::AD1], QStringLiteral("9.31"));
    // 150.4 × 1.05 = 157.92, the last argument being a percentage added to W1.
    EXPECT_EQ(w.HJ[slot::W1], QStringLiteral("  158"));
    EXPECT_EQ(w.upper[slot::C1], QStringLiteral("2400"));
    // An unused slot shows a padded zero, not an empty text.
    EXPECT_EQ(w.lower[slot::G2], QStringLiteral("   0"));
    EXPECT_EQ(w.lower[slot::AD(3)], QStringLiteral("0.00"));
    // Admixtures in use take the print slots in order, without gaps.
    EXPECT_EQ(w.print[0].AD_CHK, QStringLiteral("1"));
    EXPECT_EQ(w.print[1].AD_CHK, QStringLiteral("2"));
    EXPECT_EQ(w.print[2].AD_CHK, QStringLiteral("5"));
    EXPECT_EQ(w.print[2].P_SI, QStringLiteral("1.25"));
    EXPECT_DOUBLE_EQ(w.print[2].P_AR, 1.5);
    // Three admixtures are in use, so the fourth print slot stays empty.
    EXPECT_EQ(w.print[3].AD_CHK, QString());

    // The worked example of one batch: S1 312, 2.5 m³, 2 %: 796 and 764.
    w = weighing_window(st, ar, 2.5, 0);
    EXPECT_EQ(w.upper[slot::S1], QStringLiteral(" 796"));
    EXPECT_EQ(w.lower[slot::S1], QStringLiteral(" 764"));
    EXPECT_EQ(w.HJ[slot::W1], QStringLiteral("  150"));
    // No volume: every limit 0.
    w = weighing_window(st, ar, 0, 0);
    EXPECT_EQ(w.upper[slot::S1], QStringLiteral("   0"));
    EXPECT_EQ(w.upper[slot::AD1], QStringLiteral("0.00"));
}

}  // namespace
}  // namespace kv::test
