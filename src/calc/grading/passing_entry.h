#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "calc/grading/back_calc.h"

// Typed passing percentages checked before they are worked back into retained masses: a
// sieve can pass no more than the whole sample, nor more than the larger sieve above it
// lets through; either would give a negative retained mass, which no balance weighs.
namespace kv::grading {

struct PassingRefusal {
    enum class Why { None, AboveWhole, AboveLarger, NoSample };
    Why why = Why::None;
    int sieve = -1;   // 0-based sieve whose passing is refused
    int larger = -1;  // the larger sieve in use whose passing it exceeds (AboveLarger)
    QString message;  // what the sheet tells the user; empty when nothing is refused

    bool refused() const { return why != Why::None; }
};

// `tidied` is the back-calculation's result, whose limits say which sieves take part (a
// sieve in use has upper plus lower limit above 0); only those sieves' percentages are
// read, so only they are checked. `captions` names the sieves in the message ("5mm").
// A sample mass of 0 is refused too: the percentages would be taken of nothing and the
// refresh after it would divide by a total of 0.
PassingRefusal refuse_typed_passing(const BackCalcResult& tidied, const BackCalcInput& input,
                                    const QStringList& captions);

}  // namespace kv::grading
