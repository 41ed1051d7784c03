/*
 * Checks that program-wide values can be read and written by name. The PubVar and NamedValues
 * tests build a fresh PubVar and NamedValues and join them with register_globals, which must run
 * before any lookup. From then on a name reaches the live member of PubVar, so a write through one
 * side shows on the other. Later steps add further sources to the same lookup, a screen's values
 * and the fields of open tables. The caption test at the end stands apart and needs no shared
 * state.
 */
#include "shell/pub_var.h"

#include <gtest/gtest.h>

#include <QDate>

#include "shell/named_values.h"
#include "table/table.h"

namespace kv {
namespace {

TEST(PubVar, DefaultsBeforeAnyScreen)
{
    PubVar g;
    NamedValues n;
    register_globals(g, n);
    // Declared without a value: false.
    for (const char* name : {"finame", "ddocuno", "현레코드위치", "결재칸수", "결재55", "mmsx", "chg1",
                             "path2", "R_마우스", "ssno", "top_margin"})
        EXPECT_EQ(n.value(QString::fromUtf8(name)), Value(false)) << name;
    EXPECT_EQ(n.value(QStringLiteral("work")), Value(0));
    EXPECT_EQ(n.value(QStringLiteral("msx")), Value("1"));
    EXPECT_EQ(n.value(QStringLiteral("msx11")), Value("1"));
    EXPECT_EQ(n.value(QStringLiteral("인쇄양식")), Value(1));
    EXPECT_EQ(n.value(QStringLiteral("tform8")), Value("A4 (210 X 297)"));
    EXPECT_EQ(n.value(QStringLiteral("good")), Value("적  합"));
    EXPECT_EQ(n.value(QStringLiteral("nogood1")), Value("부  적  합"));
    EXPECT_EQ(n.value(QStringLiteral("V_법인코드")), Value("083"));
    EXPECT_EQ(n.value(QStringLiteral("V_공장코드")), Value("001"));
    EXPECT_EQ(n.value(QStringLiteral("f_name")), Value("        "));
    EXPECT_EQ(n.value(QStringLiteral("sha_c")), Value("C:"));
    EXPECT_EQ(n.value(QStringLiteral("form_name")), Value(false));
    EXPECT_EQ(n.value(QStringLiteral("yydate")),
              Value(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
    // Arrays are indexed from 1.
    EXPECT_EQ(n.value(QStringLiteral("amsx"), {1}), Value("1"));
    EXPECT_EQ(n.value(QStringLiteral("amsx"), {20}), Value("20"));
    // The array has 20 elements, so 21 and 0 both lie outside it. The lookup then gives no value
    // at all, which differs from the false of a global declared without one.
    EXPECT_FALSE(n.value(QStringLiteral("amsx"), {21}).has_value());
    EXPECT_FALSE(n.value(QStringLiteral("amsx"), {0}).has_value());
    // An array needs an index and a plain global must not get one; either mismatch yields no
    // value.
    EXPECT_FALSE(n.value(QStringLiteral("amsx")).has_value());
    EXPECT_EQ(n.value(QStringLiteral("보정방법"), {2}), Value("2"));
    EXPECT_FALSE(n.value(QStringLiteral("msx"), {1}).has_value());
    EXPECT_FALSE(n.value(QStringLiteral("no_such_global")).has_value());
}

TEST(NamedValues, SetsAndResolvesByName)
{
    PubVar g;
    NamedValues n;
    register_globals(g, n);
    // Names are case-insensitive; a text global set by name changes the member.
    EXPECT_TRUE(n.set(QStringLiteral("결재22"), Value("담  당")));
    EXPECT_EQ(g.결재22, Value("담  당"));
    EXPECT_TRUE(n.set(QStringLiteral("FINAME"), Value("GRADE25")));
    EXPECT_EQ(g.finame, Value("GRADE25"));
    EXPECT_EQ(n.value(QStringLiteral("Finame")), Value("GRADE25"));
    EXPECT_TRUE(n.set(QStringLiteral("work"), Value(1)));
    EXPECT_EQ(g.work, 1);
    EXPECT_TRUE(n.set(QStringLiteral("amsx"), Value("7"), {3}));
    // Index 3 by name lands in amsx[2], because names count from 1 and the C++ member from 0.
    EXPECT_EQ(g.amsx[2], QStringLiteral("7"));
    EXPECT_FALSE(n.set(QStringLiteral("amsx"), Value("7"), {30}));
    // form_name can be read by name, as the defaults test shows, but a write to it is refused with
    // false, just as for an unknown name.
    EXPECT_FALSE(n.set(QStringLiteral("form_name"), Value(true)));
    EXPECT_FALSE(n.set(QStringLiteral("nothing"), Value(1)));

    // A screen's report values stand in front of the globals; M. names the global.
    n.set_screen_values([](const QString& name, const QList<int>&) -> std::optional<Value> {
        // A value returned here hides the global of that name; nullopt lets the lookup go on to
        // the globals, which is how msx below still gives 1.
        if (name.compare(QStringLiteral("PAN"), Qt::CaseInsensitive) == 0) return Value("적  합");
        return std::nullopt;
    });
    EXPECT_EQ(n.value(QStringLiteral("pan")), Value("적  합"));
    EXPECT_EQ(n.value(QStringLiteral("m.pan")), Value(false));
    EXPECT_EQ(n.value(QStringLiteral("msx")), Value("1"));
    n.clear_screen_values();
    // The global was only covered, never overwritten, so its false shows again.
    EXPECT_EQ(n.value(QStringLiteral("pan")), Value(false));

    // The report writer's resolver is the same lookup.
    const NamedValues::Resolver r = n.resolver();
    EXPECT_EQ(r(QStringLiteral("amsx"), {3}), Value("7"));
}

TEST(NamedValues, FieldsOfOpenWorkAreas)
{
    PubVar g;
    NamedValues n;
    WorkAreas areas;
    register_globals(g, n);
    n.set_work_areas(&areas);
    const Structure st({{"CODE", 'C', 4, 0}, {"GONAME", 'C', 40, 0}});
    // The table sits in area 2, but names reach it by its alias gorae, in either case.
    areas.put(2, Cursor::from_rows(QStringLiteral("gorae"), st,
                                   {{Value("0001"), Value("가나건설")}, {Value("0002"), Value("다라건설")}}));
    areas.area(2)->go_top();
    EXPECT_EQ(n.value(QStringLiteral("GORAE.GONAME"))->to_text().trimmed(), QStringLiteral("가나건설"));
    areas.area(2)->skip();
    // The lookup reads the current record each time: after skip() the same name gives the second
    // row.
    EXPECT_EQ(n.value(QStringLiteral("gorae.goname"))->to_text().trimmed(), QStringLiteral("다라건설"));
    EXPECT_FALSE(n.value(QStringLiteral("gorae.nofield")).has_value());
    EXPECT_FALSE(n.value(QStringLiteral("noalias.code")).has_value());
}

TEST(DayWeek, DateCaption)
{
    EXPECT_EQ(day_week_caption(QDate(2011, 3, 7)), QStringLiteral("2011년 03월 07일 월"));
    // A Sunday, which Qt numbers 7 and not 0, tests the end of the weekday names; the dates also
    // show month 3 written as 03.
    EXPECT_EQ(day_week_caption(QDate(2011, 3, 13)), QStringLiteral("2011년 03월 13일 일"));
    EXPECT_EQ(day_week_caption(QDate(2024, 12, 28)), QStringLiteral("2024년 12월 28일 토"));
}

}  // namespace
}  // namespace kv
