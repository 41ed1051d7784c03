#pragma once
// The host of the older copies' classes on a fresh installation: the test names the table
// and the classes (older::host_setup()), opens `older_host` through the application's
// registry and drives the classes it placed; the host's log holds what they called.
#include <gtest/gtest.h>

#include "legacy/older_host.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/screen_registry.h"

namespace kv::test {

class OlderHostTest : public ScreenTest<older::OlderHost> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
        older::host_setup() = {};
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        older::host_setup() = {};
    }

    // Opens the host on `table` with `classes` placed; rows seeded first (committed).
    older::OlderHost* open(const QString& table, const QList<QPair<older::Copy, QString>>& classes,
                           const QList<Fields>& rows = {})
    {
        older::HostSetup& setup = older::host_setup();
        setup.table = table;
        setup.classes = classes;
        setup.stand_in = [this](const QString& name) {
            return stand_ins.contains(name) && stand_ins[name]();
        };
        if (!rows.isEmpty()) seed(table, rows);
        screen = qobject_cast<older::OlderHost*>(open_screen(QStringLiteral("older_host"), Window::Modeless));
        return screen.data();
    }
    void seed(const QString& table, const QList<Fields>& rows)
    {
        if (!shell->kdbf->has_table(table))
            shell->kdbf->ensure(TableDef{table, older::default_host_fields()});
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("seed"));
        c.set_buffering(Buffering::Table);
        for (const Fields& r : rows) {
            c.append_blank();
            set(c, r);
        }
        ASSERT_TRUE(c.commit_all());
    }
    Cursor& doc() { return *shell->areas.area(1); }
    QString docuno() { return doc().get(QStringLiteral("DOCUNO")).to_text().trimmed(); }
    QStringList messages_shown() const
    {
        QStringList out;
        for (const MessageRequest& r : msgs->shown) out << r.text;
        return out;
    }

    // What the host does in place of a dialog or procedure: true when it stood in.
    QHash<QString, std::function<bool()>> stand_ins;
};

}  // namespace kv::test
