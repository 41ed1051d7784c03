/*
 * Builds a pair of grid windows over two sibling tables, one for premium factors and deviations
 * and one for binder shares, from a single class whose kind picks the table, columns and captions.
 * The accepted mix number is kept in number_; opening, choosing and inserting position the table's
 * cursor on that number before the model is reset. Leaving the list commits the window's own
 * table, while closing either window commits both tables and closes the other window. The opener
 * creates the two and links them through group.
 */
#include "screens/trial/yn_pmda.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kInsertTip =
    QStringLiteral("여기서 Insert 키 혹은 마우스  오른쪽을 누르면 공란이 추가 됩니다.!!!");
const QString kBandTip = QStringLiteral("해당값을 할증계수처럼 골재별,강도별로 다르게 입력 할수 있음!!!");

}  // namespace

BandWindow::BandWindow(Kind kind, QWidget* parent)
    : MixForm(kind == Kind::Premium ? QStringLiteral("YN_PMDA") : QStringLiteral("YN_PMDA1"), parent),
      kind_(kind)
{
    const bool premium = kind == Kind::Premium;
    setWindowTitle(premium ? QStringLiteral("할증계수입력") : QStringLiteral("혼화재입력"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    auto* head = new QHBoxLayout;
    auto* title =
        new QLabel(premium ? QStringLiteral("할증/표준편차") : QStringLiteral("C2 ,C3사용량"), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    title->setFont(tf);
    combo_ = mix_number_combo(this, 2);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->installEventFilter(this);
    head->addWidget(title);
    head->addStretch();
    head->addWidget(combo_);
    v->addLayout(head);

    QList<GridColumn> cols;
    // The two limit headings read as "from" and "below", so a band takes in its lower limit but
    // not its upper one: with 0 and 50, a strength of 50 belongs to the next band.
    if (premium)
        cols = {{QStringLiteral("골재"), QStringLiteral("SIZE"), {}, kInsertTip},
                {QStringLiteral("이상"), QStringLiteral("HGD")},
                {QStringLiteral("미만"), QStringLiteral("HGD1")},
                {QStringLiteral("할증계수"), QStringLiteral("HJGS")},
                {QStringLiteral("표준편차"), QStringLiteral("BDSU")}};
    else
        cols = {{QStringLiteral("골재"), QStringLiteral("FSIZE"), {}, kInsertTip},
                {QStringLiteral("이상"), QStringLiteral("FHGD"), {}, kBandTip},
                {QStringLiteral("미만"), QStringLiteral("FHGD1"), {}, kBandTip},
                {QStringLiteral("C2"),
                 QStringLiteral("FHJGS"),
                 {},
                 QStringLiteral("여기는 C1,C2 사용량을 %로 입력!!!")},
                {QStringLiteral("C3"), QStringLiteral("FHJGS1")}};
    model_ = new CursorGridModel([this]() -> Cursor* { return shell().areas.area(work_area()); }, cols, this);
    grid_ = new CursorGrid(model_, this);
    grid_->setObjectName(premium ? QStringLiteral("grid_hgesu") : QStringLiteral("grid_fly"));
    grid_->horizontalHeader()->setDefaultSectionSize(70);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->on_insert = [this] { insert_row(); };
    // Deletion acts on the cursor's current row, so the cursor goes to the record first; the reset
    // then makes the grid follow the table.
    grid_->on_delete = [this](int recno) {
        Cursor& c = table();
        c.go_to(recno);
        c.delete_row();
        model_->reset();
    };
    v->addWidget(grid_);

    // activated fires for a user's pick and not for setCurrentText(), so choose() can correct the
    // text without being called again by it.
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        const QString n = combo_->itemText(i);
        guarded(QStringLiteral("Combo1.InteractiveChange"), [&] { choose(n); });
    });
    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { guarded(QStringLiteral("Combo1.Valid"), [&] { choose(combo_->currentText()); }); });

    // Opening: the current number's rows (a number without rows gets its default row only
    // when it is chosen in the list).
    number_ = opening_number();
    combo_->setCurrentText(number_);
    guarded(QStringLiteral("YN_PMDA.Init"), [this] {
        go_mix_row(table(), number_);
        model_->reset();
    });
    resize(440, 330);
}

int BandWindow::work_area() const { return kind_ == Kind::Premium ? mix_area::HGESU : mix_area::FLY_M1; }

Cursor& BandWindow::table() { return design_area(work_area()); }

// Takes a number over only after valid_number() accepts it. An empty result puts the last accepted
// number back in the box and leaves table and grid alone.
void BandWindow::choose(const QString& typed)
{
    const QString n = valid_number(typed);
    if (n.isEmpty()) {
        combo_->setCurrentText(number_);
        return;
    }
    number_ = n;
    combo_->setCurrentText(n);
    Cursor& c = table();
    if (!go_mix_row(c, n)) {
        // A number new to the table starts with one band: 25 mm, 0 to below 50 MPa.
        c.append_blank();
        const bool premium = kind_ == Kind::Premium;
        c.set(QStringLiteral("MSX"), Value(n));
        c.set(premium ? QStringLiteral("SIZE") : QStringLiteral("FSIZE"), Value(25));
        c.set(premium ? QStringLiteral("HGD") : QStringLiteral("FHGD"), Value(0));
        c.set(premium ? QStringLiteral("HGD1") : QStringLiteral("FHGD1"), Value(50));
    }
    go_mix_row(c, n);
    model_->reset();
}

void BandWindow::leave_list()
{
    // Text typed without pressing Enter is taken over here; if it is rejected, the old number
    // returns and the commit still runs.
    choose(combo_->currentText());
    commit_design_areas({work_area()});
}

// The new row carries only the mix number; unlike the first row made by choose(), it gets no
// default size or limits. It is not committed here but when the list is left or a window closes.
void BandWindow::insert_row()
{
    Cursor& c = table();
    go_mix_row(c, number_);
    c.append_blank();
    c.set(QStringLiteral("MSX"), Value(number_));
    model_->reset();
}

bool BandWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == combo_ && e->type() == QEvent::FocusOut)
        guarded(QStringLiteral("Combo1.LostFocus"), [this] { leave_list(); });
    return MixForm::eventFilter(o, e);
}

void BandWindow::closeEvent(QCloseEvent* e)
{
    if (closing_) {
        e->accept();
        return;
    }
    // Set before the loop below: closing the other window runs its closeEvent(), which finds this
    // flag set and does not close this window again.
    closing_ = true;
    // The set closes together; both tables are stored (each holds every number's changes).
    guarded(QStringLiteral("YN_PMDA.Unload"), [] {
        commit_design_areas_closing({mix_area::HGESU, mix_area::FLY_M1});
    });
    for (const QPointer<BandWindow>& w : group)
        if (w && w != this && !w->closing_) w->close();
    e->accept();
}

QWidget* open_yn_pmda(QWidget* parent)
{
    auto* premium = new BandWindow(BandWindow::Kind::Premium, parent);
    auto* shares = new BandWindow(BandWindow::Kind::BinderShare, parent);
    // Both windows must exist before group is filled. A QPointer turns null when its window is
    // destroyed, which closeEvent() checks for.
    const QList<QPointer<BandWindow>> set{premium, shares};
    premium->group = set;
    shares->group = set;
    // Side by side over the main window.
    const QPoint origin = parent ? parent->mapToGlobal(QPoint(30, 90)) : QPoint(30, 90);
    premium->move(origin);
    shares->move(origin + QPoint(premium->width() + 16, 0));
    // show() is called here only for the second window; the first is left to the caller.
    shares->show();
    return premium;
}

}  // namespace kv
