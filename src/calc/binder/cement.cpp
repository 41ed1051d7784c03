#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

namespace {

// One item: its reading (none: not tested), its limit, and whether the report's kind asks
// for it.
struct Item {
    std::optional<double> value;
    Limit limit;
    bool required = false;
};

Judged judge_item(const Item& it)
{
    if (!it.value) return Judged::NoReading;
    return meets(*it.value, it.limit) ? Judged::Pass : Judged::Fail;
}

// The rounded strength mean of one age over the specimens made, as text of `width`; none,
// and blanks, while no specimen of the age was made.
std::optional<double> strength_mean(const Record& r, const QString& age, int width, QString& text)
{
    const QString stem = QStringLiteral("STR") + age;
    const double m =
        mean_present({reading(r, stem + u'1'), reading(r, stem + u'2'), reading(r, stem + u'3')});
    if (m == 0) {
        text = QString(width, u' ');
        return std::nullopt;
    }
    text = num_to_text(m, width, 1);
    return text_value(text);
}

// A final set of hours and minutes; none when not typed.
std::optional<double> final_set(const Record& r)
{
    const double h = set_hours(r.value(QStringLiteral("JONG")).to_text());
    if (h == 0) return std::nullopt;
    return h;
}

QString freshness_words(double hn)
{
    if (hn == 0) return QString(12, u' ');
    return hn < 1 ? QStringLiteral("한도견본이하") : QStringLiteral("한도견본이상");
}

}  // namespace

Outcome cement_acceptance(const Record& r)
{
    Outcome o;
    const Words w = cement_words();
    QString s3, s7, s28;
    const auto m3 = strength_mean(r, QStringLiteral("3"), 4, s3);
    const auto m7 = strength_mean(r, QStringLiteral("7"), 4, s7);
    const auto m28 = strength_mean(r, QStringLiteral("28"), 4, s28);
    const double hn = reading(r, QStringLiteral("HN"));
    // 0 is "not tested" on this report. The physical items are what the report's overall
    // verdict rests on, so a report missing one of them is not passed; the chemical items
    // and the freshness count when they were tested.
    const QList<Item> items = {
        {made(r, QStringLiteral("CHO")), {60, Sense::AtLeast}, true},
        {final_set(r), {10, Sense::AtMost}, true},
        {m3, {12.5, Sense::AtLeast}, true},
        {m7, {22.5, Sense::AtLeast}, true},
        {m28, {42.5, Sense::AtLeast}, true},
        {made(r, QStringLiteral("BIPYO")), {2800, Sense::AtLeast}, true},
        {made(r, QStringLiteral("OT")), {0.8, Sense::AtMost}, true},
        {made(r, QStringLiteral("M")), {5.0, Sense::AtMost}},
        {made(r, QStringLiteral("C")), {3.0, Sense::AtMost}},
        {made(r, QStringLiteral("A")), {3.5, Sense::AtMost}},
        {made(r, QStringLiteral("K")), {3.0, Sense::AtMost}},
        {made(r, QStringLiteral("HN")), {1, Sense::AtLeast}},
    };
    QList<ItemVerdict> judged;
    for (int i = 0; i < items.size(); ++i) {
        judged << ItemVerdict{judge_item(items[i]), items[i].required};
        o.values.insert(QStringLiteral("p%1").arg(i + 1), word(judged.last().state, w));
    }
    o.values.insert(QStringLiteral("str3"), s3);
    o.values.insert(QStringLiteral("str7"), s7);
    // The overall verdict waits for the 28-day strength.
    o.values.insert(QStringLiteral("str28"), m28 ? s28 : QString(3, u' '));
    o.values.insert(QStringLiteral("jp"), m28 ? word(overall(judged), w) : w.blank);
    o.values.insert(QStringLiteral("h"), freshness_words(hn));
    o.values.insert(QStringLiteral("JONG_T"), set_time_text(r.value(QStringLiteral("JONG")).to_text()));
    return o;
}

Outcome slag_cement(const Record& r)
{
    Outcome o;
    const Words w = cement_words();
    const int kind = int(reading(r, QStringLiteral("GORO")));
    struct KindLimits {
        double s3, s7, s28, so3, surface;
    };
    const KindLimits k = kind == 2   ? KindLimits{6.0, 12.0, 28.0, 4.0, 3000}
                         : kind == 3 ? KindLimits{5.0, 10.0, 27.0, 4.5, 3300}
                                     : KindLimits{7.0, 15.0, 28.0, 3.0, 3000};
    o.values.insert(QStringLiteral("t_str3"), num_to_text(k.s3, 4, 1).trimmed() + QStringLiteral(" 이상"));
    o.values.insert(QStringLiteral("t_str7"), num_to_text(k.s7, 4, 1).trimmed() + QStringLiteral(" 이상"));
    o.values.insert(QStringLiteral("t_str28"), num_to_text(k.s28, 4, 1).trimmed() + QStringLiteral(" 이상"));
    o.values.insert(QStringLiteral("t_so3"), num_to_text(k.so3, 4, 1).trimmed() + QStringLiteral(" 이하"));
    o.values.insert(QStringLiteral("t_bipyo"), QString::number(int(k.surface)) + QStringLiteral(" 이상"));
    o.values.insert(QStringLiteral("t_ot"),
                    num_to_text(kSlagAutoclaveLimit, 4, 1).trimmed() + QStringLiteral(" 이하"));

    QString s3, s7, s28;
    const auto m3 = strength_mean(r, QStringLiteral("3"), 5, s3);
    const auto m7 = strength_mean(r, QStringLiteral("7"), 5, s7);
    const auto m28 = strength_mean(r, QStringLiteral("28"), 5, s28);
    const double hn = reading(r, QStringLiteral("HN"));
    // The items whose 0 the report judges (soundness, magnesia, sulphur trioxide, ignition
    // loss, slag content) are the ones it always asks for: a typed 0 is judged as a reading,
    // a value never typed is not (it was a pass without a reading) and keeps the report from
    // passing. The others are "not tested" at 0 and count only when tested.
    const QList<Item> items = {
        {made(r, QStringLiteral("CHO")), {60, Sense::AtLeast}},
        {final_set(r), {10, Sense::AtMost}},
        {m3, {k.s3, Sense::AtLeast}},
        {m7, {k.s7, Sense::AtLeast}},
        {m28, {k.s28, Sense::AtLeast}},
        {made(r, QStringLiteral("BIPYO")), {k.surface, Sense::AtLeast}},
        {typed(r, QStringLiteral("OT")), {kSlagAutoclaveLimit, Sense::AtMost}, true},
        {made(r, QStringLiteral("SUWA7")), {70, Sense::AtMost}},
        {made(r, QStringLiteral("SUWA28")), {80, Sense::AtMost}},
        {made(r, QStringLiteral("MOLTAL")), {12, Sense::AtMost}},
        {typed(r, QStringLiteral("M")), {6.0, Sense::AtMost}, true},
        {typed(r, QStringLiteral("C")), {k.so3, Sense::AtMost}, true},
        {typed(r, QStringLiteral("K")), {3.0, Sense::AtMost}, true},
        {made(r, QStringLiteral("HN")), {1, Sense::AtLeast}},
    };
    QList<ItemVerdict> judged;
    for (const Item& it : items) judged << ItemVerdict{judge_item(it), it.required};
    // The slag content: a range, both ends included.
    const std::optional<double> slag = typed(r, QStringLiteral("VGORO"));
    judged << ItemVerdict{
        slag ? (*slag >= 30 && *slag <= 60 ? Judged::Pass : Judged::Fail) : Judged::NoReading, true};
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};
    for (int i = 0; i < judged.size(); ++i)
        o.values.insert(QStringLiteral("p%1").arg(numbers[i]), word(judged[i].state, w));
    o.values.insert(QStringLiteral("str3"), s3);
    o.values.insert(QStringLiteral("str7"), s7);
    o.values.insert(QStringLiteral("str28"), s28);
    o.values.insert(QStringLiteral("jp"), word(overall(judged), slag_cement_overall()));
    o.values.insert(QStringLiteral("h"), freshness_words(hn));
    o.values.insert(QStringLiteral("JONG_T"), set_time_text(r.value(QStringLiteral("JONG")).to_text()));
    return o;
}

}  // namespace kv::binder
