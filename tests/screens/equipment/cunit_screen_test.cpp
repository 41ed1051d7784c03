// The intermediate-inspection screen worked as the lab works it: a document typed through its
// boxes against a specified mix, its rows, its close and its printed certificate.
#include "equipment_fixture.h"
#include "screens/binder/binder_screen.h"

namespace kv::test {
namespace {

class CunitTest : public EquipmentTest {
protected:
    // Mix 1, code 2: a specified unit mass of 2380 kg/m³ and unit waters 160 + 15.
    void seed_mix()
    {
        Cursor& md = *shell->areas.area(mix_area::MDESIGN);
        md.append_blank();
        set(md, {{"MSX", "1"}, {"CODE", 2}, {"UTW", 2380}, {"WATER", 160}, {"WATER2", 15}});
        ASSERT_TRUE(md.commit_all());
    }
    BinderScreen* open_cunit()
    {
        auto* s = dynamic_cast<BinderScreen*>(open(QStringLiteral("CUNIT")));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // The worked example: 19.3 - 2.5 kg in 7 L against 2380 kg/m³, 1.0 % permitted.
    void type_readings(BinderScreen* s)
    {
        type(s, "Y", "2.5");
        type(s, "YS", "19.3");
        type(s, "YVOL", "7");
        type(s, "EE", "1.0");
    }
    // A new document to mix 1 code 2.
    BinderScreen* start_document()
    {
        BinderScreen* s = open_cunit();
        if (!s) return nullptr;
        new_document(s);
        type(s, "MSX", "1");
        type(s, "SNO", "2");
        return s;
    }
    QList<QHash<QString, Value>> stored_rows()
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("CUNIT"), QStringLiteral("check"));
        QList<QHash<QString, Value>> rows;
        for (c.go_top(); !c.eof(); c.skip()) {
            QHash<QString, Value> r;
            for (const FieldDef& f : c.structure().fields()) r.insert(f.name.toUpper(), c.get(f.name));
            rows << r;
        }
        return rows;
    }
};

TEST_F(CunitTest, UnitMassAndTemperaturesJudgedAsTyped)
{
    seed_mix();
    BinderScreen* s = start_document();
    ASSERT_NE(s, nullptr);
    type_readings(s);
    EXPECT_EQ(s->shown_text(QStringLiteral("시료중량")), QStringLiteral("16.800"));
    EXPECT_EQ(s->shown_text(QStringLiteral("단위용적중량")), QStringLiteral(" 2400"));
    EXPECT_EQ(s->shown_text(QStringLiteral("시방중량")), QStringLiteral("2380"));
    EXPECT_EQ(s->shown_text(QStringLiteral("오차")), QStringLiteral(" 0.84"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QStringLiteral("적  합"));
    EXPECT_EQ(s->report_value(QStringLiteral("WAT")), QStringLiteral("175"));
    EXPECT_TRUE(s->note().isEmpty());

    // The first temperature 35 at its upper limit passes; a verdict typed over is replaced.
    type(s, "LOWON", "5");
    type(s, "HIGHON", "35");
    type(s, "ON", "35");
    type(s, "PANA", "엉터리");
    EXPECT_EQ(stored_rows().value(0).value("PANA").to_text(), QStringLiteral("적  합"));
    EXPECT_EQ(s->report_value(QStringLiteral("p2")), QStringLiteral("적  합"));
    // The second has no limits: six blanks.
    type(s, "ON2", "20");
    EXPECT_TRUE(stored_rows().value(0).value("PANB").to_text().trimmed().isEmpty());
    // A permitted error below the error fails it.
    type(s, "EE", "0.8");
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QStringLiteral("부적합"));
}

TEST_F(CunitTest, WithoutItsSpecifiedMixTheUnitMassIsNotJudged)
{
    BinderScreen* s = open_cunit();
    ASSERT_NE(s, nullptr);
    new_document(s);
    type_readings(s);
    EXPECT_EQ(s->shown_text(QStringLiteral("단위용적중량")), QStringLiteral(" 2400"));
    EXPECT_EQ(s->shown_text(QStringLiteral("오차")), QString());
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QString());
    EXPECT_TRUE(s->note().contains(QStringLiteral("시방배합이 없어")));
    // No volume: nothing is divided by 0, and the screen says so.
    type(s, "YVOL", "0");
    EXPECT_EQ(s->shown_text(QStringLiteral("단위용적중량")), QString());
    EXPECT_TRUE(s->note().contains(QStringLiteral("용기체적이 0")));
}

TEST_F(CunitTest, RowsOfOneDocumentAndTheCloseCommitsWhatWasTyped)
{
    seed_mix();
    BinderScreen* s = start_document();
    ASSERT_NE(s, nullptr);
    type_readings(s);
    set_document_field(s, QStringLiteral("AVE"), 0.21);  // a chloride a row can only inherit
    s->연속입력();
    s->연속입력();
    type(s, "YS", "19.5");
    // Typed into the truck box only: stored by no recompute, committed by the close.
    type(s, "CNO", "4321");
    s->close();
    const auto rows = stored_rows();
    ASSERT_EQ(rows.size(), 3);
    const QString docuno = rows[0].value("DOCUNO").to_text().trimmed();
    EXPECT_FALSE(docuno.isEmpty());
    for (const auto& r : rows) {
        EXPECT_EQ(r.value("DOCUNO").to_text().trimmed(), docuno);
        EXPECT_NEAR(r.value("AVE").to_number(), 0.21, 1e-9);
        EXPECT_EQ(r.value("USE_CHK").to_number(), 0);
    }
    EXPECT_EQ(rows[0].value("YS").to_text().trimmed(), QStringLiteral("19.3"));
    EXPECT_EQ(rows[2].value("YS").to_text().trimmed(), QStringLiteral("19.5"));
    EXPECT_EQ(rows[2].value("CNO").to_text().trimmed(), QStringLiteral("4321"));
}

TEST_F(CunitTest, CertificatePrintsEachRowWithItsOwnResults)
{
    seed_mix();
    BinderScreen* s = start_document();
    ASSERT_NE(s, nullptr);
    type(s, "TDATE", "2024.03.15");
    type(s, "NAP", "한빛건설(주)");
    type(s, "CNO", "1234");
    type(s, "SL", "150");
    type(s, "AIR", "4.5");
    type_readings(s);
    type(s, "TIME1", "09:30");
    type(s, "LOWON", "5");
    type(s, "HIGHON", "35");
    type(s, "ON", "18.5");
    s->연속입력();
    // The second truck: 19.0 - 2.5 = 16.5 kg, 16.5 / 7 x 1000 = 2357, (2357 - 2380) / 2380 x 100
    // = -0.966 -> -0.97: within 1.0.
    type(s, "CNO", "5678");
    type(s, "YS", "19.0");
    type(s, "ON", "36.0");
    const QString text = print_golden(s, QStringLiteral("CUNIT"));
    // One certificate for the document, each truck with its own figures.
    EXPECT_EQ(text.count(u'\f'), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("2400")));
    EXPECT_TRUE(text.contains(QStringLiteral("2357")));
    EXPECT_TRUE(text.contains(QStringLiteral("-0.97")));
}

}  // namespace
}  // namespace kv::test
