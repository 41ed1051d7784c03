#include "framework/generated_mark.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "table/table.h"

namespace kv {

bool is_generated(const Cursor& row, const QString& mark)
{
    return !row.eof() && row.structure().position(mark) && generated::is_marked(row.get(mark).to_number());
}

void mark_generated(Cursor& row, const QString& mark)
{
    if (row.structure().position(mark)) row.set(mark, generated::kMade);
}

void note_typed(Cursor& row, int index, int size, const QString& mark)
{
    if (!row.structure().position(mark) || row.eof()) return;
    const int now = int(row.get(mark).to_number());
    const int after = generated::after_typed(now, index, size);
    if (after != now) row.set(mark, after);
}

bool any_generated(Cursor& c, const QString& mark)
{
    if (!c.structure().position(mark)) return false;
    const int here = c.eof() ? 0 : c.recno();
    bool any = false;
    for (c.go_top(); !c.eof() && !any; c.skip()) any = is_generated(c, mark);
    if (here > 0)
        c.go_to(here);
    else
        c.go_top();
    return any;
}

QLabel* place_simulated_label(QWidget* parent, const QRect& at, const QString& name)
{
    auto* l = new QLabel(generated::kSimulated, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    // Red and bold through the palette and the font, as a style sheet of the label would
    // paint it: a sheet of its own puts the label, at every polish and paint, through the
    // style-sheet machinery, and a screen holds a dozen of these labels.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
    // Only the weight is its own: the size and family follow the screen's, as they are fitted.
    QFont f;
    f.setBold(true);
    l->setFont(f);
    l->hide();
    return l;
}

void show_simulated(QLabel* label, bool marked)
{
    if (label) label->setVisible(marked);
}

GridColumn simulated_column(const QString& mark)
{
    GridColumn c(QStringLiteral("구분"), mark, {}, {}, false);
    c.shown = [](const Value& v) { return generated::shown(generated::is_marked(v.to_number())); };
    return c;
}

MarkedRows::MarkedRows(RowSource& rows, QString mark) : rows_(rows), mark_(std::move(mark)) {}

std::optional<Value> MarkedRows::field(const QString& name) const
{
    if (name.compare(generated::kRowMark, Qt::CaseInsensitive) != 0) return rows_.field(name);
    const std::optional<Value> m = rows_.eof() ? std::nullopt : rows_.field(mark_);
    return Value(generated::shown(m && generated::is_marked(m->to_number())));
}

}  // namespace kv
