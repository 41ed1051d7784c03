#include "screens/mix/new_pmda.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numtext.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kInsertTip =
    QStringLiteral("여기서 Insert 키 혹은 마우스  오른쪽을 누르면 공란이 추가 됩니다.!!!");
const QString kBandTip = QStringLiteral("해당값을 할증계수처럼 골재별,강도별로 다르게 입력 할수 있음!!!");

struct WindowDef {
    const char* caption;
    const char* title;
    int area;
    QList<GridColumn> more;
    bool band_tips;
    bool insert_tip;
};

QList<WindowDef> window_defs()
{
    auto col = [](const char* h, const char* f, const char* tip = "", const char* mask = "") {
        return GridColumn{QString::fromUtf8(h), QString::fromLatin1(f), QString::fromLatin1(mask),
                          QString::fromUtf8(tip)};
    };
    return {
        {"W/C비건축공식",
         " W/C비공식(건축)",
         mix_area::DEWCIP,
         {col("K강도", "CC", "시멘트 강도를 입력함!!!"),
          col("분모", "AA",
              "예를들면 건축공식에서  W/C= 0.61 / (F/K+0.34)에서 분모는 \"0.34\" , 분자는 0.61을 입력함!!!"),
          col("분자", "BB")},
         true,
         true},
        {"W/C비공식(토목)",
         "W/C비공식(토목)",
         mix_area::TEWCIP,
         {col("-A", "AA",
              "예를 들면 \"F(28일강도)=-218 +178C/W\"에서 -A는 '-'는 빼고 218만 입력, B는 178을 입력!!"),
          col("BxC/W", "BB")},
         true,
         true},
        {"표준편차", "표준편차", mix_area::BDGS, {col("할증", "HJGS")}, false, true},
        {"C2,C3사용량", "C2,C3사용량", mix_area::FLY, {col("C2", "FLYC2"), col("C3", "FLYC3")}, true, true},
        {"G1,G2,G3사용량",
         "G1,G2,G3사용량",
         mix_area::TESLW2,
         {col("G1", "AA", "여기는 G1,G2,G3,G4사용량을 %로 입력!!!"), col("G2", "BB"), col("G3", "CC"),
          col("G4", "DD", "", "999.9")},
         true,
         true},
        {"공기량보정",
         "공기량보정",
         mix_area::DEAIRON,
         {col("W/SA", "AA", "여기는 공기량 1%당 W및 S/A보정하는 공기량을 입력!!!"),
          col("체적", "BB", "여기는 체적보정용 공기량을 입력함!!!")},
         true,
         true},
        {"온도보정", "온도보정", mix_area::TEAIRON, {col("보정", "AA")}, true, true},
        {"슬럼프보정",
         "슬럼프보정",
         mix_area::DESLW2,
         {col("보정", "AA", "여기는 호칭 슬럼프에다 슬럼프보정을 더하여 배합 슬럼프를 결정함!!!")},
         true,
         true},
        {"WC비 물보정", "WC에의한 물값보정", mix_area::WCWA, {col("보정", "AA")}, false, false},
    };
}

}  // namespace

DesignDataWindow::DesignDataWindow(int index, QWidget* parent)
    : MixForm(QStringLiteral("NEW_PMDA%1").arg(index), parent), index_(index)
{
    const WindowDef def = window_defs().at(index - 1);
    area_ = def.area;
    setWindowTitle(QString::fromUtf8(def.caption));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QString::fromUtf8(def.title), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    title->setFont(tf);
    combo_ = mix_number_combo(this, index == 1 ? 3 : 2);
    head->addWidget(title);
    head->addStretch();
    head->addWidget(combo_);
    v->addLayout(head);

    QList<GridColumn> cols{
        {QStringLiteral("골재"), QStringLiteral("SIZE"), {}, def.insert_tip ? kInsertTip : QString()},
        {QStringLiteral("이상"), QStringLiteral("IHGD"), {}, def.band_tips ? kBandTip : QString()},
        {QStringLiteral("미만"), QStringLiteral("MHGD"), {}, def.band_tips ? kBandTip : QString()}};
    cols += def.more;
    model_ = new CursorGridModel([this]() -> Cursor* { return shell().areas.area(area_); }, cols, this);
    grid_ = new CursorGrid(model_, this);
    grid_->horizontalHeader()->setDefaultSectionSize(58);
    grid_->on_insert = [this] { insert_row(); };
    grid_->on_delete = [this](int recno) {
        Cursor& c = table();
        c.go_to(recno);
        c.delete_row();
    };
    v->addWidget(grid_);

    connect(combo_, &QComboBox::activated, this, [this](int i) {
        const QString n = combo_->itemText(i);
        guarded(QStringLiteral("Combo1.Click"), [&] { pick(n); });
        guarded(QStringLiteral("Combo1.Valid"), [&] { confirm(n); });
    });
    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { guarded(QStringLiteral("Combo1.Valid"), [&] { confirm(combo_->currentText()); }); });

    // Opening: the current number; an empty table gets a first row of number 1, which in a
    // range table covers the band a new number starts with, so the first calculation finds it.
    const QString msx = globals().msx.trimmed();
    number_shown_ = msx.isEmpty() ? QStringLiteral("1") : msx;
    combo_->setCurrentText(number_shown_);
    guarded(QStringLiteral("NEW_PMDA.Init"), [this] {
        Cursor& c = table();
        c.clear_filter();
        if (c.count_visible() == 0) {
            c.append_blank();
            c.set(QStringLiteral("MSX"), Value(QStringLiteral("1")));
            if (c.structure().position(QStringLiteral("IHGD")) > 0) {
                c.set(QStringLiteral("SIZE"), Value(25));
                c.set(QStringLiteral("IHGD"), Value(0));
                c.set(QStringLiteral("MHGD"), Value(50));
            }
            commit_or_keep(c);
        }
        restrict(number());
        c.go_top();
        model_->reset();
    });
    resize(430, 250);
}

QString DesignDataWindow::number() const { return combo_->currentText().trimmed(); }

Cursor& DesignDataWindow::table()
{
    Cursor* c = shell().areas.area(area_);
    if (!c)
        throw Error(QStringLiteral("작업 영역 %1에 %2이(가) 열려 있지 않습니다")
                        .arg(area_)
                        .arg(mix_table_of_area(area_)));
    return *c;
}

void DesignDataWindow::restrict(const QString& number)
{
    Cursor& c = table();
    select_mix_number(c, number);
    c.set_order({});
}

DesignDataWindow* DesignDataWindow::window(int index) const
{
    for (const QPointer<DesignDataWindow>& w : group)
        if (w && w->index() == index) return w.data();
    return nullptr;
}

void DesignDataWindow::pick(const QString& n)
{
    number_shown_ = n.trimmed();
    globals().mmsx = n.trimmed();
    combo_->setCurrentText(n.trimmed());
    restrict(n);
    Cursor& c = table();
    c.go_top();
    if (c.eof()) {
        // A number new to this table starts with one band: 25 mm gravel, 0 to below 50 MPa.
        c.append_blank();
        c.set(QStringLiteral("MSX"), Value(n.trimmed()));
        c.set(QStringLiteral("SIZE"), Value(25));
        c.set(QStringLiteral("IHGD"), Value(0));
        c.set(QStringLiteral("MHGD"), Value(50));
    }
    c.go_top();
    model_->reset();
    commit_or_keep(c);
}

void DesignDataWindow::confirm(const QString& typed)
{
    // A number keyed in is one of 1..20 or nothing happens: a row with any other MSX would
    // belong to no mix number and never be found again.
    bool ok = false;
    const int v = typed.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 20) {
        messages().warn(QStringLiteral("배합번호는 1 부터 20 까지 입니다: %1").arg(typed.trimmed()));
        combo_->setCurrentText(number_shown_);
        return;
    }
    const QString n = QString::number(v);
    DesignDataWindow* target = this;
    if (index_ == 1) {
        target = window(2);
        if (!target) return;
    }
    globals().mmsx = n.trimmed();
    target->combo_->setCurrentText(n);
    target->number_shown_ = n;
    target->restrict(n);
    Cursor& c = target->table();
    if (c.count_visible() == 0) {
        c.append_blank();
        c.set(QStringLiteral("MSX"), Value(n.trimmed()));
    }
    target->model_->reset();
    commit_or_keep(c);
}

void DesignDataWindow::insert_row()
{
    Cursor& c = table();
    c.append_blank();
    c.set(QStringLiteral("MSX"), Value(number()));
}

void DesignDataWindow::closeEvent(QCloseEvent* e)
{
    if (closing_) {
        e->accept();
        return;
    }
    closing_ = true;
    guarded(QStringLiteral("NEW_PMDA.Unload"),
            [this] { (void)commit_document(table(), CommitKind::Closing); });
    for (const QPointer<DesignDataWindow>& w : group)
        if (w && w != this && !w->closing_) w->close();
    e->accept();
}

QList<QRect> tile_design_windows(const QRect& screen)
{
    // Three by three, each with room for its frame and title bar (about 8 and 32 pixels).
    constexpr int margin = 4, frame_w = 8, frame_h = 32;
    const int step_x = std::min(436, (screen.width() - 2 * margin) / 3);
    const int step_y = std::min(280, (screen.height() - 2 * margin) / 3);
    QList<QRect> out;
    for (int i = 0; i < 9; ++i)
        out << QRect(screen.left() + margin + (i % 3) * step_x, screen.top() + margin + (i / 3) * step_y,
                     step_x - frame_w, step_y - frame_h);
    return out;
}

QWidget* open_new_pmda(QWidget* parent)
{
    QList<QPointer<DesignDataWindow>> set;
    for (int i = 1; i <= 9; ++i) set << new DesignDataWindow(i, parent);
    // In the main window the nine tile its workspace, three by three; the first is placed by
    // the opener, at the workspace's top left.
    QMdiArea* workspace = parent ? parent->findChild<QMdiArea*>(QStringLiteral("workspace")) : nullptr;
    if (workspace) {
        const QSize room = workspace->viewport()->size();
        const int w = room.width() / 3, h = room.height() / 3;
        for (int i = 0; i < set.size(); ++i) {
            set[i]->group = set;
            set[i]->setWindowFlags(Qt::Widget);  // a sub-window of the workspace, not a window
            set[i]->grid()->horizontalHeader()->setDefaultSectionSize(44);
            if (i == 0) {
                set[i]->resize(w - 8, h - 30);
                continue;
            }
            QMdiSubWindow* sub = workspace->addSubWindow(set[i]);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(set[i].data(), &QObject::destroyed, sub, &QObject::deleteLater);
            sub->show();
            // A workspace whose last screen was maximised shows the next one maximised: the
            // set is laid out as tiles, whatever the screen before it was.
            if (sub->isMaximized()) sub->showNormal();
            sub->setGeometry((i % 3) * w, (i / 3) * h, w, h);
        }
        return set.first();
    }
    QScreen* on = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect avail = on ? on->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QList<QRect> places = tile_design_windows(avail);
    for (int i = 0; i < set.size(); ++i) {
        set[i]->group = set;
        set[i]->resize(places[i].size());
        set[i]->move(places[i].topLeft());
        if (i > 0) set[i]->show();
    }
    return set.first();
}

}  // namespace kv
