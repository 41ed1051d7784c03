// The design process's values by name: the report variables the page layouts print, and
// the working values of the last recompute under the names the screens and workbooks use.
#include <QSet>

#include "shell/design/design_process.h"

namespace kv {

using design::Num;

namespace {

Value of(Num v) { return v.ok() ? Value(v.value()) : Value(); }

// The report variables of a screen, empty, with room for a run's values beside them: made
// once, as the names depend on the screen alone.
const QHash<QString, Value>& blank_report_values(design::Screen screen)
{
    static QHash<int, QHash<QString, Value>> made;
    auto it = made.constFind(int(screen));
    if (it == made.constEnd()) {
        const QStringList names = design::report_variable_names(screen);
        QHash<QString, Value> v;
        v.reserve(4 * names.size());
        for (const QString& name : names) v.insert(name.toUpper(), Value(QString()));
        it = made.insert(int(screen), v);
    }
    return *it;
}

}  // namespace

QHash<QString, Value> design_mark_values(const design::DesignRecord& rec)
{
    // "모의 데이터" beside each value a generator made, by the value's field: GEN_T_SL1, GEN_T_S23,
    // GEN_T_GUAR2 ...
    QHash<QString, Value> v;
    auto add = [&v](const QString& name, const QString& text) { v.insert(name.toUpper(), Value(text)); };
    auto nk = [](const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); };
    auto marks_of = [&](const QString& field) -> QString {
        const auto slot = design::mark_of_field(field);
        if (!slot) return {};
        if (slot->field == QLatin1String("GEN_GU")) return rec.GEN_GU;
        const int i = slot->field.right(1).toInt();
        const design::TrialBatch& b = rec.batch[size_t(i - 1)];
        return slot->field.startsWith(QLatin1String("GEN_B")) ? b.GEN_B : b.GEN_S;
    };
    QStringList generated;
    for (int i = 1; i <= 3; ++i) {
        generated << nk("SL", i) << nk("AR", i) << nk("GUSL", i) << nk("GUAR", i);
        for (int j = 1; j <= 3; ++j) generated << QStringLiteral("S%1%2").arg(i).arg(j);
    }
    QSet<QString> marked_fields;
    for (const QString& field : generated) {
        const auto slot = design::mark_of_field(field);
        const bool marked = slot && design::is_marked(marks_of(field), slot->position);
        if (marked) marked_fields.insert(field);
        add(QStringLiteral("GEN_T_") + field, marked ? QStringLiteral("모의 데이터") : QString());
    }
    // Beside a line that prints several of them: trial batch i (its slump or air), the
    // strengths of batch i, specimen batch i (its slump or air), and any strength at all
    // (the line and its chart are drawn from them).
    auto any = [&](const QStringList& fields) {
        for (const QString& field : fields)
            if (marked_fields.contains(field)) return QStringLiteral("모의 데이터");
        return QString();
    };
    QStringList strengths;
    for (int i = 1; i <= 3; ++i) {
        QStringList batch;
        for (int j = 1; j <= 3; ++j) batch << QStringLiteral("S%1%2").arg(i).arg(j);
        strengths << batch;
        add(nk("GEN_T_BATCH", i), any({nk("SL", i), nk("AR", i)}));
        add(nk("GEN_T_STR", i), any(batch));
        add(nk("GEN_T_SPEC", i), any({nk("GUSL", i), nk("GUAR", i)}));
    }
    add(QStringLiteral("GEN_T_STRENGTHS"), any(strengths));
    return v;
}

void DesignProcess::refresh_values()
{
    // The report variables are there, empty, before any run and after a run that stopped.
    QHash<QString, Value> v = blank_report_values(screen_);
    auto add = [&v](const QString& name, const Value& value) { v.insert(name.toUpper(), value); };
    auto num = [&](const QString& name, Num value) { add(name, of(value)); };
    auto nk = [](const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); };

    add(QStringLiteral("기준설명"), design::기준설명());
    const QStringList method = design::기준설명().split(QChar(13));
    for (int k = 1; k <= 12; ++k) add(QStringLiteral("기준설명%1").arg(k), method.value(k - 1));
    add(QStringLiteral("nn"), QString());
    add(QStringLiteral("FT1"), design::FT1);
    add(QStringLiteral("FT2"), design::FT2);
    add(QStringLiteral("FT3"), design::FT3);
    if (!state_.valid) {
        // Every value a run gives is there as well, blank: what prints of a document without
        // a result is nothing, never a figure of another document.
        for (const QString& name : run_value_names())
            if (!v.contains(name)) v.insert(name, Value());
        values_ = v;
        return;
    }
    const DesignState& st = state_;
    const design::DesignResult& d = st.design;
    const design::RecomputeResult& rr = st.recompute;
    const design::NarrativeResult& nar = st.narrative;
    const design::LineResult& line = st.line;
    const design::FinalMix& f = rr.fin;
    const design::Conditions& c = st.input.cond;
    const bool second = screen_ == design::Screen::Second;

    for (auto it = nar.texts.begin(); it != nar.texts.end(); ++it) add(it.key(), it.value());
    for (auto it = rr.texts.begin(); it != rr.texts.end(); ++it) add(it.key(), it.value());
    add(QStringLiteral("nn"), line.nn);

    // The specification key and the design calculation.
    add("GGU", st.input.TYPE.trimmed());
    add("GGM", d.key.GGM);
    add("HC", d.key.HC);
    add("SSLMP", d.key.SSLMP);
    add("TTYPE", d.TTYPE);
    add("PJPC1", st.input.PJPC);
    num("MOAR", st.input.PYAR);
    add("nnwc", st.input.nnwc);
    const QList<QPair<const char*, double>> scalars{
        {"SSBIJU", d.SSBIJU},   {"CCBIJ", d.CCBIJ},
        {"SSFM", d.SSFM},       {"WW2", d.WW2},
        {"PPWC", d.PPWC},       {"PPFM", d.PPFM},
        {"PPSL", d.PPSL},       {"PPAR", d.PPAR},
        {"PSA", d.PSA},         {"PWA", d.PWA},
        {"PPSA", d.PSA},        {"PPWA", d.PWA},
        {"GGISA", d.PSA},       {"GGIWA", d.PWA},
        {"SSSJ", d.SSSJ},       {"SSS", d.SSS},
        {"MMFM", d.MMFM},       {"AAIR1", d.AAIR1},
        {"AAIR", d.AAIR},       {"MMUL", d.MMUL},
        {"JJAN", d.JJAN},       {"NNC1", d.NNC1},
        {"NNC", d.NNC},         {"SSC1", d.SSC1},
        {"SSC", d.SSC},         {"KKC1", d.KKC1},
        {"KKC", d.KKC},         {"HHSY1", d.HHSY1},
        {"HHSY2", d.HHSY2},     {"HHSY3", d.HHSY3},
        {"GGUN", d.GGUN},       {"TTOM", d.TTOM},
        {"BBMO", d.BBMO},       {"BBJA", d.BBJA},
        {"KKGD1", d.KKGD1},     {"BUNJA", d.BUNJA},
        {"BUNMO", d.BUNMO},     {"SSO", d.SSO},
        {"s_VVV", d.s_VVV},     {"VVV", d.s_VVV},
        {"AAOD", d.AAOD},       {"BGADO", d.BGADO},
        {"GWCP", d.GWCP},       {"TWCP", d.TWCP},
        {"WCP", d.WCP},         {"SAFM", d.SAFM},
        {"SASL", d.SASL},       {"SAWC", d.SAWC},
        {"SAAR", d.SAAR},       {"SAGI", d.SAGI},
        {"PRSAIR", d.PRSAIR},   {"PYSA", d.PYSA},
        {"PRSA", d.PRSA},       {"WASL", d.WASL},
        {"WAAR", d.WAAR},       {"WASA", d.WASA},
        {"WAGI", d.WAGI},       {"v_nnwc", d.v_nnwc},
        {"PRWAIR", d.PRWAIR},   {"PYWA", d.PYWA},
        {"PRWA", d.PRWA},       {"TCEM", d.TCEM},
        {"CEM", d.CEM},         {"FLY", d.FLY},
        {"FLY4", d.FLY4},       {"ADMP", d.ADMP},
        {"ADMJ", d.ADMJ},       {"AEMC", d.AEMC},
        {"AEMK", d.AEMK},       {"AP", d.AP},
        {"AJ", d.AJ},           {"AC", d.AC},
        {"AK", d.AK},           {"BOWAT", d.BOWAT},
        {"BOWAT1", d.BOWAT1},   {"BOWAT2", d.BOWAT2},
        {"cv1", d.cv1},         {"cv2", d.cv2},
        {"cv3", d.cv3},         {"cv4", d.cv4},
        {"TS", d.TS},           {"S1", d.S1},
        {"S2", d.S2},           {"S3", d.S3},
        {"TG", d.TG},           {"G", d.G},
        {"GBIJU", d.GBIJU},     {"UTW1", d.UTW1},
        {"WWATER1", d.WWATER1}, {"WWATER2", d.WWATER2},
    };
    for (const auto& [name, value] : scalars) add(QString::fromLatin1(name), value);
    add(QStringLiteral("골재체적"), d.골재체적);
    add("HJS", d.HJS_ok ? Value(d.HJS) : Value());
    for (int k = 1; k <= 4; ++k) {
        add(nk("G", k), d.Gk[size_t(k - 1)]);
        add(nk("CCSY", k), d.CCSY[size_t(k - 1)]);
        add(nk("GGJONG", k), c.gjong[size_t(k - 1)]);
        add(nk("GGBIJU", k), c.gbiju[size_t(k - 1)]);
    }
    for (int k = 1; k <= 3; ++k) {
        add(nk("SSBIJU", k), c.sbiju_n[size_t(k - 1)]);
        add(QStringLiteral("SS%1PRO").arg(k), c.s_pro[size_t(k - 1)]);
    }
    add("CCBIJ2", c.cbij[1]);
    add("CCBIJ3", c.cbij[2]);
    add("CCBIJ4", c.cbij4);
    add("AADQ", c.adq[0]);
    add("MMULT", c.mult[0]);
    for (int k = 1; k <= 3; ++k) add(nk("AADQ", k), c.adq[size_t(k)]), add(nk("MMULT", k), c.mult[size_t(k)]);
    add("v_vv", c.vv);
    add("SSDATE", c.sdate);
    add("ss_man", c.s_man);
    add("bbigo", st.bbigo);

    // The recompute: base W/C, the W/C range, the final quantities per m³.
    num("GIWC", rr.GIWC);
    add(QStringLiteral("하한"), rr.하한);
    add(QStringLiteral("상한"), rr.상한);
    num("INW1", f.W1), num("INW2", f.W2);
    num("FCEM", f.FCEM), num("FLY1", f.FLY1), num("FLY2", f.FLY2);
    // The second screen's C4 takes the name of the first screen's third binder of the calculation.
    if (second)
        num("FLY3", f.FLY3);
    else
        add("FLY3", d.FLY3);
    for (int k = 1; k <= 3; ++k) num(nk("INS", k), f.S[size_t(k - 1)]);
    for (int k = 1; k <= 4; ++k) num(nk("ING", k), f.G[size_t(k - 1)]), num(nk("INA", k), f.A[size_t(k - 1)]);
    num("UTW", f.UTW);

    // The narrative's boxes.
    num(QStringLiteral("목표_A"), nar.목표_A);
    num(QStringLiteral("목표_B"), nar.목표_B);
    num("Text23", nar.Text23), num("Text24", nar.Text24), num("Text25", nar.Text25),
        num("Text27", nar.Text27);
    if (second) {
        // The document bar's coefficient boxes show the document's row.
        add(QStringLiteral("배합강도"), d.BGADO);
        add(QStringLiteral("k강도"), d.KKGD1);
        add(QStringLiteral("분모"), st.input.coeff.분모);
        add(QStringLiteral("분자"), st.input.coeff.분자);
        add(QStringLiteral("목표_A"), st.input.coeff.토목A);
        add(QStringLiteral("목표_B"), st.input.coeff.토목B);
        add("ttype", nar.ttype);
    }

    const QHash<QString, Value> marks = design_mark_values(st.record);
    for (auto it = marks.begin(); it != marks.end(); ++it) add(it.key(), it.value());

    // The line and the chart.
    add("Text28", line.A_text);
    add("Text29", line.B_text);
    add("wc", line.WC_text);
    // The working of the line as the pages print it, one value per line.
    const QStringList working = line.nn.split(QChar(13));
    for (int k = 1; k <= 10; ++k) add(nk("nn", k), working.value(k - 1));
    // The C/W of each batch as the line took it (none when the line left a batch out).
    for (int k = 1; k <= 3; ++k)
        add(nk("CW", k), line.ok && line.a.size() == 3 ? Value(line.a[size_t(k - 1)]) : Value());
    num(QStringLiteral("최종_wc"), st.record.TSL);
    num(QStringLiteral("목표_wc"), st.record.CHWC);
    num(QStringLiteral("목표_강도"), st.record.MOSTR);
    // The chart the pages print: the line of this run, never the chart table's last drawing.
    add(QStringLiteral("WC_CHART"), Value::binary(st.chart_object));
    num(QStringLiteral("X축조정값"), st.chart.X축조정값);
    num(QStringLiteral("Y축조정값"), st.chart.Y축조정값);
    values_ = v;
}

namespace {

bool is_point_array(const QString& key)
{
    return key == QLatin1String("CH_D") || key == QLatin1String("CH_T") || key == QLatin1String("CH_R") ||
           key == QLatin1String("CH_W");
}

}  // namespace

const QStringList& DesignProcess::run_value_names() const
{
    static QHash<int, QStringList> names;
    const auto it = names.constFind(int(screen_));
    if (it != names.constEnd()) return *it;
    DesignProcess probe(shell_, screen_);
    probe.state_.valid = true;
    probe.refresh_values();
    return *names.insert(int(screen_), probe.values_.keys());
}

bool DesignProcess::names_value(const QString& name) const
{
    const QString key = name.toUpper();
    return is_point_array(key) || values_.contains(key);
}

NamedValues::Resolver DesignProcess::resolver() const
{
    return [this](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        const QString key = name.toUpper();
        if (indices.size() == 1 && is_point_array(key)) {
            const int k = indices.first();
            if (!state_.valid) return k >= 1 && k <= 4 ? std::optional<Value>(Value()) : std::nullopt;
            const design::ChartPoints& p = state_.chart;
            const std::array<Num, 4>* arr = key == QLatin1String("CH_D")   ? &p.CH_D
                                            : key == QLatin1String("CH_T") ? &p.CH_T
                                            : key == QLatin1String("CH_R") ? &p.CH_R
                                            : key == QLatin1String("CH_W") ? &p.CH_W
                                                                           : nullptr;
            if (arr) return k >= 1 && k <= 4 ? std::optional<Value>(of((*arr)[size_t(k - 1)])) : std::nullopt;
        }
        if (!indices.isEmpty()) return std::nullopt;
        const auto it = values_.constFind(key);
        if (it == values_.constEnd()) return std::nullopt;
        return *it;
    };
}

}  // namespace kv
