#pragma once
// What shared code (the print dialog and engine, the lot and code lookups, the blended
// grading panels) calls on the current screen through the global `form_name`. The
// screen framework's base form implements it; a screen overrides what its kind has.
// Calling a method a screen's kind does not have is an error, as it would be for the
// user: the default bodies throw.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "base/error.h"

namespace kv {

class Cursor;

class ScreenHooks {
public:
    virtual ~ScreenHooks() = default;

    // Recompute every derived value of the current document, show it and store it.
    virtual void 화면계산표시() = 0;
    // Grading screens: draw the curve; put its chart data into the layout's chart table.
    virtual void 골재그래프표시() { missing("골재그래프표시"); }
    virtual void 그래프인쇄() { missing("그래프인쇄"); }
    // Blended grading screens.
    virtual void 화면계산표시1() { missing("화면계산표시1"); }
    virtual void ga_hap() { missing("ga_hap"); }
    virtual void ga_hap1() { missing("ga_hap1"); }
    // Many-row documents: the rows of one document copied into the print work table, before
    // it is padded; a screen whose rows print values it does not store fills them in here.
    virtual void fill_print_rows(Cursor& /*work*/) {}
    // Whether the document just recomputed may be printed: a screen that could not work out
    // its document (and said why) keeps the print engine from printing an empty or another
    // document's form for it.
    virtual bool prints_document() const { return true; }
    // The fields of the current row that its form prints blank: the rows of a fixed list on
    // the form none of whose cells was filled in (their zeros are no readings).
    virtual QStringList unfilled_print_fields(const Cursor& /*row*/) const { return {}; }
    // Give the focus to the record list again after it was re-initialised.
    virtual void refresh_record_list() {}
    // Documents whose rows live in a table of their own (the chart documents' data rows):
    // that table, which the action bar's save commits and the delete dialog deletes from with
    // the documents; null for the others.
    virtual Cursor* detail_rows() { return nullptr; }
    virtual QString screen_name() const = 0;

protected:
    [[noreturn]] void missing(const char* method) const
    {
        throw Error(
            QString::fromUtf8("화면 %1에 %2 이(가) 없습니다").arg(screen_name(), QString::fromUtf8(method)));
    }
};

// The hooks of a screen widget, or null when it is not a document screen.
inline ScreenHooks* hooks_of(QWidget* screen) { return dynamic_cast<ScreenHooks*>(screen); }

}  // namespace kv
