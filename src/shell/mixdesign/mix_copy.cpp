/*
 * Carries the rows of one mix number over to another inside a single database transaction. The two
 * public functions ask the user, then call carry() with the tables to treat and whether the
 * target's old rows go first. For each table carry() reads the source rows into memory with the
 * new number already in MSX, leaves a scratch copy, and appends them through a cursor of its own.
 * After the commit it brings the shared work areas up to date.
 */
#include "shell/mixdesign/mix_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "calc/mix/mix_number.h"
#include "shell/commits.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/per_number.h"
#include "shell/schemas.h"

namespace kv {

namespace {

struct TablePlan {
    QString table;
    int area = 0;
    QList<QList<Value>> rows;  // the source rows, MSX already the target's
};

// The first open area from MDESIGN to MDES supplies the database, and the whole copy then runs on
// it, so the mix tables have to live in the same one.
std::shared_ptr<Database> mix_database(WorkAreas& areas)
{
    for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a)
        if (Cursor* c = areas.area(a)) return c->database();
    throw Error(QStringLiteral("배합설계 데이타베이스가 열려 있지 않습니다"));
}

int area_of_table(const QString& table)
{
    for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a)
        if (mix_table_of_area(a) == table) return a;
    return 0;
}

// The scratch copy of a table's rows, rewritten by every copy. It is a by-product for
// whoever looks at it: the copy itself works from the rows read.
bool write_scratch(const QString& program_folder, const QString& table, const Structure& structure,
                   const QList<QList<Value>>& rows)
{
    try {
        const QString folder = mdbf_folder(program_folder);
        const QString path = QDir(folder).filePath("T_" + table + kTableFileExt);
        QDir().mkpath(folder);
        // The old scratch file goes first, so the table is created in an empty database and holds
        // the rows of the latest copy alone.
        QFile::remove(path);
        std::shared_ptr<Database> db = Database::open(path, true);
        db->create_table({"T_" + table, structure.fields()});
        Cursor c(db, "T_" + table, "t_" + table.toLower(), OpenMode::Exclusive);
        c.set_buffering(Buffering::Table);
        for (const QList<Value>& r : rows) {
            c.append_blank();
            c.gather(r);
        }
        return c.commit_all();
    } catch (const Error&) {
        // A scratch failure is reported as false instead of thrown, so it cannot abort the
        // transaction that carry() has open at this moment.
        return false;
    }
}

MixCopyResult carry(WorkAreas& areas, const QString& program_folder, const QString& from, const QString& to,
                    const QStringList& tables, bool replace_target)
{
    MixCopyResult res;
    const std::optional<int> src = parse_mix_number(from);
    const std::optional<int> dst = parse_mix_number(to);
    // Checked before a table is touched, and before the two optionals are dereferenced below.
    if (!src || !dst) {
        res.error = QStringLiteral("배합번호는 1 부터 20 까지 입니다");
        messages().warn(res.error);
        return res;
    }
    // Made from the parsed number, not from the text in `to`, so MSX is stored in one plain
    // decimal form.
    const QString target = QString::number(*dst);
    // Stands outside the try block: with no mix area open, the error goes to the caller and not
    // into the result.
    std::shared_ptr<Database> db = mix_database(areas);
    try {
        // Read and write on cursors of their own: the rows as last committed, every row of
        // the numbers whatever filter the shared areas carry.
        DatabaseTransaction tx(*db);
        for (const QString& table : tables) {
            Cursor c(db, table, "copy_" + table.toLower());
            c.set_buffering(Buffering::Table);
            const int msx_pos = c.structure().position("MSX");
            QList<QList<Value>> rows;
            // The source rows are all collected before anything is deleted or appended. The loop
            // therefore never meets its own new rows, and copying number 3 onto 3 still works: its
            // rows are read, deleted and then put back.
            for (c.go_top(); !c.eof(); c.skip(1)) {
                if (!belongs_to_mix(c.get("MSX").to_text(), *src)) continue;
                QList<Value> r = c.scatter();
                // position() counts from 1 and the list from 0, hence the minus one.
                r[msx_pos - 1] = Value(target);
                rows << r;
            }
            if (!write_scratch(program_folder, table, c.structure(), rows))
                res.scratch_failed << "T_" + table;
            if (replace_target) {
                const double n = *dst;
                c.delete_where([n](const Cursor& r) { return belongs_to_mix(r.get("MSX").to_text(), n); });
            }
            for (const QList<Value>& r : rows) {
                c.append_blank();
                c.gather(r);
            }
            // Throwing skips tx.commit(), so tables already handled in this loop are given up
            // together with this one.
            if (!c.commit_all())
                throw Error(QStringLiteral("다른 PC에서 고친 자료가 있어 복사할 수 없습니다: ") + table);
        }
        tx.commit();
    } catch (const Error& e) {
        res.error = e.message();
        messages().warn(QStringLiteral("배합 복사에 실패 했습니다. 자료는 바뀌지 않았습니다!!!\n") +
                        e.message());
        return res;
    }
    // The shared areas see the new rows; their own pending edits are stored as the step of
    // each table always did.
    for (const QString& table : tables) {
        Cursor* c = areas.area(area_of_table(table));
        // A closed area has nothing to refresh; its table was changed through the copy's own
        // cursor.
        if (!c) continue;
        commit_or_keep(*c);
        c->refresh();
        c->go_top();
    }
    res.done = true;
    return res;
}

}  // namespace

MixCopyResult copy_mix_number(WorkAreas& areas, const QString& program_folder, const QString& from,
                              const QString& to)
{
    // A refusal returns done false with an empty error, which lets the caller tell it from a
    // failure.
    if (!messages().ask(QStringLiteral("데이타 복사를 시작 합니까?"), QStringLiteral("종료 확인"))) return {};
    return carry(areas, program_folder, from, to, mix_copy_order(), true);
}

MixCopyResult move_mix_number(WorkAreas& areas, const QString& program_folder, const QString& from,
                              const QString& to)
{
    if (!messages().ask(QStringLiteral("데이타 이동을 합니까?"), QStringLiteral("종료 확인"))) return {};
    // With replace_target false the target keeps its rows: moving 2 rows to a number that has 3
    // leaves it with 5.
    return carry(areas, program_folder, from, to, {QStringLiteral("MDESIGN")}, false);
}

}  // namespace kv
