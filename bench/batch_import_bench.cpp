// The day's batch records import: a day file of 5,000 batches of one mixing unit read
// through the dbf layer, written into the choice table (CHK in front, rows by batch time),
// every batch ticked and summed per customer, site, specification and vehicle; beside it the
// same file read by python3-dbf (the independent reader), timed once in its own process.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "calc/process/batch_sum.h"
#include "dbf/dbf_file.h"
#include "screens/process/batch_import.h"
#include "table/table.h"

namespace {

constexpr int kBatches = 5000;

QList<kv::FieldDef> day_fields()
{
    QList<kv::FieldDef> f{{"DATE", 'C', 8, 0}, {"SAHO", 'C', 40, 0}, {"HYUN", 'C', 40, 0},
                          {"MSX", 'C', 2, 0},  {"SNO", 'C', 4, 0},   {"TYPE", 'C', 20, 0},
                          {"TIME", 'C', 8, 0}, {"CNO", 'C', 12, 0},  {"M3", 'N', 6, 2}};
    for (const char* m : {"SMS1", "SMS2", "SMG1", "SMG2", "SMG3"}) f << kv::FieldDef{m, 'N', 5, 2};
    for (const char* m : kv::process::batch_material_fields()) f << kv::FieldDef{m, 'N', 8, 2};
    f << kv::FieldDef{"SCODE", 'C', 4, 0} << kv::FieldDef{"HCODE", 'C', 4, 0};
    return f;
}

struct DayFile {
    QTemporaryDir dir;
    QString path;
    DayFile()
    {
        path = dir.path() + "/DS240315.DBF";
        QList<QList<kv::Value>> rows;
        for (int r = 0; r < kBatches; ++r) {
            // 40 trucks of 25 customers and 10 sites through the day, batch times out of order.
            const int minute = (r * 37) % 900;
            QList<kv::Value> row{"240315",
                                 QString::fromUtf8("한라건설 %1").arg(r % 25),
                                 QString::fromUtf8("서귀포 현장 %1").arg(r % 10),
                                 "9",
                                 QString::number(r % 6 + 1),
                                 "25-24-150",
                                 QString("%1:%2:%3")
                                     .arg(6 + minute / 60, 2, 10, QChar('0'))
                                     .arg(minute % 60, 2, 10, QChar('0'))
                                     .arg(r % 60, 2, 10, QChar('0')),
                                 QString::fromUtf8("12가%1").arg(1000 + r % 40),
                                 6.0};
            for (int i = 0; i < 5; ++i) row << kv::Value(3.0 + 0.1 * i);
            for (int i = 0; i < kv::process::kBatchMaterials; ++i) row << kv::Value(100.0 + i * 3.25 + r % 7);
            row << QString("%1").arg(r % 25, 4, 10, QChar('0'))
                << QString("%1").arg(r % 10, 4, 10, QChar('0'));
            rows << row;
        }
        kv::DbfFile::write(path, day_fields(), rows, 949, kv::DbfFile::kDbase3);
    }
};

DayFile& day_file()
{
    static DayFile f;
    return f;
}

void BM_ImportDayFile(benchmark::State& state)
{
    DayFile& f = day_file();
    QTemporaryDir work;
    size_t groups = 0;
    for (auto _ : state) {
        const kv::DbfFile file = kv::DbfFile::read(f.path);
        const QString db_path = work.path() + "/GUBUN1.db";
        QFile::remove(db_path);
        auto db = kv::Database::open(db_path, true);
        const kv::TableDef def = kv::choice_table(file);
        db->create_table(def);
        kv::Cursor g1(db, def.name, "gubun1");
        kv::write_choice_rows(g1, file, QDate(2024, 3, 15), "1");
        std::vector<kv::process::BatchRow> rows = kv::choice_rows(g1);
        for (auto& r : rows) r.CHK = 1;
        groups = kv::process::sum_batches(rows).size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = double(groups);
}
BENCHMARK(BM_ImportDayFile)->Unit(benchmark::kMillisecond);

void BM_ReadAndSumOnly(benchmark::State& state)
{
    DayFile& f = day_file();
    for (auto _ : state) {
        const kv::DbfFile file = kv::DbfFile::read(f.path);
        benchmark::DoNotOptimize(file.count());
    }
}
BENCHMARK(BM_ReadAndSumOnly)->Unit(benchmark::kMillisecond);

// python3-dbf reading every record of the same file, timed inside python (start-up left out).
void BM_Python3DbfReadsTheSameFile(benchmark::State& state)
{
    DayFile& f = day_file();
    double seconds = 0;
    for (auto _ : state) {
        QProcess p;
        p.start("/usr/bin/python3", {"-c", QString(R"(
import dbf, time
t0 = time.perf_counter()
t = dbf.Table('%1'); t.open(dbf.READ_ONLY)
n = 0
for r in t:
    v = [x for x in r]; n += 1
t.close()
print(time.perf_counter() - t0)
)")
                                               .arg(f.path)});
        p.waitForFinished(120000);
        seconds = p.readAllStandardOutput().trimmed().toDouble();
        state.SetIterationTime(seconds);
    }
    state.counters["python_s"] = seconds;
}
BENCHMARK(BM_Python3DbfReadsTheSameFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
