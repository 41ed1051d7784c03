#include "calc/headoffice/mix_ratio.h"

#include "base/numtext.h"

namespace kv::headoffice {

namespace {

MixColumn text_column(const char* column, const char* caption, int width = 0)
{
    return {QString::fromUtf8(column), QString::fromUtf8(caption), true, width};
}
MixColumn number_column(const char* column, const char* caption = nullptr)
{
    return {QString::fromUtf8(column), QString::fromUtf8(caption ? caption : column), false, 0};
}

const QString kMixCode = QStringLiteral("MIXCODE");
const QString kKs = QStringLiteral("KS");
const QString kFiller = QStringLiteral("FILLER");

// A box's value as its column stores it; a number box that holds no number refuses.
bool add_value(Columns& out, const MixColumn& c, const QString& text, QString& refusal)
{
    if (c.text) {
        out.append({c.column, text});
        return true;
    }
    const std::optional<double> v = strict_number(text);
    if (!v) {
        refusal = QStringLiteral("%1에 숫자가 아닌 값이 있습니다: %2").arg(c.caption, text.trimmed());
        return false;
    }
    out.append({c.column, *v});
    return true;
}

bool is_tail(const QString& column) { return column == kKs || column == kFiller; }

}  // namespace

const QList<MixColumn>& mix_ratio_columns()
{
    static const QList<MixColumn> columns = [] {
        QList<MixColumn> c{text_column("MIXCODE", "배합비코드", 4),
                           text_column("SPECCODE", "규격코드", 9),
                           text_column("HONKIND", "혼화제종류", 1),
                           text_column("SEQNO", "일련번호", 1),
                           number_column("WC"),
                           number_column("SA")};
        for (const char* n :
             {"W1", "W2", "W3", "C1", "C2", "C3", "C4", "G1", "G2", "G3", "G4", "S1", "S2", "S3"})
            c.append(number_column(n));
        c.append(text_column("HONHWA1", "혼화제1"));
        c.append(text_column("HONHWA2", "혼화제2"));
        for (const char* n : {"AD1", "AD2", "AIR1", "AIR2"}) c.append(number_column(n));
        c.append(text_column("KS", "KS구분", 1));
        c.append(text_column("FILLER", "비고", 30));
        return c;
    }();
    return columns;
}

QString range_upper(const QString& code)
{
    const double upper = text_value(code) + 100;
    if (upper > 9999) return QStringLiteral("9999");
    return QStringLiteral("%1").arg(qint64(upper), 4, 10, QLatin1Char('0'));
}

QString ks_value(const QString& list_text)
{
    return list_text == QLatin1String("KS") ? QStringLiteral("0") : QStringLiteral("1");
}

QString ks_list_text(const QVariant& stored)
{
    return stored.toString() == QLatin1String("0") ? QStringLiteral("KS") : QStringLiteral("비KS");
}

Sent insert_columns(const MixBoxes& b, const std::optional<Division>& division)
{
    Sent s;
    if (b.text.value(kMixCode).isEmpty()) {
        s.refusal = QStringLiteral("배합비코드를 입력하십시오.");
        return s;
    }
    if (division) s.columns.append({division->column, division->value});
    for (const MixColumn& c : mix_ratio_columns()) {
        if (is_tail(c.column)) continue;
        const QString t = b.text.value(c.column);
        // Blanks are a text's content; a number box holds a number or nothing.
        if (c.text ? t.isEmpty() : t.trimmed().isEmpty()) continue;
        if (!add_value(s.columns, c, t, s.refusal)) return {{}, s.refusal};
    }
    s.columns.append({kKs, ks_value(b.ks)});
    if (const QString f = b.text.value(kFiller); !f.isEmpty()) s.columns.append({kFiller, f});
    return s;
}

Sent update_columns(const MixBoxes& shown, const MixBoxes& now)
{
    Sent s;
    for (const MixColumn& c : mix_ratio_columns()) {
        if (c.column == kMixCode || is_tail(c.column)) continue;
        const QString t = now.text.value(c.column);
        if (t.trimmed().isEmpty() || t == shown.text.value(c.column)) continue;
        if (!add_value(s.columns, c, t, s.refusal)) return {{}, s.refusal};
    }
    if (ks_value(now.ks) != ks_value(shown.ks)) s.columns.append({kKs, ks_value(now.ks)});
    if (const QString f = now.text.value(kFiller); !f.trimmed().isEmpty() && f != shown.text.value(kFiller))
        s.columns.append({kFiller, f});
    if (s.columns.isEmpty()) s.refusal = QStringLiteral("바꾼 값이 없어 수정하지 않았습니다.");
    return s;
}

QList<QPair<QString, std::optional<QString>>> row_identity(const MixBoxes& b,
                                                           const std::optional<Division>& division)
{
    QList<QPair<QString, std::optional<QString>>> id;
    for (const char* n : {"MIXCODE", "SPECCODE", "HONKIND", "SEQNO"}) {
        const QString column = QString::fromLatin1(n);
        const QString t = b.text.value(column);
        id.append({column, t.isEmpty() ? std::nullopt : std::optional<QString>(t)});
    }
    if (division) id.append({division->column, division->value});
    return id;
}

QString box_text(const MixColumn& c, const QVariant& stored)
{
    if (stored.isNull()) return {};
    if (c.text) return stored.toString();
    bool ok = false;
    const double v = stored.toDouble(&ok);
    return ok ? num_plain(v) : stored.toString();
}

}  // namespace kv::headoffice
