/*
 * Cleans raw batch text, cuts its lines into fixed-width fields and turns file names, times,
 * specification texts and document numbers into values. The functions share no state and do not
 * call one another. Failure shows differently in each: an empty optional, a -1 index, or 0 where a
 * number cannot be read.
 */
#include "calc/production/batch_data.h"

#include <QStringList>

namespace kv::production {

CleanedText clean_batch_text(const QByteArray& input)
{
    CleanedText out;
    QByteArray line;
    bool cut = false;
    auto end_line = [&] {
        // Slashes anywhere in the kept part of a line drop its first six bytes, wherever they
        // stand: "12//34567" becomes "567". A line of six bytes or fewer turns empty but is still
        // written and counted.
        if (line.contains("//")) line = line.size() > 6 ? line.mid(6) : QByteArray();
        out.text += line;
        out.text += "\r\n";
        ++out.lines;
        if (cut) ++out.long_lines;
        line.clear();
        cut = false;
    };
    for (char ch : input) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            end_line();
            continue;
        }
        if (line.size() < kBatchLineMax)
            line += ch;
        else
            cut = true;
    }
    // Ends a last line that has no newline; text already ending in one gains no extra line.
    if (!line.isEmpty()) end_line();
    return out;
}

QList<QByteArray> split_fixed(const QByteArray& line, const QList<int>& widths)
{
    QList<QByteArray> out;
    int at = 0;
    for (int w : widths) {
        // Widths count bytes. A short line still yields one field per width: "ABCDE" cut by 2, 2,
        // 3, 2 gives "AB", "CD", "E" and an empty field.
        out.append(at < line.size() ? line.mid(at, w) : QByteArray());
        at += w;
    }
    return out;
}

std::optional<QDate> invoice_file_date(const QString& file_name)
{
    const QString n = file_name.trimmed();
    // The date is read from positions 2 to 7 as yymmdd, so "AB240305.txt" is 2024-03-05. The digit
    // test refuses a sign, which toInt would accept.
    if (n.size() < 8 || !n.at(2).isDigit()) return std::nullopt;
    bool ok = true;
    auto part = [&](int at) {
        bool good = false;
        const int v = n.mid(at, 2).toInt(&good);
        ok = ok && good;
        return v;
    };
    const int y = part(2), m = part(4), d = part(6);
    const QDate date(2000 + y, m, d);
    if (!ok || !date.isValid()) return std::nullopt;
    return date;
}

SpecText parse_spec_text(const QString& bhap)
{
    SpecText s;
    const QStringList parts = bhap.trimmed().split(QLatin1Char('-'));
    if (parts.size() < 3) return s;
    s.gravel = parts[0].trimmed();
    s.strength = parts[1].trimmed().toDouble();
    s.slump = parts[2].trimmed().toDouble();
    // Says only that three parts exist; a strength or slump that is no number reads as 0.
    s.valid = true;
    return s;
}

int batch_time_value(const QString& time)
{
    const QString t = time.trimmed();
    if (t.size() < 2) return t.toInt();
    // Joining the outer pairs skips a separator: "09:35" and "0935" both give 935.
    return (t.left(2) + t.right(2)).toInt();
}

int first_at_or_after(const QList<int>& sorted_times, int at)
{
    // Needs ascending times; among equal ones the earliest index wins.
    for (int i = 0; i < sorted_times.size(); ++i)
        if (sorted_times[i] >= at) return i;
    return -1;
}

double spec_code(int source, const QString& msx, double sno)
{
    // For source 1, msx "12" and sno 34 give 12034.
    if (source == 1) return msx.trimmed().toDouble() * 1000 + sno;
    return sno;
}

std::optional<QString> reader_document_number(const QDate& today, const QString& last_docuno, int imported)
{
    const QString last = last_docuno.trimmed();
    if (imported > 0 && !last.isEmpty()) return last;
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    // The year is not compared: a document of the same month and day continues its serial.
    if (last.size() >= 10 && last.mid(4, 2) == day.mid(4, 2) && last.mid(6, 2) == day.mid(6, 2)) {
        // On 2024-03-05, "2024030507" is followed by "2024030508"; after serial 99 there is no
        // number to give.
        const int serial = last.right(2).toInt() + 1;
        if (serial > 99) return std::nullopt;
        return day + QStringLiteral("%1").arg(serial, 2, 10, QLatin1Char('0'));
    }
    return day + QStringLiteral("01");
}

}  // namespace kv::production
