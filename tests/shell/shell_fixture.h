#pragma once
// A fresh installation in a temporary folder, a shell on it, scripted message boxes and an
// end of program that unwinds to the test instead of ending the process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv::test {

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        auto scripted = std::make_unique<ScriptedMessages>();
        msgs = scripted.get();
        previous_messages = set_messages(std::move(scripted));
        previous_end = set_end_handler([this](int code) {
            ++ended;
            if (shell) shell->close_all();
            throw ProgramEnd{code};
        });
    }
    void TearDown() override
    {
        shell.reset();
        set_end_handler(previous_end);
        set_messages(std::move(previous_messages));
    }

    QString root() const { return tmp.path(); }
    QString program() const { return QDir(tmp.path()).filePath(QStringLiteral("program")); }
    QString data() const { return QDir(tmp.path()).filePath(QStringLiteral("sever_data")); }

    // Installs under the temporary root; returns the program folder.
    QString make_installation() { return install(root(), resources_folder()); }
    Shell& make_shell()
    {
        shell = std::make_unique<Shell>(program());
        return *shell;
    }
    // Installation, shell and the whole start-up.
    Shell& started()
    {
        make_installation();
        Shell& s = make_shell();
        s.start();
        return s;
    }
    void write_file(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir tmp;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous_messages;
    EndHandler previous_end;
    int ended = 0;
    std::unique_ptr<Shell> shell;
};

}  // namespace kv::test
