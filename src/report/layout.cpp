/*
 * Reads, edits and writes a print form kept as text, one record per line. Parsing cuts a line into
 * tokens, finds the record kind and stores each value through LayoutRecord::set(), while comment
 * and blank lines travel with the record that follows them. Writing goes the other way and leaves
 * out most values that equal the defaults. The first record is the environment record, whose
 * multi-line text holds the printer, paper and orientation settings. The editing methods change
 * the records in memory, and save() puts them on disk.
 */
#include "report/layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

#include "base/error.h"

namespace kv {

namespace {

// The record kinds as the file names them.
struct Kind {
    const char* word;
    int objtype;
    const char* korean;
};
// One table serves both directions: parse() finds a kind by its word, to_text() by its number, and
// messages use the Korean name. Words are matched exactly, so `Text` is unknown.
constexpr Kind kKinds[] = {
    {"env", objtype::Env, "환경"},         {"band", objtype::Band, "밴드"},
    {"text", objtype::Text, "텍스트"},     {"field", objtype::Field, "필드"},
    {"line", objtype::Line, "선"},         {"box", objtype::Box, "상자"},
    {"picture", objtype::Picture, "그림"}, {"approval", objtype::Approval, "결재란"},
};

const Kind* kind_of_word(const QString& w)
{
    for (const Kind& k : kKinds)
        if (w == QLatin1String(k.word)) return &k;
    return nullptr;
}
const Kind* kind_of_type(int t)
{
    for (const Kind& k : kKinds)
        if (k.objtype == t) return &k;
    return nullptr;
}

// Tells parse() how to treat a value. Int, Double and Bool are converted there; Text, Style, Align
// and Pen go on as text, and set() turns the last three into their stored form.
enum class FType { Int, Double, Text, Style, Align, Pen, Bool };
struct FieldDesc {
    const char* name;
    FType type;
};
// Order of the fields in the file and in field_names().
constexpr FieldDesc kFields[] = {
    {"objtype", FType::Int}, {"objcode", FType::Int},  {"vpos", FType::Int},    {"hpos", FType::Int},
    {"width", FType::Int},   {"height", FType::Int},   {"expr", FType::Text},   {"font", FType::Text},
    {"size", FType::Double}, {"style", FType::Style},  {"align", FType::Align}, {"dec", FType::Int},
    {"pen", FType::Double},  {"penstyle", FType::Pen}, {"radius", FType::Int},  {"fill", FType::Text},
    {"file", FType::Text},   {"stretch", FType::Bool},
};

// Ignores case, so callers go on with the `name` of the returned entry, the lower-case spelling
// that get() and set() compare with.
const FieldDesc* field_desc(const QString& name)
{
    for (const FieldDesc& f : kFields)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

QString align_name(Align a)
{
    switch (a) {
        case Align::Center:
            return QStringLiteral("center");
        case Align::Right:
            return QStringLiteral("right");
        default:
            return QStringLiteral("left");
    }
}
// An unknown word gives no value, which set() turns into an error. `centre` is read too, but saved
// as `center`.
std::optional<Align> align_of(const QString& s)
{
    const QString t = s.trimmed().toLower();
    if (t == u"left") return Align::Left;
    if (t == u"center" || t == u"centre") return Align::Center;
    if (t == u"right") return Align::Right;
    return std::nullopt;
}
QString pen_name(PenStyle p)
{
    switch (p) {
        case PenStyle::Dash:
            return QStringLiteral("dash");
        case PenStyle::Dot:
            return QStringLiteral("dot");
        default:
            return QStringLiteral("solid");
    }
}
std::optional<PenStyle> pen_of(const QString& s)
{
    const QString t = s.trimmed().toLower();
    if (t == u"solid") return PenStyle::Solid;
    if (t == u"dash") return PenStyle::Dash;
    if (t == u"dot") return PenStyle::Dot;
    return std::nullopt;
}
// The letters come in the fixed order b, i, u, so a style read as `ub` is saved as `bu`.
QString style_letters(int st)
{
    QString s;
    if (st & fontstyle::Bold) s += u'b';
    if (st & fontstyle::Italic) s += u'i';
    if (st & fontstyle::Underline) s += u'u';
    return s;
}
// Letters may repeat, since the bits are or-ed. Empty text means no style, and one unknown letter
// voids the whole value.
std::optional<int> style_of(const QString& s)
{
    int st = 0;
    for (QChar c : s.trimmed().toLower()) {
        if (c == u'b')
            st |= fontstyle::Bold;
        else if (c == u'i')
            st |= fontstyle::Italic;
        else if (c == u'u')
            st |= fontstyle::Underline;
        else
            return std::nullopt;
    }
    return st;
}

QString num_text(double v)
{
    // Whole numbers are printed as integers to avoid an exponent: 12.0 gives 12, while 0.25 stays
    // 0.25. Below 1e15 the value is sure to fit a qint64.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 12);
}

QStringList env_lines(const QString& text)
{
    // The two-character break has to come first, or a \r\n would count as two breaks and yield an
    // extra empty line.
    static const QRegularExpression eol(QStringLiteral("\r\n|\n|\r"));
    return text.split(eol);
}

}  // namespace

Value LayoutRecord::get(const QString& field) const
{
    const FieldDesc* f = field_desc(field);
    if (!f) throw Error(QStringLiteral("인쇄 양식 레코드에 \"%1\" 필드가 없습니다").arg(field));
    const QString n = QString::fromLatin1(f->name);
    if (n == u"objtype") return objtype;
    if (n == u"objcode") return objcode;
    if (n == u"expr") return expr;
    if (n == u"vpos") return vpos;
    if (n == u"hpos") return hpos;
    if (n == u"height") return height;
    if (n == u"width") return width;
    if (n == u"font") return font;
    if (n == u"size") return size;
    if (n == u"style") return style;
    // Alignment and pen style are returned as words and style as a number; set() takes these
    // forms, so a value from get() can be put back.
    if (n == u"align") return align_name(align);
    if (n == u"dec") return dec;
    if (n == u"pen") return pen;
    if (n == u"penstyle") return pen_name(penstyle);
    if (n == u"radius") return radius;
    if (n == u"fill") return fill;
    if (n == u"file") return file;
    // Reached for `stretch` alone, since field_desc() has refused unknown names. A field added to
    // kFields needs its own branch here and in set(), or it would be handled as `stretch`.
    return stretch;  // "stretch"
}

void LayoutRecord::set(const QString& field, const Value& v)
{
    const FieldDesc* f = field_desc(field);
    if (!f) throw Error(QStringLiteral("인쇄 양식 레코드에 \"%1\" 필드가 없습니다").arg(field));
    const QString n = QString::fromLatin1(f->name);
    // Rounds half away from zero: 2.5 is stored as 3 and -2.5 as -3.
    auto as_int = [&] { return int(std::llround(v.to_number())); };
    auto bad = [&] {
        return Error(
            QStringLiteral("인쇄 양식 레코드의 \"%1\" 필드에 맞지 않는 값: \"%2\"").arg(n, v.to_text()));
    };
    if (n == u"objtype")
        objtype = as_int();
    else if (n == u"objcode")
        objcode = as_int();
    else if (n == u"expr")
        expr = v.to_text();
    else if (n == u"vpos")
        vpos = as_int();
    else if (n == u"hpos")
        hpos = as_int();
    else if (n == u"height")
        height = as_int();
    else if (n == u"width")
        width = as_int();
    else if (n == u"font")
        font = v.to_text();
    else if (n == u"size")
        size = v.to_number();
    else if (n == u"style")
        style = v.type() == ValueType::Number ? as_int() : style_of(v.to_text()).value_or(-1);
    else if (n == u"align") {
        // Tested before the assignment, so a wrong word leaves the old alignment in place.
        auto a = align_of(v.to_text());
        if (!a) throw bad();
        align = *a;
    } else if (n == u"dec")
        dec = as_int();
    else if (n == u"pen")
        pen = v.to_number();
    else if (n == u"penstyle") {
        auto p = pen_of(v.to_text());
        if (!p) throw bad();
        penstyle = *p;
    } else if (n == u"radius")
        radius = as_int();
    else if (n == u"fill")
        fill = v.to_text();
    else if (n == u"file")
        file = v.to_text();
    else
        stretch = v.type() == ValueType::Logical ? v.to_bool() : v.to_number() != 0;
    // Style text with an unknown letter arrives as -1 and is caught here, along with numbers
    // beyond the three style bits. The style becomes 0 before the throw, so a record used after
    // the error still holds a valid one.
    if (style < 0 || style > 7) {
        style = 0;
        throw bad();
    }
}

QStringList LayoutRecord::field_names()
{
    QStringList names;
    for (const FieldDesc& f : kFields) names << QString::fromLatin1(f.name);
    return names;
}

// Builds a short label from the kind and what tells the record apart: the code of a band, the file
// of a picture, or the first 40 characters of the expression. A picture with both shows its file.
QString LayoutRecord::describe() const
{
    const Kind* k = kind_of_type(objtype);
    QString s = k ? QString::fromUtf8(k->korean) : QStringLiteral("개체 %1").arg(objtype);
    if (objtype == objtype::Band) return s + QStringLiteral(" %1").arg(objcode);
    if (objtype == objtype::Picture && !file.isEmpty()) return s + QStringLiteral(" \"%1\"").arg(file);
    if ((objtype == objtype::Field || objtype == objtype::Text || objtype == objtype::Picture) &&
        !expr.isEmpty())
        return s + QStringLiteral(" \"%1\"").arg(expr.left(40));
    return s;
}

// ---- Parsing ----

namespace {

struct Token {
    QString key;  // empty for a bare word
    QString value;
};

// Splits one line into a bare word and key=value pairs; a '#' that begins a token starts
// the comment, returned in `note`. Throws a plain message (the caller adds the place).
QList<Token> tokenize(const QString& line, QString& note)
{
    QList<Token> out;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        while (i < n && line[i].isSpace()) ++i;
        if (i >= n) break;
        // A '#' starts a comment only at the beginning of a token; in `fill=#abc` it belongs to
        // the value.
        if (line[i] == u'#') {
            note = line.mid(i + 1).trimmed();
            break;
        }
        int start = i;
        while (i < n && !line[i].isSpace() && line[i] != u'=') ++i;
        Token t;
        QString word = line.mid(start, i - start);
        if (i < n && line[i] == u'=') {
            ++i;
            t.key = word;
            if (t.key.isEmpty()) throw QStringLiteral("'=' 앞에 필드 이름이 없습니다");
            if (i < n && line[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    QChar c = line[i++];
                    if (c == u'"') {
                        closed = true;
                        break;
                    }
                    // The character after a backslash is taken as it is, apart from n, t and r, so
                    // an escaped quote does not end the text. This undoes quote(), and the two
                    // must change together.
                    if (c == u'\\' && i < n) {
                        QChar e = line[i++];
                        if (e == u'n')
                            t.value += u'\n';
                        else if (e == u't')
                            t.value += u'\t';
                        else if (e == u'r')
                            t.value += u'\r';
                        else
                            t.value += e;
                    } else {
                        t.value += c;
                    }
                }
                if (!closed) throw QStringLiteral("따옴표가 닫히지 않았습니다");
                // Without this test `expr="a"size=9` would be read as two fields.
                if (i < n && !line[i].isSpace())
                    throw QStringLiteral("닫는 따옴표 뒤에 공백이 없습니다: \"%1\"").arg(t.key);
            } else {
                // An unquoted value runs to the next space and may be empty: `expr=` sets an empty
                // text.
                int vs = i;
                while (i < n && !line[i].isSpace()) ++i;
                t.value = line.mid(vs, i - vs);
            }
        } else {
            t.value = word;
        }
        out << t;
    }
    return out;
}

// Line breaks have to be escaped because a record is one line of the file: an environment text of
// two lines, A and B, is written as "A\nB".
QString quote(const QString& s)
{
    QString q = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == u'"' || c == u'\\')
            q += u'\\', q += c;
        else if (c == u'\n')
            q += QStringLiteral("\\n");
        else if (c == u'\r')
            q += QStringLiteral("\\r");
        else if (c == u'\t')
            q += QStringLiteral("\\t");
        else
            q += c;
    }
    return q + u'"';
}

}  // namespace

Layout Layout::parse(const QString& text, const QString& name, const QString& folder)
{
    Layout lay;
    lay.name_ = name;
    lay.folder_ = folder;
    // Comment and blank lines since the last record. They become the `lead` of the next record or,
    // after the last one, the tail of the layout.
    QStringList pending;
    const QStringList lines = env_lines(text);
    for (int ln = 0; ln < lines.size(); ++ln) {
        const QString& line = lines[ln];
        auto fail = [&](const QString& what) {
            return Error(QStringLiteral("인쇄 양식 %1 %2행: %3").arg(name).arg(ln + 1).arg(what));
        };
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) {
            pending << line;
            continue;
        }
        QString note;
        QList<Token> toks;
        try {
            toks = tokenize(line, note);
        } catch (const QString& msg) {
            // The tokenizer knows neither the layout nor the line, so its message is completed
            // here. The kind is taken from the raw line, because a failed call returns no tokens.
            const Kind* k = kind_of_word(trimmed.section(u' ', 0, 0));
            throw fail(k ? QString::fromUtf8(k->korean) + QStringLiteral(": ") + msg : msg);
        }
        if (toks.isEmpty() || !toks.first().key.isEmpty())
            throw fail(QStringLiteral(
                "줄은 개체 종류(env, band, text, field, line, box, picture)로 시작해야 합니다"));
        const Kind* kind = kind_of_word(toks.first().value);
        if (!kind) throw fail(QStringLiteral("알 수 없는 개체 종류 \"%1\"").arg(toks.first().value));
        LayoutRecord r;
        r.objtype = kind->objtype;
        r.line = ln + 1;
        r.note = note;
        r.lead = pending;
        pending.clear();
        const QString what = QString::fromUtf8(kind->korean);
        for (int t = 1; t < toks.size(); ++t) {
            const Token& tok = toks[t];
            if (tok.key.isEmpty())
                throw fail(QStringLiteral("%1: \"%2\"에 '='와 값이 없습니다").arg(what, tok.value));
            const FieldDesc* f = field_desc(tok.key);
            // The first word has already fixed the type, so `objtype` as a key is refused like an
            // unknown field.
            if (!f || QLatin1String(f->name) == QLatin1String("objtype"))
                throw fail(QStringLiteral("%1: 알 수 없는 필드 \"%2\"").arg(what, tok.key));
            if (QLatin1String(f->name) == QLatin1String("objcode") && r.objtype != objtype::Band)
                throw fail(QStringLiteral("%1: objcode는 밴드에만 씁니다").arg(what));
            bool ok = true;
            Value v;
            switch (f->type) {
                case FType::Int: {
                    // toInt refuses fractions, so `vpos=12.5` stops the load and is not rounded,
                    // although set() itself would round it.
                    int x = tok.value.toInt(&ok);
                    v = x;
                    break;
                }
                case FType::Double: {
                    double x = tok.value.toDouble(&ok);
                    v = x;
                    break;
                }
                case FType::Bool:
                    // Just 0 and 1 pass; a word such as `true` is an error.
                    ok = tok.value == u"0" || tok.value == u"1";
                    v = tok.value == u"1";
                    break;
                default:
                    v = tok.value;
            }
            if (!ok)
                throw fail(QStringLiteral("%1: \"%2\"의 값 \"%3\"이(가) 숫자가 아닙니다")
                               .arg(what, tok.key, tok.value));
            try {
                // The error from set() does not know the line, so it is replaced by one that names
                // line, kind and field.
                r.set(QString::fromLatin1(f->name), v);
            } catch (const Error&) {
                throw fail(QStringLiteral("%1: \"%2\"의 값 \"%3\"을(를) 쓸 수 없습니다")
                               .arg(what, tok.key, tok.value));
            }
        }
        // Tested after the whole line has been read, since `objcode` may stand anywhere among the
        // pairs.
        if (r.objtype == objtype::Band && r.objcode != bandcode::PageHeader &&
            r.objcode != bandcode::Detail && r.objcode != bandcode::PageFooter)
            throw fail(QStringLiteral(
                "밴드의 objcode는 1(페이지 머리), 4(본문), 7(페이지 바닥) 중 하나여야 합니다"));
        // An env line passes only while no record is stored, which rules out a late one and a
        // second one alike.
        if (r.objtype == objtype::Env && !lay.records_.isEmpty())
            throw fail(QStringLiteral("env 레코드는 첫 레코드로 한 번만 올 수 있습니다"));
        lay.records_ << r;
    }
    lay.tail_ = pending;
    // The first record is always the environment record, so that the print dialog finds
    // the printer line where it expects it.
    if (lay.records_.isEmpty() || lay.records_.first().objtype != objtype::Env) {
        // The added record has no lead lines: comments above the first written record stay with
        // that record, so to_text() puts them below the new env line.
        LayoutRecord env;
        env.objtype = objtype::Env;
        lay.records_.prepend(env);
    }
    return lay;
}

Layout Layout::load(const QString& path)
{
    const QFileInfo fi(path);
    // Cuts the last extension only, so `a.b.layout` gets the name `a.b`.
    const QString name = fi.completeBaseName();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("인쇄 양식 %1을(를) 열 수 없습니다: %2").arg(name, path));
    const QByteArray bytes = f.readAll();
    auto text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Decoding puts U+FFFD in place of invalid bytes. If the text has one that the bytes do not
    // spell out themselves, the file is in another encoding, and a later save would lose its
    // characters.
    if (text.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD"))
        throw Error(QStringLiteral("인쇄 양식 %1이(가) UTF-8 텍스트가 아닙니다: %2").arg(name, path));
    return parse(text, name, fi.absolutePath());
}

QString Layout::find(const QString& print_folder, const QString& name)
{
    const QDir dir(print_folder);
    const QString want = name + QStringLiteral(".layout");
    const QString exact = dir.filePath(want);
    // The exact name wins; the scan below helps where the file system tells upper from lower case.
    // When nothing matches, the result is an empty path, not an error.
    if (QFileInfo::exists(exact)) return exact;
    for (const QString& e : dir.entryList(QDir::Files))
        if (e.compare(want, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return {};
}

void Layout::copy_file(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("인쇄 양식을 복사할 수 없습니다: %1을(를) 열 수 없습니다").arg(from));
    // Everything is read before the target is opened, and QSaveFile replaces the target at
    // commit(), so a failure on the way leaves an existing file as it was. The bytes are not
    // parsed, so the copy is exact even for a layout that parse() would refuse.
    const QByteArray bytes = in.readAll();
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw Error(QStringLiteral("인쇄 양식을 복사할 수 없습니다: %1에 쓸 수 없습니다").arg(to));
}

QString Layout::to_text() const
{
    QString out;
    for (const LayoutRecord& r : records_) {
        for (const QString& l : r.lead) out += l + u'\n';
        const Kind* k = kind_of_type(r.objtype);
        QString line = k ? QString::fromLatin1(k->word) : QStringLiteral("text");
        // A fresh record supplies the defaults to compare with. A value left out below is read
        // back as the default, so changing a default in LayoutRecord also changes what saved files
        // mean.
        const LayoutRecord def;
        auto add = [&](const char* key, const QString& v) { line += u' ' + QLatin1String(key) + u'=' + v; };
        if (r.objtype == objtype::Band) add("objcode", QString::number(r.objcode));
        // Position and size are written even when zero, except for the env record, which shows
        // them only when they are set.
        if (r.objtype != objtype::Env) {
            add("vpos", QString::number(r.vpos));
            add("hpos", QString::number(r.hpos));
            add("width", QString::number(r.width));
            add("height", QString::number(r.height));
        } else {
            if (r.vpos) add("vpos", QString::number(r.vpos));
            if (r.hpos) add("hpos", QString::number(r.hpos));
            if (r.width) add("width", QString::number(r.width));
            if (r.height) add("height", QString::number(r.height));
        }
        // Text, field and env records show an empty expression as `expr=""`; the other kinds leave
        // it out.
        if (!r.expr.isEmpty() || r.objtype == objtype::Text || r.objtype == objtype::Field ||
            r.objtype == objtype::Env)
            add("expr", quote(r.expr));
        if (r.font != def.font) add("font", quote(r.font));
        if (r.size != def.size) add("size", num_text(r.size));
        if (r.style != def.style) add("style", style_letters(r.style));
        if (r.align != def.align) add("align", align_name(r.align));
        if (r.dec != def.dec) add("dec", QString::number(r.dec));
        if (r.pen != def.pen) add("pen", num_text(r.pen));
        if (r.penstyle != def.penstyle) add("penstyle", pen_name(r.penstyle));
        if (r.radius != def.radius) add("radius", QString::number(r.radius));
        if (r.fill != def.fill) add("fill", quote(r.fill));
        if (r.file != def.file) add("file", quote(r.file));
        if (r.stretch != def.stretch) add("stretch", r.stretch ? QStringLiteral("1") : QStringLiteral("0"));
        if (!r.note.isEmpty()) line += QStringLiteral("  # ") + r.note;
        out += line + u'\n';
    }
    // Text that ends in a line break splits into one last empty line, which parse() keeps in the
    // tail. Without the trim that follows, each load and save would add a blank line.
    for (const QString& l : tail_) out += l + u'\n';
    // A file ends with one line break, however many blank lines followed the last record.
    while (out.endsWith(QStringLiteral("\n\n"))) out.chop(1);
    return out;
}

void Layout::save(const QString& path) const
{
    QSaveFile f(path);
    const QByteArray bytes = to_text().toUtf8();
    // The new file takes its place at commit(); if opening, writing or committing fails, the
    // previous file stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Error(QStringLiteral("인쇄 양식 %1을(를) 저장할 수 없습니다: %2").arg(name_, path));
}

void Layout::shift(int top, int left)
{
    // A page header band shrinks by the two amounts, while the other records move up and left by
    // them. shift(100, 50) turns a header height of 2000 into 1900 and moves a field from vpos
    // 500, hpos 300 to 400, 250.
    for (LayoutRecord& r : records_) {
        if (r.objcode == bandcode::PageHeader) {
            r.height -= top;
            r.width -= left;
        } else {
            r.vpos -= top;
            r.hpos -= left;
        }
    }
}

void Layout::blank(const QStringList& kept, const QString& blank_expr, bool pictures)
{
    for (LayoutRecord& r : records_) {
        // With `pictures` set, a picture without a file name gets the blank expression; one that
        // names a file is left alone.
        if (pictures && r.objtype == objtype::Picture && r.file.isEmpty()) {
            r.expr = blank_expr;
            continue;
        }
        if (r.objtype != objtype::Field) continue;
        bool keep = false;
        // `kept` holds beginnings of expressions, compared with case: `yang` keeps `yang1` but not
        // `YANG1`.
        for (const QString& k : kept)
            if (r.expr.startsWith(k, Qt::CaseSensitive)) {
                keep = true;
                break;
            }
        if (!keep) {
            r.expr = blank_expr;
            r.objcode = 0;
        }
    }
}

QString Layout::env_text() const { return records_.isEmpty() ? QString() : records_.first().expr; }

void Layout::set_env_text(const QString& text)
{
    // parse() sees to an env record; a layout that lacks one gets it here, so the text never
    // overwrites the expression of another kind of record.
    if (records_.isEmpty() || records_.first().objtype != objtype::Env) {
        LayoutRecord env;
        env.objtype = objtype::Env;
        records_.prepend(env);
    }
    records_.first().expr = text;
}

QString Layout::device() const
{
    // Takes the first line that contains the word, in either case, and returns what follows its
    // first '='. set_device() finds its line by the same test, so it replaces the one read here.
    for (const QString& l : env_lines(env_text()))
        if (l.contains(QLatin1String("DEVICE"), Qt::CaseInsensitive)) {
            const int eq = l.indexOf(u'=');
            return eq < 0 ? QString() : l.mid(eq + 1).trimmed();
        }
    return {};
}

void Layout::set_device(const QString& printer)
{
    const QString text = env_text();
    // Splitting an empty text would give one empty line and leave a stray break after the new
    // printer line.
    QStringList lines = text.isEmpty() ? QStringList() : env_lines(text);
    const QString line = QStringLiteral("DEVICE=") + printer;
    bool done = false;
    for (QString& l : lines)
        if (l.contains(QLatin1String("DEVICE"), Qt::CaseInsensitive)) {
            l = line;
            done = true;
            break;
        }
    // A layout without a printer line gets one, so that the printer choice is kept.
    if (!done) lines.prepend(line);
    // The lines are joined with \n, whichever kind of break they had before.
    set_env_text(lines.join(u'\n'));
}

std::optional<int> Layout::footer_height() const
{
    // Stops at the first page footer, the same record that set_footer_height() changes. No value
    // means there is none, a case in which the setter throws.
    for (const LayoutRecord& r : records_)
        if (r.objcode == bandcode::PageFooter) return r.height;
    return std::nullopt;
}

void Layout::set_footer_height(int height)
{
    for (LayoutRecord& r : records_)
        if (r.objcode == bandcode::PageFooter) {
            r.height = height;
            return;
        }
    throw Error(QStringLiteral("인쇄 양식 %1에 페이지 바닥(objcode 7) 밴드가 없습니다").arg(name_));
}

namespace {
// Compares the whole key, where device() looks for a word anywhere in the line. The first match
// wins, and lines without '=' or with nothing before it are passed over.
QString env_value(const QString& env, const QString& key)
{
    for (const QString& l : env_lines(env)) {
        const int eq = l.indexOf(u'=');
        if (eq > 0 && l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return l.mid(eq + 1).trimmed();
    }
    return {};
}
}  // namespace

QPageSize Layout::page_size() const
{
    // toInt gives 0 for a missing or unreadable entry, which ends at A4 like the other numbers
    // without a case.
    switch (env_value(env_text(), QStringLiteral("PAPERSIZE")).toInt()) {
        case 1:
            return QPageSize(QPageSize::Letter);
        case 5:
            return QPageSize(QPageSize::Legal);
        case 8:
            return QPageSize(QPageSize::A3);
        case 11:
            return QPageSize(QPageSize::A5);
        case 12:
            return QPageSize(QPageSize::JisB4);
        case 13:
            return QPageSize(QPageSize::JisB5);
        default:
            return QPageSize(QPageSize::A4);
    }
}

QPageLayout::Orientation Layout::orientation() const
{
    // A missing or unreadable entry counts as 0 and so gives portrait.
    return env_value(env_text(), QStringLiteral("ORIENTATION")).toInt() == 1 ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait;
}

QSizeF Layout::paper_units() const
{
    // Millimetres are exact for the ISO and JIS sizes; inches are rounded to two places.
    QSizeF in = page_size().size(QPageSize::Millimeter) / 25.4 * kUnitsPerInch;
    // The page sizes are upright, so landscape swaps width and height. A4 is 210 by 297 mm, about
    // 8.27 by 11.69 inches; in landscape it becomes 11.69 by 8.27, both times kUnitsPerInch.
    return orientation() == QPageLayout::Landscape ? in.transposed() : in;
}

}  // namespace kv
