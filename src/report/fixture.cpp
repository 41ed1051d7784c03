/*
 * Reads a JSON text into the values, main rows, side rows and page options a report is drawn from.
 * Parsing goes from the top-level object down to single cells, and each conversion is told the
 * place it works on, so that its error names the file and the spot. The fixture owns what it has
 * read, and source() hands out plain pointers into it.
 */
#include "report/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/dates.h"
#include "base/error.h"

namespace kv {

namespace {

// Carried through the conversions: `name` goes into the messages, `folder` is where relative file
// paths start.
struct Ctx {
    QString name;
    QString folder;
    [[noreturn]] void fail(const QString& what) const
    {
        throw Error(QStringLiteral("예제 값 파일 %1: %2").arg(name, what));
    }
};

Value to_value(const QJsonValue& j, const Ctx& ctx, const QString& where)
{
    switch (j.type()) {
        case QJsonValue::String:
            return j.toString();
        case QJsonValue::Double:
            return j.toDouble();
        case QJsonValue::Bool:
            return j.toBool();
        case QJsonValue::Null:
            return Value();
        case QJsonValue::Object: {
            const QJsonObject o = j.toObject();
            // The keys are tried in this order, so an object with both `date` and `memo` becomes a
            // date.
            if (o.contains(QLatin1String("date")))
                return Value(parse_date(o.value(QLatin1String("date")).toString()));
            if (o.contains(QLatin1String("memo")))
                return Value::memo(o.value(QLatin1String("memo")).toString());
            if (o.contains(QLatin1String("file"))) {
                // A relative path is resolved against the fixture's folder, not the current
                // directory; an absolute one is taken as it is.
                const QString path =
                    QDir(ctx.folder).absoluteFilePath(o.value(QLatin1String("file")).toString());
                QFile f(path);
                if (!f.open(QIODevice::ReadOnly))
                    ctx.fail(QStringLiteral("%1: 파일 %2을(를) 읽을 수 없습니다").arg(where, path));
                return Value::binary(f.readAll());
            }
            ctx.fail(QStringLiteral("%1: 값 객체는 date, memo, file 중 하나를 가져야 합니다").arg(where));
        }
        // An array ends up here too: it is no single value, so a named array nested deeper than
        // two levels is refused.
        default:
            ctx.fail(QStringLiteral("%1: 값으로 쓸 수 없는 JSON입니다").arg(where));
    }
}

std::unique_ptr<MemoryRows> to_rows(const QJsonValue& j, const Ctx& ctx, const QString& where)
{
    if (!j.isObject())
        ctx.fail(QStringLiteral("%1은(는) alias, fields, data를 가진 객체여야 합니다").arg(where));
    const QJsonObject o = j.toObject();
    const QString alias = o.value(QLatin1String("alias")).toString();
    if (alias.isEmpty()) ctx.fail(QStringLiteral("%1에 alias가 없습니다").arg(where));
    QStringList fields;
    // A missing `fields` or `data` reads as an empty array, so rows written as objects can do
    // without `fields`.
    for (const QJsonValue& f : o.value(QLatin1String("fields")).toArray()) fields << f.toString();
    const QJsonArray data = o.value(QLatin1String("data")).toArray();
    // Rows written as objects add their field names in the order they first appear.
    for (const QJsonValue& r : data)
        if (r.isObject())
            for (const QString& k : r.toObject().keys())
                if (!fields.contains(k, Qt::CaseInsensitive)) fields << k;
    // The field list has to be complete before the first row is built, because cells are placed by
    // their position in it.
    auto rows = std::make_unique<MemoryRows>(alias, fields);
    int n = 0;
    for (const QJsonValue& r : data) {
        ++n;
        const QString at = QStringLiteral("%1의 %2번째 행").arg(where).arg(n);
        QList<Value> row;
        if (r.isArray()) {
            const QJsonArray a = r.toArray();
            // A shorter array is appended as it is; in a longer one the extra values would have no
            // field name.
            if (a.size() > fields.size()) ctx.fail(QStringLiteral("%1: 값이 fields보다 많습니다").arg(at));
            for (int i = 0; i < a.size(); ++i) row << to_value(a[i], ctx, at);
        } else if (r.isObject()) {
            // A field the object lacks becomes empty text, not null: {"b": 1} under the fields a
            // and b gives an empty text and 1.
            const QJsonObject ro = r.toObject();
            for (const QString& f : fields)
                row << (ro.contains(f) ? to_value(ro.value(f), ctx, at) : Value(QString()));
        } else {
            ctx.fail(QStringLiteral("%1은(는) 배열이나 객체여야 합니다").arg(at));
        }
        rows->append(row);
    }
    return rows;
}

}  // namespace

ReportFixture ReportFixture::parse(const QByteArray& json, const QString& name, const QString& folder)
{
    const Ctx ctx{name, folder};
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError) {
        const int line = int(json.left(err.offset).count('\n')) + 1;
        ctx.fail(QStringLiteral("%1행: %2").arg(line).arg(err.errorString()));
    }
    if (!doc.isObject()) ctx.fail(QStringLiteral("JSON 객체가 아닙니다"));
    const QJsonObject top = doc.object();
    ReportFixture fx;
    const QJsonObject values = top.value(QLatin1String("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString where = QStringLiteral("values.%1").arg(it.key());
        if (it.value().isArray()) {
            // A bare value makes a row of one, so [5, 6] becomes two rows of one column and [[1,
            // 2], [3, 4]] two rows of two.
            QList<QList<Value>> rows;
            for (const QJsonValue& r : it.value().toArray()) {
                QList<Value> row;
                if (r.isArray())
                    for (const QJsonValue& c : r.toArray()) row << to_value(c, ctx, where);
                else
                    row << to_value(r, ctx, where);
                rows << row;
            }
            fx.values.set_array(it.key(), rows);
        } else {
            fx.values.set(it.key(), to_value(it.value(), ctx, where));
        }
    }
    // Without a `rows` key the pointer stays null, and source() passes that null on.
    if (top.contains(QLatin1String("rows")))
        fx.rows = to_rows(top.value(QLatin1String("rows")), ctx, QStringLiteral("rows"));
    int b = 0;
    for (const QJsonValue& s : top.value(QLatin1String("beside")).toArray())
        fx.beside.push_back(to_rows(s, ctx, QStringLiteral("beside[%1]").arg(b++)));
    // A missing, non-numeric or fractional count reads as 0.
    fx.options.rows_per_page = top.value(QLatin1String("rows_per_page")).toInt(0);
    return fx;
}

ReportFixture ReportFixture::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("예제 값 파일 %1을(를) 열 수 없습니다").arg(path));
    const QFileInfo fi(path);
    return parse(f.readAll(), fi.fileName(), fi.absolutePath());
}

ReportSource ReportFixture::source() const
{
    ReportSource s;
    s.rows = rows.get();
    for (const auto& b : beside) s.beside << b.get();
    s.values = values.resolver();
    return s;
}

}  // namespace kv
