#include "screens/binder/binder_screen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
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

BinderCell typed_result(const char* value, const char* name)
{
    BinderCell c = shown(value, name);
    c.kind = BinderCell::Kind::Result;
    return c;
}

BinderCell vertical(const char* text, int rows)
{
    // One character a line where the rows give it room (two lines a row); a longer caption
    // beside few rows stands a word (of up to four characters) a line.
    const QString t = QString::fromUtf8(text);
    QStringList lines;
    for (const QChar ch : t)
        if (!ch.isSpace()) lines << QString(ch);
    if (lines.size() > 2 * rows) {
        lines.clear();
        for (const QString& word : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            for (int at = 0; at < word.size(); at += 4) lines << word.mid(at, 4);
    }
    BinderCell c;
    c.text = lines.join(QLatin1Char('\n'));
    c.rows = rows;
    return c;
}

BinderCell skip(int span)
{
    BinderCell c;
    c.kind = BinderCell::Kind::Skip;
    c.span = span;
    return c;
}

BinderCell tipped(BinderCell c, const char* tip)
{
    c.tip = QString::fromUtf8(tip);
    return c;
}

BinderCell spanning(BinderCell c, int span)
{
    c.span = span;
    return c;
}

BinderCell action(const char* text, const char* name)
{
    BinderCell c;
    c.kind = BinderCell::Kind::Action;
    c.text = QString::fromUtf8(text);
    c.name = QString::fromUtf8(name);
    return c;
}

BinderCell custom(const char* name, std::function<QWidget*(BinderScreen& screen)> make, int span)
{
    BinderCell c;
    c.kind = BinderCell::Kind::Custom;
    c.name = QString::fromUtf8(name);
    c.make = std::move(make);
    c.span = span;
    return c;
}

BinderCell check(const char* text, const char* name)
{
    BinderCell c = action(text, name);
    c.kind = BinderCell::Kind::Check;
    return c;
}

binder::Record record_of(const Cursor& c)
{
    binder::Record r;
    if (c.eof()) return r;
    for (const FieldDef& f : c.structure().fields()) r.insert(f.name.toUpper(), c.get(f.name));
    return r;
}

namespace {

// The narrowest a box or a shown value of the grid gets: room for "0000.00" in the screen's
// font; the columns share what the window gives them beyond it.
constexpr int kCellWidth = 48;
// The height of a box or a shown value: a line of the screen's font in its frame.
constexpr int kCellHeight = 20;

// A shown value is as wide as its text (a standard such as "기준콘크리트의" is never cut),
// and at least as wide as a box.
class ShownValue : public QLabel {
public:
    ShownValue(int width, QWidget* parent) : QLabel(parent), width_(width) {}
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().expandedTo(QSize(width_, 0)); }

private:
    int width_;
};

// One of the framework's single header containers, by its name.
QWidget* header_part(const QString& name, QWidget* parent)
{
    static const QHash<QString, std::function<QWidget*(QWidget*)>> parts = {
        {QStringLiteral("서류번호"), [](QWidget* p) -> QWidget* { return new NumberBox(p); }},
        {QStringLiteral("로트번호"), [](QWidget* p) -> QWidget* { return new LotNumberField(p); }},
        {QStringLiteral("로트크기"), [](QWidget* p) -> QWidget* { return new LotSizeField(p); }},
        {QStringLiteral("관리빈도"), [](QWidget* p) -> QWidget* { return new FrequencyField(p); }},
        {QStringLiteral("시험일자"), [](QWidget* p) -> QWidget* { return new TestDateField(p); }},
        {QStringLiteral("채취일자"), [](QWidget* p) -> QWidget* { return new SamplingDateField(p); }},
        {QStringLiteral("공시체제조일"), [](QWidget* p) -> QWidget* { return new SpecimenDateField(p); }},
        {QStringLiteral("공시체규격"), [](QWidget* p) -> QWidget* { return new SpecimenSizeField(p); }},
        {QStringLiteral("후로우값"), [](QWidget* p) -> QWidget* { return new FlowField(p); }},
        {QStringLiteral("시험자"), [](QWidget* p) -> QWidget* { return new TesterLookup(p); }},
        {QStringLiteral("확인자"), [](QWidget* p) -> QWidget* { return new CheckerLookup(p); }},
        {QStringLiteral("현장명"), [](QWidget* p) -> QWidget* { return new SiteLookup(p); }},
        {QStringLiteral("채취자"), [](QWidget* p) -> QWidget* { return new SamplerLookup(p); }},
        {QStringLiteral("공정자"), [](QWidget* p) -> QWidget* { return new SupervisorLookup(p); }},
        {QStringLiteral("채취장소"), [](QWidget* p) -> QWidget* { return new PlaceLookup(p); }},
        {QStringLiteral("확인자"), [](QWidget* p) -> QWidget* { return new CheckerLookup(p); }},
        {QStringLiteral("공정관리자"), [](QWidget* p) -> QWidget* { return new ProcessManagerField(p); }},
        {QStringLiteral("표면수"), [](QWidget* p) -> QWidget* { return new SurfaceWaterPanel(p); }},
        {QStringLiteral("차량번호"), [](QWidget* p) -> QWidget* { return new TruckNumberField(p); }},
        {QStringLiteral("시료번호"), [](QWidget* p) -> QWidget* { return new SampleNumberField(p); }},
        {QStringLiteral("현장명"), [](QWidget* p) -> QWidget* { return new SiteLookup(p); }},
        {QStringLiteral("납품처"), [](QWidget* p) -> QWidget* { return new SupplierLookup(p); }},
        {QStringLiteral("납품처1"), [](QWidget* p) -> QWidget* { return new SupplierLookup1(p); }},
        {QStringLiteral("혼화제"), [](QWidget* p) -> QWidget* { return new AdmixtureLookup(p); }},
        {QStringLiteral("배합명1"), [](QWidget* p) -> QWidget* { return new SecondMixLookup(p); }},
        {QStringLiteral("공기량"), [](QWidget* p) -> QWidget* { return new AirField(p); }},
        {QStringLiteral("측정슬럼프"), [](QWidget* p) -> QWidget* { return new MeasuredSlumpField(p); }},
        {QStringLiteral("확인자"), [](QWidget* p) -> QWidget* { return new CheckerLookup(p); }},
        {QStringLiteral("발급일자"), [](QWidget* p) -> QWidget* { return new IssueDateField(p); }},
        {QStringLiteral("작성일자"), [](QWidget* p) -> QWidget* { return new WritingDateField(p); }},
        {QStringLiteral("슬럼프"), [](QWidget* p) -> QWidget* { return new SlumpField(p); }},
        {QStringLiteral("염화물량"), [](QWidget* p) -> QWidget* { return new ChlorideField(p); }},
        {QStringLiteral("강도7"), [](QWidget* p) -> QWidget* { return new Strength7Field(p); }},
        {QStringLiteral("강도28"), [](QWidget* p) -> QWidget* { return new Strength28Field(p); }},
        {QStringLiteral("혼화제명"), [](QWidget* p) -> QWidget* { return new AdmixtureNameLookup(p); }},
        {QStringLiteral("혼화제명1"), [](QWidget* p) -> QWidget* { return new AdmixtureNameLookup1(p); }},
    };
    const auto make = parts.value(name);
    QWidget* w = make ? make(parent) : new QLabel(name, parent);
    w->setObjectName(name + QStringLiteral("칸"));
    return w;
}

}  // namespace

BinderScreen::BinderScreen(const BinderSpec& spec, QWidget* parent) : BaseForm(spec.name, parent), spec_(spec)
{
    load(spec_.prt_jong, spec_.검사종류);
    setWindowTitle(spec_.caption);
    set_window_kind(spec_.modal ? Window::Modal : Window::Modeless);
    maximized = true;
    picks_background = spec_.picks_background;
    aggregate_family::install_named_values(this, &values_);
    if (spec_.open_areas) {
        guarded(spec_.name + QStringLiteral(".Load"), [this] { spec_.open_areas(); });
        shell().areas.select(1);
    }
    if (spec_.prt_jong.to_number() == 2) {
        // The print work table: the rows of one document, padded to full pages when printed.
        guarded(QStringLiteral("USE PDBF\\%1 IN 7 EXCLUSIVE").arg(spec_.name),
                [this] { open_print_table().zap(); });
        shell().areas.select(1);
    }
    build();
    if (spec_.before_opening)
        guarded(spec_.name + QStringLiteral(".Init"), [this] {
            spec_.before_opening(*this);
            shell().areas.select(1);
        });
    init();
}

BinderScreen::~BinderScreen()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void BinderScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(3);
    top->addWidget(new HeaderBanner(this));
    // The search box shares the heading's line, which stays centred over a blank of the
    // box's width on its right.
    auto* heading_row = new QHBoxLayout;
    auto* search = new SearchBox(this);
    search->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    heading_row->addWidget(search);
    heading_row->addWidget(aggregate_family::make_heading(spec_.heading, this), 1);
    heading_row->addSpacerItem(
        new QSpacerItem(search->sizeHint().width(), 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    top->addLayout(heading_row);
    if (spec_.header.isEmpty()) {
        title_ = new LotHeader(this);
        top->addWidget(title_);
    }
    QHBoxLayout* last_line = nullptr;
    for (const QStringList& line : spec_.header) {
        if (last_line) last_line->addStretch(1);
        last_line = new QHBoxLayout;
        for (const QString& part : line) last_line->addWidget(header_part(part, this));
        top->addLayout(last_line);
    }
    if (spec_.mix_lookup) {
        auto* mix = new MixLookup(this);
        if (spec_.from_mix)
            mix->chosen = [this](const Cursor& row) {
                const binder::Record out = spec_.from_mix(record_of(row));
                shell().areas.select(1);
                Cursor& c = doc();
                if (c.eof()) return;
                for (auto it = out.constBegin(); it != out.constEnd(); ++it)
                    set_field(c, it.key(), it.value());
            };
        // Ending the header's last line, where there is one, rather than a line of its own.
        if (last_line)
            last_line->addWidget(mix, 1);
        else
            top->addWidget(mix);
    } else if (last_line) {
        last_line->addStretch(1);
    }

    auto* middle = new QHBoxLayout;
    auto* list = new RecordList(this);
    list->setFixedWidth(list_width(spec_.name) > 0 ? list_width(spec_.name) : 220);
    middle->addWidget(list);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(3);
    // A grid that scrolls has its rows' widget in place first, so that the cells are made
    // where they stay rather than moved there one by one when the grid is laid out.
    QWidget* host = this;
    QWidget* rows = nullptr;
    if (spec_.grid_scrolls) {
        // More rows than the window holds: the grid scrolls under the header, the list and
        // the action bar, which stay in place.
        rows = new QWidget;
        rows->setObjectName(QStringLiteral("grid_rows"));
        auto* area = new QScrollArea(this);
        area->setObjectName(QStringLiteral("grid_area"));
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidgetResizable(true);
        area->setWidget(rows);
        // The screen's background shows through.
        area->viewport()->setAutoFillBackground(false);
        rows->setAutoFillBackground(false);
        middle->addWidget(area, 1);
        host = rows;
    }
    const int cell_width = spec_.cell_width > 0 ? spec_.cell_width : kCellWidth;
    int r = 0;
    for (const BinderRow& row : spec_.rows) {
        int col = 0;
        for (const BinderCell& cell : row) {
            if (cell.kind == BinderCell::Kind::Skip) {
                col += cell.span;
                continue;
            }
            QWidget* w = nullptr;
            switch (cell.kind) {
                case BinderCell::Kind::Skip:
                    break;
                case BinderCell::Kind::Custom:
                    w = cell.make(*this);
                    w->setObjectName(cell.name);
                    break;
                case BinderCell::Kind::Text: {
                    auto* l = new QLabel(cell.text, host);
                    l->setAlignment(Qt::AlignCenter);
                    // A long caption over a column takes two lines rather than widen it;
                    // the captions of the rows keep theirs on one line.
                    l->setWordWrap(col > 0);
                    w = l;
                    break;
                }
                case BinderCell::Kind::Box: {
                    auto* e = new FieldEdit(cell.text, host);
                    e->setObjectName(cell.name);
                    if (!cell.mask.isEmpty()) apply_input_mask(e, cell.mask);
                    e->setMinimumWidth(cell_width);
                    e->setFixedHeight(kCellHeight);
                    const QString field = cell.text.toUpper();
                    if (spec_.box_clicks.contains(field)) e->installEventFilter(this);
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
                        e->set_on_valid([this, field] {
                            shell().areas.select(1);
                            Cursor& c = doc();
                            if (spec_.typed && !c.eof()) {
                                const binder::Record more = spec_.typed(record_of(c), field);
                                for (auto it = more.constBegin(); it != more.constEnd(); ++it)
                                    set_field(c, it.key(), it.value());
                            }
                            recompute();
                        });
                    }
                    w = e;
                    if (!cell.suffix.isEmpty()) {
                        // The text that goes on after the box, on its line (a unit, the rest
                        // of a formula).
                        auto* line = new QWidget(host);
                        auto* h = new QHBoxLayout(line);
                        h->setContentsMargins(0, 0, 0, 0);
                        h->setSpacing(2);
                        e->setParent(line);
                        h->addWidget(e, 1);
                        h->addWidget(new QLabel(cell.suffix, line));
                        w = line;
                    }
                    break;
                }
                case BinderCell::Kind::Result: {
                    auto* e = new QLineEdit(host);
                    e->setObjectName(cell.name);
                    e->setMinimumWidth(cell_width);
                    e->setFixedHeight(kCellHeight);
                    e->setToolTip(QStringLiteral("이곳에 값을 넣으면 ctrl+A와 같이 계산됨"));
                    const QString value = cell.text.toUpper();
                    connect(e, &QLineEdit::editingFinished, this,
                            [this, value, e] { leave_result(value, e->text()); });
                    results_.insert(value, e);
                    w = e;
                    break;
                }
                case BinderCell::Kind::Action: {
                    auto* b = new QPushButton(cell.text, host);
                    b->setObjectName(cell.name);
                    const QString name = cell.name;
                    connect(b, &QPushButton::clicked, this, [this, name] { run_action(name); });
                    w = b;
                    break;
                }
                case BinderCell::Kind::Check: {
                    auto* b = new QCheckBox(cell.text, host);
                    b->setObjectName(cell.name);
                    const QString name = cell.name;
                    connect(b, &QCheckBox::clicked, this, [this, name, b](bool on) {
                        if (spec_.toggles.contains(name)) {
                            toggle(name, on);
                            return;
                        }
                        // The tick means nothing: every click runs the action again.
                        b->setChecked(false);
                        run_action(name);
                    });
                    w = b;
                    break;
                }
                case BinderCell::Kind::Shown: {
                    auto* l = new ShownValue(cell_width, host);
                    l->setObjectName(cell.name);
                    l->setAlignment(Qt::AlignCenter);
                    l->setFrameShape(QFrame::Panel);
                    l->setFixedHeight(kCellHeight);
                    shown_.insert(cell.text.toUpper(), l);
                    w = l;
                    break;
                }
            }
            if (cell.tip) w->setToolTip(*cell.tip);
            grid->addWidget(w, r, col, cell.rows, cell.span);
            col += cell.span;
        }
        ++r;
    }
    grid->setRowStretch(r, 1);
    if (rows)
        rows->setLayout(grid);
    else
        middle->addLayout(grid, 1);
    if (spec_.side && !spec_.side_below) middle->addWidget(spec_.side(*this));
    top->addLayout(middle, 1);
    if (spec_.side && spec_.side_below) top->addWidget(spec_.side(*this));
    // The note stands beside the action bar, so that the grid keeps the screen's height.
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("안내"));
    QPalette red;
    red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    note_->setPalette(red);
    note_->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    if (spec_.import) {
        auto* load = new QCheckBox(spec_.import_caption, this);
        load->setObjectName(QStringLiteral("Check1"));
        // Every click takes the readings over; the tick itself means nothing.
        connect(load, &QCheckBox::clicked, this, [this] { import_readings(); });
        bottom->addWidget(load);
    }
    if (spec_.rows_button) {
        auto* more = new QPushButton(QStringLiteral("연속입력"), this);
        more->setObjectName(QStringLiteral("연속입력"));
        more->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
        connect(more, &QPushButton::clicked, this, [this] { 연속입력(); });
        bottom->addWidget(more);
    }
    if (spec_.extra) spec_.extra(*this, *bottom);
    bottom->addWidget(new ActionBar(this));
    bottom->addWidget(note_, 1);
    top->addLayout(bottom);
    for (const QString& name : spec_.disabled)
        if (auto* w = findChild<QWidget*>(name)) w->setEnabled(false);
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

Cursor& BinderScreen::open_print_table()
{
    Shell& s = shell();
    const int was = s.areas.selected();
    Cursor& work = s.areas.use(7, s.open_free_table(QStringLiteral("PDBF\\") + spec_.name), spec_.name,
                               spec_.name + QStringLiteral("_PRT"), OpenMode::Exclusive);
    work.set_buffering(Buffering::None);
    s.areas.select(was);
    return work;
}

bool BinderScreen::take_print_reopened()
{
    const bool was = print_reopened_;
    print_reopened_ = false;
    return was;
}

void BinderScreen::화면계산표시()
{
    // The print engine recomputes a document before it prints the rows of work area 7: when
    // another screen's print table took the area meanwhile, this screen's is opened again,
    // so the form never prints the other table.
    if (spec_.prt_jong.to_number() == 2) {
        Cursor* work = shell().areas.area(7);
        if (!work || work->alias().compare(spec_.name + QStringLiteral("_PRT"), Qt::CaseInsensitive) != 0) {
            open_print_table();
            print_reopened_ = true;
        }
    }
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
    for (auto it = kept_.constBegin(); it != kept_.constEnd(); ++it) values_.insert(it.key(), it.value());
    for (auto it = shown_.constBegin(); it != shown_.constEnd(); ++it)
        it.value()->setText(values_.value(it.key()).to_text());
    for (auto it = results_.constBegin(); it != results_.constEnd(); ++it)
        it.value()->setText(values_.value(it.key()).to_text().trimmed());
    note_->setText(o.notes.join(QStringLiteral("\n")));
    if (spec_.marks_in_use && !c->eof() && c->structure().position(QStringLiteral("USE_CHK")))
        set_field(*c, QStringLiteral("USE_CHK"), 1);
    // A table another PC holds keeps the rows for the next commit or the close.
    (void)commit_document(*c);
    if (spec_.after) spec_.after(*this, o);
    show_current();
    if (auto* l = document_list()) l->show_current();
}

QStringList BinderScreen::unfilled_print_fields(const Cursor& row) const
{
    QStringList blank;
    for (const QStringList& fields : spec_.list_rows) {
        const bool filled = std::any_of(fields.begin(), fields.end(), [&](const QString& f) {
            const Value v = row.get(f);
            return v.type() == ValueType::Number ? v.to_number() != 0 : !v.to_text().trimmed().isEmpty();
        });
        if (!filled) blank << fields;
    }
    return blank;
}

void BinderScreen::fill_print_rows(Cursor& work)
{
    // Each printed row shows its own results and verdicts, worked out from its own readings,
    // as texts (fields R + the name), so the blank rows that fill the page stay blank.
    const Structure& st = work.structure();
    for (work.go_top(); !work.eof(); work.skip()) {
        binder::Record r = record_of(work);
        const binder::Outcome o = spec_.compute(r);
        // The copy holds what the recompute would store for this row (a later page prints its
        // header from a row of its own).
        for (auto it = o.store.constBegin(); it != o.store.constEnd(); ++it) {
            r.insert(it.key(), it.value());
            if (st.position(it.key()) > 0) work.set(it.key(), it.value());
        }
        // Report values by upper-case name, as the work table's fields are matched.
        QHash<QString, QString> values;
        for (auto it = o.values.constBegin(); it != o.values.constEnd(); ++it)
            values.insert(it.key().toUpper(), *it);
        for (const FieldDef& f : st.fields()) {
            if (!f.name.startsWith(u'R') || f.type != 'C') continue;
            const QString of = f.name.mid(1).toUpper();
            if (values.contains(of)) {
                work.set(f.name, values.value(of));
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

void BinderScreen::keep_value(const QString& name, const QString& text)
{
    kept_.insert(name.toUpper(), text);
    values_.insert(name.toUpper(), text);
    for (auto it = shown_.constFind(name.toUpper()); it != shown_.constEnd() && it.key() == name.toUpper();
         ++it)
        it.value()->setText(text);
}

bool BinderScreen::takes_lot_field(const QString& field) const
{
    if (!spec_.lot_fields.isEmpty()) return spec_.lot_fields.contains(field.toUpper());
    static const QStringList header = {"TNO",  "AGG",    "J_CODE", "NAP",     "NAP_CODE", "NDATE", "NDATE1",
                                       "LOT",  "CDATE",  "TDATE",  "MAN",     "M_CODE",   "CMAN",  "C_CODE",
                                       "HMAN", "H_CODE", "SANJI",  "SA_CODE", "MSX",      "SNO",   "TYPE"};
    return header.contains(field.toUpper());
}

QLineEdit* BinderScreen::result_box(const QString& name) const
{
    for (QLineEdit* e : results_)
        if (e->objectName() == name) return e;
    return results_.value(name.toUpper());
}

void BinderScreen::leave_result(const QString& value, const QString& text)
{
    QLineEdit* e = results_.value(value.toUpper());
    if (!e) e = result_box(value);
    if (!e) return;
    const QString key = results_.key(e);
    if (e->text() != text) e->setText(text);
    shell().areas.select(1);
    Cursor& c = doc();
    if (!c.eof() && spec_.backfill) {
        // Only a result that really changed turns back into readings; leaving the box as it
        // was rewrites nothing.
        const binder::Record out = spec_.backfill(record_of(c), key, text_value(text));
        for (auto it = out.constBegin(); it != out.constEnd(); ++it) set_field(c, it.key(), it.value());
    }
    recompute();
}

void BinderScreen::import_readings()
{
    shell().areas.select(1);
    Cursor& c = doc();
    if (c.eof() || !spec_.import) return;
    const std::optional<binder::Record> got = spec_.import(record_of(c));
    shell().areas.select(1);
    if (!got) {
        messages().warn(spec_.import_missing);
        return;
    }
    for (auto it = got->constBegin(); it != got->constEnd(); ++it) set_field(c, it.key(), it.value());
    recompute();
}

void BinderScreen::run_action(const QString& name)
{
    shell().areas.select(1);
    Cursor& c = doc();
    const auto act = spec_.actions.value(name);
    if (c.eof() || !act) return;
    const binder::Record out = act(record_of(c));
    shell().areas.select(1);
    for (auto it = out.constBegin(); it != out.constEnd(); ++it) set_field(c, it.key(), it.value());
    if (spec_.quiet_actions.contains(name))
        show_current();
    else
        recompute();
}

void BinderScreen::toggle(const QString& name, bool on)
{
    if (const auto t = spec_.toggles.value(name)) t(on);
    recompute();
}

bool BinderScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        if (auto* box = qobject_cast<FieldEdit*>(watched)) {
            const QString act = spec_.box_clicks.value(box->field().toUpper());
            if (!act.isEmpty())
                guarded(box->objectName() + QStringLiteral(".Click"), [this, act] { run_action(act); });
        }
    return BaseForm::eventFilter(watched, e);
}

void BinderScreen::연속입력()
{
    doc();
    yun_input();
    show_current();
    if (spec_.rows_focus.isEmpty()) return;
    // A container takes the focus in its first box.
    if (auto* w = findChild<QWidget*>(spec_.rows_focus)) {
        QWidget* box = w->findChild<QLineEdit*>();
        (box ? box : w)->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace kv
