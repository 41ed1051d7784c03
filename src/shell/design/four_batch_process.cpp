#include "shell/design/four_batch_process.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <memory>
#include <tuple>

#include "chart/chart.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/mixdesign/mix_engine.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

namespace {

QString n(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }
double plain(const Cursor& c, const QString& field) { return design_num(c, field).or_0(); }

using Writer = DesignWriter;

void write_chart_rows(Cursor& g, const design::FourChart& chart)
{
    g.go_top();
    for (size_t k = 0; k < 4; ++k) {
        if (g.eof()) g.append_blank();
        g.set("RR", chart.RR[k].ok() ? Value(chart.RR[k].value()) : Value());
        g.set("WC", chart.WC[k].ok() ? Value(chart.WC[k].value()) : Value());
        g.skip(1);
    }
}

}  // namespace

design::FourRecord read_four_record(const Cursor& c)
{
    design::FourRecord r;
    r.DOCUNO = design_text(c, "DOCUNO").trimmed();
    r.MSX = design_text(c, "MSX").trimmed();
    r.TYPE = design_text(c, "TYPE");
    r.TNO = design_text(c, "TNO");
    r.AJEJO = design_text(c, "AJEJO");
    r.SNO = plain(c, "SNO");
    r.PJPC = plain(c, "PJPC"), r.SPYO = plain(c, "SPYO"), r.GPYO = plain(c, "GPYO"),
    r.PYAR = design_num(c, "PYAR");
    r.BO = plain(c, "BO"), r.NWC = plain(c, "NWC"), r.TE1 = plain(c, "TE1");
    for (auto [field, v] : {std::pair{"MOSLMP", &r.MOSLMP},
                            {"WCSA", &r.WCSA},
                            {"PYOWA", &r.PYOWA},
                            {"GIWA", &r.GIWA},
                            {"PYOSA", &r.PYOSA},
                            {"GISA", &r.GISA},
                            {"CHWC", &r.CHWC},
                            {"GIWC", &r.GIWC},
                            {"MOSTR", &r.MOSTR},
                            {"TSL", &r.TSL},
                            {"NUMBER", &r.NUMBER},
                            {"MOCE", &r.MOCE},
                            {"MOWA", &r.MOWA},
                            {"MOWC", &r.MOWC}})
        *v = design_num(c, QString::fromLatin1(field));
    for (int i = 1; i <= 4; ++i) {
        design::FourBatch& b = r.batch[size_t(i - 1)];
        b.WC = design_num(c, n("WC", i)), b.SA = design_num(c, n("SA", i)), b.WA = design_num(c, n("WA", i));
        b.SU = design_num(c, n("SU", i)), b.MI = design_num(c, n("MI", i));
        b.SL = design_reading(c, n("SL", i)), b.AR = design_reading(c, n("AR", i));
        b.BI = design_text(c, n("BI", i));
        b.GEN_B = design_text(c, n("GEN_B", i));
        const std::pair<const char*, Num design::FourBatch::*> quantities[] = {
            {"SCE", &design::FourBatch::SCE}, {"SSD", &design::FourBatch::SSD},
            {"SGR", &design::FourBatch::SGR}, {"SAD", &design::FourBatch::SAD},
            {"SWA", &design::FourBatch::SWA}, {"BCE", &design::FourBatch::BCE},
            {"BSD", &design::FourBatch::BSD}, {"BGR", &design::FourBatch::BGR},
            {"BAD", &design::FourBatch::BAD}, {"BWA", &design::FourBatch::BWA}};
        for (const auto& [stem, member] : quantities) b.*member = design_num(c, n(stem, i));
    }
    for (int i = 1; i <= 3; ++i) {
        const size_t k = size_t(i - 1);
        for (int j = 1; j <= 3; ++j)
            r.S[k][size_t(j - 1)] = design_reading(c, QStringLiteral("S%1%2").arg(i).arg(j));
        r.GEN_S[k] = design_text(c, n("GEN_S", i));
        r.GUWC[k] = design_num(c, n("GUWC", i)), r.GUSA[k] = design_num(c, n("GUSA", i));
        r.GUWA[k] = design_num(c, n("GUWA", i)), r.GUCE[k] = design_num(c, n("GUCE", i));
        r.GUSL[k] = design_reading(c, n("GUSL", i)), r.GUAR[k] = design_reading(c, n("GUAR", i));
    }
    r.GEN_GU = design_text(c, "GEN_GU");
    return r;
}

FourBatchProcess::FourBatchProcess(Shell& shell) : shell_(shell) {}

QString FourBatchProcess::log_path() const
{
    return QDir(shell_.program_folder()).filePath(QStringLiteral("TDBF/YGAESAN.TXT"));
}

void FourBatchProcess::open_areas()
{
    Shell& s = shell_;
    struct Side {
        int area;
        QString path, name, alias;
    };
    const Side sides[] = {
        {design_area::CHART, kChartTablePath, QStringLiteral("GRAPHWC"), QStringLiteral("graphwc")},
        {design_area::PRINT_COPY, kPrintCopyPath, QStringLiteral("NASATEST"), QStringLiteral("pnasatest")},
        {design_area::CHART2, kPage2ChartTablePath, QStringLiteral("GRAPHWC1"), QStringLiteral("graphwc1")},
        {design_area::CHART3, kChart3TablePath, QStringLiteral("GRAPHWC2"), QStringLiteral("graphwc2")},
        {design_area::CHART4, kChart4TablePath, QStringLiteral("GRAPHWC3"), QStringLiteral("graphwc3")},
    };
    for (const Side& d : sides) {
        const OpenMode mode = d.area == design_area::PRINT_COPY ? OpenMode::Shared : OpenMode::Exclusive;
        s.areas.use(d.area, s.open_free_table(d.path), d.name, d.alias, mode).set_buffering(Buffering::None);
    }
    s.areas.select(design_area::DOCUMENT);
}

FourOutcome FourBatchProcess::화면계산표시(const FourRequest& request)
{
    Shell& s = shell_;
    FourOutcome out;
    state_ = FourState{};
    Cursor* docp = s.areas.area(design_area::DOCUMENT);
    if (!docp) return out;
    Cursor& doc = *docp;
    const QString docuno = s.g.ddocuno.to_text().trimmed();
    state_.docuno = docuno;
    if (!locate_design_document(doc, docuno)) return out;

    design::FourRecord rec = read_four_record(doc);
    state_.before = rec;
    state_.key = design::four_type_key(rec.TYPE);
    const design::FourTypeKey& key = state_.key;

    // The engine's log is made anew at every run and holds its failure, if any.
    QDir(s.program_folder()).mkpath(QStringLiteral("TDBF"));
    std::unique_ptr<MixLog> log = MixLog::create(log_path());
    QString failure;
    if (rec.MSX.isEmpty())
        failure = QStringLiteral("배합번호가 없습니다. 배합명을 확인 하세요!");
    else if (!key.problem.isEmpty())
        failure = key.problem;
    SpecOutcome spec;
    MixEngine engine(s.areas, mix_globals(s.g, s.program_folder()));
    if (failure.isEmpty()) {
        // Computed into the working set only: no view of a document writes a production mix.
        engine.db_mix(rec.MSX);
        spec = engine.compute_only(rec.MSX, key.GGM, key.HC.value(), key.SSLMP.value());
        if (!spec.ok)
            failure =
                spec.log_line.trimmed().isEmpty() ? QStringLiteral("배합설계 계산 실패") : spec.log_line;
    }
    if (!failure.isEmpty()) {
        if (log) log->write(failure), log->close();
        s.areas.select(design_area::DOCUMENT);
        state_.failure = failure;
        out.warning_line << failure
                         << QStringLiteral("계산 기록: %1").arg(QDir::toNativeSeparators(log_path()));
        // What the user typed is stored even though nothing can be computed from it yet.
        if (doc.has_changes())
            out.commit = commit_document(doc, CommitKind::Running, four_batch_recomputed_fields());
        return out;
    }
    if (log) log->close();

    state_.working = engine.w;
    const design::FourEngine& e = state_.engine = design::four_engine(engine.w);
    const design::FourStrength& st = state_.strength = design::four_strength(e, key.HC, rec.PJPC, rec.NWC);
    out.warning_line << st.notes;

    if (!rec.NUMBER.ok() || rec.NUMBER.is_zero()) rec.NUMBER = 2;

    design::Random random = request.random;
    if (!random) random = [] { return QRandomGenerator::global()->generateDouble(); };
    if (request.generate) {
        const design::Generation& g = state_.generation =
            design::generate_trials(e, st, rec, key.SSLMP, random);
        out.warning_line << g.notes;
    }
    // Nothing is generated from targets that were never typed.
    if (request.generate && state_.generation.ok) {
        const design::Generation& g = state_.generation;
        state_.generated = true;
        for (size_t k = 0; k < 4; ++k) {
            const QString bi = rec.batch[k].BI;
            rec.batch[k] = g.batch[k];
            rec.batch[k].BI = bi;
        }
        rec.MOSTR = g.MOSTR, rec.NUMBER = g.NUMBER;
        rec.MOCE = g.MOCE, rec.MOWA = g.MOWA, rec.MOWC = g.MOWC;
    }
    const design::FourFinal& fin = state_.final_mix =
        design::four_final_mix(e, rec.MOCE, rec.MOWA, rec.PYOSA, rec.PYOWA);
    if (rec.MOCE.ok()) out.warning_line << fin.notes;

    const design::Adjustment& adj = state_.adjustment =
        design::adjust_trials(e, rec.batch, rec.MOSLMP, rec.PYAR, rec.PYOWA);
    out.warning_line << adj.notes;
    for (size_t k = 1; k < 4; ++k) {
        if (adj.WA[k].ok()) rec.batch[k].WA = adj.WA[k];
        if (adj.SA[k].ok()) rec.batch[k].SA = adj.SA[k];
    }

    const int ref = int(rec.NUMBER.value());
    const design::Specimens& sp = state_.specimens = design::specimen_batches(
        st.WC, rec.batch[3].SA, rec.batch[3].WA, e.jjan, ref >= 1 && ref <= 3 ? ref : 2,
        {rec.batch[0].MI, rec.batch[1].MI, rec.batch[2].MI}, rec.batch[3].SL, rec.batch[3].AR,
        state_.generated, random, rec.GUSL, rec.GUAR, rec.GEN_GU);
    out.warning_line << sp.notes;
    rec.GUWC = sp.WC, rec.GUSA = sp.SA, rec.GUWA = sp.WA, rec.GUCE = sp.CE;
    rec.GUSL = sp.SL, rec.GUAR = sp.AR, rec.GEN_GU = sp.GEN_GU;

    state_.line = design::four_regression(rec.GUWC, rec.S, rec.MOSTR);
    out.warning_line << state_.line.notes;
    state_.chart = design::four_chart(rec.GUWC, rec.S, rec.CHWC, rec.MOSTR);
    state_.chart_object = design_line_chart(state_.chart.text).to_bytes();
    state_.record = rec;
    state_.valid = true;

    // The record: the user's CHWC, TSL, strengths and workability words are never written.
    Writer w(doc);
    w.num("NUMBER", rec.NUMBER);
    if (state_.generated) {
        w.num("MOSTR", rec.MOSTR);
        for (int i = 1; i <= 4; ++i) {
            const design::FourBatch& b = rec.batch[size_t(i - 1)];
            w.num(n("WC", i), b.WC), w.num(n("SL", i), b.SL), w.num(n("AR", i), b.AR),
                w.num(n("SU", i), b.SU);
            w.text(n("GEN_B", i), b.GEN_B);
            w.num(n("SCE", i), b.SCE), w.num(n("SSD", i), b.SSD), w.num(n("SGR", i), b.SGR);
            w.num(n("SAD", i), b.SAD), w.num(n("SWA", i), b.SWA);
            w.num(n("BCE", i), b.BCE), w.num(n("BSD", i), b.BSD), w.num(n("BGR", i), b.BGR);
            w.num(n("BAD", i), b.BAD), w.num(n("BWA", i), b.BWA);
        }
        w.num("WA1", rec.batch[0].WA), w.num("SA1", rec.batch[0].SA);
        w.num("MOCE", rec.MOCE), w.num("MOWA", rec.MOWA), w.num("MOWC", rec.MOWC);
    }
    for (int i = 2; i <= 4; ++i)
        w.num(n("WA", i), rec.batch[size_t(i - 1)].WA), w.num(n("SA", i), rec.batch[size_t(i - 1)].SA);
    for (int i = 1; i <= 3; ++i) {
        const size_t k = size_t(i - 1);
        w.num(n("GUWC", i), rec.GUWC[k]), w.num(n("GUSA", i), rec.GUSA[k]), w.num(n("GUWA", i), rec.GUWA[k]);
        w.num(n("GUCE", i), rec.GUCE[k]);
        if (state_.generated) w.num(n("GUSL", i), rec.GUSL[k]), w.num(n("GUAR", i), rec.GUAR[k]);
    }
    if (state_.generated) w.text("GEN_GU", rec.GEN_GU);

    // The chart rows after the specimen step, and the print copy of this PC.
    if (Cursor* g = s.areas.area(design_area::CHART)) {
        write_chart_rows(*g, state_.chart);
        g->go_top();
        g->set("GEN1", Value::binary(state_.chart_object));
    }
    if (Cursor* p = s.areas.area(design_area::PRINT_COPY)) {
        p->go_top();
        if (p->eof()) p->append_blank();
        Writer pw(*p);
        pw.text("DOCUNO", docuno);
        for (int i = 1; i <= 3; ++i) {
            const size_t k = size_t(i - 1);
            pw.num(n("WC", i), rec.GUWC[k]), pw.num(n("WA", i), rec.GUWA[k]), pw.num(n("SA", i), rec.GUSA[k]);
            pw.num(n("GUSL", i), rec.GUSL[k]), pw.num(n("S1", i), rec.S[0][k]);
        }
        pw.text("GEN_GU", rec.GEN_GU);
        pw.text("GEN_S1", rec.GEN_S[0]);
    }

    s.areas.select(design_area::DOCUMENT);
    out.commit = commit_document(doc, CommitKind::Running, four_batch_recomputed_fields());
    out.warning_line.removeDuplicates();
    out.ran = true;
    return out;
}

void FourBatchProcess::wc계산()
{
    Cursor* doc = shell_.areas.area(design_area::DOCUMENT);
    if (!doc) return;
    const design::FourRecord r = read_four_record(*doc);
    state_.line = design::four_regression(r.GUWC, r.S, r.MOSTR);
    state_.record.TSL = r.TSL;
}

void FourBatchProcess::그래프화면표시()
{
    Cursor* doc = shell_.areas.area(design_area::DOCUMENT);
    Cursor* g = shell_.areas.area(design_area::CHART);
    if (!doc || !g) return;
    const design::FourRecord r = read_four_record(*doc);
    write_chart_rows(*g, design::four_chart(r.GUWC, r.S, r.CHWC, r.MOSTR));
    shell_.areas.select(design_area::DOCUMENT);
}

NamedValues::Resolver FourBatchProcess::resolver() const
{
    return [this](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        if (!indices.isEmpty()) return std::nullopt;
        const QString key = name.toUpper();
        const FourState& st = state_;
        const auto of = [&](Num v) { return st.valid && v.ok() ? Value(v.value()) : Value(); };
        if (key == QLatin1String("GGU")) return Value(st.valid ? st.key.GGU : QString());
        if (key == QLatin1String("GGM")) return Value(st.valid ? st.key.GGM : QString());
        const design::FourFinal& f = st.final_mix;
        const std::pair<const char*, Num> values[] = {{"HC", st.key.HC},
                                                      {"SSLMP", st.key.SSLMP},
                                                      {"BGADO", st.strength.Fcr},
                                                      {"HHSY1", st.engine.hhsy1},
                                                      {"HHSY2", st.engine.hhsy2},
                                                      {"INW1", f.W1},
                                                      {"INW2", f.W2},
                                                      {"FCEM", f.C1},
                                                      {"FLY1", f.C2},
                                                      {"FLY2", f.C3},
                                                      {"INS1", f.S[0]},
                                                      {"INS2", f.S[1]},
                                                      {"INS3", f.S[2]},
                                                      {"ING1", f.G[0]},
                                                      {"ING2", f.G[1]},
                                                      {"ING3", f.G[2]},
                                                      {"ING4", f.G[3]},
                                                      {"INA1", f.A[0]},
                                                      {"INA2", f.A[1]},
                                                      {"INA3", f.A[2]},
                                                      {"INA4", f.A[3]},
                                                      {"UTW", f.UTW}};
        for (const auto& [n, v] : values)
            if (key == QLatin1String(n)) return of(v);
        return std::nullopt;
    };
}

bool FourBatchProcess::choose_formula(const QString& msx, bool building)
{
    bool ok = true;
    for (auto [area, field, value] : {std::tuple{mix_area::DEWCIP, "GUN", building ? 1 : 0},
                                      std::tuple{mix_area::TEWCIP, "TOM", building ? 0 : 1}}) {
        Cursor* c = shell_.areas.area(area);
        if (!c) {
            ok = false;
            continue;
        }
        select_mix_number(*c, msx);
        c->go_top();
        if (c->eof()) {
            ok = false;
            continue;
        }
        set_field(*c, QString::fromLatin1(field), Value(value));
        ok = commit_or_keep(*c) && ok;
    }
    shell_.areas.select(design_area::DOCUMENT);
    return ok;
}

}  // namespace kv
