#pragma once
// The button bar of a screen that keeps each design document in a database of its own: one
// design-basis row per document (설계기준자료) and the document's rows in nine design
// tables, all under the document number `docuno`. Four buttons, in this order: Command1
// "입력" (a new document as a copy of the last one), Command2 "인쇄" (the screen's workbook
// report), Command3 "삭제" (the current document, after a question naming it) and Command4
// "종료" (the screen closes, storing what is pending). The screen that places the bar
// provides what it calls (NasaBarHost).
//
// A new document takes the next free number of today (a hundredth document of a day is
// refused, the number having two digits for the serial), copies the last design-basis row
// and gives each design table the source document's rows once; the design basis and every
// design table are written in one transaction, so either the whole document exists or
// none of it.
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace kv {

class Cursor;

class NasaBarHost {
public:
    virtual ~NasaBarHost() = default;
    // The design basis: one row per document, in entry order; its last row is the source of
    // a new document.
    virtual Cursor& design_basis() = 0;
    // The design tables, in the order a new document copies them.
    virtual QStringList design_tables() const = 0;
    // Gives table `fi_name` the rows of document `OLD_DOCU` under number `DDOCUNO`; throws
    // kv::Error when the table already has rows of `DDOCUNO`.
    virtual void 신규데이타입력(const QString& fi_name, const QString& DDOCUNO, const QString& OLD_DOCU) = 0;
    // Deletes every row of table `fi_name` (the design basis included) with number `DDOCUNO`.
    virtual void 데이타삭제(const QString& fi_name, const QString& DDOCUNO) = 0;
    virtual void 엑셀인쇄() = 0;
    // Runs `work` so that what it writes is stored together or not at all; false (and the
    // user told why) when nothing was stored.
    virtual bool in_one_transaction(const std::function<void()>& work) = 0;
    // The document number shown, empty without one.
    virtual QString current_document() const = 0;
    // After a new document was made or one deleted: the screen shows `docuno` (empty: the
    // last document) and its list takes the focus (grid1).
    virtual void show_document(const QString& docuno) = 0;
    virtual void close_screen() = 0;
};

class NasaButtonBar : public QWidget {
    Q_OBJECT
public:
    NasaButtonBar(NasaBarHost& host, QWidget* parent);

    QToolButton* button(const QString& name) const;  // Command1 … Command4

    // The actions of the four buttons.
    void new_document();
    void print();
    void delete_document();
    void close_screen();

private:
    NasaBarHost& host_;
    QList<QToolButton*> buttons_;
};

using 작업버튼_nasa = NasaButtonBar;

}  // namespace kv
