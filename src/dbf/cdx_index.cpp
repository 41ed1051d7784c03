#include "dbf/cdx_index.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "base/cp949.h"
#include "base/error.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "dbf/byte_order.h"
#include "dbf/dbf_file.h"

namespace kv {

namespace {

constexpr int kPage = 512;
constexpr int kHeader = 1024;      // a header and its expression pool
constexpr int kLeafHead = 24;      // a leaf's fixed part
constexpr int kInteriorHead = 12;  // an interior page's fixed part
constexpr int kDirectoryKey = 10;  // a tag name
constexpr int kLongestKey = 240;
constexpr quint32 kNone = 0xFFFFFFFFu;

// Header fields.
constexpr int kRoot = 0, kFreeList = 4, kKeyLength = 12, kOptions = 14, kSignature = 15;
constexpr int kCollation = 494, kCollationLength = 8, kDescending = 502;
constexpr int kTotalPool = 504, kForPool = 506, kKeyPool = 510, kPool = 512;

// Options.
constexpr quint8 kUnique = 0x01, kHasFor = 0x08, kCompact = 0x20, kCompound = 0x40, kCandidate = 0x80;
constexpr quint8 kKnownOptions = kUnique | kHasFor | kCompact | kCompound | kCandidate;

// Page attributes.
constexpr quint16 kRootPage = 0x01, kLeafPage = 0x02;

// Bits that hold every number up to `v`.
int bits_for(quint64 v)
{
    int b = 1;
    while (b < 64 && (quint64(1) << b) <= v) ++b;
    return b;
}

// The `bits` bits of `v` from bit `from` on (at most 16).
int bits_of(quint64 v, int from, int bits)
{
    return from >= 64 ? 0 : int((v >> from) & ((quint64(1) << bits) - 1));
}

// Keys compared as bytes, then by record number.
bool key_less(const CdxKey& a, const CdxKey& b)
{
    const int c =
        std::memcmp(a.key.constData(), b.key.constData(), size_t(std::min(a.key.size(), b.key.size())));
    if (c != 0) return c < 0;
    if (a.key.size() != b.key.size()) return a.key.size() < b.key.size();
    return a.recno < b.recno;
}

// ---------------------------------------------------------------- reading

struct Reader {
    const QString& path;
    const QByteArray& data;
    int budget;  // pages a walk may still visit: a damaged file that loops ends

    Error bad(const QString& why) const
    {
        return Error(QStringLiteral("색인 파일이 잘못되었습니다: %1 (%2)").arg(path, why));
    }

    const char* page(quint32 offset) const
    {
        if (qint64(offset) + kPage > data.size())
            throw bad(QStringLiteral("%1번지의 페이지가 파일 밖에 있습니다").arg(offset));
        return data.constData() + offset;
    }

    // The keys under page `offset`, in order, appended to `out`.
    void walk(quint32 offset, int key_length, char fill, QList<CdxKey>& out, int depth = 0)
    {
        if (depth > 32 || --budget < 0) throw bad(QStringLiteral("페이지가 서로를 가리킵니다"));
        const char* p = page(offset);
        const quint16 attributes = le16(p);
        const int n = le16(p + 2);
        if (attributes & kLeafPage) {
            const quint32 recno_mask = le32(p + 14);
            const int recno_bits = quint8(p[20]), dup_bits = quint8(p[21]), trail_bits = quint8(p[22]);
            const int bytes = quint8(p[23]);
            if (bytes < 1 || bytes > 8 || recno_bits + dup_bits + trail_bits > bytes * 8 || dup_bits > 16 ||
                trail_bits > 16 || kLeafHead + n * bytes > kPage)
                throw bad(QStringLiteral("%1번지 잎 페이지의 머리가 잘못되었습니다").arg(offset));
            QByteArray previous(key_length, fill);
            int end = kPage;
            for (int i = 0; i < n; ++i) {
                quint64 v = 0;
                for (int b = 0; b < bytes; ++b) v |= quint64(quint8(p[kLeafHead + i * bytes + b])) << (8 * b);
                const quint32 recno = quint32(v) & recno_mask;
                const int dup = bits_of(v, recno_bits, dup_bits);
                const int trail = bits_of(v, recno_bits + dup_bits, trail_bits);
                const int stored = key_length - dup - trail;
                if (stored < 0 || end - stored < kLeafHead + n * bytes)
                    throw bad(QStringLiteral("%1번지 잎 페이지의 %2번째 키가 잘못되었습니다")
                                  .arg(offset)
                                  .arg(i + 1));
                end -= stored;
                CdxKey k;
                k.key = previous.left(dup) + QByteArray(p + end, stored) + QByteArray(trail, fill);
                k.recno = recno;
                previous = k.key;
                out << k;
            }
            return;
        }
        const int entry = key_length + 8;
        if (kInteriorHead + n * entry > kPage)
            throw bad(QStringLiteral("%1번지 페이지의 키 수 %2이(가) 잘못되었습니다").arg(offset).arg(n));
        for (int i = 0; i < n; ++i)
            walk(be32(p + kInteriorHead + i * entry + key_length + 4), key_length, fill, out, depth + 1);
    }
};

QString pool_text(const QByteArray& header, int from)
{
    const int end = int(header.indexOf('\0', kPool + from));
    return QString::fromLatin1(header.mid(kPool + from, (end < 0 ? kHeader : end) - kPool - from)).trimmed();
}

// ---------------------------------------------------------------- keys

// A tag's key or FOR clause that is not computed here.
struct Unsupported {
    QString why;
};

enum class Kind { Text, Number, Date, Logical };

struct Node {
    enum Op { Field, Upper, Str, Dtos, Concat, Deleted, Not } op = Field;
    Kind kind = Kind::Text;
    int field = -1;
    int length = 0;    // the bytes of a text
    int decimals = 0;  // STR's
    std::vector<Node> args;
};

class Parser {
public:
    Parser(const QString& text, const QList<FieldDef>& fields) : s_(text), fields_(fields) {}

    Node key()
    {
        Node n = concat();
        end();
        if (n.kind == Kind::Logical) throw Unsupported{QStringLiteral("논리값 키")};
        return n;
    }

    Node condition()
    {
        Node n = truth();
        end();
        return n;
    }

private:
    void skip()
    {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }
    bool take(QChar c)
    {
        skip();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void expect(QChar c)
    {
        if (!take(c)) throw Unsupported{QStringLiteral("'%1'이(가) 있어야 할 곳: %2").arg(c).arg(rest())};
    }
    void end()
    {
        skip();
        if (i_ < s_.size()) throw Unsupported{QStringLiteral("계산하지 않는 부분: %1").arg(rest())};
    }
    QString rest() const { return i_ < s_.size() ? s_.mid(i_) : QStringLiteral("(끝)"); }
    QString word()
    {
        skip();
        const qsizetype from = i_;
        while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == QLatin1Char('_'))) ++i_;
        return s_.mid(from, i_ - from).toUpper();
    }
    int integer()
    {
        skip();
        const qsizetype from = i_;
        while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
        bool ok = false;
        const int v = s_.mid(from, i_ - from).toInt(&ok);
        if (!ok) throw Unsupported{QStringLiteral("정수가 있어야 할 곳: %1").arg(rest())};
        return v;
    }

    Node field(const QString& name)
    {
        if (name.isEmpty() || name[0].isDigit())
            throw Unsupported{QStringLiteral("계산하지 않는 부분: %1").arg(rest())};
        for (int f = 0; f < fields_.size(); ++f) {
            const FieldDef& fd = fields_[f];
            if (fd.name.compare(name, Qt::CaseInsensitive) != 0) continue;
            Node n;
            n.op = Node::Field;
            n.field = f;
            switch (fd.type) {
                case 'C':
                    n.kind = Kind::Text;
                    n.length = fd.width;
                    return n;
                case 'N':
                case 'F':
                    n.kind = Kind::Number;
                    return n;
                case 'B':
                    if (fd.width != 8) break;
                    n.kind = Kind::Number;
                    return n;
                case 'D':
                    n.kind = Kind::Date;
                    return n;
                case 'L':
                    n.kind = Kind::Logical;
                    return n;
                default:
                    break;
            }
            throw Unsupported{
                QStringLiteral("필드 %1의 형식 '%2'의 키").arg(fd.name, QString(QLatin1Char(fd.type)))};
        }
        throw Unsupported{QStringLiteral("테이블에 없는 필드 %1").arg(name)};
    }

    Node of_kind(Node n, Kind kind, const QString& where)
    {
        if (n.kind != kind) throw Unsupported{QStringLiteral("%1의 인수의 형식").arg(where)};
        return n;
    }

    // Texts joined by '+', or one value of any kind.
    Node concat()
    {
        Node first = atom();
        if (!take(QLatin1Char('+'))) return first;
        Node n;
        n.op = Node::Concat;
        n.kind = Kind::Text;
        n.args.push_back(of_kind(std::move(first), Kind::Text, QStringLiteral("+")));
        do {
            n.args.push_back(of_kind(atom(), Kind::Text, QStringLiteral("+")));
        } while (take(QLatin1Char('+')));
        for (const Node& a : n.args) n.length += a.length;
        return n;
    }

    Node atom()
    {
        if (take(QLatin1Char('('))) {
            Node n = concat();
            expect(QLatin1Char(')'));
            return n;
        }
        const QString name = word();
        if (!take(QLatin1Char('('))) return field(name);
        Node n;
        if (name == QLatin1String("UPPER")) {
            n.op = Node::Upper;
            n.args.push_back(of_kind(concat(), Kind::Text, name));
            n.kind = Kind::Text;
            n.length = n.args[0].length;
        } else if (name == QLatin1String("STR")) {
            n.op = Node::Str;
            n.args.push_back(of_kind(concat(), Kind::Number, name));
            n.kind = Kind::Text;
            n.length = 10;
            if (take(QLatin1Char(','))) {
                n.length = integer();
                if (take(QLatin1Char(','))) n.decimals = integer();
            }
            if (n.length < 1 || n.length > kWidestField || n.decimals > n.length)
                throw Unsupported{
                    QStringLiteral("STR의 길이 %1, 소수 자리 %2").arg(n.length).arg(n.decimals)};
        } else if (name == QLatin1String("DTOS")) {
            n.op = Node::Dtos;
            n.args.push_back(of_kind(concat(), Kind::Date, name));
            n.kind = Kind::Text;
            n.length = 8;
        } else {
            throw Unsupported{QStringLiteral("함수 %1").arg(name.isEmpty() ? rest() : name)};
        }
        expect(QLatin1Char(')'));
        return n;
    }

    // A logical field or DELETED(), or one negated.
    Node truth()
    {
        if (take(QLatin1Char('!'))) return negated(truth());
        skip();
        if (s_.mid(i_, 5).compare(QLatin1String(".NOT."), Qt::CaseInsensitive) == 0) {
            i_ += 5;
            return negated(truth());
        }
        if (take(QLatin1Char('('))) {
            Node n = truth();
            expect(QLatin1Char(')'));
            return n;
        }
        const QString name = word();
        if (name == QLatin1String("NOT")) return negated(truth());
        if (name == QLatin1String("DELETED") && take(QLatin1Char('('))) {
            expect(QLatin1Char(')'));
            Node n;
            n.op = Node::Deleted;
            n.kind = Kind::Logical;
            return n;
        }
        if (take(QLatin1Char('('))) throw Unsupported{QStringLiteral("함수 %1").arg(name)};
        return of_kind(field(name), Kind::Logical, QStringLiteral("FOR"));
    }

    static Node negated(Node inner)
    {
        Node n;
        n.op = Node::Not;
        n.kind = Kind::Logical;
        n.args.push_back(std::move(inner));
        return n;
    }

    const QString s_;
    const QList<FieldDef>& fields_;
    qsizetype i_ = 0;
};

// The values of one record that keys are computed from.
struct Record {
    const DbfFile& table;
    int row;

    const Value& value(int field) const { return table.rows[row][field]; }
};

QByteArray encoded(const QString& text, int code_page)
{
    return code_page == 949 ? to_cp949(text) : text.toLatin1();
}

QByteArray text_of(const Node& n, const Record& r)
{
    switch (n.op) {
        case Node::Field: {
            const Value& v = r.value(n.field);
            QByteArray b = v.is_null() ? QByteArray() : encoded(v.to_text(), r.table.code_page);
            if (b.size() > n.length) b.truncate(n.length);
            return b + QByteArray(n.length - b.size(), ' ');
        }
        case Node::Upper: {
            QByteArray b = text_of(n.args[0], r);
            const bool dbcs = r.table.code_page == 949;
            for (qsizetype i = 0; i < b.size(); ++i) {
                const auto c = quint8(b[i]);
                if (c >= 0x80) {
                    // A Korean character's second byte may look like a letter: it stays.
                    if (dbcs) {
                        if (c >= 0x81) ++i;
                        continue;
                    }
                    // Which letters a one-byte code page folds is the peer's to know.
                    throw Unsupported{QStringLiteral("UPPER에 들어가는 한 바이트 코드 페이지의 문자 0x%1")
                                          .arg(c, 2, 16, QLatin1Char('0'))};
                }
                if (c >= 'a' && c <= 'z') b[i] = char(c - 'a' + 'A');
            }
            return b;
        }
        case Node::Str: {
            const Value& v = r.value(n.args[0].field);  // a number is a field's
            return num_to_text(v.is_null() ? 0.0 : v.to_number(), n.length, n.decimals).toLatin1();
        }
        case Node::Dtos: {
            const QDate d = r.value(n.args[0].field).to_date();  // so is a date
            return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' ');
        }
        case Node::Concat: {
            QByteArray b;
            for (const Node& a : n.args) b += text_of(a, r);
            return b;
        }
        default:
            return {};
    }
}

bool truth_of(const Node& n, const Record& r)
{
    switch (n.op) {
        case Node::Not:
            return !truth_of(n.args[0], r);
        case Node::Deleted:
            return r.row < r.table.deleted.size() && r.table.deleted[r.row];
        default: {
            const Value& v = r.value(n.field);
            return !v.is_null() && v.to_bool();
        }
    }
}

// A double as eight bytes that order as the numbers do: big-endian, the sign bit set for
// zero and above, every bit turned for a negative number.
QByteArray number_key(double v)
{
    if (v == 0) v = 0.0;  // -0 orders as 0
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    bits = v >= 0 ? bits | (quint64(1) << 63) : ~bits;
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; ++i) b[i] = char((bits >> (56 - 8 * i)) & 0xFF);
    return b;
}

QByteArray key_of(const Node& n, const Record& r)
{
    switch (n.kind) {
        case Kind::Number: {
            const Value& v = r.value(n.field);
            return number_key(v.is_null() ? 0.0 : v.to_number());
        }
        case Kind::Date: {
            const QDate d = r.value(n.field).to_date();
            return number_key(d.isValid() ? double(d.toJulianDay()) : 0.0);
        }
        default:
            return text_of(n, r);
    }
}

// ---------------------------------------------------------------- writing

// The pages of one tree, laid from file offset `base`: the leaves in key order, then each level
// above them, the root last.
struct Tree {
    QByteArray pages;
    quint32 root = 0;
};

// How a leaf keeps `key` after `previous` (none for the leaf's first key): the bytes it
// shares with it at the start and the fill bytes at its end are left out. The shared bytes
// stop where the key before ends its own bytes, so a reader that puts another byte for the
// left-out end still reads every key whole.
struct Compacted {
    int dup = 0, trail = 0;
};

int trailing(const QByteArray& key, char fill)
{
    int n = 0;
    while (n < key.size() && key[key.size() - 1 - n] == fill) ++n;
    return n;
}

Compacted compacted(const QByteArray* previous, const QByteArray& key, char fill)
{
    Compacted c;
    c.trail = trailing(key, fill);
    if (!previous) return c;
    const int most = int(key.size()) - std::max(c.trail, trailing(*previous, fill));
    while (c.dup < most && (*previous)[c.dup] == key[c.dup]) ++c.dup;
    return c;
}

Tree tree_of(const QList<CdxKey>& keys, int key_length, char fill, quint32 base)
{
    Tree t;
    quint32 highest = 1;
    for (const CdxKey& k : keys) highest = std::max(highest, k.recno);
    const int count_bits = bits_for(quint64(key_length));
    const int bytes = std::max(3, (bits_for(highest) + 2 * count_bits + 7) / 8);
    const int recno_bits = bytes * 8 - 2 * count_bits;
    const quint32 recno_mask = recno_bits >= 32 ? kNone : (quint32(1) << recno_bits) - 1;

    QList<QByteArray> pages;
    QList<CdxKey> level;  // the last key of each page of a level
    // One leaf of keys[from, to).
    auto leaf = [&](qsizetype from, qsizetype to) {
        QByteArray p(kPage, '\0');
        char* d = p.data();
        put_le16(d, kLeafPage);
        put_le16(d + 2, quint16(to - from));
        put_le32(d + 14, recno_mask);
        d[18] = char((1 << count_bits) - 1);
        d[19] = char((1 << count_bits) - 1);
        d[20] = char(recno_bits);
        d[21] = char(count_bits);
        d[22] = char(count_bits);
        d[23] = char(bytes);
        int end = kPage;
        for (qsizetype i = from; i < to; ++i) {
            const QByteArray& key = keys[i].key;
            const Compacted c = compacted(i > from ? &keys[i - 1].key : nullptr, key, fill);
            const int stored = key_length - c.dup - c.trail;
            end -= stored;
            std::memcpy(d + end, key.constData() + c.dup, size_t(stored));
            const quint64 v = quint64(keys[i].recno) | quint64(c.dup) << recno_bits |
                              quint64(c.trail) << (recno_bits + count_bits);
            for (int b = 0; b < bytes; ++b)
                d[kLeafHead + (i - from) * bytes + b] = char((v >> (8 * b)) & 0xFF);
        }
        put_le16(d + 12, quint16(end - kLeafHead - (to - from) * bytes));
        pages << p;
        level << (to > from ? keys[to - 1] : CdxKey{});
    };
    // As many keys to a leaf as it holds.
    qsizetype from = 0;
    int used = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Compacted c = compacted(i > from ? &keys[i - 1].key : nullptr, keys[i].key, fill);
        const int need = bytes + key_length - c.dup - c.trail;
        if (i > from && used + need > kPage - kLeafHead) {
            leaf(from, i);
            from = i--;  // this key again, as the first of the next leaf
            used = 0;
            continue;
        }
        used += need;
    }
    leaf(from, keys.size());

    // Neighbours on each level, and the levels above the leaves.
    const int per_interior = (kPage - kInteriorHead) / (key_length + 8);
    qsizetype level_first = 0;  // the index of the level's first page
    for (;;) {
        const qsizetype n = level.size();
        for (qsizetype i = 0; i < n; ++i) {
            char* d = pages[level_first + i].data();
            put_le32(d + 4, i == 0 ? kNone : base + quint32(level_first + i - 1) * kPage);
            put_le32(d + 8, i == n - 1 ? kNone : base + quint32(level_first + i + 1) * kPage);
        }
        if (n == 1) break;
        const qsizetype parents = (n + per_interior - 1) / per_interior;
        QList<CdxKey> above;
        const qsizetype next_first = pages.size();
        for (qsizetype p = 0; p < parents; ++p) {
            const qsizetype a = n * p / parents, b = n * (p + 1) / parents;
            QByteArray page(kPage, '\0');
            char* d = page.data();
            put_le16(d + 2, quint16(b - a));
            for (qsizetype c = a; c < b; ++c) {
                char* e = d + kInteriorHead + (c - a) * (key_length + 8);
                std::memcpy(e, level[c].key.constData(), size_t(key_length));
                put_be32(e + key_length, level[c].recno);
                put_be32(e + key_length + 4, base + quint32(level_first + c) * kPage);
            }
            pages << page;
            above << level[b - 1];
        }
        level = above;
        level_first = next_first;
    }
    char* root = pages.last().data();
    put_le16(root, quint16(le16(root) | kRootPage));
    t.root = base + quint32(pages.size() - 1) * kPage;
    for (const QByteArray& p : pages) t.pages += p;
    return t;
}

// A header with its tree: root where the tree's is, no free page.
QByteArray pointed(QByteArray header, quint32 root)
{
    put_le32(header.data() + kRoot, root);
    put_le32(header.data() + kFreeList, kNone);
    return header;
}

QByteArray new_header(int key_length, quint8 options, const QByteArray& key, const QByteArray& for_clause,
                      bool descending)
{
    QByteArray h(kHeader, '\0');
    char* d = h.data();
    put_le16(d + kKeyLength, quint16(key_length));
    d[kOptions] = char(options);
    d[kSignature] = 1;
    put_le16(d + kDescending, descending ? 1 : 0);
    const int key_pool = key.isEmpty() ? 0 : int(key.size()) + 1;
    const int for_pool = for_clause.isEmpty() ? 0 : int(for_clause.size()) + 1;
    put_le16(d + kTotalPool, quint16(key_pool + for_pool));
    put_le16(d + kForPool, quint16(for_pool));
    put_le16(d + kKeyPool, quint16(key_pool));
    std::memcpy(d + kPool, key.constData(), size_t(key.size()));
    std::memcpy(d + kPool + key.size() + 1, for_clause.constData(), size_t(for_clause.size()));
    return h;
}

}  // namespace

CdxIndex CdxIndex::read(const QString& path_in)
{
    CdxIndex x;
    x.path = find_path_ci(path_in);
    QFile f(x.path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("색인 파일을 열 수 없습니다: %1 (%2)").arg(x.path, f.errorString()));
    x.data_ = f.readAll();
    Reader r{x.path, x.data_, 1 << 20};
    if (x.data_.size() < kHeader + kPage) throw r.bad(QStringLiteral("머리가 잘렸습니다"));
    x.directory_header = x.data_.left(kHeader);
    const quint8 options = quint8(x.directory_header[kOptions]);
    const int name_length = le16(x.directory_header.constData() + kKeyLength);
    if ((options & (kCompact | kCompound)) != (kCompact | kCompound) || name_length < 1 ||
        name_length > kLongestKey)
        throw Error(QStringLiteral("복합 색인 파일(.cdx)이 아닙니다: %1").arg(x.path));
    QList<CdxKey> names;
    r.walk(le32(x.directory_header.constData() + kRoot), name_length, ' ', names);
    for (const CdxKey& n : names) {
        if (qint64(n.recno) + kHeader > x.data_.size())
            throw r.bad(QStringLiteral("태그 %1의 머리가 파일 밖에 있습니다")
                            .arg(QString::fromLatin1(n.key).trimmed()));
        CdxTag t;
        QByteArray name = n.key;
        while (!name.isEmpty() && (name.back() == ' ' || name.back() == '\0')) name.chop(1);
        t.name = QString::fromLatin1(name);
        t.header = x.data_.mid(n.recno, kHeader);
        const char* h = t.header.constData();
        t.key_length = le16(h + kKeyLength);
        const quint8 o = quint8(h[kOptions]);
        t.unique = o & kUnique;
        t.candidate = o & kCandidate;
        t.descending = le16(h + kDescending) != 0;
        t.key_expression = pool_text(t.header, 0);
        const int key_end = int(t.header.indexOf('\0', kPool));
        if (o & kHasFor) t.for_expression = pool_text(t.header, key_end < 0 ? kPool : key_end + 1 - kPool);
        t.collation = QString::fromLatin1(t.header.mid(kCollation, kCollationLength))
                          .remove(QLatin1Char('\0'))
                          .trimmed();
        x.tags << t;
    }
    return x;
}

CdxTag CdxIndex::make_tag(const QString& name, const QString& key_expression, int key_length,
                          const QString& for_expression, bool unique, bool candidate, bool descending)
{
    CdxTag t{
        name.toUpper(), key_expression, for_expression, key_length, unique, candidate, descending, {}, {}};
    const quint8 options = kCompact | kCompound | (unique ? kUnique : 0) | (candidate ? kCandidate : 0) |
                           (for_expression.isEmpty() ? 0 : kHasFor);
    t.header =
        new_header(key_length, options, key_expression.toLatin1(), for_expression.toLatin1(), descending);
    return t;
}

QList<CdxKey> CdxIndex::keys(const QString& tag, char fill) const
{
    for (const CdxTag& t : tags) {
        if (t.name.compare(tag, Qt::CaseInsensitive) != 0) continue;
        Reader r{path, data_, 1 << 20};
        QList<CdxKey> out;
        r.walk(le32(t.header.constData() + kRoot), t.key_length, fill, out);
        return out;
    }
    throw Error(QStringLiteral("색인 %1에 태그 %2이(가) 없습니다").arg(path, tag));
}

QByteArray CdxIndex::rebuilt(const QByteArray& table) const
{
    const DbfFile records = DbfFile::parse(table, path);

    // Each tag's keys for the records, in order.
    struct Built {
        QList<CdxKey> keys;
        char fill = ' ';
    };
    QList<Built> built;
    for (const CdxTag& tag : tags) {
        const QString what = tag.for_expression.isEmpty()
                                 ? tag.key_expression
                                 : QStringLiteral("%1 FOR %2").arg(tag.key_expression, tag.for_expression);
        auto refuse = [&](const QString& why) {
            return Error(QStringLiteral("색인 %1의 태그 %2(%3)을(를) 새 행에 맞게 다시 만들 수 없습니다: %4")
                             .arg(path, tag.name, what, why));
        };
        Built b;
        try {
            const quint8 options = quint8(tag.header[kOptions]);
            if (tag.key_length < 1 || tag.key_length > kLongestKey)
                throw Unsupported{QStringLiteral("키 길이 %1").arg(tag.key_length)};
            if ((options & ~kKnownOptions) || !(options & kCompact))
                throw Unsupported{QStringLiteral("색인 옵션 0x%1").arg(options, 2, 16, QLatin1Char('0'))};
            if (!tag.collation.isEmpty() &&
                tag.collation.compare(QLatin1String("MACHINE"), Qt::CaseInsensitive) != 0)
                throw Unsupported{QStringLiteral("정렬 방식 %1").arg(tag.collation)};
            const Node key = Parser(tag.key_expression, records.fields).key();
            std::optional<Node> condition;
            if (!tag.for_expression.isEmpty())
                condition = Parser(tag.for_expression, records.fields).condition();
            const int length = key.kind == Kind::Text ? key.length : 8;
            if (length != tag.key_length)
                throw Unsupported{QStringLiteral("머리의 키 길이 %1이(가) 식이 만드는 %2바이트와 다릅니다")
                                      .arg(tag.key_length)
                                      .arg(length)};
            b.fill = key.kind == Kind::Text ? ' ' : '\0';
            for (int row = 0; row < records.count(); ++row) {
                const Record rec{records, row};
                if (condition && !truth_of(*condition, rec)) continue;
                b.keys << CdxKey{key_of(key, rec), quint32(row + 1)};
            }
        } catch (const Unsupported& u) {
            throw refuse(u.why);
        }
        std::stable_sort(b.keys.begin(), b.keys.end(), key_less);
        for (qsizetype i = 1; i < b.keys.size(); ++i) {
            if (b.keys[i].key != b.keys[i - 1].key) continue;
            if (tag.candidate) {
                QByteArray shown = b.keys[i].key;
                while (shown.endsWith(b.fill)) shown.chop(1);
                throw refuse(QStringLiteral("%1번과 %2번 행의 키가 같습니다 ('%3')")
                                 .arg(b.keys[i - 1].recno)
                                 .arg(b.keys[i].recno)
                                 .arg(b.fill == ' ' ? (records.code_page == 949 ? from_cp949(shown)
                                                                                : QString::fromLatin1(shown))
                                                    : QString::fromLatin1(shown.toHex())));
            }
            if (tag.unique) b.keys.removeAt(i--);
        }
        built << b;
    }

    // The directory first, then each tag's header and tree in the directory's order. The
    // directory's pages hold the offsets of the tags' headers, which follow those pages: laid
    // again until their number holds.
    const int name_length =
        directory_header.isEmpty() ? kDirectoryKey : le16(directory_header.constData() + kKeyLength);
    QList<CdxKey> names;  // record numbers: the tags' places in `tags`
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const QByteArray name = tags[i].name.toLatin1().left(name_length);
        names << CdxKey{name + QByteArray(name_length - name.size(), ' '), quint32(i)};
    }
    std::sort(names.begin(), names.end(), key_less);
    QList<Tree> trees;
    QList<CdxKey> directory_keys;
    Tree directory;
    for (qsizetype directory_pages = 1;;) {
        trees.clear();
        directory_keys.clear();
        quint32 offset = quint32(kHeader + directory_pages * kPage);
        for (const CdxKey& n : names) {
            directory_keys << CdxKey{n.key, offset};
            trees << tree_of(built[n.recno].keys, tags[n.recno].key_length, built[n.recno].fill,
                             offset + kHeader);
            offset += quint32(kHeader + trees.last().pages.size());
        }
        directory = tree_of(directory_keys, name_length, ' ', kHeader);
        if (directory.pages.size() == directory_pages * kPage) break;
        directory_pages = directory.pages.size() / kPage;
    }
    QByteArray out = pointed(directory_header.isEmpty()
                                 ? new_header(kDirectoryKey, kCompact | kCompound | kCandidate, {}, {}, false)
                                 : directory_header,
                             directory.root);
    out += directory.pages;
    for (qsizetype i = 0; i < names.size(); ++i) {
        out += pointed(tags[names[i].recno].header, trees[i].root);
        out += trees[i].pages;
    }
    return out;
}

}  // namespace kv
