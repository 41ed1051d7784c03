#include "report/expr.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "report/source.h"

using namespace kv;

namespace {

// A lookup as the composer does it, over a map of named values and one row alias.
struct Env {
    ValueMap values;
    MemoryRows row{QStringLiteral("RCHK"),
                   {QStringLiteral("cno"), QStringLiteral("slump"), QStringLiteral("tdate")}};
    Env()
    {
        values.set(QStringLiteral("yang1"), QStringLiteral("QP-07"));
        values.set(QStringLiteral("name"), QStringLiteral("  김 민 수  "));
        values.set(QStringLiteral("w"), 12.345);
        values.set(QStringLiteral("unread"), Value());  // a number never read
        values.set(QStringLiteral("RCHK.memo"), QStringLiteral("from values"));
        values.set_array(QStringLiteral("STT"), {{1.5, 2.5, 3.5}, {4.5, 5.5, 6.5}});
        values.set_array(QStringLiteral("ONE"), {{QStringLiteral("a")}, {QStringLiteral("b")}});
        row.append({QStringLiteral("07"), 150.0, Value(QDate(2024, 3, 5))});
        row.go_top();
    }
    ExprLookup lookup()
    {
        return
            [this](const QString& alias, const QString& name, const QList<int>& idx) -> std::optional<Value> {
                if ((alias.isEmpty() || alias.compare(QStringLiteral("RCHK"), Qt::CaseInsensitive) == 0) &&
                    idx.isEmpty())
                    if (auto v = row.field(name)) return v;
                if (alias.isEmpty() || alias.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0)
                    return values.get(name, idx);
                return values.get(alias + u'.' + name, idx);
            };
    }
    QString eval(const QString& e) { return display_text(Expression::parse(e).eval(lookup())); }
};

}  // namespace

TEST(ReportExpr, NamesArraysAndFunctions)
{
    Env env;
    struct Case {
        const char* expr;
        const char* want;
    };
    const Case cases[] = {
        {"yang1", "QP-07"},
        {"YANG1", "QP-07"},  // names are case-insensitive
        {"m.yang1", "QP-07"},
        {"cno", "07"},
        {"RCHK.slump", "150"},
        {"rchk.memo", "from values"},  // an alias.field the row does not have falls to the values
        {"STT(1,2)", "2.5"},
        {"STT[2,3]", "6.5"},
        {"STT(5)", "5.5"},  // one index counts row by row
        {"ONE(2)", "b"},
        {"TRIM(name)", "  김 민 수"},
        {"LTRIM(name)", "김 민 수  "},
        {"ALLTRIM(name)", "김 민 수"},
        {"trim( name )", "  김 민 수"},
        {"STR(w)", "        12"},
        {"STR(w,8,2)", "   12.35"},
        {"STR(STT(1,1),5,1)", "  1.5"},
        {"STR(2.5,3)", "  3"},  // half away from zero
        {"STR(123.4,2)", "**"},
        {"DTOC(tdate)", "2024.03.05"},
        {"'a text'", "a text"},
        {"\"결재\"", "결재"},
        {"TRIM(STR(slump,6,1))", " 150.0"},
        {"unread", ""},                 // an empty number prints blank ...
        {"STR(unread,6,2)", "      "},  // ... also through STR, not as 0.00
    };
    for (const Case& c : cases)
        EXPECT_EQ(env.eval(QString::fromUtf8(c.expr)), QString::fromUtf8(c.want)) << c.expr;
}

TEST(ReportExpr, NamesThatNameNothingAndBadSyntaxAreErrors)
{
    Env env;
    const char* missing[][2] = {
        {"nosuch", "\"nosuch\""},
        {"STT(3,1)", "\"STT(3,1)\""},
        {"OTHER.field", "\"OTHER.field\""},
        {"TRIM(gone)", "\"gone\""},
    };
    for (auto& m : missing) {
        try {
            env.eval(QString::fromUtf8(m[0]));
            ADD_FAILURE() << m[0];
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(m[1]))) << e.message().toStdString();
        }
    }
    for (const char* bad :
         {"TRIM(name", "STT(1,x)", "STT(0)", "a b", "STR()", "TRIM(a,b)", "'open", "x.", "+"}) {
        EXPECT_THROW(Expression::parse(QString::fromUtf8(bad)), Error) << bad;
    }
    EXPECT_TRUE(Expression::parse(QStringLiteral("  ")).empty());
}

TEST(ReportExpr, DisplayOfValues)
{
    EXPECT_EQ(display_text(Value(0.0225), 3), QStringLiteral("0.023"));
    EXPECT_EQ(display_text(Value(-2.5), 0), QStringLiteral("-3"));
    EXPECT_EQ(display_text(Value(4.8)), QStringLiteral("4.8"));
    EXPECT_EQ(display_text(Value(150.0), 1), QStringLiteral("150.0"));
    EXPECT_EQ(display_text(Value(QDate(2024, 1, 2))), QStringLiteral("2024.01.02"));
    EXPECT_EQ(display_text(Value()), QString());
    EXPECT_EQ(display_text(Value::binary("\x89PNG")), QString());
    EXPECT_EQ(display_text(Value(QStringLiteral("x")), 2), QStringLiteral("x"));
}

// Layout files come from outside: a nesting no layout needs, or a width no field holds, is a
// clear error instead of an exhausted stack or a text of any size.
TEST(ReportExpr, DeepNestingAndHugeWidthsAreRefused)
{
    Env env;
    QString deep = QStringLiteral("w");
    for (int i = 0; i < 100000; ++i) deep = QStringLiteral("TRIM(") + deep + u')';
    try {
        Expression::parse(deep);
        ADD_FAILURE() << "nesting accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("겹"))) << e.message().left(200).toStdString();
    }
    EXPECT_EQ(env.eval(QStringLiteral("TRIM(TRIM(TRIM(TRIM(name))))")), QStringLiteral("  김 민 수"));
    EXPECT_EQ(env.eval(QStringLiteral("STR(w,254)")).size(), 254);
    for (const char* bad : {"STR(w,255)", "STR(w,1e300)", "STR(w,10,1e12)", "STR(w,-1e300)"})
        EXPECT_THROW(env.eval(QString::fromUtf8(bad)), Error) << bad;
}

// An array index is checked for its range before it becomes an int: one beyond an int (a
// conversion without a defined result) is refused like any other bad index.
TEST(ReportExpr, ArrayIndicesBeyondTheirRangeAreRefusedBeforeTheyAreConverted)
{
    for (const char* bad :
         {"B[3000000000]", "B(1,99999999999999999999)", "B[-3000000000]", "B[0]", "B[2.5]", "B[100001]"}) {
        try {
            Expression::parse(QString::fromLatin1(bad));
            ADD_FAILURE() << bad << " accepted";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("100000 이하")))
                << bad << ": " << e.message().toStdString();
        }
    }
    EXPECT_NO_THROW(Expression::parse(QStringLiteral("B[100000]")));
    EXPECT_NO_THROW(Expression::parse(QStringLiteral("B(3, 7)")));
}
