#pragma once
// The search box 서류찾기 (a part of a document's number or of its customer's name makes the
// document current) and the document-number box 서류번호 (the current document's number,
// which the user may change). Both end by giving the record list the focus, whose row
// change makes the document current and recomputes it.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "framework/field_edit.h"

namespace kv {

class SearchBox : public QWidget {
    Q_OBJECT
public:
    explicit SearchBox(QWidget* parent);

    QLineEdit* text_box() const { return 서류날짜; }
    // The search as leaving the text runs it: select, browse, position, focus to the list.
    void search();

    QLabel* Label9 = nullptr;
    QLineEdit* 서류날짜 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool searching_ = false;
};

class NumberBox : public QWidget {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent);

    FieldEdit* number_box() const { return 서류번호; }
    // A click into the number: ddocuno takes the number shown.
    void click();
    // Leaving the number: a changed number is stored, the table positioned, the list
    // focused (which shows and recomputes the current document).
    void leave();
    // The first two steps of leaving, without focusing the list; false when they failed
    // (the error handler was told).
    bool take_number();

    QLabel* Label4 = nullptr;
    FieldEdit* 서류번호 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

using 서류찾기 = SearchBox;
using 서류번호 = NumberBox;

// The message for a number that is not eight date digits and a serial 01..99.
QString malformed_number_message();

}  // namespace kv
