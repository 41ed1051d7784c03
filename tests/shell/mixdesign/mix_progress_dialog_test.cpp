#include "shell/mixdesign/mix_progress_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>

namespace kv {
namespace {

QProgressDialog* find_dialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) return d;
    return nullptr;
}

TEST(DialogMixProgress, ShowsTheRunningLineAndTheComputedRows)
{
    DialogMixProgress p;
    p.start(2);
    QProgressDialog* d = find_dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->maximum(), 2);
    BatchStep s;
    s.index = 0;
    s.code = 10;
    s.computed = true;
    s.row_text = "25-24.0-150";
    p.step(s, progress_line(10));
    EXPECT_TRUE(d->labelText().startsWith(" 시방배합표를 계산중 입니다...  10"));
    EXPECT_TRUE(d->labelText().contains("25-24.0-150"));
    EXPECT_EQ(d->value(), 1);
    p.finish();
    EXPECT_FALSE(d->isVisible());
}

}  // namespace
}  // namespace kv
