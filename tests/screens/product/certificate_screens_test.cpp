// The product records and certificates worked as a user works them: readings typed, the
// recompute's stored results and verdicts, the dates a certificate keeps, the import of a
// product-inspection row, and the chloride certificate's unit water.
#include "certificate_fixture.h"

namespace kv::test {

namespace {

// The first eight digits spell 15 March 2024, the day from which the dates expected below are
// counted.
const QString kDoc = QStringLiteral("2024031501");

// No recompute runs between opening the screen and the first checks, so opening alone must store
// the results. From "25-  24-150" the row gets aggregate 25, strength 24 and slump 150.
TEST_F(CertificateTest, CertificateReadsTheTypeTextAndJudgesTheRow)
{
    Fields row = certificate_row();
    // certificate_row() has no sampling date. The day before the issue date is used so that a kept
    // date can be told from one filled in as 15 March.
    row << qMakePair(QStringLiteral("CDATE"), Value(QDate(2024, 3, 14)));
    seed(QStringLiteral("STREP"), kDoc, row);
    BinderScreen* s = open(QStringLiteral("STREP"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stored("STREP", kDoc, "GI_K").to_number(), 24);
    EXPECT_EQ(stored("STREP", kDoc, "GI_SL").to_number(), 150);
    EXPECT_EQ(stored("STREP", kDoc, "AGG").to_text().trimmed(), QStringLiteral("25"));
    // 28-day mean (24.5 + 25 + 24) / 3 = 24.5 ≥ 24.
    EXPECT_EQ(stored("STREP", kDoc, "PPA").to_text().trimmed(), QStringLiteral("합격"));
    EXPECT_EQ(s->report_value(QStringLiteral("tp")), QStringLiteral("합격"));
    // Issue date 15 March + 28 days; the typed sampling date stays.
    EXPECT_EQ(stored("STREP", kDoc, "BDATE").to_date(), QDate(2024, 4, 12));
    EXPECT_EQ(stored("STREP", kDoc, "CDATE").to_date(), QDate(2024, 3, 14));

    // A required strength typed into its box is the type text's again after the recompute.
    type(s->box(QStringLiteral("강도기준")), QStringLiteral("30"));
    // Had the typed 30 stayed, the mean of 24.5 would fall short of it; the type text still says
    // 24, so the row goes on passing.
    EXPECT_EQ(stored("STREP", kDoc, "GI_K").to_number(), 24);
    // Air 6.1 is outside 4.5 ± 1.5.
    type_into(s, QStringLiteral("공기량"), QStringLiteral("6.1"));
    // Leaving the box is followed by an explicit recompute before the verdict is read. The upper
    // bound for air is 4.5 + 1.5 = 6.0, and nothing else in the row has changed, so 6.1 alone
    // turns the verdict.
    s->recompute();
    EXPECT_EQ(stored("STREP", kDoc, "PPA").to_text().trimmed(), QStringLiteral("불합격"));
    // The failing verdict has two wordings: three characters in the table, two on the report.
    EXPECT_EQ(s->report_value(QStringLiteral("tp")), QStringLiteral("불합"));
}

TEST_F(CertificateTest, CertificateWithoutStrengthInTheTypeIsNotJudged)
{
    Fields row = certificate_row();
    // certificate_row() already holds a TYPE, so the test relies on the pair added last winning
    // over the earlier one.
    row << qMakePair(QStringLiteral("TYPE"), Value(QStringLiteral("25")));
    seed(QStringLiteral("STREP2"), kDoc, row);
    BinderScreen* s = open(QStringLiteral("STREP2"));
    ASSERT_NE(s, nullptr);
    // The readings are those of the passing row, so the blank verdict comes from the missing
    // strength and not from a reading out of bounds.
    EXPECT_TRUE(stored("STREP2", kDoc, "PPA").to_text().trimmed().isEmpty());
    EXPECT_FALSE(s->note().isEmpty());
    // An empty sampling date takes the test date.
    EXPECT_EQ(stored("STREP2", kDoc, "CDATE").to_date(), QDate(2024, 3, 15));
}

TEST_F(CertificateTest, EachCertificateReadsTheStrengthOfATypeWithoutSlumpItsOwnWay)
{
    // "25-24" has no slump part. The second certificate reads the strength after the first
    // hyphen (its characters 4 to 6) and judges the row against 24; the first certificate
    // reads the part between the hyphens, finds none and leaves the row unjudged with a note
    // that names no field.
    Fields row = certificate_row();
    // Counted from 1, the hyphen is character 3 and "24" starts at character 4, so the second
    // certificate finds it without a second hyphen.
    row << qMakePair(QStringLiteral("TYPE"), Value(QStringLiteral("25-24")));
    seed(QStringLiteral("STREP2"), kDoc, row);
    // Both tables get the same row, so any difference in the results comes from the screens.
    seed(QStringLiteral("STREP"), kDoc, row);
    BinderScreen* s2 = open(QStringLiteral("STREP2"));
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(stored("STREP2", kDoc, "GI_K").to_number(), 24);
    EXPECT_EQ(stored("STREP2", kDoc, "PPA").to_text().trimmed(), QStringLiteral("합격"));  // (24.5+25+24)/3
    BinderScreen* s1 = open(QStringLiteral("STREP"));
    ASSERT_NE(s1, nullptr);
    EXPECT_TRUE(stored("STREP", kDoc, "GI_K").is_null());
    EXPECT_TRUE(stored("STREP", kDoc, "PPA").to_text().trimmed().isEmpty());
    EXPECT_TRUE(s1->note().contains(QStringLiteral("규격에 강도가 없어"))) << s1->note().toStdString();
    EXPECT_FALSE(s1->note().contains(QStringLiteral("TYPE")));
}

TEST_F(CertificateTest, FlexuralCertificateKeepsItsTypedDates)
{
    Fields row = certificate_row();
    // A date worked out as on the strength certificate would be 12 April, so 20 March shows that
    // the typed one was kept.
    row << qMakePair(QStringLiteral("BDATE"), Value(QDate(2024, 3, 20)));
    seed(QStringLiteral("KANGDO"), kDoc, row);
    BinderScreen* s = open(QStringLiteral("KANGDO"));
    ASSERT_NE(s, nullptr);
    type_into(s, QStringLiteral("s281"), QStringLiteral("5.0"));
    s->recompute();
    EXPECT_EQ(stored("KANGDO", kDoc, "BDATE").to_date(), QDate(2024, 3, 20));
    // The second certificate fills an empty sampling date with the test date; this one must leave
    // it empty.
    EXPECT_FALSE(stored("KANGDO", kDoc, "CDATE").to_date().isValid());
    // (5 + 25 + 24) / 3 = 18 < 24.
    EXPECT_EQ(stored("KANGDO", kDoc, "PPA").to_text().trimmed(), QStringLiteral("불합격"));
    // "연속입력": a second row of the same certificate.
    s->연속입력();
    // The last argument picks the row, counted from 0, so 1 is the row just added. It must carry
    // the certificate's number, or it would not belong to the same document.
    EXPECT_EQ(stored("KANGDO", kDoc, "DOCUNO", 1).to_text().trimmed(), kDoc);
    QWidget* date = s->findChild<QWidget*>(QStringLiteral("시험일자칸"));
    ASSERT_NE(date, nullptr);
    // The focus may sit on a child inside the date field, so the test asks whether the field
    // contains the focus widget instead of comparing the two.
    EXPECT_TRUE(date->isAncestorOf(s->focusWidget()));
    EXPECT_FALSE(s->picks_background);
}

// Drives the import from product inspections (RCHK) into a STREP certificate. Leaving the import
// date offers that day's inspections through the browse service; a picked row is then confirmed by
// a message, and Yes copies it into the certificate.
class CertificateImport : public CertificateTest {
protected:
    // The two rows differ in truck number and first 28-day strength (26.0 and 27.0), which tells
    // which one was copied. G says strength 24 and TYPE says 27, so a certificate strength of 27
    // can only have come from TYPE.
    void seed_inspection()
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("RCHK"), QStringLiteral("seed"));
        for (int i = 0; i < 2; ++i) {
            c.append_blank();
            set(c, {{"DOCUNO", "2024031401"},
                    {"CDATE", QDate(2024, 3, 14)},
                    {"G", "25-24-150"},
                    {"NAP", "푸른마을 현장"},
                    {"NAP_CODE", "0007"},
                    {"TNO", i == 0 ? "A-01" : "A-02"},
                    {"AIR", 4.8},
                    {"SL", 160.0},
                    {"YUM", 0.021},
                    {"ONDO", 18.0},
                    {"S281", 26.0 + i},
                    {"S282", 27.0},
                    {"S283", 28.0},
                    {"S71", 18.0},
                    {"S72", 19.0},
                    {"S73", 20.0},
                    {"SNO", 3},
                    {"TYPE", "25-  27-150"},
                    {"MSX", "1"}});
        }
        EXPECT_TRUE(c.commit_all());
    }
    // The inspections are in their table before the screen opens. The result may be null, so
    // callers check it first.
    BinderScreen* open_with_inspection()
    {
        seed_inspection();
        seed(QStringLiteral("STREP"), kDoc, certificate_row());
        return open(QStringLiteral("STREP"));
    }
    // Setting the value is not enough: leave() starts the import, so browse and the queued answer
    // must be in place before this call. A failed ASSERT here returns from this helper only, and
    // the calling test goes on.
    void leave_import_date(BinderScreen* s, QDate d)
    {
        auto* day = s->findChild<DateBox*>(QStringLiteral("제품검사일"));
        ASSERT_NE(day, nullptr);
        day->set_value(Value(d));
        day->leave();
    }
    // A missing box counts as not green, so a wrong name fails the expectation instead of
    // crashing.
    static bool green(BinderScreen* s, const char* name)
    {
        auto* e = s->findChild<QLineEdit*>(QString::fromUtf8(name));
        return e && e->styleSheet().contains(QStringLiteral("0, 255, 64"));
    }
};

TEST_F(CertificateImport, APickedRowAnsweredYesFillsTheRow)
{
    BinderScreen* s = open_with_inspection();
    ASSERT_NE(s, nullptr);
    QList<int> offered;
    framework_services().browse = [&](const BrowseRequest& r) {
        offered << r.current << int(r.rows.size());
        // The list opens on row 0, so this returns 1, the row of truck A-02.
        return r.current + 1;  // the second row of that day
    };
    // The question is asked while the date box is being left, so its answer has to be queued
    // beforehand.
    msgs->push(Answer::Yes);
    leave_import_date(s, QDate(2024, 3, 14));
    EXPECT_EQ(offered, (QList<int>{0, 2}));
    EXPECT_EQ(stored("STREP", kDoc, "TNO").to_text().trimmed(), QStringLiteral("A-02"));
    EXPECT_EQ(stored("STREP", kDoc, "GUGYK").to_text().trimmed(), QStringLiteral("25-24-150"));
    // The inspection's S281 lands in the certificate's S21: 26.0 + 1 = 27.0 replaces the 24.5
    // seeded there.
    EXPECT_EQ(stored("STREP", kDoc, "S21").to_number(), 27.0);
    EXPECT_EQ(stored("STREP", kDoc, "S73").to_number(), 20.0);
    // The inspection has its own number, 2024031401, which must not overwrite the certificate's,
    // or the row would move to another document.
    EXPECT_EQ(stored("STREP", kDoc, "DOCUNO").to_text().trimmed(), kDoc);
    // The imported sampling date stays; the strength is the imported type text's.
    EXPECT_EQ(stored("STREP", kDoc, "CDATE").to_date(), QDate(2024, 3, 14));
    EXPECT_EQ(stored("STREP", kDoc, "GI_K").to_number(), 27);
    EXPECT_TRUE(green(s, "s281"));
    EXPECT_TRUE(green(s, "로트번호"));
}

TEST_F(CertificateImport, NoOrNoPickWritesNothing)
{
    BinderScreen* s = open_with_inspection();
    ASSERT_NE(s, nullptr);
    // Returning the current index accepts the first row, so it is the No that stops the import
    // here.
    framework_services().browse = [](const BrowseRequest& r) { return r.current; };
    msgs->push(Answer::No);
    leave_import_date(s, QDate(2024, 3, 14));
    EXPECT_EQ(stored("STREP", kDoc, "TNO").to_text().trimmed(), QStringLiteral("L-0315"));
    EXPECT_TRUE(green(s, "s281"));  // painted whatever the answer

    // A list closed without a row asks nothing and writes nothing.
    msgs->shown.clear();
    framework_services().browse = [](const BrowseRequest&) { return -1; };
    leave_import_date(s, QDate(2024, 3, 14));
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_EQ(stored("STREP", kDoc, "S21").to_number(), 24.5);

    // No inspection sampled that day: said, and nothing offered or written.
    bool browsed = false;
    framework_services().browse = [&](const BrowseRequest&) {
        browsed = true;
        return 0;
    };
    // Both inspections were sampled on 14 March, so 1 March matches none.
    leave_import_date(s, QDate(2024, 3, 1));
    EXPECT_FALSE(browsed);
    // Messages were cleared before the closed list, which added none, so the one counted here
    // belongs to the empty day. The ASSERT also guards the index below.
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("2024.03.01")));
    EXPECT_EQ(stored("STREP", kDoc, "S21").to_number(), 24.5);
}

TEST_F(CertificateTest, ChlorideTakesTheUnitWaterOfTheMix)
{
    // MSX "1" and SNO 3 lead to the mix seeded in SetUp, with MSX "1" and CODE 3, whose water is
    // 170 + 5 = 175.
    seed(QStringLiteral("CONJIL"), kDoc,
         {{"MSX", "1"},
          {"SNO", 3},
          {"TYPE", "25-  24-150"},
          {"GICL", 0.3},
          {"CHK1", 5.6},
          {"CHK2", 0.2},
          {"CHK3", 1.0},
          {"CHK4", 10.0},
          {"CHK5", 0.5}});
    BinderScreen* s = open(QStringLiteral("CONJIL"));
    ASSERT_NE(s, nullptr);
    // 270 × 175 / 1e6 = 0.04725 → 0.047; the mean is the one measurement made.
    EXPECT_DOUBLE_EQ(stored("CONJIL", kDoc, "CHK6").to_number(), 0.047);
    // One set of readings is filled in. Counting the empty ones as zeros would pull the mean below
    // 0.047.
    EXPECT_DOUBLE_EQ(stored("CONJIL", kDoc, "AVE").to_number(), 0.047);
    EXPECT_EQ(s->report_value(QStringLiteral("pa1")), QStringLiteral("적  합"));
    EXPECT_EQ(s->shown_text(QStringLiteral("단위수량")), QStringLiteral("175.0"));
    // An electrode reading of 0.2 %: 0.2 × 175 / 100 = 0.35 > 0.3.
    type(s->box(QStringLiteral("이온전극1")), QStringLiteral("0.2"));
    EXPECT_DOUBLE_EQ(stored("CONJIL", kDoc, "AVE1").to_number(), 0.35);
    EXPECT_EQ(s->report_value(QStringLiteral("pa2")), QStringLiteral("부적합"));
    // The limit takes decimals.
    type(s->box(QStringLiteral("CI기준치")), QStringLiteral("0.045"));
    s->recompute();
    EXPECT_DOUBLE_EQ(stored("CONJIL", kDoc, "GICL").to_number(), 0.045);
    // The measurement is still 0.047; lowering the limit from 0.3 to 0.045 is what turns this
    // verdict.
    EXPECT_EQ(s->report_value(QStringLiteral("pa1")), QStringLiteral("부적합"));
}

TEST_F(CertificateTest, ChlorideWithoutUnitWaterGivesNoVerdict)
{
    // No mix with MSX "2" and code 9 is seeded, so the unit water cannot be found although
    // readings are present.
    seed(QStringLiteral("CONJIL"), kDoc,
         {{"MSX", "2"},
          {"SNO", 9},
          {"GICL", 0.3},
          {"CHK1", 5.6},
          {"CHK3", 1.0},
          {"CHK4", 10.0},
          {"CHK5", 0.5},
          {"CL1", 0.1}});
    BinderScreen* s = open(QStringLiteral("CONJIL"));
    ASSERT_NE(s, nullptr);
    // No figure in kg/m³ (a numeric field holds an empty result as 0) and no verdict.
    EXPECT_EQ(stored("CONJIL", kDoc, "CHK6").to_number(), 0);
    EXPECT_EQ(stored("CONJIL", kDoc, "AVE1").to_number(), 0);
    // The stored 0 lies below the limit of 0.3, so a verdict taken from that number would wrongly
    // pass. A missing result has to be told from a measured zero.
    EXPECT_TRUE(s->report_value(QStringLiteral("pa1")).isEmpty());
    EXPECT_TRUE(s->report_value(QStringLiteral("pa2")).isEmpty());
    EXPECT_TRUE(s->note().contains(QStringLiteral("단위수량")));
}

TEST_F(CertificateTest, MortarAndCylinderStrengthsFromTheirLoads)
{
    // H5 is left out on purpose: (10.0 + 11.0) / 2 = 10.5, while dividing by all three cubes would
    // give 7.0.
    seed(QStringLiteral("CMPT"), kDoc, {{"H4", 25000}, {"H6", 27500}});
    BinderScreen* m = open(QStringLiteral("CMPT"));
    ASSERT_NE(m, nullptr);
    // 25000 / 2500 = 10.0, 27500 / 2500 = 11.0; the mean over the two loaded cubes 10.5.
    EXPECT_DOUBLE_EQ(stored("CMPT", kDoc, "K4").to_number(), 10.0);
    EXPECT_EQ(m->shown_text(QStringLiteral("강도73")), QStringLiteral("11.0"));
    EXPECT_EQ(m->report_value(QStringLiteral("ave2")).trimmed(), QStringLiteral("10.5"));
    // 3 days after 15 March.
    EXPECT_EQ(m->report_value(QStringLiteral("cbl3")), QStringLiteral("18"));
    // The mortar screen is destroyed before the cylinder screen opens, so m must not be used from
    // here on.
    delete screen.data();

    seed(QStringLiteral("CPKT"), kDoc,
         {{"GGUY1", 10.0}, {"H1", 190000}, {"H2", 200000}, {"CDATE", QDate(2024, 2, 20)}});
    BinderScreen* c = open(QStringLiteral("CPKT"));
    ASSERT_NE(c, nullptr);
    // 190000 / 7853.98 = 24.19 → 24.2; 200000 → 25.5; mean 24.85 → 25.
    EXPECT_EQ(c->shown_text(QStringLiteral("강도1")), QStringLiteral("  24.2"));
    // The mean is taken over the two loaded cylinders, (24.2 + 25.5) / 2, and shown as a whole
    // number.
    EXPECT_EQ(c->report_value(QStringLiteral("ave1")).trimmed(), QStringLiteral("25"));
    EXPECT_EQ(c->report_value(QStringLiteral("h8")), QStringLiteral(" 130000"));
    // 28 days after 20 February 2024 (a leap year): 19 March.
    EXPECT_EQ(c->report_value(QStringLiteral("ccl3")), QStringLiteral("19"));
    // A load of 0 counts as no test made: the strength goes blank instead of showing 0.0, and the
    // screen leaves a note.
    type(c->box(QStringLiteral("공시체1")), QStringLiteral("0"));
    EXPECT_TRUE(c->shown_text(QStringLiteral("강도1")).isEmpty());
    EXPECT_FALSE(c->note().isEmpty());
}

}  // namespace

}  // namespace kv::test

namespace kv::test {
namespace {

// The lot reaches the certificate through a shared work area: the test fills a row in area 6, and
// lot_input, given just the screen, copies its readings into the open certificate row.
TEST_F(CertificateTest, AProductLotBringsTheSampleReadingsToTheCertificate)
{
    seed(QStringLiteral("STREP2"), QStringLiteral("2024031501"), certificate_row());
    BinderScreen* s = open(QStringLiteral("STREP2"));
    ASSERT_NE(s, nullptr);
    Cursor* lot = kv::shell().areas.area(6);
    ASSERT_NE(lot, nullptr);
    lot->append_blank();
    set(*lot, {{"TNO", "P-0320"},
               {"LOT", "150㎥"},
               {"CMAN", "박채취"},
               {"ONDO", 17.5},
               {"SL", 140.0},
               {"S71", 19.0},
               {"S21", 26.0}});
    // The certificate must be open and the lot row filled before this call, which reads the one
    // and writes the other.
    ASSERT_TRUE(lot_input(s));
    const QString doc = QStringLiteral("2024031501");
    EXPECT_EQ(stored("STREP2", doc, "TNO").to_text().trimmed(), QStringLiteral("P-0320"));
    EXPECT_EQ(stored("STREP2", doc, "CMAN").to_text().trimmed(), QStringLiteral("박채취"));
    EXPECT_EQ(stored("STREP2", doc, "LOT").to_text().trimmed(), QStringLiteral("150㎥"));
    EXPECT_EQ(stored("STREP2", doc, "ONDO").to_number(), 17.5);
    // Slump was seeded as 150 and the first 28-day strength as 24.5, so 140 here and 26.0 below
    // show that the lot replaces readings already present.
    EXPECT_EQ(stored("STREP2", doc, "SL").to_number(), 140);
    EXPECT_EQ(stored("STREP2", doc, "S21").to_number(), 26.0);
}

}  // namespace
}  // namespace kv::test
