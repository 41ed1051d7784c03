#include "shell/print/layout_records_view.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "report/layout.h"

namespace kv {

void show_layout_records(const QString& layout_file, QWidget* parent)
{
    const Layout lay = Layout::load(layout_file);
    QDialog dlg(parent);
    dlg.setWindowTitle(QStringLiteral("인쇄 양식 %1 (보기 전용)").arg(lay.name()));
    dlg.setSizeGripEnabled(true);
    auto* box = new QVBoxLayout(&dlg);
    box->addWidget(new QLabel(layout_file, &dlg));
    const QStringList heads = {QStringLiteral("objtype"), QStringLiteral("objcode"), QStringLiteral("expr"),
                               QStringLiteral("vpos"),    QStringLiteral("hpos"),    QStringLiteral("height"),
                               QStringLiteral("width")};
    auto* table = new QTableWidget(lay.count(), int(heads.size()), &dlg);
    table->setHorizontalHeaderLabels(heads);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(20);
    for (int r = 0; r < lay.count(); ++r) {
        const LayoutRecord& rec = lay.records()[r];
        const QStringList cells = {QString::number(rec.objtype),
                                   QString::number(rec.objcode),
                                   QString(rec.expr).replace(QLatin1Char('\n'), QStringLiteral(" / ")),
                                   QString::number(rec.vpos),
                                   QString::number(rec.hpos),
                                   QString::number(rec.height),
                                   QString::number(rec.width)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c != 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    box->addWidget(table);
    dlg.resize(820, 560);
    dlg.exec();
}

}  // namespace kv
