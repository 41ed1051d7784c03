#pragma once
// Find, Find Again and Replace of the Edit pad, on the box or list that had the focus: a
// text box is searched from its cursor onwards and the match selected; a record list is
// searched row by row after its current row and the matching row becomes current (the
// document follows, as a click would). Replace works on text boxes only. Searches wrap
// around once and ignore case.
#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace kv {

// Finds `text` in `target`; false (nothing moved) when there is none or the widget is of a
// kind that holds no searchable text.
bool find_in(QWidget* target, const QString& text);
// Replaces the selected match (when the selection is `text`) and finds the next one;
// `all` replaces every occurrence. Returns how many were replaced.
int replace_in(QWidget* target, const QString& text, const QString& with, bool all);
// Whether `w` is a box or list that Find can search, and one that Replace can change.
bool searchable(const QWidget* w);
bool replaceable(const QWidget* w);

// The dialog of Find ("찾기") and Replace ("바꾸기") on one target; modeless.
class FindDialog : public QDialog {
public:
    FindDialog(QWidget* target, bool replace, QWidget* parent = nullptr);
    QLineEdit* 찾을내용 = nullptr;
    QLineEdit* 바꿀내용 = nullptr;  // null in the Find dialog
    void find_next();
    void replace_one();
    void replace_all();

private:
    QPointer<QWidget> target_;
};

// The text of the last search, for Find Again.
QString& last_search();

}  // namespace kv
