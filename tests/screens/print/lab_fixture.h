#pragma once
// A lab on a fresh installation, worked as its users work it: every screen of the program
// registered, the print services installed, message boxes scripted and a fixed today.
// Documents are made with 입력 and typed into the screens' own boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "framework/action_bar.h"
#include "framework/base_form.h"
#include "framework/date_picker.h"
#include "framework/field_edit.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "screens/mix/mda.h"
#include "screens/mix/mdesign.h"
#include "screens/mix/mix_widgets.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/new_pmda.h"
#include "screens/mix/pmda.h"
#include "screens/mix/print_sibang.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"
#include "shell/print/print_services.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {

// Keeps every copy a print composes, in order (a print request's sink).
class Collect : public PrintSink {
public:
    void put(const ReportDocument& d) override { docs << d; }
    QList<ReportDocument> docs;
};

// The dialog a form is printed through (a fixture: printed without the program).
enum class Dialog { Common, Production, Sibang, Fixture };

class LabTest : public ScreenTest<QWidget> {
public:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        framework_services().browse = [](const BrowseRequest& r) { return r.rows.isEmpty() ? -1 : 0; };
        register_screens();
        install_print_services(framework_services());
        start_shell();
        shell->g.tform7 = QStringLiteral("한빛레미콘(주) 품질관리실");
    }
    void TearDown() override
    {
        for (auto& s : opened) delete s.data();
        opened.clear();
        if (shell) shell->g.form_name = nullptr;
        set_print_observer({});
        PrintDialog::set_pdf_chooser({});
        ScreenTest<QWidget>::TearDown();
    }

    // Prints the open screen's documents through its dialog into `pdf`; returns the
    // writer's warnings.
    QStringList print(Dialog dialog, QWidget* scr, const QString& pdf)
    {
        QStringList warnings;
        set_print_observer([&](const ReportDocument& d) {
            for (const ReportWarning& w : d.warnings) warnings << w.text();
        });
        PrintDialog::set_pdf_chooser([pdf](QWidget*, const QString&) { return pdf; });
        if (dialog == Dialog::Common || dialog == Dialog::Production) {
            PrintDialog dlg(
                dialog == Dialog::Common ? PrintDialog::Variant::Common : PrintDialog::Variant::Production,
                scr);
            dlg.choose_printer(pdf_printer_name());
            const QStringList range = dlg.range_entries();
            if (!range.isEmpty()) {
                dlg.choose_from(range.first());
                dlg.choose_to(range.last());
            }
            dlg.print(1);
        } else if (dialog == Dialog::Sibang) {
            auto* mdesign = qobject_cast<MdesignScreen*>(scr);
            EXPECT_NE(mdesign, nullptr);
            if (!mdesign) return warnings;
            set_sibang_dialog_hook([&](SibangPrintDialog& d) {
                d.choose_printer(pdf_printer_name());
                SibangPrintDialog::pdf_target() = pdf;
                d.print(1);
            });
            mdesign->set_mode(MdesignScreen::Print);
            mdesign->choose(QStringLiteral("1"));
            set_sibang_dialog_hook({});
            SibangPrintDialog::pdf_target().clear();
        }
        return warnings;
    }

    // Opens a registered screen as the menu does, without waiting for it to close.
    QWidget* open(const QString& name)
    {
        ScreenFactory f = ScreenRegistry::find(name);
        EXPECT_TRUE(f) << name.toStdString();
        if (!f) return nullptr;
        QWidget* w = f(nullptr);
        if (w) {
            opened << w;
            shell->g.form_name = w;
            w->show();
            QApplication::processEvents();
        }
        return w;
    }

    // 입력 on the screen's action bar.
    static void new_document(QWidget* screen)
    {
        auto* bar = screen->findChild<ActionBar*>();
        ASSERT_NE(bar, nullptr);
        bar->button(QStringLiteral("작업"))->click();
    }

    // Types into the box bound to `field` as the user does: the text, then leaving the box.
    static void type(QWidget* screen, const QString& field, const QString& text)
    {
        for (FieldEdit* b : screen->findChildren<FieldEdit*>())
            if (b->field().compare(field, Qt::CaseInsensitive) == 0 && b->isVisibleTo(screen)) {
                b->setText(text);
                b->setModified(true);  // typed, not set by the program
                b->leave();
                return;
            }
        for (QLineEdit* e : screen->findChildren<QLineEdit*>())  // ValueBox has no meta-object
            if (auto* b = dynamic_cast<ValueBox*>(e);
                b && b->field().compare(field, Qt::CaseInsensitive) == 0 && b->isVisibleTo(screen)) {
                b->setText(text);
                b->setModified(true);  // typed, not set by the program
                b->leave();
                return;
            }
        for (QLineEdit* e : screen->findChildren<QLineEdit*>())
            if (auto* b = dynamic_cast<DateBox*>(e);
                b && b->field().compare(field, Qt::CaseInsensitive) == 0 && b->isVisibleTo(screen)) {
                b->set_value(Value(QDate::fromString(text, QStringLiteral("yyyy.MM.dd"))));
                b->leave();
                return;
            }
        for (QComboBox* e : screen->findChildren<QComboBox*>())
            if (auto* b = dynamic_cast<ListBox*>(e);
                b && b->field().compare(field, Qt::CaseInsensitive) == 0 && b->isVisibleTo(screen)) {
                b->choose(b->row_of(text));
                return;
            }
        ADD_FAILURE() << "no box for " << field.toStdString();
    }

    static void type(MaskEdit* e, const QString& text)
    {
        ASSERT_NE(e, nullptr);
        e->setText(text);
        e->leave();
    }
    static void set_cell(CursorGridModel* m, int row, const QString& header, const QString& value)
    {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == header) {
                ASSERT_TRUE(m->setData(m->index(row, c), value, Qt::EditRole)) << header.toStdString();
                return;
            }
        FAIL() << "no column " << header.toStdString();
    }

    // Mix number `n` as an engineer designs it on a new installation: design conditions,
    // base values and the range tables typed, specification 1 (25 mm, 24 MPa, slump 150)
    // entered in the direct-entry list and computed.
    void design_mix(const QString& n)
    {
        shell->g.msx = n;
        {
            MdaScreen s;
            for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"SDATE", "2024.03.07"}, {"S_MAN", "김설계"}, {"GJONG1", "25"},   {"GJONG2", "40"},
                     {"GJONG3", "30"},        {"GBIJU1", "2.60"},  {"GBIJU2", "2.62"}, {"GBIJU3", "2.61"},
                     {"SBIJU", "2.58"},       {"SFM", "2.90"},     {"S1PRO", "70"},    {"S2PRO", "30"},
                     {"CBIJ", "3.15"},        {"CBIJ2", "2.90"},   {"CBIJ3", "2.25"},  {"VV", "4.5"},
                     {"WATER2", "20"},        {"ADQ", "0.80"},     {"ADQ1", "0.50"},   {"MULT", "1.0"},
                     {"MULT1", "2.0"}})
                type(s.box(QString::fromLatin1(f)), QString::fromUtf8(v));
            s.close();
        }
        {
            PmdaScreen s;
            for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{{"PWC", "50"},
                                                                                          {"PFM", "2.8"},
                                                                                          {"PSA", "45"},
                                                                                          {"PWA", "175"},
                                                                                          {"PSL", "120"},
                                                                                          {"PAR", "4.5"}})
                type(s.line_box(1, QString::fromLatin1(f)), QString::fromUtf8(v));
            for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{{"MFM", "0.5"},
                                                                                          {"SSJ", "1.0"},
                                                                                          {"SS", "1.2"},
                                                                                          {"AIR1", "0.5"},
                                                                                          {"AIR", "3.0"},
                                                                                          {"MUL", "1.0"},
                                                                                          {"JAN", "1.5"}})
                type(s.panel_box(QString::fromLatin1(f)), QString::fromUtf8(v));
            s.close();
        }
        {
            auto* w1 = qobject_cast<DesignDataWindow*>(open_new_pmda(nullptr));
            ASSERT_NE(w1, nullptr);
            const QList<QPointer<DesignDataWindow>> group = w1->group;
            const QList<QPair<int, QList<std::pair<const char*, const char*>>>> entries{
                {1, {{"K강도", "40"}, {"분모", "0.34"}, {"분자", "0.61"}}},
                {2, {{"-A", "15"}, {"BxC/W", "22"}}},
                {3, {{"할증", "1.1"}}},
                {4, {{"C2", "20"}, {"C3", "10"}}},
                {5, {{"G1", "60"}, {"G2", "40"}}},
                {6, {{"W/SA", "4.5"}, {"체적", "4.5"}}},
                {7, {{"보정", "1.0"}}},
                {8, {{"보정", "0"}}},
            };
            for (const auto& [window, cells] : entries) {
                DesignDataWindow* w = group[window - 1];
                w->pick(n);
                for (auto [h, v] : cells)
                    set_cell(w->grid()->grid_model(), 0, QString::fromUtf8(h), QString::fromUtf8(v));
            }
            group[0]->close();
            QApplication::processEvents();
        }
        shell->g.mmsx = n;
        shell->areas.select(mix_area::MDESIGN);
        set_mixbrow_hook([](MixBrowse& b) {
            b.grid()->insert_row();
            CursorGridModel* m = b.model();
            set_cell(m, 0, QStringLiteral("코드"), QStringLiteral("1"));
            set_cell(m, 0, QStringLiteral("골재"), QStringLiteral("25"));
            set_cell(m, 0, QStringLiteral("강도"), QStringLiteral("24"));
            set_cell(m, 0, QStringLiteral("슬럼"), QStringLiteral("150"));
        });
        mixbrow1();
        set_mixbrow_hook({});
        {
            MdesignScreen s;
            s.box(QStringLiteral("건축공식"))->click();
            s.set_mode(MdesignScreen::Calculate);
            s.choose(n);
            s.first_code_box()->setText(QStringLiteral("1"));
            s.enter_first_code();
            s.close();
        }
        QApplication::processEvents();
    }

    QList<QPointer<QWidget>> opened;
};

}  // namespace kv::test
