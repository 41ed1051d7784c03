#pragma once
// The material panels of the mix report and the mix-name picker of the two earlier copies
// of the screen library. The panels are this library's origin panels over the earlier
// copies' rows (no input masks, four chemical admixtures, the mineral admixture's remark
// after its density); the picker reads the specified mixes from the per-number files of
// the folder MDBF, one file a mix number, not from the shared specified-mix table.
#include <QLabel>
#include <QWidget>

#include "framework/panels_origin.h"
#include "framework/value_fields.h"
#include "legacy/code_lookups.h"

namespace kv::older {

// The panel rows of the earlier copies (both hold the same).
const OriginPanelDef& older_panel_def(OriginGroup group);
// The class names of the panels: 배합시멘, 배합골재, 배합잔골, 배합혼화, 배합ad.
QString older_panel_class(OriginGroup group);

// The catalogue's factory of a material panel (배합시멘 ...) or the picker 배합명.
ClassFactory material_family(Copy copy, const QString& cls);

class OlderOriginPanel : public OriginPanel {
public:
    OlderOriginPanel(Copy copy, OriginGroup group, QWidget* parent = nullptr);
};

// The type text written into the row of a per-number file: the gravel size as stored, the
// strength and the slump; with one decimal each (four characters) when the row's mix number
// reads 0, else whole (three and two characters).
QString per_number_type(const QString& gmax, double hcgd, double slmp, double row_msx);

// The mix-name picker 배합명: MSX from the list "1" .. "20", sno typed and looked up in the
// mix number's per-number file MDBF/MDESIGN<number>, TYPE typed freely.
class OlderMixPicker : public QWidget {
public:
    OlderMixPicker(Copy copy, QWidget* parent = nullptr);
    QLabel* label = nullptr;
    ListBox* mda_Cbo = nullptr;
    ValueBox* 순번 = nullptr;
    ValueBox* 규격명 = nullptr;

    // The per-number file of a mix number (its name found case-insensitively), or empty
    // when it does not exist.
    static QString per_number_file(const QString& msx);
    // Leaving 순번: the specification looked up and taken. False when nothing was taken
    // (no such file, a damaged file, no row chosen).
    bool look_up();

private:
    void choose_number();
};

}  // namespace kv::older
