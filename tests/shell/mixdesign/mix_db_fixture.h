#pragma once
// A fresh KVQC_MDBF in a temporary program folder, its tables open in work areas 50..69
// as the shell opens them (shared, optimistic table buffering), and scripted messages.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>

#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "table/table.h"

namespace kv::testmix {

using Fields = std::initializer_list<std::pair<const char*, Value>>;

class MixDbTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        program = tmp.filePath("program");
        QDir().mkpath(program + "/TDBF");
        QDir().mkpath(program + "/MDBF");
        QDir().mkpath(program + "/SDBF");
        db = Database::open(tmp.filePath("KVQC_MDBF.db"), true);
        db->ensure(mix_design_tables());
        open_areas();
        auto s = std::make_unique<ScriptedMessages>();
        msgs = s.get();
        previous = set_messages(std::move(s));
    }
    void TearDown() override { set_messages(std::move(previous)); }

    void open_areas()
    {
        for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) {
            Cursor& c = areas.use(a, db, mix_table_of_area(a));
            c.set_buffering(Buffering::Table);
        }
    }

    // Appends a committed row to the table of work area `a`.
    int add(int a, Fields fields)
    {
        Cursor& c = *areas.area(a);
        c.append_blank();
        for (const auto& [f, v] : fields) c.set(f, v);
        const int r = c.recno();
        EXPECT_TRUE(c.commit_all());
        return r;
    }

    // Every row of a table as stored (a fresh cursor: committed values, deleted rows hidden).
    QList<QList<Value>> rows_of(const QString& table)
    {
        Cursor c(db, table, "peek");
        QList<QList<Value>> rows;
        for (c.go_top(); !c.eof(); c.skip(1)) rows << c.scatter();
        return rows;
    }

    QTemporaryDir tmp;
    QString program;
    std::shared_ptr<Database> db;
    WorkAreas areas;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous;
};

}  // namespace kv::testmix
