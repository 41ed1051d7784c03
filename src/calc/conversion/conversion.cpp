/*
 * Supplies the text, naming and field rules for converting older tables: progress display, a check
 * on table names, slump values brought to the newer scale, and adjusted field layouts. The
 * functions keep no state and do not depend on each other.
 */
#include "calc/conversion/conversion.h"

#include "base/numtext.h"

namespace kv::conversion {

QString progress_text(int i, int n)
{
    // A total of 0 or less shows 0 instead of dividing by it; 1 of 3 shows 33.
    const double pct = n > 0 ? round_half_away(double(i) / n * 100.0, 0) : 0;
    return QStringLiteral(" (작업 진행율:") + num_to_text(pct, 4, 0) + QStringLiteral("%)");
}

bool is_plain_table_name(const QString& name)
{
    if (name.isEmpty() || name.size() > 128) return false;
    // Letters of any script are accepted, Korean included, while spaces, quotes, dots and brackets
    // are refused.
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return false;
    return true;
}

QString mix_file_name(const QString& table, int number) { return table + QString::number(number); }

Value older_slump(const QString& table, const QString& field, const Value& v)
{
    const QString t = table.trimmed().toUpper();
    const QString f = field.trimmed().toUpper();
    const bool slump = (t == QLatin1String("MDESIGN") && f == QLatin1String("SLMP")) ||
                       (t == QLatin1String("MIXDATA") && f == QLatin1String("PSL"));
    if (!slump) return v;
    const double n = v.to_number();
    // Values below 25 are taken as the older scale and multiplied by ten: 18 becomes 180, while 25
    // and 180 stay.
    return n < 25 ? Value(n * 10) : v;
}

QList<Field> rebuilt_fields(const QString& table, const QList<Field>& fields, const QString& narrowed)
{
    const QString key = narrowed.trimmed().toUpper();
    const bool baehapsu = table.trimmed().toUpper() == QLatin1String("BAEHAPSU");
    const QStringList ratios = {QStringLiteral("SANGCE1"), QStringLiteral("SANGWC1"),
                                QStringLiteral("SANGWC_1"), QStringLiteral("SANGWC_2")};
    bool has_ratio = false;
    QList<Field> out;
    for (Field f : fields) {
        const QString name = f.name.trimmed().toUpper();
        if (baehapsu && ratios.contains(name)) has_ratio = true;
        // The match is by prefix, so numbered fields are narrowed too. Without the empty check,
        // every name would match.
        if (!key.isEmpty() && name.startsWith(key)) {
            if (f.type == 'N' || f.type == 'F') {
                f.width = 3;
                f.decimals = 0;
            } else if (f.type == 'C') {
                f.width = 3;
            }
        }
        // This comes after the narrowing, so a TYPE field ends 13 wide even if it matched the
        // prefix.
        if (name.startsWith(QLatin1String("TYPE"))) f.width = 13;
        out << f;
    }
    // The four ratio fields are appended as a set, only when BAEHAPSU has none of them.
    if (baehapsu && !has_ratio)
        out << Field{ratios[0], 'N', 3, 0} << Field{ratios[1], 'N', 4, 1} << Field{ratios[2], 'N', 4, 1}
            << Field{ratios[3], 'N', 4, 1};
    return out;
}

}  // namespace kv::conversion
