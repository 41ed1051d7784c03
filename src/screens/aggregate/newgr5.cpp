#include "screens/aggregate/newgr5.h"

#include <QButtonGroup>

#include "framework/document_services.h"
#include "framework/record_list.h"
#include "screens/aggregate/grade5.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kOrder = QStringLiteral("NEWGR5_KIND");

// Record-level buffering, and the list's order: the documents of the listed kind by their
// number.
void list_kind(Cursor& c, const std::weak_ptr<bool>& crushed)
{
    if (c.buffering() != Buffering::Row) c.set_buffering(Buffering::Row);
    // The filter reads the chosen kind live, so a document whose kind is changed leaves the
    // list at the next rebuild; once the screen is gone it lists natural sand.
    c.set_filter([crushed](const Cursor& r) {
        const std::shared_ptr<bool> kind = crushed.lock();
        return grading::is_crushed(r.get(QStringLiteral("AGG")).to_text()) == (kind && *kind);
    });
    // By the number as stored, which the table's index of numbers serves: the list reads the
    // documents it shows, not the whole table, at every opening.
    c.define_field_order(kOrder, QStringLiteral("DOCUNO"));
    c.set_order(kOrder);
}

}  // namespace

Newgr5Screen::Newgr5Screen(QWidget* parent) : Newgr5Screen(std::make_shared<bool>(false), parent) {}

// The common load makes the newest document of either kind current; the list, made with
// the natural sand's filter and order, and the bound boxes (the number box above all, which
// renames the current document when it is left with a number no listed document has) start
// on the newest natural sand.
Newgr5Screen::Newgr5Screen(std::shared_ptr<bool> crushed, QWidget* parent)
    : SandGradingScreen(QStringLiteral("NEWGR5"), Value(false), nipdo5_variant(), parent,
                        [crushed](Cursor& c) { list_kind(c, crushed); }),
      crushed_(std::move(crushed))
{
    sheet_->setGeometry(4, 180, 596, 262);

    auto* group = new QButtonGroup(this);
    일반모래 = new QRadioButton(QStringLiteral("일반모래"), this);
    부순모래 = new QRadioButton(QStringLiteral("부순모래"), this);
    일반모래->setGeometry(10, 450, 100, 24);
    부순모래->setGeometry(120, 450, 100, 24);
    group->addButton(일반모래);
    group->addButton(부순모래);
    일반모래->setChecked(true);
    connect(일반모래, &QRadioButton::clicked, this,
            [this] { guarded(QStringLiteral("Option1.Click"), [this] { choose_kind(false); }); });
    connect(부순모래, &QRadioButton::clicked, this,
            [this] { guarded(QStringLiteral("Option2.Click"), [this] { choose_kind(true); }); });

    show_current();
    init();
    fit_list();
}

Newgr5Screen::~Newgr5Screen() = default;

void Newgr5Screen::refresh_record_list()
{
    list_kind(doc(), crushed_);
    SandGradingScreen::refresh_record_list();
}

void Newgr5Screen::choose_kind(bool crushed)
{
    *crushed_ = crushed;
    (crushed ? 부순모래 : 일반모래)->setChecked(true);
    refresh_record_list();
}

QString Newgr5Screen::grading_verdict(const grading::Grading& g)
{
    // Empty while the grading is not judged, but a value the printed form can read.
    const QString v = grading::grading_verdict(g);
    return v.isEmpty() ? QStringLiteral("") : v;
}

void Newgr5Screen::fill_rows(const grading::Grading& g)
{
    for (int i = 0; i < int(g.rows.size()); ++i) {
        const grading::SieveResult& r = g.rows[size_t(i)];
        // Without a weighed sample there is nothing to show (every sieve read 100.0 retained).
        if (clear_unweighed_row(i + 1)) continue;
        GradingSheet::set_number(sheet_->잔류율(i + 1), r.retained_cum);
        if (QLineEdit* pm = sheet_->통과량(i + 1)) pm->setText(r.passing_mass_text.trimmed());
    }
}

void Newgr5Screen::화면계산표시()
{
    Cursor& c = locate_document();
    // After the print dialog the table is back at table-level buffering: the next row
    // change takes up record-level buffering again.
    if (c.buffering() != Buffering::Row && !c.has_changes()) c.set_buffering(Buffering::Row);
    globals().현레코드위치 = Value(c.recno());
    set_value(QStringLiteral("AAGG"), c.get(QStringLiteral("AGG")));
    골재그래프표시();
    store_and_show();
}

void Newgr5Screen::unload()
{
    if (has_shell() && owns_document_area()) {
        Cursor& c = doc();
        c.clear_filter();
        c.set_order(QString());
        if (!c.has_changes()) c.set_buffering(Buffering::Table);
    }
    SandGradingScreen::unload();
}

}  // namespace kv
