// Reading a batch plant's day file: 5,000 rows of 40 fields (dates, Korean names, times,
// quantities), as a DBF file through the dbf layer, beside the same rows read from an
// SQLite table with plain statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "dbf/dbf_file.h"

namespace {

constexpr int kRows = 5000;

QList<kv::FieldDef> day_fields()
{
    QList<kv::FieldDef> f{{"DATE", 'D', 8, 0}, {"SAHO", 'C', 30, 0}, {"HYUN", 'C', 30, 0},
                          {"MSX", 'C', 20, 0}, {"SNO", 'N', 5, 0},   {"TYPE", 'C', 2, 0},
                          {"TIME", 'C', 8, 0}, {"M3", 'N', 6, 2}};
    const char* mats[] = {"SMS1", "SMS2",  "SMG1",  "SMG2", "SMG3", "G1",    "G2",    "G3",
                          "S1",   "S2",    "C1",    "C2",   "C3",   "W1",    "W2",    "AD1",
                          "AD2",  "AD3",   "AD4",   "AD5",  "AD6",  "AD7",   "AD8",   "AD9",
                          "AD10", "SCODE", "HCODE", "CNO",  "CHK",  "BATCH", "TOTAL", "REMARK"};
    for (const char* m : mats) f << kv::FieldDef{m, 'N', 8, 2};
    return f;
}

QList<QList<kv::Value>> day_rows()
{
    QList<QList<kv::Value>> rows;
    for (int r = 0; r < kRows; ++r) {
        QList<kv::Value> row{
            QDate(2024, 3, 15),
            QString::fromUtf8("한라건설 주식회사 %1").arg(r % 50),
            QString::fromUtf8("서귀포 신축 현장 %1").arg(r % 20),
            "25-24-150",
            r % 40 + 1,
            "A",
            QString("%1:%2:00").arg(6 + r / 600, 2, 10, QChar('0')).arg(r % 60, 2, 10, QChar('0')),
            6.0};
        for (int i = 0; i < 32; ++i) row << kv::Value(100.0 + i * 3.25 + r % 7);
        rows << row;
    }
    return rows;
}

struct Files {
    QTemporaryDir dir;
    QString dbf;
    QString sqlite;
    Files()
    {
        dbf = dir.path() + "/DS240315.DBF";
        sqlite = dir.path() + "/day.sqlite";
        const auto fields = day_fields();
        const auto rows = day_rows();
        kv::DbfFile::write(dbf, fields, rows, 949, kv::DbfFile::kFoxPro2Memo);
        sqlite3* db = nullptr;
        sqlite3_open(sqlite.toUtf8().constData(), &db);
        QStringList cols;
        for (const auto& f : fields) cols << f.name + (f.type == 'N' ? " REAL" : " TEXT");
        sqlite3_exec(db, ("CREATE TABLE day(" + cols.join(',') + ")").toUtf8().constData(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        QString q = "INSERT INTO day VALUES(" + QString("?,").repeated(int(fields.size()) - 1) + "?)";
        sqlite3_prepare_v2(db, q.toUtf8().constData(), -1, &st, nullptr);
        for (const auto& row : rows) {
            for (int i = 0; i < row.size(); ++i) {
                if (fields[i].type == 'N')
                    sqlite3_bind_double(st, i + 1, row[i].to_number());
                else {
                    const QByteArray t = row[i].to_text().toUtf8();
                    sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

Files& files()
{
    static Files f;
    return f;
}

void BM_DbfRead5000(benchmark::State& state)
{
    const QString path = files().dbf;
    for (auto _ : state) {
        kv::DbfFile t = kv::DbfFile::read(path);
        benchmark::DoNotOptimize(t.rows.size());
        if (t.count() != kRows) state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_DbfRead5000)->Unit(benchmark::kMillisecond);

// What a screen does with a day file: open it in a work area and go to its last batch.
void BM_OpenDbfCursorGoBottom5000(benchmark::State& state)
{
    const QString path = files().dbf;
    for (auto _ : state) {
        auto c = kv::open_dbf(path, "day");
        c->go_bottom();
        benchmark::DoNotOptimize(c->get(2));
        if (c->recno() != kRows) state.SkipWithError("not at the last row");
    }
}
BENCHMARK(BM_OpenDbfCursorGoBottom5000)->Unit(benchmark::kMillisecond);

// The same rows into the same values through plain SQLite statements.
void BM_SqliteRead5000(benchmark::State& state)
{
    const QByteArray path = files().sqlite.toUtf8();
    const auto fields = day_fields();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM day", -1, &st, nullptr);
        QList<QList<kv::Value>> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QList<kv::Value> row;
            row.reserve(fields.size());
            for (int i = 0; i < fields.size(); ++i) {
                if (fields[i].type == 'N')
                    row << kv::Value(sqlite3_column_double(st, i));
                else
                    row << kv::Value(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            }
            rows << row;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_SqliteRead5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
