#pragma once
// An installation with a shell (not started unless a test starts it), a local settings
// file outside the program folder, and helpers for files.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "file_bytes.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/shell_fixture.h"

namespace kv::test {

class PeripheryFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(local.isValid());
        make_installation();
    }
    QString local_file() const { return local.filePath(QStringLiteral("local.ini")); }
    void set_local(const QString& key, const QVariant& value)
    {
        QSettings s(local_file(), QSettings::IniFormat);
        s.setValue(key, value);
    }
    void set_install(const QString& key, const QVariant& value)
    {
        QSettings s(settings_file(program()), QSettings::IniFormat);
        s.setValue(key, value);
    }
    PeripherySettings settings() const { return PeripherySettings::load(program(), local_file()); }
    QStringList texts() const
    {
        QStringList r;
        for (const MessageRequest& m : msgs->shown) r.append(m.text);
        return r;
    }

    QTemporaryDir local;  // the user's own configuration, outside the program folder
};

}  // namespace kv::test
