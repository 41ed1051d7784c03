// The table engine beside plain SQLite doing the same work on the same file, at 1,000,
// 10,000 and 100,000 rows (the argument of each benchmark): open a document table and go
// to its last record, locate a document by its number, browse 200 rows, edit one row and
// commit, 1,000 edits inside an order, a change dropped inside an order, pack, and a walk
// over every row. The plain side runs with the engine's own settings (rollback journal,
// full sync, the same page cache) and statements prepared once, on a plain table with the
// same fields and an index on the number; it reads only the fields the step uses. The
// ratio of each pair is the figure to watch. Every benchmark leaves the rows as it found them (the pack works
// on fixtures of its own), so the figures are the same run alone, in order or interleaved.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>

#include "base/numtext.h"
#include "table/table.h"

using namespace kv;

namespace {

constexpr int kNumbers = 40;  // a document table carries a few dozen readings

TableDef doc_def()
{
    TableDef d{"DOC",
               {{"DOCUNO", 'C', 10, 0},
                {"NAP", 'C', 40, 0},
                {"TDATE", 'D', 8, 0},
                {"MSX", 'C', 2, 0},
                {"TYPE", 'C', 12, 0}}};
    for (int i = 1; i <= kNumbers; ++i) d.fields.append({QStringLiteral("R%1").arg(i), 'N', 7, 2});
    d.fields.append({"USE_CHK", 'N', 1, 0});
    // As the set-up declares every document table.
    d.indexes = {{"DOCUNO", "NAP"}, {"CAST(DOCUNO AS REAL)"}};
    return d;
}

QString docuno(int i) { return QStringLiteral("2024%1").arg(i, 6, 10, QLatin1Char('0')); }

// One statement prepared once.
struct Prepared {
    sqlite3_stmt* st = nullptr;
    Prepared(sqlite3* db, const char* sql)
    {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    }
    ~Prepared() { sqlite3_finalize(st); }
    sqlite3_stmt* operator*() const { return st; }
};

// The files lie on a RAM disk where the machine has one, so that the figures are those of
// the engine and SQLite, not of the disk's syncs (KV_BENCH_DIR names another folder).
QString bench_folder()
{
    const QString named = qEnvironmentVariable("KV_BENCH_DIR");
    if (!named.isEmpty()) return named;
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

struct Fixture {
    QTemporaryDir dir{bench_folder() + QStringLiteral("/kv-table-bench-XXXXXX")};
    QString path;
    std::shared_ptr<Database> db;
    sqlite3* raw = nullptr;
    int rows = 0;

    explicit Fixture(int n) : rows(n)
    {
        path = dir.filePath("KVQC_KDBF.kvdb");
        db = Database::open(path, true);
        db->ensure(doc_def());
        {
            Cursor c(db, "DOC", "doc");
            c.set_buffering(Buffering::Table);
            for (int i = 1; i <= rows; ++i) {
                c.append_blank();
                QList<Value> row = {docuno(i), QStringLiteral("대한건설 제%1현장").arg(i % 97),
                                    QDate(2024, 1, 1).addDays(i % 365), QString::number(i % 20 + 1),
                                    "25-24-150"};
                for (int k = 1; k <= kNumbers; ++k) row.append(double((i * k) % 1000) / 7.0);
                row.append(0);
                c.gather(row);
            }
            if (!c.commit_all()) qFatal("the rows could not be stored");
        }
        // The same rows in a plain SQLite table of the same file, with the engine's settings.
        sqlite3_open(path.toUtf8().constData(), &raw);
        sqlite3_busy_timeout(raw, 1000);
        exec("PRAGMA journal_mode=DELETE");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA cache_size=-32768");
        QString cols = "DOCUNO TEXT, NAP TEXT, TDATE TEXT, MSX TEXT, TYPE TEXT";
        for (int k = 1; k <= kNumbers; ++k) cols += QStringLiteral(", R%1 REAL").arg(k);
        cols += ", USE_CHK REAL, DEL INTEGER NOT NULL DEFAULT 0";
        exec("CREATE TABLE plain(" + cols + ")");
        QString copy = "DOCUNO, NAP, TDATE, MSX, TYPE";
        for (int k = 1; k <= kNumbers; ++k) copy += QStringLiteral(", R%1").arg(k);
        copy += ", USE_CHK";
        exec("INSERT INTO plain(rowid, " + copy + ") SELECT _kv_recno, " + copy +
             " FROM main.DOC ORDER BY _kv_recno");
        exec("CREATE INDEX plain_docuno ON plain(DOCUNO, NAP)");
        exec("CREATE INDEX plain_nap ON plain(NAP)");  // the order by customer
    }
    ~Fixture()
    {
        sqlite3_close(raw);
        db.reset();
    }
    void exec(const QString& sql) { sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

    // The last `n` rows as they are now, both sides, put back when the object ends: an edit
    // benchmark leaves the rows for the next one as it found them.
    struct Keep {
        Fixture& f;
        QStringList fields;
        int from = 0;
        QList<QList<Value>> rows;
        Keep(Fixture& fx, QStringList names, int n) : f(fx), fields(std::move(names)), from(fx.rows - n + 1)
        {
            Cursor c(f.db, "DOC", "keep");
            for (c.go_to(from); !c.eof(); c.skip()) {
                QList<Value> row;
                for (const QString& name : fields) row << c.get(name);
                rows << row;
            }
        }
        ~Keep()
        {
            Cursor c(f.db, "DOC", "keep");
            c.set_buffering(Buffering::Table);
            int r = from;
            for (const QList<Value>& row : std::as_const(rows)) {
                c.go_to(r++);
                for (int i = 0; i < fields.size(); ++i) c.set(fields[i], row[i]);
            }
            (void)c.commit_all();
            // The plain table held the same values.
            QString set;
            for (const QString& name : fields)
                set += (set.isEmpty() ? "" : ", ") + name + " = (SELECT " + name +
                       " FROM main.DOC WHERE _kv_recno = plain.rowid)";
            f.exec(QStringLiteral("UPDATE plain SET %1 WHERE rowid >= %2").arg(set).arg(from));
        }
    };
};

// The fixtures the benchmarks share, and those the pack renumbers.
enum class Use { Shared, Pack };

Fixture& fixture(int rows, Use use = Use::Shared)
{
    static std::map<std::pair<int, Use>, std::unique_ptr<Fixture>> all;
    auto& f = all[{rows, use}];
    if (!f) f = std::make_unique<Fixture>(rows);
    return *f;
}

// A row of plain SQLite read the plain way: texts as QString, numbers as double.
void read_plain_row(sqlite3_stmt* st, QList<QString>& texts, QList<double>& numbers)
{
    texts.clear();
    numbers.clear();
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        if (sqlite3_column_type(st, i) == SQLITE_TEXT)
            texts.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                           sqlite3_column_bytes(st, i)));
        else
            numbers.append(sqlite3_column_double(st, i));
    }
}

void BM_Engine_OpenAndGoBottom(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    for (auto _ : state) {
        Cursor c(f.db, "DOC", "doc");
        c.set_buffering(Buffering::Table);
        c.go_bottom();
        QList<Value> row = c.scatter();
        benchmark::DoNotOptimize(row);
        if (c.recno() != f.rows) state.SkipWithError("wrong row");
    }
}

void BM_Sqlite_OpenAndGoBottom(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    QList<QString> texts;
    QList<double> numbers;
    // The step's result is the last row, every field of it.
    Prepared last(f.raw, "SELECT rowid, * FROM plain ORDER BY rowid DESC LIMIT 1");
    for (auto _ : state) {
        if (sqlite3_step(*last) == SQLITE_ROW) read_plain_row(*last, texts, numbers);
        if (sqlite3_column_int(*last, 0) != f.rows) state.SkipWithError("wrong row");
        sqlite3_reset(*last);
        benchmark::DoNotOptimize(texts);
    }
}

void BM_Engine_LocateDocuno(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Cursor c(f.db, "DOC", "doc");
    const int target = f.rows * 9 / 10;
    const QString key = docuno(target);
    for (auto _ : state) {
        const bool found = c.locate_indexed(
            QStringLiteral("DOCUNO = ?"), {Value(key)},
            [&key](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text() == key; });
        QList<Value> row = c.scatter();
        benchmark::DoNotOptimize(row);
        if (!found || c.recno() != target) state.SkipWithError("not found");
    }
}

void BM_Sqlite_LocateDocuno(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    const int target = f.rows * 9 / 10;
    const QByteArray key = docuno(target).toUtf8();
    QList<QString> texts;
    QList<double> numbers;
    Prepared st(f.raw, "SELECT rowid, * FROM plain WHERE DOCUNO = ?1 ORDER BY rowid LIMIT 1");
    for (auto _ : state) {
        sqlite3_bind_text(*st, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        if (sqlite3_step(*st) == SQLITE_ROW) read_plain_row(*st, texts, numbers);
        if (sqlite3_column_int(*st, 0) != target) state.SkipWithError("not found");
        sqlite3_reset(*st);
        benchmark::DoNotOptimize(texts);
    }
}

// 200 rows from the middle, four columns of each, as the record list shows them.
void BM_Engine_Browse200(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Cursor c(f.db, "DOC", "doc");
    QStringList seen;
    for (auto _ : state) {
        seen.clear();
        c.go_to(f.rows / 2);
        for (int i = 0; i < 200 && !c.eof(); ++i, c.skip())
            seen << c.get(1).to_text() + c.get(2).to_text() + c.get(3).to_text() + c.get(5).to_text();
        if (seen.size() != 200) state.SkipWithError("short");
    }
}

void BM_Sqlite_Browse200(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    QStringList seen;
    QList<QString> texts;
    QList<double> numbers;
    // The four columns shown.
    Prepared st(
        f.raw,
        "SELECT rowid, DOCUNO, NAP, TDATE, TYPE FROM plain WHERE rowid >= ?1 ORDER BY rowid LIMIT 200");
    for (auto _ : state) {
        seen.clear();
        sqlite3_bind_int(*st, 1, f.rows / 2);
        while (sqlite3_step(*st) == SQLITE_ROW) {
            read_plain_row(*st, texts, numbers);
            seen << texts[0] + texts[1] + texts[2] + texts[3];
        }
        sqlite3_reset(*st);
        if (seen.size() != 200) state.SkipWithError("short");
    }
}

// One document's reading changed and stored: each round is one transaction on the disk.
void BM_Engine_EditAndCommit(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Fixture::Keep keep(f, {"R1", "USE_CHK"}, 50);
    Cursor c(f.db, "DOC", "doc");
    c.set_buffering(Buffering::Table);
    int round = 0;
    for (auto _ : state) {
        c.go_to(f.rows - (++round % 50));
        c.set("R1", round);
        c.set("USE_CHK", round % 2);
        if (!c.commit_all()) state.SkipWithError("commit failed");
    }
}

void BM_Sqlite_EditAndCommit(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Fixture::Keep keep(f, {"R1", "USE_CHK"}, 50);
    Prepared begin(f.raw, "BEGIN IMMEDIATE"), commit(f.raw, "COMMIT");
    Prepared read(f.raw, "SELECT rowid, * FROM plain WHERE rowid=?1");
    Prepared up(f.raw, "UPDATE plain SET R1=?1, USE_CHK=?2 WHERE rowid=?3");
    QList<QString> texts;
    QList<double> numbers;
    int round = 0;
    for (auto _ : state) {
        const int r = f.rows - (++round % 50);
        sqlite3_bind_int(*read, 1, r);
        if (sqlite3_step(*read) == SQLITE_ROW) read_plain_row(*read, texts, numbers);
        sqlite3_reset(*read);
        sqlite3_step(*begin);
        sqlite3_reset(*begin);
        sqlite3_bind_double(*up, 1, round);
        sqlite3_bind_double(*up, 2, round % 2);
        sqlite3_bind_int(*up, 3, r);
        sqlite3_step(*up);
        sqlite3_reset(*up);
        sqlite3_step(*commit);
        sqlite3_reset(*commit);
    }
}

// 1,000 rows of an order by customer renamed in the buffer, each step moving in the
// order, then stored; the plain side renames them in its customer index and commits.
void BM_Engine_Edit1000InOrder(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Fixture::Keep keep(f, {"NAP"}, 1000);
    Cursor c(f.db, "DOC", "doc");
    c.set_buffering(Buffering::Table);
    c.define_order("거래처별", [](const Cursor& r) { return r.get(QStringLiteral("NAP")).to_text(); });
    c.set_order("거래처별");
    int round = 0;
    for (auto _ : state) {
        ++round;
        c.go_top();
        for (int i = 0; i < 1000; ++i) {
            c.go_to(f.rows - i);
            c.set("NAP", QStringLiteral("대한건설 제%1현장").arg((i + round) % 97));
            c.skip();
        }
        if (!c.commit_all()) state.SkipWithError("commit failed");
    }
}

void BM_Sqlite_Edit1000InOrder(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Fixture::Keep keep(f, {"NAP"}, 1000);
    Prepared begin(f.raw, "BEGIN IMMEDIATE"), commit(f.raw, "COMMIT");
    Prepared read(f.raw, "SELECT rowid, * FROM plain WHERE rowid=?1");
    Prepared up(f.raw, "UPDATE plain SET NAP=?1 WHERE rowid=?2");
    // The next row in the order by customer (the record number breaks ties), read whole
    // as the cursor's step reads the row it lands on: the next of the same customer, or
    // else the first of the next customer, each one search of the customer index.
    Prepared same(f.raw, "SELECT rowid, * FROM plain WHERE NAP = ?1 AND rowid > ?2 ORDER BY rowid LIMIT 1");
    Prepared next(f.raw, "SELECT rowid, * FROM plain WHERE NAP > ?1 ORDER BY NAP, rowid LIMIT 1");
    QList<QString> texts;
    QList<double> numbers;
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_step(*begin);
        sqlite3_reset(*begin);
        for (int i = 0; i < 1000; ++i) {
            sqlite3_bind_int(*read, 1, f.rows - i);
            if (sqlite3_step(*read) == SQLITE_ROW) read_plain_row(*read, texts, numbers);
            sqlite3_reset(*read);
            const QByteArray nap = QStringLiteral("대한건설 제%1현장").arg((i + round) % 97).toUtf8();
            sqlite3_bind_text(*up, 1, nap.constData(), int(nap.size()), SQLITE_STATIC);
            sqlite3_bind_int(*up, 2, f.rows - i);
            sqlite3_step(*up);
            sqlite3_reset(*up);
            sqlite3_bind_text(*same, 1, nap.constData(), int(nap.size()), SQLITE_STATIC);
            sqlite3_bind_int(*same, 2, f.rows - i);
            if (sqlite3_step(*same) == SQLITE_ROW) {
                read_plain_row(*same, texts, numbers);
            } else {
                sqlite3_bind_text(*next, 1, nap.constData(), int(nap.size()), SQLITE_STATIC);
                if (sqlite3_step(*next) == SQLITE_ROW) read_plain_row(*next, texts, numbers);
                sqlite3_reset(*next);
            }
            sqlite3_reset(*same);
        }
        sqlite3_step(*commit);
        sqlite3_reset(*commit);
    }
}

// In the order by customer, one row renamed in the buffer, the change dropped, and a step
// on: only the row that was buffered takes its place again, whatever the table's size.
void BM_Engine_RevertInOrder(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Cursor c(f.db, "DOC", "doc");
    c.set_buffering(Buffering::Table);
    c.define_order("거래처별", [](const Cursor& r) { return r.get(QStringLiteral("NAP")).to_text(); });
    c.set_order("거래처별");
    c.go_top();
    int round = 0;
    for (auto _ : state) {
        c.go_to(f.rows / 2);
        c.set("NAP", QStringLiteral("가나다 %1").arg(++round % 97));
        c.revert_all();
        c.skip();
        if (c.eof()) state.SkipWithError("no row after");
    }
}

// Every tenth row deleted, as many appended, then packed (the preparation is not timed).
void BM_Engine_Pack(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)), Use::Pack);
    for (auto _ : state) {
        state.PauseTiming();
        f.exec("UPDATE main.DOC SET _kv_del=1 WHERE _kv_recno % 10 = 0");
        f.exec(QStringLiteral("INSERT INTO main.DOC(%1) SELECT %1 FROM main.DOC WHERE _kv_del=0 LIMIT %2")
                   .arg(f.db->structure("DOC").names().join(QStringLiteral(", ")))
                   .arg(f.rows / 10));
        state.ResumeTiming();
        Cursor c(f.db, "DOC", "doc");
        c.pack();
        if (c.reccount() != f.rows - f.rows / 10 + f.rows / 10) state.SkipWithError("wrong count");
    }
}

void BM_Sqlite_Pack(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)), Use::Pack);
    Prepared begin(f.raw, "BEGIN IMMEDIATE"), commit(f.raw, "COMMIT");
    Prepared del(f.raw, "DELETE FROM plain WHERE DEL<>0");
    Prepared all(f.raw, "SELECT rowid FROM plain ORDER BY rowid");
    Prepared move(f.raw, "UPDATE plain SET rowid=?1 WHERE rowid=?2");
    for (auto _ : state) {
        state.PauseTiming();
        f.exec("UPDATE plain SET DEL=1 WHERE rowid % 10 = 0");
        f.exec(QStringLiteral("INSERT INTO plain SELECT * FROM plain WHERE DEL=0 LIMIT %1").arg(f.rows / 10));
        state.ResumeTiming();
        sqlite3_step(*begin);
        sqlite3_reset(*begin);
        sqlite3_step(*del);
        sqlite3_reset(*del);
        std::vector<int> ids;
        while (sqlite3_step(*all) == SQLITE_ROW) ids.push_back(sqlite3_column_int(*all, 0));
        sqlite3_reset(*all);
        for (int i = 0; i < int(ids.size()); ++i) {
            if (ids[size_t(i)] == i + 1) continue;
            sqlite3_bind_int(*move, 1, i + 1);
            sqlite3_bind_int(*move, 2, ids[size_t(i)]);
            sqlite3_step(*move);
            sqlite3_reset(*move);
        }
        sqlite3_step(*commit);
        sqlite3_reset(*commit);
    }
}

void BM_Engine_SkipAllRows(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Cursor c(f.db, "DOC", "doc");
    for (auto _ : state) {
        int n = 0;
        for (c.go_top(); !c.eof(); c.skip()) {
            benchmark::DoNotOptimize(c.get(1));
            ++n;
        }
        if (n != f.rows) state.SkipWithError("wrong count");
    }
}

void BM_Sqlite_SkipAllRows(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    QList<QString> texts;
    QList<double> numbers;
    // The number of every row, the one field the walk reads.
    Prepared st(f.raw, "SELECT rowid, DOCUNO FROM plain ORDER BY rowid");
    for (auto _ : state) {
        int n = 0;
        while (sqlite3_step(*st) == SQLITE_ROW) {
            read_plain_row(*st, texts, numbers);
            benchmark::DoNotOptimize(texts);
            ++n;
        }
        sqlite3_reset(*st);
        if (n != f.rows) state.SkipWithError("wrong count");
    }
}

// KV_BENCH_ITERATIONS fixes the rounds of each benchmark, so that an instruction count
// (valgrind --tool=callgrind) compares the two sides round for round whatever the load.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000);
    if (const int n = qEnvironmentVariableIntValue("KV_BENCH_ITERATIONS"); n > 0) b->Iterations(n);
}

}  // namespace

BENCHMARK(BM_Engine_OpenAndGoBottom)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_OpenAndGoBottom)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_LocateDocuno)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_LocateDocuno)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_Browse200)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_Browse200)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_EditAndCommit)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_EditAndCommit)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_Edit1000InOrder)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_Edit1000InOrder)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_RevertInOrder)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_Pack)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sqlite_Pack)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Engine_SkipAllRows)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_SkipAllRows)->Apply(sizes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
