#include "shell/design/prt_ynasa.h"

#include <QDir>
#include <QFileInfo>

#include "base/error.h"
#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/design/four_batch_process.h"
#include "shell/design/prt_nasatest.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kKind = QStringLiteral("YNASATEST");

const QSet<QString>& report_names()
{
    static const QSet<QString> names = [] {
        QSet<QString> n;
        for (const QString& v : design::ynasa::variable_names()) n.insert(v.toUpper());
        for (int i = 1; i <= 12; ++i) n.insert(QStringLiteral("기준설명%1").arg(i));
        for (int i = 1; i <= 10; ++i) n.insert(QStringLiteral("NN%1").arg(i));
        n.insert(QStringLiteral("WC_CHART"));
        return n;
    }();
    return names;
}

// The marks the narrative prints beside the values the record stores as drawn.
void mark_input(const design::FourRecord& rec, design::ynasa::Input& in)
{
    for (size_t k = 0; k < 4; ++k)
        in.trial[k].generated =
            design::is_marked(rec.batch[k].GEN_B, 0) || design::is_marked(rec.batch[k].GEN_B, 1);
    for (size_t i = 0; i < 3; ++i) {
        in.specimen[i].generated =
            design::is_marked(rec.GEN_GU, int(i)) || design::is_marked(rec.GEN_GU, 3 + int(i));
        in.strengths_generated[i] = rec.GEN_S[i].contains(QLatin1Char('1'));
    }
}

// The values a page prints: the report's when its last run was of `docuno`, blank for every
// one of its names otherwise; the globals and fields through the shell's names. The "모의
// 데이터" marks are those the printed record stores, whatever the last run gave.
NamedValues::Resolver page_values(const YnasaReport* report, const QString& docuno)
{
    const NamedValues::Resolver names = shell().names.resolver();
    if (!report) return names;
    const bool ours = report->valid_for(docuno);
    const NamedValues::Resolver own = report->resolver();
    QMap<QString, QString> marks;
    if (const Cursor* doc = shell().areas.area(design_area::DOCUMENT)) {
        design::ynasa::Input in;
        mark_input(read_four_record(*doc), in);
        marks = design::ynasa::mark_texts(in);
    }
    return [=](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        if (indices.isEmpty())
            if (const auto it = marks.constFind(name.toUpper()); it != marks.constEnd()) return Value(*it);
        if (YnasaReport::names_value(name)) return ours ? own(name, indices) : std::optional<Value>(Value());
        return names(name, indices);
    };
}

}  // namespace

QString ynasa_page_key(int page) { return kKind + QString::number(page); }

int ynasa_page_of(const QString& key) { return design_page_of(kKind, kYnasaPages, key); }

QString ynasa_folder() { return shell().resolve(QStringLiteral("print")); }
QString ynasa_saved_folder() { return shell().resolve(QStringLiteral("print\\FRX")); }
QString ynasa_layout(int page) { return Layout::find(ynasa_folder(), ynasa_page_key(page)); }

void YnasaReport::set(const QString& docuno, const design::ynasa::Output& out)
{
    valid_ = true;
    docuno_ = docuno.trimmed();
    failure_.clear();
    values_.clear();
    for (auto it = out.texts.begin(); it != out.texts.end(); ++it)
        values_.insert(it.key().toUpper(), Value(it.value()));
    // The two regression texts line by line, as a page prints one line per field.
    const auto split = [this](const QString& stem, const QString& text, int lines) {
        const QStringList parts = text.split(QChar(13));
        for (int i = 1; i <= lines; ++i) values_.insert(stem + QString::number(i), Value(parts.value(i - 1)));
    };
    split(QStringLiteral("기준설명"), out.texts.value(QStringLiteral("기준설명")), 12);
    split(QStringLiteral("NN"), out.texts.value(QStringLiteral("NN")), 10);
}

void YnasaReport::fail(const QString& docuno, const QString& message)
{
    valid_ = false;
    docuno_ = docuno.trimmed();
    failure_ = message.trimmed().isEmpty() ? QStringLiteral("배합설계 계산이 실패했습니다") : message;
    values_.clear();
}

void YnasaReport::set_chart(const QByteArray& chart_object)
{
    if (valid_) values_.insert(QStringLiteral("WC_CHART"), Value::binary(chart_object));
}

QString YnasaReport::failure(const QString& docuno) const
{
    return !valid_ && docuno_ == docuno.trimmed() ? failure_ : QString();
}

NamedValues::Resolver YnasaReport::resolver() const
{
    const QHash<QString, Value> v = values_;
    return [v](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        if (!indices.isEmpty()) return std::nullopt;
        const auto it = v.find(name.toUpper());
        if (it == v.end()) return std::nullopt;
        return *it;
    };
}

bool YnasaReport::names_value(const QString& name) { return report_names().contains(name.toUpper()); }

design::ynasa::Input ynasa_input(const FourState& st)
{
    namespace y = design::ynasa;
    y::Input in;
    const MixWorking& w = st.working;
    const design::FourEngine& fe = st.engine;
    const design::FourRecord& rec = st.record;
    y::Engine& e = in.e;
    e.G = st.key.GGM;
    e.Fck = st.key.HC.or_0();
    e.type_slump = st.key.SSLMP.or_0();
    e.ssdate = w.ssdate, e.S_MAN = w.ssman.trimmed();
    e.hjs = w.hjs, e.aaod = w.aaod, e.bgado = w.bgado, e.wcp = w.wcp;
    e.building = fe.building;
    e.bbja = fe.bbja, e.bbmo = fe.bbmo, e.kkgd1 = fe.kkgd1, e.bunja = fe.bunja, e.bunmo = fe.bunmo;
    e.v_vv = w.v_vv, e.vvv = fe.vvv;
    e.aadq = fe.aadq;
    // The densities and shares the batches were computed with.
    e.ccbij = fe.ccbij, e.ccbij2 = fe.ccbij2, e.ccbij3 = fe.ccbij3, e.hhsy1 = fe.hhsy1, e.hhsy2 = fe.hhsy2;
    for (size_t j = 0; j < 3; ++j) e.ggjong[j] = w.ggjong[j], e.ggbiju[j] = w.ggbiju[j];
    e.gbiju = fe.gbiju, e.ssbiju = fe.ssbiju, e.ssbiju1 = fe.ssbiju1, e.ssbiju2 = fe.ssbiju2;
    e.ss1pro = fe.ss1pro, e.ss2pro = fe.ss2pro, e.ssfm = w.ssfm;
    e.psa = w.psa, e.pwa = w.pwa;
    e.ppfm = w.ppfm, e.mmfm = w.mmfm, e.safm = w.safm, e.sso = w.sso, e.ppsl = w.ppsl, e.sssj = w.sssj;
    e.sasl = w.sasl, e.ppwc = w.ppwc, e.mmul = w.mmul, e.sawc = w.sawc, e.aair1 = w.aair1,
    e.prsair = w.prsair;
    e.saar = w.saar, e.nnc1 = w.nnc1, e.ssc1 = w.ssc1, e.kkc1 = w.kkc1, e.prsa = w.prsa;
    e.sss = w.sss, e.wasl = w.wasl, e.pysa = w.pysa, e.jjan = w.jjan, e.wasa = w.wasa, e.aair = w.aair;
    e.prwair = w.prwair, e.waar = w.waar, e.nnc = w.nnc, e.ssc = w.ssc, e.kkc = w.kkc, e.prwa = w.prwa;

    in.Ts = rec.MOSLMP, in.Ta = rec.PYAR, in.s = rec.PJPC, in.NWC = rec.NWC;
    in.TNO = rec.TNO, in.AJEJO = rec.AJEJO;
    in.wc_before_cap = st.strength.WCP, in.wc_after_cap = st.strength.WC;
    for (size_t k = 0; k < 4; ++k) {
        const design::FourBatch& b = rec.batch[k];
        y::Trial& t = in.trial[k];
        t.WC = b.WC, t.SA = b.SA, t.WA = b.WA, t.SL = b.SL, t.AR = b.AR, t.MI = b.MI, t.BI = b.BI;
        // Batch 4 is printed with the water its chain reached, the figure batch 3's result
        // prints; the target water it then takes is the specimen batches'.
        if (k == 3 && st.adjustment.WA4_chain.ok()) t.WA = st.adjustment.WA4_chain;
        if (k < 3) {
            const design::ChainStep& c = st.adjustment.step[k];
            t.dWs = c.dWs, t.dWa = c.dWa, t.dSa = c.dSa, t.dSw = c.dSw, t.dWsa = c.dWsa;
            t.SA_next = c.SA_next, t.WA_next = c.WA_next;
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        y::SpecimenBatch& sp = in.specimen[i];
        sp.WC = rec.GUWC[i], sp.SA = rec.GUSA[i], sp.WA = rec.GUWA[i], sp.SL = rec.GUSL[i],
        sp.AR = rec.GUAR[i];
        sp.MI = rec.batch[i].MI;
    }
    mark_input(rec, in);
    in.CHWC = rec.CHWC, in.PYOSA = rec.PYOSA, in.MOWA = rec.MOWA, in.MOCE = rec.MOCE, in.MOSTR = rec.MOSTR;
    in.PYOWA = rec.PYOWA;
    const design::FourLine& l = st.line;
    in.reg.a = l.a, in.reg.M = l.M, in.reg.aa = l.aa, in.reg.sa = l.a_sum, in.reg.aM = l.aM,
    in.reg.sM = l.M_sum;
    in.reg.A = l.A, in.reg.B = l.B, in.reg.c = l.c;
    return in;
}

YnasaReport ynasa_report(const FourState& st)
{
    YnasaReport r;
    if (st.valid) {
        r.set(st.docuno, design::ynasa::build(ynasa_input(st)));
        r.set_chart(st.chart_object);
    } else if (!st.failure.isEmpty())
        r.fail(st.docuno, st.failure);
    return r;
}

QString ynasa_print_refusal(const YnasaReport* report)
{
    const QString docuno = globals().ddocuno.to_text().trimmed();
    return design_print_refusal(docuno, !report || report->valid_for(docuno),
                                report ? report->failure(docuno) : QString());
}

void prt_ynasa(int mode, int page, const YnasaReport* report, const PrintRequest& req)
{
    // A document whose calculation failed has no report of its own to print.
    if (report) {
        const QString failed = report->failure(globals().ddocuno.to_text());
        if (!failed.isEmpty())
            throw Error(QStringLiteral("설계 계산이 되지 않아 인쇄할 수 없습니다: ") + failed);
    }
    DesignPages set;
    set.kind = kKind;
    set.folder = ynasa_folder();
    set.pages = kYnasaPages;
    set.key = ynasa_page_key;
    set.layout = ynasa_layout;
    print_design_pages(
        mode, page, set, [report](const QString& docuno) { return page_values(report, docuno); }, req);
}

void ynasa_copy_defaults(bool save, int first, int last)
{
    const QString from_dir = save ? ynasa_folder() : ynasa_saved_folder();
    const QString to_dir = save ? ynasa_saved_folder() : ynasa_folder();
    QStringList sources;
    for (int n = first; n <= last; ++n) {
        const QString f = Layout::find(from_dir, ynasa_page_key(n));
        if (f.isEmpty())
            throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(ynasa_page_key(n), from_dir));
        sources << f;
    }
    if (!QDir().mkpath(to_dir)) throw Error(QStringLiteral("폴더를 만들 수 없습니다: ") + to_dir);
    for (const QString& f : sources) Layout::copy_file(f, QDir(to_dir).filePath(QFileInfo(f).fileName()));
}

}  // namespace kv
