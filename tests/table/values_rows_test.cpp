#include <QFile>
#include <QFileInfo>

#include "table_fixture.h"

namespace kv::test {
namespace {

using ValuesRows = TableTest;

TEST_F(ValuesRows, NumbersRoundHalfAwayAndTextsCutIn949Bytes)
{
    db->ensure(TableDef{"VALS",
                        {{"N1", 'N', 5, 1},
                         {"N2", 'N', 8, 2},
                         {"N0", 'N', 4, 0},
                         {"C10", 'C', 10, 0},
                         {"C5", 'C', 5, 0},
                         {"VERDICT", 'C', 6, 0},
                         {"D", 'D', 8, 0},
                         {"L", 'L', 1, 0},
                         {"M", 'M', 4, 0},
                         {"I", 'I', 4, 0}}});
    Cursor c(db, "VALS", "vals");
    c.append_blank();
    struct Case {
        const char* field;
        Value in;
        Value out;
    };
    const QList<Case> cases = {
        {"N1", 2.25, 2.3},
        {"N1", -2.25, -2.3},
        {"N2", 2.675, 2.68},
        {"N0", -2.5, -3.0},
        {"N1", "24.56", 24.6},  // a text that is a number gives its value
        {"N1", " -3.5 ", -3.5},
        {"N1", "", 0.0},  // an empty text is an empty number
        {"I", 7.5, 8.0},
        {"C10", "가나다라마바", "가나다라마"},  // 12 bytes cut to 10
        {"C5", "가나다", "가나"},               // never half a syllable: 4 of the 5 bytes
        {"C5", "AB   ", "AB"},                  // trailing blanks are not kept
        {"VERDICT", "적  합", "적  합"},        // a fixed verdict fills its 6 bytes
        {"C10", 12.5, "12.5"},
        {"L", true, true},
        {"M", Value::memo("긴 메모 "), Value::memo("긴 메모 ")},
    };
    for (const Case& k : cases) {
        c.set(k.field, k.in);
        EXPECT_EQ(c.get(k.field), k.out) << k.field << " " << k.in.to_text().toStdString();
        c.refresh();  // and the same from the file
        EXPECT_EQ(c.get(k.field), k.out) << k.field << " (stored)";
    }
}

// Every stored number can still be written to a DBF file: a value whose sign and integer
// digits do not fit the field's width is refused, naming the field, and nothing changes.
TEST_F(ValuesRows, NumbersWiderThanTheirFieldAreRefusedNamingTheField)
{
    db->ensure(
        TableDef{"WIDE", {{"N51", 'N', 5, 1}, {"N3", 'N', 3, 0}, {"F42", 'F', 4, 2}, {"B", 'B', 8, 0}}});
    Cursor c(db, "WIDE", "wide");
    c.append_blank();
    struct Case {
        const char* field;
        double in;
        bool fits;
    };
    const QList<Case> cases = {
        {"N51", 999.9, true},     // "999.9": five characters
        {"N51", -99.9, true},     // "-99.9": the sign counts
        {"N51", 9999.4, true},    // "9999": the decimal gives way, as the DBF writer writes it
        {"N51", 99999.4, true},   // "99999"
        {"N51", 99999.5, false},  // rounds to 100000: six digits
        {"N51", -9999.6, false},  // "-10000"
        {"N3", 999, true},        // "999"
        {"N3", -99, true},        // "-99"
        {"N3", 1000, false},      // "1000"
        {"N3", -100, false},      // "-100"
        {"F42", 99.99, true},     // "99.99" is five characters; written as "100"
        {"F42", 9999.4, true},    // "9999"
        {"F42", 10000, false},    // "10000"
        {"B", 1e300, true},       // a double field has no width
    };
    for (const Case& k : cases) {
        c.set(k.field, 0.0);
        if (k.fits) {
            EXPECT_NO_THROW(c.set(k.field, k.in)) << k.field << " " << k.in;
            continue;
        }
        try {
            c.set(k.field, k.in);
            ADD_FAILURE() << k.field << " " << k.in << " stored";
        } catch (const FieldWidthError& e) {
            EXPECT_EQ(e.field(), QString::fromLatin1(k.field));
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(k.field))) << e.message().toStdString();
        }
        EXPECT_EQ(c.get(k.field).to_number(), 0) << k.field << " changed";
        c.refresh();
        EXPECT_EQ(c.get(k.field).to_number(), 0) << k.field << " changed on disk";
    }
    // gather() refuses the whole row when one value does not fit.
    c.set("N3", 7);
    EXPECT_THROW(c.gather({Value(1.0), Value(5000.0)}), FieldWidthError);
    EXPECT_EQ(c.get("N51").to_number(), 0);
    EXPECT_EQ(c.get("N3").to_number(), 7);
}

// A text goes into a number field only when it is a number: "2,5" is never 2 nor "abc" 0,
// by set, gather or append_from alike; the refusal names the table, the field and the row,
// and nothing is written.
TEST_F(ValuesRows, TextsThatAreNoNumbersAreRefusedByEveryWrite)
{
    db->ensure(TableDef{"NUMS", {{"NAME", 'C', 10, 0}, {"N51", 'N', 5, 1}}});
    Cursor c(db, "NUMS", "nums");
    c.append_blank();
    c.set("N51", 1.5);
    for (const char* text : {"2,5", "abc", "25mm", "1e1", "12.5.3", "-", "4 5"}) {
        try {
            c.set("N51", QString::fromLatin1(text));
            ADD_FAILURE() << text << " stored as " << c.get("N51").to_number();
        } catch (const FieldValueError& e) {
            EXPECT_EQ(e.field(), QStringLiteral("N51"));
            EXPECT_TRUE(e.message().contains(QStringLiteral("NUMS"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("1번 레코드"))) << e.message().toStdString();
        }
        EXPECT_THROW(c.gather({Value("A"), Value(QString::fromLatin1(text))}), FieldValueError) << text;
        EXPECT_EQ(c.get("N51").to_number(), 1.5) << text;
        EXPECT_EQ(trimmed(c.get("NAME")), "") << text << ": gather wrote part of the row";
    }
    EXPECT_TRUE(c.commit_all());

    // append_from: the third row of the source holds a text that is no number, the second a
    // number wider than the target's field. Nothing is appended, and the row is named.
    const Structure s({{"NAME", 'C', 10, 0}, {"N51", 'C', 12, 0}});
    for (const auto& [bad, says] : {std::pair{QStringLiteral("2,5"), QStringLiteral("숫자가 아닌")},
                                    std::pair{QStringLiteral("123456.8"), QStringLiteral("들어가지 않는")}}) {
        auto src = Cursor::from_rows("older", s, {{"A", "1.5"}, {"B", "7"}, {"C", bad}});
        try {
            c.append_from(*src);
            ADD_FAILURE() << bad.toStdString() << " appended";
        } catch (const FieldValueError& e) {
            EXPECT_TRUE(e.message().contains(says)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("'NUMS'"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("'N51'"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("3번 레코드"))) << e.message().toStdString();
        }
        EXPECT_EQ(c.reccount(), 1) << bad.toStdString();
    }
}

TEST_F(ValuesRows, BlankDateIsNotNullAndSortsFirst)
{
    fill({{"1", "", "", 0}, {"2", "", "", 0}});
    Cursor c(db, "GRADE25", "g");
    c.go_to(2);
    c.set("TDATE", QDate(2024, 1, 31));
    c.go_to(1);
    c.set("TDATE", Value::blank_date());
    const Value blank = c.get("TDATE");
    EXPECT_FALSE(blank.is_null());
    EXPECT_EQ(blank.type(), ValueType::Date);
    EXPECT_EQ(blank, Value::blank_date());
    auto q = Query::select(db, "SELECT DOCUNO FROM GRADE25 WHERE TDATE >= ? ORDER BY TDATE",
                           {QDate(2024, 1, 1)}, "q");
    EXPECT_EQ(q->reccount(), 1);  // a period with a start date never takes a row without a date
    q = Query::select(db, "SELECT DOCUNO, TDATE FROM GRADE25 ORDER BY TDATE", {}, "q");
    EXPECT_EQ(trimmed(q->get("DOCUNO")), "1");
    EXPECT_FALSE(q->get("TDATE").to_date().isValid());
    q->skip();
    EXPECT_EQ(q->get("TDATE").to_date(), QDate(2024, 1, 31));
}

// A number never written is empty and stays told from a typed 0: through the buffer, a
// commit, a second connection and SQL, which reads it as 0 in arithmetic and equal to none.
TEST_F(ValuesRows, AnEmptyNumberIsToldFromATypedZero)
{
    db->ensure(TableDef{"EMPTYNUM", {{"DOCUNO", 'C', 10, 0}, {"EX1", 'N', 6, 2}, {"EX2", 'N', 6, 2}}});
    {
        Cursor c(db, "EMPTYNUM", "e");
        c.set_buffering(Buffering::Table);
        c.append_blank();
        c.set("DOCUNO", "1");
        EXPECT_TRUE(c.get("EX1").is_null());  // a new row holds no reading
        c.set("EX2", 0.0);
        c.append_blank();
        c.set("DOCUNO", "2");
        c.set("EX1", 0.4);
        c.set("EX1", Value());  // emptied again
        ASSERT_TRUE(c.commit_all());
    }
    auto other = Database::open(db->path());
    Cursor c(other, "EMPTYNUM", "e");
    c.go_top();
    EXPECT_TRUE(c.get("EX1").is_null());
    EXPECT_EQ(c.get("EX1").to_number(), 0);
    EXPECT_EQ(c.get("EX2"), Value(0.0));
    c.skip();
    EXPECT_TRUE(c.get("EX1").is_null());
    auto q =
        Query::select(other, "SELECT COUNT(*) AS N, SUM(EX1) + 1 AS S FROM EMPTYNUM WHERE EX1 = 0", {}, "q");
    EXPECT_EQ(q->get("N").to_number(), 0);
    q = Query::select(other, "SELECT TOTAL(EX2 + EX1) AS S FROM EMPTYNUM", {}, "q");
    EXPECT_EQ(q->get("S").to_number(), 0);
}

TEST_F(ValuesRows, ScatterGatherAndAppendCopySkippingDocumentNumbers)
{
    fill({{"2024031501", "가나건설", "3", 24}});
    Cursor c(db, "GRADE25", "g");
    c.set("DOCUNO2", "01");
    const QList<Value> row = c.scatter();
    ASSERT_EQ(row.size(), 8);
    EXPECT_EQ(trimmed(row[2]), "가나건설");

    c.append_copy();
    EXPECT_EQ(c.recno(), 2);
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "");
    EXPECT_EQ(trimmed(c.get("DOCUNO2")), "");
    EXPECT_EQ(trimmed(c.get("NAP")), "가나건설");
    EXPECT_EQ(c.get("HCGD").to_number(), 24.0);

    c.gather({Value("X"), Value("Y")});  // by position; the rest untouched
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "X");
    EXPECT_EQ(trimmed(c.get("NAP")), "가나건설");
    c.gather(row);
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "2024031501");
}

TEST_F(ValuesRows, AppendFromMatchesByNameAndConvertsTypes)
{
    db->ensure(TableDef{"OLD",
                        {{"NAP", 'C', 30, 0},
                         {"HCGD", 'C', 6, 0},
                         {"SLMP", 'N', 4, 0},
                         {"EXTRA", 'C', 5, 0},
                         {"TDATE", 'C', 10, 0}}});
    {
        Cursor old(db, "OLD", "old");
        const QList<QList<Value>> rows = {{"아주아주긴거래처이름입니다만", "24.55", 150, "x", "2024.03.15"},
                                          {"삭제된 행", "1", 1, "y", ""},
                                          {"둘째", "", 80, "z", "20240316"}};
        for (const auto& r : rows) {
            old.append_blank();
            old.gather(r);
        }
        old.go_to(2);
        old.delete_row();
    }
    Cursor target(db, "GRADE25", "g");
    Cursor source(db, "OLD", "old");
    target.append_from(source);
    ASSERT_EQ(target.reccount(), 2);  // the deleted row stays behind
    target.go_to(1);
    EXPECT_EQ(trimmed(target.get("NAP")), "아주아주긴거래처이름");  // cut to 20 bytes
    EXPECT_EQ(target.get("HCGD").to_number(), 24.6);                // text to number, rounded
    EXPECT_EQ(target.get("SLMP").to_number(), 150.0);
    EXPECT_EQ(target.get("TDATE").to_date(), QDate(2024, 3, 15));
    EXPECT_EQ(trimmed(target.get("DOCUNO")), "");  // missing in the source: empty
    target.go_to(2);
    EXPECT_EQ(target.get("HCGD").to_number(), 0.0);
    EXPECT_EQ(target.get("TDATE").to_date(), QDate(2024, 3, 16));

    // By name and type only: the text HCGD is not taken into the number field.
    target.zap();
    target.append_from(source, true);
    target.go_top();
    EXPECT_EQ(target.get("HCGD").to_number(), 0.0);
    EXPECT_EQ(target.get("SLMP").to_number(), 150.0);
    EXPECT_EQ(trimmed(target.get("NAP")), "아주아주긴거래처이름");

    // A cursor held in memory (a DBF file, a select) serves as source as well.
    const Structure s({{"DOCUNO", 'C', 12, 0}, {"SLMP", 'N', 5, 1}});
    auto mem = Cursor::from_rows("dbf", s, {{"A", 12.25}, {"B", 3.0}}, {false, true});
    target.zap();
    target.append_from(*mem);
    ASSERT_EQ(target.reccount(), 1);
    EXPECT_EQ(target.get("SLMP").to_number(), 12.0);
}

TEST_F(ValuesRows, CopyToANewFreeTableWithTheSameStructure)
{
    fill({{"A1", "가", "1", 24}, {"A2", "나", "2", 21}, {"A3", "다", "1", 18}});
    db->ensure(TableDef{"WIDE", {{"LONGFIELDNAME1", 'C', 5, 0}, {"혼화제이름목록", 'N', 5, 2}}});
    Cursor c(db, "GRADE25", "g");
    c.set_filter([](const Cursor& r) { return !text_begins(r.get("DOCUNO").to_text(), "A2"); });
    const QString out = path("TDBF_COPY.kvt");
    Query::copy_to(c, out, [](const Cursor& r) { return r.get("HCGD").to_number() > 20; });
    {
        auto free = Database::open(out);
        EXPECT_EQ(free->name(), "TDBF_COPY");
        EXPECT_EQ(free->tables(), QStringList({"TDBF_COPY"}));
        Cursor f(free, free->name(), "copy");
        EXPECT_EQ(f.structure().names(), c.structure().names());
        EXPECT_EQ(f.structure().field(6).decimals, 1);
        EXPECT_EQ(f.reccount(), 1);
        EXPECT_EQ(trimmed(f.get("DOCUNO")), "A1");
    }
    // Copying again replaces the file; field names cut to 10 for older tables.
    Cursor w(db, "WIDE", "wide");
    Query::copy_to(w, out, {}, true);
    auto again = Database::open(out);
    EXPECT_EQ(again->structure("TDBF_COPY").names(), QStringList({"LONGFIELDN", "혼화제이름"}));

    Query::copy_structure(c, path("EMPTY.kvt"));
    auto empty = Database::open(path("EMPTY.kvt"));
    EXPECT_EQ(empty->structure("EMPTY").count(), 8);
    EXPECT_FALSE(QFileInfo::exists(out + ".kvtmp"));
}

TEST_F(ValuesRows, EnsureCreatesMissingTablesAndAddsMissingFields)
{
    fill({{"A1", "가", "1", 24}});
    TableDef newer = doc_def();
    newer.fields.append({"K강도", 'N', 6, 1});
    newer.fields.append({"NOTE", 'M', 4, 0});
    const TableDef other{"자료", {{"혼화제", 'C', 20, 0}}};
    db->ensure({newer, other});
    db->ensure({newer, other});  // a second run changes nothing
    EXPECT_TRUE(db->has_table("자료"));
    EXPECT_TRUE(db->has_table("grade25"));
    const Structure s = db->structure("GRADE25");
    EXPECT_EQ(s.count(), 10);
    EXPECT_EQ(s.position("K강도"), 9);
    Cursor c(db, "GRADE25", "g");
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "A1");
    EXPECT_EQ(c.get("K강도").to_number(), 0.0);  // older rows read the new field empty
    EXPECT_EQ(c.get("NOTE").to_text(), "");
    EXPECT_THROW(db->create_table(other), Error);
    EXPECT_THROW(db->create_table(TableDef{"BAD", {{"A", 'Q', 1, 0}}}), Error);
    EXPECT_THROW(db->create_table(TableDef{"BAD", {{"A", 'C', 1, 0}, {"a", 'C', 1, 0}}}), Error);

    Cursor k(db, "자료", "자료");
    k.append_blank();
    k.set("혼화제", "고성능감수제");
    EXPECT_EQ(trimmed(k.get("혼화제")), "고성능감수제");
}

// A set-up that finds a file completed last for the very definitions it brings need not open
// it; one that finds other definitions, a table dropped since or a journal to roll back does.
TEST_F(ValuesRows, AFileCompletedForItsDefinitionsIsToldWithoutOpeningIt)
{
    const TableDef other{"자료", {{"혼화제", 'C', 20, 0}}};
    TableDef wider = doc_def();
    wider.fields.append({"K강도", 'N', 6, 1});
    db->ensure({doc_def(), other});
    EXPECT_TRUE(Database::completed_for(db->path(), {doc_def(), other}));
    EXPECT_FALSE(Database::completed_for(db->path(), {wider, other}));
    EXPECT_FALSE(Database::completed_for(db->path(), {other}));
    EXPECT_FALSE(Database::completed_for(path("none.kvdb"), {other}));
    db->ensure({doc_def()});  // holds it already: nothing is written, nor the stamp
    EXPECT_TRUE(Database::completed_for(db->path(), {doc_def(), other}));
    {
        QFile journal(db->path() + "-journal");
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(Database::completed_for(db->path(), {doc_def(), other}));
    QFile::remove(db->path() + "-journal");
    db->drop_table("자료");
    EXPECT_FALSE(Database::completed_for(db->path(), {doc_def(), other}));
    db->ensure({doc_def(), other});
    EXPECT_TRUE(db->has_table("자료"));
}

TEST_F(ValuesRows, MemoryCursorIsReadOnlyButMovesAndOrders)
{
    const Structure s({{"CODE", 'C', 4, 0}, {"NAME", 'C', 10, 0}});
    auto c = Cursor::from_rows("tmpresult", s, {{"0002", "나"}, {"0001", "가"}, {"0003", "다"}},
                               {false, false, true});
    EXPECT_TRUE(c->read_only());
    EXPECT_EQ(c->reccount(), 3);
    EXPECT_EQ(c->count_visible(), 2);
    c->define_order("코드별", [](const Cursor& r) { return r.get("CODE").to_text(); });
    c->set_order("코드별");
    c->go_top();
    EXPECT_EQ(trimmed(c->get("NAME")), "가");
    c->go_bottom();
    EXPECT_EQ(trimmed(c->get("NAME")), "나");
    EXPECT_THROW(c->set("NAME", "x"), Error);
    EXPECT_THROW(c->append_blank(), Error);
}

}  // namespace
}  // namespace kv::test
