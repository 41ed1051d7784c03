#include "screens/mix/mda.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

Cursor& mdata_area()
{
    Cursor* c = shell().areas.area(mix_area::MDATA);
    if (!c) throw Error(QStringLiteral("작업 영역 54에 MDATA가 열려 있지 않습니다"));
    return *c;
}

}  // namespace

MdaScreen::MdaScreen(QWidget* parent) : MixForm(QStringLiteral("MDA"), parent)
{
    setWindowTitle(QStringLiteral("배합설계자료 입력"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    mda_Cbo = mix_number_combo(this, 3);
    mda_Cbo->setObjectName(QStringLiteral("mda_Cbo"));
    auto* title = new QLabel(QStringLiteral("번 배합 설계 데이타 입력"), this);
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 5);
    tf.setBold(true);
    title->setFont(tf);
    head->addWidget(mda_Cbo);
    head->addWidget(title);
    head->addStretch();
    top->addLayout(head);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    top->addLayout(grid);
    auto add = [&](int row, int col, const QString& cap, const QString& field, const QString& mask) {
        auto* b = new BoundEdit(mix_area::MDATA, field, mask, this);
        b->setFixedWidth(mask.isEmpty() ? 110 : 64);
        grid->addWidget(new QLabel(cap, this), row, col * 2);
        grid->addWidget(b, row, col * 2 + 1);
        boxes_ << b;
        return b;
    };

    // Column 0: date, designer, gravels, sands.
    add(0, 0, QStringLiteral("설계년월일"), QStringLiteral("SDATE"), {});
    BoundEdit* man = add(1, 0, QStringLiteral("배합설계자"), QStringLiteral("S_MAN"), {});
    man->setAttribute(Qt::WA_InputMethodEnabled);
    for (int i = 1; i <= 4; ++i) {
        auto* line = new QHBoxLayout;
        auto* size =
            new BoundEdit(mix_area::MDATA, QStringLiteral("GJONG%1").arg(i), QStringLiteral("99"), this);
        auto* dens =
            new BoundEdit(mix_area::MDATA, QStringLiteral("GBIJU%1").arg(i), QStringLiteral("9.99"), this);
        size->setFixedWidth(40);
        dens->setFixedWidth(64);
        line->addWidget(size);
        line->addWidget(new QLabel(QStringLiteral("mm골재밀도"), this));
        line->addWidget(dens);
        line->addStretch();
        grid->addLayout(line, 1 + i, 0, 1, 2);
        boxes_ << size << dens;
    }
    for (int i = 1; i <= 3; ++i)
        add(5 + i, 0, QStringLiteral("S%1 사용량%").arg(i), QStringLiteral("S%1PRO").arg(i),
            QStringLiteral("999"));
    for (int i = 1; i <= 3; ++i)
        add(8 + i, 0, QStringLiteral("S%1 밀도").arg(i), QStringLiteral("SBIJU%1").arg(i),
            QStringLiteral("9.99"));
    add(12, 0, QStringLiteral("모래합성밀도"), QStringLiteral("SBIJU"), QStringLiteral("9.99"));

    // Column 1: fineness, binders, water, air.
    for (int i = 1; i <= 3; ++i)
        add(i - 1, 1, QStringLiteral("S%1 조립율").arg(i), QStringLiteral("S%1FM").arg(i),
            QStringLiteral("9.99"));
    add(3, 1, QStringLiteral("모래합성조립율"), QStringLiteral("SFM"), QStringLiteral("9.99"));
    add(4, 1, QStringLiteral("C1  밀   도"), QStringLiteral("CBIJ"), QStringLiteral("9.99"));
    add(5, 1, QStringLiteral("C2  밀   도"), QStringLiteral("CBIJ2"), QStringLiteral("9.99"));
    add(6, 1, QStringLiteral("C3  밀   도"), QStringLiteral("CBIJ3"), QStringLiteral("9.99"));
    add(7, 1, QStringLiteral("W2 사용량%"), QStringLiteral("WATER2"), {})->setFixedWidth(64);
    add(8, 1, QStringLiteral("설계공기량%"), QStringLiteral("VV"), QStringLiteral("9.9"));

    // Columns 2 and 3: the ten admixtures.
    for (int i = 1; i <= 10; ++i) {
        const QString n = i == 10 ? QStringLiteral("10") : QStringLiteral("%1 ").arg(i);
        const QString adq = i == 1 ? QStringLiteral("ADQ") : QStringLiteral("ADQ%1").arg(i - 1);
        const QString mult = i == 1 ? QStringLiteral("MULT") : QStringLiteral("MULT%1").arg(i - 1);
        add(i - 1, 2, QStringLiteral("혼화제%1사용량%").arg(n), adq, QStringLiteral("9.99"));
        add(i - 1, 3, QStringLiteral("혼화제%1희석율%").arg(n), mult, QStringLiteral("9.9"));
    }
    auto* hint = new QLabel(QStringLiteral("Esc키=종료"), this);
    hint->setStyleSheet(QStringLiteral("color:#a00000"));
    top->addWidget(hint, 0, Qt::AlignRight);

    // A number is taken only from the list: text typed into the box changes nothing.
    connect(mda_Cbo, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("mda_Cbo.InteractiveChange"), [&] { choose(mda_Cbo->itemText(i)); });
    });

    // Opening: the current number when it reads above 1, else number 1.
    const QString msx = globals().msx.trimmed();
    number_ = text_value(msx) > 1 ? QString::number(int(text_value(msx))) : QStringLiteral("1");
    mda_Cbo->setCurrentText(number_);
    guarded(QStringLiteral("MDA.Init"), [this] {
        Cursor& c = mdata_area();
        select_mix_number(c, number_);
        c.go_top();
        refresh();
    });
}

BoundEdit* MdaScreen::box(const QString& field) const
{
    for (BoundEdit* b : boxes_)
        if (b->field() == field.toUpper()) return b;
    return nullptr;
}

void MdaScreen::refresh()
{
    for (BoundEdit* b : boxes_) b->refresh();
}

void MdaScreen::choose(const QString& number)
{
    number_ = number.trimmed();
    globals().msx1 = number_;
    mda_Cbo->setCurrentText(number_);
    Cursor& c = mdata_area();
    select_mix_number(c, number_);
    c.go_top();
    refresh();
    if (BoundEdit* d = box(QStringLiteral("SDATE"))) d->setFocus();
}

void MdaScreen::closeEvent(QCloseEvent* e)
{
    // The box with the focus is stored first, then every pending change of MDATA, those of
    // numbers shown earlier included, in one commit.
    if (auto* b = qobject_cast<BoundEdit*>(focusWidget())) b->write();
    guarded(QStringLiteral("MDA.Unload"), [] { (void)commit_document(mdata_area(), CommitKind::Closing); });
    e->accept();
}

}  // namespace kv
