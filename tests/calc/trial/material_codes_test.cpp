#include "calc/trial/material_codes.h"

#include <gtest/gtest.h>

namespace kv::codes {
namespace {

MaterialRow m(const char* org, const char* code, const char* spec = "25mm", const char* type = "원부재료")
{
    return {QString::fromUtf8(org),
            QStringLiteral("공장") + QString::fromUtf8(org),
            QString::fromUtf8(code),
            QStringLiteral("재료") + QString::fromUtf8(code),
            spec ? std::optional<QString>(QString::fromUtf8(spec)) : std::nullopt,
            QString::fromUtf8(type)};
}

QStringList keys(const QList<Material>& list)
{
    QStringList r;
    for (const Material& x : list) r << x.org_code + QLatin1Char('/') + x.mtrl_code;
    return r;
}

const QList<MaterialRow> kRows{m("1", "G01"),
                               m("10", "G01"),
                               m("19", "S01"),
                               m("2", "C01"),
                               m("1", "r77"),
                               m("1", "R01"),
                               m("1", "P01", "x", "제품"),
                               m("10", "G01"),
                               m("1", "W01", nullptr)};

TEST(MaterialList, PlantCodesMatchAsPrefixesEitherWay)
{
    struct Case {
        const char* plant;
        QStringList found;
    } cases[] = {
        // empty: every plant's raw and auxiliary materials
        {"", {"1/G01", "1/W01", "10/G01", "19/S01", "2/C01"}},
        // "1" also takes 10 and 19 (the row's code shown, so the user sees whose it is)
        {"1", {"1/G01", "1/W01", "10/G01", "19/S01"}},
        {" 10 ", {"1/G01", "1/W01", "10/G01"}},  // "1" is a prefix of "10" too
        {"2", {"2/C01"}},
        {"3", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(materials(kRows, QString::fromUtf8(c.plant))), c.found) << c.plant;
}

TEST(MaterialList, NullSpecIsBlankAndDuplicatesAreOne)
{
    const QList<Material> list = materials(kRows, QStringLiteral("1"));
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].mtrl_code, QStringLiteral("W01"));
    EXPECT_EQ(list[1].main_spec, QString(20, QLatin1Char(' ')));
    EXPECT_EQ(list[0].main_spec, QStringLiteral("25mm"));
}

TEST(MaterialList, PlantsAndTypesAreOnePerCodeInCodeOrder)
{
    EXPECT_EQ(plants(kRows), (QList<Plant>{{QStringLiteral("1"), QStringLiteral("공장1")},
                                           {QStringLiteral("10"), QStringLiteral("공장10")},
                                           {QStringLiteral("19"), QStringLiteral("공장19")},
                                           {QStringLiteral("2"), QStringLiteral("공장2")}}));
    EXPECT_EQ(admixture_types({{QStringLiteral("B"), QStringLiteral("지연")},
                               {QStringLiteral("A"), QStringLiteral("감수")},
                               {QStringLiteral("B"), QStringLiteral("다른")}}),
              (QList<TypeRow>{{QStringLiteral("A"), QStringLiteral("감수")},
                              {QStringLiteral("B"), QStringLiteral("지연")}}));
}

}  // namespace
}  // namespace kv::codes
