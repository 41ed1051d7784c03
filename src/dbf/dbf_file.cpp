#include "dbf/dbf_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "dbf/byte_order.h"

namespace kv {

namespace {

// A warning that the records or values read may not be all the file holds, or not what it
// holds: kept in `doubts` as well as in `warnings`.
struct Doubt {
    DbfFile& t;
    Doubt& operator<<(const QString& s)
    {
        t.warnings << s;
        t.doubts << s;
        return *this;
    }
};

constexpr int kHeaderSize = 32;
constexpr int kFieldSize = 32;
constexpr int kBacklinkSize = 263;  // Visual FoxPro's database back link after the field list
constexpr char kEndMarker = 0x1A;
constexpr int kFptBlock = 64;   // FoxPro's default memo block size
constexpr int kDbtBlock = 512;  // dBase III's fixed memo block size

bool is_vfp(quint8 version) { return version == 0x30 || version == 0x31 || version == 0x32; }

bool known_version(quint8 v)
{
    return v == DbfFile::kDbase3 || v == DbfFile::kDbase3Memo || v == DbfFile::kFoxPro2Memo ||
           v == DbfFile::kVisualFoxPro || v == DbfFile::kVisualFoxProAutoinc;
}

QString decode(std::string_view b, int code_page);
QString decode(const QByteArray& bytes, int code_page)
{
    return code_page == 949 ? from_cp949(bytes) : QString::fromLatin1(bytes);
}

QByteArray encode(const QString& text, int code_page)
{
    if (code_page == 949) return to_cp949(text);
    QByteArray out = text.toLatin1();  // characters above U+00FF become '?'
    return out;
}

// The head of `text` that fits in `width` bytes of the code page, never splitting a character.
QByteArray encode_cut(const QString& text, int width, int code_page)
{
    if (code_page == 949) return to_cp949(cp949_cut(text, width));
    return encode(text, code_page).left(width);
}

bool blank(char c) { return c == ' ' || c == '\0'; }

std::string_view rtrim_blanks(std::string_view b)
{
    while (!b.empty() && blank(b.back())) b.remove_suffix(1);
    return b;
}

std::string_view trim_blanks(std::string_view b)
{
    while (!b.empty() && blank(b.front())) b.remove_prefix(1);
    return rtrim_blanks(b);
}

QString decode(std::string_view b, int code_page)
{
    if (code_page == 949) {
        for (char c : b)
            if (static_cast<unsigned char>(c) >= 0x80)
                return from_cp949(QByteArray(b.data(), qsizetype(b.size())));
    }
    return QString::fromLatin1(b.data(), qsizetype(b.size()));
}

// A number as DBF numeric fields write it: optional sign, digits, optional point and
// digits, and for floats an exponent. Anything else is not a number.
bool parse_number(std::string_view t, double* out)
{
    size_t i = 0;
    const size_t n = t.size();
    bool negative = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    int digits = 0;
    int frac = 0;
    quint64 mantissa = 0;
    auto digit = [&] {
        if (digits < 19) mantissa = mantissa * 10 + quint64(t[i] - '0');
        ++digits;
        ++i;
    };
    while (i < n && t[i] >= '0' && t[i] <= '9') digit();
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') digit(), ++frac;
    }
    if (digits == 0) return false;
    bool exponent = false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < n && (t[i] == '-' || t[i] == '+')) ++i;
        int ed = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++ed;
        if (ed == 0) return false;
    }
    if (i != n) return false;
    double v = 0;
    // Most fields: an exact integer below 2^53 divided by an exact power of ten is the
    // correctly rounded double, as from_chars would give, at a fraction of its cost.
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!exponent && digits <= 15 && frac <= 22) {
        v = double(mantissa) / kPow10[frac];
        if (negative) v = -v;
    } else {
        if (t.front() == '+') t.remove_prefix(1);  // from_chars takes no leading '+'
        const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
        if (res.ec != std::errc()) return false;
    }
    *out = v == 0.0 ? 0.0 : v;
    return true;
}

QString field_names_text(const QList<FieldDef>& fields)
{
    QStringList names;
    for (const auto& f : fields) names << f.name;
    return names.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- memo files

class MemoReader {
public:
    MemoReader(const QString& dbf_path, quint8 version, const QString& field_for_error)
    {
        const QFileInfo fi(dbf_path);
        dbt_ = version == DbfFile::kDbase3Memo;
        const QString base = fi.path() + QLatin1Char('/') + fi.completeBaseName();
        path_ = find_path_ci(base + (dbt_ ? QStringLiteral(".dbt") : QStringLiteral(".fpt")));
        QFile f(path_);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(
                QStringLiteral("메모 파일을 열 수 없습니다: %1 (필드 %2)").arg(path_, field_for_error));
        data_ = f.readAll();
        if (dbt_) {
            block_ = kDbtBlock;
        } else {
            if (data_.size() < 8) throw Error(QStringLiteral("메모 파일의 머리가 잘렸습니다: %1").arg(path_));
            block_ = be16(data_.constData() + 6);  // in bytes
            if (block_ == 0) block_ = 1;
        }
    }

    QString path() const { return path_; }

    // The bytes of memo `block`; throws for a block outside the file.
    QByteArray get(quint32 block, const QString& where) const
    {
        const qint64 off = qint64(block) * block_;
        if (off < 512 || off >= data_.size())  // block 0 and the header hold no memo
            throw Error(QStringLiteral("메모 블록 %1이(가) 메모 파일 밖에 있습니다: %2 (%3)")
                            .arg(block)
                            .arg(path_, where));
        if (dbt_) {
            // dBase III ends a memo with 0x1A (twice); a missing terminator ends at the file's end.
            const qsizetype end = data_.indexOf(kEndMarker, off);
            return data_.mid(off, end < 0 ? -1 : end - off);
        }
        if (off + 8 > data_.size())
            throw Error(
                QStringLiteral("메모 블록 %1의 머리가 잘렸습니다: %2 (%3)").arg(block).arg(path_, where));
        const quint32 len = be32(data_.constData() + off + 4);
        if (qint64(len) > data_.size() - off - 8)
            throw Error(QStringLiteral("메모 블록 %1의 길이가 메모 파일을 넘습니다: %2 (%3)")
                            .arg(block)
                            .arg(path_, where));
        return data_.mid(off + 8, len);
    }

private:
    QString path_;
    QByteArray data_;
    qint64 block_ = kFptBlock;
    bool dbt_ = false;
};

class MemoWriter {
public:
    explicit MemoWriter(bool dbt) : dbt_(dbt)
    {
        data_ = QByteArray(dbt_ ? kDbtBlock : 512, '\0');
        next_ = dbt_ ? 1 : 512 / kFptBlock;
    }
    // Goes on after the blocks of an existing memo file, which stay where they are.
    MemoWriter(bool dbt, const QByteArray& existing) : MemoWriter(dbt)
    {
        if (existing.size() < (dbt_ ? 8 : 8)) return;
        if (!dbt_) {
            const int size = be16(existing.constData() + 6);
            if (size > 0) block_ = size;
        }
        const quint32 next = dbt_ ? le32(existing.constData()) : be32(existing.constData());
        const qint64 end = qint64(next) * block_;
        if (next == 0 || end < qint64(dbt_ ? kDbtBlock : 512) || end > qint64(existing.size()) + block_)
            return;
        data_ = existing.left(end);
        if (data_.size() < end) data_.append(end - data_.size(), '\0');
        next_ = next;
    }

    // Stores one memo and returns its block number; 0 for an empty memo.
    quint32 put(const QByteArray& bytes, bool text)
    {
        if (bytes.isEmpty()) return 0;
        const quint32 block = next_;
        const int size = dbt_ ? kDbtBlock : block_;
        QByteArray rec;
        if (dbt_) {
            rec = bytes + QByteArray(2, kEndMarker);
        } else {
            rec = QByteArray(8, '\0');
            put_be32(rec.data(), text ? 1 : 0);
            put_be32(rec.data() + 4, quint32(bytes.size()));
            rec += bytes;
        }
        const qsizetype blocks = (rec.size() + size - 1) / size;
        rec.append(blocks * size - rec.size(), '\0');
        data_ += rec;
        next_ += quint32(blocks);
        return block;
    }

    QByteArray finish() const
    {
        QByteArray out = data_;
        if (dbt_) {
            put_le32(out.data(), next_);
            out[16] = 0x03;
        } else {
            put_be32(out.data(), next_);
            put_be16(out.data() + 6, quint16(block_));
        }
        return out;
    }

private:
    bool dbt_;
    int block_ = kFptBlock;
    QByteArray data_;
    quint32 next_;
};

// ---------------------------------------------------------------- reading

struct FieldLayout {
    FieldDef def;
    int offset = 0;     // within the record, after the deleted flag
    int null_bit = -1;  // bit in _NullFlags of a nullable field
};

// What a malformed file is reported as.
Error bad_file(const DbfFile& t, const QString& why)
{
    return Error(QStringLiteral("DBF 파일이 잘못되었습니다: %1 (%2)").arg(t.path, why));
}

struct Header {
    quint32 count = 0;  // the records the header claims
    int header_len = 0;
    int record_len = 0;
};

// The fixed header: version, last update, code page, the lengths.
Header read_header(const QByteArray& data, DbfFile& t)
{
    const char* p = data.constData();
    const qint64 size = data.size();
    auto bad = [&](const QString& why) { return bad_file(t, why); };
    if (size < kHeaderSize + 1) throw bad(QStringLiteral("머리가 잘렸습니다"));
    t.version = quint8(p[0]);
    if (!known_version(t.version))
        throw bad(QStringLiteral("알 수 없는 형식 0x%1").arg(t.version, 2, 16, QLatin1Char('0')));
    {
        const QDate d(1900 + quint8(p[1]), quint8(p[2]), quint8(p[3]));
        t.last_update = d.isValid() ? d : QDate();
    }
    Header h;
    h.count = le32(p + 4);
    h.header_len = le16(p + 8);
    h.record_len = le16(p + 10);
    const int header_len = h.header_len, record_len = h.record_len;
    t.code_page_mark = quint8(p[29]);
    t.code_page = (t.code_page_mark == 0x79 || t.code_page_mark == 0x4E) ? 949 : 0;
    if (header_len < kHeaderSize + 1 || header_len > size)
        throw bad(
            QStringLiteral("머리 길이 %1이(가) 파일 크기 %2와 맞지 않습니다").arg(header_len).arg(size));
    if (record_len < 1) throw bad(QStringLiteral("레코드 길이가 0입니다"));

    return h;
}

struct Fields {
    QList<FieldLayout> layout;
    int null_flags_offset = -1;
    int null_flags_width = 0;
};

// The field descriptors up to the 0x0D terminator, checked against the record length.
Fields read_fields(const QByteArray& data, const Header& h, DbfFile& t)
{
    const char* p = data.constData();
    const int header_len = h.header_len, record_len = h.record_len;
    auto bad = [&](const QString& why) { return bad_file(t, why); };
    Fields out;
    QList<FieldLayout>& layout = out.layout;
    int& null_flags_offset = out.null_flags_offset;
    int& null_flags_width = out.null_flags_width;
    int offset = 1;
    int nullable = 0;
    int pos = kHeaderSize;
    for (;; pos += kFieldSize) {
        if (pos >= header_len) throw bad(QStringLiteral("필드 목록의 끝 표시(0x0D)가 없습니다"));
        if (p[pos] == 0x0D) break;
        if (pos + kFieldSize > header_len) throw bad(QStringLiteral("필드 목록의 끝 표시(0x0D)가 없습니다"));
        const char* d = p + pos;
        const int name_len = int(strnlen(d, 11));
        FieldDef fd;
        fd.name = decode(QByteArray(d, name_len), t.code_page).trimmed();
        fd.type = char(std::toupper(static_cast<unsigned char>(d[11])));
        fd.width = quint8(d[16]);
        fd.decimals = quint8(d[17]);
        const quint8 flags = quint8(d[18]);
        const int field_no = int(layout.size()) + 1;
        if (fd.name.isEmpty()) throw bad(QStringLiteral("%1번째 필드의 이름이 없습니다").arg(field_no));
        if (fd.width == 0) throw bad(QStringLiteral("필드 %1의 폭이 0입니다").arg(fd.name));
        if (fd.type == '0') {  // Visual FoxPro's hidden null flags
            null_flags_offset = offset;
            null_flags_width = fd.width;
            offset += fd.width;
            continue;
        }
        const int fixed = [&] {
            switch (fd.type) {
                case 'D':
                case 'T':
                case 'B':
                case 'Y':
                    return fd.type == 'B' && fd.width != 8 ? -2 : 8;
                case 'L':
                    return 1;
                case 'I':
                    return 4;
                case 'M':
                case 'G':
                    return -2;  // 10 digits or a 4-byte number
                case 'C':
                case 'N':
                case 'F':
                    return -1;
                default:
                    return 0;
            }
        }();
        if (fixed == 0)
            throw bad(QStringLiteral("필드 %1의 형식 '%2'은(는) 읽을 수 없습니다")
                          .arg(fd.name, QString(QLatin1Char(fd.type ? fd.type : '?'))));
        if (fixed > 0 && fd.width != fixed)
            throw bad(QStringLiteral("필드 %1(%2)의 폭 %3이(가) 잘못되었습니다")
                          .arg(fd.name, QString(QLatin1Char(fd.type)))
                          .arg(fd.width));
        if (fixed == -2 && fd.width != 4 && fd.width != 10)
            throw bad(QStringLiteral("필드 %1(%2)의 폭 %3이(가) 잘못되었습니다")
                          .arg(fd.name, QString(QLatin1Char(fd.type)))
                          .arg(fd.width));
        if (fd.type == 'C' && !is_vfp(t.version) && t.version != DbfFile::kFoxPro2Memo && fd.decimals > 0) {
            // Clipper's long texts keep the high byte of the width in the decimals.
            fd.width += fd.decimals * 256;
            fd.decimals = 0;
        }
        if (fd.type != 'N' && fd.type != 'F' && fd.type != 'B') fd.decimals = 0;
        for (const auto& other : layout)
            if (other.def.name.compare(fd.name, Qt::CaseInsensitive) == 0)
                Doubt{t} << QStringLiteral("필드 이름 %1이(가) 두 번 있습니다").arg(fd.name);
        FieldLayout fl;
        fl.def = fd;
        fl.offset = offset;
        if (is_vfp(t.version) && (flags & 0x02)) fl.null_bit = nullable++;
        offset += fd.width;
        layout << fl;
    }
    if (layout.isEmpty()) throw bad(QStringLiteral("필드가 하나도 없습니다"));
    if (offset > record_len)
        throw bad(
            QStringLiteral("필드 폭의 합 %1이(가) 레코드 길이 %2보다 깁니다").arg(offset).arg(record_len));
    if (offset < record_len)
        Doubt{t}
            << QStringLiteral("레코드 길이 %1이(가) 필드 폭의 합 %2보다 깁니다").arg(record_len).arg(offset);
    if (nullable > null_flags_width * 8) throw bad(QStringLiteral("널 표시 필드가 없거나 짧습니다"));
    return out;
}

// The records to read: the header's count as far as the file holds complete records, with a
// warning for each way the file's end disagrees with it.
qint64 record_count(const QByteArray& data, const Header& h, DbfFile& t)
{
    const char* p = data.constData();
    const qint64 size = data.size();
    const quint32 header_count = h.count;
    const int header_len = h.header_len, record_len = h.record_len;
    const qint64 room = (size - header_len) / record_len;
    qint64 count = header_count;
    if (qint64(header_count) > room) {
        Doubt{t} << QStringLiteral("머리의 레코드 수 %1이(가) 파일 크기와 맞지 않아 %2개만 읽었습니다")
                        .arg(header_count)
                        .arg(room);
        count = room;
    }
    const qint64 data_end = qint64(header_len) + count * record_len;
    if (data_end < size && p[data_end] == kEndMarker) {
        if (size - data_end - 1 >= record_len)
            Doubt{t} << QStringLiteral("머리의 레코드 수 %1 뒤에 %2바이트가 더 있습니다")
                            .arg(header_count)
                            .arg(size - data_end - 1);
    } else if (data_end >= size || qint64(header_count) > room) {
        t.warnings << QStringLiteral("파일 끝 표시(0x1A)가 없습니다");  // many writers leave it out
    } else {
        Doubt{t} << QStringLiteral("머리의 레코드 수 %1 뒤에 파일 끝 표시 없이 %2바이트가 더 있습니다")
                        .arg(header_count)
                        .arg(size - data_end);
    }
    return count;
}

// One field's value of a record; memo fields are read through `memo`, opened on first use.
Value read_value(const FieldLayout& fl, const char* rec, int null_flags_offset, int recno, DbfFile& t,
                 std::unique_ptr<MemoReader>& memo)
{
    const FieldDef& fd = fl.def;
    const char* b = rec + fl.offset;
    const std::string_view raw(b, size_t(fd.width));
    auto where = [&] { return QStringLiteral("필드 %1, %2번 레코드").arg(fd.name).arg(recno); };
    auto bad_value = [&](const QString& what) {
        return Error(QStringLiteral("DBF 파일의 값이 잘못되었습니다: %1 (%2: %3 '%4')")
                         .arg(t.path, where(), what, decode(trim_blanks(raw), t.code_page)));
    };
    if (fl.null_bit >= 0) {
        const quint8 bits = quint8(rec[null_flags_offset + fl.null_bit / 8]);
        if (bits & (1 << (fl.null_bit % 8))) return Value();
    }
    switch (fd.type) {
        case 'C':
            return Value(decode(rtrim_blanks(raw), t.code_page));
        case 'N':
        case 'F': {
            const std::string_view txt = trim_blanks(raw);
            double v = 0;
            if (txt.empty()) {
                return Value();  // blank: no number was written (peers read it as 0)
            } else if (txt.find_first_not_of('*') == std::string_view::npos) {
                // What FoxPro stores for a number too wide for its field: the value is lost.
                Doubt{t} << QStringLiteral("%1: 넘친 숫자(*)를 0으로 읽었습니다").arg(where());
                return Value(0.0);
            } else if (parse_number(txt, &v)) {
                return Value(v);
            } else {
                throw bad_value(QStringLiteral("숫자가 아닙니다"));
            }
        }
        case 'D': {
            const std::string_view txt = trim_blanks(raw);
            if (txt.empty() || txt == "00000000") {
                return Value::blank_date();
            }
            bool digits = txt.size() == 8;
            for (char c : txt) digits = digits && c >= '0' && c <= '9';
            auto num = [&](size_t from, size_t len) {
                int v = 0;
                for (size_t k = from; k < from + len; ++k) v = v * 10 + (txt[k] - '0');
                return v;
            };
            const QDate d = digits ? QDate(num(0, 4), num(4, 2), num(6, 2)) : QDate();
            if (!d.isValid()) throw bad_value(QStringLiteral("날짜가 아닙니다"));
            return Value(d);
        }
        case 'L': {
            const char c = raw[0];
            if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
                return Value(true);
            else if (c == 'F' || c == 'f' || c == 'N' || c == 'n' || c == ' ' || c == '?' || c == '\0')
                return Value(false);
            else
                throw bad_value(QStringLiteral("논리값이 아닙니다"));
        }
        case 'T': {
            const quint32 jd = le32(b);
            const quint32 ms = le32(b + 4);
            if (jd == 0 || trim_blanks(raw).empty()) {
                return Value(QDateTime());
            }
            const QDate d = QDate::fromJulianDay(jd);
            if (!d.isValid() || ms >= 86400000u) throw bad_value(QStringLiteral("날짜시간이 아닙니다"));
            return Value(QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms))));
        }
        case 'I':
            return Value(double(qint32(le32(b))));
        case 'B':
            if (fd.width == 8) {
                double v;
                std::memcpy(&v, b, 8);  // little-endian IEEE double, as on every target we build for
                return Value(v);
            }
            [[fallthrough]];  // dBase's binary memo: a block number like M and G
        case 'M':
        case 'G': {
            quint32 block = 0;
            if (fd.width == 4) {
                block = le32(b);
            } else {
                const std::string_view txt = trim_blanks(raw);
                if (!txt.empty()) {
                    const auto res = std::from_chars(txt.data(), txt.data() + txt.size(), block);
                    if (res.ec != std::errc() || res.ptr != txt.data() + txt.size())
                        throw bad_value(QStringLiteral("메모 블록 번호가 아닙니다"));
                }
            }
            const bool text = fd.type == 'M';
            if (block == 0) {
                return (text ? Value::memo(QString()) : Value::binary(QByteArray()));
            }
            if (!memo) memo = std::make_unique<MemoReader>(t.path, t.version, fd.name);
            const QByteArray bytes = memo->get(block, where());
            return (text ? Value::memo(decode(bytes, t.code_page)) : Value::binary(bytes));
        }
        case 'Y': {
            qint64 v;
            std::memcpy(&v, b, 8);
            return Value(double(v) / 10000.0);
        }
    }
    return Value();
}

}  // namespace

namespace {

// The bytes of a DBF file (found case-insensitively), its path kept in `t`.
QByteArray file_bytes(const QString& path_in, DbfFile& t)
{
    t.path = find_path_ci(path_in);
    QFile f(t.path);
    if (!f.exists()) throw Error(QStringLiteral("DBF 파일이 없습니다: %1").arg(path_in));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("DBF 파일을 열 수 없습니다: %1 (%2)").arg(t.path, f.errorString()));
    return f.readAll();
}

// The records of a table's bytes into `t`; memo and general fields are read from the memo file
// beside t.path, or left null without `memos`.
void read_records(const QByteArray& data, DbfFile& t, bool memos)
{
    const Header h = read_header(data, t);
    const Fields fields = read_fields(data, h, t);
    for (const auto& fl : fields.layout) t.fields << fl.def;
    const qint64 count = record_count(data, h, t);

    std::unique_ptr<MemoReader> memo;
    t.rows.reserve(count);
    t.deleted.reserve(count);
    for (qint64 r = 0; r < count; ++r) {
        const char* rec = data.constData() + h.header_len + r * h.record_len;
        const int recno = int(r) + 1;
        const char flag = rec[0];
        if (flag != ' ' && flag != '*')
            Doubt{t} << QStringLiteral(
                            "%1번 레코드의 삭제 표시 0x%2이(가) 잘못되어 삭제되지 않은 것으로 읽었습니다")
                            .arg(recno)
                            .arg(quint8(flag), 2, 16, QLatin1Char('0'));
        t.deleted << (flag == '*');
        QList<Value> row;
        row.reserve(fields.layout.size());
        for (const auto& fl : fields.layout)
            row << (!memos && (fl.def.type == 'M' || fl.def.type == 'G' ||
                               (fl.def.type == 'B' && fl.def.width != 8))
                        ? Value()
                        : read_value(fl, rec, fields.null_flags_offset, recno, t, memo));
        t.rows << row;
    }
}

}  // namespace

DbfFile DbfFile::read(const QString& path_in)
{
    DbfFile t;
    read_records(file_bytes(path_in, t), t, true);
    return t;
}

DbfFile DbfFile::parse(const QByteArray& table, const QString& path)
{
    DbfFile t;
    t.path = path;
    read_records(table, t, false);
    return t;
}

// ---------------------------------------------------------------- writing

namespace {

struct OutField {
    FieldDef def;
    QByteArray name;  // encoded, upper case
};

quint8 pick_version(const QList<FieldDef>& fields)
{
    bool memo = false;
    for (const auto& f : fields) {
        const char t = char(std::toupper(static_cast<unsigned char>(f.type)));
        if (t == 'T' || t == 'I' || t == 'B' || t == 'Y') return DbfFile::kVisualFoxPro;
        if (t == 'M' || t == 'G') memo = true;
    }
    return memo ? DbfFile::kFoxPro2Memo : DbfFile::kDbase3;
}

bool type_allowed(char t, quint8 version)
{
    switch (t) {
        case 'C':
        case 'N':
        case 'F':
        case 'D':
        case 'L':
            return true;
        case 'M':
            return version != DbfFile::kDbase3;
        case 'G':
            return version == DbfFile::kFoxPro2Memo || is_vfp(version);
        case 'T':
        case 'I':
        case 'B':
        case 'Y':
            return is_vfp(version);
        default:
            return false;
    }
}

QByteArray ascii_upper(QByteArray b)
{
    for (char& c : b)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return b;
}

// What a file that cannot be written is reported as.
Error write_error(const QString& path, const QString& why)
{
    return Error(QStringLiteral("DBF 파일을 쓸 수 없습니다: %1 (%2)").arg(path, why));
}

struct OutStructure {
    QList<OutField> fields;
    bool has_memo = false;
    int record_len = 1;
};

// The fields as they are written: names encoded, types, widths and decimals checked and
// made what each type stores.
OutStructure out_structure(const QString& path, const QList<FieldDef>& fields_in, int code_page,
                           quint8 version)
{
    auto fail = [&](const QString& why) { return write_error(path, why); };
    const bool vfp = is_vfp(version);
    OutStructure st;
    QList<OutField>& fields = st.fields;
    bool& has_memo = st.has_memo;
    int& record_len = st.record_len;
    for (const FieldDef& in : fields_in) {
        OutField of;
        of.def = in;
        FieldDef& fd = of.def;
        fd.type = char(std::toupper(static_cast<unsigned char>(fd.type)));
        of.name = ascii_upper(encode(fd.name.trimmed(), code_page));
        if (of.name.isEmpty() || of.name.size() > 10 || of.name.contains('\0'))
            throw fail(QStringLiteral("필드 이름 '%1'은(는) 1~10바이트여야 합니다").arg(fd.name));
        for (const auto& other : fields)
            if (other.name == of.name)
                throw fail(QStringLiteral("필드 이름 %1이(가) 두 번 있습니다").arg(fd.name));
        if (!type_allowed(fd.type, version))
            throw fail(QStringLiteral("필드 %1의 형식 '%2'은(는) 형식 0x%3 파일에 쓸 수 없습니다")
                           .arg(fd.name, QString(QLatin1Char(fd.type ? fd.type : '?')))
                           .arg(version, 2, 16, QLatin1Char('0')));
        switch (fd.type) {
            case 'C':
                if (fd.width < 1 || fd.width > 254)
                    throw fail(QStringLiteral("필드 %1의 폭은 1~254여야 합니다").arg(fd.name));
                fd.decimals = 0;
                break;
            case 'N':
            case 'F':
                if (fd.width < 1 || fd.width > 20 || fd.decimals < 0 || fd.decimals > 15 ||
                    (fd.decimals > 0 && fd.decimals > fd.width - 2))
                    throw fail(QStringLiteral("필드 %1의 폭 %2과(와) 소수 자리 %3이(가) 맞지 않습니다")
                                   .arg(fd.name)
                                   .arg(fd.width)
                                   .arg(fd.decimals));
                break;
            case 'D':
            case 'T':
            case 'Y':
                fd.width = 8;
                fd.decimals = 0;
                break;
            case 'B':
                fd.width = 8;
                fd.decimals = std::clamp(fd.decimals, 0, 15);
                break;
            case 'L':
                fd.width = 1;
                fd.decimals = 0;
                break;
            case 'I':
                fd.width = 4;
                fd.decimals = 0;
                break;
            case 'M':
            case 'G':
                fd.width = vfp ? 4 : 10;
                fd.decimals = 0;
                has_memo = true;
                break;
        }
        record_len += fd.width;
        fields << of;
    }
    return st;
}

// The header and the field descriptors.
QByteArray header_bytes(const OutStructure& st, quint8 version, int code_page, qsizetype row_count)
{
    const QList<OutField>& fields = st.fields;
    const bool vfp = is_vfp(version);
    const int header_len = kHeaderSize + kFieldSize * int(fields.size()) + 1 + (vfp ? kBacklinkSize : 0);
    QByteArray out(header_len, '\0');
    char* h = out.data();
    h[0] = char(version);
    const QDate today = QDate::currentDate();
    h[1] = char(today.year() - 1900);
    h[2] = char(today.month());
    h[3] = char(today.day());
    put_le32(h + 4, quint32(row_count));
    put_le16(h + 8, quint16(header_len));
    put_le16(h + 10, quint16(st.record_len));
    if (vfp && st.has_memo) h[28] = 0x02;
    h[29] = char(code_page == 949 ? 0x79 : 0x00);
    int offset = 1;
    for (int i = 0; i < fields.size(); ++i) {
        char* d = h + kHeaderSize + kFieldSize * i;
        const OutField& of = fields[i];
        std::memcpy(d, of.name.constData(), size_t(of.name.size()));
        d[11] = of.def.type;
        if (vfp) put_le32(d + 12, quint32(offset));
        d[16] = char(of.def.width);
        d[17] = char(of.def.decimals);
        if (vfp && of.def.type == 'G') d[18] = 0x04;  // binary: never translated by a code page
        offset += of.def.width;
    }
    h[kHeaderSize + kFieldSize * fields.size()] = 0x0D;

    return out;
}

// One value into its field's bytes `b` of a record (row `r`, 0-based); memo contents go
// into `memo`.
void put_value(const QString& path, const FieldDef& fd, const Value& v, int r, char* b, int code_page,
               bool vfp, MemoWriter& memo)
{
    auto bad_value = [&](const QString& what) {
        return write_error(
            path,
            QStringLiteral("필드 %1, %2번째 행: %3 '%4'").arg(fd.name).arg(r + 1).arg(what, v.to_text()));
    };
    // A number from a value: numbers as they are, texts only when they hold a number.
    auto number = [&](double* n) {
        if (v.type() == ValueType::Number) {
            *n = v.to_number();
            return true;
        }
        if (v.type() == ValueType::Text) {
            const QByteArray t = v.to_text().trimmed().toLatin1();
            if (t.isEmpty()) return false;
            if (!parse_number(std::string_view(t.constData(), size_t(t.size())), n))
                throw bad_value(QStringLiteral("숫자가 아닙니다"));
            return true;
        }
        if (v.type() == ValueType::Logical) throw bad_value(QStringLiteral("숫자가 아닙니다"));
        if (v.is_null() || v.is_empty()) return false;
        throw bad_value(QStringLiteral("숫자가 아닙니다"));
    };
    switch (fd.type) {
        case 'C': {
            if (v.type() == ValueType::Binary) throw bad_value(QStringLiteral("문자가 아닙니다"));
            const QByteArray t = encode_cut(v.to_text(), fd.width, code_page);
            std::memcpy(b, t.constData(), size_t(t.size()));
            break;
        }
        case 'N':
        case 'F': {
            double n;
            if (!number(&n)) break;  // blank
            if (!std::isfinite(n)) throw bad_value(QStringLiteral("숫자가 아닙니다"));
            const QString t = num_to_text(n, fd.width, fd.decimals);
            if (t.startsWith(QLatin1Char('*')))
                throw bad_value(QStringLiteral("폭 %1에 들어가지 않는 숫자입니다").arg(fd.width));
            std::memcpy(b, t.toLatin1().constData(), size_t(fd.width));
            break;
        }
        case 'D': {
            if (v.is_null()) break;
            QDate d;
            if (v.type() == ValueType::Date || v.type() == ValueType::DateTime) {
                d = v.to_date();
            } else if (v.type() == ValueType::Text) {
                d = v.to_date();
                if (!d.isValid() && !v.is_empty()) throw bad_value(QStringLiteral("날짜가 아닙니다"));
            } else {
                throw bad_value(QStringLiteral("날짜가 아닙니다"));
            }
            if (d.isValid() && (d.year() < 1 || d.year() > 9999))
                throw bad_value(QStringLiteral("날짜가 아닙니다"));
            std::memcpy(b, date_ymd8(d).toLatin1().constData(), 8);
            break;
        }
        case 'L':
            if (v.is_null()) break;
            if (v.type() == ValueType::Binary || v.type() == ValueType::Date ||
                v.type() == ValueType::DateTime)
                throw bad_value(QStringLiteral("논리값이 아닙니다"));
            b[0] = v.to_bool() ? 'T' : 'F';
            break;
        case 'T': {
            std::memset(b, 0, 8);
            if (v.is_null()) break;
            if (v.type() != ValueType::DateTime && v.type() != ValueType::Date && v.type() != ValueType::Text)
                throw bad_value(QStringLiteral("날짜시간이 아닙니다"));
            const QDateTime dt = v.to_datetime();
            if (!dt.isValid()) {
                if (!v.is_empty()) throw bad_value(QStringLiteral("날짜시간이 아닙니다"));
                break;
            }
            put_le32(b, quint32(dt.date().toJulianDay()));
            put_le32(b + 4, quint32(dt.time().msecsSinceStartOfDay()));
            break;
        }
        case 'I': {
            std::memset(b, 0, 4);
            double n;
            if (!number(&n)) break;
            n = round_half_away(n, 0);
            if (!(n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()))
                throw bad_value(QStringLiteral("정수 범위를 넘습니다"));
            put_le32(b, quint32(qint32(n)));
            break;
        }
        case 'B': {
            double n = 0;
            if (!number(&n)) n = 0;
            std::memcpy(b, &n, 8);
            break;
        }
        case 'Y': {
            double n = 0;
            if (!number(&n)) n = 0;
            const double units = round_half_away(n, 4) * 10000.0;
            if (!(std::fabs(units) < 9.2e18)) throw bad_value(QStringLiteral("통화 범위를 넘습니다"));
            const qint64 c = std::llround(units);
            std::memcpy(b, &c, 8);
            break;
        }
        case 'M':
        case 'G': {
            QByteArray bytes;
            if (fd.type == 'M') {
                if (v.type() == ValueType::Binary) throw bad_value(QStringLiteral("문자가 아닙니다"));
                bytes = encode(v.to_text(), code_page);
            } else {
                bytes = v.to_binary();
            }
            const quint32 block = memo.put(bytes, fd.type == 'M');
            if (vfp) {
                put_le32(b, block);
            } else if (block != 0) {
                const QByteArray t = QByteArray::number(block).rightJustified(10, ' ');
                std::memcpy(b, t.constData(), 10);
            }
            break;
        }
    }
}

// The memo file first, then the table: a reader never sees a table pointing into a memo
// file that is not there yet.
void write_files(const QString& path, const QByteArray& out, const MemoWriter* memo, quint8 version)
{
    auto fail = [&](const QString& why) { return write_error(path, why); };
    const bool has_memo = memo != nullptr;
    const QFileInfo fi(path);
    if (has_memo) {
        const QString ext = fi.suffix();
        const bool lower = !ext.isEmpty() && ext == ext.toLower();
        QString mext = version == DbfFile::kDbase3Memo ? QStringLiteral("dbt") : QStringLiteral("fpt");
        if (!lower) mext = mext.toUpper();
        const QString mpath =
            find_path_ci(fi.path() + QLatin1Char('/') + fi.completeBaseName() + QLatin1Char('.') + mext);
        QSaveFile mf(mpath);
        if (!mf.open(QIODevice::WriteOnly))
            throw fail(QStringLiteral("메모 파일 %1: %2").arg(mpath, mf.errorString()));
        mf.write(memo->finish());
        if (!mf.commit()) throw fail(QStringLiteral("메모 파일 %1: %2").arg(mpath, mf.errorString()));
    }
    QSaveFile df(path);
    if (!df.open(QIODevice::WriteOnly)) throw fail(df.errorString());
    df.write(out);
    if (!df.commit()) throw fail(df.errorString());
}

}  // namespace

void DbfFile::write(const QString& path_in, const QList<FieldDef>& fields_in, const QList<QList<Value>>& rows,
                    int code_page, quint8 version, const QList<bool>& deleted)
{
    const QString path = find_path_ci(path_in);
    if (code_page != 949) code_page = 0;
    if (version == 0) version = pick_version(fields_in);
    auto fail = [&](const QString& why) { return write_error(path, why); };
    if (!known_version(version))
        throw fail(QStringLiteral("알 수 없는 형식 0x%1").arg(version, 2, 16, QLatin1Char('0')));
    if (fields_in.isEmpty()) throw fail(QStringLiteral("필드가 없습니다"));
    if (fields_in.size() > 255) throw fail(QStringLiteral("필드가 255개를 넘습니다"));
    const bool vfp = is_vfp(version);

    const OutStructure st = out_structure(path, fields_in, code_page, version);
    const QList<OutField>& fields = st.fields;
    if (st.record_len > 65535) throw fail(QStringLiteral("레코드 길이가 65535바이트를 넘습니다"));
    if (st.has_memo && version == kDbase3) version = kDbase3Memo;
    QByteArray out = header_bytes(st, version, code_page, rows.size());

    MemoWriter memo(version == kDbase3Memo);
    out.reserve(out.size() + qsizetype(rows.size()) * st.record_len + 1);
    for (int r = 0; r < rows.size(); ++r) {
        const QList<Value>& row = rows[r];
        if (row.size() > fields.size())
            throw fail(QStringLiteral("%1번째 행의 값이 %2개로 필드 %3개보다 많습니다")
                           .arg(r + 1)
                           .arg(row.size())
                           .arg(fields.size()));
        QByteArray rec(st.record_len, ' ');
        rec[0] = (r < deleted.size() && deleted[r]) ? '*' : ' ';
        int off = 1;
        for (int i = 0; i < fields.size(); ++i) {
            const FieldDef& fd = fields[i].def;
            put_value(path, fd, i < row.size() ? row[i] : Value(), r, rec.data() + off, code_page, vfp, memo);
            off += fd.width;
        }
        out += rec;
    }
    out += kEndMarker;
    write_files(path, out, st.has_memo ? &memo : nullptr, version);
}

namespace {

// A text of characters the file's code page holds, in as many bytes as its field has; the
// reason otherwise.
QString text_refusal(const QString& text, int code_page, int width)
{
    const bool held =
        code_page == 949 ? from_cp949(to_cp949(text)) == text
                         : std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!held)
        return code_page == 949 ? QStringLiteral("코드 페이지 949에 없는 문자가 있습니다")
                                : QStringLiteral("파일의 코드 페이지(한글 표시 없음)에 없는 문자가 있습니다");
    const int bytes = code_page == 949 ? int(to_cp949(text).size()) : int(text.size());
    if (width > 0 && bytes > width)
        return QStringLiteral("폭 %1에 들어가지 않습니다 (%2바이트)").arg(width).arg(bytes);
    return {};
}

}  // namespace

DbfFile::Image DbfFile::image_like(const QString& existing, const QList<QList<Value>>& rows)
{
    DbfFile t;
    const QByteArray data = file_bytes(existing, t);
    const Header h = read_header(data, t);
    const Fields fields = read_fields(data, h, t);
    const bool vfp = is_vfp(t.version);
    auto fail = [&](const QString& why) { return write_error(t.path, why); };

    Image img;
    bool has_memo = false;
    for (const FieldLayout& fl : fields.layout)
        has_memo = has_memo || fl.def.type == 'M' || fl.def.type == 'G';
    const bool dbt = t.version == kDbase3Memo;
    QByteArray memo_before;
    if (has_memo) {
        const QFileInfo fi(t.path);
        img.memo_path = find_path_ci(fi.path() + QLatin1Char('/') + fi.completeBaseName() +
                                     (dbt ? QStringLiteral(".dbt") : QStringLiteral(".fpt")));
        QFile m(img.memo_path);
        if (m.exists()) {
            if (!m.open(QIODevice::ReadOnly))
                throw fail(QStringLiteral("메모 파일 %1: %2").arg(img.memo_path, m.errorString()));
            memo_before = m.readAll();
        }
    }
    MemoWriter memo(dbt, memo_before);

    QByteArray out = data.left(h.header_len);
    const QDate today = QDate::currentDate();
    out[1] = char(today.year() - 1900);
    out[2] = char(today.month());
    out[3] = char(today.day());
    put_le32(out.data() + 4, quint32(rows.size()));
    out.reserve(out.size() + qsizetype(rows.size()) * h.record_len + 1);
    for (int r = 0; r < rows.size(); ++r) {
        const QList<Value>& row = rows[r];
        if (row.size() > fields.layout.size())
            throw fail(QStringLiteral("%1번째 행의 값이 %2개로 필드 %3개보다 많습니다")
                           .arg(r + 1)
                           .arg(row.size())
                           .arg(fields.layout.size()));
        QByteArray rec(h.record_len, ' ');
        // Visual FoxPro's null flags: set for a nullable field that holds no value.
        if (fields.null_flags_offset >= 0)
            for (int i = 0; i < fields.null_flags_width; ++i) rec[fields.null_flags_offset + i] = '\0';
        for (int i = 0; i < fields.layout.size(); ++i) {
            const FieldLayout& fl = fields.layout[i];
            const Value v = i < row.size() ? row[i] : Value();
            if ((fl.def.type == 'C' || fl.def.type == 'M') && !v.is_null() && v.type() != ValueType::Binary) {
                const QString why =
                    text_refusal(v.to_text(), t.code_page, fl.def.type == 'C' ? fl.def.width : 0);
                if (!why.isEmpty())
                    throw fail(QStringLiteral("필드 %1, %2번째 행: %3 '%4'")
                                   .arg(fl.def.name)
                                   .arg(r + 1)
                                   .arg(why, v.to_text()));
            }
            put_value(t.path, fl.def, v, r, rec.data() + fl.offset, t.code_page, vfp, memo);
            if (v.is_null() && fl.null_bit >= 0 && fields.null_flags_offset >= 0)
                rec[fields.null_flags_offset + fl.null_bit / 8] =
                    char(quint8(rec[fields.null_flags_offset + fl.null_bit / 8]) | (1u << (fl.null_bit % 8)));
        }
        out += rec;
    }
    out += kEndMarker;
    img.table = out;
    if (has_memo) img.memo = memo.finish();
    return img;
}

int DbfFile::field_index(const QString& name) const
{
    const QString n = name.trimmed();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(n, Qt::CaseInsensitive) == 0) return i;
    throw Error(QStringLiteral("DBF 파일 %1에 필드 %2이(가) 없습니다 (필드: %3)")
                    .arg(path, name, field_names_text(fields)));
}

Value DbfFile::value(int row, const QString& field) const
{
    const int i = field_index(field);
    if (row < 0 || row >= rows.size())
        throw Error(QStringLiteral("DBF 파일 %1에 %2번 레코드가 없습니다").arg(path).arg(row + 1));
    return rows[row][i];
}

}  // namespace kv
