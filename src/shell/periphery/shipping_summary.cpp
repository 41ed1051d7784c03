/*
 * Sums one day's invoices per construction site, stores the sums in a freshly made local table and
 * lets the user browse and change them. 출하현황 settles the day, reads the invoices through s.vask,
 * groups them in memory, rebuilds hyun and hands its cursor to the browse. shipping_browse_window
 * works on that same cursor, so edits land in the table and the position it leaves is what the
 * caller reads. The two halves meet in the field names: each field in kColumns must be one that
 * 출하현황 creates.
 */
#include "shell/periphery/shipping_summary.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "shell/error_handler.h"
#include "shell/input_rule.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

// A row of hyun in the making. Only volume accumulates, so it must start at 0; the other members
// are overwritten by each invoice of the site.
struct Site {
    QDate date;
    QString customer, site, code, type;
    double volume = 0;
};

struct Column {
    const char* field;
    const char* header;
    int width;  // characters
};
const Column kColumns[] = {{"일자", "출하일자", 13}, {"납품처", "납품처", 26}, {"현장명", "현장명", 30},
                           {"MSX", "종류", 10},      {"CODE", "코드", 6},      {"TYPE", "규격명", 20},
                           {"출하량", "출하량", 20}};

// The day of an invoice as yyyymmdd, whichever way the shipping system wrote its date
// (2024-03-07, 2024.03.07, 2024/03/07, 20240307, with or without a time).
const char* kDayOfInvoice =
    "replace(replace(replace(substr(trim(CAST(DATE AS TEXT)), 1, 10), '-', ''), '.', ''), '/', '')";

// Field width for one text member: the longest value as cp949_len measures it, but at least
// `least` and at most 254. With least 30, a longest value of 36 gives 36, one of 12 gives 30 and
// one of 300 gives 254.
int width_for(const QList<Site>& sites, QString Site::*member, int least)
{
    int w = least;
    for (const Site& s : sites) w = std::max(w, cp949_len(s.*member));
    return std::min(w, 254);
}

// Used for the first filling and again after an edit, so a number looks the same in both cases.
QString shown(const Value& v, char type)
{
    if (type == 'N') return num_plain(v.to_number());
    return v.to_text();
}

}  // namespace

QString shipping_browse_title(const QString& yydate)
{
    return QStringLiteral(" >   ") + yydate + QStringLiteral(" 일자 출하현황 조회 < ");
}

void 출하현황(Shell& s, std::optional<QDate> day, const QString& mix_number, const ShippingBrowse& browse)
{
    const QDate d = day ? *day : parse_date(s.g.yydate);
    // Written back in one fixed form, whatever form the text had; the browse title is built from
    // it. This and mmsx are already set when the missing database throws below.
    s.g.yydate = date_ansi(d);
    s.g.mmsx = mix_number;
    if (!s.vask)
        throw Error(QStringLiteral("출하 데이터베이스(%1)가 없습니다").arg(s.settings.shipping_database));

    // The stored date is cut to ten characters and stripped of separators before comparing:
    // "2024-03-07 10:15" becomes "20240307", the form date_ymd8 supplies for the parameter.
    std::unique_ptr<Cursor> invoices =
        s.vask->select(QStringLiteral("SELECT DATE, SAHO, HYUN, BCODE, BHAP, LUBE FROM 송장 WHERE %1 = ?")
                           .arg(QLatin1String(kDayOfInvoice)),
                       {Value(date_ymd8(d))}, QStringLiteral("송장"));
    // Sites in the order of their names as the code page sorts them; the invoice columns of
    // each site are those of its last invoice in the order read.
    std::map<QByteArray, Site> groups;
    for (invoices->go_top(); !invoices->eof(); invoices->skip()) {
        const QString site = invoices->get(QStringLiteral("HYUN")).to_text().trimmed();
        // operator[] creates the site at its first invoice and finds it again later. Two invoices
        // of 6 and 4.5 for one site end as volume 10.5 with the customer, code and type of the
        // second. Invoices with a blank site name share one group.
        Site& g = groups[to_cp949(site)];
        g.date = invoices->get(QStringLiteral("DATE")).to_date();
        g.customer = invoices->get(QStringLiteral("SAHO")).to_text().trimmed();
        g.site = site;
        g.code = invoices->get(QStringLiteral("BCODE")).to_text();
        g.type = invoices->get(QStringLiteral("BHAP")).to_text();
        g.volume += invoices->get(QStringLiteral("LUBE")).to_number();
    }
    QList<Site> sites;
    for (const auto& [key, site] : groups) sites.append(site);

    // A new table every time, in the PC's own folder.
    s.areas.close_alias(QStringLiteral("hyun"));
    const QString path = s.resolve(QStringLiteral("KDBF\\hyun")) + kTableFileExt;
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::shared_ptr<Database> db = Database::open(path, true);
    // The file may still hold the table of an earlier run, whose field widths were fitted to other
    // names, so it is dropped and not just emptied.
    if (db->has_table(QStringLiteral("hyun"))) db->drop_table(QStringLiteral("hyun"));
    db->create_table({QStringLiteral("hyun"),
                      {{QStringLiteral("MSX"), 'C', std::max(2, cp949_len(mix_number)), 0},
                       {QStringLiteral("일자"), 'D', 8, 0},
                       {QStringLiteral("납품처"), 'C', width_for(sites, &Site::customer, 30), 0},
                       {QStringLiteral("현장명"), 'C', width_for(sites, &Site::site, 30), 0},
                       {QStringLiteral("CODE"), 'C', width_for(sites, &Site::code, 6), 0},
                       {QStringLiteral("TYPE"), 'C', width_for(sites, &Site::type, 20), 0},
                       {QStringLiteral("출하량"), 'N', 12, 2}}});
    Cursor& hyun = s.areas.use(0, db, QStringLiteral("hyun"), QStringLiteral("hyun"));
    // Without buffering, neither the rows written here nor the edits in the browse need a separate
    // step to store them.
    hyun.set_buffering(Buffering::None);
    for (const Site& site : sites) {
        hyun.append_blank();
        hyun.set(QStringLiteral("MSX"), Value(mix_number));
        hyun.set(QStringLiteral("일자"), Value(site.date));
        hyun.set(QStringLiteral("납품처"), Value(site.customer));
        hyun.set(QStringLiteral("현장명"), Value(site.site));
        hyun.set(QStringLiteral("CODE"), Value(site.code));
        hyun.set(QStringLiteral("TYPE"), Value(site.type));
        hyun.set(QStringLiteral("출하량"), Value(site.volume));
    }
    hyun.go_top();
    if (sites.isEmpty()) {
        messages().info(QStringLiteral("해당일자 출하자료가 없습니다!!!"));
        return;
    }
    // With an empty browse function hyun simply stays on its first row.
    if (browse) browse(hyun, shipping_browse_title(s.g.yydate));
}

void shipping_browse_window(Cursor& hyun, const QString& title)
{
    QWidget* main = has_shell() ? shell().main_window.data() : nullptr;
    QDialog dlg(main);
    dlg.setWindowTitle(title);
    dlg.setSizeGripEnabled(true);
    auto* table = new QTableWidget(&dlg);
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(table);

    const Structure& st = hyun.structure();
    QList<int> recnos;
    // Table row r stands for record recnos[r]. Filling, editing and the final positioning all rely
    // on this, so the widget's rows must not be sorted or moved.
    for (hyun.go_top(); !hyun.eof(); hyun.skip()) recnos.append(hyun.recno());
    table->setColumnCount(int(std::size(kColumns)));
    table->setRowCount(int(recnos.size()));
    const QFontMetrics fm = dlg.fontMetrics();
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColumns[c].header)));
        table->setColumnWidth(c, kColumns[c].width * fm.averageCharWidth() + 8);
    }
    for (int r = 0; r < recnos.size(); ++r) {
        hyun.go_to(recnos[r]);
        for (int c = 0; c < int(std::size(kColumns)); ++c) {
            const QString field = QString::fromUtf8(kColumns[c].field);
            const char type = st.field(st.position(field)).type;
            auto* item = new QTableWidgetItem(shown(hyun.get(field), type));
            if (type == 'N') item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    // What the user types goes into the table at once, as the browse writes it, under the
    // boxes' input rule: a text that is not a number is refused and the cell shows again
    // what the table holds.
    auto field_of = [&st](int column) {
        return st.field(st.position(QString::fromUtf8(kColumns[column].field)));
    };
    table->setItemDelegate(rule_cell_delegate(
        [field_of](const QModelIndex& i) { return std::optional<FieldDef>(field_of(i.column())); }, table));
    // setText in the handler raises itemChanged again; this flag makes that second call return at
    // once instead of writing the value back and recursing.
    bool showing = false;
    // Connected only after the cells are filled, since each setItem above could otherwise be taken
    // for an edit. The captured locals stay alive because exec() below blocks until the dialog is
    // closed.
    QObject::connect(table, &QTableWidget::itemChanged, &dlg, [&](QTableWidgetItem* item) {
        if (showing) return;
        const FieldDef f = field_of(item->column());
        hyun.go_to(recnos[item->row()]);
        const std::optional<Value> v = accept_typed(item->text(), f);
        if (v) guarded(QStringLiteral("출하현황"), [&] { hyun.set(f.name, *v); });
        showing = true;
        // Read back from hyun and not from the typed text, so a refused entry or a failed write
        // returns to the stored value.
        item->setText(shown(hyun.get(f.name), f.type));
        showing = false;
    });
    table->setCurrentCell(0, 0);
    // Rows 9 to 42 and columns 2 to 140 of the main window, in its character cells.
    const int ch = fm.averageCharWidth();
    const int line = fm.height();
    if (main) {
        // The size follows from the corners: 140 - 2 = 138 characters wide and 42 - 9 = 33 lines
        // high.
        const QPoint origin = main->mapToGlobal(QPoint(2 * ch, 9 * line));
        dlg.setGeometry(QRect(origin, QSize(138 * ch, 33 * line)));
    } else {
        dlg.resize(138 * ch, 33 * line);
    }
    dlg.exec();
    const int row = table->currentRow();
    // Leaves hyun on the record of the selected row; with no current row the first one is taken.
    // For records 1, 2, 3 and row 2 this is record 3. The fallback of 1 applies when there are no
    // rows, a case 출하현황 returns from before browsing.
    hyun.go_to(recnos.value(row < 0 ? 0 : row, recnos.isEmpty() ? 1 : recnos.first()));
}

}  // namespace kv
