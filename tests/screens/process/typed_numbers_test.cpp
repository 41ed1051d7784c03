// The one input rule on the process-control log: its weighed-value boxes, the batch
// import's choosing window over the day's batches and the shipping summary's choosing
// window each take the table of typed and pasted inputs; and the log's own boxes of the
// faults met on it (a comma the box once dropped unseen, a field the recompute overwrites).
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include "../../dbf/pydbf.h"
#include "../typed_inputs.h"
#include "framework/cursor_grid.h"
#include "framework/figure_grid.h"
#include "framework/value_fields.h"
#include "gongjung_fixture.h"
#include "screens/process/batch_import.h"
#include "shell/periphery/shipping_summary.h"

namespace kv::test {
namespace {

// The cell editor a view opened on `cell`, its text selected as editing begins.
QLineEdit* open_editor(QAbstractItemView* view, const QModelIndex& cell)
{
    view->setCurrentIndex(cell);
    view->edit(cell);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    return editor;
}

// Closes the window a test drives, whatever the test found.
struct Closing {
    QDialog* dialog;
    ~Closing() { dialog->accept(); }
};

// Leaving a cell's editor as a click elsewhere does: what it holds goes to the view.
void leave_editor(QAbstractItemView* view, QLineEdit* editor)
{
    if (!editor) return;
    emit view->itemDelegate()->commitData(editor);
    emit view->itemDelegate()->closeEditor(editor);
    QApplication::processEvents();
}

class TypedNumbers : public GongjungTest, public ::testing::WithParamInterface<TypedInput> {};

TEST_P(TypedNumbers, AWeighedValueBox)
{
    seed_row(QStringLiteral("2024031501"), {{"SIR1", "700"}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    ValueBox* box = s->계량치[0];
    Cursor& doc = *shell->areas.area(1);
    const InputKind kind{
        [box] { return box; }, [box] { box->leave(); },
        [&doc] { return shown_number(doc.get(QStringLiteral("SIR1")).to_text()).value_or(-1); },
        [box] { return box->text(); }};
    for (bool paste : {false, true}) {
        check_input(GetParam(), paste, kind, *msgs);
        doc.set(QStringLiteral("SIR1"), QStringLiteral("700"));
        box->refresh();
    }
}

// The day file of unit 1 for 15 March 2024 with one batch, as the plant writes it.
void one_batch_day_file(Shell& sh)
{
    const QString path = sh.resolve(batch_day_file(1, QDate(2024, 3, 15)));
    QDir().mkpath(QFileInfo(path).absolutePath());
    kvtest::run_pydbf(QStringLiteral(R"(
t = dbf.Table('%1', 'DATE C(6); SAHO C(40); HYUN C(40); MSX C(2); SNO C(4); TYPE C(20); TIME C(8); CNO C(12); '
    'M3 N(6,2); G1 N(8,1); S1 N(8,1); SCODE C(4); HCODE C(4)', codepage='cp949')
t.open(dbf.READ_WRITE)
t.append(('240315', '가나건설', '서울현장', '9', '2', '25-24-150', '09:40', '12가3456', 6.0, 700.0, 800.0, '0001', '01'))
t.close()
)")
                          .arg(path),
                      QFileInfo(path).absolutePath());
}

TEST_P(TypedNumbers, TheBatchChoosingWindow)
{
    one_batch_day_file(*shell);
    seed_row(QStringLiteral("2024031501"));
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    bool ran = false;
    batch_chooser() = batch_choice_window;
    // The real window: the cell " G1 " of the one batch, typed as a user types it.
    QTimer::singleShot(0, s, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        const Closing closing{dlg};
        auto* grid = dlg->findChild<CursorGrid*>(QStringLiteral("동하중목록"));
        ASSERT_NE(grid, nullptr);
        Cursor* g1 = shell->areas.alias(QStringLiteral("gubun1"));
        ASSERT_NE(g1, nullptr);
        CursorGridModel* m = grid->grid_model();
        int col = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1String(" G1 "))
                col = c;
        ASSERT_GE(col, 0);
        const QModelIndex cell = m->index(0, col);
        QLineEdit* editor = nullptr;
        const InputKind kind{[grid, cell, &editor] { return editor = open_editor(grid, cell); },
                             [grid, &editor] { leave_editor(grid, editor); },
                             [g1] {
                                 g1->go_top();
                                 return g1->get(QStringLiteral("G1")).to_number();
                             },
                             [m, cell] { return m->data(cell, Qt::DisplayRole).toString(); }};
        for (bool paste : {false, true}) {
            check_input(GetParam(), paste, kind, *msgs);
            g1->go_top();
            g1->set(QStringLiteral("G1"), kHeld);
        }
        if (GetParam().typed == Outcome::Stored)
            keep_screen(dlg, QStringLiteral("process-look"), QStringLiteral("batch-window"));
        ran = true;
    });
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    EXPECT_TRUE(ran);
}

TEST_P(TypedNumbers, TheShippingChoosingWindow)
{
    auto db = Database::open(QDir(tmp.path()).filePath(QStringLiteral("hyun.db")), true);
    db->create_table({QStringLiteral("hyun"),
                      {{"일자", 'D', 8, 0},
                       {"납품처", 'C', 30, 0},
                       {"현장명", 'C', 30, 0},
                       {"MSX", 'C', 2, 0},
                       {"CODE", 'C', 6, 0},
                       {"TYPE", 'C', 20, 0},
                       {"출하량", 'N', 10, 2}}});
    Cursor hyun(db, QStringLiteral("hyun"), QStringLiteral("hyun"));
    hyun.set_buffering(Buffering::None);
    hyun.append_blank();
    hyun.set(QStringLiteral("납품처"), QStringLiteral("가나건설"));
    hyun.set(QStringLiteral("출하량"), kHeld);
    bool ran = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        const Closing closing{dlg};
        auto* table = dlg->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        const int col = 6;  // 출하량
        ASSERT_EQ(table->horizontalHeaderItem(col)->text(), QStringLiteral("출하량"));
        QLineEdit* editor = nullptr;
        const InputKind kind{
            [table, col, &editor] { return editor = open_editor(table, table->model()->index(0, col)); },
            [table, &editor] { leave_editor(table, editor); },
            [&hyun] {
                hyun.go_top();
                return hyun.get(QStringLiteral("출하량")).to_number();
            },
            [table, col] { return table->item(0, col)->text(); }};
        for (bool paste : {false, true}) {
            check_input(GetParam(), paste, kind, *msgs);
            hyun.go_top();
            hyun.set(QStringLiteral("출하량"), kHeld);
            table->blockSignals(true);
            table->item(0, col)->setText(QStringLiteral("700"));
            table->blockSignals(false);
        }
        ran = true;
    });
    shipping_browse_window(hyun, QStringLiteral("출하현황"));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TypedNumbers, ::testing::ValuesIn(kTypedInputs),
                         [](const ::testing::TestParamInfo<TypedInput>& i) {
                             return "row" + std::to_string(i.index);
                         });

// The two boxes the rewriting validator once cost their reading: "12," left ONDO at 0 while
// it showed 12, and "12,500" in M3 (N(4,2)) showed 1 and fell back to 2.00.
TEST_F(GongjungTest, ABoxNeverShowsWhatItsFieldDoesNotHold)
{
    seed_row(QStringLiteral("2024031501"), {{"ONDO", 20}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    Cursor& doc = *shell->areas.area(1);
    auto type = [](ValueBox* b, const QString& keys) {
        b->selectAll();
        press_keys(b, keys);
        b->leave();
    };
    ValueBox* ondo = s->boxes.value(QStringLiteral("ONDO"));
    type(ondo, QStringLiteral("12,"));
    EXPECT_DOUBLE_EQ(doc.get(QStringLiteral("ONDO")).to_number(), 20);
    EXPECT_EQ(ondo->text(), QStringLiteral("20.0"));
    ASSERT_EQ(msgs->shown.size(), 1);
    msgs->shown.clear();
    type(ondo, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(doc.get(QStringLiteral("ONDO")).to_number(), 12);

    ValueBox* m3 = s->boxes.value(QStringLiteral("M3"));
    type(m3, QStringLiteral("12,500"));  // "1" fits; every key after the comma is one place too many
    EXPECT_DOUBLE_EQ(doc.get(QStringLiteral("M3")).to_number(), 2);
    EXPECT_EQ(m3->text(), QStringLiteral("2.00"));
    EXPECT_EQ(msgs->shown.size(), 1);
    // The weighed value of 1,530 kg is judged as 1,530 kg.
    s->계량치[0]->selectAll();
    press_keys(s->계량치[0], QStringLiteral("1,530"));
    s->계량치[0]->leave();
    EXPECT_EQ(doc.get(QStringLiteral("SIR1")).to_text().trimmed(), QStringLiteral("1530"));
}

// What the recompute writes is shown in boxes that take no typing.
TEST_F(GongjungTest, BoxesTheRecomputeOverwritesAreReadOnly)
{
    seed_row(QStringLiteral("2024031501"));
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    for (const char* f : {"NAP1", "NAP2", "TYP1", "TYP2", "SEC9", "TI17"})
        EXPECT_TRUE(s->boxes.value(QString::fromLatin1(f))->isReadOnly()) << f;
    // The set values, errors and verdicts of the weighing table are figures, not boxes.
    for (const char* f : {"OC2", "PA2", "SIL1"}) {
        EXPECT_EQ(s->boxes.value(QString::fromLatin1(f)), nullptr) << f;
        EXPECT_TRUE(s->계산값->holds(QString::fromLatin1(f))) << f;
    }
    for (const char* f : {"SIR1", "ONDO", "M3", "CAR1"})
        EXPECT_FALSE(s->boxes.value(QString::fromLatin1(f))->isReadOnly()) << f;
    EXPECT_EQ(s->boxes.value(QStringLiteral("NAP1"))->text(), QStringLiteral("가나건설(주)"));
}

}  // namespace
}  // namespace kv::test
