#pragma once
// WSACHK: the unit water and S/A of weighed batches against their specified mix, and over a
// period of test dates the C/W of the batches charted against their 28-day strengths with
// the mean, standard deviation and premium coefficient of those strengths.
#include <QDate>

#include "screens/binder/binder_screen.h"

namespace kv {

BinderSpec wsachk_spec();
// What opening the screen does before its recompute: the period runs from the test date of
// the first row to that of the last (in stored order) and is analysed, so that the one
// recompute of the opening shows the period's figures.
void wsachk_opening(BinderScreen& screen);
// The analysis of the period: the print copy filled with the period's rows, the period
// table, the statistics as report values and the chart fed; then the recompute.
void wsachk_analyse(BinderScreen& screen, const QDate& from, const QDate& to);

}  // namespace kv
