#include "calc/trial/bom.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::bom {
namespace {

BomMapping full_mapping()
{
    BomMapping m;
    m.plant_code = QStringLiteral("P10");
    for (int i = 0; i < kSlots; ++i) m.codes[size_t(i)] = QStringLiteral("M-") + slot_names()[i];
    for (int a = 0; a < kAdmixtures; ++a) {
        m.type_codes[size_t(a)] = QStringLiteral(" T%1 ").arg(a + 1);
        m.type_names[size_t(a)] = QStringLiteral(" 감수제%1 ").arg(a + 1);
    }
    return m;
}

BomSpecRow row(const char* gmax, double hcgd, double slmp, double code = 12)
{
    BomSpecRow r;
    r.code = code;
    r.gmax = QString::fromUtf8(gmax);
    r.hcgd = hcgd;
    r.slmp = slmp;
    r.msx = QStringLiteral("3");
    r.ks_gu = QStringLiteral("Y");
    return r;
}

struct ProductCase {
    const char* gmax;
    double hcgd, slmp, mix_number;
    const char* product;  // nullptr: none
    const char* spec;
};

class ProductSpecTest : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ProductSpecTest, CodeAndTextFollowTheRowsKind)
{
    const ProductCase& c = GetParam();
    const auto ps = product_spec(row(c.gmax, c.hcgd, c.slmp), c.mix_number);
    if (!c.product) {
        EXPECT_FALSE(ps.has_value());
        return;
    }
    ASSERT_TRUE(ps.has_value());
    EXPECT_EQ(ps->product_code, QString::fromUtf8(c.product));
    EXPECT_EQ(ps->spec_text, QString::fromUtf8(c.spec));
}

INSTANTIATE_TEST_SUITE_P(Rows, ProductSpecTest,
                         ::testing::Values(
                             // "R" 25 "0" 24, slump 150/10 = 15 → "15", "0"
                             ProductCase{"25", 24, 150, 1, "R25024150", "25-24-15"},
                             // slump 80/10 = 8 → "08"
                             ProductCase{"40", 18, 80, 1, "R40018080", "40-18-08"},
                             // a stored slump below 25 is in cm already: 15 cm, 8 cm
                             ProductCase{"25", 24, 15, 1, "R25024150", "25-24-15"},
                             ProductCase{"40", 18, 8, 1, "R40018080", "40-18-08"},
                             // slump 1250/10 = 125 → last two digits "25"
                             ProductCase{"25", 30, 1250, 2, "R25030250", "25-30-25"},
                             // flexural mix number 0: 4.5 × 100 = 450; 25 × 10 = 250 → "25" → "025"
                             ProductCase{"40", 4.5, 25, 0, "H40450025", "40-4.50-2.50"},
                             // 45 does not fit four characters with two decimals: one decimal
                             ProductCase{"40", 45, 25, 0, "H404500025", "40-45.0-2.50"},
                             // mortar "05", slump 30/10 = 3
                             ProductCase{"05", 24, 30, 1, "N030", "레미콘 몰탈1:3"},
                             // ... and 3 stored in cm is the same slump
                             ProductCase{"05", 24, 3, 1, "N030", "레미콘 몰탈1:3"},
                             // mortar "05" without slump: HCGD 24 → "024" and right-aligned " 24"
                             ProductCase{"05", 24, 0, 1, "NS024", "레미콘 몰탈 24"},
                             // HCGD 1234 keeps its last three digits in the code only
                             ProductCase{"05", 1234, 0, 1, "NS234", "레미콘 몰탈1234"},
                             // the other mortars have no code
                             ProductCase{"M5", 24, 0, 1, nullptr, nullptr},
                             ProductCase{"01", 24, 30, 1, nullptr, nullptr}));

TEST(BomPlan, DetailsInSlotOrderAndTheFirstAdmixtureInTheHeader)
{
    BomSpecRow r = row("25", 24, 150, 7);
    r.quantities[0] = 1000.004;  // G1, rounded to two decimals
    r.quantities[4] = 850;       // S1
    r.quantities[13] = 2.5;      // A2
    r.quantities[16] = 1.255;    // A5 → 1.26 (half away)
    const QDateTime now(QDate(2026, 3, 4), QTime(9, 5, 59));
    const BomPlan p = plan(full_mapping(), r, 3, QDate(2026, 1, 2), QStringLiteral("홍길동"), now);
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    EXPECT_EQ(p.mix_code, QStringLiteral("0007"));
    EXPECT_EQ(p.start_date, QStringLiteral("20260102"));
    EXPECT_EQ(p.end_date, QStringLiteral("99991231"));
    EXPECT_EQ(p.details, (QList<BomDetail>{{QStringLiteral("M-G1"), 1000.0},
                                           {QStringLiteral("M-S1"), 850},
                                           {QStringLiteral("M-A2"), 2.5},
                                           {QStringLiteral("M-A5"), 1.26}}));
    const BomHeader& h = p.header;
    EXPECT_EQ(h.org_code, QStringLiteral("P10"));
    EXPECT_EQ(h.prod_code, QStringLiteral("R25024150"));
    EXPECT_EQ(h.mix_spec, QStringLiteral("25-24-15"));
    EXPECT_EQ(h.mtrl_code, QStringLiteral("M-A2"));
    EXPECT_EQ(h.cpnd_type_code, QStringLiteral("T2"));
    EXPECT_EQ(h.cpnd_name, QStringLiteral("감수제2"));
    EXPECT_EQ(h.create_date_time, QStringLiteral("202603040905"));
    EXPECT_EQ(h.update_emp_no, QStringLiteral("홍길동"));
    EXPECT_EQ(h.site_mix_type, QStringLiteral("3"));
    EXPECT_EQ(h.ks_spec_yn, QStringLiteral("Y"));
    EXPECT_EQ(h.use_yn, QStringLiteral("Y"));
}

TEST(BomPlan, NoAdmixtureAndNoQuantityGiveAnEmptyAdmixtureAndNoDetails)
{
    const BomPlan p = plan(full_mapping(), row("25", 24, 150), 1, QDate(2026, 1, 2), QString(), QDateTime());
    ASSERT_TRUE(p.error.isEmpty());
    EXPECT_TRUE(p.details.isEmpty());
    EXPECT_TRUE(p.header.mtrl_code.isEmpty());
    EXPECT_TRUE(p.header.cpnd_type_code.isEmpty());
    EXPECT_TRUE(p.header.cpnd_name.isEmpty());
}

TEST(BomPlan, EveryUsedSlotSendsOneDetail)
{
    BomSpecRow r = row("25", 24, 150);
    for (int i = 0; i < kSlots; ++i) r.quantities[size_t(i)] = i + 1;
    const BomPlan p = plan(full_mapping(), r, 1, QDate(2026, 1, 2), QString(), QDateTime());
    ASSERT_EQ(p.details.size(), kSlots);
    EXPECT_EQ(p.details.first().mtrl_code, QStringLiteral("M-G1"));
    EXPECT_EQ(p.details.last().mtrl_code, QStringLiteral("M-A10"));
    EXPECT_EQ(p.header.mtrl_code, QStringLiteral("M-A1"));
}

TEST(BomPlan, WhatCannotBeSentStopsTheMixCodeWithAMessageNamingIt)
{
    struct Case {
        const char* what;
        std::function<void(BomMapping&, BomSpecRow&)> change;
        const char* mentions;
    };
    const Case cases[] = {
        {"no plant code", [](BomMapping& m, BomSpecRow&) { m.plant_code = QStringLiteral("  "); },
         "COM_CODE"},
        {"a used slot without a code",
         [](BomMapping& m, BomSpecRow& r) {
             r.quantities[9] = 10;  // C3
             m.codes[9].clear();
         },
         "C3"},
        {"a mortar row without a product code",
         [](BomMapping&, BomSpecRow& r) { r.gmax = QStringLiteral("M"); }, "몰탈"},
        {"a code of five digits", [](BomMapping&, BomSpecRow& r) { r.code = 12345; }, "12345"},
        {"a quantity beyond the column", [](BomMapping&, BomSpecRow& r) { r.quantities[0] = 10000; }, "G1"},
    };
    for (const Case& c : cases) {
        BomMapping m = full_mapping();
        BomSpecRow r = row("25", 24, 150, 12);
        c.change(m, r);
        const BomPlan p = plan(m, r, 1, QDate(2026, 1, 2), QString(), QDateTime());
        EXPECT_FALSE(p.error.isEmpty()) << c.what;
        EXPECT_TRUE(p.error.contains(QString::fromUtf8(c.mentions)))
            << c.what << ": " << p.error.toStdString();
        EXPECT_TRUE(p.error.startsWith(QStringLiteral("배합코드 "))) << c.what;
    }
    // An unused slot may stay without a code.
    BomMapping m = full_mapping();
    m.codes[3].clear();
    EXPECT_TRUE(plan(m, row("25", 24, 150), 1, QDate(2026, 1, 2), QString(), QDateTime()).error.isEmpty());
}

TEST(BomValues, MixCodeDesignerAndProgress)
{
    EXPECT_EQ(mix_code(12).value_or(QString()), QStringLiteral("0012"));
    EXPECT_EQ(mix_code(7).value_or(QString()), QStringLiteral("0007"));
    EXPECT_EQ(mix_code(9999).value_or(QString()), QStringLiteral("9999"));
    EXPECT_FALSE(mix_code(10000).has_value());
    EXPECT_FALSE(mix_code(-1).has_value());
    // six bytes of code page 949: three syllables
    EXPECT_EQ(designer(QStringLiteral("  남궁길동  ")), QStringLiteral("남궁길"));
    EXPECT_EQ(designer(QStringLiteral("Kim")), QStringLiteral("Kim"));
    // 8 of 8 rows: 100 %; 1 of 3: 33 %; 2 of 3: 66.7 → 67 %
    EXPECT_EQ(progress_line(QDate(2026, 1, 2), QStringLiteral("3"), 8, 8),
              QStringLiteral("설계일:2026.01.02일자,3번배합    8 개중    8개 전송완료, 100 %"));
    EXPECT_EQ(progress_line(QDate(2026, 1, 2), QStringLiteral("3"), 3, 1),
              QStringLiteral("설계일:2026.01.02일자,3번배합    3 개중    1개 전송완료,  33 %"));
    EXPECT_TRUE(
        progress_line(QDate(2026, 1, 2), QStringLiteral("3"), 3, 2).endsWith(QStringLiteral(" 67 %")));
}

TEST(BomValues, DetailsDifferByMaterialOrQuantityNotByOrder)
{
    const QList<BomDetail> plant{{QStringLiteral("A"), 10.5}, {QStringLiteral("B"), 2}};
    EXPECT_FALSE(details_differ(plant, {{QStringLiteral("B"), 2.0}, {QStringLiteral("A "), 10.50}}));
    EXPECT_TRUE(details_differ(plant, {{QStringLiteral("A"), 10.51}, {QStringLiteral("B"), 2}}));
    EXPECT_TRUE(details_differ(plant, {{QStringLiteral("A"), 10.5}}));
    EXPECT_TRUE(details_differ(plant, {{QStringLiteral("A"), 10.5}, {QStringLiteral("C"), 2}}));
}

}  // namespace
}  // namespace kv::bom
