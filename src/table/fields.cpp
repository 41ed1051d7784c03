/*
 * Looks up a table's fields by name or 1-based position, and turns values into the form their
 * field stores. On the write side, checked_store_form throws where a value would be refused, then
 * leaves the conversion to store_form, which never throws an error of its own and cuts, rounds or
 * clamps instead. fits_field judges number widths by the text num_to_text makes. The two error
 * classes carry the field's name beside the message, so a caller can tell which field was refused.
 */
#include <cmath>
#include <limits>

#include "base/cp949.h"
#include "base/numtext.h"
#include "table/storage.h"
#include "table/table.h"

namespace kv {

Structure::Structure(QList<FieldDef> fields) : fields_(std::move(fields))
{
    // Positions start at 1, which leaves 0 free to mean "no such field" in position(); field()
    // takes the same numbering and throws on that 0.
    positions_.reserve(fields_.size());
    for (int i = 0; i < int(fields_.size()); ++i) positions_.insert(fields_[i].name.toUpper(), i + 1);
}

const FieldDef& Structure::field(int pos) const
{
    if (pos < 1 || pos > count())
        throw Error(QStringLiteral("필드 위치 %1이(가) 구조의 범위(1~%2) 밖입니다").arg(pos).arg(count()));
    return fields_[pos - 1];
}

int Structure::position(const QString& name) const
{
    // Names are mostly asked for as declared (upper case): no case folding for those.
    auto it = positions_.constFind(name);
    if (it != positions_.constEnd()) return it.value();
    it = positions_.constFind(name.toUpper());
    if (it != positions_.constEnd()) return it.value();
    // Names are stored as declared; a lookup with surrounding blanks still finds them.
    const QString t = name.trimmed();
    // An unchanged size means there were no blanks to trim, so the upper-case lookup above has
    // already settled the answer.
    if (t.size() != name.size()) return positions_.value(t.toUpper(), 0);
    return 0;
}

QStringList Structure::names() const
{
    QStringList out;
    out.reserve(fields_.size());
    for (const FieldDef& f : fields_) out << f.name;
    return out;
}

// Only upper-case letters match, as in the switch of store_form.
bool valid_field_type(char type) { return type != 0 && QByteArrayView("CNFDTLMGIYB").contains(type); }

namespace {

bool ascii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// An ASCII character takes one byte in CP949, so plain ASCII text is measured without calling
// cp949_len.
int text_bytes(const QString& s) { return ascii(s) ? int(s.size()) : cp949_len(s); }

QString rtrim(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    s.truncate(n);
    return s;
}

// A NaN or an infinity is stored as 0; store_form applies this before it rounds.
double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

bool fits_field(const FieldDef& f, double v)
{
    if (f.type != 'N' && f.type != 'F') return true;
    // What the DBF writer can write: the sign and the integer digits within the width, the
    // decimals as far as they fit (as a DBF numeric field takes a value too precise for it).
    return std::isfinite(v) && !num_to_text(v, f.width, f.decimals).startsWith(QLatin1Char('*'));
}

namespace {

QString row_part(int recno) { return recno > 0 ? QStringLiteral(" (%1번 레코드)").arg(recno) : QString(); }

bool numeric_type(char t) { return t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B'; }

}  // namespace

FieldValueError::FieldValueError(const QString& message, const QString& field) : Error(message), field_(field)
{
}

FieldWidthError::FieldWidthError(const QString& table, const FieldDef& f, double value, int recno)
    : FieldValueError(
          QStringLiteral("'%1' 표의 '%2' 필드(숫자 폭 %3, 소수 %4자리)에 들어가지 않는 값입니다: %5%6")
              .arg(table, f.name)
              .arg(f.width)
              .arg(f.decimals)
              .arg(std::isfinite(value) ? QString::number(value, 'g', 17) : QStringLiteral("숫자 아님"),
                   row_part(recno)),
          f.name)
{
}

Value checked_store_form(const QString& table, const FieldDef& f, const Value& v, int recno)
{
    if (numeric_type(f.type) && (v.type() == ValueType::Text || v.type() == ValueType::Memo)) {
        // A text becomes a number only when it is one: "2,5" or "abc" is never 2 or 0.
        const QString t = v.to_text();
        if (!t.trimmed().isEmpty() && !strict_number(t))
            throw FieldValueError(QStringLiteral("'%1' 표의 '%2' 필드(숫자)에 숫자가 아닌 값입니다: '%3'%4")
                                      .arg(table, f.name, t.trimmed().left(40), row_part(recno)),
                                  f.name);
    }
    if (f.type == 'I' && v.type() == ValueType::Number) {
        const double r = round_half_away(v.to_number(), 0);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        // Without this check store_form would clamp the number: 3000000000 would be stored as
        // 2147483647.
        if (!(r >= std::numeric_limits<qint32>::min() && r <= std::numeric_limits<qint32>::max()))
            throw FieldWidthError(table, f, v.to_number(), recno);
    }
    Value sv = store_form(f, v);
    // The rounded value is checked, not the one passed in, since rounding can add a digit: with
    // width 3 and no decimals, 999.6 becomes 1000 and no longer fits.
    if ((f.type == 'N' || f.type == 'F') && !fits_field(f, sv.to_number()))
        throw FieldWidthError(table, f, sv.to_number(), recno);
    return sv;
}

Value store_form(const FieldDef& f, const Value& v)
{
    switch (f.type) {
        case 'C': {
            QString t = v.is_null() ? QString() : v.to_text();
            // The width counts CP949 bytes, not characters: three Hangul syllables take six.
            // Blanks are trimmed after the cut because it can leave new ones at the end: "abc def"
            // at width 4 is cut to "abc " and stored as "abc".
            if (text_bytes(t) > f.width) t = cp949_cut(t, f.width);
            return Value(rtrim(std::move(t)));
        }
        case 'N':
        case 'F':
            // An empty number (never typed, or emptied) stays empty: it is told from a typed 0.
            if (v.is_null()) return Value();
            return Value(round_half_away(finite_or_zero(v.to_number()), f.decimals));
        case 'Y':
            // Always four decimals, whatever the field declares.
            return Value(round_half_away(finite_or_zero(v.to_number()), 4));
        case 'I': {
            const double r = round_half_away(finite_or_zero(v.to_number()), 0);
            const double lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
            return Value(r < lo ? lo : (r > hi ? hi : r));
        }
        case 'B':
            return Value(finite_or_zero(v.to_number()));
        case 'D':
            return Value(v.to_date());
        case 'T':
            return Value(v.to_datetime());
        case 'L':
            return Value(v.to_bool());
        case 'M':
            // Memo text is neither cut to a width nor trimmed, and a null becomes an empty memo.
            return Value::memo(v.is_null() ? QString() : v.to_text());
        case 'G':
            return Value::binary(v.to_binary());
        default:
            return v;
    }
}

}  // namespace kv
