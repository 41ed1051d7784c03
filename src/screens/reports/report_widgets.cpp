/*
 * Creates the captions and boxes of the report screens at given places, each a child of the given
 * parent, which deletes it.
 */
#include "screens/reports/report_widgets.h"

namespace kv {

QLabel* report_label(QWidget* parent, const QString& text, const QRect& at, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    l->setGeometry(at);
    return l;
}

ValueBox* report_box(QWidget* parent, const QString& name, const QString& field, const QRect& at,
                     const QString& mask, bool recomputes)
{
    auto* b = new ValueBox(field, parent, mask);
    b->setObjectName(name);
    b->setGeometry(at);
    // Skipped for boxes whose value feeds no figure, so leaving them costs no recompute.
    if (recomputes) b->set_on_leave([b] { recompute_screen(b); });
    return b;
}

QLineEdit* shown_box(QWidget* parent, const QString& name, const QRect& at)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    // Read-only alone would still let Tab and clicks stop here.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setGeometry(at);
    return b;
}

}  // namespace kv
