#include "screens/trial/bom_upload.h"

#include <QLabel>

#include "calc/trial/bom.h"
#include "framework/services.h"
#include "net/odbc.h"
#include "screens/trial/trial_widgets.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/periphery/head_office.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

// Quantity fields of MDESIGN in slot order.
const char* const kQuantityFields[bom::kSlots] = {
    "G25",    "G40", "G19",  "G13",  "SAND", "SAND2", "SAND3", "CEMENT", "CEMENT2", "CEMENT3", "WATER",
    "WATER2", "ADM", "ADM1", "ADM2", "ADM3", "ADM4",  "ADM5",  "ADM6",   "ADM7",    "ADM8",    "ADM9"};

// A text sent as a text: Qt's driver binds a null QString as SQL NULL, and the head office
// gets empty texts where nothing applies.
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

bom::BomMapping read_mapping(Cursor& jepum)
{
    // Choices made meanwhile on the material-code screen count.
    jepum.refresh();
    jepum.go_top();
    bom::BomMapping m;
    if (jepum.eof()) return m;
    m.plant_code = jepum.get(QStringLiteral("COM_CODE")).to_text();
    for (int i = 0; i < bom::kSlots; ++i)
        m.codes[size_t(i)] = jepum.get(bom::slot_names()[i] + QStringLiteral("_CODE")).to_text();
    for (int a = 0; a < bom::kAdmixtures; ++a) {
        m.type_codes[size_t(a)] = jepum.get(QStringLiteral("A%1_GCODE").arg(a + 1)).to_text();
        m.type_names[size_t(a)] = jepum.get(QStringLiteral("A%1_GNAME").arg(a + 1)).to_text();
    }
    return m;
}

bom::BomSpecRow read_row(const Cursor& m)
{
    bom::BomSpecRow r;
    r.code = m.get(QStringLiteral("CODE")).to_number();
    r.gmax = m.get(QStringLiteral("GMAX")).to_text();
    r.hcgd = m.get(QStringLiteral("HCGD")).to_number();
    r.slmp = m.get(QStringLiteral("SLMP")).to_number();
    r.msx = m.get(QStringLiteral("MSX")).to_text();
    r.ks_gu = m.get(QStringLiteral("KS_GU")).to_text();
    for (int i = 0; i < bom::kSlots; ++i)
        r.quantities[size_t(i)] = m.get(QString::fromLatin1(kQuantityFields[i])).to_number();
    return r;
}

bool insert_details(OdbcConnection& hq, const bom::BomPlan& p)
{
    const bom::BomHeader& h = p.header;
    for (const bom::BomDetail& d : p.details)
        if (!hq.exec(
                QStringLiteral("INSERT INTO tml_prdt_bom_dtl (org_code, mix_code, mtrl_code, start_date, "
                               "mix_rat, end_date, create_date_time, create_emp_no, update_date_time, "
                               "update_emp_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {text(h.org_code), text(h.mix_code), text(d.mtrl_code), text(p.start_date), d.mix_rat,
                 text(p.end_date), text(h.create_date_time), text(h.create_emp_no), text(h.update_date_time),
                 text(h.update_emp_no)}))
            return false;
    return true;
}

bool insert_header(OdbcConnection& hq, const bom::BomHeader& h)
{
    return hq.exec(
        QStringLiteral("INSERT INTO tml_prdt_bom (org_code, mix_code, prod_code, mtrl_code, mix_spec, "
                       "cpnd_name, create_date_time, create_emp_no, update_date_time, update_emp_no, "
                       "cpnd_type_code, site_mix_type, ks_spec_yn, use_yn) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {text(h.org_code), text(h.mix_code), text(h.prod_code), text(h.mtrl_code), text(h.mix_spec),
         text(h.cpnd_name), text(h.create_date_time), text(h.create_emp_no), text(h.update_date_time),
         text(h.update_emp_no), text(h.cpnd_type_code), text(h.site_mix_type), text(h.ks_spec_yn),
         text(h.use_yn)});
}

// What became of one mix code.
enum class Sent { Done, Failed };

// Sends one row's plan in one transaction: the header and its details when the head office
// lacks the header; only the details when an earlier, broken upload left the header alone;
// nothing when both are there (an existing header is never changed), noting whether the
// head office's quantities differ from the plant's.
Sent send(OdbcConnection& hq, const bom::BomPlan& p, QStringList& failures, QStringList& differing)
{
    auto failed = [&](const QString& what) {
        failures << QStringLiteral("배합코드 %1: %2 %3").arg(p.mix_code, what, hq.last_error());
        if (hq.is_open()) (void)hq.rollback();
        return Sent::Failed;
    };
    OdbcRows header;
    if (!hq.exec(QStringLiteral("SELECT mix_code FROM tml_prdt_bom WHERE org_code = ? AND mix_code = ?"),
                 {text(p.header.org_code), text(p.mix_code)}, &header))
        return failed(QStringLiteral("본사 자료를 확인하지 못했습니다."));
    OdbcRows details;
    if (!header.rows.isEmpty()) {
        if (!hq.exec(QStringLiteral("SELECT mtrl_code, mix_rat FROM tml_prdt_bom_dtl WHERE org_code = ? AND "
                                    "mix_code = ?"),
                     {text(p.header.org_code), text(p.mix_code)}, &details))
            return failed(QStringLiteral("본사 자료를 확인하지 못했습니다."));
        if (!details.rows.isEmpty() || p.details.isEmpty()) {
            QList<bom::BomDetail> theirs;
            for (const QVariantList& r : details.rows)
                theirs << bom::BomDetail{r.value(0).toString(), r.value(1).toDouble()};
            if (bom::details_differ(p.details, theirs)) differing << p.mix_code;
            return Sent::Done;
        }
    }
    if (!hq.begin()) return failed(QStringLiteral("전송을 시작하지 못했습니다."));
    if (header.rows.isEmpty() && !insert_header(hq, p.header))
        return failed(QStringLiteral("머리 자료를 보내지 못했습니다."));
    if (!insert_details(hq, p)) return failed(QStringLiteral("재료량을 보내지 못했습니다."));
    if (!hq.commit()) return failed(QStringLiteral("전송을 마치지 못했습니다."));
    return Sent::Done;
}

}  // namespace

void upload_bills_of_materials(const QString& mix_number, Cursor& jepum, QLabel* progress)
{
    if (!messages().ask(QStringLiteral("사용재료별 품명선택하신후 작업해주세요!!! 작업하시겠습니까? "),
                        QStringLiteral("본사서버재료량등록"), Answer::Yes))
        return;
    Shell& s = shell();
    OdbcConnection hq;
    if (!hq.open(head_office_login(s.program_folder(), HeadOfficeUse::Codes))) {
        messages().show({BoxKind::Error, QStringLiteral("SQL Connect Error"),
                         QStringLiteral("서버에 연결할 수 없습니다.\n") + hq.last_error()});
        return;
    }
    messages().info(QStringLiteral("연결성공!!!"));

    Cursor& mdat = design_area(mix_area::MDAT);
    select_mix_number(mdat, mix_number);
    mdat.go_top();
    const QString emp_no =
        mdat.eof() ? QString() : bom::designer(mdat.get(QStringLiteral("S_MAN")).to_text());
    QDate design_date = mdat.eof() ? QDate() : mdat.get(QStringLiteral("SDATE")).to_date();
    if (!design_date.isValid()) design_date = fw_today();

    const bom::BomMapping map = read_mapping(jepum);

    Cursor& m = design_area(mix_area::MDESIGN);
    select_mix_number(m, mix_number);
    const int total = m.count_visible();
    const double number_value = mix_number.trimmed().toDouble();
    int done = 0;
    QStringList failures, differing;
    for (m.go_top(); !m.eof(); m.skip()) {
        const bom::BomPlan p = bom::plan(map, read_row(m), number_value, design_date, emp_no,
                                         QDateTime(fw_today(), QTime::currentTime()));
        if (!p.error.isEmpty()) {
            failures << p.error;
            continue;
        }
        if (send(hq, p, failures, differing) == Sent::Done) {
            ++done;
            if (progress) progress->setText(bom::progress_line(design_date, mix_number, total, done));
        }
    }
    hq.close();

    QString tail;
    if (!differing.isEmpty())
        tail = QStringLiteral("\n\n본사에 이미 등록되어 재료량이 다른 배합코드: ") +
               differing.join(QStringLiteral(", "));
    if (failures.isEmpty())
        messages().info(QStringLiteral("작업완료") + tail);
    else
        messages().warn(
            QStringLiteral("전송하지 못한 배합코드가 있습니다 (%1 개중 %2개 완료).\n").arg(total).arg(done) +
            failures.join(QLatin1Char('\n')) + tail);
}

}  // namespace kv
