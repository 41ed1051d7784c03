#pragma once
// The material cost of one m³ of concrete for a specified mix: per material its quantity
// per m³ from the specified-mix row, its cost from the unit price (and, for an aggregate,
// its unit mass), and the total. Pure: values in, texts out.
//
// What a caller supplies: the fifteen quantities of the row in kg/m³ (G1, G2, G3, S1, S2,
// S3, C1, C2, C3, AD1 ... AD6), or none when the mix number holds no row of that
// specification; the unit masses of the six aggregates in kg/m³; the fifteen unit prices
// (won per m³ of aggregate, won per kg of binder and admixture). A value never typed is
// missing.
// What the caller does with the result: stores `quantity` and `cost` in the document's
// text fields (S1 ... S15, SAN1 ... SAN15), shows them and the total, and shows `notes`.
//
//   quantity text   (6.1) for the aggregates and binders, (5.2) for the admixtures
//   aggregate cost  quantity × price / unit mass, as (9): whole won
//   other cost      quantity × price, as (9)
//   total           the sum of the costs formed (each as its text shows it); `left_out`
//                   names beside it the materials in the mix whose cost it lacks
// The quantity used is the value of its text. A cost is formed only where the row gives a
// quantity above 0, the price is there and not 0, and for an aggregate its unit mass is
// there and not 0; otherwise the cost is blank, never 0, and a material in the mix that
// had no cost formed is named in a note. Without a row every quantity and cost is blank.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "calc/basis/basis_num.h"

namespace kv::basis {

inline constexpr int kCostMaterials = 15;
inline constexpr int kCostAggregates = 6;

// The column heads, G1 ... AD6.
const std::array<QString, kCostMaterials>& cost_heads();

struct MixCostInput {
    std::optional<std::array<double, kCostMaterials>> quantity;
    std::array<Num, kCostAggregates> unit_mass{};
    std::array<Num, kCostMaterials> price{};
};

struct MixCost {
    std::array<QString, kCostMaterials> quantity, cost;
    Num total;
    QString total_text;  // "999,999": with a comma between thousands
    // The materials in the mix without a cost (no price, or an aggregate without its unit
    // mass), by head, in column order; `left_out_text` says them beside the total.
    QStringList left_out;
    QString left_out_text;
    QStringList notes;
};

MixCost mix_cost(const MixCostInput& in);

// A whole number of won as "999,999"; seven asterisks past it; blank when missing.
QString won_text(Num v);

}  // namespace kv::basis
