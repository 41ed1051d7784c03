/*
 * Turns the stored RCHK3 inspection rows into daily and monthly rates for a period and writes them
 * over ODBC into two head-office tables. upload_strength_rates runs the job in one blocking call:
 * it checks the dates, asks, connects, finds the plant, plans the rows and replaces them one by
 * one. Every row has its own transaction, so a refusal halfway leaves the earlier rows committed
 * on the server. StrengthUploadBar supplies the two dates, shows the progress callback and turns
 * the returned result into its closing line.
 */
#include "screens/product/strength_upload.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <memory>

#include "calc/product/strength_rates.h"
#include "framework/date_picker.h"
#include "framework/services.h"
#include "net/odbc.h"
#include "shell/messages.h"
#include "shell/periphery/head_office.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kTitle = QStringLiteral("본사서버발현율등록");
const QString kDone = QStringLiteral("발현율 전송 작업완료");

// The stored rows of the inspection, in stored order, deleted ones hidden; read apart from
// the screen's work area so that its record pointer stays where the user left it.
QList<product::RateRow> inspection_rows()
{
    // A missing database or table gives an empty list, which the caller cannot tell from a table
    // without rows.
    Shell& s = shell();
    QList<product::RateRow> rows;
    if (!s.kdbf || !s.kdbf->has_table(QStringLiteral("RCHK3"))) return rows;
    Cursor c(s.kdbf, QStringLiteral("RCHK3"), QStringLiteral("RCHK3_RATES"));
    // The values fill product::RateRow by position, so their order must follow its fields. The two
    // averages go over as text, unconverted.
    for (c.go_top(); !c.eof(); c.skip())
        rows.append({c.get(QStringLiteral("DOCUNO")).to_text(), c.get(QStringLiteral("TDATE")).to_date(),
                     c.get(QStringLiteral("TYPE")).to_text(), c.get(QStringLiteral("AV7")).to_text(),
                     c.get(QStringLiteral("AV28")).to_text()});
    return rows;
}

// The plant's code and name at the head office: the first row of the material-code mapping.
std::optional<product::PlantCodes> plant()
{
    Shell& s = shell();
    if (!s.sdbf || !s.sdbf->has_table(QStringLiteral("JEPUM"))) return std::nullopt;
    Cursor c(s.sdbf, QStringLiteral("JEPUM"), QStringLiteral("JEPUM_RATES"));
    c.go_top();
    // The eof test comes first because an empty table has no row to read. A code of blanks counts
    // as missing, but the trimming serves this test alone: the code handed on is the stored text.
    if (c.eof() || c.get(QStringLiteral("COM_CODE")).to_text().trimmed().isEmpty()) return std::nullopt;
    return product::plant_codes(c.get(QStringLiteral("COM_CODE")).to_text(),
                                c.get(QStringLiteral("COM_NAME")).to_text());
}

// Builds the condition and appends its values in the same order, since the ? marks are filled by
// position. Columns A and B give "A = ? AND B = ?" and two values. The key must hold at least one
// column, or the DELETE would end in a bare WHERE.
QString where_of(const product::Columns& key, QVariantList& values)
{
    QStringList parts;
    for (const auto& [column, value] : key) {
        parts << column + QStringLiteral(" = ?");
        values << value;
    }
    return parts.join(QStringLiteral(" AND "));
}

// Names go into the statement text and values into the list, because a ? can stand for a value but
// not for a column. Columns a and b of table T give "INSERT INTO T (a, b) VALUES (?, ?)".
QString insert_of(const QString& table, const product::Columns& columns, QVariantList& values)
{
    QStringList names, marks;
    for (const auto& [column, value] : columns) {
        names << column;
        marks << QStringLiteral("?");
        values << value;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// One remote row replaced: its delete and, with a rate, its insert, in one transaction.
// Nothing on success; else what the server said.
std::optional<QString> replace_row(OdbcConnection& c, const QString& table, const product::Columns& key,
                                   const std::optional<product::Columns>& row)
{
    // Nothing is open yet when begin fails, so this exit needs no rollback.
    if (!c.begin()) return c.last_error();
    QVariantList values;
    const QString where = where_of(key, values);
    bool ok = c.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where), values);
    // Without a row the delete is the whole transaction, so a day or month that has lost its rate
    // also loses its old figure at the head office.
    if (ok && row) {
        QVariantList inserted;
        const QString insert = insert_of(table, *row, inserted);
        ok = c.exec(insert, inserted);
    }
    // The commit is tried only after both statements went through; a failed commit takes the same
    // way out as a refused statement.
    if (ok && c.commit()) return std::nullopt;
    // The refusal, not what the rollback says of a connection already gone.
    const QString why = c.last_error();
    c.rollback();
    return why;
}

// One remote row waiting to be replaced. An empty `row` means delete only; `label` is what the
// progress line and the failure message show.
struct Item {
    QString table, label;
    product::Columns key;
    std::optional<product::Columns> row;
};

// The leading newline lets the parts be joined behind any message; an empty list gives no text, so
// its heading does not appear.
QString listed(const QString& what, const QStringList& items)
{
    if (items.isEmpty()) return {};
    return QStringLiteral("\n%1: %2").arg(what, items.join(QStringLiteral(", ")));
}

}  // namespace

StrengthUploadResult upload_strength_rates(const QDate& from, const QDate& to,
                                           const std::function<void(int, int, const QString&)>& progress)
{
    StrengthUploadResult result;
    if (!from.isValid() || !to.isValid()) {
        messages().warn(QStringLiteral("전송일자를 입력하십시오."), kTitle);
        return result;
    }
    // The date boxes warn about two different months but let the user go on, so the period is
    // judged here before anything is asked or sent.
    if (const auto refusal = product::rate_period_refusal(from, to)) {
        messages().warn(*refusal);
        return result;
    }
    if (!messages().ask(QStringLiteral("작업하시겠습니까? "), kTitle)) return result;

    OdbcConnection c;
    if (!c.open(head_office_login(shell().program_folder(), HeadOfficeUse::Strength))) {
        messages().show({BoxKind::Error, QStringLiteral("SQL Connect Error"),
                         QStringLiteral("서버에 연결할 수 없습니다.")});
        return result;
    }
    // Set before the plant check: a missing plant code then returns connected but not finished
    // with 0 of 0 rows, and the bar reports a stopped upload instead of clearing its line.
    result.connected = true;
    // Rows under an empty plant code would stand for no plant, or replace another's.
    const std::optional<product::PlantCodes> p = plant();
    if (!p) {
        messages().show(
            {BoxKind::Error, kTitle,
             QStringLiteral("본사 공장코드가 없어 보내지 않았습니다: 품명 선택(배합설계1 › 품 명 선 택)에서 "
                            "공장을 고르십시오.")});
        return result;
    }

    const product::RatePlan plan = product::strength_rates(inspection_rows(), from, to);
    QList<Item> items;
    QStringList deleted_only;
    for (const product::DailyRate& d : plan.daily) {
        items.append({QStringLiteral("tup_quali_inspec_daily"), product::rate_label(d),
                      product::daily_key(d, *p),
                      d.rate ? std::optional(product::daily_columns(d, *p)) : std::nullopt});
        if (!d.rate) deleted_only << product::rate_label(d);
    }
    for (const product::MonthlyRate& m : plan.monthly) {
        items.append({QStringLiteral("tup_quali_inspec_monthly"), product::rate_label(m),
                      product::monthly_key(m, *p),
                      m.rate ? std::optional(product::monthly_columns(m, *p)) : std::nullopt});
        if (!m.rate) deleted_only << product::rate_label(m);
    }
    // Counts remote rows, not inspections: three days and one month make 4.
    result.total = int(items.size());

    QString failed;
    for (const Item& item : items) {
        if (progress) progress(result.sent, result.total, item.label);
        // `sent` grows only after a row is committed. A refusal at the third of four rows leaves
        // it at 2, and the message says 2 / 4 and names the third.
        if (const auto why = replace_row(c, item.table, item.key, item.row)) {
            failed = QStringLiteral("%1: %2").arg(item.label, *why);
            break;
        }
        ++result.sent;
    }
    // Closed before the closing box, so the connection is not held while the box waits for the
    // user.
    c.close();

    const QString details =
        listed(QStringLiteral("평균 강도가 없어 본사 자료를 지우기만 한 날짜·월"), deleted_only) +
        listed(QStringLiteral("호칭강도를 읽을 수 없어 빼 놓은 행"), plan.no_nominal) +
        listed(QStringLiteral("시험일자가 없어 빼 놓은 서류"), plan.undated) +
        (plan.notes.isEmpty() ? QString() : QStringLiteral("\n") + plan.notes.join(u'\n'));
    if (!failed.isEmpty()) {
        messages().show(
            {BoxKind::Error, kTitle,
             QStringLiteral("발현율 전송이 끝나지 않았습니다 (%1 / %2건 전송).\n보내지 못한 항목: %3%4")
                 .arg(result.sent)
                 .arg(result.total)
                 .arg(failed, details)});
        return result;
    }
    // An empty plan gets here too and counts as finished, with 0 rows sent.
    result.finished = true;
    messages().info(kDone + details, kTitle);
    return result;
}

StrengthUploadBar::StrengthUploadBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("전송일자"), this));
    from_ = new DateBox(this);
    from_->setObjectName(QStringLiteral("전송일자1"));
    to_ = new DateBox(this);
    to_->setObjectName(QStringLiteral("전송일자2"));
    // Read once, so both boxes open with the same day even around midnight.
    const QDate today = fw_today();
    for (DateBox* b : {from_, to_}) {
        b->set_value(Value(today));
        b->setFixedWidth(100);
    }
    // Told at once, but the typed date stays: the user may be about to change the other.
    to_->set_on_leave([this] {
        // An unfinished date in either box keeps this quiet. The year is compared as well, since
        // the same month number in two years is not the same month.
        if (from_->date().isValid() && to_->date().isValid() &&
            (from_->date().month() != to_->date().month() || from_->date().year() != to_->date().year()))
            messages().warn(QStringLiteral("같은월만 작업가능합니다. 확인하세요"));
    });
    row->addWidget(from_);
    row->addWidget(new QLabel(QStringLiteral("~"), this));
    row->addWidget(to_);
    auto* send = new QPushButton(QStringLiteral("발현율 본사서버등록"), this);
    send->setObjectName(QStringLiteral("upload"));
    connect(send, &QPushButton::clicked, this, [this] { upload(); });
    row->addWidget(send);
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("전송상황"));
    row->addWidget(progress_, 1);
}

void StrengthUploadBar::upload()
{
    progress_->clear();
    const StrengthUploadResult r =
        upload_strength_rates(from_->date(), to_->date(), [this](int sent, int total, const QString& what) {
            // The callback comes before the row is sent, hence the + 1: the first of four rows
            // shows as 1/4.
            progress_->setText(QStringLiteral("전송 중 %1/%2: %3").arg(sent + 1).arg(total).arg(what));
            // The upload holds the screen; the line shows how far it is.
            progress_->repaint();
        });
    // Covers bad dates, a declined question and a failed connection alike; nothing was sent, so
    // the line stays empty.
    if (!r.connected) {
        progress_->clear();
        return;
    }
    progress_->setText(r.finished ? QStringLiteral("전송 완료: %1건").arg(r.sent)
                                  : QStringLiteral("전송 중단: %1/%2건").arg(r.sent).arg(r.total));
}

}  // namespace kv
