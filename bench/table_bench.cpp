// The table engine beside plain SQLite doing the same work on the same file, in one run:
// open a 10,000-row document table and go to its last record, locate a document by its
// number, commit 1,000 buffered rows. The ratio of each pair is the figure to watch.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "base/numtext.h"
#include "table/table.h"

using namespace kv;

namespace {

constexpr int kRows = 10000;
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
    return d;
}

QString docuno(int i) { return QStringLiteral("2024%1").arg(i, 6, 10, QLatin1Char('0')); }

struct Fixture {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> db;
    sqlite3* raw = nullptr;

    Fixture()
    {
        path = dir.filePath("KVQC_KDBF.kvdb");
        db = Database::open(path, true);
        db->ensure(doc_def());
        {
            Cursor c(db, "DOC", "doc");
            c.set_buffering(Buffering::Table);
            for (int i = 1; i <= kRows; ++i) {
                c.append_blank();
                QList<Value> row = {docuno(i), QStringLiteral("대한건설 제%1현장").arg(i % 97),
                                    QDate(2024, 1, 1).addDays(i % 365), QString::number(i % 20 + 1),
                                    "25-24-150"};
                for (int k = 1; k <= kNumbers; ++k) row.append(double((i * k) % 1000) / 7.0);
                row.append(0);
                c.gather(row);
            }
            c.commit_all();
        }
        // The same rows in a plain SQLite table of the same file, for the plain figures.
        sqlite3_open(path.toUtf8().constData(), &raw);
        sqlite3_busy_timeout(raw, 1000);
        QString cols = "DOCUNO TEXT, NAP TEXT, TDATE TEXT, MSX TEXT, TYPE TEXT";
        for (int k = 1; k <= kNumbers; ++k) cols += QStringLiteral(", R%1 REAL").arg(k);
        cols += ", USE_CHK REAL";
        exec("CREATE TABLE plain(" + cols + ")");
        QString copy = "DOCUNO, NAP, TDATE, MSX, TYPE";
        for (int k = 1; k <= kNumbers; ++k) copy += QStringLiteral(", R%1").arg(k);
        copy += ", USE_CHK";
        exec("INSERT INTO plain(rowid, " + copy + ") SELECT _kv_recno, " + copy +
             " FROM main.DOC ORDER BY _kv_recno");
    }
    ~Fixture()
    {
        sqlite3_close(raw);
        db.reset();
    }
    void exec(const QString& sql) { sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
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
    Fixture& f = fixture();
    for (auto _ : state) {
        Cursor c(f.db, "DOC", "doc");
        c.set_buffering(Buffering::Table);
        c.go_bottom();
        QList<Value> row = c.scatter();
        benchmark::DoNotOptimize(row);
        if (c.recno() != kRows) state.SkipWithError("wrong row");
    }
}

void BM_Sqlite_OpenAndGoBottom(benchmark::State& state)
{
    Fixture& f = fixture();
    QList<QString> texts;
    QList<double> numbers;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(f.raw, "SELECT rowid, * FROM plain ORDER BY rowid DESC LIMIT 1", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) read_plain_row(st, texts, numbers);
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(texts);
    }
}

void BM_Engine_LocateDocuno(benchmark::State& state)
{
    Fixture& f = fixture();
    Cursor c(f.db, "DOC", "doc");
    const QString key = docuno(kRows * 9 / 10);
    for (auto _ : state) {
        const bool found = c.locate(
            [&key](const Cursor& r) { return text_begins(r.get(QStringLiteral("DOCUNO")).to_text(), key); });
        QList<Value> row = c.scatter();
        benchmark::DoNotOptimize(row);
        if (!found || c.recno() != kRows * 9 / 10) state.SkipWithError("not found");
    }
}

void BM_Sqlite_LocateDocuno(benchmark::State& state)
{
    Fixture& f = fixture();
    const QByteArray key = docuno(kRows * 9 / 10).toUtf8();
    QList<QString> texts;
    QList<double> numbers;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(f.raw, "SELECT rowid, * FROM plain WHERE DOCUNO = ?1 ORDER BY rowid LIMIT 1", -1,
                           &st, nullptr);
        sqlite3_bind_text(st, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) read_plain_row(st, texts, numbers);
        if (sqlite3_column_int(st, 0) != kRows * 9 / 10) state.SkipWithError("not found");
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(texts);
    }
}

void BM_Engine_Commit1000(benchmark::State& state)
{
    Fixture& f = fixture();
    Cursor c(f.db, "DOC", "doc");
    c.set_buffering(Buffering::Table);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        c.go_to(1);
        for (int i = 0; i < 1000; ++i, c.skip()) {
            c.set("USE_CHK", round % 2);
            c.set("R1", round);
        }
        state.ResumeTiming();
        if (!c.commit_all()) state.SkipWithError("commit failed");
    }
}

void BM_Sqlite_Commit1000(benchmark::State& state)
{
    Fixture& f = fixture();
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(f.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(f.raw, "UPDATE plain SET USE_CHK=?1, R1=?2 WHERE rowid=?3", -1, &st, nullptr);
        for (int i = 1; i <= 1000; ++i) {
            sqlite3_bind_double(st, 1, round % 2);
            sqlite3_bind_double(st, 2, round);
            sqlite3_bind_int(st, 3, i);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(f.raw, "COMMIT", nullptr, nullptr, nullptr);
    }
}

// Not a pair: the buffering that precedes a commit, and a walk over every row, to show
// that each single move stays far below what a user notices.
void BM_Engine_Buffer1000(benchmark::State& state)
{
    Fixture& f = fixture();
    Cursor c(f.db, "DOC", "doc");
    c.set_buffering(Buffering::Table);
    for (auto _ : state) {
        c.go_to(1);
        for (int i = 0; i < 1000; ++i, c.skip()) c.set("USE_CHK", 1);
        state.PauseTiming();
        c.revert_all();
        state.ResumeTiming();
    }
}

void BM_Engine_SkipAllRows(benchmark::State& state)
{
    Fixture& f = fixture();
    Cursor c(f.db, "DOC", "doc");
    for (auto _ : state) {
        int n = 0;
        for (c.go_top(); !c.eof(); c.skip()) ++n;
        if (n != kRows) state.SkipWithError("wrong count");
    }
}

void BM_Engine_SeekInNameOrder(benchmark::State& state)
{
    Fixture& f = fixture();
    Cursor c(f.db, "DOC", "doc");
    c.define_order("거래처별", [](const Cursor& r) { return r.get(QStringLiteral("NAP")).to_text(); });
    c.set_order("거래처별");
    c.go_top();
    int i = 0;
    for (auto _ : state) {
        if (!c.seek(QStringLiteral("대한건설 제%1현장").arg(++i % 97))) state.SkipWithError("not found");
    }
}

}  // namespace

BENCHMARK(BM_Engine_OpenAndGoBottom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_OpenAndGoBottom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_LocateDocuno)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_LocateDocuno)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_Commit1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_Commit1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_Buffer1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_SkipAllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_SeekInNameOrder)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
