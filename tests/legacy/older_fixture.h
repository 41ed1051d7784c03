#pragma once
// The host of the older copies' classes on a fresh installation: the test names the table
// and the classes (older::host_setup()), opens `older_host` through the application's
// registry and drives the classes it placed; the host's log holds what they called.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>

#include "legacy/older_host.h"
#include "screens/aggregate/lot_register.h"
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
        lot_closer.reset();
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

    // Works the real lot registers as the user would, one opening after the other: the user
    // goes to grid row `picks[i]` of the i-th register opened (-1: to none) and closes it.
    void work_lot_registers(const QList<int>& picks)
    {
        lot_picks = picks;
        if (lot_closer) return;
        lot_closer = std::make_unique<QTimer>();
        QObject::connect(lot_closer.get(), &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* l = dynamic_cast<LotRegister*>(w);
                if (!l || !l->isVisible() || l->property("worked").toBool()) continue;
                l->setProperty("worked", true);
                lots_opened << l->objectName();
                const int pick = lot_picks.isEmpty() ? -1 : lot_picks.takeFirst();
                if (pick >= 0) l->go_row(pick);
                l->close();
            }
        });
        lot_closer->start(5);
    }
    std::unique_ptr<QTimer> lot_closer;
    QList<int> lot_picks;
    QStringList lots_opened;

    // What the host does in place of a dialog or procedure: true when it stood in.
    QHash<QString, std::function<bool()>> stand_ins;
};

}  // namespace kv::test
