/*
 * Turns a batch plant's day file into a choice table and reads that table back as rows for the
 * summing. batch_day_file names the file, choice_table derives the table's layout from it,
 * write_choice_rows fills a cursor on that table, and choice_rows reads the cursor once the ticks
 * are set. The fill relies on the layout being CHK followed by the file's fields in file order, so
 * the cursor must be on a table made from the same DbfFile.
 */
#include "screens/process/batch_choice.h"

#include <algorithm>

#include "base/dates.h"
#include "base/numtext.h"
#include "dbf/dbf_file.h"

namespace kv {

namespace {

// The positions of the fields the summing reads (0: the table lacks the field).
struct ChoiceFields {
    int CHK, DATE, SAHO, HYUN, MSX, TYPE, TIME, CNO, SCODE, HCODE, SNO, M3, SMS1, SMS2, SMG1, SMG2, SMG3;
    // Entry i belongs to batch_material_fields()[i] and fills BatchRow::qty[i], so the three must
    // keep one order.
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
    // Position 0 is never passed to the cursor: a field the table lacks reads as empty text or as
    // 0.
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
    // Goes through text, so the code becomes a number whether the file keeps it as characters or
    // as a numeric field.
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

}  // namespace

QString batch_day_file(int unit, QDate day)
{
    // Every unit other than 2 reads super1. Unit 2 on 5 March 2024 gives
    // super2\PDATA\DS240305.DBF.
    return QStringLiteral("c:\\KVCHUL\\NCHUL\\super%1\\PDATA\\DS%2.DBF")
        .arg(unit == 2 ? 2 : 1)
        .arg(day.toString(QStringLiteral("yyMMdd")));
}

TableDef choice_table(const DbfFile& day_file)
{
    TableDef def{QStringLiteral("GUBUN1"), {{QStringLiteral("CHK"), 'N', 1, 0}}};
    // f is a copy, so widening it leaves day_file's own definitions alone. A character DATE of
    // width 6 becomes 8 and one of width 10 stays 10; a DATE of another type counts as width 0 and
    // becomes character 8.
    for (FieldDef f : day_file.fields) {
        // DATE and MSX are written over with the chosen day as yyyymmdd and the screen's mix
        // number: each holds them whole, whatever the file's own width.
        if (f.name.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0)
            f = {f.name, 'C', std::max(f.type == 'C' ? f.width : 0, 8), 0};
        else if (f.name.compare(QLatin1String("MSX"), Qt::CaseInsensitive) == 0)
            f = {f.name, 'C', std::max(f.type == 'C' ? f.width : 0, 2), 0};
        def.fields.append(f);
    }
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
    // Times compare as trimmed text, and batches with equal times keep their file order. Without a
    // TIME field the whole file order stays.
    if (time >= 0)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return file.rows[a][time].to_text().trimmed() < file.rows[b][time].to_text().trimmed();
        });
    // Appended rows are held back until commit_all, which is what lets revert_all drop them
    // together.
    gubun1.set_buffering(Buffering::Table);
    // Positions in the choice table, which has CHK in front of the file's fields.
    const int date_pos = gubun1.structure().position(QStringLiteral("DATE"));
    const int msx_pos = gubun1.structure().position(QStringLiteral("MSX"));
    const Value ymd(date_ymd8(day)), mix(msx);
    // All the batches or none: a value the table refuses leaves no half-written choice.
    try {
        // gather takes the values in table order: CHK first, then the file's values. Positions
        // count from 1 and the list from 0, so a DATE that is the file's first field has position
        // 2 and is row[1].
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
        // Thrown inside the try, so a failed commit is reverted like a refused value.
        if (!gubun1.commit_all()) throw Error(QStringLiteral("동하중 선택표를 저장하지 못했습니다"));
    } catch (...) {
        gubun1.revert_all();
        throw;
    }
}

std::vector<process::BatchRow> choice_rows(Cursor& gubun1)
{
    // Field positions are looked up once for the whole pass. Rows come back ticked or not, each
    // carrying its CHK, and the cursor ends past the last record.
    const ChoiceFields f(gubun1.structure());
    std::vector<process::BatchRow> rows;
    rows.reserve(size_t(gubun1.reccount()));
    for (gubun1.go_top(); !gubun1.eof(); gubun1.skip()) rows.push_back(row_of(gubun1, f));
    return rows;
}

}  // namespace kv
