#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

namespace {

struct Item {
    double value;
    Limit limit;
    bool zero_is_judged = false;  // a 0 is a reading (the slag content), not a missing one
};

QString judge(const Item& it, const Words& w)
{
    if (it.value == 0 && !it.zero_is_judged) return w.blank;
    return meets(it.value, it.limit) ? w.pass : w.fail;
}

// The rounded strength mean of one age over the specimens made, as text of `width`.
double strength_mean(const Record& r, const QString& age, int width, QString& text)
{
    const QString stem = QStringLiteral("STR") + age;
    const double m =
        mean_present({reading(r, stem + u'1'), reading(r, stem + u'2'), reading(r, stem + u'3')});
    text = num_to_text(m, width, 1);
    return text_value(text);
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
    const double m3 = strength_mean(r, QStringLiteral("3"), 4, s3);
    const double m7 = strength_mean(r, QStringLiteral("7"), 4, s7);
    const double m28 = strength_mean(r, QStringLiteral("28"), 4, s28);
    const double hn = reading(r, QStringLiteral("HN"));
    const QList<Item> items = {
        {reading(r, QStringLiteral("CHO")), {60, Sense::AtLeast}},
        {set_hours(r.value(QStringLiteral("JONG")).to_text()), {10, Sense::AtMost}},
        {m3, {12.5, Sense::AtLeast}},
        {m7, {22.5, Sense::AtLeast}},
        {m28, {42.5, Sense::AtLeast}},
        {reading(r, QStringLiteral("BIPYO")), {2800, Sense::AtLeast}},
        {reading(r, QStringLiteral("OT")), {0.8, Sense::AtMost}},
        {reading(r, QStringLiteral("M")), {5.0, Sense::AtMost}},
        {reading(r, QStringLiteral("C")), {3.0, Sense::AtMost}},
        {reading(r, QStringLiteral("A")), {3.5, Sense::AtMost}},
        {reading(r, QStringLiteral("K")), {3.0, Sense::AtMost}},
        {hn, {1, Sense::AtLeast}},
    };
    QStringList p;
    for (const Item& it : items) p << judge(it, w);
    for (int i = 0; i < p.size(); ++i) o.values.insert(QStringLiteral("p%1").arg(i + 1), p[i]);
    o.values.insert(QStringLiteral("str3"), s3);
    o.values.insert(QStringLiteral("str7"), s7);
    // The overall verdict waits for the 28-day strength.
    o.values.insert(QStringLiteral("str28"), m28 == 0 ? QString(3, u' ') : s28);
    o.values.insert(QStringLiteral("jp"), m28 == 0 ? w.blank : overall(p, w));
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
    const double m3 = strength_mean(r, QStringLiteral("3"), 5, s3);
    const double m7 = strength_mean(r, QStringLiteral("7"), 5, s7);
    const double m28 = strength_mean(r, QStringLiteral("28"), 5, s28);
    const double hn = reading(r, QStringLiteral("HN"));
    const double slag = reading(r, QStringLiteral("VGORO"));
    const QList<Item> items = {
        {reading(r, QStringLiteral("CHO")), {60, Sense::AtLeast}},
        {set_hours(r.value(QStringLiteral("JONG")).to_text()), {10, Sense::AtMost}},
        {m3, {k.s3, Sense::AtLeast}},
        {m7, {k.s7, Sense::AtLeast}},
        {m28, {k.s28, Sense::AtLeast}},
        {reading(r, QStringLiteral("BIPYO")), {k.surface, Sense::AtLeast}},
        {reading(r, QStringLiteral("OT")), {kSlagAutoclaveLimit, Sense::AtMost}},
        {reading(r, QStringLiteral("SUWA7")), {70, Sense::AtMost}},
        {reading(r, QStringLiteral("SUWA28")), {80, Sense::AtMost}},
        {reading(r, QStringLiteral("MOLTAL")), {12, Sense::AtMost}},
        {reading(r, QStringLiteral("M")), {6.0, Sense::AtMost}},
        {reading(r, QStringLiteral("C")), {k.so3, Sense::AtMost}},
        {reading(r, QStringLiteral("K")), {3.0, Sense::AtMost}},
        {hn, {1, Sense::AtLeast}},
    };
    QStringList p;
    for (const Item& it : items) p << judge(it, w);
    // The slag content: a range, and a missing content fails.
    p << ((slag >= 30 && slag <= 60) ? w.pass : w.fail);
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};
    for (int i = 0; i < p.size(); ++i) o.values.insert(QStringLiteral("p%1").arg(numbers[i]), p[i]);
    o.values.insert(QStringLiteral("str3"), s3);
    o.values.insert(QStringLiteral("str7"), s7);
    o.values.insert(QStringLiteral("str28"), s28);
    o.values.insert(QStringLiteral("jp"), overall(p, slag_cement_overall()));
    o.values.insert(QStringLiteral("h"), freshness_words(hn));
    o.values.insert(QStringLiteral("JONG_T"), set_time_text(r.value(QStringLiteral("JONG")).to_text()));
    return o;
}

}  // namespace kv::binder
