#pragma once
// mda1 (배합설계자료 입력, one screen): every design table of the table-and-correction
// method in the per-number file layout (MDBF\MDATA3, MIXDATA3 …), each with its own mix
// number. Every edit is written to its file at once. The files are opened in work areas
// of the screen's own, so the shell's fixed work areas stay open while it runs and after.
#include <QList>
#include <QMap>

#include "screens/mix/mix_widgets.h"
#include "table/table.h"

class QComboBox;

namespace kv {

class Mda1Screen : public MixForm {
    Q_OBJECT
public:
    explicit Mda1Screen(QWidget* parent = nullptr);
    ~Mda1Screen() override;

    // Area 1..10 of the screen: MDATA, MIXDATA, DEWCIP, TEWCIP, BDGS, DESLW2, TESLW2,
    // DEAIRON, FLY, TEAIRON.
    static QString table_of(int area);
    WorkAreas& areas() { return areas_; }
    QComboBox* header_box() const { return mda_Cbo; }
    QComboBox* combo_of(int area) const { return combos_.value(area); }
    CursorGrid* grid(const QString& name) const { return grids_.value(name); }
    BoundEdit* box(const QString& field) const;

    void pick_header(const QString& number);
    void pick(int area, const QString& number);
    // The files of the numbers picked that are not there, said once and forgotten.
    void tell_missing();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void open_area(int area, const QString& number);
    QString& global_of(int area);
    void refresh_area(int area);

    WorkAreas areas_;
    QComboBox* mda_Cbo = nullptr;
    QMap<int, QComboBox*> combos_;
    QMap<QString, CursorGrid*> grids_;
    QMap<int, QStringList> grids_of_area_;
    QList<BoundEdit*> boxes_;
    QStringList missing_;  // files picked that do not exist, not yet told
};

}  // namespace kv
