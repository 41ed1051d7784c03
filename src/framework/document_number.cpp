#include "framework/document_number.h"

#include <QRegularExpression>

#include "base/dates.h"
#include "base/numtext.h"

namespace kv {

int docuno_serial(const QString& docuno)
{
    const QString t = docuno.trimmed();
    const QString last2 = t.right(2);
    bool ok = false;
    int n = last2.toInt(&ok);
    if (ok && n < 0) n = t.right(1).toInt(&ok);
    return ok ? n : 0;
}

void for_each_row(Cursor& c, const std::function<void(const Cursor& row)>& fn)
{
    const bool was_eof = c.eof();
    const int at = c.recno();
    // A locate whose condition never holds visits every visible row in one scan.
    c.locate([&](const Cursor& row) {
        fn(row);
        return false;
    });
    if (!was_eof && at >= 1 && at <= c.reccount()) c.go_to(at);
}

std::optional<QString> next_document_number(Cursor& c, QDate today)
{
    const QString day = date_ymd8(today);
    int highest = 0;
    auto count = [&](const QString& docuno) {
        const QString t = docuno.trimmed();
        if (t.startsWith(day)) highest = std::max(highest, docuno_serial(t));
    };
    // This PC's new and changed rows.
    for (const Value& v : c.pending_values(QStringLiteral("DOCUNO"))) count(v.to_text());
    // The committed rows of the day, also those a filter of the work area hides: a range
    // of the number index (the day's eight digits, then anything below the next day).
    if (std::shared_ptr<Database> db = c.database()) {
        // A table name of letters (Korean ones included), digits and underscores only, so
        // that it stands quoted in the statement as it is.
        static const QRegularExpression plain(QStringLiteral("^[\\p{L}\\p{N}_]+$"));
        if (plain.match(c.table()).hasMatch()) {
            QString next_day = day;
            next_day[7] = QChar(day[7].unicode() + 1);
            auto rows = Query::select(
                db,
                QStringLiteral("SELECT DOCUNO FROM \"%1\" WHERE DOCUNO >= ? AND DOCUNO < ?").arg(c.table()),
                {Value(day), Value(next_day)}, QStringLiteral("_docuno"));
            for (rows->go_top(); !rows->eof(); rows->skip()) count(rows->get(1).to_text());
        }
    }
    if (highest >= 99) return std::nullopt;
    return day + QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

bool locate_number_value(Cursor& c, double value)
{
    // Every number of that value has it as its SQL numeric value too: the index on that
    // value gives the rows to look at.
    return c.locate_indexed(QStringLiteral("CAST(DOCUNO AS REAL) = ?"), {Value(value)},
                            [value](const Cursor& row) {
                                return text_value(row.get(QStringLiteral("DOCUNO")).to_text()) == value;
                            });
}

bool locate_number(Cursor& c, const QString& number)
{
    const QString wanted = number.trimmed();
    // Numbers equal but for blanks around them have the same numeric value.
    return c.locate_indexed(QStringLiteral("CAST(DOCUNO AS REAL) = CAST(? AS REAL)"), {Value(wanted)},
                            [wanted](const Cursor& row) {
                                return row.get(QStringLiteral("DOCUNO")).to_text().trimmed() == wanted;
                            });
}

QString day_full_message(QDate today)
{
    return QStringLiteral(
               "%1 에 작성한 서류가 이미 99건입니다.\r서류번호의 일련번호는 두 자리(01~99)이므로 "
               "하루에 99건까지만 입력할 수 있습니다.")
        .arg(date_ansi(today));
}

bool valid_document_number(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{10}$"));
    if (!form.match(text).hasMatch()) return false;
    const QDate d(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    const int serial = text.right(2).toInt();
    return d.isValid() && serial >= 1 && serial <= 99;
}

}  // namespace kv
