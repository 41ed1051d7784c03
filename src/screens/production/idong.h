#pragma once
// idong: copies the per-number mix file of one mix number (MDBF\MDESIGN<n>) into another's.
// Two one-character boxes, no buttons: leaving the second box acts. Nothing in the program
// opens the dialog; it is there for the plant's service staff.
//
// Equal numbers are refused; a missing file is reported; rows of the target carrying a spec
// code of the source are replaced by the source's rows after a question with the counts, so
// a copy made twice leaves each code once.
#include <QDialog>
#include <QLineEdit>

namespace kv {

class IdongDialog : public QDialog {
public:
    explicit IdongDialog(QWidget* parent = nullptr);

    QLineEdit* from_box() const { return from_; }
    QLineEdit* to_box() const { return to_; }
    // What leaving each box does.
    void leave_from();
    void leave_to();
    // The copy of mix file `from` into mix file `to`; true when the target was written.
    static bool copy(int from, int to, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
};

}  // namespace kv
