/*
 * Gives each framework test an installation of its own and replaces the outside inputs of the
 * program (messages, pick lists, the date and the program's end) with ones a test controls. SetUp
 * puts the replacements in place before the shell starts, and TearDown removes the screens and the
 * shell before it restores the message service and the end handler. Tests seed rows with add_docs,
 * drive a screen from open, then read the table back through separate connections, so they see
 * what was stored and not what a screen still buffers.
 */
#pragma once
// A fresh installation in a temporary folder with the sample screen's table, a started
// shell on it, scripted message boxes and pick lists, and a fixed today.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "framework/services.h"
#include "sample_screen.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv::test {

struct Doc {
    // Not explicit, so a test can list rows as {"2024031401", "가나건설", 21}; what is left out
    // becomes empty text or 0.
    Doc(const QString& number, const QString& customer = {}, double reading = 0, const QString& number2 = {})
        : docuno(number), nap(customer), r1(reading), docuno2(number2)
    {
    }
    QString docuno;
    QString nap;
    double r1 = 0;
    QString docuno2;
};

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        auto scripted = std::make_unique<ScriptedMessages>();
        msgs = scripted.get();
        previous_messages = set_messages(std::move(scripted));
        previous_end = set_end_handler([this](int code) {
            // The end can come while SetUp is still running, before there is a shell.
            if (shell) shell->close_all();
            throw ProgramEnd{code};
        });
        reset_framework_services();
        framework_services().today = [this] { return today; };
        framework_services().browse = [this](const BrowseRequest& r) {
            browsed.append(r);
            // An empty list answers -1, nothing chosen; otherwise choose_row is capped at the last
            // row: 5 with three rows gives 2.
            return r.rows.isEmpty() ? -1 : std::min(choose_row, int(r.rows.size()) - 1);
        };
        sample::register_sample_screen();
        sample::register_sample_screen(QStringLiteral("WCON"));
        install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(QDir(tmp.path()).filePath(QStringLiteral("program")));
        shell->start();
        kdbf_file = shell->kdbf->path();
        // Messages from the start are dropped, so a test counts only its own.
        msgs->shown.clear();
    }

    void TearDown() override
    {
        // A test may have deleted its screen itself; the QPointer is then null and the delete does
        // nothing.
        for (auto& s : screens) delete s.data();
        screens.clear();
        shell.reset();
        reset_framework_services();
        set_end_handler(previous_end);
        set_messages(std::move(previous_messages));
    }

    sample::SampleScreen* open(const QString& name = QStringLiteral("FWTEST"))
    {
        auto* s = new sample::SampleScreen(nullptr, name);
        screens.append(s);
        return s;
    }

    QString kdbf_path() const { return kdbf_file; }

    // Rows written by another connection, as another PC would have committed them.
    void add_docs(const QList<Doc>& docs, const QString& table = QStringLiteral("FWTEST"))
    {
        auto db = Database::open(kdbf_path());
        db->ensure(sample::sample_table(table));
        Cursor c(db, table, QStringLiteral("seed"));
        for (const Doc& d : docs) {
            // Rows go in list order, so in an empty table the first Doc is record 1, the number
            // stored() takes.
            c.append_blank();
            c.set(QStringLiteral("DOCUNO"), d.docuno);
            c.set(QStringLiteral("NAP"), d.nap);
            c.set(QStringLiteral("R1"), d.r1);
            c.set(QStringLiteral("DOCUNO2"), d.docuno2);
        }
    }

    // What the table holds on disk, read by a connection of its own.
    Value stored(int recno, const QString& field, const QString& table = QStringLiteral("FWTEST"))
    {
        auto db = Database::open(kdbf_path());
        Cursor c(db, table, QStringLiteral("check"));
        c.go_to(recno);
        return c.get(field);
    }
    QStringList stored_numbers(const QString& table = QStringLiteral("FWTEST"))
    {
        auto db = Database::open(kdbf_path());
        Cursor c(db, table, QStringLiteral("check"));
        QStringList r;
        for (c.go_top(); !c.eof(); c.skip()) r.append(c.get(QStringLiteral("DOCUNO")).to_text().trimmed());
        return r;
    }

    QString ddocuno() const { return shell->g.ddocuno.to_text().trimmed(); }
    int 현레코드위치() const { return int(shell->g.현레코드위치.to_number()); }
    int shown(const QString& part) const
    {
        // A message counts once, however often it contains the text.
        int n = 0;
        for (const MessageRequest& m : msgs->shown) n += m.text.contains(part);
        return n;
    }

    QTemporaryDir tmp;
    QString kdbf_file;
    // Read at each call of the service, so a test can change the date midway.
    QDate today{2024, 3, 15};
    int choose_row = 0;
    QList<BrowseRequest> browsed;
    // Borrowed: the installed message service owns it, so it is not to be used after TearDown.
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous_messages;
    EndHandler previous_end;
    std::unique_ptr<Shell> shell;
    QList<QPointer<QWidget>> screens;
};

// Types a reading as the user does: the text, then leaving the box.
inline void type(FieldEdit* box, const QString& text)
{
    // setText sends no key presses, so the per-key checks are not exercised here.
    box->setText(text);
    box->leave();
}

}  // namespace kv::test
