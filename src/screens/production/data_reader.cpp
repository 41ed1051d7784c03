/*
 * Lets the user pair a day's shipping invoices with its production batches and append the pair to
 * the open document table. Choosing a day loads both lists from local dBase copies, which are made
 * from the shared folders when absent and the user agrees. Clicking the first columns of one list
 * moves the other to the matching time; the current rows are held as indexes, with -1 for none. An
 * import copies the document's last row under a new number, then writes values from the current
 * rows over it. globals().finame decides which fields are written: four kinds take batch values,
 * any other takes the invoice alone.
 */
#include "screens/production/data_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "base/cp949.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "calc/production/batch_data.h"
#include "framework/code_lookup.h"
#include "framework/services.h"
#include "shell/commits.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/per_number.h"
#include "shell/outside_files.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kInvoiceFolder = QStringLiteral("\\KVCHUL\\NCHUL\\SODBF\\");
const QString kBatchShared = QStringLiteral("\\KVCHUL\\chul_sup\\pdata\\");
const QString kBatchLocal = QStringLiteral("\\KVCHUL\\chul_sup\\data\\");

// Where a batch value goes in each of the four batch-import tables ("" keeps the value
// copied from the document's last row). A value of "0" writes zero.
struct Slot {
    const char* from;  // batch field, or "0"
    const char *dong, *wcon, *gongjung, *wsachk;
};
// Each line reads one batch field and names its target per table: S1 goes to SA1 for DONG, S for
// WCON, SIR5 for GONGJUNG and SU5 for WSACHK. The "0" lines are needed because the new row starts
// as a copy of the last one, whose old figures would otherwise stay. No line names SIR7, so that
// field keeps its copied value.
const Slot kSlots[] = {
    {"G1", "GO1", "G1", "SIR1", "SU1"},     {"G2", "GO2", "G2", "SIR2", "SU2"},
    {"0", "GO3", "G3", "SIR3", "SU3"},      {"0", "GO4", "G4", "SIR4", "SU4"},
    {"S1", "SA1", "S", "SIR5", "SU5"},      {"S2", "SA2", "S2", "SIR6", "SU6"},
    {"C1", "CE1", "C", "SIR8", "SU7"},      {"C2", "CE2", "FLY", "SIR9", "SU8"},
    {"C3", "CE3", "C3", "SIR10", "SU9"},    {"W1", "WA1", "W1", "SIR11", "SU10"},
    {"W2", "WA2", "W2", "SIR12", "SU11"},   {"AD1", "AE1", "AD", "SIR13", "SU12"},
    {"AD2", "AE2", "AD1", "SIR14", "SU13"}, {"AD3", "AE3", "AD2", "SIR15", "SU14"},
    {"0", "AE4", "AD3", "SIR16", "SU15"},
};

bool has(const Cursor& c, const QString& f) { return c.structure().position(f) > 0; }
// Skips a field the table does not have, so the same import code can fill document tables of
// different layouts.
void put(Cursor& c, const QString& f, const Value& v)
{
    if (has(c, f)) c.set(f, v);
}

// Shared set-up of the three lists: read only, one whole row at a time, since a click stands for
// choosing a record.
QTableWidget* make_grid(QWidget* parent, const QString& name)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
    g->verticalHeader()->setDefaultSectionSize(20);
    g->verticalHeader()->hide();  // the lists carry their own row numbers
    g->horizontalHeader()->setDefaultSectionSize(76);
    return g;
}

}  // namespace

// The source and the mix number must be settled before choose_date, because loading the batches
// picks the file by source and writes the mix number into rows that have none.
DataReaderDialog::DataReaderDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    PubVar& g = globals();
    // This document kind starts on source 2, whatever was chosen before. For the others the last
    // choice holds, and a value other than 2 counts as 1.
    if (g.finame.to_text().trimmed().toUpper() == QLatin1String("WSACHK")) g.qc_bp = 2;
    source_ = int(g.qc_bp) == 2 ? 2 : 1;
    g.bp_msx = Value(bp_msx_);
    build();
    rebuild_dates();
    // The dates are sorted, so the last one is the newest.
    if (!dates_.isEmpty()) choose_date(dates_.last());
    Grid2->setFocus();
}

void DataReaderDialog::build()
{
    Grid2 = make_grid(this, QStringLiteral("Grid2"));
    Grid2->setColumnCount(1);
    Grid2->setHorizontalHeaderLabels({QStringLiteral("생산일자")});
    Grid2->setGeometry(4, 30, 110, 560);
    // The clicked row is used as an index into dates_, which rebuild_dates puts into the grid in
    // the same order.
    connect(Grid2, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < dates_.size())
            guarded(QStringLiteral("Grid2.Click"), [this, row] { choose_date(dates_[row]); });
    });

    auto* l3 = new QLabel(QStringLiteral("출  하  현  황  자  료"), this);
    l3->setGeometry(120, 4, 300, 22);
    Grid3 = make_grid(this, QStringLiteral("Grid3"));
    Grid3->setGeometry(120, 30, 920, 260);
    // A click in the first three columns (number, date, time) also moves the batch list to the
    // invoice's time. A click further right changes the invoice alone, so the user can pair it
    // with a batch that the time would not pick.
    connect(Grid3, &QTableWidget::cellClicked, this, [this](int row, int col) {
        guarded(QStringLiteral("Grid3.Click"), [this, row, col] {
            set_current_invoice(row);
            if (col <= 2) position_batches();
        });
    });
    auto* l1 = new QLabel(QStringLiteral("생 산  현  황  자  료"), this);
    l1->setGeometry(120, 296, 300, 22);
    Grid1 = make_grid(this, QStringLiteral("Grid1"));
    Grid1->setGeometry(120, 320, 920, 270);
    // Mirrors the invoice list: the first three columns also move the invoices, the others leave
    // them where they are.
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int col) {
        guarded(QStringLiteral("Grid1.Click"), [this, row, col] {
            set_current_batch(row);
            if (col <= 2) position_invoices();
        });
    });

    sources_ = new QButtonGroup(this);
    auto* qc = new QRadioButton(QStringLiteral("품질 관리실 데이타"), this);
    qc->setGeometry(4, 600, 150, 24);
    auto* plant = new QRadioButton(QStringLiteral("생산실 생산 데이타"), this);
    plant->setGeometry(4, 626, 150, 24);
    // The ids are the values of source_ themselves, so the clicked id can go to set_source as it
    // is.
    sources_->addButton(qc, 1);
    sources_->addButton(plant, 2);
    (source_ == 2 ? plant : qc)->setChecked(true);
    // idClicked answers to clicks and not to the setChecked above, so opening the dialog does not
    // load the batches an extra time.
    connect(sources_, &QButtonGroup::idClicked, this, [this](int id) {
        guarded(QStringLiteral("Optiongroup1.Click"), [this, id] { set_source(id); });
    });

    auto* lm = new QLabel(QStringLiteral("몇번 배합"), this);
    lm->setGeometry(170, 600, 70, 24);
    Text1 = new QLineEdit(bp_msx_, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(240, 600, 40, 24);
    // Fires on Enter or when the box loses the focus; batch_import reads the box once more for
    // itself.
    connect(Text1, &QLineEdit::editingFinished, this, [this] { set_mix_number(Text1->text()); });

    auto* lc = new QLabel(QStringLiteral("거래처코드?"), this);
    lc->setGeometry(300, 600, 80, 24);
    auto* customer = new QLineEdit(this);
    customer->setObjectName(QStringLiteral("Text2"));
    customer->setToolTip(QStringLiteral("입력후 엔터를 치세요!!!입력후 엔터를 치세요!!!"));
    customer->setGeometry(380, 600, 140, 24);
    connect(customer, &QLineEdit::returnPressed, this, [this, customer] { find_customer(customer->text()); });
    auto* ls = new QLabel(QStringLiteral("거래처명?"), this);
    ls->setGeometry(300, 626, 80, 24);
    auto* site = new QLineEdit(this);
    site->setObjectName(QStringLiteral("Text3"));
    site->setToolTip(QStringLiteral("입력후 엔터를 치세요!!!"));
    site->setGeometry(380, 626, 140, 24);
    connect(site, &QLineEdit::returnPressed, this, [this, site] { find_site(site->text()); });

    auto* import = new QPushButton(QStringLiteral("데이타 입력"), this);
    import->setObjectName(QStringLiteral("Command1"));
    import->setGeometry(540, 600, 110, 40);
    connect(import, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("Command1.Click"), [this] { import_current(); }); });
    auto* find = new QPushButton(QStringLiteral("찾기"), this);
    find->setObjectName(QStringLiteral("Command2"));
    find->setGeometry(656, 600, 80, 40);
    auto* close_button = new QPushButton(QStringLiteral("종   료"), this);
    close_button->setObjectName(QStringLiteral("Command3"));
    close_button->setGeometry(742, 600, 90, 40);
    connect(close_button, &QPushButton::clicked, this, &QDialog::reject);
    MSG = new QLabel(this);
    MSG->setObjectName(QStringLiteral("MSG"));
    MSG->setGeometry(840, 600, 200, 40);
    resize(1046, 660);
}

// Gives a path below the sha_d root, with no word on whether the file is there; callers test that.
// The lookup goes through find_path_ci because the names used here differ in case, such as dS for
// the shared file and ds for the local one.
QString DataReaderDialog::shared_path(const QString& rel) const
{
    return find_path_ci(shell().resolve(globals().sha_d + rel));
}

// The same for the sha_c root, where the working copies are kept.
QString DataReaderDialog::local_path(const QString& rel) const
{
    return find_path_ci(shell().resolve(globals().sha_c + rel));
}

namespace {
// The day in progress is still being written by the plant and the shipping office.
void today_refused()
{
    MessageRequest r;
    r.kind = BoxKind::Error;
    r.title = QStringLiteral("작업일자 확인");
    r.text = QStringLiteral("금일 작업은 안됨니다. !!!\r(지난일자만 가능함)");
    (void)messages().show(r);
}
}  // namespace

// The form used in file names: 5 March 2024 gives 240305. day_text is for messages.
QString DataReaderDialog::yymmdd() const { return day_.toString(QStringLiteral("yyMMdd")); }
QString DataReaderDialog::day_text() const { return day_.toString(QStringLiteral("yyyy.MM.dd")); }

// The days offered come from the shared invoice folder, so a day that has batch data but no
// invoice file is not listed.
void DataReaderDialog::rebuild_dates()
{
    dates_.clear();
    const QDir chul(shared_path(kInvoiceFolder));
    // A name from which no date can be read, and so gives no value here, is passed over.
    for (const QString& name :
         chul.entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files))
        if (const std::optional<QDate> d = production::invoice_file_date(name)) dates_.append(*d);
    // std::unique drops equal neighbours only, so the sort has to come first. Two files of the
    // same day then make one entry.
    std::sort(dates_.begin(), dates_.end());
    dates_.erase(std::unique(dates_.begin(), dates_.end()), dates_.end());
    Grid2->setRowCount(int(dates_.size()));
    for (int i = 0; i < dates_.size(); ++i)
        Grid2->setItem(i, 0, new QTableWidgetItem(dates_[i].toString(QStringLiteral("yyyy/MM/dd"))));
    // Selecting a row does not emit cellClicked, so this marks the day without loading it; the
    // constructor calls choose_date itself.
    if (!dates_.isEmpty()) Grid2->selectRow(int(dates_.size()) - 1);
}

// day_ is set first because both loaders build their file names from it. The batches come first,
// so their questions are asked before those about the invoices.
void DataReaderDialog::choose_date(const QDate& day)
{
    day_ = day;
    // Each list stands on its own: a day whose file is damaged leaves that list empty, and
    // every other day can still be chosen.
    guarded(QStringLiteral("load_batches"), [this] { load_batches(); });
    guarded(QStringLiteral("load_invoices"), [this] { load_invoices(); });
}

// Reloads the batches alone, as the invoices do not depend on the source. Without a chosen day
// there is no file name to build, so the choice is just remembered.
void DataReaderDialog::set_source(int source)
{
    source_ = source == 2 ? 2 : 1;
    globals().qc_bp = source_;
    if (day_.isValid()) load_batches();
}

// Does not reload: batches already loaded keep the number they were given, and the new one serves
// blank rows of later loads and imports.
void DataReaderDialog::set_mix_number(const QString& msx)
{
    bp_msx_ = msx.trimmed();
    globals().bp_msx = Value(bp_msx_);
}

// Shows the local copy of the day's invoices, making it first from the shared file if the user
// agrees. The list is emptied before the first exit, so a refused or missing day does not leave
// the previous day's rows on the screen, where they could be imported under the new date.
void DataReaderDialog::load_invoices()
{
    invoice_ = DbfFile();
    invoice_at_ = -1;
    show_invoices();
    if (day_ == fw_today()) {
        today_refused();
        return;
    }
    const QString name = QStringLiteral("so") + yymmdd() + QStringLiteral(".dbf");
    const QString local = local_path(kInvoiceFolder + name);
    // A local copy that exists is used as it is; the shared file is consulted only when there is
    // none.
    if (!QFileInfo::exists(local)) {
        if (!messages().ask(
                QStringLiteral("QC실에 %1일자 출하 데이타가 없습니다!!\r출하실 데이타를 읽어 올까요?")
                    .arg(day_text()),
                QStringLiteral("종료 확인")))
            return;
        const QString shared = shared_path(kInvoiceFolder + name);
        if (!QFileInfo::exists(shared)) {
            messages().info(QStringLiteral("출하실에 %1일자 출하 데이타가 없습니다!!").arg(day_text()),
                            QStringLiteral("확인"));
            return;
        }
        // The local copy takes the empty template's structure and the shared rows by name.
        const QString tpl_path = local_path(kInvoiceFolder + QStringLiteral("so000000.dbf"));
        const std::optional<DbfFile> read = read_for_import(shared);
        if (!read) return;
        const DbfFile& src = *read;
        std::optional<DbfFile> tpl_read;
        if (QFileInfo::exists(tpl_path)) {
            tpl_read = read_for_import(tpl_path);
            if (!tpl_read) return;
        }
        // Without a template file the shared file's own layout serves, and its columns are matched
        // with themselves.
        const DbfFile& tpl = tpl_read ? *tpl_read : src;
        QList<QList<Value>> rows;
        for (int r = 0; r < src.count(); ++r) {
            // Deleted rows are dropped here, unlike in make_source1_copy, which carries the
            // deletion marks along.
            if (src.deleted.value(r)) continue;
            QList<Value> row;
            for (const FieldDef& f : tpl.fields) {
                // Stays -1 for a template column the shared file lacks, which then gets an empty
                // value. Shared columns unknown to the template are not copied.
                int at = -1;
                for (int i = 0; i < src.fields.size(); ++i)
                    if (src.fields[i].name.compare(f.name, Qt::CaseInsensitive) == 0) at = i;
                row.append(at >= 0 ? src.rows[r][at] : Value());
            }
            rows.append(row);
        }
        QDir().mkpath(QFileInfo(local).absolutePath());
        DbfFile::write(local, tpl.fields, rows, tpl.code_page == 949 ? 949 : 0);
    }
    // Read back from disk even when it was written a moment ago, so a fresh copy and an old one
    // take the same way to the screen.
    std::optional<DbfFile> read = read_for_import(local_path(kInvoiceFolder + name));
    if (!read) return;
    invoice_ = std::move(*read);
    // The first invoice becomes current at once, so an import is possible without clicking a row.
    if (invoice_.count() > 0) invoice_at_ = 0;
    show_invoices();
}

// Copies the plant's DBF with its fields, rows and deletion marks unchanged; load_batches later
// hides the deleted rows and fills in missing mix numbers. False means that no copy was made.
bool DataReaderDialog::make_source1_copy()
{
    const QString local = local_path(kBatchLocal + QStringLiteral("ds") + yymmdd() + QStringLiteral(".dbf"));
    const QString shared =
        shared_path(kBatchShared + QStringLiteral("dS") + yymmdd() + QStringLiteral(".dbf"));
    if (!QFileInfo::exists(shared)) {
        messages().info(QStringLiteral("생산실에 %1 일자 생산 데이타(DBF)가 없습니다!!").arg(day_text()),
                        QStringLiteral("확인"));
        return false;
    }
    const std::optional<DbfFile> src = read_for_import(shared);
    if (!src) return false;
    QDir().mkpath(QFileInfo(local).absolutePath());
    DbfFile::write(local, src->fields, src->rows, src->code_page == 949 ? 949 : 0, 0, src->deleted);
    return true;
}

// Turns the plant's fixed-width text into a DBF in steps: copy the raw file, clean it, cut the
// lines by the template's widths, write the table. The DBF is written last, so an earlier exit
// leaves none behind and choosing the day again starts afresh.
bool DataReaderDialog::make_source2_copy()
{
    const QString name = QStringLiteral("da") + yymmdd();
    const QString shared = shared_path(kBatchShared + name + QStringLiteral(".dat"));
    if (!QFileInfo::exists(shared)) {
        messages().info(QStringLiteral("생산실에 %1 일자 생산 데이타(DAT)가 없습니다!!").arg(day_text()),
                        QStringLiteral("확인"));
        return false;
    }
    const QString copy = local_path(kBatchShared + name + QStringLiteral(".dat"));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(copy);
    QFile::copy(shared, copy);
    QFile in(copy);
    if (!in.open(QIODevice::ReadOnly)) {
        messages().warn(QStringLiteral("화일 열기 에라 ...."));
        return false;
    }
    const QByteArray bytes = in.readAll();
    MSG->setText(QStringLiteral("현재 :%1바이트 읽음!!").arg(bytes.size(), 10));
    const production::CleanedText text = production::clean_batch_text(bytes);
    // Too long lines bring a warning but do not stop the conversion.
    if (text.long_lines > 0) messages().warn(QStringLiteral("한줄 단위 확인 에라 ...."));
    const QString cleaned = local_path(kBatchLocal + name + QStringLiteral(".dat"));
    QDir().mkpath(QFileInfo(cleaned).absolutePath());
    {
        // The block closes the file as soon as it is written. The conversion below works on the
        // bytes in memory and does not read this file again.
        QFile out(cleaned);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(QStringLiteral("화일을 쓸 수 없습니다: ") + cleaned);
        out.write(text.text);
    }
    // Each cleaned line is one record, its characters given to the template's fields in
    // field order by their widths.
    const QString tpl_path = local_path(kBatchLocal + QStringLiteral("dA000000.dbf"));
    if (!QFileInfo::exists(tpl_path))
        throw Error(QStringLiteral("생산 데이타 양식 화일이 없습니다: ") + tpl_path);
    const std::optional<DbfFile> tpl_read = read_for_import(tpl_path);
    if (!tpl_read) return false;
    const DbfFile& tpl = *tpl_read;
    QList<int> widths;
    for (const FieldDef& f : tpl.fields) widths.append(f.width);
    // The time stands in the second field; a template with a single field uses that one.
    // load_batches sorts by the same rule.
    const int time_at = tpl.fields.size() > 1 ? 1 : 0;
    QList<QList<Value>> rows;
    QStringList bad;  // lines whose numbers are not numbers: never taken as other numbers
    int line_no = 0;
    for (const QByteArray& line : text.text.split('\n')) {
        // Counted before any line is skipped, so the numbers in the warnings are line numbers of
        // the cleaned text.
        ++line_no;
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        // Cut as bytes and decoded afterwards, because a Hangul character takes two bytes in CP949
        // and decoding first would shift the fields behind it.
        const QList<QByteArray> parts = production::split_fixed(l, widths);
        const QString time = from_cp949(parts.value(time_at)).trimmed();
        // Passes over lines that are not records, among them the empty piece that split leaves
        // behind a final newline.
        if (time.isEmpty() || !time.front().isDigit()) continue;
        QList<Value> row;
        QString wrong;
        for (int i = 0; i < tpl.fields.size(); ++i) {
            // Indexed without a check: this relies on split_fixed giving one part for each width,
            // even for a short line.
            const QString t = from_cp949(parts[i]).trimmed();
            switch (tpl.fields[i].type) {
                case 'N':
                case 'F': {
                    // A blank number counts as 0, but text that strict_number refuses spoils the
                    // line. Only the first such field is reported; the 0.0 stored for it is not
                    // used, since the line is dropped below.
                    const std::optional<double> v =
                        t.isEmpty() ? std::optional<double>(0.0) : strict_number(t);
                    if (!v && wrong.isEmpty())
                        wrong = QStringLiteral("%1번째 줄 %2: '%3'은(는) 숫자가 아닙니다")
                                    .arg(line_no)
                                    .arg(tpl.fields[i].name, t.left(20));
                    row.append(Value(v.value_or(0.0)));
                    break;
                }
                case 'D':
                    // Text that is not an eight-digit date becomes an invalid date and is not
                    // reported.
                    row.append(Value(QDate::fromString(t, QStringLiteral("yyyyMMdd"))));
                    break;
                default:
                    row.append(Value(t));
            }
        }
        if (!wrong.isEmpty()) {
            bad << wrong + QStringLiteral(" (그 줄은 읽지 않음)");
            continue;
        }
        rows.append(row);
    }
    // The dropped lines are put forward before the table is written; a refusal leaves the day
    // without a DBF.
    if (!accept_read_warnings(copy, int(rows.size()), bad)) return false;
    DbfFile::write(local_path(kBatchLocal + name + QStringLiteral(".dbf")), tpl.fields, rows,
                   tpl.code_page == 949 ? 949 : 0);
    return true;
}

// Works like load_invoices: empty the list, refuse today, use the local copy or offer to make one.
// It also fills in missing mix numbers and sorts the batches by time.
void DataReaderDialog::load_batches()
{
    batch_ = DbfFile();
    batch_order_.clear();
    batch_at_ = -1;
    show_batches();
    if (day_ == fw_today()) {
        today_refused();
        return;
    }
    // The prefix keeps the copies of the two sources apart, so one day can have both and switching
    // the source does not overwrite either.
    const QString local =
        local_path(kBatchLocal + (source_ == 1 ? QStringLiteral("ds") : QStringLiteral("da")) + yymmdd() +
                   QStringLiteral(".dbf"));
    if (!QFileInfo::exists(local)) {
        const QString kind = source_ == 1 ? QStringLiteral("DBF") : QStringLiteral("DAT");
        if (!messages().ask(
                QStringLiteral("QC실에 %1일자 생산 데이타(%2)가 없습니다!!\r생산실 데이타를 읽어 올까요?")
                    .arg(day_text(), kind),
                QStringLiteral("종료 확인")))
            return;
        // The copy is made; the list shows it when the day is chosen again.
        (void)(source_ == 1 ? make_source1_copy() : make_source2_copy());
        return;
    }
    std::optional<DbfFile> read = read_for_import(local);
    if (!read) return;
    batch_ = std::move(*read);
    // Batches without a mix number take the reader's, and keep it in the working copy.
    const int msx = batch_.fields.isEmpty() ? -1 : [&] {
        for (int i = 0; i < batch_.fields.size(); ++i)
            if (batch_.fields[i].name.compare(QLatin1String("MSX"), Qt::CaseInsensitive) == 0) return i;
        return -1;
    }();
    bool changed = false;
    if (msx >= 0)
        for (QList<Value>& row : batch_.rows)
            if (row[msx].to_text().trimmed().isEmpty()) {
                // Once saved, the number sticks: the next load finds the field filled, so a
                // different number typed later does not reach this row.
                row[msx] = Value(bp_msx_);
                changed = true;
            }
    // The deletion marks are handed back with the rows; without them the rewrite would bring
    // deleted batches back.
    if (changed)
        DbfFile::write(local, batch_.fields, batch_.rows, batch_.code_page == 949 ? 949 : 0, 0,
                       batch_.deleted);
    // batch_order_ holds file rows in display order, and batch_at_ is a place in that list. With
    // rows 0, 1 and 2, row 1 deleted and the times 0900 and 0800 on rows 0 and 2, the order
    // becomes 2, 0, and batch_at_ 0 means file row 2.
    for (int r = 0; r < batch_.count(); ++r)
        if (!batch_.deleted.value(r)) batch_order_.append(r);
    const int time_at = batch_.fields.size() > 1 ? 1 : 0;
    // Equal times stay in file order. The times are compared as text, which matches the clock as
    // long as they have the same number of digits.
    std::stable_sort(batch_order_.begin(), batch_order_.end(), [&](int a, int b) {
        return batch_.rows[a][time_at].to_text().trimmed() < batch_.rows[b][time_at].to_text().trimmed();
    });
    if (!batch_order_.isEmpty()) batch_at_ = 0;
    show_batches();
}

// Grid row r is file row r, without sorting or leaving out, so a clicked row can serve directly as
// invoice_at_. The two tables below are read in step: a heading must stand at the same place as
// its field.
void DataReaderDialog::show_invoices()
{
    static const char* const fields[] = {"DATE", "TIME", "CHEK_CONT", "BCODE", "CNO", "LUBE",
                                         "NAME", "BNO",  "BHAP",      "SAHO",  "HYUN"};
    static const char* const captions[] = {"일자",   "시 간",  "비 고", "코 드",    "차번호",  "루 베",
                                           "기사명", "기사명", "규 격", "거 래 처", "현 장 명"};
    Grid3->clear();
    QStringList heads{QStringLiteral("번호")};
    for (const char* c : captions) heads << QString::fromUtf8(c);
    Grid3->setColumnCount(int(heads.size()));
    Grid3->setHorizontalHeaderLabels(heads);
    Grid3->setRowCount(invoice_.count());
    for (int r = 0; r < invoice_.count(); ++r) {
        Grid3->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        for (int c = 0; c < 11; ++c) {
            QString t;
            const QString f = QString::fromLatin1(fields[c]);
            // A field the day's file lacks leaves its cells blank.
            bool present = false;
            for (const FieldDef& d : invoice_.fields)
                present = present || d.name.compare(f, Qt::CaseInsensitive) == 0;
            if (present) {
                const Value v = invoice_.value(r, f);
                t = v.type() == ValueType::Date ? v.to_date().toString(QStringLiteral("MM-dd"))
                                                : v.to_text().trimmed();
                // Column 1 is TIME: 0930 is shown as 09:30, while text of any other length stays
                // as it is.
                if (c == 1 && t.size() == 4) t = t.left(2) + QLatin1Char(':') + t.right(2);
            }
            Grid3->setItem(r, c + 1, new QTableWidgetItem(t));
        }
    }
    if (invoice_at_ >= 0) Grid3->selectRow(invoice_at_);
}

// The headings are the file's own field names, so the columns follow whichever source was loaded.
// The rows go through batch_order_, and the first column shows the row number in the file, not the
// place in the list.
void DataReaderDialog::show_batches()
{
    Grid1->clear();
    QStringList heads{QStringLiteral("번호")};
    for (const FieldDef& f : batch_.fields) heads << f.name;
    Grid1->setColumnCount(int(heads.size()));
    Grid1->setHorizontalHeaderLabels(heads);
    Grid1->setRowCount(int(batch_order_.size()));
    for (int i = 0; i < batch_order_.size(); ++i) {
        const int r = batch_order_[i];
        Grid1->setItem(i, 0, new QTableWidgetItem(QString::number(r + 1)));
        for (int c = 0; c < batch_.fields.size(); ++c) {
            QString t = batch_.rows[r][c].to_text().trimmed();
            // The mix number is put in front and the code padded to three places: MSX 1 with SNO 5
            // shows as "1-  5".
            if (batch_.fields[c].name.compare(QLatin1String("SNO"), Qt::CaseInsensitive) == 0)
                t = batch_.value(r, QStringLiteral("MSX")).to_text().trimmed() + QLatin1Char('-') +
                    QStringLiteral("%1").arg(num_plain(batch_.rows[r][c].to_number()), 3);
            Grid1->setItem(i, c + 1, new QTableWidgetItem(t));
        }
    }
    if (batch_at_ >= 0) Grid1->selectRow(batch_at_);
}

// A row outside the list becomes -1, which the import and the positioning take as nothing chosen.
void DataReaderDialog::set_current_invoice(int row)
{
    invoice_at_ = row >= 0 && row < invoice_.count() ? row : -1;
    if (invoice_at_ >= 0) Grid3->selectRow(invoice_at_);
}

// `row` is a place in the sorted list, not a row of the file; batch() translates it through
// batch_order_.
void DataReaderDialog::set_current_batch(int row)
{
    batch_at_ = row >= 0 && row < batch_order_.size() ? row : -1;
    if (batch_at_ >= 0) Grid1->selectRow(batch_at_);
}

// Reads a field of the current invoice by name, ignoring case. No current row and an unknown field
// both give an empty value, so callers need not know the file's layout.
Value DataReaderDialog::invoice(const char* field) const
{
    if (invoice_at_ < 0) return {};
    for (const FieldDef& f : invoice_.fields)
        if (f.name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return invoice_.value(invoice_at_, f.name);
    return {};
}

// The counterpart for the current batch, with the step through batch_order_ to the file row.
Value DataReaderDialog::batch(const char* field) const
{
    if (batch_at_ < 0) return {};
    for (const FieldDef& f : batch_.fields)
        if (f.name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return batch_.value(batch_order_[batch_at_], f.name);
    return {};
}

// Moves the batch list to the first batch at or after the current invoice's time. TIME 0930 is
// read as 930; among batch times of 915, 931 and 940 that picks the second.
void DataReaderDialog::position_batches()
{
    // A list standing past its end (empty, or a positioning that found nothing) stays.
    if (batch_at_ < 0 || invoice_at_ < 0) return;
    const int at = invoice("TIME").to_text().trimmed().toInt();
    QList<int> times;
    // Collected in display order, so the position found can be used directly as a place in the
    // list.
    for (int r : batch_order_) times.append(production::batch_time_value(batch_.rows[r].value(1).to_text()));
    set_current_batch(production::first_at_or_after(times, at));
    Grid1->setFocus();
}

// The other direction. The invoices are shown in file order, which need not be time order, so a
// sorted list of row numbers is searched and the hit translated back. Rows with the times 1000 and
// 0900 give the order 1, 0; a batch at 930 hits the second entry, which is row 0.
void DataReaderDialog::position_invoices()
{
    if (invoice_.count() == 0 || batch_at_ < 0) return;
    const int at = production::batch_time_value(batch_.rows[batch_order_[batch_at_]].value(1).to_text());
    // The shipping list in time order, from its first row.
    QList<int> order;
    for (int r = 0; r < invoice_.count(); ++r) order.append(r);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return invoice_.value(a, QStringLiteral("TIME")).to_text().toInt() <
               invoice_.value(b, QStringLiteral("TIME")).to_text().toInt();
    });
    QList<int> times;
    for (int r : order) times.append(invoice_.value(r, QStringLiteral("TIME")).to_text().toInt());
    const int i = production::first_at_or_after(times, at);
    set_current_invoice(i < 0 ? -1 : order[i]);
    Grid3->setFocus();
}

void DataReaderDialog::find_customer(const QString& text) { find_invoice("SAHO", text); }
void DataReaderDialog::find_site(const QString& text) { find_invoice("HYUN", text); }

// Finds the first invoice whose field contains the text, with case counting. The search starts at
// the top each time, so repeating it gives the same row. Blank text finds nothing.
void DataReaderDialog::find_invoice(const char* field, const QString& text)
{
    const QString t = text.trimmed();
    int found = -1;
    for (int r = 0; r < invoice_.count() && found < 0 && !t.isEmpty(); ++r)
        if (invoice_.value(r, QString::fromLatin1(field)).to_text().contains(t)) found = r;
    invoice_at_ = found;  // nothing found: the list stands past its end
    set_current_invoice(found);
    Grid3->setFocus();
}

// Appends one document row from the current invoice and, for the batch kinds, the current batch.
// The checks come before append_row, so a refusal leaves the table as it was. True means that a
// row was added.
bool DataReaderDialog::import_current()
{
    const QString kind = globals().finame.to_text().trimmed().toUpper();
    // DONG takes up to 5 rows, WCON and GONGJUNG 2; 0 means no limit. imported_ counts over the
    // life of the dialog, so choosing another day does not start it again.
    const int limit = kind == QLatin1String("DONG")                                          ? 5
                      : (kind == QLatin1String("WCON") || kind == QLatin1String("GONGJUNG")) ? 2
                                                                                             : 0;
    if (limit && imported_ >= limit) {
        messages().info(QStringLiteral("%1개 이상 입력할 수가 없습니다!!").arg(limit),
                        QStringLiteral("확인"));
        return false;
    }
    if (invoice_at_ < 0) return false;
    // A limit other than 0 also marks the three limited kinds as batch kinds; WSACHK is the one
    // batch kind without a limit.
    const bool batch_kind = limit || kind == QLatin1String("WSACHK");
    if (batch_kind && batch_at_ < 0) return false;
    Cursor* doc = shell().areas.area(area::DOCUMENT);
    if (!doc) throw Error(QStringLiteral("작업 영역 1에 서류 표가 열려 있지 않습니다"));
    shell().areas.select(area::DOCUMENT);
    if (!append_row()) return false;
    // The new row already holds the last row's values, so the import has to write just what
    // changes.
    batch_kind ? batch_import() : site_import();
    ++imported_;
    MSG->setText(QStringLiteral("%1 개 데이타 입력").arg(imported_, 2));
    return true;
}

// Adds a row that repeats the document's last one under a new number, so the fields an import does
// not touch carry on from the row before. In an empty table the new row has its number and nothing
// else.
bool DataReaderDialog::append_row()
{
    Shell& s = shell();
    Cursor& doc = *s.areas.area(area::DOCUMENT);
    doc.go_bottom();
    QList<QPair<QString, Value>> copy;
    QString last;
    if (!doc.eof()) {
        last = doc.get(QStringLiteral("DOCUNO")).to_text();
        // Read before append_blank, which moves the cursor to the new row. Fields whose names
        // begin with DOCUNO are left out so that the old number is not carried over.
        for (const FieldDef& f : doc.structure().fields())
            if (!f.name.startsWith(QLatin1String("DOCUNO"), Qt::CaseInsensitive))
                copy.append({f.name, doc.get(f.name)});
    }
    s.g.ddocuno = Value(last);
    // The number is settled before the row is added, so running out of numbers leaves no blank row
    // behind.
    const std::optional<QString> no = production::reader_document_number(fw_today(), last, imported_);
    if (!no) {
        messages().warn(QStringLiteral("오늘의 서류번호를 더 매길 수 없습니다 (99번까지)."),
                        QStringLiteral("확인"));
        return false;
    }
    doc.append_blank();
    for (const auto& [f, v] : copy) doc.set(f, v);
    doc.set(QStringLiteral("DOCUNO"), Value(*no));
    return true;
}

// Finds a specification in the file of mix number msx and returns its code and TYPE, adding a row
// when there is none. With a code it searches by that code, otherwise by size, strength and slump.
// Nothing is returned only when the number has no file.
std::optional<std::pair<double, QString>> DataReaderDialog::spec_row(const QString& msx,
                                                                     const std::optional<double>& code,
                                                                     const QString& gravel, double strength,
                                                                     double slump, const QString& spec_text)
{
    // Text that is not a number becomes 0 and is turned away below together with missing files.
    const int n = int(msx.trimmed().toDouble());
    const QString path = per_number_path(mdbf_folder(shell().program_folder()), QStringLiteral("MDESIGN"), n);
    if (n < 1 || !QFileInfo::exists(path)) {
        messages().warn(QStringLiteral("%1번 배합 화일(MDBF\\MDESIGN%1)이 없습니다!!").arg(msx.trimmed()),
                        QStringLiteral("확인"));
        return std::nullopt;
    }
    std::unique_ptr<Cursor> md = open_per_number(path, QStringLiteral("reader_mix"));
    double last_code = 0;
    for (md->go_top(); !md->eof(); md->skip(1)) {
        const double c = md->get(QStringLiteral("CODE")).to_number();
        // After a search without a hit this is the code of the file's last row, or 0 for an empty
        // file, so the first row added there gets code 1.
        last_code = c;
        // The size needs to match at its start only: 25 finds a GMAX of 25 as well as 25mm.
        // Strength and slump must be equal.
        const bool found = code ? c == *code
                                : md->get(QStringLiteral("GMAX")).to_text().trimmed().startsWith(gravel) &&
                                      md->get(QStringLiteral("HCGD")).to_number() == strength &&
                                      md->get(QStringLiteral("SLMP")).to_number() == slump;
        if (found) return std::pair{c, md->get(QStringLiteral("TYPE")).to_text().trimmed()};
    }
    // A spec the file lacks is added with the invoice's size, strength and slump; the mix
    // screens complete its quantities.
    md->append_blank();
    // The new row takes the next code even when another code was asked for, so callers must store
    // the code returned and not the one they searched with.
    md->set(QStringLiteral("CODE"), Value(last_code + 1));
    md->set(QStringLiteral("GMAX"), Value(gravel));
    md->set(QStringLiteral("HCGD"), Value(strength));
    md->set(QStringLiteral("SLMP"), Value(slump));
    md->set(QStringLiteral("TYPE"), Value(spec_text));
    if (has(*md, QStringLiteral("MSX"))) md->set(QStringLiteral("MSX"), Value(msx.trimmed()));
    messages().info(
        QStringLiteral("%1번 배합에 규격 %2 (코드 %3)을 추가했습니다.\r배합 화면에서 배합을 넣으세요.")
            .arg(msx.trimmed(), spec_text)
            .arg(last_code + 1),
        QStringLiteral("확인"));
    return std::pair{last_code + 1, spec_text};
}

// Fills the new row from the current invoice and batch. import_current has already made sure that
// both are chosen and that the document area is open. Fields are written through put, so those the
// table lacks are passed over.
void DataReaderDialog::batch_import()
{
    Shell& s = shell();
    Cursor& doc = *s.areas.area(area::DOCUMENT);
    const QString kind = s.g.finame.to_text().trimmed().toUpper();
    const QString spec_text = invoice("BHAP").to_text().trimmed();
    const production::SpecText spec = production::parse_spec_text(spec_text);
    put(doc, QStringLiteral("NAP"),
        Value(invoice("SAHO").to_text().trimmed() + invoice("HYUN").to_text().trimmed()));
    put(doc, QStringLiteral("TYPE"), Value(spec_text));
    put(doc, QStringLiteral("TDATE"), Value(day_));
    const QString time = batch("TIME").to_text().trimmed();
    if (kind == QLatin1String("DONG")) put(doc, QStringLiteral("TI"), Value(time));
    if (kind == QLatin1String("WCON")) put(doc, QStringLiteral("TIME"), Value(time));
    put(doc, QStringLiteral("M3"), Value(batch("M3").to_number()));
    for (const Slot& slot : kSlots) {
        // The last branch stands for WSACHK, the one kind left that import_current sends here.
        const char* to = kind == QLatin1String("DONG")       ? slot.dong
                         : kind == QLatin1String("WCON")     ? slot.wcon
                         : kind == QLatin1String("GONGJUNG") ? slot.gongjung
                                                             : slot.wsachk;
        const double v = qstrcmp(slot.from, "0") == 0 ? 0 : batch(slot.from).to_number();
        // GONGJUNG gets its figures as text, the other tables as numbers.
        if (kind == QLatin1String("GONGJUNG"))
            put(doc, QString::fromLatin1(to), Value(num_to_text(v, 5, 0)));
        else
            put(doc, QString::fromLatin1(to), Value(v));
    }
    put(doc, QStringLiteral("PS1"), Value(batch("SMS1").to_number()));
    put(doc, QStringLiteral("PS2"), Value(batch("SMS2").to_number()));
    // Takes the box's present text before bp_msx_ is used as the substitute for a blank mix
    // number.
    set_mix_number(Text1->text());
    QString msx = batch("MSX").to_text().trimmed();
    if (msx.isEmpty()) msx = bp_msx_;
    put(doc, QStringLiteral("MSX"), Value(msx));
    // The code is worked out from the source as well as from the mix number and SNO, so source_
    // must be the one the batch was loaded with.
    const double code = production::spec_code(source_, msx, batch("SNO").to_number());
    put(doc, QStringLiteral("SNO"), Value(code));
    // SNO already holds the computed code, which stays if the mix has no file. Otherwise the row
    // found or added has the last word, and its TYPE replaces the invoice's text.
    if (const auto row = spec_row(msx, code, spec.gravel, spec.strength, spec.slump, spec_text)) {
        put(doc, QStringLiteral("SNO"), Value(row->first));
        put(doc, QStringLiteral("TYPE"), Value(row->second));
    }
    s.areas.select(area::DOCUMENT);
}

// Fills the new row from the invoice alone, for document kinds without batch values. It also links
// the customer, adding one when the name is new, and looks up the specification.
void DataReaderDialog::site_import()
{
    Shell& s = shell();
    Cursor& doc = *s.areas.area(area::DOCUMENT);
    const QString spec_text = invoice("BHAP").to_text().trimmed();
    const production::SpecText spec = production::parse_spec_text(spec_text);
    const QString nap = invoice("SAHO").to_text().trimmed() + invoice("HYUN").to_text().trimmed();
    // The first character of BCODE is taken as the mix number: 3012 gives 3. A blank, a letter or
    // a 0 there falls back to mix 1.
    QString msx = invoice("BCODE").to_text().trimmed().left(1);
    if (msx.toInt() == 0) msx = QStringLiteral("1");
    put(doc, QStringLiteral("NAP"), Value(nap));
    put(doc, QStringLiteral("TYPE"), Value(spec_text));
    // The customer is the one of exactly this name; an empty name finds and adds none.
    if (Cursor* gorae = s.areas.area(area::GORAE); gorae && !nap.isEmpty()) {
        // Kept so that the search can put the customer table back where it stood. After adding a
        // customer the table stays on the new row instead.
        const int here = gorae->recno();
        QStringList codes;
        QString code;
        // Runs to the end even after a hit, as next_code needs the whole list of codes when
        // nothing matches. The first matching row that has a code wins.
        for (gorae->go_top(); !gorae->eof(); gorae->skip(1)) {
            codes.append(gorae->get(QStringLiteral("CODE")).to_text().trimmed());
            if (code.isEmpty() && gorae->get(QStringLiteral("GONAME")).to_text().trimmed() == nap)
                code = codes.last();
        }
        if (code.isEmpty()) {
            code = next_code(codes);
            // No customer is added when next_code has no code to give.
            if (!code.isEmpty()) {
                gorae->append_blank();
                gorae->set(QStringLiteral("CODE"), Value(code));
                gorae->set(QStringLiteral("GONAME"), Value(nap));
                (void)commit_or_keep(*gorae);
            }
        } else {
            gorae->go_to_or_last(here);
        }
        if (!code.isEmpty()) put(doc, QStringLiteral("NAP_CODE"), Value(code));
    }
    // An invoice carries no specification code, so the search goes by size, strength and slump.
    // TYPE keeps the invoice's text here, unlike in batch_import.
    if (const auto row = spec_row(msx, std::nullopt, spec.gravel, spec.strength, spec.slump, spec_text))
        put(doc, QStringLiteral("SNO"), Value(row->first));
    s.areas.select(area::DOCUMENT);
}

}  // namespace kv
