#include "screens/binder/binder_screen.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/aggregate/family_docs.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

BinderCell caption(const char* text, int span)
{
    BinderCell c;
    c.text = QString::fromUtf8(text);
    c.span = span;
    return c;
}

BinderCell box(const char* field, const char* name, const char* mask)
{
    BinderCell c;
    c.kind = BinderCell::Kind::Box;
    c.text = QString::fromLatin1(field);
    c.name = name ? QString::fromUtf8(name) : c.text;
    if (mask) c.mask = QString::fromLatin1(mask);
    return c;
}

BinderCell quiet_box(const char* field, const char* name)
{
    BinderCell c = box(field, name);
    c.recomputes = false;
    return c;
}

BinderCell shown(const char* value, const char* name, int span)
{
    BinderCell c;
    c.kind = BinderCell::Kind::Shown;
    c.text = QString::fromLatin1(value);
    c.name = name ? QString::fromUtf8(name) : c.text;
    c.span = span;
    return c;
}

namespace {

binder::Record record_of(const Cursor& c)
{
    binder::Record r;
    if (c.eof()) return r;
    for (const FieldDef& f : c.structure().fields()) r.insert(f.name.toUpper(), c.get(f.name));
    return r;
}

}  // namespace

BinderScreen::BinderScreen(const BinderSpec& spec, QWidget* parent) : BaseForm(spec.name, parent), spec_(spec)
{
    load(spec_.prt_jong, spec_.검사종류);
    setWindowTitle(spec_.caption);
    set_window_kind(spec_.modal ? Window::Modal : Window::Modeless);
    maximized = true;
    aggregate_family::install_named_values(this, &values_);
    if (spec_.prt_jong.to_number() == 2) {
        // The print work table: the rows of one document, padded to full pages when printed.
        const QString name = spec_.name;
        guarded(QStringLiteral("USE PDBF\\%1 IN 7 EXCLUSIVE").arg(name), [name] {
            Cursor& work = shell().areas.use(7, shell().open_free_table(QStringLiteral("PDBF\\") + name),
                                             name, name + QStringLiteral("_PRT"), OpenMode::Exclusive);
            work.set_buffering(Buffering::None);
            work.zap();
        });
        shell().areas.select(1);
    }
    build();
    init();
}

BinderScreen::~BinderScreen()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void BinderScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setSpacing(3);
    top->addWidget(new HeaderBanner(this));
    top->addWidget(aggregate_family::make_heading(spec_.heading, this));
    top->addWidget(new SearchBox(this));
    title_ = new LotHeader(this);
    top->addWidget(title_);
    if (spec_.mix_lookup) top->addWidget(new MixLookup(this));

    auto* middle = new QHBoxLayout;
    auto* list = new RecordList(this);
    list->setFixedWidth(list_width(spec_.name) > 0 ? list_width(spec_.name) : 220);
    middle->addWidget(list);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    int r = 0;
    for (const BinderRow& row : spec_.rows) {
        int col = 0;
        for (const BinderCell& cell : row) {
            QWidget* w = nullptr;
            switch (cell.kind) {
                case BinderCell::Kind::Text: {
                    auto* l = new QLabel(cell.text, this);
                    l->setAlignment(Qt::AlignCenter);
                    w = l;
                    break;
                }
                case BinderCell::Kind::Box: {
                    auto* e = new FieldEdit(cell.text, this);
                    e->setObjectName(cell.name);
                    if (!cell.mask.isEmpty()) apply_input_mask(e, cell.mask);
                    e->setMinimumWidth(70);
                    const QString field = cell.text.toUpper();
                    if (!cell.recomputes) {
                        e->set_recomputes(false);
                    } else if (spec_.copy_into_empty.contains(field)) {
                        const QStringList into = spec_.copy_into_empty.value(field);
                        e->set_on_valid([this, field, into] {
                            shell().areas.select(1);
                            Cursor& c = doc();
                            // Specimen 1 fills the boxes still empty; typed specimens stay.
                            if (!c.eof())
                                for (const QString& f : into)
                                    if (c.get(f).to_text().trimmed().isEmpty()) set_field(c, f, c.get(field));
                            recompute();
                        });
                    } else if (field == spec_.checked_kind.toUpper()) {
                        e->set_on_valid([this] { kind_typed(); });
                    } else {
                        e->set_on_valid([this] {
                            shell().areas.select(1);
                            recompute();
                        });
                    }
                    w = e;
                    break;
                }
                case BinderCell::Kind::Shown: {
                    auto* l = new QLabel(this);
                    l->setObjectName(cell.name);
                    l->setAlignment(Qt::AlignCenter);
                    l->setFrameShape(QFrame::Panel);
                    l->setMinimumWidth(60);
                    shown_.insert(cell.text.toUpper(), l);
                    w = l;
                    break;
                }
            }
            grid->addWidget(w, r, col, 1, cell.span);
            col += cell.span;
        }
        ++r;
    }
    grid->setRowStretch(r, 1);
    middle->addLayout(grid, 1);
    top->addLayout(middle, 1);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("안내"));
    note_->setStyleSheet(QStringLiteral("color: #b00000"));
    top->addWidget(note_);
    auto* bottom = new QHBoxLayout;
    if (spec_.rows_button) {
        auto* more = new QPushButton(QStringLiteral("연속입력"), this);
        more->setObjectName(QStringLiteral("연속입력"));
        more->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
        connect(more, &QPushButton::clicked, this, [this] { 연속입력(); });
        bottom->addWidget(more);
    }
    bottom->addWidget(new ActionBar(this), 1);
    top->addLayout(bottom);
    resize(1050, 700);
}

FieldEdit* BinderScreen::box(const QString& name) const
{
    return aggregate_family::find_field_edit(this, name);
}

QString BinderScreen::shown_text(const QString& name) const
{
    for (QLabel* l : shown_)
        if (l->objectName() == name) return l->text();
    QLabel* l = shown_.value(name.toUpper());
    return l ? l->text() : QString();
}

void BinderScreen::kind_typed()
{
    shell().areas.select(1);
    Cursor& c = doc();
    const Value now = c.eof() ? Value() : c.get(spec_.checked_kind);
    // Said once, when the typed kind is new and refused; never by a recompute or a print.
    const bool changed = c.recno() != kind_recno_ || now != kind_shown_;
    if (changed && !binder::flyash_kind_ok(record_of(c))) messages().warn(binder::flyash_kind_message());
    recompute();
}

void BinderScreen::화면계산표시()
{
    Cursor* c = shell().areas.current();
    if (!c) return;
    const binder::Outcome o = spec_.compute(record_of(*c));
    if (!c->eof()) {
        for (auto it = o.store.constBegin(); it != o.store.constEnd(); ++it)
            set_field(*c, it.key(), it.value());
        if (!spec_.checked_kind.isEmpty()) {
            kind_shown_ = c->get(spec_.checked_kind);
            kind_recno_ = c->recno();
        }
    }
    values_.clear();
    for (auto it = o.values.constBegin(); it != o.values.constEnd(); ++it)
        values_.insert(it.key().toUpper(), it.value());
    for (auto it = shown_.constBegin(); it != shown_.constEnd(); ++it)
        it.value()->setText(values_.value(it.key()).to_text());
    note_->setText(o.notes.join(QStringLiteral("\n")));
    if (!c->eof() && c->structure().position(QStringLiteral("USE_CHK")))
        set_field(*c, QStringLiteral("USE_CHK"), 1);
    commit_document(*c);
    show_current();
    if (auto* l = document_list()) l->show_current();
}

void BinderScreen::fill_print_rows(Cursor& work)
{
    // Each printed row shows its own results and verdicts, worked out from its own readings,
    // as texts (fields R + the name), so the blank rows that fill the page stay blank.
    const Structure& st = work.structure();
    for (work.go_top(); !work.eof(); work.skip()) {
        binder::Record r = record_of(work);
        const binder::Outcome o = spec_.compute(r);
        for (auto it = o.store.constBegin(); it != o.store.constEnd(); ++it) r.insert(it.key(), it.value());
        for (const FieldDef& f : st.fields()) {
            if (!f.name.startsWith(u'R') || f.type != 'C') continue;
            const QString of = f.name.mid(1).toUpper();
            if (o.values.contains(of)) {
                work.set(f.name, o.values.value(of));
            } else if (const int pos = st.position(of); pos > 0) {
                const FieldDef& d = st.field(pos);
                const Value v = r.value(of);
                work.set(f.name,
                         v.is_null() ? QString() : num_to_text(v.to_number(), d.width, d.decimals).trimmed());
            }
        }
    }
    work.go_top();
}

void BinderScreen::연속입력()
{
    doc();
    yun_input();
    show_current();
}

}  // namespace kv
