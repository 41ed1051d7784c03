#include "shell/mixdesign/saved_arrays.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <optional>

#include "base/error.h"
#include "base/paths.h"

namespace kv {

namespace {

QJsonValue to_json(const Value& v)
{
    switch (v.type()) {
        case ValueType::Null:
            return QJsonValue(QJsonValue::Null);
        case ValueType::Number:
            return QJsonValue(v.to_number());
        default:
            return QJsonValue(v.to_text());
    }
}

// An element as the array's place takes it; nothing for one of another kind.
std::optional<Value> from_json(const QJsonValue& j, bool number)
{
    if (j.isNull()) return Value();
    if (number && j.isDouble()) return Value(j.toDouble());
    if (!number && j.isString()) return Value(j.toString());
    return std::nullopt;
}

}  // namespace

SavedArray SavedArray::blank(const QString& name, int rows, int columns)
{
    SavedArray a;
    a.name = name;
    a.rows = rows;
    a.columns = columns;
    a.elements = QList<QList<Value>>(rows, QList<Value>(columns));
    return a;
}

Value SavedArray::at(int row, int column) const
{
    if (row < 1 || row > rows || column < 1 || column > columns) return {};
    return elements[row - 1][column - 1];
}

void SavedArray::put(int row, int column, const Value& v)
{
    if (row < 1 || row > rows || column < 1 || column > columns) return;
    elements[row - 1][column - 1] = v;
}

QList<SavedArray> blank_saved_arrays()
{
    return {SavedArray::blank(QStringLiteral("XX"), 3, 8),  SavedArray::blank(QStringLiteral("YY"), 3, 8),
            SavedArray::blank(QStringLiteral("ARP"), 3, 8), SavedArray::blank(QStringLiteral("SLP"), 3, 8),
            SavedArray::blank(QStringLiteral("WKP"), 3, 8), SavedArray::blank(QStringLiteral("WCB"), 3, 4),
            SavedArray::blank(QStringLiteral("SAB"), 3, 4), SavedArray::blank(QStringLiteral("BSL"), 4, 9),
            SavedArray::blank(QStringLiteral("BAI"), 6, 6), SavedArray::blank(QStringLiteral("BWR"), 3, 8),
            SavedArray::blank(QStringLiteral("WWB"), 3, 1)};
}

QString saved_array_path(const QString& folder, const QString& name, const QString& n)
{
    return find_path_ci(QDir(folder).filePath(QStringLiteral("MEM_%1%2.json").arg(name, n.trimmed())));
}

bool saved_element_is_number(const QString& name, int row, int column)
{
    if (name == QLatin1String("WKP")) return false;
    if (name == QLatin1String("BSL")) return column == 1 || column == 5 || column == 6;
    if (name == QLatin1String("BAI")) return row <= 3;
    return true;
}

void write_saved_arrays(const QString& folder, const QString& n, const QList<SavedArray>& arrays,
                        const QStringList& keep)
{
    if (!QFileInfo(folder).isDir() && !make_shared_folder(folder))
        throw Error(QStringLiteral("배합 배열 폴더를 만들 수 없습니다: ") + folder);
    for (const SavedArray& a : arrays) {
        if (keep.contains(a.name)) continue;
        QJsonArray rows;
        for (const QList<Value>& r : a.elements) {
            QJsonArray row;
            for (const Value& v : r) row.append(to_json(v));
            rows.append(row);
        }
        QJsonObject o;
        o.insert(QStringLiteral("array"), a.name);
        o.insert(QStringLiteral("rows"), a.rows);
        o.insert(QStringLiteral("columns"), a.columns);
        o.insert(QStringLiteral("elements"), rows);
        const QString path = saved_array_path(folder, a.name, n);
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            throw Error(
                QStringLiteral("배합 배열 파일을 쓸 수 없습니다: %1 (%2)").arg(path, f.errorString()));
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        if (!f.commit())
            throw Error(
                QStringLiteral("배합 배열 파일을 쓸 수 없습니다: %1 (%2)").arg(path, f.errorString()));
        share_with_group(path);
    }
}

QStringList read_saved_arrays(const QString& folder, const QString& n, QList<SavedArray>& arrays)
{
    QStringList bad;
    for (SavedArray& a : arrays) {
        const QString path = saved_array_path(folder, a.name, n);
        QFile f(path);
        if (!f.exists()) continue;
        if (!f.open(QIODevice::ReadOnly)) {
            bad << path;
            continue;
        }
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        const QJsonObject o = doc.object();
        const QJsonArray rows = o.value(QStringLiteral("elements")).toArray();
        bool ok = err.error == QJsonParseError::NoError && doc.isObject() &&
                  o.value(QStringLiteral("array")).toString() == a.name &&
                  o.value(QStringLiteral("rows")).toInt() == a.rows &&
                  o.value(QStringLiteral("columns")).toInt() == a.columns && rows.size() == a.rows;
        for (int r = 0; ok && r < rows.size(); ++r) ok = rows[r].toArray().size() == a.columns;
        // Every element of the kind its place holds, or the whole file is in doubt.
        QList<QList<Value>> read(a.rows, QList<Value>(a.columns));
        for (int r = 0; ok && r < a.rows; ++r) {
            const QJsonArray row = rows[r].toArray();
            for (int c = 0; ok && c < a.columns; ++c) {
                const std::optional<Value> v =
                    from_json(row[c], saved_element_is_number(a.name, r + 1, c + 1));
                if (v)
                    read[r][c] = *v;
                else
                    ok = false;
            }
        }
        if (!ok) {
            bad << path;
            continue;
        }
        a.elements = read;
    }
    return bad;
}

QString saved_array_name(const QString& path)
{
    static const QRegularExpression re(QStringLiteral("^MEM_([A-Z]+?)(\\d*)\\.json$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(QFileInfo(path).fileName());
    if (!m.hasMatch()) return {};
    const QString name = m.captured(1).toUpper();
    for (const SavedArray& a : blank_saved_arrays())
        if (a.name == name) return name;
    return {};
}

QString set_aside_saved_array(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int k = 2; QFileInfo::exists(aside); ++k)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(k);
    if (!QFile::rename(path, aside))
        throw Error(QStringLiteral("손상된 배합 배열 파일을 옮길 수 없습니다: ") + path);
    return aside;
}

}  // namespace kv
