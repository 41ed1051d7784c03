#pragma once
// The code lookups and the lot header of the two earlier copies of the screen library,
// kept for screens built on them. They are this library's code boxes and name boxes; what
// the earlier copies do otherwise (captions, naming by Enter or on leaving, no recompute,
// the Delete key, the width of a new customer code, the middle copy's commits, calendars
// and renumbering) is data of the tables below, so nothing of it reaches this copy.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>

#include "framework/code_lookup.h"
#include "framework/value_fields.h"
#include "legacy/catalogue.h"

class QCalendarWidget;
class QToolButton;

namespace kv::older {

// The classes of a copy's code-lookup family, in the library's order.
QStringList older_lookup_classes(Copy copy);
// A class's lookup (확인자, 시험자, 채취자, 납품처, 채취장소, 규격, 현장명); throws kv::Error
// for a class the copy does not hold.
const CodeLookupDef& older_lookup_def(Copy copy, const QString& cls);
// The lookup a lot header of the copy builds for the code box `code_box` (납품처번호 ...).
const CodeLookupDef& older_header_def(Copy copy, const QString& code_box);

// The catalogue's factory of a class of the code-lookup family and the lot header (the
// lookups, 검사원, 공정관리자, 로트번호, 시험번호, 시료번호, title).
ClassFactory code_family(Copy copy, const QString& cls);

class OlderCodeLookup : public CodeLookup {
public:
    OlderCodeLookup(Copy copy, const QString& cls, QWidget* parent = nullptr);
    QString class_name() const { return objectName(); }
};

// The two name boxes of the family without a list: 검사원 (man, twelve characters) and
// 공정관리자 (goman).
struct PlainNameDef {
    QString cls, caption, field, mask;
};
const QList<PlainNameDef>& plain_name_defs();

class PlainNameField : public QWidget {
public:
    PlainNameField(const QString& cls, QWidget* parent = nullptr);
    QLabel* label() const { return label_; }
    ValueBox* box() const { return box_; }

private:
    QLabel* label_;
    ValueBox* box_;
};

// Gives the current document the number `number`: every row of the document takes it (a
// document may have several rows), stored at once when `store`. Refused with the message
// of a malformed number when `number` is not a whole document number, and with "같은 서류
// 번호가 있습니다!" when a document has that number already (compared by value); false then.
bool renumber_document(QWidget* from, const QString& number, bool store = true);
// Says so and returns true when `number` is not a whole document number (eight digits of a
// date and a serial), as the document-number boxes refuse it.
bool refuse_malformed_number(const QString& number);

// The three header boxes of the oldest copy's lookup family.
// 로트번호: a click opens the lot list (incoming lots when 검사종류 is 1) and takes its lot
// once the user confirms it.
class OlderLotNumber : public QWidget {
public:
    explicit OlderLotNumber(QWidget* parent = nullptr);
    ValueBox* const 로트번호;
    bool take_lot();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// 시험번호: shows the document number (the last document becomes current at the start);
// a number typed into it renumbers the document, pending until the screen commits; refused
// when it is no whole document number or another document has it.
class OlderTestNumber : public QWidget {
public:
    explicit OlderTestNumber(QWidget* parent = nullptr);
    QLineEdit* const 시험번호;
    void clicked();
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// 시료번호: the sample number box 번호 (cno) and four note boxes stored nowhere.
class OlderSampleNumber : public QWidget {
public:
    explicit OlderSampleNumber(QWidget* parent = nullptr);
    ValueBox* const 번호;
    QList<QLineEdit*> notes;
};

// Opens the lot list `list` and, once the user confirms the lot it stands on, copies it
// into the document (lot_input, which stores the document). False when nothing was copied.
bool take_confirmed_lot(QWidget* from, const QString& list);

// A date box of the middle copy's lot header with its calendar button.
struct HeaderDate {
    QString box, field, button, calendar;
};
const QList<HeaderDate>& middle_header_dates();

// The lot header `title` of an earlier copy, placed as TITLE1.
class OlderLotHeader : public QFrame {
public:
    OlderLotHeader(Copy copy, QWidget* parent = nullptr);
    Copy copy() const { return copy_; }

    CodeBox* code_box(const QString& name) const;  // 납품처번호 ...
    NameBox* name_box(const QString& name) const;  // 납품처 ...
    ValueBox* box(const QString& name) const;      // 시험일자, 로트번호, 로트크기 ...
    QLineEdit* 서류번호 = nullptr;

    // The lot number clicked: the incoming-lot list, then its lot, once the user confirms
    // it; closing the list and answering no copies nothing. False when nothing was copied.
    bool take_lot();
    // The document number left: the middle copy renumbers the document first (refused when
    // another document has the number), then both copies move to the document.
    void number_left();
    void number_clicked();

    // The middle copy's calendars: the button of the date box `box` pressed, a day picked.
    void calendar_button(const QString& box);
    void calendar_day(const QString& box, const QDate& day);
    QCalendarWidget* calendar(const QString& box) const;
    bool b_code = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Copy copy_;
    QList<CodeBox*> codes_;
    QList<ValueBox*> boxes_;
    QList<QCalendarWidget*> calendars_;
};

}  // namespace kv::older
