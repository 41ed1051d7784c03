/*
 * One class runs three static-load screens, each described by a spec that lists its pages, verdict
 * words, navigation buttons and table source. The constructor collects the spec's scales, opens
 * the table and only then builds the widgets bound to it. Leaving an entry box starts a recompute,
 * which works out rates and verdicts for all scales of the spec, keeps them in values_ for the
 * report and passes them to the pages built so far. A page built later is filled from the last
 * results. The two older screens borrow work areas 1 and 3 and must give them back when they
 * close.
 */
#include "screens/equipment/jung_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/aggregate/family_docs.h"
#include "screens/equipment/jung_table.h"
#include "screens/focus_order.h"
#include "shell/code_tables.h"
#include "shell/error_handler.h"
#include "shell/print/gul.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

constexpr int kPeopleArea = 3;

LoadBlock block(const char* caption, char letter, int number)
{
    return {QString::fromUtf8(caption), equipment::Scale{letter, number}};
}

// Looks the words up at the moment of the call, so each recompute uses what globals() holds then.
// Without a shell there are no globals to read, and the fixed pair stands in.
equipment::LoadWords good_words()
{
    if (!has_shell()) return {QStringLiteral("적  합"), QStringLiteral("부적합")};
    return {globals().good, globals().nogood};
}

// The older pages' words: cement and water pass with two blanks, the rest with three.
equipment::LoadWords older_words(char letter)
{
    const QString pass =
        (letter == 'C' || letter == 'W') ? QStringLiteral("합  격") : QStringLiteral("합   격");
    return {pass, QStringLiteral("불합격")};
}

}  // namespace

// Three pages of six blocks give 18 scales. No navigation entries are set, so build() takes the
// action bar as the first control after the pages.
StaticLoadSpec jung_spec()
{
    StaticLoadSpec s;
    s.screen = QStringLiteral("JUNG");
    s.pages = {
        {QStringLiteral("굵은골재/잔골재"),
         QStringLiteral("j_ha1"),
         {block("골재1 [G1]", 'G', 1), block("골재2 [G2]", 'G', 2), block("골재3 [G3]", 'G', 3),
          block("골재4 [G4]", 'G', 4), block("잔골재1 [S1]", 'S', 1), block("잔골재2 [S2]", 'S', 2)}},
        {QStringLiteral("시멘트/물"),
         QStringLiteral("j_ha11"),
         {block("시멘트1 [C1]", 'C', 1), block("시멘트2 [C2]", 'C', 2), block("시멘트3 [C3]", 'C', 3),
          block("물1 [W1]", 'W', 1), block("물2 [W2]", 'W', 2), block("모 래 3 [S3]", 'S', 3)}},
        {QStringLiteral("혼화제"),
         QStringLiteral("j_ha21"),
         {block("혼화제1 [AD1]", 'A', 1), block("혼화제2 [AD2]", 'A', 2), block("혼화제3 [AD3]", 'A', 3),
          block("혼화제4 [AD4]", 'A', 4), block("혼화제5 [AD5]", 'A', 5), block("혼화제6 [AD6]", 'A', 6)}}};
    s.words = [](char) { return good_words(); };
    return s;
}

// The single page has an empty button caption, which is never drawn: build() makes page buttons
// only when a spec has more than one page. With the four blocks of jung2 the older check works ten
// scales; the others, such as G1, keep their blank report values.
StaticLoadSpec jung1_spec()
{
    StaticLoadSpec s;
    s.screen = QStringLiteral("jung1");
    s.pages = {{{},
                QStringLiteral("jung1"),
                {block("시멘트1 [C1]", 'C', 1), block("시멘트2 [C2]", 'C', 2), block("시멘트3 [C3]", 'C', 3),
                 block("물1 [W1]", 'W', 1), block("물2 [W2]", 'W', 2), block("혼화제1 [AD1]", 'A', 1)}}};
    s.words = older_words;
    s.program_folder_table = true;
    s.nav = {
        {QStringLiteral("이전"), QStringLiteral("앞의 입력 화면으로 돌아 갑니다!!!"), QStringLiteral("JUNG")},
        {QStringLiteral("다음"), {}, QStringLiteral("jung2"), true}};
    return s;
}

StaticLoadSpec jung2_spec()
{
    StaticLoadSpec s;
    s.screen = QStringLiteral("jung2");
    s.pages = {{{},
                QStringLiteral("jung2"),
                {block("혼화제2 [AD2]", 'A', 2), block("혼화제3 [AD3]", 'A', 3),
                 block("혼화제4 [AD4]", 'A', 4), block("모 래 3 [S3]", 'S', 3)}}};
    s.words = older_words;
    s.program_folder_table = true;
    s.search_box = false;
    s.nav = {{QStringLiteral("이전"), QStringLiteral("바로 앞의 입력 화면으로 돌아 갑니다!!!"),
              QStringLiteral("jung1"), true},
             {QStringLiteral("처음"), QStringLiteral("처음 입력 화면으로 돌아 갑니다!!!"),
              QStringLiteral("JUNG")}};
    return s;
}

// All three screens give the base form the name JUNG, whatever spec.screen holds. The blank
// entries go into values_ before its address is handed to install_named_values(), so values_ has
// to stay a member that lives as long as the screen.
StaticLoadScreen::StaticLoadScreen(const StaticLoadSpec& spec, QWidget* parent)
    : BaseForm(QStringLiteral("JUNG"), parent), spec_(spec)
{
    // Gathered from every page, built or not, so a recompute also covers pages that nobody has
    // opened yet.
    for (const StaticLoadSpec::Page& p : spec_.pages)
        for (const LoadBlock& b : p.blocks) scales_ << b.scale;
    // Every value the layout prints is named, those of scales this screen does not work blank.
    for (const equipment::Scale& sc : equipment::all_scales())
        for (int i = 1; i <= equipment::kLoadSteps; ++i) {
            values_.insert(sc.rate(i), QString());
            values_.insert(sc.verdict(i), QString());
        }
    if (spec_.program_folder_table) {
        set_window_kind(Window::Modal);
        load_program_folder_table();
        setWindowTitle(QStringLiteral("정하중"));
    } else {
        set_window_kind(Window::Modeless);
        load(1, false);
        setWindowTitle(QStringLiteral("정하중"));
    }
    aggregate_family::install_named_values(this, &values_);
    build();
    init();
    if (spec_.program_folder_table) {
        // A page opens on the first document of its table, under the list's caption.
        guarded(QStringLiteral("GO TOP"), [&] {
            Cursor& c = doc();
            c.go_top();
            globals().ddocuno = c.get(QStringLiteral("DOCUNO"));
            row_changed();
        });
        setWindowTitle(QStringLiteral("Quarnel"));
    }
}

StaticLoadScreen::~StaticLoadScreen()
{
    // The constructor handed out the address of values_, which dies with this object. The names
    // are cleared only while this is still the current form; otherwise they may belong to the
    // screen that followed.
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

// Replaces form_load for the older screens: area 1 gets the program folder's record table and area
// 3 its people table. Both blocks end with area 1 selected, and the form is entered as the current
// one last.
void StaticLoadScreen::load_program_folder_table()
{
    Shell& s = shell();
    PubVar& g = s.g;
    g.prt_jong = 1;
    g.검사종류 = 1;
    guarded(QStringLiteral("USE KDBF\\jung IN 1 ALIAS JUNG"), [&] {
        // Whatever area 1 held of another screen is stored before it is taken.
        if (Cursor* old = s.areas.area(1)) (void)commit_document(*old, CommitKind::Closing);
        Cursor& c = s.areas.use(1, s.open_free_table(QStringLiteral("KDBF\\jung")), QStringLiteral("JUNG"),
                                QStringLiteral("JUNG"));
        // Unbuffered, so an entry goes straight into the table; the recompute commits only if
        // something has switched buffering on since.
        c.set_buffering(Buffering::None);
        g.finame = QStringLiteral("JUNG");
        gul();
        s.areas.select(1);
        g.현레코드위치 = Value(c.reccount());
        c.go_top();
    });
    guarded(QStringLiteral("USE SDBF\\MAN IN 3 ORDER 이름별"), [&] {
        // Noted before use() replaces the cursor, because its database, table, alias, order and
        // buffering cannot be asked for afterwards. If area 3 is empty nothing is held, and
        // restore_people() then returns at once.
        if (Cursor* man = s.areas.area(kPeopleArea))
            held_man_.reset(
                new Held{man->database(), man->table(), man->alias(), man->order(), man->buffering()});
        if (Cursor* man = s.areas.area(kPeopleArea)) (void)commit_document(*man, CommitKind::Closing);
        Cursor& man = s.areas.use(kPeopleArea, s.open_free_table(QStringLiteral("SDBF\\MAN")),
                                  QStringLiteral("MAN"), QStringLiteral("man"));
        define_code_orders(man);
        man.set_order(QStringLiteral("이름별"));
        man.go_top();
        s.areas.select(1);
    });
    g.form_name = this;
}

// show_page(1) has to stay at the end: it builds the first page, and build_page() relies on
// page_column_, first_page_item_ and after_pages_ being set.
void StaticLoadScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setSpacing(3);
    top->addWidget(new HeaderBanner(this));
    auto* heading_row = new QHBoxLayout;
    if (spec_.search_box) heading_row->addWidget(new SearchBox(this));
    heading_row->addWidget(aggregate_family::make_heading(QStringLiteral("정하중 검사 보고서"), this), 1);
    top->addLayout(heading_row);
    auto* header = new QHBoxLayout;
    header->addWidget(new NumberBox(this));
    header->addWidget(new TestDateField(this));
    auto* tester = new TesterLookup(this);
    header->addWidget(tester);
    header->addStretch(1);
    if (spec_.program_folder_table) {
        auto* clock = new QLabel(this);
        clock->setObjectName(QStringLiteral("시계"));
        auto tick = [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
        // Called once by hand, since the timer first fires after a second and the label would be
        // empty until then. The timer is a child of the label and ends with it.
        tick();
        auto* timer = new QTimer(clock);
        connect(timer, &QTimer::timeout, clock, tick);
        timer->start(1000);
        header->addWidget(clock);
    }
    top->addLayout(header);

    auto* middle = new QHBoxLayout;
    auto* list = new RecordList(this);
    // A stored width of zero or less counts as none and gives 260.
    list->setFixedWidth(list_width(QStringLiteral("JUNG")) > 0 ? list_width(QStringLiteral("JUNG")) : 260);
    middle->addWidget(list);
    auto* right = new QVBoxLayout;
    if (spec_.pages.size() > 1) {
        auto* choice = new QHBoxLayout;
        choice->addWidget(new QLabel(QStringLiteral("사용재료"), this));
        for (int n = 0; n < spec_.pages.size(); ++n) {
            auto* b = new QPushButton(spec_.pages[n].button, this);
            connect(b, &QPushButton::clicked, this, [this, n] { show_page(n + 1); });
            choice->addWidget(b);
        }
        choice->addStretch(1);
        right->addLayout(choice);
    }
    page_column_ = right;
    // Counted after the optional row of page buttons and before the stretch, so pages are inserted
    // between the two: place 1 with buttons, 0 without.
    first_page_item_ = right->count();
    pages_.fill(nullptr, spec_.pages.size());
    first_focus_.fill(nullptr, spec_.pages.size());
    right->addStretch(1);
    middle->addLayout(right, 1);
    top->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    for (const StaticLoadSpec::Nav& n : spec_.nav) {
        auto* b = new QPushButton(n.caption, this);
        // The first navigation button wins; the action bar takes the role only when the spec has
        // no buttons.
        if (!after_pages_) after_pages_ = b;
        b->setObjectName(n.caption);
        if (!n.tooltip.isEmpty()) b->setToolTip(n.tooltip);
        connect(b, &QPushButton::clicked, this, [this, n] { go(n); });
        bottom->addWidget(b);
    }
    auto* bar = new ActionBar(this);
    if (!after_pages_) after_pages_ = bar;
    bottom->addWidget(bar, 1);
    top->addLayout(bottom);
    show_page(1);
    maximized = true;
}

StaticLoadPage* StaticLoadScreen::page(int n)
{
    if (n < 1 || n > pages_.size()) return nullptr;
    return pages_[n - 1] ? pages_[n - 1] : build_page(n - 1);
}

// Creates page i (0-based) and fits it in as if pages were built in order. It may be called for a
// page that is not the shown one, which then stays hidden.
StaticLoadPage* StaticLoadScreen::build_page(int i)
{
    const StaticLoadSpec::Page& p = spec_.pages[i];
    auto* page = new StaticLoadPage(
        p.name, p.blocks, [this] { recompute(); }, this);
    pages_[i] = page;
    page->setVisible(i == shown_page_ - 1);
    // In the column and the focus order where it would stand had every page been built at
    // once: after the pages before it, before those after it and the buttons under them.
    int at = first_page_item_;
    // Only built pages take up a place. With pages 1 and 3 built, page 2 goes to first_page_item_
    // + 1, between them.
    for (int k = 0; k < i; ++k)
        if (pages_[k]) ++at;
    page_column_->insertWidget(at, page);
    // Walks the focus chain from the page itself while still inside it and stops at the first
    // widget that accepts focus, passing over frames and labels.
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w) && !first_focus_[i];
         w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) first_focus_[i] = w;
    // The nearest built page behind this one supplies the control to stand before; if there is
    // none, the control after all pages does. The page is then linked in behind that control's
    // predecessor.
    QWidget* next = after_pages_;
    for (int k = i + 1; k < pages_.size() && next == after_pages_; ++k)
        if (first_focus_[k]) next = first_focus_[k];
    place_in_focus_order(page, next->previousInFocusChain());
    // Fills the result boxes without a new recompute. Before the first recompute the hash is empty
    // and the boxes stay blank.
    page->show_values(shown_values_);
    return page;
}

void StaticLoadScreen::show_page(int n)
{
    // Set before the build, because build_page() compares it with its own index to decide whether
    // the new page is visible.
    shown_page_ = n;
    if (n >= 1 && n <= pages_.size() && !pages_[n - 1]) build_page(n - 1);
    for (int i = 0; i < pages_.size(); ++i)
        if (pages_[i]) pages_[i]->setVisible(i == n - 1);
}

// Recomputes every scale of the spec from the current record, then updates report values, built
// pages and the record list. Values of scales outside the spec are not touched and remain blank.
void StaticLoadScreen::화면계산표시()
{
    Cursor& c = doc();
    // At end of file there is no record to read, so every load and tolerance counts as zero.
    const auto field = [&c](const QString& f) { return c.eof() ? 0.0 : c.get(f).to_number(); };
    QHash<QString, QString> computed;
    for (const equipment::Scale& sc : scales_) {
        // One call per scale, because the verdict words depend on the scale's letter.
        const auto one = equipment::static_load({sc}, field, spec_.words(sc.letter));
        for (auto it = one.constBegin(); it != one.constEnd(); ++it) computed.insert(it.key(), it.value());
    }
    for (auto it = computed.constBegin(); it != computed.constEnd(); ++it)
        values_.insert(it.key(), it.value());
    for (StaticLoadPage* p : pages_)
        if (p) p->show_values(computed);
    shown_values_ = computed;
    if (spec_.program_folder_table) {
        // Entries stand in the table; after the print dialog buffered it, they are stored here.
        if (c.buffering() != Buffering::None) (void)commit_document(c);
        show_current();
        if (auto* l = document_list()) l->show_current();
    } else {
        store_and_show();
    }
}

// Leaves this screen for the one a button names. The two ways differ in when this screen closes: a
// modal page opens over the hidden screen, which closes afterwards, while a modeless one opens
// only after the close.
void StaticLoadScreen::go(const StaticLoadSpec::Nav& n)
{
    guarded(QStringLiteral("DO FORM ") + n.opens, [&] {
        // What this page holds is stored before another takes the areas.
        if (Cursor* c = shell().areas.area(1); c && owns_document_area())
            (void)commit_document(*c, CommitKind::Closing);
        if (n.modal) {
            hide();
            open_screen(n.opens, Window::Modal, true);
        } else {
            // Closed first: the page gives back areas 1 and 3 before the screen beside it
            // takes them, so its close does not take the new screen's table away.
            close();
            open_screen(n.opens, Window::Modeless, true);
        }
    });
    close();
}

// The first button with the caption is taken; an unknown caption does nothing.
void StaticLoadScreen::navigate(const QString& caption)
{
    for (const StaticLoadSpec::Nav& n : spec_.nav)
        if (n.caption == caption) return go(n);
}

void StaticLoadScreen::unload()
{
    if (!spec_.program_folder_table) {
        form_unload();
        return;
    }
    Shell& s = shell();
    if (Cursor* c = s.areas.area(1)) (void)commit_document(*c, CommitKind::Closing);
    // The program folder's table leaves area 1, so no screen takes it for the documents
    // database's JUNG, and the shared people table comes back into area 3.
    s.areas.close(1);
    restore_people();
}

// Puts back the table that area 3 held when this page opened. Pages can nest: jung2 opened from
// jung1 holds the program folder's people table, and jung1 holds the one from before it, so each
// returns what it found.
void StaticLoadScreen::restore_people()
{
    if (!held_man_ || !has_shell()) return;
    Shell& s = shell();
    guarded(QStringLiteral("USE MAN IN 3"), [&] {
        if (Cursor* man = s.areas.area(kPeopleArea)) (void)commit_document(*man, CommitKind::Closing);
        Cursor& man = s.areas.use(kPeopleArea, held_man_->db, held_man_->table, held_man_->alias);
        man.set_buffering(held_man_->buffering);
        // The orders are defined on the reopened cursor before the held one is chosen by name.
        define_code_orders(man);
        if (!held_man_->order.isEmpty()) man.set_order(held_man_->order);
        man.go_top();
        s.areas.select(1);
    });
    // Dropping the note makes a second call do nothing, which matters because unload() and
    // closeEvent() may both get here during one close.
    held_man_.reset();
}

void StaticLoadScreen::closeEvent(QCloseEvent* e)
{
    BaseForm::closeEvent(e);
    // Also when the page no longer held area 1 (the page it opened closed it).
    restore_people();
}

// The tables are declared before any screen is registered, so their definitions exist when a
// screen first opens one.
void register_jung_screens()
{
    declare_jung_tables();
    for (const auto& make : {jung_spec, jung1_spec, jung2_spec}) {
        const StaticLoadSpec spec = make();
        // The factory keeps its own copy of the spec; the local one is gone when the screen is
        // created.
        ScreenRegistry::add(
            spec.screen, [spec](QWidget* parent) -> QWidget* { return new StaticLoadScreen(spec, parent); });
    }
}

}  // namespace kv
