#include "shell/db_open.h"

#include "shell/code_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

TableDef pp_table()
{
    QList<FieldDef> f;
    auto n = [&f](const QString& name) { f.append({name, 'N', 3, 0}); };
    for (const char* s : {"G1", "G2", "G3", "G4", "SAND", "SAND2", "SAND3", "CEMENT", "CEMENT2", "CEMENT3",
                          "CEMENT4", "CEMENT5", "WATER", "WATER2", "ADM"})
        n(QString::fromLatin1(s));
    for (int i = 1; i <= 14; ++i) n(QStringLiteral("ADM%1").arg(i));
    // Settings of the print-position screen, read along with the map.
    for (const char* s : {"W1W2", "BNO", "WCHK", "WQC"}) f.append({QString::fromLatin1(s), 'N', 5, 0});
    return {QStringLiteral("PP"), f};
}

QString pp_slot_of(const QString& mdesign_field)
{
    QString name = mdesign_field.toUpper();
    name.remove(QLatin1Char(' '));
    if (name == QLatin1String("SAND") || name == QLatin1String("SAND2") || name == QLatin1String("SAND3") ||
        name.contains(QLatin1String("ADM")) || name.contains(QLatin1String("CEMENT")) ||
        name.contains(QLatin1String("WATER")))
        return name;
    if (name == QLatin1String("G25")) return QStringLiteral("G1");
    if (name == QLatin1String("G40")) return QStringLiteral("G2");
    if (name == QLatin1String("G19")) return QStringLiteral("G3");
    if (name == QLatin1String("G13")) return QStringLiteral("G4");
    return {};
}

void write_pp_map(Cursor& pp, const Structure& mdesign)
{
    pp.go_top();
    if (pp.eof()) {
        pp.append_blank();
        // A slot that no field of MDESIGN fills maps to position 0.
        for (int p = 1; p <= pp.structure().count(); ++p)
            if (pp.structure().field(p).type == 'N') pp.set(p, Value(0));
    }
    for (int p = 1; p <= mdesign.count(); ++p) {
        const QString slot = pp_slot_of(mdesign.field(p).name);
        if (slot.isEmpty()) continue;
        guarded(QStringLiteral("REPLACE PP.%1 WITH %2").arg(slot).arg(p), [&] {
            if (pp.structure().position(slot) == 0)
                throw Error(QStringLiteral("변수 '%1'을(를) 찾을 수 없습니다").arg(slot));
            pp.set(slot, Value(p));
        });
    }
    pp.go_top();
}

namespace {

// Opens one fixed area; a failure leaves the area empty.
void open_area(Shell& s, const std::shared_ptr<Database>& db, int n, const QString& table,
               const QString& order, Buffering buffering)
{
    QString step = QStringLiteral("USE %1 IN %2").arg(table).arg(n);
    if (!order.isEmpty()) step += QStringLiteral(" ORDER ") + order;
    guarded(step, [&] {
        if (!db) throw Error(QStringLiteral("%1 테이블의 데이터베이스가 열려 있지 않습니다").arg(table));
        try {
            Cursor& c = s.areas.use(n, db, table, table.toLower());
            c.set_buffering(buffering);
            if (!order.isEmpty()) {
                define_code_orders(c);
                c.set_order(order);
            }
            c.go_top();
        } catch (...) {
            s.areas.close(n);
            throw;
        }
    });
}

void open_store(Shell& s, Store st, std::shared_ptr<Database>& db,
                const std::function<std::shared_ptr<Database>()>& opened = {})
{
    guarded(QStringLiteral("OPEN DATABASE ") + s.g.sha_d + QLatin1Char('\\') + store_name(st),
            [&] { db = opened ? opened() : s.open_store(st); });
}

}  // namespace

void db_open(Shell& s)
{
    // The documents' store, the largest, and the mix designs' open on threads of their own
    // while the areas of the codes' store are opened.
    const std::function<std::shared_ptr<Database>()> kdbf = s.open_store_aside(Store::KDBF);
    const std::function<std::shared_ptr<Database>()> mdbf = s.open_store_aside(Store::MDBF);
    open_store(s, Store::SDBF, s.sdbf);
    const Buffering table = Buffering::Table;
    open_area(s, s.sdbf, area::PP, QStringLiteral("PP"), {}, table);
    open_area(s, s.sdbf, area::GORAE, QStringLiteral("GORAE"), QStringLiteral("거래처별"), table);
    open_area(s, s.sdbf, area::MAN, QStringLiteral("MAN"), QStringLiteral("이름별"), table);
    open_area(s, s.sdbf, area::JONG, QStringLiteral("JONG"), QStringLiteral("이름별"), table);
    open_area(s, s.sdbf, area::SANJI, QStringLiteral("SANJI"), QStringLiteral("이름별"), table);
    open_area(s, s.sdbf, area::L_CONTROL, QStringLiteral("L_CONTROL"), QStringLiteral("코드별"), table);

    guarded(QStringLiteral("USE TDBF\\SEO IN 40"), [&] {
        std::shared_ptr<Database> seo = s.open_free_table(QStringLiteral("TDBF\\SEO"));
        try {
            Cursor& c = s.areas.use(area::SEO, seo, QStringLiteral("SEO"), QStringLiteral("seo"));
            c.set_buffering(Buffering::None);
            c.go_top();
        } catch (...) {
            s.areas.close(area::SEO);
            throw;
        }
    });
    open_area(s, s.sdbf, area::PAN, QStringLiteral("PAN"), {}, Buffering::None);

    open_store(s, Store::KDBF, s.kdbf, kdbf);
    open_store(s, Store::MDBF, s.mdbf, mdbf);
    for (int n = mix_area::MDESIGN; n <= mix_area::MDES; ++n)
        open_area(s, s.mdbf, n, mix_table_of_area(n), {}, table);

    guarded(QStringLiteral("OPEN DATABASE vask출하"), [&] {
        s.vask = s.open_shipping_database();
        if (!s.vask) {
            if (!s.shipping_absence_reported) {
                s.shipping_absence_reported = true;
                messages().info(
                    QStringLiteral("출하 시스템의 데이터베이스(%1)를 찾을 수 없습니다.\r출하 자료 없이 "
                                   "계속합니다.")
                        .arg(s.settings.shipping_database));
            }
            return;
        }
        // The specimen register's view, without its rows: the screen that reads it opens
        // the view again for itself.
        try {
            s.areas.put(area::GCRE, s.vask->select(QStringLiteral("SELECT * FROM 공시체대장"), {},
                                                   QStringLiteral("gcre"), false));
        } catch (...) {
            s.areas.close(area::GCRE);
            throw;
        }
    });

    if (Cursor* pp = s.areas.area(area::PP)) {
        if (Cursor* md = s.areas.area(area::MDESIGN)) write_pp_map(*pp, md->structure());
        guarded(QStringLiteral("STORE PP.G1 TO chg1"), [&] {
            pp->go_top();
            // Positions: a map without its row has none (0).
            s.g.chg1 = Value(pp->get(QStringLiteral("G1")).to_number());
            s.g.chg2 = Value(pp->get(QStringLiteral("G2")).to_number());
            s.g.chg3 = Value(pp->get(QStringLiteral("G3")).to_number());
            s.g.chg4 = Value(pp->get(QStringLiteral("G4")).to_number());
            // The map is rebuilt at every start: a table another PC holds just keeps it
            // for the next commit.
            (void)pp->commit_all();
        });
    }
    if (s.areas.area(area::PP)) s.areas.select(area::PP);
}

}  // namespace kv
