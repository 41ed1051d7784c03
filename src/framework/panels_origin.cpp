/*
 * Builds the material panels of a mix report from one table of captions, field stems and masks.
 * OriginPanel turns a group's definition into a grid of bound boxes, each named after its field.
 * The group classes then give a few of those boxes names of their own, and the chemical one also
 * controls the text selection on focus. Changing a stem or prefix in the table therefore changes
 * both the bound field and the name by which the classes find a box. A separate small panel holds
 * the mix ratio.
 */
#include "framework/panels_origin.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <initializer_list>

namespace kv {

QList<OriginRow> origin_first_rows()
{
    return {{QStringLiteral("제 품 명"), QStringLiteral("jep"), {}},
            {QStringLiteral("종    류"), QStringLiteral("jon"), {}},
            {QStringLiteral("제조국명"), QStringLiteral("na"), {}},
            {QStringLiteral("도시명"), QStringLiteral("ci"), {}},
            {QStringLiteral("생산공장명"), QStringLiteral("fac"), {}}};
}

// The first rows come back by value, so appending here extends a copy and each group gets its own
// list.
QList<OriginRow> origin_rows(std::initializer_list<OriginRow> rest)
{
    QList<OriginRow> r = origin_first_rows();
    r.append(QList<OriginRow>(rest));
    return r;
}

OriginRow origin_chloride_row() { return {QStringLiteral("염화물량"), QStringLiteral("yum"), {}}; }
OriginRow origin_remarks_row() { return {QStringLiteral("기   타"), QStringLiteral("bi"), {}}; }

// The table is built on the first call and lives for the rest of the run, so the returned
// reference stays valid.
const OriginPanelDef& origin_panel_def(OriginGroup group)
{
    static const QList<OriginPanelDef> defs = [] {
        const OriginRow yum = origin_chloride_row();
        const OriginRow bi = origin_remarks_row();
        const QString density = QStringLiteral("9.99");
        // Every group starts with the product, kind and origin rows.
        const auto rows = origin_rows;
        QList<OriginPanelDef> d;
        // The remarks row is spelled out because its caption is spaced wider than the shared one;
        // the stem is the same "bi".
        d.append({QStringLiteral("시멘트"), QStringLiteral("c_"), 3,
                  rows({{QStringLiteral("밀  도"), QStringLiteral("mil"), {}},
                        yum,
                        {QStringLiteral("기       타"), QStringLiteral("bi"), {}}})});
        d.append({QStringLiteral("잔골재"), QStringLiteral("s_"), 4,
                  rows({{QStringLiteral("표건"), QStringLiteral("pm"), density},
                        {QStringLiteral("절건"), QStringLiteral("jm"), density},
                        {QStringLiteral("조립"), QStringLiteral("fm"), density},
                        yum,
                        bi})});
        // The densities of the coarse aggregates take the fine aggregates' pattern; the
        // solid-volume percentage (about 60) does not fit it and is typed freely.
        d.append({QStringLiteral("굵은골재"), QStringLiteral("g_"), 3,
                  rows({{QStringLiteral("표건"), QStringLiteral("pm"), density},
                        {QStringLiteral("절건"), QStringLiteral("jm"), density},
                        {QStringLiteral("실적"), QStringLiteral("sil"), {}},
                        yum,
                        bi})});
        // Here the remarks row is not the last: the group adds a row of its own with the stem
        // "rem" after it.
        d.append({QStringLiteral("혼화재"), QStringLiteral("f_"), 4,
                  rows({{QStringLiteral("밀 도"), QStringLiteral("mil"), {}},
                        yum,
                        bi,
                        {QStringLiteral("혼화재특성"), QStringLiteral("rem"), {}}})});
        // These rows share the stems pm and jm with the aggregates but carry no mask, so the
        // density pattern does not apply to them.
        d.append({QStringLiteral("혼화제"), QStringLiteral("a_"), 5,
                  rows({{QStringLiteral("표건"), QStringLiteral("pm"), {}},
                        {QStringLiteral("절건"), QStringLiteral("jm"), {}},
                        yum,
                        bi})});
        return d;
    }();
    // The enumerator is used directly as the index, without a range check. The definitions above
    // must stay in the order of OriginGroup, and a new group needs an entry at the matching
    // position.
    return defs[int(group)];
}

OriginPanel::OriginPanel(OriginGroup group, QWidget* parent) : OriginPanel(origin_panel_def(group), parent) {}

// def_ is a copy, so the definition passed in need not outlive the constructor.
OriginPanel::OriginPanel(const OriginPanelDef& def, QWidget* parent) : QFrame(parent), def_(def)
{
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(6);

    // The title, one character a line.
    auto* title = new QFrame(this);
    title->setFrameShape(QFrame::StyledPanel);
    auto* tl = new QVBoxLayout(title);
    tl->setContentsMargins(6, 4, 6, 4);
    // This stretch and the one after the loop keep the characters centred in the height of the
    // panel.
    tl->addStretch(1);
    QFont bold = font();
    bold.setBold(true);
    for (QChar ch : def_.title) {
        auto* l = new QLabel(QString(ch), title);
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        tl->addWidget(l);
    }
    tl->addStretch(1);
    outer->addWidget(title);

    // Rows of 20 pixels, so that the largest group fits the room the mix reports give it
    // above their action bars.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    for (int r = 0; r < def_.rows.size(); ++r) {
        const OriginRow& row = def_.rows[r];
        g->addWidget(new QLabel(row.caption, this), r, 0);
        // Materials count from 1, which leaves column 0 to the captions and makes the grid column
        // equal to the number in the field name: c_jep2 sits in row 0, column 2.
        for (int m = 1; m <= def_.materials; ++m) {
            // The cement panel's third density box has a field of its own (c_mil3), so
            // that it never overwrites the density of cement 2.
            const QString field = def_.prefix + row.stem + QString::number(m);
            auto* box = new ValueBox(field, this, row.mask);
            box->setObjectName(field);
            box->setMinimumWidth(90);
            box->setFixedHeight(20);
            box->set_on_leave([this] { recompute_screen(this); });
            g->addWidget(box, r, m);
            g->setColumnStretch(m, 1);
            // Boxes are appended row by row. With three materials c_jep1 is entry 0 and c_jon1
            // entry 3.
            boxes_.append(box);
        }
    }
    outer->addLayout(g, 1);
}

// The object name must match exactly, the field in any case. A box that was renamed is still found
// by its field; an unknown name gives nullptr.
ValueBox* OriginPanel::box(const QString& name) const
{
    for (ValueBox* b : boxes_)
        if (b->objectName() == name || b->field().compare(name, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

namespace {

// The field must exist in the panel's definition, because box() returns nullptr for an unknown one
// and the result is used at once. Renaming changes the object name and leaves the field binding as
// it is.
ValueBox* named(OriginPanel* p, const QString& field, const QString& name)
{
    ValueBox* b = p->box(field);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The base constructor has created all boxes before these members are initialised, which is what
// lets named() find them. The same holds for the other group classes.
CementOriginPanel::CementOriginPanel(QWidget* parent)
    : OriginPanel(OriginGroup::Cement, parent),
      시멘트제조사명(named(this, QStringLiteral("c_jep1"), QStringLiteral("시멘트제조사명"))),
      비중(named(this, QStringLiteral("c_mil1"), QStringLiteral("비중")))
{
}

SandOriginPanel::SandOriginPanel(QWidget* parent)
    : OriginPanel(OriginGroup::Sand, parent),
      잔골재제조사명(named(this, QStringLiteral("s_jep1"), QStringLiteral("잔골재제조사명"))),
      잔골재비중(named(this, QStringLiteral("s_pm1"), QStringLiteral("잔골재비중")))
{
}

GravelOriginPanel::GravelOriginPanel(QWidget* parent)
    : OriginPanel(OriginGroup::Gravel, parent),
      골재제조사명(named(this, QStringLiteral("g_jep1"), QStringLiteral("골재제조사명"))),
      골재비중(named(this, QStringLiteral("g_pm1"), QStringLiteral("골재비중")))
{
}

// The density box f_mil1 gets no name of its own here and is reached by its field name.
MineralOriginPanel::MineralOriginPanel(QWidget* parent)
    : OriginPanel(OriginGroup::Mineral, parent),
      혼화재제조사명(named(this, QStringLiteral("f_jep1"), QStringLiteral("혼화재제조사명")))
{
}

ChemicalOriginPanel::ChemicalOriginPanel(QWidget* parent)
    : OriginPanel(OriginGroup::Chemical, parent),
      혼화제제조사명(named(this, QStringLiteral("a_jep1"), QStringLiteral("혼화제제조사명"))),
      혼화제비중(named(this, QStringLiteral("a_pm1"), QStringLiteral("혼화제비중")))
{
    혼화제제조사명->installEventFilter(this);
}

bool ChemicalOriginPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 혼화제제조사명 && e->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Entered by Tab the whole content; by a click from the caret to the end, as
        // Shift+End would, once the click has placed the caret.
        if (reason == Qt::MouseFocusReason) {
            // The zero timer puts the selection off until the current event has been handled, when
            // the click has set the caret. With "ABCDE" and the caret at 2 it selects three
            // characters from position 2; at the end of the text the length is 0. The box is the
            // timer's context object, so nothing runs if it is destroyed first.
            QTimer::singleShot(0, 혼화제제조사명, [b = 혼화제제조사명] {
                const int p = b->cursorPosition();
                b->setSelection(p, int(b->text().size()) - p);
            });
        } else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            QTimer::singleShot(0, 혼화제제조사명, [b = 혼화제제조사명] { b->selectAll(); });
        }
    }
    // The focus event is not consumed, so the box still handles it normally; other focus reasons
    // leave the selection untouched.
    return OriginPanel::eventFilter(watched, e);
}

MixRatioPanel::MixRatioPanel(QWidget* parent)
    : QWidget(parent), 배합비(new ValueBox(QStringLiteral("type"), this, QStringLiteral("99-999-99")))
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->addWidget(new QLabel(QStringLiteral("배  합  비"), this));
    배합비->setObjectName(QStringLiteral("배합비"));
    // The sample has one zero for each 9 of the mask, so a completely filled mask fits the fixed
    // width.
    배합비->setFixedWidth(배합비->fontMetrics().horizontalAdvance(QStringLiteral("00-000-00")) + 16);
    lay->addWidget(배합비);
    lay->addStretch(1);
}

}  // namespace kv
