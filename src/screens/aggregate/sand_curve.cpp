#include "screens/aggregate/sand_curve.h"

#include "chart/chart.h"
#include "screens/aggregate/gr_curve.h"
#include "screens/aggregate/sand_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kSize = QStringLiteral("체크기");
const QString kUpper = QStringLiteral("상한");
const QString kLower = QStringLiteral("하한");
const QString kPassing = QStringLiteral("통과율");
const QString kChart = QStringLiteral("gen1");
const QString kAlias = QStringLiteral("SA_CURVE");

// The table ends with exactly its seven sieve rows: rows without a sieve size go, missing
// rows come back, and the first row carries a chart object.
void complete(Cursor& c)
{
    const QList<double> sizes = sa_curve_sizes();
    bool removed = false;
    for (c.go_top(); !c.eof(); c.skip())
        if (c.get(kSize).to_number() == 0) {
            c.delete_row();
            removed = true;
        }
    if (removed) {
        c.commit_all();
        c.pack();
    }
    c.go_top();
    int n = 0;
    while (!c.eof() && n < sizes.size()) {
        if (c.get(kSize).to_number() != sizes[n]) c.set(kSize, sizes[n]);
        ++n;
        c.skip();
    }
    for (; n < sizes.size(); ++n) {
        c.append_blank();
        c.set(kSize, sizes[n]);
    }
    c.go_top();
    if (!Chart::is_chart(c.get(kChart).to_binary())) c.set(kChart, Value::binary(default_sand_chart()));
    if (c.has_changes()) c.commit_all();
    c.go_top();
}

}  // namespace

Cursor& open_sa_curve()
{
    Shell& s = shell();
    const int was = s.areas.selected();
    std::shared_ptr<Database> db = s.open_free_table(kSaCurvePath);
    if (!db->has_table(kAlias)) db->ensure(sa_curve_table());
    Cursor& c = s.areas.use(area::CHART, db, kAlias, kAlias, OpenMode::Exclusive);
    complete(c);
    s.areas.select(was);
    return c;
}

Cursor& sa_curve()
{
    Cursor* c = shell().areas.area(area::CHART);
    if (c && c->alias().compare(kAlias, Qt::CaseInsensitive) == 0) return *c;
    return open_sa_curve();
}

void write_sa_curve(const grading::Grading& g)
{
    Cursor& c = sa_curve();
    c.go_top();
    for (const grading::SieveResult& r : g.rows) {
        if (c.eof()) break;
        if (c.get(kUpper).to_number() != r.upper) c.set(kUpper, r.upper);
        if (c.get(kLower).to_number() != r.lower) c.set(kLower, r.lower);
        if (c.get(kPassing).to_number() != r.stored_passing) c.set(kPassing, r.stored_passing);
        c.skip();
    }
    if (c.has_changes()) c.commit_all();
    c.go_top();
}

void feed_sa_curve_chart(const QString& tsv)
{
    Cursor& c = sa_curve();
    c.go_top();
    const QByteArray bytes = c.get(kChart).to_binary();
    Chart chart = Chart::is_chart(bytes) ? Chart::from_bytes(bytes) : Chart::from_bytes(default_sand_chart());
    if (chart.data_tsv() != tsv) {
        chart.set_data_tsv(tsv);
        c.set(kChart, Value::binary(chart.to_bytes()));
    }
    if (c.has_changes()) c.commit_all();
    c.go_top();
}

QString sa_curve_chart_data()
{
    Cursor& c = sa_curve();
    c.go_top();
    const QByteArray bytes = c.get(kChart).to_binary();
    return Chart::is_chart(bytes) ? Chart::from_bytes(bytes).data_tsv() : QString();
}

}  // namespace kv
