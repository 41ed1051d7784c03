#include "screens/mix/mix_widgets.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "framework/document_services.h"
#include "framework/screen_teardown.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

// ---- MixForm ----

MixForm::MixForm(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

MixForm::~MixForm()
{
    // The screen's own part is gone already: nothing of it may run while its boxes are
    // destroyed.
    begin_teardown(this, Leaving::StoreOnly);
}

void MixForm::contextMenuEvent(QContextMenuEvent* e)
{
    if (!picks_background || childAt(e->pos())) return;
    guarded(QStringLiteral("DO 화면선택 WITH THISFORM,1"), [this] { 화면선택(this, 1); });
}

void MixForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && esc_closes) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    return l;
}

QHBoxLayout* number_heading(QWidget* parent, QComboBox* combo, const QString& title, int bigger)
{
    auto* line = new QHBoxLayout;
    auto* t = new QLabel(title, parent);
    QFont f = t->font();
    f.setPointSize(f.pointSize() + bigger);
    f.setBold(true);
    t->setFont(f);
    line->addWidget(combo);
    line->addWidget(t);
    line->addStretch();
    return line;
}

QComboBox* mix_number_combo(QWidget* parent, int max_chars)
{
    auto* cb = new QComboBox(parent);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    QStringList numbers;
    if (has_shell()) numbers = globals().amsx;
    if (numbers.isEmpty())
        for (int i = 1; i <= 20; ++i) numbers << QString::number(i);
    cb->addItems(numbers);
    cb->lineEdit()->setMaxLength(max_chars);
    cb->setMaxVisibleItems(20);
    cb->setMinimumWidth(58);
    return cb;
}

}  // namespace kv
