#pragma once
// What the plant sends to the head office as the bill of materials of one specified mix,
// and how it compares with what the head office already holds.
//
// Inputs (plain values the caller reads from its tables):
//   BomMapping  the plant's head-office organisation code and, per material slot in the
//               fixed order G1..G4, S1..S3, C1..C3, W1, W2, A1..A10, the head-office
//               material code as stored; per admixture slot A1..A10 the admixture-type
//               code and name.
//   BomSpecRow  one specified-mix row: its code, maximum size GMAX (text as stored),
//               strength HCGD (MPa, or a flexural strength for mix number 0), slump SLMP
//               (mm), MSX and KS_GU as stored, and the 22 quantities in kg/m³ in slot order.
// Output:
//   BomPlan     the mix code, the header's columns and one detail row per slot whose
//               quantity is not 0, or an error naming the mix code when the row cannot be
//               sent as it stands (no plant code, a used slot without a code, a mortar row
//               that has no product code, a code or a quantity that does not fit).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv::bom {

constexpr int kSlots = 22;
constexpr int kAdmixtures = 10;
constexpr int kFirstAdmixture = 12;  // index of A1 among the slots

// "G1" ... "A10", in slot order.
const QStringList& slot_names();

struct BomMapping {
    QString plant_code;                           // COM_CODE as stored
    std::array<QString, kSlots> codes;            // G1_CODE ... A10_CODE as stored
    std::array<QString, kAdmixtures> type_codes;  // A1_GCODE ...
    std::array<QString, kAdmixtures> type_names;  // A1_GNAME ...
};

struct BomSpecRow {
    double code = 0;
    QString gmax;
    double hcgd = 0;
    double slmp = 0;
    QString msx;
    QString ks_gu;
    std::array<double, kSlots> quantities{};
};

struct BomHeader {
    QString org_code, mix_code, prod_code, mtrl_code, mix_spec, cpnd_name, create_date_time, create_emp_no,
        update_date_time, update_emp_no, cpnd_type_code, site_mix_type, ks_spec_yn, use_yn;
};

struct BomDetail {
    QString mtrl_code;
    double mix_rat = 0;  // kg/m³, two decimals
    bool operator==(const BomDetail&) const = default;
};

struct BomPlan {
    QString mix_code;
    BomHeader header;
    QList<BomDetail> details;  // with their start and end dates below
    QString start_date;        // yyyymmdd
    QString end_date;          // "99991231"
    QString error;             // not empty: nothing of this mix code may be sent
};

// CODE as a whole number zero-filled to four characters (12 gives "0012"); nothing when it
// does not fit four digits or is negative.
std::optional<QString> mix_code(double code);

struct ProductSpec {
    QString product_code;
    QString spec_text;
};
// The product code and specification text of a row; nothing for the mortar rows that have
// none (GMAX beginning with "M" or "01"). `mix_number` is the mix number's numeric value.
std::optional<ProductSpec> product_spec(const BomSpecRow& row, double mix_number);

// The designer as the head office keeps it: the trimmed name cut to six bytes of code page
// 949 (three Korean syllables).
QString designer(const QString& s_man);

// The time stamp yyyymmddhhmm.
QString time_stamp(const QDateTime& at);

// Everything that is sent for one row.
BomPlan plan(const BomMapping& map, const BomSpecRow& row, double mix_number, const QDate& design_date,
             const QString& emp_no, const QDateTime& now);

// The progress line after `done` of `total` rows.
QString progress_line(const QDate& design_date, const QString& mix_number, int total, int done);

// Whether the head office's details of a mix code hold other materials or quantities than
// the plant's plan (order does not matter; quantities compared at two decimals).
bool details_differ(const QList<BomDetail>& plant, const QList<BomDetail>& head_office);

}  // namespace kv::bom
