// The specified-mix print dialogs carry the print-settings panel of every print dialog.
#include "screens/mix/print_sibang.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pdf_text.h"
#include "report/layout.h"
#include "screens/mix/mix_screens_fixture.h"
#include "shell/print/gul.h"
#include "shell/print/print_output.h"
#include "shell/print/print_settings_panel.h"
#include "shell/print/prt_docu.h"

namespace kv::test {
namespace {

class SibangDialog : public MixScreensTest {};

TEST_F(SibangDialog, SettingsPanelActsAsTheCommonOne)
{
    shell->g.finame = QStringLiteral("MDESIGN");
    Cursor& row = print_row(QStringLiteral("MDESIGN"));
    row.set(QStringLiteral("PRT_TYPE"), 0);
    row.set(QStringLiteral("T1_MARGIN"), 0);
    row.set(QStringLiteral("T2_MARGIN"), 2000);
    const QString layout = layout_path(QStringLiteral("MDESIGN"));
    const int footer = *Layout::load(layout).footer_height();

    for (const auto variant : {SibangPrintDialog::Variant::Sibang, SibangPrintDialog::Variant::Sibang1}) {
        SibangPrintDialog d(variant);
        PrintSettingsPanel* p = d.settings();
        ASSERT_NE(p, nullptr);
        // The controls of the common panel, with their hints.
        ASSERT_NE(p->findChild<QPushButton*>(QStringLiteral("Command5")), nullptr);
        EXPECT_EQ(p->findChild<QPushButton*>(QStringLiteral("Command5"))->text(),
                  QStringLiteral("프린터설정"));
        EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("Text4"))->toolTip(),
                  QStringLiteral("20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!"));
        EXPECT_TRUE(p->environment_text().contains(QStringLiteral("DEVICE=")));
        EXPECT_TRUE(p->ink_checked());
        EXPECT_EQ(p->footer_text(), QString::number(footer));
    }

    SibangPrintDialog d;
    PrintSettingsPanel* p = d.settings();
    // Dot with no dot margin: 8000, and the footer band grows by 8000 - 2000.
    d.click_dot();
    Cursor& seo = seo_area();
    ASSERT_TRUE(find_print_row(QStringLiteral("MDESIGN")));
    EXPECT_EQ(seo.get(QStringLiteral("PRT_TYPE")).to_number(), 1);
    EXPECT_EQ(seo.get(QStringLiteral("T1_MARGIN")).to_number(), 8000);
    EXPECT_EQ(shell->g.top_margin.to_number(), 8000);
    EXPECT_EQ(p->footer_text(), QString::number(footer + 6000));
    EXPECT_EQ(seo.get(QStringLiteral("PRTNAME")).to_text().trimmed(), QString::number(footer + 6000));
    EXPECT_EQ(*Layout::load(layout).footer_height(), footer + 6000);
    // Back to ink-jet: the band shrinks again; the ink margin box sets the type too.
    d.click_ink();
    EXPECT_EQ(*Layout::load(layout).footer_height(), footer);
    d.click_dot();
    d.leave_ink_margin(QStringLiteral("3000"));
    ASSERT_TRUE(find_print_row(QStringLiteral("MDESIGN")));
    EXPECT_EQ(seo.get(QStringLiteral("PRT_TYPE")).to_number(), 0);
    EXPECT_EQ(seo.get(QStringLiteral("T2_MARGIN")).to_number(), 3000);
}

// Both dialogs print the specified mixes with the kind's approval boxes: the print row each
// makes for MDESIGN first is the kind's approval row as well.
TEST_F(SibangDialog, BothDialogsPrintTheApprovalBoxes)
{
    for (const auto variant : {SibangPrintDialog::Variant::Sibang, SibangPrintDialog::Variant::Sibang1}) {
        shell->g.finame = QStringLiteral("MDESIGN");
        shell->g.결재칸수 = Value(false);
        const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("MDESIGN%1.pdf").arg(int(variant)));
        SibangPrintDialog d(variant);
        d.choose_printer(pdf_printer_name());
        SibangPrintDialog::pdf_target() = pdf;
        d.print(1);
        SibangPrintDialog::pdf_target().clear();
        EXPECT_EQ(shell->g.결재칸수, Value(3)) << int(variant);
        ASSERT_TRUE(QFile::exists(pdf)) << int(variant);
        EXPECT_TRUE(pdf_text(pdf).remove(QLatin1Char(' ')).contains(QStringLiteral("담당"))) << int(variant);
        seo_area().delete_where([](const Cursor& c) {
            return c.get(QStringLiteral("SEO")).to_text().trimmed() == QLatin1String("MDESIGN");
        });
    }
}

}  // namespace
}  // namespace kv::test
