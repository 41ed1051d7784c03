#pragma once
#include <QString>
#include <vector>

#include "chart/chart.h"

// Chart objects as the installation would hold them in the chart tables, and data texts built
// the way the screens build them, for the tests and the look samples.
namespace kv::chart_samples {

// Right-aligned fixed-width number, as the data builders write each cell.
QString cell(double v, int width, int decimals);
// One data line: a TAB before every cell, CR LF at the end.
QString line(const std::vector<QString>& cells);

Chart grading_curve();  // passing percentage against sieve size, with upper and lower limits
Chart x_chart();        // control chart of the values: X, CL, UCL, LCL
Chart r_chart();        // control chart of the ranges: R and its mean
Chart histogram();
Chart wc_strength(double x_min, double x_max, double y_min, double y_max);

// Grading data: sizes in mm, then upper limits, lower limits and passing, one per sieve.
QString grading_tsv(const std::vector<double>& sizes, const std::vector<double>& upper,
                    const std::vector<double>& lower, const std::vector<double>& passing);

}  // namespace kv::chart_samples
