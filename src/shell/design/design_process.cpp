#include "shell/design/design_process.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <optional>

#include "base/cp949.h"
#include "base/numtext.h"
#include "calc/common/con_type.h"
#include "chart/chart.h"
#include "shell/design/design_tables.h"
#include "shell/input_rule.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

Num design_num(const Cursor& c, const QString& field)
{
    const int pos = c.structure().position(field);
    if (pos == 0 || c.eof()) return Num::blank();
    const Value v = c.get(pos);
    return v.is_null() ? Num::blank() : Num(v.to_number());
}

Num design_reading(const Cursor& c, const QString& field)
{
    const Num v = design_num(c, field);
    return v.ok() && v.value() == 0 ? Num::blank() : v;
}

QString design_text(const Cursor& c, const QString& field)
{
    const int pos = c.structure().position(field);
    return pos == 0 || c.eof() ? QString() : c.get(pos).to_text();
}

bool locate_design_document(Cursor& doc, const QString& docuno)
{
    const QString no = docuno.trimmed();
    const auto same = [&](const Cursor& r) { return r.get("DOCUNO").to_text().trimmed() == no; };
    doc.go_top();
    return doc.locate_indexed(QStringLiteral("DOCUNO = ?"), {Value(no)}, same);
}

namespace {

// ---- Reading ----

constexpr auto num = design_num;
constexpr auto text = design_text;
double plain(const Cursor& c, const QString& field) { return num(c, field).or_0(); }
QString n(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

design::DesignRecord read_record(const Cursor& c)
{
    design::DesignRecord r;
    r.DOCUNO = text(c, "DOCUNO").trimmed();
    r.MSX = text(c, "MSX").trimmed();
    r.TYPE = text(c, "TYPE");
    r.TNO = text(c, "TNO");
    r.BIGO = text(c, "BIGO");
    r.SNO = plain(c, "SNO");
    r.PJPC = plain(c, "PJPC"), r.PYAR = num(c, "PYAR"), r.LSA = plain(c, "LSA"), r.NWC = plain(c, "NWC");
    r.SPYO = plain(c, "SPYO"), r.GPYO = plain(c, "GPYO"), r.BO = plain(c, "BO"), r.LWA = plain(c, "LWA");
    r.TE1 = plain(c, "TE1"), r.NUMBER = plain(c, "NUMBER");
    r.PYOWA = num(c, "PYOWA"), r.PYOSA = num(c, "PYOSA"), r.CHWC = num(c, "CHWC"), r.TSL = num(c, "TSL");
    r.MOSTR = num(c, "MOSTR"), r.MOWC = num(c, "MOWC"), r.MOWA = num(c, "MOWA"), r.MOCE = num(c, "MOCE");
    r.GISA = num(c, "GISA"), r.GIWA = num(c, "GIWA"), r.WCSA = plain(c, "WCSA");
    for (int i = 1; i <= 3; ++i) {
        design::TrialBatch& b = r.batch[size_t(i - 1)];
        b.WC = num(c, n("WC", i)), b.WA = num(c, n("WA", i)), b.SA = num(c, n("SA", i));
        b.SU = num(c, n("SU", i)), b.MI = num(c, n("MI", i));
        b.SL = design_reading(c, n("SL", i)), b.AR = design_reading(c, n("AR", i));
        b.BI = text(c, n("BI", i));
        b.GEN_B = text(c, n("GEN_B", i));
        b.GEN_S = text(c, n("GEN_S", i));
        for (int j = 1; j <= 3; ++j)
            b.S[size_t(j - 1)] = design_reading(c, QStringLiteral("S%1%2").arg(i).arg(j));
        r.GUSL[size_t(i - 1)] = design_reading(c, n("GUSL", i));
        r.GUAR[size_t(i - 1)] = design_reading(c, n("GUAR", i));
    }
    r.GEN_GU = text(c, "GEN_GU");
    return r;
}

double first_row_field(Cursor& c, const QString& field)
{
    CursorPlace place(c);
    if (!c.order().isEmpty()) c.set_order(QString());
    c.go_top();
    return c.eof() ? 0 : num_field(c, field);
}

// The MDESIGN row of the mix number (the area's filter) whose CODE is `sno`.
design::SpecifiedRow spec_row(Cursor& md, double sno)
{
    design::SpecifiedRow row;
    md.visit(0, false, [&](const Cursor& r) {
        if (r.get("CODE").to_number() != sno) return true;
        row.found = true;
        row.GMAX = r.get("GMAX").to_text().trimmed();
        row.HCGD = r.get("HCGD").to_number(), row.SLMP = r.get("SLMP").to_number();
        row.WATER = r.get("WATER").to_number(), row.WATER2 = r.get("WATER2").to_number();
        row.ADM = r.get("ADM").to_number(), row.ADM1 = r.get("ADM1").to_number(),
        row.ADM2 = r.get("ADM2").to_number();
        return false;
    });
    return row;
}

// Locates the row of `docuno` in a side table; with `make`, appends it when missing: a blank
// one, or (`copy_last`) a copy of the last row, so a new document starts with the
// coefficients of the one before it. A row belongs to a document: without a number there is
// none to find or make.
bool side_row(Cursor& c, const QString& docuno, bool make, bool copy_last)
{
    if (docuno.isEmpty()) return false;
    const auto same = [&](const Cursor& r) { return r.get("DOCUNO").to_text().trimmed() == docuno; };
    if (c.locate_indexed(QStringLiteral("DOCUNO = ?"), {Value(docuno)}, same)) return true;
    if (!make) return false;
    c.go_bottom();
    // The side tables write each change at once: the row and its number are one write, so a
    // program ended between the two leaves no row without its document.
    std::optional<DatabaseTransaction> tx;
    if (std::shared_ptr<Database> db = c.database(); db && c.buffering() == Buffering::None) tx.emplace(*db);
    if (copy_last && !c.eof())
        c.append_copy();
    else
        c.append_blank();
    c.set("DOCUNO", docuno);
    if (tx) tx->commit();
    return true;
}

Cursor* area_if_open(Shell& s, int n) { return s.areas.area(n); }

void write_log(const QString& path, const QStringList& lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    for (const QString& l : lines) f.write(design_log_line(l));
}

using Writer = DesignWriter;

}  // namespace

design::DesignRecord read_design_record(const Cursor& c) { return read_record(c); }

void DesignWriter::put(const QString& field, const Value& v)
{
    if (c_.structure().position(field)) set_field(c_, field, v);
}

Chart design_line_chart(const design::ChartText& t)
{
    ChartFormat f;
    f.legend = LegendPlace::None;
    f.x.min = t.x_min, f.x.max = t.x_max;
    f.y.min = t.y_low, f.y.max = t.y_high;
    for (ChartAxis* a : {&f.x, &f.y}) a->major = 2, a->minor = 1, a->major_grid = true;
    f.trend_series = 1;
    f.label_series = 2, f.label_point = 1;
    f.series = {{QString(), QColor(0, 0, 160), LineStyle::None, 1.0, Marker::FilledSquare, 5},
                {QString(), QColor(200, 0, 0), LineStyle::Solid, 1.0, Marker::None, 0}};
    Chart chart(ChartKind::XY, f);
    chart.set_data_tsv(t.text);
    return chart;
}

QByteArray design_log_line(const QString& line)
{
    QByteArray bytes = to_cp949(line);
    if (bytes.size() < 154) bytes.append(154 - bytes.size(), ' ');
    bytes.append('\n');
    return bytes;
}

DesignProcess::DesignProcess(Shell& shell, design::Screen screen) : shell_(shell), screen_(screen) {}

QString DesignProcess::lookup_log_path() const
{
    return QDir(shell_.program_folder()).filePath(QStringLiteral("nasatest.txt"));
}
QString DesignProcess::warnings_log_path() const
{
    return QDir(shell_.program_folder()).filePath(QStringLiteral("nasatest1.txt"));
}

void DesignProcess::open_areas()
{
    Shell& s = shell_;
    const bool first = screen_ == design::Screen::First;
    if (first) {
        Cursor& p = s.areas.use(design_area::PAGE2, s.kdbf, kPage2Table);
        p.set_buffering(Buffering::None);
    }
    s.areas.use(design_area::CHART, s.open_free_table(kChartTablePath), QStringLiteral("GRAPHWC"),
                QStringLiteral("graphwc"), OpenMode::Exclusive);
    s.areas.use(design_area::PRINT_COPY, s.open_free_table(kPrintCopyPath), QStringLiteral("NASATEST"),
                QStringLiteral("pnasatest"));
    if (first)
        s.areas.use(design_area::CHART2, s.open_free_table(kPage2ChartTablePath), QStringLiteral("GRAPHWC1"),
                    QStringLiteral("graphwc1"), OpenMode::Exclusive);
    else
        s.areas.use(design_area::COEFFICIENTS, s.kdbf, kCoefficientTable).set_buffering(Buffering::None);
    for (int a : {design_area::CHART, design_area::PRINT_COPY, design_area::CHART2})
        if (Cursor* c = s.areas.area(a)) c->set_buffering(Buffering::None);
    s.areas.select(design_area::DOCUMENT);
}

DesignOutcome DesignProcess::화면계산표시(const DesignRequest& request)
{
    DesignOutcome out = run(request);
    // A run that could not compute (no mix chosen yet, a lookup or a formula that fails) still
    // stores what the user typed: a reading is kept whether or not anything follows from it.
    if (!out.ran)
        if (Cursor* doc = shell_.areas.area(design_area::DOCUMENT); doc && doc->has_changes()) {
            shell_.areas.select(design_area::DOCUMENT);
            out.commit = commit_document(*doc, CommitKind::Running, design_recomputed_fields());
        }
    state_.docuno = shell_.g.ddocuno.to_text().trimmed();
    if (!state_.valid) state_.unfinished = out.boxes + out.warning_line;
    refresh_values();
    return out;
}

DesignOutcome DesignProcess::run(const DesignRequest& request)
{
    Shell& s = shell_;
    const bool first = screen_ == design::Screen::First;
    DesignOutcome out;
    state_ = DesignState{};
    Cursor* docp = s.areas.area(design_area::DOCUMENT);
    if (!docp) return out;
    Cursor& doc = *docp;
    const QString docuno = s.g.ddocuno.to_text().trimmed();
    if (!locate_design_document(doc, docuno)) return out;

    // The page-2 row belongs to the document as the record does; it exists from the first run.
    if (first)
        if (Cursor* p = area_if_open(s, design_area::PAGE2)) side_row(*p, docuno, true, false);

    design::DesignRecord rec = read_record(doc);
    if (first && (rec.TYPE.trimmed().isEmpty() || rec.SNO == 0 || rec.MSX.isEmpty())) return out;

    // The design tables of the mix number.
    const QString msx = rec.MSX.isEmpty() ? QStringLiteral("1") : rec.MSX;
    for (int a : {mix_area::MDATA, mix_area::MIXDATA, mix_area::BDGS, mix_area::FLY, mix_area::MDESIGN,
                  mix_area::DEWCIP, mix_area::TEWCIP, mix_area::DESLW2, mix_area::TESLW2, mix_area::DEAIRON,
                  mix_area::TEAIRON})
        if (Cursor* c = s.areas.area(a)) select_mix_number(*c, msx);
    auto area = [&](int a) -> Cursor& {
        Cursor* c = s.areas.area(a);
        if (!c)
            throw Error(
                QStringLiteral("작업영역 %1(%2)이 열려 있지 않습니다").arg(a).arg(mix_table_of_area(a)));
        return *c;
    };
    design::DesignInput& in = state_.input;
    in.screen = screen_;
    static_cast<MixConditions&>(in.cond) = read_conditions(area(mix_area::MDATA));
    in.cond.cbij4 = first_row_field(area(mix_area::MDATA), QStringLiteral("CBIJ4"));
    in.set.mixdata = read_base_rows(area(mix_area::MIXDATA));
    in.set.bdgs = read_premium_rows(area(mix_area::BDGS));
    in.set.fly = read_binder_share_rows(area(mix_area::FLY));
    in.set.dewcip = read_building_rows(area(mix_area::DEWCIP));
    in.set.tewcip = read_civil_rows(area(mix_area::TEWCIP));
    in.set.deslw2 = read_correction_rows(area(mix_area::DESLW2));
    in.set.teslw2 = read_gravel_share_rows(area(mix_area::TESLW2));
    in.set.deairon = read_air_rows(area(mix_area::DEAIRON));
    in.set.teairon = read_correction_rows(area(mix_area::TEAIRON));
    in.spec = spec_row(area(mix_area::MDESIGN), rec.SNO);
    if (!in.set.dewcip.isEmpty() && in.set.dewcip.first().gun == 1) out.formula_option = 1;
    if (!in.set.tewcip.isEmpty() && in.set.tewcip.first().tom == 1) out.formula_option = 2;

    QString built_type;
    if (!first) {
        // The second screen names its specification by the row of SNO: its label, and the
        // type text when the document has none.
        if (rec.TYPE.trimmed().isEmpty()) {
            // Only the document's own specification names it: no other row stands in.
            if (!in.spec.found) {
                out.boxes << QStringLiteral("%1번 배합에 규격 코드 %2이(가) 없습니다. 배합명을 확인 하세요!")
                                 .arg(msx)
                                 .arg(num_plain(rec.SNO));
                state_ = DesignState{};
                return out;
            }
            rec.TYPE = built_type = con_type(in.spec.GMAX, in.spec.HCGD, in.spec.SLMP);
        }
        // The coefficient row is the document's before the calculation uses it.
        if (Cursor* k = area_if_open(s, design_area::COEFFICIENTS)) {
            side_row(*k, docuno, true, true);
            in.coeff = {plain(*k, "토목A"), plain(*k, "토목B"), plain(*k, "분자"), plain(*k, "분모")};
        }
    }
    in.TYPE = rec.TYPE;
    in.PJPC = rec.PJPC, in.PYAR = rec.PYAR, in.nnwc = rec.LSA - rec.NWC;
    in.GISA = rec.GISA, in.GIWA = rec.GIWA;

    const design::DesignResult& d = state_.design = design::gaesan2(in);
    if (first) {
        write_log(lookup_log_path(), d.failures);
        if (d.failures.isEmpty()) write_log(warnings_log_path(), d.warnings);
    }
    if (!d.ok) {
        if (first && !d.failures.isEmpty()) {
            out.boxes << QStringLiteral("설계조건 입력을 확인 하세요!");
            out.lookup_log = lookup_log_path();
        } else {
            out.boxes << d.failures;
        }
        (first ? out.warning_line : out.boxes) << d.warnings;
        out.warning_line << d.failures << d.notes;
        state_ = DesignState{};
        return out;
    }
    (first ? out.warning_line : out.boxes) << d.warnings;
    out.warning_line << d.notes;

    design::Random random = request.random;
    if (!random) random = [] { return QRandomGenerator::global()->generateDouble(); };
    // Nothing is written into the document before the calculation has run through.
    Writer w(doc);
    if (!first) {
        if (!built_type.isEmpty()) w.text("TYPE", built_type);
        // A three-digit slump is written whole in the label rather than as asterisks.
        if (in.spec.found)
            w.text("GU", in.spec.GMAX + design::s_whole(in.spec.HCGD, 3) + design::s_whole(in.spec.SLMP, 2));
    }
    if (request.generate_trials) {
        // The drawn values are stored first, and every figure of the run is computed from
        // them as stored, so a later view computes the same figures again.
        const design::RecomputeResult g = design::recompute(in, d, rec, {true, random});
        out.warning_line << g.notes;
        for (int i = 1; i <= 3; ++i) {
            const design::Trial& t = g.batch[size_t(i - 1)];
            w.num(n("WA", i), t.WA), w.num(n("SA", i), t.SA), w.num(n("SU", i), t.SU);
            w.num(n("SL", i), t.SL), w.num(n("AR", i), t.AR), w.text(n("GEN_B", i), t.GEN_B);
        }
        rec = read_record(doc);
    }
    const design::RecomputeResult& rr = state_.recompute = design::recompute(in, d, rec, {false, {}});
    design::DesignRecord after = design::record_after(in, d, rec, rr);
    const design::NarrativeResult& nar = state_.narrative =
        design::prbogo(in, d, after, request.generate_trials, random);
    for (int i = 0; i < 3; ++i) {
        const design::Specimen& sp = nar.specimen[size_t(i)];
        after.GUSL[size_t(i)] = sp.SL;
        after.GUAR[size_t(i)] = sp.AR;
    }
    after.GEN_GU = nar.GEN_GU;
    after.MOSTR = nar.MOSTR;
    out.warning_line << rr.warnings << rr.notes << nar.notes;
    out.warning_line.removeDuplicates();

    // Batch 3's strengths on the line, on the explicit action, never over a measured one.
    if (request.strength_line && first) {
        design::TrialBatch& b3 = after.batch[2];
        bool measured = false;
        for (int j = 0; j < 3; ++j) measured = measured || design::measured(b3.S[size_t(j)], b3.GEN_S, j);
        if (measured) {
            out.warning_line << QStringLiteral("3배치 강도에 측정값이 있어 강도를 만들지 않습니다");
        } else {
            const design::Batch3Line g =
                design::graph(after.batch[0].WC, design::batch_mean(after.batch[0].S), d.WCP, after.MOSTR,
                              b3.WC, after.MOWC, after.MOWA, after.MOCE, random);
            if (!g.S[0].ok() && !g.S[1].ok() && !g.S[2].ok()) {
                out.warning_line << (!b3.WC.ok() || b3.WC.is_zero()
                                         ? QStringLiteral("3배치 W/C가 없어 강도를 만들지 않습니다")
                                         : QStringLiteral("1배치 강도와 목표점으로 직선을 정할 수 없어 "
                                                          "3배치 강도를 만들지 않습니다"));
            } else {
                for (int j = 0; j < 3; ++j) {
                    b3.S[size_t(j)] = g.S[size_t(j)];
                    if (g.S[size_t(j)].ok()) b3.GEN_S = design::with_mark(b3.GEN_S, j, true);
                }
            }
            after.MOWC = g.MOWC, after.MOWA = g.MOWA, after.MOCE = g.MOCE;
        }
    }

    std::array<Num, 3> means, wcs;
    std::vector<design::LinePoint> points;
    for (int i = 0; i < 3; ++i) {
        means[size_t(i)] = design::batch_mean(after.batch[size_t(i)].S);
        wcs[size_t(i)] = after.batch[size_t(i)].WC;
        points.push_back({wcs[size_t(i)], means[size_t(i)]});
    }
    const design::ChartPoints& chart = state_.chart =
        design::chart_points(means, wcs, after.MOSTR, after.CHWC);
    state_.line = design::wc계산(screen_, points, after.MOSTR, after.TSL);
    out.warning_line << state_.line.notes;
    // The diameter is kept as a text: only a text that is a number gives one.
    if (const QString bigo = rec.BIGO.trimmed(); !bigo.isEmpty()) {
        if (check_number(bigo, NumberShape{}) == NumberCheck::Fits)
            state_.bbigo = plain_number(bigo).toDouble();
        else
            out.warning_line
                << QStringLiteral("공시체지름 '%1'은(는) 숫자가 아니어서 지름으로 쓰지 않았습니다").arg(bigo);
    }
    state_.record = after;
    state_.valid = true;

    // The record.
    w.num("MOSLMP", d.key.SSLMP);
    w.num("WCSA", d.SSFM);
    if (first) w.num("GIWA", d.PWA), w.num("GISA", d.PSA);
    w.num("GIWC", rr.GIWC);
    w.num("NUMBER", rr.NUMBER);
    w.num("MOSTR", after.MOSTR);
    for (int i = 1; i <= 3; ++i) {
        const design::Trial& t = rr.batch[size_t(i - 1)];
        if (rr.wc_set) w.num(n("WC", i), t.WC);
        w.num(n("SCE", i), t.SCE), w.num(n("SSD", i), t.SSD), w.num(n("SGR", i), t.SGR);
        w.num(n("SAD", i), t.SAD), w.num(n("SWA", i), t.SWA);
        w.num(n("BCE", i), t.BCE), w.num(n("BSD", i), t.BSD), w.num(n("BGR", i), t.BGR);
        w.num(n("BAD", i), t.BAD), w.num(n("BWA", i), t.BWA);
        const design::Specimen& sp = nar.specimen[size_t(i - 1)];
        w.num(n("GUWC", i), sp.WC), w.num(n("GUSA", i), sp.SA), w.num(n("GUWA", i), sp.WA);
        w.num(n("GUCE", i), sp.CE);
        if (request.generate_trials) w.num(n("GUSL", i), sp.SL), w.num(n("GUAR", i), sp.AR);
    }
    if (request.generate_trials) w.text("GEN_GU", nar.GEN_GU);
    if (request.strength_line && first) {
        const design::TrialBatch& b3 = after.batch[2];
        for (int j = 1; j <= 3; ++j) w.num(QStringLiteral("S3%1").arg(j), b3.S[size_t(j - 1)]);
        w.text("GEN_S3", b3.GEN_S);
    }
    w.num("MOCE", after.MOCE), w.num("MOWA", after.MOWA), w.num("MOWC", after.MOWC);
    w.num("MAX_STR", chart.MAX_STR), w.num("MIN_STR", chart.MIN_STR);
    w.num("MAX_WC", chart.MAX_WC), w.num("MIN_WC", chart.MIN_WC);

    // The chart rows and the print copy of this PC.
    state_.chart_text =
        design::chart_text({chart.CH_W[0], chart.CH_W[1], chart.CH_W[2]},
                           {chart.CH_R[0], chart.CH_R[1], chart.CH_R[2]}, chart.CH_W[3], chart.CH_R[3]);
    state_.chart_object = design_line_chart(state_.chart_text).to_bytes();
    // The chart table writes each change at once: a value it holds already is not written again.
    if (Cursor* g = area_if_open(s, design_area::CHART)) {
        g->go_top();
        for (int k = 0; k < 4; ++k) {
            if (g->eof()) g->append_blank();
            set_field(*g, QStringLiteral("RR"),
                      chart.CH_R[size_t(k)].ok() ? Value(chart.CH_R[size_t(k)].value()) : Value());
            set_field(*g, QStringLiteral("WC"),
                      chart.CH_W[size_t(k)].ok() ? Value(chart.CH_W[size_t(k)].value()) : Value());
            g->skip(1);
        }
        g->go_top();
        set_field(*g, QStringLiteral("GEN1"), Value::binary(state_.chart_object));
    }
    if (Cursor* p = area_if_open(s, design_area::PRINT_COPY)) {
        p->go_top();
        if (!p->eof()) {
            Writer pw(*p);
            pw.text("DOCUNO", docuno);
            for (int i = 1; i <= 3; ++i) {
                const design::Specimen& sp = nar.specimen[size_t(i - 1)];
                pw.num(n("WC", i), sp.WC), pw.num(n("WA", i), sp.WA), pw.num(n("SA", i), sp.SA);
                pw.num(n("GUSL", i), after.GUSL[size_t(i - 1)]);
                pw.num(n("S1", i), after.batch[0].S[size_t(i - 1)]);
            }
            pw.text("GEN_GU", after.GEN_GU);
            pw.text("GEN_S1", after.batch[0].GEN_S);
        }
    }

    s.areas.select(design_area::DOCUMENT);
    out.commit = commit_document(doc, CommitKind::Running, design_recomputed_fields());
    out.ran = true;
    return out;
}

void DesignProcess::wc계산()
{
    if (!state_.valid) return;
    std::vector<design::LinePoint> points;
    for (const design::TrialBatch& b : state_.record.batch) points.push_back({b.WC, design::batch_mean(b.S)});
    if (Cursor* doc = shell_.areas.area(design_area::DOCUMENT)) state_.record.TSL = num(*doc, "TSL");
    state_.line = design::wc계산(screen_, points, state_.record.MOSTR, state_.record.TSL);
    refresh_values();
}

Cursor* DesignProcess::page2_row(bool make)
{
    Cursor* p = area_if_open(shell_, design_area::PAGE2);
    if (!p) return nullptr;
    return side_row(*p, shell_.g.ddocuno.to_text().trimmed(), make, false) ? p : nullptr;
}

design::Coefficients DesignProcess::coefficients()
{
    Cursor* k = area_if_open(shell_, design_area::COEFFICIENTS);
    if (!k || !side_row(*k, shell_.g.ddocuno.to_text().trimmed(), true, true)) return {};
    return {plain(*k, "토목A"), plain(*k, "토목B"), plain(*k, "분자"), plain(*k, "분모")};
}

std::array<Num, 4> DesignProcess::stored_coefficients()
{
    Cursor* k = area_if_open(shell_, design_area::COEFFICIENTS);
    if (!k || !side_row(*k, shell_.g.ddocuno.to_text().trimmed(), false, false)) return {};
    return {num(*k, "토목A"), num(*k, "토목B"), num(*k, "분자"), num(*k, "분모")};
}

bool DesignProcess::write_coefficients(std::initializer_list<std::pair<design::CoefficientBox, Num>> values)
{
    Cursor* k = area_if_open(shell_, design_area::COEFFICIENTS);
    if (!k || !side_row(*k, shell_.g.ddocuno.to_text().trimmed(), true, true)) return false;
    for (const auto& [box, v] : values) {
        const char* field = box == design::CoefficientBox::A           ? "토목A"
                            : box == design::CoefficientBox::B         ? "토목B"
                            : box == design::CoefficientBox::Numerator ? "분자"
                                                                       : "분모";
        set_field(*k, QString::fromUtf8(field), v.ok() ? Value(v.value()) : Value());
    }
    return commit_or_keep(*k);
}

bool delete_design_documents(Shell& shell, Cursor& doc, double a, double b, const std::function<void()>& mark)
{
    // What the document table holds pending (another PC's lock kept it out) is stored first:
    // a delete that is rolled back must not take it along.
    if (doc.has_changes() &&
        commit_document(doc, CommitKind::Running, design_recomputed_fields()) == CommitOutcome::Pending) {
        messages().warn(QStringLiteral("'%1' 표에 아직 저장하지 못한 내용이 있어 지금은 삭제할 수 없습니다.\r"
                                       "잠시 후 다시 하십시오.")
                            .arg(doc.table()));
        return false;
    }
    std::shared_ptr<Database> db = doc.database();
    if (!db) return false;
    const double lo = std::min(a, b), hi = std::max(a, b);
    // The side tables are read once before the transaction, so that nothing the engine keeps
    // of them is first made inside a transaction that may be rolled back.
    std::vector<std::unique_ptr<Cursor>> sides;
    for (const QString& table : {kPage2Table, kCoefficientTable}) {
        if (!db->has_table(table)) continue;
        auto c = std::make_unique<Cursor>(db, table, table.toLower() + QStringLiteral("_delete"));
        c->set_buffering(Buffering::Table);
        c->go_top();
        sides.push_back(std::move(c));
    }
    bool ok = false;
    try {
        DatabaseTransaction tx(*db);
        mark();
        for (auto& c : sides)
            c->delete_where([lo, hi](const Cursor& r) {
                const QString d = r.get("DOCUNO").to_text().trimmed();
                const double v = text_value(d);
                return !d.isEmpty() && v >= lo && v <= hi;
            });
        if (commit_document(doc, CommitKind::Running, design_recomputed_fields()) == CommitOutcome::Pending)
            throw Error(QStringLiteral("다른 컴퓨터에서 '%1' 표를 쓰고 있습니다").arg(doc.table()));
        for (auto& c : sides)
            if (!c->commit_all())
                throw Error(QStringLiteral("다른 컴퓨터에서 '%1' 표를 쓰고 있습니다").arg(c->table()));
        tx.commit();
        ok = true;
    } catch (const Error& e) {
        messages().warn(
            QStringLiteral("서류를 삭제하지 못했습니다. 자료는 바뀌지 않았습니다.\r") + e.message(),
            QStringLiteral("삭제"));
    }
    // Nothing of a delete that did not go through stays pending to be stored later.
    if (!ok) {
        doc.revert_all();
        for (auto& c : sides) c->revert_all();
    }
    doc.refresh();
    // The screens' own cursors on the side tables read the rows as they now stand.
    for (int area : {design_area::PAGE2, design_area::COEFFICIENTS})
        if (Cursor* c = shell.areas.area(area);
            c && (c->table() == kPage2Table || c->table() == kCoefficientTable))
            c->refresh();
    return ok;
}

}  // namespace kv
