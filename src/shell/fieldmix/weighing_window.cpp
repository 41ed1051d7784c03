/*
 * Builds one batch's weighing window slot by slot: a quantity from the correction becomes a
 * fixed-width text, the text is read back as a number, and the limits are worked from that number.
 * slot_format gives the width and slot_text makes the text, for the quantities and the limits
 * alike.
 */
#include "shell/fieldmix/weighing_window.h"

#include "base/numtext.h"

namespace kv {

SlotFormat slot_format(int s)
{
    if (s <= slot::S3) return {4, 0};
    if (s <= slot::C3) return {3, 0};
    if (s <= slot::W2) return {5, 0};
    return {4, 2};
}

QString slot_text(int s, double v)
{
    const SlotFormat f = slot_format(s);
    // Decimals are asked for only at the slot's own width; a wider try is for a whole number.
    for (int w = f.width; w < 20; ++w) {
        const QString t = num_to_text(v, w, w == f.width ? f.decimals : 0);
        if (!t.contains(QLatin1Char('*'))) return t;
    }
    return num_to_text(v, 20, 0).trimmed();
}

WeighingWindow weighing_window(const FieldMixState& st, const std::array<double, slot::count>& AR, double M3,
                               double SLUG)
{
    WeighingWindow w;
    for (int s = 0; s < slot::count; ++s) {
        double field = 0;
        if (s <= slot::S3)
            field = st.H1_Sibang[s];
        else if (s <= slot::C3)
            field = st.O_Sibang[s];
        else if (s == slot::W1)
            field = st.H1_Sibang[s] * (1 + SLUG / 100);
        else if (s == slot::W2)
            field = st.H1_Sibang[s];
        else
            field = st.O_Sibang[s] * st.HMULT[s - slot::AD1];
        w.SI[s] = slot_text(s, st.O_Sibang[s]);
        w.HJ[s] = slot_text(s, field);
        // The limits are taken from the text as stored, so that what is printed and what
        // is weighed against agree to the digit.
        const double F = text_value(w.HJ[s]);
        w.field[s] = F;
        // With F = 350, M3 = 2 and AR = 2 the limits come to 714 and 686.
        w.upper[s] = slot_text(s, F * M3 * (1 + AR[s] / 100));
        w.lower[s] = slot_text(s, F * M3 * (1 - AR[s] / 100));
    }
    int next = 0;
    for (int n = 1; n <= 10 && next < int(w.print.size()); ++n) {
        const int s = slot::AD(n);
        // Unused admixtures leave no gap: with 2 and 5 in use, print[0] is number 2 and print[1]
        // number 5.
        if (text_value(w.SI[s]) == 0) continue;
        w.print[next++] = {QString::number(n), w.SI[s], w.HJ[s], AR[s]};
    }
    return w;
}

}  // namespace kv
