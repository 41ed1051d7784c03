/*
 * Ties a product document to one row of the mix table in work area 50. Choosing a number stores it
 * in the document and in the global mmsx; leaving the code box filters the table on mmsx, locates
 * the code, opens the browse when the code is missing, and writes the resulting code and type text
 * back. The document and area 50 take turns as the selected area, so each step selects what it
 * needs before it reads or writes. The original lookup runs the same path with its own handlers
 * and also fills the admixture globals.
 */
#include "framework/mix_lookup.h"

#include <QHBoxLayout>

#include "base/numtext.h"
#include "calc/common/con_type.h"
#include "framework/fixed_places.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

void filter_mdesign_on_mmsx(Cursor& mdesign)
{
    // The filter names the global, not its value: it follows later changes of mmsx.
    mdesign.set_filter([](const Cursor& c) {
        // A blank MSX is rejected before the comparison, so such a row cannot match a blank mmsx.
        // Without a shell there is no mmsx to compare with, and no row passes.
        const QString m = c.get(QStringLiteral("MSX")).to_text().trimmed();
        return !m.isEmpty() && has_shell() && text_value(m) == text_value(globals().mmsx.to_text());
    });
}

// The first mix builds its text with con_type instead, so a change of format here reaches TYPE1
// and leaves TYPE as it is.
QString second_mix_type(const QString& gmax, double hcgd, double slmp)
{
    return gmax + QLatin1Char('-') + num_to_text(hcgd, 4, 1) + QLatin1Char('-') + num_to_text(slmp, 3, 0);
}

MixLookup::MixLookup(QWidget* parent, bool second) : QWidget(parent), second_(second)
{
    const QString msx = second ? QStringLiteral("MSX1") : QStringLiteral("MSX");
    const QString sno = second ? QStringLiteral("SNO1") : QStringLiteral("SNO");
    const QString type = second ? QStringLiteral("TYPE1") : QStringLiteral("TYPE");
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    Label7 = new QLabel(second ? QStringLiteral("배합명") : QStringLiteral("배 합 명"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    mda_Cbo = new ListBox(msx, has_shell() ? globals().amsx : QStringList(), this);
    mda_Cbo->setObjectName(QStringLiteral("mda_Cbo"));
    mda_Cbo->setFixedWidth(drawn_metrics(mda_Cbo).horizontalAdvance(QStringLiteral("000")) + 36);
    mda_Cbo->setMaxVisibleItems(20);
    순번 = new ValueBox(sno, this, QStringLiteral("9999"));
    순번->setObjectName(QStringLiteral("순번"));
    순번->setFixedWidth(drawn_metrics(순번).horizontalAdvance(QStringLiteral("00000")) + 12);
    규격명 = new ValueBox(type, this);
    규격명->setObjectName(QStringLiteral("규격명"));
    규격명->setMinimumWidth(110);
    lay->addWidget(Label7);
    lay->addWidget(mda_Cbo);
    lay->addWidget(순번);
    lay->addWidget(규격명, 1);

    // An empty mix number is shown as "1", the number the lookup then searches.
    mda_Cbo->set_on_refresh([this] {
        // All three must be blank: no row selected, no text in the box, no number in the document.
        // A stored number that is missing from the list therefore keeps its own text instead of
        // turning into "1".
        if (mda_Cbo->currentIndex() < 0 && mda_Cbo->currentText().trimmed().isEmpty() &&
            document_field(this, mda_Cbo->field()).to_text().trimmed().isEmpty())
            mda_Cbo->setCurrentIndex(mda_Cbo->row_of(QStringLiteral("1")));
    });
    // The refresh handler is installed before this first refresh, so the default number can
    // already apply when the widget opens.
    mda_Cbo->refresh();
    mda_Cbo->set_on_choose([this] { choose_number(); });
    순번->set_on_leave([this] { look_up(); });

    // Only the first mix seeds msx and ssno; building a second-mix lookup leaves both globals
    // alone. A blank MSX gives msx "1" while the document's field stays blank.
    if (!second_ && has_shell()) {
        select_document(this);
        const QString m = document_field(this, msx).to_text().trimmed();
        globals().msx = m.isEmpty() ? QStringLiteral("1") : m;
        globals().ssno = document_field(this, sno);
    }
}

// Both branches store the number and set mmsx, in opposite order: the second mix has the new mmsx
// in place while its commit runs, the first mix still has the old one. Once area 50 is filtered,
// changing mmsx also changes which of its rows are visible.
void MixLookup::choose_number()
{
    const QString number = mda_Cbo->currentText();
    select_document(this);
    set_document_field(this, mda_Cbo->field(), Value(number));
    if (second_) {
        globals().mmsx = Value(number);
        commit_document_now(this);
    } else {
        commit_document_now(this);
        globals().mmsx = Value(number);
    }
    recompute_screen(this);
}

void MixLookup::look_up()
{
    Shell& s = shell();
    PubVar& g = s.g;
    const QString sno_field = second_ ? QStringLiteral("SNO1") : QStringLiteral("SNO");
    select_document(this);
    if (!second_) {
        const QString m = document_field(this, QStringLiteral("MSX")).to_text().trimmed();
        g.msx1 = m.isEmpty() ? QStringLiteral("1") : m;
    }
    // Taken from the box and not from the document, because a document without a number still
    // shows "1" and that is the number to search.
    g.mmsx = Value(mda_Cbo->currentText());
    g.ssno = document_field(this, sno_field);

    Cursor* md = s.areas.area(50);
    if (!md) throw Error(QStringLiteral("배합설계 테이블(MDESIGN)이 열려 있지 않습니다"));
    s.areas.select(50);
    filter_mdesign_on_mmsx(*md);
    if (second_) {
        define_mdesign_orders(*md);
        md->set_order(QStringLiteral("코드순"));
    }
    // Codes are compared as numbers, so a typed "007" finds the row whose code is 7.
    const double want = text_value(g.ssno.to_text());
    md->go_top();
    const bool found =
        md->locate([want](const Cursor& c) { return c.get(QStringLiteral("CODE")).to_number() == want; });
    // A mix number without specification rows offers nothing to pick (the browse leaves the
    // table past its end): the document keeps its code and type text.
    const bool has_rows = md->count_visible() > 0;
    if (!found) {
        open_screen(kMixBrowse, Window::Modal);
        // The area is looked up again after the browse, and the null test below covers a table
        // that is no longer there.
        md = s.areas.area(50);
    }
    // has_rows was counted before the browse ran, so a mix number without rows writes nothing
    // wherever the browse left the table. End of file means that no row was taken.
    if (!has_rows || !md || md->eof()) return;
    // The row's values are copied to locals first, since the steps below select the document and
    // commit.
    const Value code = md->get(QStringLiteral("CODE"));
    const QString gmax = md->get(QStringLiteral("GMAX")).to_text();
    const double hcgd = md->get(QStringLiteral("HCGD")).to_number();
    const double slmp = md->get(QStringLiteral("SLMP")).to_number();
    if (!second_) {
        select_document(this);
        set_document_field(this, QStringLiteral("TYPE"), Value(con_type(gmax, hcgd, slmp)));
        commit_document_now(this);
        s.areas.select(50);
        Cursor* doc = select_document(this);
        g.현레코드위치 = Value(doc ? doc->recno() : 0);
        set_document_field(this, QStringLiteral("SNO"), code);
        commit_document_now(this);
        // The callback runs after TYPE and SNO are stored and before the recompute. The extra
        // commit stores what it wrote to the document, so the recompute works with those values
        // too.
        if (chosen) {
            chosen(*md);
            commit_document_now(this);
        }
        recompute_screen(this);
        refresh_screen(this);
        return;
    }
    // The second mix sets its three fields under one commit and does not call chosen. MSX1 is
    // written as well, so a number that was merely shown as "1" is stored together with its code.
    Cursor* doc = select_document(this);
    g.현레코드위치 = Value(doc ? doc->recno() : 0);
    set_document_field(this, QStringLiteral("TYPE1"), Value(second_mix_type(gmax, hcgd, slmp)));
    set_document_field(this, QStringLiteral("MSX1"), g.mmsx);
    set_document_field(this, QStringLiteral("SNO1"), code);
    commit_document_now(this);
    recompute_screen(this);
    refresh_bound(this);
}

OriginalMixLookup::OriginalMixLookup(QWidget* parent) : MixLookup(parent, false)
{
    if (has_shell() && document_field(this, QStringLiteral("MSX")).to_text().trimmed().isEmpty())
        globals().mmsx = Value(QStringLiteral("1"));
    // Neither method is virtual, and the handlers set by the base constructor call the base
    // versions. They are installed again here so that the boxes run this class's own.
    mda_Cbo->set_on_choose([this] { choose_number(); });
    순번->set_on_leave([this] { look_up(); });
}

void OriginalMixLookup::choose_number()
{
    const QString number = mda_Cbo->currentText();
    select_document(this);
    set_document_field(this, QStringLiteral("MSX"), Value(number));
    commit_document_now(this);
    globals().mmsx = Value(number);
    recompute_screen(this);
}

// Unlike the base version, this one does not read the list box: it searches under mmsx as the
// global stands, and later writes that number to MSX.
void OriginalMixLookup::look_up()
{
    Shell& s = shell();
    PubVar& g = s.g;
    select_document(this);
    const double want = text_value(document_field(this, QStringLiteral("SNO")).to_text());
    Cursor* md = s.areas.area(50);
    if (!md) throw Error(QStringLiteral("배합설계 테이블(MDESIGN)이 열려 있지 않습니다"));
    s.areas.select(50);
    filter_mdesign_on_mmsx(*md);
    define_mdesign_orders(*md);
    md->set_order(QStringLiteral("코드순"));
    md->go_top();
    const bool has_rows = md->count_visible() > 0;
    if (!md->locate([want](const Cursor& c) { return c.get(QStringLiteral("CODE")).to_number() == want; })) {
        open_screen(kMixBrowse, Window::Modal);
        md = s.areas.area(50);
    }
    // A mix number without rows offers nothing to take: the document stays as it is.
    if (!has_rows || !md || md->eof()) return;
    const Value code = md->get(QStringLiteral("CODE"));
    // Entry 0 pairs ADM with AADM and entry i pairs ADMi with AADMi, so i = 3 copies ADM3 to
    // AADM3. The early return above leaves all ten globals at their previous values.
    QString* names[] = {&g.AADM,  &g.AADM1, &g.AADM2, &g.AADM3, &g.AADM4,
                        &g.AADM5, &g.AADM6, &g.AADM7, &g.AADM8, &g.AADM9};
    for (int i = 0; i < 10; ++i)
        *names[i] =
            md->get(i == 0 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(i)).to_text().trimmed();
    const QString type =
        con_type(md->get(QStringLiteral("GMAX")).to_text(), md->get(QStringLiteral("HCGD")).to_number(),
                 md->get(QStringLiteral("SLMP")).to_number());
    Cursor* doc = select_document(this);
    set_document_field(this, QStringLiteral("TYPE"), Value(type));
    set_document_field(this, QStringLiteral("MSX"), g.mmsx);
    set_document_field(this, QStringLiteral("SNO"), code);
    g.현레코드위치 = Value(doc ? doc->recno() : 0);
    commit_document_now(this);
    recompute_screen(this);
    refresh_screen(this);
}

}  // namespace kv
