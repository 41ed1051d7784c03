/*
 * Builds, tests, converts and orders field values, each a type tag beside a variant. The tag picks
 * the case in each test, conversion and comparison, and the variant must hold the matching
 * alternative, because std::get throws on any other. Text and Memo both hold a QString, so the tag
 * alone tells them apart. A conversion that has no meaning for a type gives an empty result
 * instead of an error. Equality and ordering look at the tags before the content.
 */
#include "base/value.h"

#include <QTime>

#include "base/dates.h"
#include "base/numtext.h"

namespace kv {

namespace {

// Code point order: QString::compare orders UTF-16 code units, which puts characters
// beyond the BMP before U+E000..U+FFFF; names must order by code point.
int compare_code_points(const QString& a, const QString& b)
{
    const int n = int(std::min(a.size(), b.size()));
    for (int i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y) continue;
        // U+1F600 is stored as D83D DE00, and D83D is less than FF21 as a unit although U+FF21 is
        // the lower code point. When both units are surrogates, their plain order is already the
        // code point order.
        const bool xs = QChar::isSurrogate(x);
        const bool ys = QChar::isSurrogate(y);
        if (xs != ys) return xs ? 1 : -1;  // a surrogate stands for a code point above U+FFFF
        return x < y ? -1 : 1;
    }
    // With the common part equal, the shorter text comes first: "AB" before "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

template <typename T>
int cmp3(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Gives 19 characters, as in "2024.03.15 08:05:00"; to_text() pads a blank date-time to the same
// width, so the two change together.
const QString kDateTimeFormat = QStringLiteral("yyyy.MM.dd hh:mm:ss");

}  // namespace

// The QString constructor would tag the value Text, so the tag and the content are set by hand.
Value Value::memo(const QString& text)
{
    Value v;
    v.type_ = ValueType::Memo;
    v.v_ = text;
    return v;
}

Value Value::binary(const QByteArray& bytes)
{
    Value v;
    v.type_ = ValueType::Binary;
    v.v_ = bytes;
    return v;
}

// Either letter case is accepted. 'B' is a number here and 'G' is the binary one; an unknown
// letter gives null, which is not the same as an empty value of some type.
Value Value::empty_of(char field_type)
{
    switch (field_type) {
        case 'C':
        case 'c':
            return Value(QString());
        case 'N':
        case 'n':
        case 'F':
        case 'f':
        case 'I':
        case 'i':
        case 'Y':
        case 'y':
        case 'B':
        case 'b':
            return Value(0.0);
        case 'D':
        case 'd':
            return blank_date();
        case 'T':
        case 't':
            // An invalid QDateTime is the blank date-time: its type stays DateTime and is_null()
            // is false.
            return Value(QDateTime());
        case 'L':
        case 'l':
            return Value(false);
        case 'M':
        case 'm':
            return memo(QString());
        case 'G':
        case 'g':
            return binary(QByteArray());
        default:
            return Value();
    }
}

bool Value::is_empty() const
{
    switch (type_) {
        case ValueType::Null:
            return true;
        case ValueType::Text:
        case ValueType::Memo:
            // trimmed() strips tabs and line breaks as well as blanks, so a memo of empty lines
            // counts as empty.
            return std::get<QString>(v_).trimmed().isEmpty();
        case ValueType::Number:
            return std::get<double>(v_) == 0.0;
        case ValueType::Date:
            return !std::get<QDate>(v_).isValid();
        case ValueType::DateTime:
            return !std::get<QDateTime>(v_).isValid();
        case ValueType::Logical:
            return !std::get<bool>(v_);
        case ValueType::Binary:
            return std::get<QByteArray>(v_).isEmpty();
    }
    return true;
}

QString Value::to_text() const
{
    switch (type_) {
        case ValueType::Null:
            return QString();
        case ValueType::Text:
        case ValueType::Memo:
            return std::get<QString>(v_);
        case ValueType::Number:
            return num_plain(std::get<double>(v_));
        case ValueType::Date:
            return date_ansi(std::get<QDate>(v_));
        case ValueType::DateTime: {
            const QDateTime& dt = std::get<QDateTime>(v_);
            return dt.isValid() ? dt.toString(kDateTimeFormat) : QString(19, QLatin1Char(' '));
        }
        case ValueType::Logical:
            return std::get<bool>(v_) ? QStringLiteral(".T.") : QStringLiteral(".F.");
        case ValueType::Binary:
            // Each byte becomes the character of the same number. to_binary() writes texts as
            // UTF-8, so byte E9 taken through a text comes back as the two bytes C3 A9.
            return QString::fromLatin1(std::get<QByteArray>(v_));
    }
    return QString();
}

double Value::to_number() const
{
    switch (type_) {
        case ValueType::Text:
        case ValueType::Memo:
            return text_value(std::get<QString>(v_));
        case ValueType::Number:
            return std::get<double>(v_);
        case ValueType::Logical:
            return std::get<bool>(v_) ? 1.0 : 0.0;
        // Null, dates, date-times and binaries have no number and give 0, the same as a real zero;
        // check type() where the difference matters.
        default:
            return 0.0;
    }
}

QDate Value::to_date() const
{
    switch (type_) {
        case ValueType::Date:
            return std::get<QDate>(v_);
        case ValueType::DateTime:
            return std::get<QDateTime>(v_).date();
        case ValueType::Text:
        case ValueType::Memo: {
            // The text is cut only when a blank follows the tenth character; any other long text
            // goes to parse_date whole.
            const QString t = std::get<QString>(v_).trimmed();
            // "yyyy.mm.dd hh:mm:ss" reads as its date.
            return parse_date(t.size() > 10 && t[10] == QLatin1Char(' ') ? t.left(10) : t);
        }
        default:
            return QDate();
    }
}

QDateTime Value::to_datetime() const
{
    switch (type_) {
        case ValueType::DateTime:
            return std::get<QDateTime>(v_);
        case ValueType::Date: {
            const QDate& d = std::get<QDate>(v_);
            return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
        }
        case ValueType::Text:
        case ValueType::Memo: {
            const QString t = std::get<QString>(v_).trimmed();
            // The character after the date is skipped whatever it is, so "2024.03.15T08:05" splits
            // into "2024.03.15" and "08:05". Seconds are tried first, then hours and minutes
            // alone.
            if (t.size() > 10) {
                const QDate d = parse_date(t.left(10));
                QTime tm = QTime::fromString(t.mid(11), QStringLiteral("hh:mm:ss"));
                if (!tm.isValid()) tm = QTime::fromString(t.mid(11), QStringLiteral("hh:mm"));
                if (d.isValid() && tm.isValid()) return QDateTime(d, tm);
                // A time that cannot be read makes the whole result invalid; it does not fall back
                // to midnight, which is only for a text of ten characters or fewer.
                return QDateTime();
            }
            const QDate d = parse_date(t);
            return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
        }
        default:
            return QDateTime();
    }
}

bool Value::to_bool() const
{
    switch (type_) {
        case ValueType::Logical:
            return std::get<bool>(v_);
        case ValueType::Number:
            return std::get<double>(v_) != 0.0;
        case ValueType::Text:
        case ValueType::Memo: {
            // Letter case and outer blanks do not matter. Any text not listed is false, even "1",
            // although the number 1 is true.
            const QString t = std::get<QString>(v_).trimmed().toUpper();
            return t == QLatin1String(".T.") || t == QLatin1String("T") || t == QLatin1String(".Y.") ||
                   t == QLatin1String("Y") || t == QLatin1String("TRUE");
        }
        default:
            return false;
    }
}

QByteArray Value::to_binary() const
{
    switch (type_) {
        case ValueType::Binary:
            return std::get<QByteArray>(v_);
        case ValueType::Text:
        case ValueType::Memo:
            return std::get<QString>(v_).toUtf8();
        default:
            return QByteArray();
    }
}

bool Value::operator==(const Value& o) const
{
    // No conversion takes place: the number 0 differs from false, and a text differs from a memo
    // with the same characters.
    if (type_ != o.type_) return false;
    switch (type_) {
        case ValueType::Null:
            return true;
        case ValueType::Date: {
            const QDate& a = std::get<QDate>(v_);
            const QDate& b = std::get<QDate>(o.v_);
            // Two blanks are equal whatever their invalid dates hold inside, and a blank never
            // equals a real date.
            if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
            return a == b;
        }
        case ValueType::DateTime: {
            const QDateTime& a = std::get<QDateTime>(v_);
            const QDateTime& b = std::get<QDateTime>(o.v_);
            if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
            return a == b;
        }
        default:
            // Equal tags mean the same alternative on both sides, so this compares content alone.
            // Numbers must match exactly: 0.1 + 0.2 is not equal to 0.3.
            return v_ == o.v_;
    }
}

int Value::compare(const Value& o) const
{
    // Types sort in the order ValueType declares them, null first, so moving an enumerator changes
    // the order of mixed values.
    if (type_ != o.type_) return cmp3(int(type_), int(o.type_));
    switch (type_) {
        case ValueType::Null:
            return 0;
        case ValueType::Text:
        case ValueType::Memo:
            return compare_code_points(std::get<QString>(v_), std::get<QString>(o.v_));
        case ValueType::Number:
            return cmp3(std::get<double>(v_), std::get<double>(o.v_));
        case ValueType::Date: {
            const QDate& a = std::get<QDate>(v_);
            const QDate& b = std::get<QDate>(o.v_);
            // false sorts before true, which puts the blank date first and makes two blanks equal,
            // in step with operator==.
            if (!a.isValid() || !b.isValid()) return cmp3(a.isValid(), b.isValid());
            return cmp3(a.toJulianDay(), b.toJulianDay());
        }
        case ValueType::DateTime: {
            const QDateTime& a = std::get<QDateTime>(v_);
            const QDateTime& b = std::get<QDateTime>(o.v_);
            if (!a.isValid() || !b.isValid()) return cmp3(a.isValid(), b.isValid());
            return cmp3(a, b);
        }
        case ValueType::Logical:
            return cmp3(std::get<bool>(v_), std::get<bool>(o.v_));
        case ValueType::Binary: {
            // QByteArray::compare promises only the sign of its result, so it is brought down to
            // -1, 0 or 1 like the other cases.
            const int c = std::get<QByteArray>(v_).compare(std::get<QByteArray>(o.v_));
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
    }
    return 0;
}

}  // namespace kv
