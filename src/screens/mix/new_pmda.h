#pragma once
// new_pmda: the design data screen, nine windows over the range tables of a mix number
// (W/C formulas, premium factor, C2/C3 and G1..G4 shares, air, temperature, slump and W/C
// water corrections). They open together and close together; each has its own number.
#include <QList>
#include <QPointer>

#include "screens/mix/mix_widgets.h"

class QComboBox;

namespace kv {

class DesignDataWindow : public MixForm {
    Q_OBJECT
public:
    // Window 1..9; `group` holds the set the window closes with.
    DesignDataWindow(int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    int work_area() const { return area_; }
    QComboBox* number_box() const { return combo_; }
    CursorGrid* grid() const { return grid_; }
    QString number() const;

    // A number picked with a click, and the confirmation of the list.
    void pick(const QString& number);
    void confirm(const QString& number);
    // Insert or a right-click in the first column.
    void insert_row();

    QList<QPointer<DesignDataWindow>> group;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Cursor& table();
    void restrict(const QString& number);
    DesignDataWindow* window(int index) const;

    int index_;
    int area_;
    QComboBox* combo_ = nullptr;
    CursorGridModel* model_ = nullptr;
    CursorGrid* grid_ = nullptr;
    bool closing_ = false;
    QString number_shown_;
};

// Opens the nine windows over `parent`; returns the first.
QWidget* open_new_pmda(QWidget* parent);
// Where the nine windows stand on a screen of `screen` (its free area): three by three,
// frames included inside it.
QList<QRect> tile_design_windows(const QRect& screen);

}  // namespace kv
