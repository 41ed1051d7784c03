#include "screens/basis/basis_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/field_edit.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "screens/aggregate/family_docs.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

namespace {

// A bound box that keeps the caret where the click put it: the boxes the lab's screens
// leave unselected on entry.
class CaretEdit : public FieldEdit {
public:
    using FieldEdit::FieldEdit;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        FieldEdit::focusInEvent(e);
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) deselect();
        });
    }
};

// Runs the screen's recompute when the box it watches is clicked.
class ClickRecompute : public QObject {
public:
    ClickRecompute(BaseForm* form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && form_)
            guarded(watched->objectName() + QStringLiteral(".Click"), [this] { form_->recompute(); });
        return false;
    }

private:
    QPointer<BaseForm> form_;
};

}  // namespace

BasisForm::BasisForm(const Frame& frame, QWidget* parent) : BaseForm(frame.name, parent)
{
    load(frame.prt_jong, 2);
    setWindowTitle(frame.caption);
    set_window_kind(Window::Modeless);
    maximized = true;
    serve_values();
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(3);
    top->addWidget(new HeaderBanner(this));
    auto* heading = new QHBoxLayout;
    auto* search = new SearchBox(this);
    search->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    heading->addWidget(search);
    heading->addWidget(aggregate_family::make_heading(frame.heading, this), 1);
    heading->addSpacing(search->sizeHint().width());
    top->addLayout(heading);
}

BasisForm::~BasisForm()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void BasisForm::serve_values()
{
    if (!has_shell()) return;
    QPointer<BasisForm> self(this);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self) return std::nullopt;
            if (!idx.isEmpty()) return self->indexed_value(name, idx);
            const auto it = self->values_.constFind(name.toUpper());
            if (it == self->values_.constEnd()) return std::nullopt;
            return Value(*it);
        });
}

std::optional<Value> BasisForm::indexed_value(const QString&, const QList<int>&) const
{
    return std::nullopt;
}

void BasisForm::place(QWidget* header, QLayout* body, int list_height, QWidget* extra)
{
    auto* top = static_cast<QVBoxLayout*>(layout());
    auto* upper = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(new NumberBox(this));
    auto* list = new RecordList(this);
    list->setFixedWidth(list_width(screen_name()));
    left->addWidget(list, 1);
    auto* block = new QWidget(this);
    block->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    block->setFixedHeight(list_height);
    upper->addWidget(block);
    upper->addWidget(header, 1);
    top->addLayout(upper);
    top->addLayout(body, 1);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("안내"));
    note_->setStyleSheet(QStringLiteral("color: #b00000"));
    note_->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    if (extra) bottom->addWidget(extra);
    bottom->addWidget(new ActionBar(this));
    bottom->addWidget(note_, 1);
    top->addLayout(bottom);
    resize(1050, 700);
}

FieldEdit* BasisForm::entry(const QString& field, EntryKind kind, const QString& mask, const QString& tip,
                            const QString& name)
{
    FieldEdit* e = kind.selects ? new FieldEdit(field, this) : new CaretEdit(field, this);
    if (!name.isEmpty()) e->setObjectName(name);
    if (!mask.isEmpty()) e->set_mask(mask);
    if (!tip.isEmpty()) e->setToolTip(tip);
    e->setMinimumWidth(44);
    if (kind.read_only) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->set_writes(false);
        e->set_recomputes(false);
        e->setStyleSheet(QStringLiteral("background: #eeeeee"));
        return e;
    }
    e->set_recomputes(kind.recomputes);
    if (kind.on_click) e->installEventFilter(new ClickRecompute(this, e));
    return e;
}

FieldEdit* BasisForm::quiet_entry(const QString& field, const QString& tip)
{
    EntryKind k;
    k.recomputes = false;
    return entry(field, k, {}, tip);
}

QGridLayout* BasisForm::table(int h, int v)
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(h);
    g->setVerticalSpacing(v);
    return g;
}

QGridLayout* BasisForm::header_grid(QWidget*& header)
{
    header = new QWidget(this);
    auto* g = new QGridLayout(header);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    return g;
}

QLabel* BasisForm::shown(const QString& value, int min_width)
{
    auto* l = new QLabel(this);
    l->setObjectName(value);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(min_width);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    labels_.insert(value.toUpper(), l);
    return l;
}

QLabel* BasisForm::caption(const QString& text, Qt::Alignment align)
{
    auto* l = new QLabel(text, this);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QLabel* BasisForm::vertical(const QString& text)
{
    QStringList lines;
    for (const QChar ch : text)
        if (!ch.isSpace()) lines << QString(ch);
    return caption(lines.join(QLatin1Char('\n')));
}

void BasisForm::show_report(const QHash<QString, QString>& values, const QStringList& notes)
{
    values_.clear();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        values_.insert(it.key().toUpper(), *it);
    for (auto it = labels_.constBegin(); it != labels_.constEnd(); ++it)
        it.value()->setText(values_.value(it.key()).trimmed());
    if (note_) note_->setText(notes.join(QLatin1Char('\n')));
    // The printed form reads this screen's values, also after another screen was opened.
    serve_values();
}

QString BasisForm::note() const { return note_ ? note_->text() : QString(); }

FieldEdit* BasisForm::entry_box(const QString& name) const
{
    return aggregate_family::find_field_edit(this, name);
}

QString BasisForm::shown_text(const QString& value) const
{
    QLabel* l = labels_.value(value.toUpper());
    return l ? l->text() : QString();
}

}  // namespace kv
