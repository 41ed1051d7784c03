#pragma once
// The surface-water and grading log's recompute: the surface water of each sand column (by
// the flask: sample, container with water, container with water and sample, and the sand's
// saturated-surface-dry density) and of each gravel column (by buoyancy: mass in air, in
// water and the density), and the two rates of each 5 mm sieve column. Pure.
//
// What a caller supplies, from the current PYO1 row:
//   sand column k = 1-6      BXk, CXk, DXk, BIk; HON (1 saturated-surface-dry, else wet)
//   gravel column k = 1-8    GBXk, GCXk, GDXk
//   sieve column k = 1-14    JAXk (total), JBXk (sand: retained; gravel: passing)
// What it gives back (texts as shown and printed, numbers as stored):
//   sand     CDXk displaced water B + C − D (6.1), CEXk sample volume B ÷ BI (6.2), CFXk and
//            Pk the surface water: basis 1 (D' − E) ÷ (B − D') × 100, else (D' − E) ÷ (B − E)
//            × 100, in 4 characters with 1 decimal
//   gravel   CNXk saturated-surface-dry mass Ww × G ÷ (G − 1) (rounded to 2, shown 6.1), CPXk
//            and GPk the surface water (W − N) ÷ N × 100 (4.1)
//   sieve    JPk = JBX ÷ JAX × 100 (5.1) and its complement 100 − rate; columns 1-4 keep the
//            rate in CTX and the complement in CSX, columns 5-14 the rate in CSX
// A column whose divisor is 0 (a density of 0 or 1, no sample mass, no total) gives blank
// texts and a stored 0, and is named in `problems` unless nothing at all was typed in it.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv::process {

struct SandColumn {
    double B = 0, C = 0, D = 0, BI = 0;
};
struct GravelColumn {
    double W = 0, Ww = 0, G = 0;
};
struct SieveColumn {
    double total = 0, part = 0;
};

struct SurfaceLogInput {
    double HON = 1;
    std::array<SandColumn, 6> sand{};
    std::array<GravelColumn, 8> gravel{};
    std::array<SieveColumn, 14> sieve{};
};

struct SurfaceLogResult {
    double HON = 1;  // 0 becomes 1
    std::array<QString, 6> CDX, CEX, CFX;
    std::array<double, 6> P{};
    std::array<QString, 8> CNX, CPX;
    std::array<double, 8> GP{};
    std::array<QString, 14> CSX, CTX;
    std::array<double, 14> JP{};
    QStringList problems;  // "잔골재 1: 표건밀도가 없습니다" ...
};

SurfaceLogResult recompute_surface_log(const SurfaceLogInput& in);

// The caption of sieve column k (1-14): "S1 오전", "G2 오후" ...
QString sieve_column_name(int k);

// The mass a rate typed into sieve column k gives back: rate × total ÷ 100, kept to three
// decimals; none when the column has no total.
std::optional<double> backfill_part(double rate, double total);

// The 5 mm split taken over from the grading tests of the day.
struct SieveSplit {
    double total = 0, part = 0;  // part: a sand's retained mass, a gravel's passing mass
};
// A coarse test's masses JR1-JR10 (50 mm ... pan): passing 5 mm is JR8 + JR9 + JR10.
SieveSplit coarse_split(const std::array<double, 10>& JR);
// A sand test's masses JR1-JR8 (10 mm ... pan): retained on 5 mm is JR1 + JR2.
SieveSplit sand_split(const std::array<double, 8>& JR);

}  // namespace kv::process
