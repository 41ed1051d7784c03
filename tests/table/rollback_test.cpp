#include "table/row_mirror.h"
#include "table_fixture.h"

namespace kv::test {
namespace {

// What the engine learns of a file while a transaction is open (the views its selects make,
// the catalog, the orders' keys, a mirror's rows, the write history they follow) goes with
// the transaction when it is rolled back: nothing a rollback undid is seen again.
using Rollbacks = TableTest;

QString numbers(const std::shared_ptr<Database>& db)
{
    QStringList out;
    auto q = Query::select(db, "SELECT DOCUNO FROM GRADE25 ORDER BY DOCUNO", {}, "q");
    for (q->go_top(); !q->eof(); q->skip()) out << q->get("DOCUNO").to_text();
    return out.join(',');
}

TEST_F(Rollbacks, SelectsHideDeletedRowsAfterTheFirstSelectRanInARolledBackTransaction)
{
    fill({{"A", "가", "1", 1}, {"B", "나", "1", 2}, {"B", "다", "1", 3}});
    {
        Cursor c(db, "GRADE25", "g");
        c.go_to(2);
        c.delete_row();
        c.go_to(3);
        c.delete_row();
    }
    {
        DatabaseTransaction tx(*db);
        EXPECT_EQ(numbers(db), "A");  // the connection's first select
    }
    EXPECT_EQ(numbers(db), "A");
    // Again with a transaction that adds a field, so that the view is made anew inside it.
    {
        DatabaseTransaction tx(*db);
        TableDef wider = doc_def();
        wider.fields.append({"EXTRA", 'C', 4, 0});
        db->ensure(wider);
        EXPECT_EQ(numbers(db), "A");
    }
    EXPECT_EQ(numbers(db), "A");
    EXPECT_EQ(db->structure("GRADE25").count(), doc_def().fields.size());
    auto q = Query::select(db, "SELECT * FROM GRADE25", {}, "q");
    EXPECT_EQ(q->structure().names().join(','), db->structure("GRADE25").names().join(','));
}

TEST_F(Rollbacks, ATableMadeInARolledBackTransactionIsGone)
{
    {
        DatabaseTransaction tx(*db);
        db->ensure(doc_def("NEWT"));
        EXPECT_TRUE(db->has_table("NEWT"));
        Cursor c(db, "NEWT", "n");
    }
    EXPECT_FALSE(db->has_table("NEWT"));
    EXPECT_FALSE(db->tables().contains("NEWT"));
    EXPECT_THROW(Cursor(db, "NEWT", "n"), Error);
    db->ensure(doc_def("NEWT"));  // and it can be made for good afterwards
    Cursor c(db, "NEWT", "n");
    c.append_blank();
    c.set("DOCUNO", "N1");
    EXPECT_EQ(c.reccount(), 1);
}

// A write rolled back leaves the table's write history where it was, so the next write (here
// by another PC) takes the same place in it: an order or a mirror that followed the rolled
// back write must not take the new one for it.
TEST_F(Rollbacks, OrdersAndMirrorsForgetRowsTheyReadInARolledBackTransaction)
{
    fill({{"01", "다", "1", 1}, {"02", "가", "1", 2}, {"03", "마", "1", 3}});
    struct Row {
        double hcgd = 0;
    };
    RowMirror<Row> mirror({QStringLiteral("HCGD")},
                          [](const MirrorValues& v, Row& r) { r.hcgd = v.get(0).to_number(); });
    auto mirrored = [&](Cursor& c) {
        QStringList out;
        const auto& v = mirror.view(c);
        for (size_t i = 0; i < v.rows.size(); ++i)
            out << QStringLiteral("%1:%2").arg(v.recnos[i]).arg(v.rows[i]->hcgd);
        return out.join(' ');
    };
    Cursor ordered(db, "GRADE25", "ordered");
    ordered.define_order("이름별", by_name);
    ordered.set_order("이름별");
    Cursor plain(db, "GRADE25", "plain");
    ASSERT_EQ(walk(ordered).join(' '), "02가 01다 03마");
    ASSERT_EQ(mirrored(plain), "1:1 2:2 3:3");
    {
        DatabaseTransaction tx(*db);
        Cursor w(db, "GRADE25", "w");
        w.go_to(1);
        w.set("NAP", "하");
        w.set("HCGD", 10);
        EXPECT_EQ(walk(ordered).join(' '), "02가 03마 01하");
        EXPECT_EQ(mirrored(plain), "1:10 2:2 3:3");
    }
    {
        auto db2 = Database::open(db->path());
        Cursor o(db2, "GRADE25", "theirs");
        o.go_to(2);
        o.set("NAP", "아");
        o.set("HCGD", 20);
    }
    EXPECT_EQ(walk(ordered).join(' '), "01다 03마 02아");
    EXPECT_EQ(mirrored(plain), "1:1 2:20 3:3");
}

}  // namespace
}  // namespace kv::test
