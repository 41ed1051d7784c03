#pragma once
// yn_pmda (할증/ FLY of the trial-batch design): two windows opened and closed together, over
// the strength-band rows of one mix number: "할증계수입력" the premium factors and standard
// deviations (HGESU), "혼화재입력" the shares of binders C2 and C3 (FLY_M1). Each window has
// its own mix-number list; its grid edits the rows of that number.
#include <QList>
#include <QPointer>

#include "screens/trial/trial_widgets.h"

class QComboBox;

namespace kv {

class BandWindow : public MixForm {
    Q_OBJECT
public:
    enum class Kind { Premium, BinderShare };
    BandWindow(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    int work_area() const;
    QComboBox* number_box() const { return combo_; }
    CursorGrid* grid() const { return grid_; }
    QString number() const { return number_; }

    // Choosing a number in the list, and leaving the list (which commits the table).
    void choose(const QString& number);
    void leave_list();
    // Insert, or a right-click in the first column: a row of the list's number.
    void insert_row();

    QList<QPointer<BandWindow>> group;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Cursor& table();

    Kind kind_;
    QString number_;
    QComboBox* combo_ = nullptr;
    CursorGridModel* model_ = nullptr;
    CursorGrid* grid_ = nullptr;
    bool closing_ = false;
};

// Opens the two windows side by side; returns the first.
QWidget* open_yn_pmda(QWidget* parent);

}  // namespace kv
