#include "screens/fieldmix/panel_boxes.h"

#include <QFocusEvent>
#include <QTimer>

namespace kv {

PanelBox::PanelBox(const QString& field, QWidget* parent, const QString& mask, bool selects, bool recomputes,
                   const QFont* type)
    : ValueBox(field, parent, mask, type), selects_(selects), recomputes_(recomputes)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (recomputes_)
        set_on_leave([this] {
            select_document(this);
            recompute_screen(this);
        });
}

void PanelBox::focusInEvent(QFocusEvent* e)
{
    ValueBox::focusInEvent(e);
    if (selects_)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) selectAll();
        });
    else
        deselect();  // the toolkit selects on Tab; these boxes keep the cursor instead
}

DisplayBox::DisplayBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DisplayBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    deselect();
}

}  // namespace kv
