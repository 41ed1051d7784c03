#pragma once
// A fresh installation in a temporary folder, scripted message boxes, an end of program that
// closes the shell and throws, and a fixed today; the test registers its screens between
// begin() and start_shell(), and the screen it opened goes before the shell.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "framework/services.h"
#include "screens/register_screens.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {

using Fields = QList<QPair<QString, Value>>;

template <class Screen>
class ScreenTest : public ::testing::Test {
protected:
    void begin()
    {
        ASSERT_TRUE(tmp.isValid());
        auto scripted = std::make_unique<ScriptedMessages>();
        msgs = scripted.get();
        previous_messages = set_messages(std::move(scripted));
        previous_end = set_end_handler([this](int code) {
            if (shell) shell->close_all();
            throw ProgramEnd{code};
        });
        reset_framework_services();
        framework_services().today = [] { return QDate(2024, 3, 15); };
    }
    void start_shell()
    {
        install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(QDir(tmp.path()).filePath(QStringLiteral("program")));
        shell->start();
    }
    // Opens the screen registered under `name`, as the program's menu does.
    Screen* open_registered(const QString& name)
    {
        const ScreenFactory make = ScreenRegistry::find(name);
        EXPECT_TRUE(make) << name.toStdString();
        screen = make ? dynamic_cast<Screen*>(make(nullptr)) : nullptr;
        EXPECT_NE(screen.data(), nullptr) << name.toStdString();
        return screen.data();
    }
    void TearDown() override
    {
        delete screen.data();
        shell.reset();
        reset_framework_services();
        set_end_handler(previous_end);
        set_messages(std::move(previous_messages));
    }

    // A field of the `nth` stored row of document `docuno` of the documents database, as
    // another PC reads it; empty when there is no such row.
    Value stored(const QString& table, const QString& docuno, const QString& field, int nth = 0)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("check"));
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno && nth-- == 0)
                return c.get(field);
        return {};
    }

    static void set(Cursor& c, const Fields& values)
    {
        for (const auto& [f, v] : values) c.set(f, v);
    }
    // Mix 1, code 2: G1 600, G2 400, S1 800, C1 320, W1 175, AD1 3.2, AD6 0.8; code 1 a plain
    // 25 mm mix beside it.
    void seed_field_mix_design()
    {
        Cursor& md = *shell->areas.area(mix_area::MDESIGN);
        md.append_blank();
        set(md, {{"MSX", "1"},
                 {"CODE", 1},
                 {"GMAX", "25"},
                 {"HCGD", 21},
                 {"SLMP", 120},
                 {"G25", 1000},
                 {"SAND", 800},
                 {"CEMENT", 300},
                 {"WATER", 170}});
        md.append_blank();
        set(md, {{"MSX", "1"},
                 {"CODE", 2},
                 {"GMAX", "25"},
                 {"HCGD", 24},
                 {"SLMP", 150},
                 {"WC", 50},
                 {"SA", 45},
                 {"G25", 600},
                 {"G40", 400},
                 {"SAND", 800},
                 {"CEMENT", 320},
                 {"WATER", 175},
                 {"ADM", 3.2},
                 {"ADM5", 0.8}});
        EXPECT_TRUE(md.commit_all());
    }

    // The field-mix inputs the documents of both field-mix screens share: mix 1 code 2 with
    // its cross-grading, surface water, recovered water and admixture factor.
    static Fields field_mix_inputs()
    {
        return {{"MSX", "1"}, {"SNO", 2},  {"HON", 1},  {"HMULT", 1.5}, {"G1S1", 6},
                {"G2S1", 4},  {"S1G1", 7}, {"S1G2", 5}, {"PG1", 1.0},   {"PG2", 0.5},
                {"PS1", 4.0}, {"UTW", 20}, {"SLUG", 5}};
    }

    QTemporaryDir tmp;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous_messages;
    EndHandler previous_end;
    std::unique_ptr<Shell> shell;
    QPointer<Screen> screen;
};

// A fresh installation with everything the program registers before its start, for tests
// that open screens by name through the application's registry.
class ProgramScreenTest : public ScreenTest<QWidget> {
protected:
    void SetUp() override
    {
        begin();
        register_screens();
        register_periphery();
        start_shell();
    }
};

}  // namespace kv::test
