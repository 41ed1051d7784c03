// The record list of a document screen looks as it always has: the chosen row pink with
// black text, pixel for pixel what the list painted under the style sheet that used to give it
// that colour, whether or not the list has the focus, and with no sheet of its own.
#include <QImage>
#include <QTableView>

#include "framework_fixture.h"

namespace kv::test {
namespace {

using RecordListLook = FrameworkTest;

QImage painted(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(RecordListLook, PaintsTheChosenRowAsTheStyleSheetDid)
{
    add_docs({{"2024031401", "가나건설", 21}, {"2024031402", "다라산업", 30}, {"2024031501", "마바건설", 0}});
    auto* s = open();
    RecordList* list = s->list;
    ASSERT_EQ(list->row_count(), 3);
    EXPECT_TRUE(list->styleSheet().isEmpty());
    list->selectionModel()->select(list->model()->index(1, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(list->selectionModel()->isSelected(list->model()->index(1, 1)));
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused);
        if (focused) {
            s->activateWindow();
            list->setFocus();
        }
        const QImage now = painted(list);
        list->setStyleSheet(
            QStringLiteral("QTableView::item:selected { background: rgb(255,157,255); color: black; }"));
        const QImage was = painted(list);
        list->setStyleSheet(QString());
        EXPECT_EQ(now, was);
        // The chosen cell is pink.
        const QRect cell = list->visualRect(list->model()->index(1, 1));
        EXPECT_EQ(now.pixelColor(list->viewport()->mapTo(list, cell.topLeft() + QPoint(1, 1))),
                  QColor(255, 157, 255));
    }
}

}  // namespace
}  // namespace kv::test
