#pragma once
// A started shell on a fresh installation, with helpers to seed and read the shared
// mix-design work areas and to photograph a screen.
#include <QDir>
#include <QWidget>
#include <initializer_list>
#include <utility>

#include "pdf_text.h"
#include "screens/mix/mix_rows.h"
#include "screens/mix/mix_screens.h"
#include "screens/register_screens.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/screen_registry.h"
#include "shell/shell_fixture.h"
#include "table/table.h"

namespace kv::test {

using Fields = std::initializer_list<std::pair<const char*, Value>>;

class MixScreensTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        started();
        register_screens();
        // These tests start from an installation converted from older data, which holds
        // only the rows each test seeds, not the bare rows a new installation ships.
        for (int a : {mix_area::MDATA, mix_area::MIXDATA}) area(a).zap();
    }

    Cursor& area(int n) { return *shell->areas.area(n); }

    // Appends a committed row to the table of work area `a`, as the copy of a number or an
    // older installation's conversion leaves it.
    int seed(int a, Fields fields) { return seed_row(*shell, a, fields); }

    // The committed rows of a table of number `n` (a fresh cursor reads what is stored).
    QList<QMap<QString, Value>> stored(const QString& table, const QString& n)
    {
        return stored_rows(*shell, table, n);
    }

    static void look(QWidget* w, const QString& name)
    {
        w->show();
        keep_screen(w, QStringLiteral("mixscr-look"), name);
    }
};

}  // namespace kv::test
