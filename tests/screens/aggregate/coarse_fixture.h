/*
 * Gives each test its own program folder and running shell, then lets it seed documents, open
 * screens, type into them and read back what was stored. SetUp replaces the message service, end
 * handler and framework services before the shell starts, and TearDown puts them back after the
 * screens and the shell are gone. Seeding and checking of documents use database connections of
 * their own, apart from the shell's, so stored() reads the table and not what a screen displays.
 */
#pragma once
// A fresh installation with the coarse-aggregate tables, a started shell, scripted message
// boxes and pick lists, a fixed today, and three aggregate kinds with their limits.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "framework/field_edit.h"
#include "framework/services.h"
#include "screens/aggregate/aggregate_screens.h"
#include "screens/register_screens.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/print/print_services.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {

using Limits = std::vector<double>;

class CoarseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        auto scripted = std::make_unique<ScriptedMessages>();
        // The plain pointer is taken before ownership moves to set_messages(); it is for use only
        // until TearDown restores the previous service.
        msgs = scripted.get();
        previous_messages = set_messages(std::move(scripted));
        // Throwing keeps control from returning to the code that asked to end the program. The
        // shell is still null if the end comes during its construction or earlier.
        previous_end = set_end_handler([this](int code) {
            if (shell) shell->close_all();
            throw ProgramEnd{code};
        });
        // Must precede the assignments below, which a later reset would undo.
        reset_framework_services();
        framework_services().today = [] { return QDate(2024, 3, 15); };
        // Records the request and answers at once: -1 for an empty list, otherwise choose_row held
        // to the last row, so 5 with three rows gives 2.
        framework_services().browse = [this](const BrowseRequest& r) {
            browsed.append(r);
            return r.rows.isEmpty() ? -1 : std::min(choose_row, int(r.rows.size()) - 1);
        };
        install_print_services(framework_services());
        register_screens();
        install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(QDir(tmp.path()).filePath(QStringLiteral("program")));
        shell->start();
        // Kinds: a crushed 25 mm, a 40 mm and a 20 mm gravel.
        add_kind("0001", "25mm 부순 굵은골재", {0, 100, 100, 0, 60, 0, 10, 5, 0},
                 {0, 100, 95, 0, 25, 0, 0, 0, 0});
        add_kind("0002", "40mm 굵은골재", {100, 100, 0, 70, 0, 30, 5, 0, 0},
                 {100, 95, 0, 35, 0, 10, 0, 0, 0});
        add_kind("0003", "20mm 굵은골재", {0, 0, 100, 100, 0, 55, 10, 5, 0}, {0, 0, 100, 90, 0, 20, 0, 0, 0});
        // Forgets messages from the start-up, so a test finds only those it caused itself.
        msgs->shown.clear();
    }

    void TearDown() override
    {
        // Screens go before the shell they work with. A screen deleted earlier reads as null
        // through its QPointer, and deleting null does nothing.
        for (auto& s : screens) delete s.data();
        screens.clear();
        // May still point to a screen deleted just above, so it is cleared before the shell is
        // destroyed.
        if (shell) shell->g.form_name = nullptr;
        shell.reset();
        reset_framework_services();
        set_end_handler(previous_end);
        set_messages(std::move(previous_messages));
    }

    // Both lists must hold nine limits, as they are indexed 0 to 8 unchecked. Index 4 goes to SA5
    // and HA5: 60 and 25 for kind 0001. The shell must be started, because the row is added
    // through its own area.
    void add_kind(const char* code, const char* name, const Limits& upper, const Limits& lower)
    {
        Cursor* jong = shell->areas.area(4);
        jong->append_blank();
        jong->set(QStringLiteral("CODE"), QString::fromLatin1(code));
        jong->set(QStringLiteral("NAME"), QString::fromUtf8(name));
        for (int i = 0; i < 9; ++i) {
            jong->set(QStringLiteral("SA%1").arg(i + 1), upper[size_t(i)]);
            jong->set(QStringLiteral("HA%1").arg(i + 1), lower[size_t(i)]);
        }
        EXPECT_TRUE(jong->commit_all());
    }

    // A document committed by another connection, as another PC would have left it.
    void add_doc(const QString& table, const QString& docuno, const char* kind_code, const char* agg,
                 const std::vector<double>& masses = {})
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("seed"));
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), docuno);
        c.set(QStringLiteral("J_CODE"), QString::fromLatin1(kind_code));
        c.set(QStringLiteral("AGG"), QString::fromUtf8(agg));
        c.set(QStringLiteral("NAP"), QStringLiteral("한빛골재(주)"));
        c.set(QStringLiteral("TDATE"), QDate(2024, 3, 15));
        // The first mass goes to JR1, so the ten of kExample fill JR1 to JR10 and the table needs
        // that many fields. With no masses given, no JR field is set.
        for (size_t i = 0; i < masses.size(); ++i) c.set(QStringLiteral("JR%1").arg(i + 1), masses[i]);
    }

    // Returns the field of the first row whose trimmed DOCUNO matches, or a default Value when
    // there is none.
    Value stored(const QString& table, const QString& docuno, const QString& field)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("check"));
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno) return c.get(field);
        return {};
    }

    template <typename S>
    S* open()
    {
        // Created without a parent, so the screens list is what gets it deleted in TearDown.
        auto* s = new S(nullptr);
        screens.append(s);
        return s;
    }

    // Declared before the shell and therefore destroyed after it, so the folder outlasts its user.
    QTemporaryDir tmp;
    int choose_row = 0;
    QList<BrowseRequest> browsed;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous_messages;
    EndHandler previous_end;
    std::unique_ptr<Shell> shell;
    QList<QPointer<QWidget>> screens;
};

// Types into a bound box as the user does: the text, then leaving the box.
inline void type(FieldEdit* box, const QString& text)
{
    box->setText(text);
    box->leave();
}

// Types into an unbound cell and confirms it.
inline void type(QLineEdit* cell, const QString& text)
{
    cell->setText(text);
    // QLineEdit::setText() clears the modified flag and emits no editingFinished, so both are
    // supplied by hand, the flag after the text.
    cell->setModified(true);
    emit cell->editingFinished();
}

// The worked example: 25 mm kind, 10000 g.
inline const std::vector<double> kExample = {0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100};

}  // namespace kv::test
