#include "table/row_mirror.h"

#include <functional>
#include <random>

#include "table/table_fixture.h"

namespace kv::test {
namespace {

// The mirrored fields of one row, as a calculation would keep them.
struct Row {
    QDate date;
    double hcgd = 0, slmp = 0;
};

void read_row(const MirrorValues& v, Row& r)
{
    r.date = v.get(0).to_date();
    r.hcgd = v.get(1).to_number();
    r.slmp = v.get(2).to_number();
}

// A row as a text: record number, date, both numbers.
QString line(int recno, const Row& r)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(recno)
        .arg(r.date.toString(QStringLiteral("yyyyMMdd")))
        .arg(r.hcgd)
        .arg(r.slmp);
}

class Mirror : public TableTest {
protected:
    using GradeMirror = RowMirror<Row>;
    GradeMirror mirror{{QStringLiteral("TDATE"), QStringLiteral("HCGD"), QStringLiteral("SLMP")}, read_row};

    // The rows as a fresh walk of the cursor reads them.
    static QStringList walked(Cursor& c)
    {
        QStringList out;
        c.visit(0, false, [&](const Cursor& r) {
            Row row;
            row.date = r.get("TDATE").to_date();
            row.hcgd = r.get("HCGD").to_number();
            row.slmp = r.get("SLMP").to_number();
            out << line(r.recno(), row);
            return true;
        });
        return out;
    }
    // The rows of a view; `unchanged` keeps how many of them it found as in the view before.
    QStringList mirrored(Cursor& c)
    {
        const GradeMirror::View& v = mirror.view(c);
        unchanged = v.unchanged;
        QStringList out;
        for (size_t i = 0; i < v.rows.size(); ++i) out << line(v.recnos[i], *v.rows[i]);
        return out;
    }
    size_t unchanged = 0;
    // Rows numbered 1..n, row r dated the r-th of March with HCGD r.
    void rows(int n)
    {
        Cursor c(db, "GRADE25", "fill");
        for (int r = 1; r <= n; ++r) {
            c.append_blank();
            c.set("DOCUNO", QStringLiteral("D%1").arg(r));
            c.set("TDATE", Value(QDate(2024, 3, r)));
            c.set("HCGD", r);
        }
    }
};

// After every kind of write the mirror gives the rows a fresh walk gives, reading again only
// the rows written: by this cursor, by another cursor, by another connection on the same
// file; appends, deletions, recalls; and everything again after a pack or a zap.
TEST_F(Mirror, FollowsEveryWriteOfTheTable)
{
    rows(20);
    auto db2 = Database::open(db->path());  // another PC
    Cursor c(db, "GRADE25", "g");
    Cursor other(db, "GRADE25", "g2");
    c.set_buffering(Buffering::Table);

    EXPECT_EQ(mirrored(c), walked(c));
    EXPECT_TRUE(mirror.read_all());
    EXPECT_EQ(mirror.rows_read(), 20);

    struct Step {
        const char* what;
        std::function<void()> write;
        int read;              // rows read again; -1: every row
        size_t unchanged = 0;  // rows at the start of the view as they were
    };
    const Step steps[] = {
        {"nothing written", [] {}, 0, 20},
        {"own commit",
         [&] {
             c.go_to(7);
             c.set("HCGD", 70);
             ASSERT_TRUE(c.commit_all());
         },
         1, 6},
        {"another cursor",
         [&] {
             other.go_to(3);
             other.set("SLMP", 5);
         },
         1, 2},
        {"append",
         [&] {
             other.append_blank();
             other.set("HCGD", 21);
         },
         1, 20},
        {"delete",
         [&] {
             other.go_to(12);
             other.delete_row();
         },
         1, 11},
        {"recall",
         [&] {
             other.go_to(12);
             other.recall();
         },
         1, 11},
        {"another connection",
         [&] {
             Cursor theirs(db2, "GRADE25", "g");
             theirs.go_to(15);
             theirs.set("HCGD", 150);
             theirs.set("TDATE", Value(QDate(2025, 1, 1)));
             theirs.go_to(20);
             theirs.delete_row();
             theirs.append_blank();
             theirs.set("HCGD", 22);
         },
         8, 14},  // rows 15, 20 and 22 written, read in one with the rows between
        {"pack",
         [&] {
             other.go_to(2);
             other.delete_row();
             other.pack();
         },
         -1, 0},
        {"zap", [&] { other.zap(); }, -1, 0},
    };
    for (const Step& s : steps) {
        s.write();
        EXPECT_EQ(mirrored(c), walked(c)) << s.what;
        if (s.read < 0) {
            EXPECT_TRUE(mirror.read_all()) << s.what;
        } else {
            EXPECT_FALSE(mirror.read_all()) << s.what;
            EXPECT_EQ(mirror.rows_read(), s.read) << s.what;
        }
        EXPECT_EQ(unchanged, s.unchanged) << s.what;
    }
}

// Writes of every kind in a long random run, the cursor's buffer between them: after each,
// the view is what a fresh walk gives, and the rows it says are unchanged are those of the
// view before.
TEST_F(Mirror, ARandomRunOfWritesMatchesAFreshWalkThroughout)
{
    rows(40);
    auto db2 = Database::open(db->path());
    Cursor c(db, "GRADE25", "g");
    Cursor other(db, "GRADE25", "g2");
    c.set_buffering(Buffering::Table);
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto some_row = [&](Cursor& k) { return 1 + pick(std::max(1, k.reccount())); };
    QStringList last = mirrored(c);
    for (int step = 0; step < 400; ++step) {
        const int what = pick(10);
        const double value = pick(1000);
        if (what == 0) {
            c.go_to(some_row(c));
            c.set("HCGD", value);  // buffered
        } else if (what == 1) {
            c.go_to(some_row(c));
            c.is_deleted() ? c.recall() : c.delete_row();
        } else if (what == 2) {
            c.append_blank();
            c.set("SLMP", value);
        } else if (what == 3) {
            (void)c.commit_all();
        } else if (what == 4) {
            c.revert_all();
        } else if (what == 5) {
            other.go_to(some_row(other));
            other.set("TDATE", Value(QDate(2024, 1 + pick(12), 1 + pick(28))));
        } else if (what == 6) {
            other.go_to(some_row(other));
            other.is_deleted() ? other.recall() : other.delete_row();
        } else if (what == 7) {
            Cursor theirs(db2, "GRADE25", "t");
            theirs.go_to(some_row(theirs));
            theirs.set("HCGD", value);
            if (pick(3) == 0) {
                theirs.append_blank();
                theirs.set("HCGD", value + 1);
            }
        } else if (what == 8 && pick(8) == 0) {
            (void)c.commit_all();
            c.revert_all();
            other.pack();
        } else {
            other.append_blank();
            other.set("TDATE", Value(QDate(2024, 3, 1 + pick(28))));
        }
        const QStringList now = mirrored(c);
        ASSERT_EQ(now, walked(c)) << "step " << step << " (" << what << ")";
        ASSERT_LE(unchanged, size_t(std::min(now.size(), last.size())));
        ASSERT_EQ(now.mid(0, qsizetype(unchanged)), last.mid(0, qsizetype(unchanged))) << "step " << step;
        last = now;
    }
}

// Rows the cursor holds changed are read through it every time: they show as buffered and,
// once reverted, as stored again.
TEST_F(Mirror, BufferedRowsAreReadThroughTheCursor)
{
    rows(5);
    {
        Cursor seed(db, "GRADE25", "seed");
        seed.go_to(4);
        seed.delete_row();
    }
    Cursor c(db, "GRADE25", "g");
    c.set_buffering(Buffering::Table);
    const QStringList stored = walked(c);
    EXPECT_EQ(mirrored(c), stored);

    c.go_to(2);
    c.set("HCGD", 200);  // changed
    c.go_to(3);
    c.delete_row();  // deleted
    c.go_to(4);
    c.recall();  // recalled
    c.append_blank();
    c.set("HCGD", 6);  // new
    const QStringList buffered = walked(c);
    ASSERT_NE(buffered, stored);
    EXPECT_EQ(mirrored(c), buffered);
    EXPECT_EQ(mirror.rows_read(), 0);  // none of it is stored
    EXPECT_EQ(unchanged, 1u);

    c.revert_all();
    EXPECT_EQ(mirrored(c), stored);
    EXPECT_EQ(unchanged, 1u);  // the rows after the first differ from those buffered
    EXPECT_EQ(mirrored(c), stored);
    EXPECT_EQ(unchanged, size_t(stored.size()));

    // Committed, the same rows come from the copy, read once more.
    c.go_to(2);
    c.set("HCGD", 200);
    ASSERT_TRUE(c.commit_all());
    EXPECT_EQ(mirrored(c), walked(c));
    EXPECT_EQ(mirror.rows_read(), 1);
}

// An order or a filter decides which rows a walk gives and when: the cursor's walk gives them.
TEST_F(Mirror, AnOrderOrAFilterIsTheCursorsWalk)
{
    rows(6);
    Cursor c(db, "GRADE25", "g");
    c.set_filter([](const Cursor& r) { return int(r.get("HCGD").to_number()) % 2 == 0; });
    EXPECT_EQ(mirrored(c), walked(c));
    EXPECT_EQ(mirrored(c).size(), 3);
    c.clear_filter();
    c.define_order("DOWN", [](const Cursor& r) { return QString::number(100 - r.get("HCGD").to_number()); });
    c.set_order("DOWN");
    EXPECT_EQ(mirrored(c), walked(c));
    EXPECT_EQ(unchanged, 0u);
    c.set_order(QString());
    EXPECT_EQ(mirrored(c), walked(c));
}

// Rows held in memory keep no history of their writes: every row is read each time. Another
// database's table is another table.
TEST_F(Mirror, WithoutAHistoryOrOnAnotherTableEverythingIsReadAgain)
{
    rows(3);
    Cursor c(db, "GRADE25", "g");
    EXPECT_EQ(mirrored(c), walked(c));

    auto memory = Cursor::from_rows(QStringLiteral("mem"), c.structure(),
                                    {{Value("M1"), Value(""), Value(""), Value(QDate(2024, 1, 2)), Value(""),
                                      Value(4), Value(5), Value(0)}});
    EXPECT_EQ(mirrored(*memory), walked(*memory));
    EXPECT_TRUE(mirror.read_all());
    EXPECT_EQ(mirrored(*memory), walked(*memory));
    EXPECT_TRUE(mirror.read_all());

    auto db2 = Database::open(path("OTHER.kvdb"), true);
    db2->ensure(doc_def());
    Cursor elsewhere(db2, "GRADE25", "g");
    elsewhere.append_blank();
    elsewhere.set("HCGD", 9);
    EXPECT_EQ(mirrored(elsewhere), walked(elsewhere));
    EXPECT_TRUE(mirror.read_all());
    EXPECT_EQ(mirrored(c), walked(c));
    EXPECT_TRUE(mirror.read_all());
}

}  // namespace
}  // namespace kv::test
