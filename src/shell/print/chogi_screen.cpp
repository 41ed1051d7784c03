#include "shell/print/chogi_screen.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/input_rule.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

Cursor& pp_area()
{
    Cursor* c = shell().areas.area(area::PP);
    if (!c) throw Error(QStringLiteral("작업 영역 88에 PP가 열려 있지 않습니다"));
    return *c;
}

}  // namespace

QStringList ChogiScreen::headers()
{
    return {QStringLiteral("표면수"), QStringLiteral("배차"), QStringLiteral("확인"), QStringLiteral("물"),
            QStringLiteral("G1"),     QStringLiteral("G2"),   QStringLiteral("G3"),   QStringLiteral("S1"),
            QStringLiteral("S2"),     QStringLiteral("W1"),   QStringLiteral("W2"),   QStringLiteral("C1"),
            QStringLiteral("C2"),     QStringLiteral("A1"),   QStringLiteral("A2"),   QStringLiteral("A3"),
            QStringLiteral("A3")};
}

QStringList ChogiScreen::fields()
{
    return {QStringLiteral("W1W2"),
            QStringLiteral("BNO"),
            QStringLiteral("WCHK"),
            QStringLiteral("WQC"),
            QStringLiteral("G1"),
            QStringLiteral("G2"),
            QStringLiteral("G3"),
            QStringLiteral("SAND"),
            QStringLiteral("SAND2"),
            QStringLiteral("WATER"),
            QStringLiteral("WATER2"),
            QStringLiteral("CEMENT"),
            QStringLiteral("CEMENT2"),
            QStringLiteral("ADM"),
            QStringLiteral("ADM1"),
            QStringLiteral("ADM2"),
            QString()};
}

QString ChogiScreen::caption()
{
    return QStringLiteral("표면수적용  비율로: W1W2  W1적용 : W1  W2적용 : W2   확인기능 :(ON/OFF) '");
}

QStringList ChogiScreen::help_lines()
{
    return {QStringLiteral("벳차 : 판넬 1 호기, 2호기 물 W1/W2 적용 : W  물 QC 적용 : QC            '"),
            QStringLiteral("40mm => 5 25mm => 6 19mm => 7  G1 G2 G3 결정 아래 예는 G1이 40mm 일때임 '"),
            QStringLiteral("05:G1  06:G2  07:G3  08:S1  09:S2  10:C1   11:C2   12:WATER  13:WATER2  '"),
            QStringLiteral("표면수적용  비율로: W1W2  W1적용 : W1  W2적용 : W2   확인기능 :(ON/OFF) '"),
            QStringLiteral("14:AD1  15:AD2  16:AD3  * 물 W1/W2 적용시 시방배합에 Water에 만 입력 *  '")};
}

ChogiScreen::ChogiScreen(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("CHOGI"));
    setWindowTitle(caption());
    setWindowState(Qt::WindowMaximized);
    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Print를 위한 설정 작업"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    heading->setFont(f);
    top->addWidget(heading);

    const QStringList heads = headers();
    grid_ = new QTableWidget(1, int(heads.size()), this);
    grid_->setHorizontalHeaderLabels(heads);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setDefaultSectionSize(56);
    grid_->setMaximumHeight(120);
    grid_->setItemDelegate(rule_cell_delegate(
        [this](const QModelIndex& i) -> std::optional<FieldDef> {
            const QString field = fields().value(i.column());
            Cursor& pp = pp_area();
            const int pos = field.isEmpty() ? 0 : pp.structure().position(field);
            if (!pos) return std::nullopt;
            return pp.structure().field(pos);
        },
        grid_));
    top->addWidget(grid_);
    for (const QString& line : help_lines()) top->addWidget(new QLabel(line, this));
    top->addStretch();

    Cursor& pp = pp_area();
    pp.go_top();
    const QStringList names = fields();
    loading_ = true;
    for (int c = 0; c < names.size(); ++c) {
        const QString text =
            names[c].isEmpty() || pp.eof() ? QString() : num_plain(pp.get(names[c]).to_number());
        grid_->setItem(0, c, new QTableWidgetItem(text));
    }
    loading_ = false;
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (loading_ || row != 0) return;
        guarded(QStringLiteral("CHOGI"), [&] { edit(column, grid_->item(0, column)->text()); });
    });
}

void ChogiScreen::edit(int column, const QString& text)
{
    const QString field = fields().value(column);
    if (grid_->item(0, column) && grid_->item(0, column)->text() != text) {
        loading_ = true;
        grid_->item(0, column)->setText(text);
        loading_ = false;
    }
    if (field.isEmpty()) return;
    Cursor& pp = pp_area();
    pp.go_top();
    if (pp.eof()) return;
    const int pos = pp.structure().position(field);
    if (!pos) return;
    // The boxes' input rule: a text that is not a number is said, and the cell shows again
    // what the map holds.
    if (const std::optional<Value> v = accept_typed(text, pp.structure().field(pos))) pp.set(pos, *v);
    if (QTableWidgetItem* item = grid_->item(0, column)) {
        loading_ = true;
        item->setText(num_plain(pp.get(pos).to_number()));
        loading_ = false;
    }
}

QWidget* open_chogi(QWidget* parent)
{
    ChogiScreen* w = nullptr;
    if (!guarded(QStringLiteral("CHOGI"), [&] { w = new ChogiScreen(parent); })) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->showMaximized();
    return w;
}

}  // namespace kv
