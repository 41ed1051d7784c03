#include "screens/process/batch_import.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "dbf/dbf_file.h"
#include "framework/base_form.h"
#include "framework/document_number.h"
#include "shell/commits.h"
#include "shell/db_open.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

constexpr int kGubun1Area = 0;  // any free work area

// The path of a file as the path layer maps it, found whatever the case of its name.
QString existing_file(const QString& windows_path)
{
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
    s.areas.close_alias(def.name);
    const QString path = s.resolve(windows_path) + kTableFileExt;
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::shared_ptr<Database> db = Database::open(path, true);
    if (db->has_table(def.name)) db->drop_table(def.name);
    db->create_table(def);
    return db;
}

QString text_of(const Cursor& c, const char* field)
{
    const int pos = c.structure().position(QString::fromLatin1(field));
    return pos ? c.get(pos).to_text() : QString();
}

double number_of(const Cursor& c, const char* field)
{
    const int pos = c.structure().position(QString::fromLatin1(field));
    return pos ? c.get(pos).to_number() : 0.0;
}

// The positions of the fields the summing reads (0: the table lacks the field).
struct ChoiceFields {
    int CHK, DATE, SAHO, HYUN, MSX, TYPE, TIME, CNO, SCODE, HCODE, SNO, M3, SMS1, SMS2, SMG1, SMG2, SMG3;
    std::array<int, process::kBatchMaterials> qty{};
    explicit ChoiceFields(const Structure& st)
    {
        auto p = [&st](const char* f) { return st.position(QString::fromLatin1(f)); };
        CHK = p("CHK"), DATE = p("DATE"), SAHO = p("SAHO"), HYUN = p("HYUN"), MSX = p("MSX"),
        TYPE = p("TYPE");
        TIME = p("TIME"), CNO = p("CNO"), SCODE = p("SCODE"), HCODE = p("HCODE"), SNO = p("SNO"),
        M3 = p("M3");
        SMS1 = p("SMS1"), SMS2 = p("SMS2"), SMG1 = p("SMG1"), SMG2 = p("SMG2"), SMG3 = p("SMG3");
        for (size_t i = 0; i < qty.size(); ++i) qty[i] = p(process::batch_material_fields()[i]);
    }
};

process::BatchRow row_of(const Cursor& c, const ChoiceFields& f)
{
    auto text = [&c](int pos) { return pos ? c.get(pos).to_text() : QString(); };
    auto num = [&c](int pos) { return pos ? c.get(pos).to_number() : 0.0; };
    process::BatchRow r;
    r.CHK = num(f.CHK);
    r.DATE = text(f.DATE);
    r.SAHO = text(f.SAHO);
    r.HYUN = text(f.HYUN);
    r.MSX = text(f.MSX);
    r.TYPE = text(f.TYPE);
    r.TIME = text(f.TIME);
    r.CNO = text(f.CNO);
    r.SCODE = text(f.SCODE);
    r.HCODE = text(f.HCODE);
    r.SNO = text_value(text(f.SNO));
    r.M3 = num(f.M3);
    r.SMS1 = num(f.SMS1);
    r.SMS2 = num(f.SMS2);
    r.SMG1 = num(f.SMG1);
    r.SMG2 = num(f.SMG2);
    r.SMG3 = num(f.SMG3);
    for (size_t i = 0; i < r.qty.size(); ++i) r.qty[i] = num(f.qty[i]);
    return r;
}

TableDef gubun2_table()
{
    QList<FieldDef> f{{"DATE", 'C', 8, 0}, {"SAHO", 'C', 40, 0}, {"HYUN", 'C', 40, 0}, {"MSX", 'C', 2, 0},
                      {"SNO", 'N', 4, 0},  {"TYPE", 'C', 20, 0}, {"TIME", 'C', 8, 0},  {"M3", 'N', 10, 2},
                      {"SMS1", 'N', 6, 2}, {"SMS2", 'N', 6, 2},  {"SMG1", 'N', 6, 2},  {"SMG2", 'N', 6, 2},
                      {"SMG3", 'N', 6, 2}};
    for (const char* m : process::batch_material_fields()) f.append({QString::fromLatin1(m), 'N', 12, 2});
    return {QStringLiteral("GUBUN2"), f};
}

void empty_gubun2() { fresh_local_table(kGubun2Table, gubun2_table()); }

// The editable list of the day's batches.
void batch_window(Cursor& gubun1, const QString& title)
{
    QWidget* main = has_shell() ? shell().main_window.data() : nullptr;
    QDialog dlg(main);
    dlg.setWindowTitle(title);
    dlg.setSizeGripEnabled(true);
    auto* table = new QTableWidget(&dlg);
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(table);
    struct Column {
        const char* field;
        const char* header;
    };
    static const Column columns[] = {
        {"CHK", "선택"},      {"DATE", "출하일자"}, {"SAHO", "납품처"},   {"HYUN", "현장명"},
        {"MSX", "종류"},      {"SNO", "코드"},      {"TYPE", "규격명"},   {"TIME", "시간"},
        {"CNO", "차번호"},    {"M3", "출하량"},     {"SMS1", "S1표면수"}, {"SMS2", "S2표면수"},
        {"SMG1", "G1표면수"}, {"SMG2", "G2표면수"}, {"G1", " G1 "},       {"G2", " G2 "},
        {"G3", " G3 "},       {"S1", " S1 "},       {"S2", " S2 "},       {"C1", " C1 "},
        {"C2", " C2 "},       {"C3", " C3 "},       {"W1", " W1 "},       {"W2", " W2 "},
        {"AD1", " A1 "},      {"AD2", " A2 "},      {"AD3", " A3 "},      {"AD4", " A4 "},
        {"AD5", " A5 "},      {"AD6", " A6 "},      {"AD7", " A7 "},      {"AD8", " A8 "},
        {"AD9", " A9 "},      {"AD10", " A10 "}};
    const Structure& st = gubun1.structure();
    QList<int> recnos;
    for (gubun1.go_top(); !gubun1.eof(); gubun1.skip()) recnos.append(gubun1.recno());
    table->setColumnCount(int(std::size(columns)));
    table->setRowCount(int(recnos.size()));
    for (int c = 0; c < int(std::size(columns)); ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(columns[c].header)));
    for (int r = 0; r < recnos.size(); ++r) {
        gubun1.go_to(recnos[r]);
        for (int c = 0; c < int(std::size(columns)); ++c) {
            const QString f = QString::fromLatin1(columns[c].field);
            const int pos = st.position(f);
            table->setItem(r, c, new QTableWidgetItem(pos ? gubun1.get(pos).to_text().trimmed() : QString()));
        }
    }
    QObject::connect(table, &QTableWidget::itemChanged, &dlg, [&](QTableWidgetItem* item) {
        const QString f = QString::fromLatin1(columns[item->column()].field);
        const int pos = st.position(f);
        if (!pos) return;
        gubun1.go_to(recnos[item->row()]);
        const char type = st.field(pos).type;
        gubun1.set(pos, type == 'N' || type == 'F' ? Value(text_value(item->text())) : Value(item->text()));
    });
    dlg.resize(1000, 500);
    dlg.exec();
}

}  // namespace

QString batch_day_file(int unit, QDate day)
{
    return QStringLiteral("c:\\KVCHUL\\NCHUL\\super%1\\PDATA\\DS%2.DBF")
        .arg(unit == 2 ? 2 : 1)
        .arg(day.toString(QStringLiteral("yyMMdd")));
}

TableDef choice_table(const DbfFile& day_file)
{
    TableDef def{QStringLiteral("GUBUN1"), {{QStringLiteral("CHK"), 'N', 1, 0}}};
    for (const FieldDef& f : day_file.fields) def.fields.append(f);
    return def;
}

void write_choice_rows(Cursor& gubun1, const DbfFile& file, QDate day, const QString& msx)
{
    QList<int> order;
    for (int r = 0; r < file.count(); ++r)
        if (!file.deleted.value(r)) order.append(r);
    int time = -1;
    for (int i = 0; i < file.fields.size() && time < 0; ++i)
        if (file.fields[i].name.compare(QLatin1String("TIME"), Qt::CaseInsensitive) == 0) time = i;
    if (time >= 0)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return file.rows[a][time].to_text().trimmed() < file.rows[b][time].to_text().trimmed();
        });
    gubun1.set_buffering(Buffering::Table);
    // Positions in the choice table, which has CHK in front of the file's fields.
    const int date_pos = gubun1.structure().position(QStringLiteral("DATE"));
    const int msx_pos = gubun1.structure().position(QStringLiteral("MSX"));
    const Value ymd(date_ymd8(day)), mix(msx);
    for (int r : order) {
        QList<Value> row;
        row.reserve(file.fields.size() + 1);
        row.append(Value(0.0));
        row.append(file.rows[r]);
        if (date_pos) row[date_pos - 1] = ymd;
        if (msx_pos) row[msx_pos - 1] = mix;
        gubun1.append_blank();
        gubun1.gather(row);
    }
    if (!gubun1.commit_all()) throw Error(QStringLiteral("동하중 선택표를 저장하지 못했습니다"));
}

std::vector<process::BatchRow> choice_rows(Cursor& gubun1)
{
    const ChoiceFields f(gubun1.structure());
    std::vector<process::BatchRow> rows;
    rows.reserve(size_t(gubun1.reccount()));
    for (gubun1.go_top(); !gubun1.eof(); gubun1.skip()) rows.push_back(row_of(gubun1, f));
    return rows;
}

BatchChooser& batch_chooser()
{
    static BatchChooser chooser = batch_window;
    return chooser;
}

bool 동하중입력(BaseForm* screen, int unit, QDate day, const QString& msx)
{
    Shell& s = shell();
    if (unit == 0) unit = 1;
    // The summary holds only this call's choice: emptied first, so that a day file that is
    // missing or cannot be read never leaves an earlier import to be made again.
    empty_gubun2();
    const QString path = existing_file(batch_day_file(unit, day));
    if (path.isEmpty() || !day.isValid()) {
        s.areas.select(1);
        messages().warn(num_to_text(unit, 10, 0) + QStringLiteral("호기 동하중작업 하세요!!!"));
        return false;
    }
    const DbfFile file = DbfFile::read(path);

    const TableDef def = choice_table(file);
    std::shared_ptr<Database> db = fresh_local_table(kGubun1Table, def);
    Cursor& gubun1 = s.areas.use(kGubun1Area, db, def.name, QStringLiteral("gubun1"));
    write_choice_rows(gubun1, file, day, msx);
    gubun1.set_buffering(Buffering::None);
    if (gubun1.reccount() == 0) {
        s.areas.close_alias(def.name);
        s.areas.select(1);
        messages().warn(QStringLiteral(" 동하중 자료가 없습니다!!!"));
        return false;
    }
    gubun1.go_top();
    if (batch_chooser())
        batch_chooser()(gubun1, QStringLiteral(" >   %1 일자 동하중 현황 조회( 선택=1 인 데이타만 입력됨) < ")
                                    .arg(day.toString(QStringLiteral("yyyy.MM.dd"))));

    // The sums of what was ticked, as the window left the rows.
    const std::vector<process::BatchSum> sums = process::sum_batches(choice_rows(gubun1));
    s.areas.close_alias(def.name);
    std::shared_ptr<Database> sdb = fresh_local_table(kGubun2Table, gubun2_table());
    {
        Cursor g2(sdb, QStringLiteral("GUBUN2"), QStringLiteral("gubun2_write"));
        for (const process::BatchSum& b : sums) {
            QList<Value> row{b.DATE, b.SAHO, b.HYUN, b.MSX,  b.SNO,  b.TYPE, b.TIME,
                             b.M3,   b.SMS1, b.SMS2, b.SMG1, b.SMG2, b.SMG3};
            for (double q : b.qty) row.append(q);
            g2.append_blank();
            g2.gather(row);
        }
        if (!g2.commit_all()) throw Error(QStringLiteral("동하중 합계표를 저장하지 못했습니다"));
    }
    s.areas.select(1);
    if (sums.empty()) {
        messages().warn(QStringLiteral("데이타를 선택 하세요!!!"));
        if (screen) screen->refresh_record_list();
        return false;
    }
    return true;
}

namespace {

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
    if (!s.sdbf || !s.sdbf->has_table(QStringLiteral("GORAE"))) return {};
    Cursor own(s.sdbf, QStringLiteral("GORAE"), QStringLiteral("gorae_import"));
    double highest = 0;
    for (own.go_top(); !own.eof(); own.skip()) {
        if (own.get(QStringLiteral("GONAME")).to_text().trimmed() == wanted)
            return own.get(QStringLiteral("CODE")).to_text().trimmed();
        highest = std::max(highest, text_value(own.get(QStringLiteral("CODE")).to_text()));
    }
    const QString code = QStringLiteral("%1").arg(int(highest) + 1, 4, 10, QLatin1Char('0'));
    own.append_blank();
    own.set(QStringLiteral("CODE"), code);
    own.set(QStringLiteral("GONAME"), wanted);
    if (!commit_or_keep(own)) throw Error(QStringLiteral("새 거래처를 저장하지 못했습니다: ") + wanted);
    // The work area's lookup sees the new customer.
    if (Cursor* gorae = s.areas.area(area::GORAE)) gorae->refresh();
    return code;
}

// One new document from `src`; false when its day is full.
bool make_document(Cursor& c, const ImportRow& src)
{
    const std::optional<QString> number = next_document_number(c, src.day);
    if (!number) return false;
    QList<Value> copy;
    const Structure& st = c.structure();
    const bool any = c.reccount() > 0;
    if (any) {
        c.go_bottom();
        for (int p = 1; p <= st.count(); ++p) copy.append(c.get(p));
    }
    c.append_blank();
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

int data_입력(BaseForm* screen, int gubun)
{
    Shell& s = shell();
    QList<ImportRow> rows;
    if (gubun == 0) {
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
        if (!QFileInfo::exists(g1) || !QFileInfo::exists(g2)) {
            s.areas.select(1);
            return 0;
        }
        auto db = Database::open(g2, true);
        Cursor sum(db, QStringLiteral("GUBUN2"), QStringLiteral("gubun2_read"));
        for (sum.go_top(); !sum.eof(); sum.skip()) {
            ImportRow r;
            r.batch = true;
            r.customer = text_of(sum, "SAHO");
            r.msx = text_of(sum, "MSX");
            r.sno = number_of(sum, "SNO");
            r.type = text_of(sum, "TYPE");
            const QString d = text_of(sum, "DATE").trimmed();
            r.day =
                QDate(int(text_value(d.left(4))), int(text_value(d.mid(4, 2))), int(text_value(d.right(2))));
            r.SMS1 = number_of(sum, "SMS1");
            r.SMS2 = number_of(sum, "SMS2");
            r.SMG1 = number_of(sum, "SMG1");
            r.SMG2 = number_of(sum, "SMG2");
            r.SMG3 = number_of(sum, "SMG3");
            rows.append(r);
        }
    }
    s.areas.select(1);
    Cursor* cp = screen ? &screen->doc() : s.areas.area(1);
    if (!cp || rows.isEmpty()) return 0;
    Cursor& c = *cp;
    int made = 0;
    QStringList refused;
    for (const ImportRow& r : rows) {
        if (!r.day.isValid()) {
            refused << r.customer.trimmed() + QStringLiteral(" (출하일자 없음)");
            continue;
        }
        if (make_document(c, r)) {
            ++made;
            s.g.mmsx = r.msx.trimmed();
        } else {
            refused << r.customer.trimmed() + QStringLiteral(" (") +
                           day_full_message(r.day).section(u'\r', 0, 0) + QStringLiteral(")");
        }
    }
    if (made > 0) commit_or_keep(c);
    if (!refused.isEmpty())
        messages().warn(QStringLiteral("다음 자료는 서류로 만들지 못했습니다:\r") + refused.join(u'\r'));
    if (screen && made > 0) {
        screen->refresh_record_list();
        screen->recompute();
    }
    return made;
}

}  // namespace kv
