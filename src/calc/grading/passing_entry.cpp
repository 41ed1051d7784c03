/*
 * Checks typed passing percentages in sieve order and returns at the first one refused, with the
 * message for the user. A result left at Why::None means that every sieve in use held.
 */
#include "calc/grading/passing_entry.h"

#include "base/numtext.h"

namespace kv::grading {

namespace {

QString shown(double v) { return num_to_text(v, 6, 1).trimmed(); }

}  // namespace

PassingRefusal refuse_typed_passing(const BackCalcResult& tidied, const BackCalcInput& input,
                                    const QStringList& captions)
{
    PassingRefusal r;
    const auto caption = [&](int i) { return i < captions.size() ? captions[i] : QString::number(i + 1); };
    const auto typed = [&](int i) {
        return i < int(input.typed_passing.size()) ? input.typed_passing[size_t(i)] : 0.0;
    };
    // Written as a negation so that a negative or NaN total is refused along with 0.
    if (!(input.total > 0)) {
        r.why = PassingRefusal::Why::NoSample;
        r.message = QStringLiteral(
            "시료량이 0 이므로 통과율로 잔류량을 계산할 수 없습니다.\n"
            "시료량을 먼저 입력하십시오.");
        return r;
    }
    int larger = -1;
    for (int i = 0; i < int(tidied.upper.size()); ++i) {
        if (!(tidied.upper[size_t(i)] + tidied.lower[size_t(i)] > 0)) continue;
        const double p = typed(i);
        if (p > 100) {
            r.why = PassingRefusal::Why::AboveWhole;
            r.sieve = i;
            r.message = QStringLiteral(
                            "%1 체의 통과율 %2 % 는 100 % 를 넘을 수 없습니다.\n"
                            "통과율을 고쳐 입력하십시오.")
                            .arg(caption(i), shown(p));
            return r;
        }
        // The comparison is with the nearest earlier sieve in use, not simply the row above. Typed
        // 100, 0 (not in use), 60, 70 refuses the 70 against the 60; equal percentages are
        // accepted.
        if (larger >= 0 && p > typed(larger)) {
            r.why = PassingRefusal::Why::AboveLarger;
            r.sieve = i;
            r.larger = larger;
            r.message = QStringLiteral(
                            "%1 체의 통과율 %2 % 가 더 큰 체 %3 의 통과율 %4 % 보다 큽니다.\n"
                            "통과율을 고쳐 입력하십시오.")
                            .arg(caption(i), shown(p), caption(larger), shown(typed(larger)));
            return r;
        }
        // Moves only past sieves in use, so a skipped row's percentage never becomes the bound for
        // the next.
        larger = i;
    }
    return r;
}

}  // namespace kv::grading
