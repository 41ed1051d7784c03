/*
 * Imports shipped batches into the screen's documents in two stages. 동하중입력 copies a day file into
 * GUBUN1, lets the user tick rows and writes their sums to GUBUN2; data_입력 then makes one document
 * for each GUBUN2 row, or a single one from the current shipping record. The stages share no
 * variables, only the table files, so 동하중입력 has to have returned true before the summary is worth
 * importing. Both select work area 1 before they return.
 */
#include "screens/process/batch_import.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "dbf/dbf_file.h"
#include "framework/base_form.h"
#include "framework/cursor_grid.h"
#include "framework/document_number.h"
#include "shell/commits.h"
#include "shell/db_open.h"
#include "shell/messages.h"
#include "shell/outside_files.h"
#include "shell/shell.h"

namespace kv {

namespace {

constexpr int kGubun1Area = 0;  // any free work area

// The path of a file as the path layer maps it, found whatever the case of its name.
QString existing_file(const QString& windows_path)
{
    // The exact name is tried first, then the names in its folder without regard to case. Only the
    // file name is matched this way, not the folders above it. An empty result means no such file.
    const QString local = shell().resolve(windows_path);
    QFileInfo fi(local);
    if (fi.exists()) return local;
    QDir dir = fi.dir();
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(name);
    return {};
}

std::shared_ptr<Database> fresh_local_table(const QString& windows_path, const TableDef& def)
{
    Shell& s = shell();
    // The alias is closed first because the table dropped below may still be open in a work area
    // from an earlier import.
    s.areas.close_alias(def.name);
    const QString path = s.resolve(windows_path) + kTableFileExt;
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::shared_ptr<Database> db = Database::open(path, true);
    // Dropped and created again, not just emptied, because the layout of GUBUN1 follows the day
    // file and can differ from one import to the next.
    if (db->has_table(def.name)) db->drop_table(def.name);
    db->create_table(def);
    return db;
}

QString text_of(const Cursor& c, const char* field)
{
    // A field the table lacks has position 0 and reads as empty text; number_of gives 0 in the
    // same case.
    const int pos = c.structure().position(QString::fromLatin1(field));
    return pos ? c.get(pos).to_text() : QString();
}

double number_of(const Cursor& c, const char* field)
{
    const int pos = c.structure().position(QString::fromLatin1(field));
    return pos ? c.get(pos).to_number() : 0.0;
}

// The field order is a contract with 동하중입력, which gathers plain value lists: thirteen fixed
// fields, then the materials in the order of batch_material_fields(). A field added or moved here
// must be added or moved there too.
TableDef gubun2_table()
{
    QList<FieldDef> f{{"DATE", 'C', 8, 0}, {"SAHO", 'C', 40, 0}, {"HYUN", 'C', 40, 0}, {"MSX", 'C', 2, 0},
                      {"SNO", 'N', 4, 0},  {"TYPE", 'C', 20, 0}, {"TIME", 'C', 8, 0},  {"M3", 'N', 10, 2},
                      {"SMS1", 'N', 6, 2}, {"SMS2", 'N', 6, 2},  {"SMG1", 'N', 6, 2},  {"SMG2", 'N', 6, 2},
                      {"SMG3", 'N', 6, 2}};
    for (const char* m : process::batch_material_fields()) f.append({QString::fromLatin1(m), 'N', 12, 2});
    return {QStringLiteral("GUBUN2"), f};
}

// The database handle is let go at once; what remains is the empty table in its file.
void empty_gubun2() { fresh_local_table(kGubun2Table, gubun2_table()); }

// The choosing window's columns: field and header.
const QList<std::pair<QString, QString>>& batch_columns()
{
    // Built on the first call and kept, so the reference handed out stays valid.
    static const QList<std::pair<QString, QString>> columns = [] {
        static const char* const c[][2] = {
            {"CHK", "선택"},      {"DATE", "출하일자"}, {"SAHO", "납품처"},   {"HYUN", "현장명"},
            {"MSX", "종류"},      {"SNO", "코드"},      {"TYPE", "규격명"},   {"TIME", "시간"},
            {"CNO", "차번호"},    {"M3", "출하량"},     {"SMS1", "S1표면수"}, {"SMS2", "S2표면수"},
            {"SMG1", "G1표면수"}, {"SMG2", "G2표면수"}, {"G1", " G1 "},       {"G2", " G2 "},
            {"G3", " G3 "},       {"S1", " S1 "},       {"S2", " S2 "},       {"C1", " C1 "},
            {"C2", " C2 "},       {"C3", " C3 "},       {"W1", " W1 "},       {"W2", " W2 "},
            {"AD1", " A1 "},      {"AD2", " A2 "},      {"AD3", " A3 "},      {"AD4", " A4 "},
            {"AD5", " A5 "},      {"AD6", " A6 "},      {"AD7", " A7 "},      {"AD8", " A8 "},
            {"AD9", " A9 "},      {"AD10", " A10 "}};
        QList<std::pair<QString, QString>> out;
        for (const auto& [f, h] : c) out.append({QString::fromLatin1(f), QString::fromUtf8(h)});
        return out;
    }();
    return columns;
}

}  // namespace

void batch_choice_window(Cursor& gubun1, const QString& title)
{
    // Without a shell the dialog simply has no parent window.
    QWidget* main = has_shell() ? shell().main_window.data() : nullptr;
    QDialog dlg(main);
    dlg.setObjectName(QStringLiteral("동하중선택"));
    dlg.setWindowTitle(title);
    dlg.setSizeGripEnabled(true);
    QList<GridColumn> columns;
    for (const auto& [field, header] : batch_columns()) columns.append(GridColumn(header, field));
    // The model reaches the rows through a reference to gubun1, which holds because exec() blocks
    // until the window is closed and the model goes with the dialog.
    auto* model = new CursorGridModel([&gubun1] { return &gubun1; }, columns, &dlg);
    auto* grid = new CursorGrid(model, &dlg);
    grid->setObjectName(QStringLiteral("동하중목록"));
    grid->resizeColumnsToContents();
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(grid);
    dlg.resize(960, 500);
    // The dialog's result is not looked at: however the window is closed, the ticks standing in
    // gubun1 are the choice.
    dlg.exec();
}

BatchChooser& batch_chooser()
{
    // Handed out by reference, so a caller can put another chooser in place of the window. An
    // empty one is allowed: 동하중입력 then skips the choosing and sums the rows as they stand.
    static BatchChooser chooser = batch_choice_window;
    return chooser;
}

bool 동하중입력(BaseForm* screen, int unit, QDate day, const QString& msx)
{
    Shell& s = shell();
    if (unit == 0) unit = 1;
    // The summary holds only this call's choice: emptied first, so that a day file that is
    // missing or cannot be read never leaves an earlier import to be made again.
    empty_gubun2();
    // An invalid day still gets as far as a path here and is turned away by the test that follows,
    // with the same message as a missing file.
    const QString path = existing_file(batch_day_file(unit, day));
    if (path.isEmpty() || !day.isValid()) {
        s.areas.select(1);
        messages().warn(num_to_text(unit, 10, 0) + QStringLiteral("호기 동하중작업 하세요!!!"));
        return false;
    }
    // A file that cannot be read, or was read only in part, is said; its batches are taken
    // only when the user says so.
    const std::optional<DbfFile> read = read_for_import(path);
    if (!read) {
        s.areas.select(1);
        return false;
    }
    const DbfFile& file = *read;

    const TableDef def = choice_table(file);
    // GUBUN1 is made anew from this file's fields, and the cursor opened on it is the one
    // write_choice_rows expects.
    std::shared_ptr<Database> db = fresh_local_table(kGubun1Table, def);
    Cursor& gubun1 = s.areas.use(kGubun1Area, db, def.name, QStringLiteral("gubun1"));
    write_choice_rows(gubun1, file, day, msx);
    // The fill needed table buffering to be all or nothing. It is switched off before the window
    // opens because nothing commits this cursor afterwards, so ticks must not wait in a buffer.
    gubun1.set_buffering(Buffering::None);
    // Deleted rows were left out of the fill, so a day file holding nothing else also ends here.
    if (gubun1.reccount() == 0) {
        s.areas.close_alias(def.name);
        s.areas.select(1);
        messages().warn(QStringLiteral(" 동하중 자료가 없습니다!!!"));
        return false;
    }
    gubun1.go_top();
    // The choice starts at the first record, with every CHK still 0.
    if (batch_chooser())
        batch_chooser()(gubun1, QStringLiteral(" >   %1 일자 동하중 현황 조회( 선택=1 인 데이타만 입력됨) < ")
                                    .arg(day.toString(QStringLiteral("yyyy.MM.dd"))));

    // The sums of what was ticked, as the window left the rows.
    const std::vector<process::BatchSum> sums = process::sum_batches(choice_rows(gubun1));
    // The sums are copies, so the choice table can be closed now. gubun1 refers to the cursor of
    // that work area and must not be used below this line.
    s.areas.close_alias(def.name);
    std::shared_ptr<Database> sdb = fresh_local_table(kGubun2Table, gubun2_table());
    {
        // A cursor of its own, outside the work areas; the inner block ends it before the function
        // goes on.
        Cursor g2(sdb, QStringLiteral("GUBUN2"), QStringLiteral("gubun2_write"));
        g2.set_buffering(Buffering::Table);
        // Every sum is checked before the first is kept: a value the summary cannot hold
        // (a code wider than SNO) leaves it empty, as after any failure, and is said.
        try {
            // Counts the sums from 1, only to name the failing row in the message.
            int n = 0;
            for (const process::BatchSum& b : sums) {
                ++n;
                QList<Value> row{b.DATE, b.SAHO, b.HYUN, b.MSX,  b.SNO,  b.TYPE, b.TIME,
                                 b.M3,   b.SMS1, b.SMS2, b.SMG1, b.SMG2, b.SMG3};
                // The quantities follow the thirteen fixed values, matching the order in which
                // gubun2_table appends the material fields.
                for (double q : b.qty) row.append(q);
                g2.append_blank();
                // The inner handler only adds which customer, type, vehicle and row failed. The
                // outer one drops every row appended so far, so one bad sum cancels the whole
                // summary.
                try {
                    g2.gather(row);
                } catch (const Error& e) {
                    throw Error(QStringLiteral("%1 (%2 %3, 차번호 %4: 합계 %5번째 행)")
                                    .arg(e.message(), b.SAHO.trimmed(), b.TYPE.trimmed(), b.CNO.trimmed())
                                    .arg(n));
                }
            }
        } catch (const Error& e) {
            g2.revert_all();
            s.areas.select(1);
            messages().warn(QStringLiteral("동하중 자료를 합계표에 넣을 수 없어 가져오지 않았습니다.\r") +
                            e.message());
            return false;
        }
        // This lies outside the try above, so it reverts for itself. A failed save reaches the
        // caller as an exception, while a value that does not fit is told to the user and returns
        // false.
        if (!g2.commit_all()) {
            g2.revert_all();
            throw Error(QStringLiteral("동하중 합계표를 저장하지 못했습니다"));
        }
    }
    s.areas.select(1);
    // Nothing was summed, so GUBUN2 stays empty and the user is asked to tick something.
    if (sums.empty()) {
        messages().warn(QStringLiteral("데이타를 선택 하세요!!!"));
        if (screen) screen->refresh_record_list();
        return false;
    }
    return true;
}

namespace {

// A day written as yyyymmdd, eight digits and nothing else; invalid otherwise.
QDate date_of_ymd8(const QString& t)
{
    if (t.size() != 8) return {};
    // Digits are checked one by one because toInt would also take a sign: "2024+1+2" has eight
    // characters and would pass as a date. QDate then rejects impossible days, so "20240230" comes
    // out invalid.
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return {};
    return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.right(2).toInt());
}

// The common form of both sources. batch is set for summary rows only and tells make_document
// whether the SMS and SMG figures are real or just the zeros they start with.
struct ImportRow {
    QString customer, msx, type;
    double sno = 0;
    QDate day;
    bool batch = false;
    double SMS1 = 0, SMS2 = 0, SMG1 = 0, SMG2 = 0, SMG3 = 0;
};

// The customer's code in GORAE: the row of exactly that name, else a new row under the
// highest code + 1. An empty name has no code and adds no customer.
QString customer_code(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return {};
    Shell& s = shell();
    // Without the customer table the code stays empty and the document is still made.
    if (!s.sdbf || !s.sdbf->has_table(QStringLiteral("GORAE"))) return {};
    // A separate cursor, so the search does not move the record of the GORAE work area.
    Cursor own(s.sdbf, QStringLiteral("GORAE"), QStringLiteral("gorae_import"));
    double highest = 0;
    // One pass does both jobs: it stops at the first matching name, and if there is none it has
    // seen every code, so highest is complete.
    for (own.go_top(); !own.eof(); own.skip()) {
        if (own.get(QStringLiteral("GONAME")).to_text().trimmed() == wanted)
            return own.get(QStringLiteral("CODE")).to_text().trimmed();
        highest = std::max(highest, text_value(own.get(QStringLiteral("CODE")).to_text()));
    }
    // Padded to four digits: with 0007 and 0012 as the codes in use, the new customer gets 0013.
    // An empty table starts at 0001.
    const QString code = QStringLiteral("%1").arg(int(highest) + 1, 4, 10, QLatin1Char('0'));
    own.append_blank();
    own.set(QStringLiteral("CODE"), code);
    own.set(QStringLiteral("GONAME"), wanted);
    // The customer is saved here on its own, before the document that needs the code is committed.
    if (!commit_or_keep(own)) throw Error(QStringLiteral("새 거래처를 저장하지 못했습니다: ") + wanted);
    // The work area's lookup sees the new customer.
    if (Cursor* gorae = s.areas.area(area::GORAE)) gorae->refresh();
    return code;
}

// One new document from `src`; false when its day is full.
bool make_document(Cursor& c, const ImportRow& src)
{
    // Asked for first, so a full day adds neither a row nor a customer.
    const std::optional<QString> number = next_document_number(c, src.day);
    if (!number) return false;
    QList<Value> copy;
    const Structure& st = c.structure();
    // The numbers the import writes are checked before the row is added: one the table
    // cannot hold makes no half-filled document.
    const std::pair<const char*, double> numbers[] = {{"SNO", src.sno},  {"PS1", src.SMS1},
                                                      {"PS2", src.SMS2}, {"PG1", src.SMG1},
                                                      {"PG2", src.SMG2}, {"PG3", src.SMG3}};
    // Fields the table lacks are passed over. For a shipping record the five surface-water figures
    // are 0, so SNO is the value that matters.
    for (const auto& [field, v] : numbers) {
        const int pos = st.position(QString::fromLatin1(field));
        if (pos && !fits_field(st.field(pos), v)) throw FieldWidthError(c.table(), st.field(pos), v);
    }
    // The last record serves as the template for the new one. Its values are taken into a list
    // before append_blank, which moves the cursor to the new row. In an empty table there is no
    // template and the fields not set below stay blank.
    const bool any = c.reccount() > 0;
    if (any) {
        c.go_bottom();
        for (int p = 1; p <= st.count(); ++p) copy.append(c.get(p));
    }
    c.append_blank();
    // Fields whose names begin with DOCUNO are left out, so the new row never carries the
    // template's number, not even until its own is set.
    for (int p = 1; p <= copy.size(); ++p)
        if (!st.field(p).name.startsWith(QLatin1String("DOCUNO"), Qt::CaseInsensitive)) c.set(p, copy[p - 1]);
    const QString code = customer_code(src.customer);
    shell().areas.select(1);
    c.set(QStringLiteral("DOCUNO"), *number);
    c.set(QStringLiteral("NAP"), src.customer.trimmed());
    c.set(QStringLiteral("NAP_CODE"), code);
    c.set(QStringLiteral("MSX"), src.msx.trimmed());
    c.set(QStringLiteral("TYPE"), src.type);
    c.set(QStringLiteral("SNO"), src.sno);
    // For a shipping record these fields keep what was copied from the last document; writing src
    // here would put zeros over them.
    if (src.batch) {
        c.set(QStringLiteral("PS1"), src.SMS1);
        c.set(QStringLiteral("PS2"), src.SMS2);
        c.set(QStringLiteral("PG1"), src.SMG1);
        c.set(QStringLiteral("PG2"), src.SMG2);
        c.set(QStringLiteral("PG3"), src.SMG3);
    }
    return true;
}

}  // namespace

// Returns the number of documents made. A gubun of 0 takes the one record the current work area
// stands on; any other value takes all rows of the GUBUN2 summary.
int data_입력(BaseForm* screen, int gubun)
{
    Shell& s = shell();
    QList<ImportRow> rows;
    if (gubun == 0) {
        // Must be read before any select(1), since the shipping record is found only through the
        // work area that is current on entry.
        Cursor* hyun = s.areas.current();
        if (existing_file(kShippingProcessFile).isEmpty() || !hyun || hyun->eof()) {
            s.areas.select(1);
            return 0;
        }
        ImportRow r;
        r.customer = hyun->get(QStringLiteral("납품처")).to_text();
        r.msx = hyun->get(QStringLiteral("MSX")).to_text();
        r.sno = text_value(hyun->get(QStringLiteral("CODE")).to_text());
        r.type = hyun->get(QStringLiteral("TYPE")).to_text();
        r.day = hyun->get(QStringLiteral("일자")).to_date();
        rows.append(r);
    } else {
        const QString g1 = s.resolve(kGubun1Table) + kTableFileExt,
                      g2 = s.resolve(kGubun2Table) + kTableFileExt;
        // Both tables must exist, although only GUBUN2 is read below.
        if (!QFileInfo::exists(g1) || !QFileInfo::exists(g2)) {
            s.areas.select(1);
            return 0;
        }
        auto db = Database::open(g2, true);
        Cursor sum(db, QStringLiteral("GUBUN2"), QStringLiteral("gubun2_read"));
        // All rows are read before the first document is made, so an unreadable date in the last
        // row still leaves the documents untouched.
        for (sum.go_top(); !sum.eof(); sum.skip()) {
            ImportRow r;
            r.batch = true;
            r.customer = text_of(sum, "SAHO");
            r.msx = text_of(sum, "MSX");
            r.sno = number_of(sum, "SNO");
            r.type = text_of(sum, "TYPE");
            const QString d = text_of(sum, "DATE").trimmed();
            r.day = date_of_ymd8(d);
            // A day that cannot be read stops the import: no document gets a made-up number.
            if (!r.day.isValid()) {
                s.areas.select(1);
                messages().warn(QStringLiteral("%1 파일의 출하일자 \"%2\"을(를) 날짜로 읽을 수 없어 가져오지 "
                                               "않았습니다.")
                                    .arg(QDir::toNativeSeparators(g2), d));
                return 0;
            }
            r.SMS1 = number_of(sum, "SMS1");
            r.SMS2 = number_of(sum, "SMS2");
            r.SMG1 = number_of(sum, "SMG1");
            r.SMG2 = number_of(sum, "SMG2");
            r.SMG3 = number_of(sum, "SMG3");
            rows.append(r);
        }
    }
    s.areas.select(1);
    // With no screen the documents go to whatever is open in work area 1; if nothing is, none are
    // made.
    Cursor* cp = screen ? &screen->doc() : s.areas.area(1);
    if (!cp || rows.isEmpty()) return 0;
    Cursor& c = *cp;
    int made = 0;
    QStringList refused;
    for (const ImportRow& r : rows) {
        // Only a shipping record can get here without a valid day, because a summary row with one
        // has already ended the import.
        if (!r.day.isValid()) {
            refused << r.customer.trimmed() + QStringLiteral(" (출하일자 없음)");
            continue;
        }
        // A full day refuses just this row and the loop goes on, since later rows may fall on
        // another day. After the loop mmsx holds the mix of the last document made.
        if (make_document(c, r)) {
            ++made;
            s.g.mmsx = r.msx.trimmed();
        } else {
            // Only the first line of the message is kept, the part before the carriage return, so
            // that each refused row takes one line in the list.
            refused << r.customer.trimmed() + QStringLiteral(" (") +
                           day_full_message(r.day).section(u'\r', 0, 0) + QStringLiteral(")");
        }
    }
    // One commit covers all the documents of this call; it is skipped when every row was refused.
    if (made > 0) commit_or_keep(c);
    if (!refused.isEmpty())
        messages().warn(QStringLiteral("다음 자료는 서류로 만들지 못했습니다:\r") + refused.join(u'\r'));
    // Runs after the commit, so the list and the recalculation work on the new documents.
    if (screen && made > 0) {
        screen->refresh_record_list();
        screen->recompute();
    }
    return made;
}

}  // namespace kv
