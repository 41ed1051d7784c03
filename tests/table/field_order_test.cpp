// An order by a text field read from the storage page by page lands where the same order
// built in memory lands, over stored rows, buffered edits, new and deleted rows, a filter
// and another connection's commit.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace kv::test {
namespace {

class FieldOrder : public TableTest {
protected:
    // 300 rows numbered out of record order, many numbers shared, some empty or Korean;
    // every eleventh deleted.
    void SetUp() override
    {
        TableTest::SetUp();
        Cursor c(db, "GRADE25", "fill");
        c.set_buffering(Buffering::Table);
        for (int i = 1; i <= 300; ++i) {
            c.append_blank();
            QString no = QString::asprintf("%04d", (i * 37) % 101);
            if (i % 29 == 0) no.clear();
            if (i % 31 == 0) no = QStringLiteral("가%1").arg(i % 3);
            c.set("DOCUNO", no);
            c.set("NAP", QString::number(i));
        }
        for (int i = 11; i <= 300; i += 11) {
            c.go_to(i);
            c.delete_row();
        }
        ASSERT_TRUE(c.commit_all());
    }

    // The cursor by field order, and the same order by a key in memory.
    std::pair<std::unique_ptr<Cursor>, std::unique_ptr<Cursor>> pair()
    {
        auto a = std::make_unique<Cursor>(db, "GRADE25", "paged");
        auto b = std::make_unique<Cursor>(db, "GRADE25", "whole");
        a->define_field_order("번호", "DOCUNO");
        b->define_order("번호", [](const Cursor& r) { return r.get("DOCUNO").to_text(); });
        for (Cursor* c : {a.get(), b.get()}) {
            c->set_order("번호");
            c->set_buffering(Buffering::Table);
        }
        return {std::move(a), std::move(b)};
    }

    // What the moves of a list and of the keys read: each way through, the rows visited
    // around record `middle` both ways, and skips from it.
    static QList<int> moves(Cursor& c, int middle)
    {
        QList<int> seen;
        for (c.go_top(); !c.eof(); c.skip()) seen << c.recno();
        seen << -1;
        for (c.go_bottom(); !c.bof(); c.skip(-1)) seen << c.recno();
        seen << -2;
        for (bool back : {false, true}) {
            int n = 0;
            c.visit(middle, back, [&](const Cursor& r) {
                seen << r.recno();
                return ++n < 40;
            });
            seen << -3;
        }
        c.go_to(middle);
        c.skip(3);
        seen << c.recno();
        c.skip(-7);
        seen << c.recno();
        c.skip(1000);
        seen << (c.eof() ? 0 : c.recno());
        return seen;
    }
};

TEST_F(FieldOrder, LandsWhereTheOrderInMemoryLands)
{
    auto [a, b] = pair();
    // Stored rows alone, from a row in the order and from a deleted one.
    for (int middle : {150, 22}) EXPECT_EQ(moves(*a, middle), moves(*b, middle)) << middle;

    // Buffered edits: a number changed to the first and to the last place, a new row, a row
    // deleted and a deleted one recalled, none of them stored yet.
    for (Cursor* c : {a.get(), b.get()}) {
        c->go_to(40);
        c->set("DOCUNO", "0000");
        c->go_to(41);
        c->set("DOCUNO", "9999");
        c->go_to(42);
        c->delete_row();
        c->go_to(33);
        c->recall();
        c->append_blank();
        c->set("DOCUNO", "0050");
    }
    for (int middle : {41, 150, 301}) EXPECT_EQ(moves(*a, middle), moves(*b, middle)) << middle;

    // A filter, then the rows of another connection at the next move.
    for (Cursor* c : {a.get(), b.get()})
        c->set_filter([](const Cursor& r) { return r.get("NAP").to_text().toInt() % 3 != 0; });
    EXPECT_EQ(moves(*a, 100), moves(*b, 100));
    {
        auto other = Database::open(path("KVQC_KDBF.kvdb"));
        Cursor o(other, "GRADE25", "other");
        o.go_to(100);
        o.set("DOCUNO", "0001");
        o.append_blank();
        o.set("DOCUNO", "0001");
        o.set("NAP", "1000");
    }
    EXPECT_EQ(moves(*a, 100), moves(*b, 100));
    a->clear_filter();
    b->clear_filter();
    EXPECT_EQ(moves(*a, 100), moves(*b, 100));

    // Rows selected by a condition come in the order's turn, buffered ones by their own texts.
    auto odd = [](const Cursor& r) { return r.get("NAP").to_text().toInt() % 2 == 1; };
    EXPECT_EQ(a->rows_indexed("DOCUNO >= ?", {Value("0050")}, odd),
              b->rows_indexed("DOCUNO >= ?", {Value("0050")}, odd));
    for (Cursor* c : {a.get(), b.get()})
        ASSERT_TRUE(c->locate_indexed("DOCUNO = ?", {Value("0001")}, nullptr));
    EXPECT_EQ(a->recno(), b->recno());

    // Seeking builds the order in memory and goes on from it.
    for (Cursor* c : {a.get(), b.get()}) ASSERT_TRUE(c->seek("00"));
    EXPECT_EQ(a->recno(), b->recno());
    EXPECT_EQ(moves(*a, 100), moves(*b, 100));
    a->revert_all();
    b->revert_all();
}

}  // namespace
}  // namespace kv::test
