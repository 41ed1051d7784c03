/*
 * Keeps the grading-curve table, one row per sieve and a chart object in the first row, in step
 * with the last computed grading. Writers and readers reach the table through curve(), which opens
 * and completes it on demand, so they need no earlier open call. Results are matched to rows by
 * position, not by sieve size, so completion has to put the sizes in series order before any
 * limits are written.
 */
#include "screens/aggregate/family_curve.h"

#include <cmath>

#include "chart/chart.h"
#include "screens/aggregate/gr_curve.h"
#include "shell/commits.h"
#include "shell/shell.h"

namespace kv::aggregate_family {

namespace {

const QString kSize = QStringLiteral("체크기");
const QString kUpper = QStringLiteral("상한");
const QString kLower = QStringLiteral("하한");
const QString kPassing = QStringLiteral("통과율");
const QString kChart = QStringLiteral("gen1");

void complete(const CurveSpec& spec, Cursor& c)
{
    const QList<double> sizes = spec.sizes();
    if (spec.drop_sizeless_rows) {
        bool removed = false;
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(kSize).to_number() == 0) {
                c.delete_row();
                removed = true;
            }
        // The pack renumbers the rows: it waits until the deletions are stored.
        if (removed && commit_or_keep(c)) c.pack();
    }
    // Sizes are set by position: if the series were 40, 25, 20 and the table held 40, 20, the
    // second row would become 25 and a third would be appended as 20. Only differing sizes are
    // set, so a complete table reaches the has_changes test without a write.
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
    // The chart object belongs to the first row, so the cursor goes back there before the check;
    // bytes that are not a chart give way to the default one.
    c.go_top();
    if (!Chart::is_chart(c.get(kChart).to_binary())) c.set(kChart, Value::binary(spec.default_chart()));
    if (c.has_changes()) commit_or_keep(c);
    c.go_top();
}

}  // namespace

Cursor& open_curve(const CurveSpec& spec)
{
    Shell& s = shell();
    const int was = s.areas.selected();
    std::shared_ptr<Database> db = s.open_free_table(spec.path);
    if (!db->has_table(spec.alias)) db->ensure(spec.table());
    Cursor& c = s.areas.use(spec.area, db, spec.alias, spec.alias, OpenMode::Exclusive);
    complete(spec, c);
    s.areas.select(was);
    return c;
}

Cursor& curve(const CurveSpec& spec)
{
    Cursor* c = shell().areas.area(spec.area);
    // An area holding some other alias counts as not open, and the curve table is then opened in
    // it.
    if (c && c->alias().compare(spec.alias, Qt::CaseInsensitive) == 0) return *c;
    return open_curve(spec);
}

void write_curve(const CurveSpec& spec, const grading::Grading& g)
{
    std::vector<grading::CurveRow> rows;
    for (const grading::SieveResult& r : g.rows)
        rows.push_back({r.size_mm, r.upper, r.lower, r.stored_passing});
    write_curve_rows(spec, rows);
}

void write_curve_rows(const CurveSpec& spec, const std::vector<grading::CurveRow>& rows)
{
    Cursor& c = curve(spec);
    c.go_top();
    for (const grading::CurveRow& r : rows) {
        // The loop ends with whichever runs out first; table rows past the last result keep their
        // earlier figures.
        if (c.eof()) break;
        if (c.get(kUpper).to_number() != r.upper) c.set(kUpper, r.upper);
        if (c.get(kLower).to_number() != r.lower) c.set(kLower, r.lower);
        if (c.get(kPassing).to_number() != r.passing) c.set(kPassing, r.passing);
        c.skip();
    }
    if (c.has_changes()) commit_or_keep(c);
    c.go_top();
}

void feed_curve_chart(const CurveSpec& spec, const QString& tsv,
                      const std::vector<std::pair<double, QString>>& names)
{
    Cursor& c = curve(spec);
    c.go_top();
    const QByteArray bytes = c.get(kChart).to_binary();
    Chart chart = Chart::is_chart(bytes) ? Chart::from_bytes(bytes) : Chart::from_bytes(spec.default_chart());
    bool renamed = false;
    for (const auto& [at, name] : names)
        for (auto& label : chart.format().x.labels)
            if (std::abs(label.first - at) < 1e-9 && label.second != name) {
                label.second = name;
                renamed = true;
            }
    // With feed_only_changes set, equal data and unchanged names leave the stored object alone;
    // without it every feed rewrites the object.
    if (renamed || !spec.feed_only_changes || chart.data_tsv() != tsv) {
        chart.set_data_tsv(tsv);
        c.set(kChart, Value::binary(chart.to_bytes()));
    }
    if (c.has_changes()) commit_or_keep(c);
    c.go_top();
}

QString curve_chart_data(const CurveSpec& spec)
{
    Cursor& c = curve(spec);
    c.go_top();
    const QByteArray bytes = c.get(kChart).to_binary();
    return Chart::is_chart(bytes) ? Chart::from_bytes(bytes).data_tsv() : QString();
}

}  // namespace kv::aggregate_family
