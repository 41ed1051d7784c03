#include "net/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include "base/cp949.h"

namespace kv {

namespace {

// Older files were written in the Windows code page; our own in UTF-8.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return from_cp949(bytes);
}

struct IniLines {
    QStringList lines;
    QString eol = QStringLiteral("\n");
};

IniLines load(const QString& path)
{
    IniLines r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return r;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QString text = decode(bytes);
    if (text.contains(QLatin1String("\r\n"))) r.eol = QStringLiteral("\r\n");
    r.lines = text.split(QLatin1Char('\n'));
    for (QString& l : r.lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!r.lines.isEmpty() && r.lines.last().isEmpty()) r.lines.removeLast();
    return r;
}

// The section a line opens ("[Main]" gives "Main"), or a null string.
QString section_of(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return {};
    return t.mid(1, t.size() - 2).trimmed();
}

bool is_key_line(const QString& line, const QString& key, QString* value = nullptr)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';'))) return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0) return false;
    if (value) {
        QString v = line.mid(eq + 1).trimmed();
        if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) ||
                              (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

}  // namespace

QString ini_read(const QString& path, const QString& section, const QString& key, const QString& fallback)
{
    const IniLines ini = load(path);
    bool in = false;
    for (const QString& line : ini.lines) {
        const QString s = section_of(line);
        if (!s.isNull()) {
            in = s.compare(section.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString v;
        if (in && is_key_line(line, key, &v)) return v;
    }
    return fallback;
}

namespace {

// The value as written: a value that reading would change (blanks at either end, or a quote
// at either end, which reading takes off) goes inside one more pair of double quotes, so it
// reads back exactly as it was given.
QString written_value(const QString& value)
{
    if (value.isEmpty()) return value;
    auto changed = [](QChar c) { return c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\''); };
    if (changed(value.front()) || changed(value.back())) return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

}  // namespace

bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    IniLines ini = load(path);
    const QString entry = key.trimmed() + QLatin1Char('=') + written_value(value);
    int section_at = -1;  // the line of the section's header
    int insert_at = -1;   // after the section's last non-blank line
    bool done = false;
    for (int i = 0; i < ini.lines.size() && !done; ++i) {
        const QString s = section_of(ini.lines[i]);
        if (!s.isNull()) {
            if (section_at >= 0) break;  // the next section: the key was not there
            if (s.compare(section.trimmed(), Qt::CaseInsensitive) == 0) {
                section_at = i;
                insert_at = i + 1;
            }
            continue;
        }
        if (section_at < 0) continue;
        if (is_key_line(ini.lines[i], key)) {
            ini.lines[i] = entry;
            done = true;
        } else if (!ini.lines[i].trimmed().isEmpty()) {
            insert_at = i + 1;
        }
    }
    if (!done) {
        if (section_at >= 0) {
            ini.lines.insert(insert_at, entry);
        } else {
            if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty()) ini.lines.append(QString());
            ini.lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
            ini.lines.append(entry);
        }
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray out = (ini.lines.join(ini.eol) + ini.eol).toUtf8();
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace kv
