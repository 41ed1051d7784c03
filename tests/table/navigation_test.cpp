#include <sqlite3.h>

#include "base/numtext.h"
#include "table/storage.h"
#include "table_fixture.h"

namespace kv::test {
namespace {

using Navigation = TableTest;

TEST_F(Navigation, TopBottomSkipAndThePhantomRowAfterTheLast)
{
    fill({{"2024031501", "가", "1", 24}, {"2024031502", "나", "1", 21}, {"2024031503", "다", "2", 18}});
    Cursor c(db, "GRADE25", "grade25");
    EXPECT_EQ(c.recno(), 1);  // opening stands on the first row
    EXPECT_FALSE(c.bof());
    c.skip();
    EXPECT_EQ(c.recno(), 2);
    c.go_bottom();
    EXPECT_EQ(c.recno(), 3);
    EXPECT_FALSE(c.eof());

    c.skip();
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.recno(), 4);  // count plus one
    EXPECT_EQ(c.get("DOCUNO"), Value(""));
    EXPECT_EQ(c.get("HCGD").to_number(), 0.0);
    EXPECT_FALSE(c.get("TDATE").to_date().isValid());
    c.skip();  // stays at the end
    EXPECT_TRUE(c.eof());
    c.skip(-1);
    EXPECT_EQ(c.recno(), 3);

    c.go_top();
    c.skip(-1);  // start of table: stays on the first row
    EXPECT_TRUE(c.bof());
    EXPECT_EQ(c.recno(), 1);
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "2024031501");
    c.skip(2);
    EXPECT_EQ(c.recno(), 3);
    EXPECT_FALSE(c.bof());
    c.skip(5);
    EXPECT_TRUE(c.eof());

    c.go_to_or_last(2);
    EXPECT_EQ(c.recno(), 2);
    c.go_to_or_last(0);
    EXPECT_EQ(c.recno(), 3);
    c.go_to_or_last(17);
    EXPECT_EQ(c.recno(), 3);
    EXPECT_THROW(c.go_to(4), Error);
}

TEST_F(Navigation, EmptyTableIsAtItsEndWithRecordNumberOne)
{
    Cursor c(db, "GRADE25", "grade25");
    EXPECT_TRUE(c.eof());
    EXPECT_TRUE(c.bof());
    EXPECT_EQ(c.recno(), 1);
    EXPECT_EQ(c.reccount(), 0);
    c.go_bottom();
    EXPECT_TRUE(c.eof());
    c.set("USE_CHK", 1);  // at the end nothing is written
    EXPECT_EQ(c.reccount(), 0);
}

TEST_F(Navigation, DeletedRowsAreHiddenButCountedAndPackRenumbers)
{
    fill(
        {{"A1", "", "1", 0}, {"A2", "", "1", 0}, {"A3", "", "1", 0}, {"A4", "", "1", 0}, {"A5", "", "1", 0}});
    Cursor c(db, "GRADE25", "grade25");
    c.go_to(2);
    c.delete_row();
    EXPECT_TRUE(c.is_deleted());
    EXPECT_EQ(c.recno(), 2);  // the pointer stays until it moves
    c.go_to(4);
    c.delete_row();
    EXPECT_EQ(c.reccount(), 5);
    EXPECT_EQ(c.count_visible(), 3);

    QStringList seen;
    for (c.go_top(); !c.eof(); c.skip())
        seen << QStringLiteral("%1:%2").arg(c.recno()).arg(trimmed(c.get("DOCUNO")));
    EXPECT_EQ(seen, QStringList({"1:A1", "3:A3", "5:A5"}));
    c.go_bottom();
    c.skip(-1);
    EXPECT_EQ(c.recno(), 3);

    c.go_to(2);  // a deleted row can be reached by number and recalled
    c.skip();
    EXPECT_EQ(c.recno(), 3);
    c.go_to(4);
    c.recall();
    EXPECT_EQ(c.count_visible(), 4);

    c.pack();
    EXPECT_EQ(c.reccount(), 4);
    seen.clear();
    for (c.go_top(); !c.eof(); c.skip())
        seen << QStringLiteral("%1:%2").arg(c.recno()).arg(trimmed(c.get("DOCUNO")));
    EXPECT_EQ(seen, QStringList({"1:A1", "2:A3", "3:A4", "4:A5"}));

    c.zap();
    EXPECT_EQ(c.reccount(), 0);
    EXPECT_TRUE(c.eof());
    // Emptying it again writes nothing.
    const quint64 stamp = db->storage().change_stamp("GRADE25");
    c.zap();
    EXPECT_EQ(db->storage().change_stamp("GRADE25"), stamp);
    EXPECT_TRUE(c.eof());
    c.append_blank();
    EXPECT_EQ(c.recno(), 1);
}

TEST_F(Navigation, DeleteWhereMarksVisibleRowsAndEndsPastTheLast)
{
    fill({{"A1", "", "1", 0}, {"A2", "", "2", 0}, {"A3", "", "1", 0}});
    Cursor c(db, "GRADE25", "grade25");
    c.delete_where([](const Cursor& r) { return text_value(r.get("MSX").to_text()) == 1; });
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.count_visible(), 1);
    c.go_top();
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "A2");
}

TEST_F(Navigation, FilterIsEvaluatedAtEveryMoveAndFollowsALiveVariable)
{
    fill(
        {{"A1", "", "1", 0}, {"A2", "", "01", 0}, {"A3", "", "2", 0}, {"A4", "", "", 0}, {"A5", "", "1", 0}});
    Cursor c(db, "GRADE25", "mdesign");
    QString mmsx = "1";
    c.set_filter([&mmsx](const Cursor& r) { return text_value(r.get("MSX").to_text()) == text_value(mmsx); });
    EXPECT_EQ(c.recno(), 1);  // setting a filter does not move the pointer
    QList<int> seen;
    for (c.go_top(); !c.eof(); c.skip()) seen << c.recno();
    EXPECT_EQ(seen, QList<int>({1, 2, 5}));
    EXPECT_EQ(c.count_visible(), 3);

    mmsx = "2";  // the user picks another number: the next move follows it
    c.go_top();
    EXPECT_EQ(c.recno(), 3);
    c.skip();
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.count_visible(), 1);

    // A look-up that must see every row ignores the filter only when told so.
    c.clear_filter();
    EXPECT_EQ(c.count_visible(), 5);
}

TEST_F(Navigation, LocateAndContinueFollowTheCurrentOrderAndFilter)
{
    fill({{"2024031501", "", "1", 0}, {"2024031502", "", "1", 0}, {"2024031501", "", "2", 0}});
    Cursor c(db, "GRADE25", "grade25");
    auto same_number = [](const Cursor& r) { return text_value(r.get("DOCUNO").to_text()) == 2024031501.0; };
    EXPECT_TRUE(c.locate(same_number));
    EXPECT_EQ(c.recno(), 1);
    EXPECT_TRUE(c.continue_locate());
    EXPECT_EQ(c.recno(), 3);
    EXPECT_FALSE(c.continue_locate());
    EXPECT_TRUE(c.eof());

    c.set_filter([](const Cursor& r) { return text_begins(r.get("MSX").to_text(), "2"); });
    EXPECT_TRUE(c.locate(same_number));
    EXPECT_EQ(c.recno(), 3);
    EXPECT_FALSE(
        c.locate([](const Cursor& r) { return text_begins(r.get("DOCUNO").to_text(), "2024031502"); }));
}

TEST_F(Navigation, AnIndexedLocateLandsWhereLocateDoes)
{
    db->ensure(TableDef{"GRADE25", doc_def().fields, {{"CAST(DOCUNO AS REAL)"}}});
    fill({{"05", "가", "1", 0},
          {"07", "나", "1", 0},
          {" 5", "다", "2", 0},  // the same value with a blank before it
          {"09", "라", "1", 0},
          {"5", "마", "1", 0}});
    Cursor c(db, "GRADE25", "grade25");
    c.set_buffering(Buffering::Table);
    c.go_to(4);
    c.set("DOCUNO", "5.0");  // buffered: matches now, the stored row does not
    c.go_to(1);
    c.set("DOCUNO", "06");  // buffered: the stored row matches, the buffered one no longer
    c.append_blank();
    c.set("DOCUNO", "005");  // new, not stored yet
    auto value_five = [](const Cursor& r) { return text_value(r.get("DOCUNO").to_text()) == 5.0; };
    auto by_name_desc = [](const Cursor& r) {
        const QString n = r.get("NAP").to_text();
        return QString(QChar(0xFFFF - (n.isEmpty() ? 0 : n.at(0).unicode())));
    };
    c.define_order("이름역순", by_name_desc);

    struct Case {
        const char* what;
        QString order;
        bool filtered;
        bool delete_first_hit;
    };
    const Case cases[] = {
        {"record order", "", false, false},
        {"record order, filter on MSX 1", "", true, false},
        {"record order, first hit deleted", "", false, true},
        {"descending names", "이름역순", false, false},
    };
    for (const Case& k : cases) {
        c.set_order(k.order);
        c.clear_filter();
        if (k.filtered)
            c.set_filter([](const Cursor& r) { return text_begins(r.get("MSX").to_text(), "1"); });
        if (k.delete_first_hit) {
            ASSERT_TRUE(c.locate(value_five));
            c.delete_row();
        }
        ASSERT_TRUE(c.locate(value_five)) << k.what;
        const int expected = c.recno();
        c.go_to(2);
        EXPECT_TRUE(c.locate_indexed("CAST(DOCUNO AS REAL) = ?", {Value(5)}, value_five)) << k.what;
        EXPECT_EQ(c.recno(), expected) << k.what;
        // The condition stays for continue_locate.
        const bool more = c.continue_locate();
        c.go_to(expected);
        EXPECT_EQ(more, c.continue_locate()) << k.what;
        if (k.delete_first_hit) {
            ASSERT_TRUE(c.locate(value_five));
            c.recall();
        }
    }
    EXPECT_FALSE(c.locate_indexed("CAST(DOCUNO AS REAL) = ?", {Value(8)}, [](const Cursor& r) {
        return text_value(r.get("DOCUNO").to_text()) == 8.0;
    }));
    EXPECT_TRUE(c.eof());
}

TEST_F(Navigation, OrdersSeekWithPrefixMatchingAndKoreanNamesByCodePoint)
{
    fill({{"0003", "박철수", "1", 0},
          {"0001", "김영희", "1", 0},
          {"0004", "가나건설", "1", 0},
          {"0002", "김영", "1", 0},
          {"0005", "나라", "1", 0}});
    Cursor c(db, "GRADE25", "man");
    c.define_order("이름별", [](const Cursor& r) { return r.get("NAP").to_text(); });
    c.define_order("코드별", [](const Cursor& r) { return r.get("DOCUNO").to_text(); });
    c.set_order("이름별");
    QStringList names;
    for (c.go_top(); !c.eof(); c.skip()) names << trimmed(c.get("NAP"));
    EXPECT_EQ(names, QStringList({"가나건설", "김영", "김영희", "나라", "박철수"}));

    EXPECT_TRUE(c.seek("김"));
    EXPECT_EQ(trimmed(c.get("NAP")), "김영");
    EXPECT_TRUE(c.seek("김영희"));
    EXPECT_EQ(c.recno(), 2);
    c.skip();
    EXPECT_EQ(trimmed(c.get("NAP")), "나라");
    c.skip(-2);
    EXPECT_EQ(trimmed(c.get("NAP")), "김영");
    EXPECT_FALSE(c.seek("라"));
    EXPECT_TRUE(c.eof());
    EXPECT_TRUE(c.seek(""));  // an empty key matches the first row
    EXPECT_EQ(trimmed(c.get("NAP")), "가나건설");
    EXPECT_FALSE(c.seek("김영희 외"));  // a longer key is not found in a shorter one

    // Seek respects the filter; a changed key moves the row in the order.
    c.set_filter([](const Cursor& r) { return !text_exact(r.get("NAP").to_text(), "김영"); });
    EXPECT_TRUE(c.seek("김영"));
    EXPECT_EQ(trimmed(c.get("NAP")), "김영희");
    c.clear_filter();
    c.set("NAP", "하늘");
    c.go_bottom();
    EXPECT_EQ(trimmed(c.get("NAP")), "하늘");
    c.append_blank();
    c.set("NAP", "가");
    c.go_top();
    EXPECT_EQ(c.recno(), 6);

    c.set_order("코드별");
    EXPECT_TRUE(c.seek("0003"));
    EXPECT_EQ(trimmed(c.get("NAP")), "박철수");
    c.set_order("");  // back to record order
    c.go_top();
    EXPECT_EQ(c.recno(), 1);
    EXPECT_THROW(c.set_order("없는순서"), Error);
    EXPECT_THROW(c.seek("1"), Error);  // no order
}

TEST_F(Navigation, SteppingForwardSeesWhatAnotherPcWroteBetweenTwoSteps)
{
    fill({{"01", "가", "1", 0},
          {"02", "나", "1", 0},
          {"03", "다", "1", 0},
          {"04", "라", "1", 0},
          {"05", "마", "2", 0}});
    Cursor c(db, "GRADE25", "mine");
    c.skip();  // on row 2, the rows after it read ahead
    ASSERT_EQ(c.recno(), 2);
    {
        auto db2 = Database::open(db->path());
        Cursor o(db2, "GRADE25", "theirs");
        o.go_to(3);
        o.delete_row();
        o.go_to(4);
        o.set("NAP", "하");
    }
    c.skip();
    EXPECT_EQ(c.recno(), 4);
    EXPECT_EQ(trimmed(c.get("NAP")), "하");
    c.set("NAP", "바");  // written at once: the next step reads after it
    c.set_filter([](const Cursor& r) { return text_begins(r.get("MSX").to_text(), "1"); });
    c.skip();
    EXPECT_TRUE(c.eof());  // row 5 does not pass the filter
    c.clear_filter();
    c.go_to(4);
    EXPECT_EQ(trimmed(c.get("NAP")), "바");
    c.skip();
    EXPECT_EQ(c.recno(), 5);
    c.skip();
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.recno(), 6);
}

TEST_F(Navigation, AnOrderStaysRightThroughAnotherPcsCommitsAndAPack)
{
    fill({{"01", "다", "1", 0}, {"02", "가", "1", 0}, {"03", "마", "1", 0}, {"04", "나", "1", 0}});
    Cursor c(db, "GRADE25", "mine");
    c.set_buffering(Buffering::Table);
    c.define_order("이름별", by_name);
    c.set_order("이름별");
    ASSERT_EQ(walk(c), QStringList({"02가", "04나", "01다", "03마"}));
    c.go_to(4);
    c.set("NAP", "아");  // this PC's own pending change keeps its place too

    {
        // Another PC renames a customer, appends one, deletes one and recalls nothing.
        auto db2 = Database::open(db->path());
        Cursor o(db2, "GRADE25", "theirs");
        o.go_to(1);
        o.set("NAP", "하");
        o.go_to(3);
        o.delete_row();
        o.append_blank();
        o.set("DOCUNO", "05");
        o.set("NAP", "라");
    }
    EXPECT_EQ(walk(c), QStringList({"02가", "05라", "04아", "01하"}));
    EXPECT_TRUE(c.seek("라"));
    EXPECT_EQ(c.recno(), 5);
    c.skip(-1);
    EXPECT_EQ(c.recno(), 2);
    ASSERT_TRUE(c.commit_all());

    {
        // A pack from another work area renumbers every row after the deleted one.
        Cursor p(db, "GRADE25", "packer");
        p.pack();
    }
    EXPECT_EQ(walk(c), QStringList({"02가", "05라", "04아", "01하"}));
    EXPECT_TRUE(c.seek("라"));
    EXPECT_EQ(c.recno(), 4);

    // What this cursor sees is what a cursor that reads everything afresh sees.
    Cursor fresh(db, "GRADE25", "fresh");
    fresh.define_order("이름별", by_name);
    fresh.set_order("이름별");
    EXPECT_EQ(walk(fresh), walk(c));
}

TEST_F(Navigation, ATableFromBeforeWriteSequencesOpensAndGetsThemAtSetUp)
{
    fill({{"01", "나", "1", 0}, {"02", "가", "1", 0}});
    db.reset();
    {
        // An older file: rows without the write sequence, no index on it.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path("KVQC_KDBF.kvdb").toUtf8().constData(), &raw), SQLITE_OK);
        for (const char* sql : {"DROP INDEX \"_kv_ix_GRADE25__kv_seq\"",
                                "ALTER TABLE GRADE25 DROP COLUMN _kv_seq", "DROP TABLE _kv_gen"})
            ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(raw);
    }
    db = Database::open(path("KVQC_KDBF.kvdb"));
    auto names = [&] {
        Cursor c(db, "GRADE25", "c");
        c.define_order("이름별", [](const Cursor& r) { return r.get("NAP").to_text(); });
        c.set_order("이름별");
        QStringList seen;
        for (c.go_top(); !c.eof(); c.skip()) seen << c.get("NAP").to_text();
        c.go_top();
        c.set("NAP", "다");
        return seen;
    };
    EXPECT_EQ(names(), QStringList({"가", "나"}));
    db->ensure(doc_def());
    EXPECT_EQ(names(), QStringList({"나", "다"}));
    // A select's view of the table, named like it, does not hide the sequence from the set-up.
    Query::select(db, "SELECT NAP FROM GRADE25", {}, "q");
    EXPECT_NO_THROW(db->ensure(doc_def()));
}

TEST_F(Navigation, CompositeKeyOrderWithDatesAndNumbersRightAligned)
{
    Cursor c(db, "GRADE25", "xrs");
    const QList<std::tuple<QString, QDate, double>> rows = {{"2024031501", QDate(2024, 3, 16), 10},
                                                            {"2024031501", QDate(2024, 3, 15), 9},
                                                            {"2024031401", QDate(2024, 3, 20), 100}};
    for (const auto& [no, d, n] : rows) {
        c.append_blank();
        c.set("DOCUNO", no);
        c.set("TDATE", d);
        c.set("SLMP", n);
    }
    c.define_order("XRS_IDX", [](const Cursor& r) {
        return r.get("DOCUNO").to_text() + r.get("TDATE").to_text() +
               num_to_text(r.get("SLMP").to_number(), 10);
    });
    c.set_order("XRS_IDX");
    QList<int> seen;
    for (c.go_top(); !c.eof(); c.skip()) seen << c.recno();
    EXPECT_EQ(seen, QList<int>({3, 2, 1}));
    EXPECT_TRUE(c.seek("20240315012024.03.16"));
    EXPECT_EQ(c.recno(), 1);
}

// A walk started again reads at once as many rows as the last walk took: a first page that
// ends exactly on the last row still ends the walk there, and rows another PC deleted or
// appended since the last walk are seen as they are now.
TEST_F(Navigation, AWalkStartedAgainSeesEveryRowAsItIsNow)
{
    {
        Cursor f(db, "GRADE25", "fill");
        f.set_buffering(Buffering::Table);
        for (int i = 1; i <= 100; ++i) {
            f.append_blank();
            f.set("DOCUNO", QStringLiteral("N%1").arg(i));
        }
        ASSERT_TRUE(f.commit_all());
    }
    Cursor c(db, "GRADE25", "grade25");
    auto walk = [&c] {
        QStringList seen;
        for (c.go_top(); !c.eof(); c.skip()) seen << trimmed(c.get("DOCUNO"));
        return seen;
    };
    QStringList all;
    for (int i = 1; i <= 100; ++i) all << QStringLiteral("N%1").arg(i);
    ASSERT_EQ(walk(), all);
    EXPECT_EQ(walk(), all);  // the first page holds the whole table, to its last row
    EXPECT_EQ(c.recno(), 101);
    {
        auto db2 = Database::open(db->path());
        Cursor o(db2, "GRADE25", "theirs");
        o.go_to(50);
        o.delete_row();
        o.append_blank();
        o.set("DOCUNO", "N101");
    }
    all.removeAt(49);
    all << "N101";
    EXPECT_EQ(walk(), all);
    c.go_to(10);
    c.skip();
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "N11");  // a short walk from elsewhere
    EXPECT_EQ(walk(), all);
}

// Rows read ahead carry only the fields the walk has asked for: a field asked for later, by
// the walk, by a filter or by a change, still reads what the row holds.
TEST_F(Navigation, AWalkThatAsksForMoreFieldsReadsThemAsTheRowsHoldThem)
{
    {
        Cursor f(db, "GRADE25", "fill");
        f.set_buffering(Buffering::Table);
        for (int i = 1; i <= 300; ++i) {
            f.append_blank();
            f.gather({QStringLiteral("N%1").arg(i), "", QStringLiteral("고객%1").arg(i), QDate(),
                      QString::number(i % 3), i / 10.0});
        }
        ASSERT_TRUE(f.commit_all());
    }
    Cursor c(db, "GRADE25", "grade25");
    int i = 1;
    for (; i <= 100; ++i, c.skip()) ASSERT_EQ(trimmed(c.get("DOCUNO")), QStringLiteral("N%1").arg(i));
    // The rows already read ahead lack the customer and the strength.
    for (; i <= 150; ++i, c.skip()) {
        ASSERT_EQ(c.recno(), i);
        EXPECT_EQ(trimmed(c.get("NAP")), QStringLiteral("고객%1").arg(i));
        EXPECT_EQ(c.get("HCGD").to_number(), round_half_away(i / 10.0, 1));
        EXPECT_EQ(trimmed(c.get("DOCUNO")), QStringLiteral("N%1").arg(i));
    }
    // A filter reads a field no reader has asked for yet.
    c.set_filter([](const Cursor& r) { return r.get("MSX").to_text() == QLatin1String("0"); });
    for (c.skip(); !c.eof(); c.skip()) {
        if (c.recno() > 150) {
            EXPECT_EQ(c.recno() % 3, 0);
        }
        EXPECT_EQ(trimmed(c.get("NAP")), QStringLiteral("고객%1").arg(c.recno()));
    }
    c.clear_filter();

    // A row stepped onto with one field read, then changed: the fields it did not read stay.
    Cursor d(db, "GRADE25", "other");
    d.set_buffering(Buffering::Table);
    for (d.go_top(); d.recno() < 200; d.skip()) (void)d.get("DOCUNO");
    EXPECT_EQ(d.scatter().size(), 8);
    d.set("SLMP", 150);
    ASSERT_TRUE(d.commit_all());
    Cursor fresh(db, "GRADE25", "fresh");
    fresh.go_to(200);
    EXPECT_EQ(trimmed(fresh.get("NAP")), "고객200");
    EXPECT_EQ(fresh.get("HCGD").to_number(), 20.0);
    EXPECT_EQ(fresh.get("SLMP").to_number(), 150.0);
}

// An open and its first moves need not read the file while nobody wrote it; what another
// PC commits in between is seen all the same: new and removed rows, a new field.
TEST_F(Navigation, ANewCursorSeesWhatAnotherPcCommittedSinceTheLastOne)
{
    fill({{"01", "가", "1", 0}, {"02", "나", "1", 0}, {"03", "다", "1", 0}});
    auto bottom = [this] {
        Cursor c(db, "GRADE25", "mine");
        c.go_bottom();
        return trimmed(c.get("DOCUNO")) + QString::number(c.reccount());
    };
    EXPECT_EQ(bottom(), "033");
    EXPECT_EQ(bottom(), "033");
    auto db2 = Database::open(db->path());
    {
        Cursor o(db2, "GRADE25", "theirs");
        o.append_blank();
        o.set("DOCUNO", "04");
    }
    EXPECT_EQ(bottom(), "044");
    {
        Cursor o(db2, "GRADE25", "theirs");
        o.go_bottom();
        o.delete_row();
        o.go_top();
        o.delete_row();
    }
    EXPECT_EQ(bottom(), "034");
    {
        Cursor c(db, "GRADE25", "mine");
        EXPECT_EQ(c.recno(), 2);  // the first row not deleted
    }
    TableDef wider = doc_def();
    wider.fields.append({"REMK", 'C', 20, 0});
    db2->ensure(wider);
    Cursor c(db, "GRADE25", "mine");
    EXPECT_EQ(c.structure().position("REMK"), 9);
    EXPECT_TRUE(db->structure("GRADE25").position("REMK") > 0);
}

TEST_F(Navigation, StructurePositionsInDeclaredOrder)
{
    Cursor c(db, "GRADE25", "grade25");
    const Structure& s = c.structure();
    EXPECT_EQ(s.count(), 8);
    EXPECT_EQ(s.position("nap"), 3);
    EXPECT_EQ(s.position("NAP"), 3);
    EXPECT_EQ(s.position("NONE"), 0);
    EXPECT_EQ(s.field(6).name, "HCGD");
    EXPECT_EQ(s.field(6).type, 'N');
    EXPECT_EQ(s.field(6).decimals, 1);
    EXPECT_EQ(s.names().first(), "DOCUNO");
    EXPECT_THROW(s.field(0), Error);
    EXPECT_THROW(s.field(9), Error);
    EXPECT_EQ(db->structure("grade25").names(), s.names());
}

}  // namespace
}  // namespace kv::test
