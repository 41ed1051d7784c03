#pragma once
// The top of the field-mix and report screens: the banner, the centred heading, the search
// box, the document number and the record list, always at the same places but the list.
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "base/value.h"
#include "shell/shell.h"

namespace kv {

class NumberBox;
class RecordList;
class SearchBox;

// Builds the header on `form` in tab order (banner, heading, search, number, list) into the
// screen's own members; only the record list's place differs from screen to screen.
void build_form_header(QWidget* form, const QString& heading, const QRect& list_at, SearchBox*& search,
                       NumberBox*& number, RecordList*& list);

// What the fit of a form of design size `design` under the header takes in (fixed_places.h):
// the banner spans the form's whole width.
QSize form_header_extent(const QSize& design);

// A screen that installed the named screen values takes them away when it goes, unless
// another screen has become the current one since.
void release_screen_values(const QWidget* form);

// Hands the layouts the screen's report values by name (`form->report_value`) while the
// screen lives; an indexed name is none of them.
template <class Form>
void install_report_values(Form* form)
{
    QPointer<Form> self(form);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self || !idx.isEmpty()) return std::nullopt;
            return self->report_value(name);
        });
}

}  // namespace kv
