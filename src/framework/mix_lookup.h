#pragma once
// The mix a product document was made to: the mix number MSX chosen from the list "1" to
// "20", the specification code SNO typed and looked up in the specified-mix table MDESIGN
// (work area 50) under that number (the mix browse opens when it is not there), and the
// type text TYPE of the chosen row. 배합명1 does the same for the second mix of a document
// in MSX1, SNO1 and TYPE1.
#include <QLabel>
#include <QWidget>
#include <functional>

#include "framework/value_fields.h"

namespace kv {

// The registered name of the mix browse (entered with work area 50 selected and filtered to
// one mix number; it leaves the area on the row the user picked).
inline const QString kMixBrowse = QStringLiteral("mixbrow");

// Keeps work area 50 on the rows of the mix number that the global mmsx holds, then and
// later ("01" and "1" are the same number).
void filter_mdesign_on_mmsx(Cursor& mdesign);

// The second mix's type text: the gravel size as stored, the strength with one decimal in
// four characters and the slump in three ("25-24.0-150").
QString second_mix_type(const QString& gmax, double hcgd, double slmp);

class MixLookup : public QWidget {
public:
    // `second`: 배합명1 over MSX1, SNO1 and TYPE1.
    explicit MixLookup(QWidget* parent = nullptr, bool second = false);

    QLabel* Label7 = nullptr;
    ListBox* mda_Cbo = nullptr;
    ValueBox* 순번 = nullptr;
    ValueBox* 규격명 = nullptr;

    bool second() const { return second_; }
    // Told the row the user chose, before the document is recomputed.
    std::function<void(const Cursor& row)> chosen;
    // The steps that leaving the code box runs (changed or not).
    void look_up();

private:
    void choose_number();
    bool second_;
};
using 배합명 = MixLookup;

class SecondMixLookup : public MixLookup {
public:
    explicit SecondMixLookup(QWidget* parent = nullptr) : MixLookup(parent, true) {}
};
using 배합명1 = SecondMixLookup;

// 배합명_org, the original mix lookup: an empty mix number becomes "1" in mmsx as well; the
// code box finds the code under mmsx in code order (the browse when it is not there),
// writes the type text, the mix number and the code, and copies the row's admixture
// entries ADM, ADM1 ... ADM9 into the globals AADM, AADM1 ... AADM9.
class OriginalMixLookup : public MixLookup {
public:
    explicit OriginalMixLookup(QWidget* parent = nullptr);
    void look_up();

private:
    void choose_number();
};
using 배합명_org = OriginalMixLookup;

}  // namespace kv
