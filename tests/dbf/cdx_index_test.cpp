// Compound indexes made for a table's records, read back by an independent reader (Perl's
// XBase::Index from Debian's libdbd-xbase-perl); the tables are written by python3-dbf.
#include "dbf/cdx_index.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <tuple>

#include "base/cp949.h"
#include "base/error.h"
#include "pydbf.h"
#include "xbase_index.h"

namespace {

using kv::CdxIndex;
using kv::CdxTag;

QString u(const char* s) { return QString::fromUtf8(s); }

// One record of the test table: ID N(5,0), CODE N(6,1), NAME C(12), DAY D, OK L.
struct Row {
    int id;
    double code;
    QString name;
    QDate day;  // invalid: blank
    bool ok;
};

QList<Row> rows_of(int n)
{
    // Mixed case, Korean text whose second byte looks like a letter (똠 is 8C 63: "c"), and a
    // name that begins another.
    const QStringList names{u("alpha"), u("Beta"), u("가나다"), u("똠a"), u("gamma ray"), u("ZETA"), u("be")};
    QList<Row> rows;
    for (int i = 0; i < n; ++i)
        rows << Row{i + 1, (i * 37 % 200 - 100) + 0.5 * (i % 2),
                    QStringLiteral("%1 %2").arg(names[i % 7]).arg(i % 40),
                    i % 17 == 0 ? QDate() : QDate(2020, 1, 1).addDays(i * 13 % 400), i % 3 == 0};
    return rows;
}

// The table written by python3-dbf (Visual FoxPro, code page 949); its bytes.
QByteArray write_table(const QString& dir, const QString& name, const QList<Row>& rows)
{
    QJsonArray data;
    for (const Row& r : rows)
        data << QJsonArray{r.id, r.code, r.name, r.day.isValid() ? r.day.toString(Qt::ISODate) : QString(),
                           r.ok};
    {
        QFile f(dir + "/rows.json");
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(QJsonDocument(data).toJson());
    }
    kvtest::run_pydbf(QStringLiteral(R"(
t = dbf.Table('%1', 'ID N(5,0); CODE N(6,1); NAME C(12); DAY D; OK L', codepage='cp949', dbf_type='vfp')
t.open(dbf.READ_WRITE)
for i, c, n, d, ok in json.load(open('rows.json', encoding='utf-8')):
    t.append((i, c, n, datetime.date.fromisoformat(d) if d else None, ok))
t.close()
)")
                          .arg(name),
                      dir);
    QFile f(dir + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray padded(const QByteArray& b, int n) { return b + QByteArray(n - b.size(), ' '); }
QByteArray upper(QByteArray b)
{
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (quint8(b[i]) >= 0x81) {
            ++i;  // both bytes of a Korean character
        } else if (b[i] >= 'a' && b[i] <= 'z') {
            b[i] = char(b[i] - 'a' + 'A');
        }
    }
    return b;
}
QByteArray dtos(const QDate& d)
{
    return d.isValid() ? d.toString("yyyyMMdd").toLatin1() : QByteArray(8, ' ');
}

// A tag, the type XBase::Index reads it as, and the key it has for a row: a text key in full,
// or a number.
struct Case {
    CdxTag tag;
    QString type;
    std::function<QByteArray(const Row&)> text;
    std::function<double(const Row&)> number;
};

QList<Case> cases()
{
    using R = const Row&;
    return {
        {CdxIndex::make_tag("CODE", "CODE", 8), "N", {}, [](R r) { return r.code; }},
        {CdxIndex::make_tag("UNAME", "UPPER(NAME)", 12),
         "C",
         [](R r) { return upper(padded(kv::to_cp949(r.name), 12)); },
         {}},
        {CdxIndex::make_tag("CODEDAY", "STR(CODE,8,1) + DTOS(DAY)", 16),
         "C",
         [](R r) { return QString("%1").arg(r.code, 8, 'f', 1).toLatin1() + dtos(r.day); },
         {}},
        {CdxIndex::make_tag("NAMEOK", "NAME", 12, "OK"),
         "C",
         [](R r) { return padded(kv::to_cp949(r.name), 12); },
         {}},
        {CdxIndex::make_tag("DAY", "DAY", 8, "!DELETED()", false, false, true),
         "N",
         {},
         [](R r) { return r.day.isValid() ? double(r.day.toJulianDay()) : 0.0; }},
        {CdxIndex::make_tag("FIRST", "upper(name)", 12, {}, true),
         "C",
         [](R r) { return upper(padded(kv::to_cp949(r.name), 12)); },
         {}},
        {CdxIndex::make_tag("ID", "STR(ID, 5)", 5, {}, false, true),
         "C",
         [](R r) { return QString("%1").arg(r.id, 5).toLatin1(); },
         {}},
    };
}

class Cdx : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString at(const QString& name) const { return tmp.path() + "/" + name; }
    void save(const QString& name, const QByteArray& bytes)
    {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir tmp;
};

// An index made for a small table, read again and made anew for a large one (a tree of three
// levels for the longest key): every tag lists exactly the large table's records in key order,
// and its header is the one it had but for its root.
TEST_F(Cdx, EveryTagDescribesTheRecordsOfTheTableItIsMadeFor)
{
    const QList<Case> all = cases();
    CdxIndex first;
    for (const Case& c : all) first.tags << c.tag;
    save("t.cdx", first.rebuilt(write_table(tmp.path(), "t.dbf", rows_of(3))));

    const CdxIndex old = CdxIndex::read(at("t.cdx"));
    ASSERT_EQ(old.tags.size(), all.size());
    const QList<Row> rows = rows_of(3000);
    save("t.cdx", old.rebuilt(write_table(tmp.path(), "t.dbf", rows)));

    QStringList names;
    for (const CdxTag& t : old.tags) names << t.name;
    EXPECT_EQ(kvtest::xbase_tags(at("t.cdx")), names);
    const CdxIndex now = CdxIndex::read(at("t.cdx"));
    for (const Case& c : all) {
        SCOPED_TRACE(c.tag.name.toStdString());
        // The header as it was, the tag's expressions and options with it.
        const auto found = std::find_if(now.tags.begin(), now.tags.end(),
                                        [&](const CdxTag& t) { return t.name == c.tag.name; });
        ASSERT_NE(found, now.tags.end());
        EXPECT_EQ(found->header.mid(8), c.tag.header.mid(8));
        EXPECT_EQ(found->key_expression, c.tag.key_expression);
        EXPECT_EQ(found->for_expression, c.tag.for_expression);
        EXPECT_EQ(std::tuple(found->unique, found->candidate, found->descending),
                  std::tuple(c.tag.unique, c.tag.candidate, c.tag.descending));

        // The records it holds, as the tag's definition says, in key order.
        struct Want {
            QByteArray text;
            double number;
            quint32 recno;
        };
        QList<Want> want;
        for (const Row& r : rows) {
            if (c.tag.for_expression == "OK" && !r.ok) continue;
            want << Want{c.text ? c.text(r) : QByteArray(), c.number ? c.number(r) : 0.0, quint32(r.id)};
        }
        std::stable_sort(want.begin(), want.end(), [](const Want& a, const Want& b) {
            return a.text != b.text ? a.text < b.text : a.number < b.number;
        });
        if (c.tag.unique)
            want.erase(std::unique(want.begin(), want.end(),
                                   [](const Want& a, const Want& b) { return a.text == b.text; }),
                       want.end());
        const QList<kvtest::XbaseKey> got = kvtest::xbase_keys(at("t.cdx"), c.tag.name, c.type);
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].recno, want[i].recno) << "key " << i;
            if (c.text) {
                QByteArray w = want[i].text;
                while (w.endsWith(' ')) w.chop(1);
                ASSERT_EQ(got[i].key, w) << "key " << i;
            } else {
                ASSERT_DOUBLE_EQ(got[i].key.toDouble(), want[i].number) << "key " << i;
            }
        }
        // Our reader walks the same keys.
        EXPECT_EQ(now.keys(c.tag.name, c.text ? ' ' : '\0').size(), want.size());
    }
}

// A table without records keeps every tag, each an empty tree.
TEST_F(Cdx, ATableWithoutRecordsHasEmptyTags)
{
    CdxIndex index;
    for (const Case& c : cases()) index.tags << c.tag;
    save("e.cdx", index.rebuilt(write_table(tmp.path(), "e.dbf", {})));
    EXPECT_EQ(kvtest::xbase_tags(at("e.cdx")).size(), index.tags.size());
    EXPECT_TRUE(kvtest::xbase_keys(at("e.cdx"), "UNAME", "C").isEmpty());
    EXPECT_TRUE(CdxIndex::read(at("e.cdx")).keys("CODE", '\0').isEmpty());
}

// A tag this program does not compute, or would write wrong, is refused by name and expression
// rather than guessed at.
TEST_F(Cdx, ATagBeyondWhatIsComputedIsRefusedByNameAndExpression)
{
    const QByteArray table = write_table(tmp.path(), "r.dbf", rows_of(20));
    CdxTag general = CdxIndex::make_tag("NAMEG", "NAME", 12);
    general.header.replace(494, 7, "GENERAL");
    general.collation = "GENERAL";
    const struct {
        CdxTag tag;
        QString why;
    } refused[] = {
        {CdxIndex::make_tag("TRIMMED", "ALLTRIM(NAME)", 12), "ALLTRIM"},
        {CdxIndex::make_tag("SUM", "CODE+ID", 8), "+"},
        {CdxIndex::make_tag("UPCODE", "UPPER(CODE)", 6), "UPPER"},
        {CdxIndex::make_tag("GONE", "PRICE", 8), "PRICE"},
        {CdxIndex::make_tag("ALIASED", "R.NAME", 12), ".NAME"},
        {CdxIndex::make_tag("BIG", "NAME", 12, "CODE > 5"), "> 5"},
        {CdxIndex::make_tag("SHORT", "NAME", 10), "10"},
        {general, "GENERAL"},
        {CdxIndex::make_tag("ONCE", "DTOS(DAY)", 8, {}, false, true), u("1번과 18번 행의 키가 같습니다")},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.tag.name.toStdString());
        CdxIndex index;
        index.path = at("r.cdx");
        index.tags = {CdxIndex::make_tag("CODE", "CODE", 8), r.tag};
        try {
            index.rebuilt(table);
            ADD_FAILURE() << "not refused";
        } catch (const kv::Error& e) {
            EXPECT_TRUE(e.message().contains(r.tag.name)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(r.tag.key_expression)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(r.why)) << e.message().toStdString();
        }
    }
}

// A damaged index is named, never read past its end or round in circles.
TEST_F(Cdx, ADamagedIndexIsNamed)
{
    CdxIndex index;
    index.tags = {CdxIndex::make_tag("CODE", "CODE", 8)};
    const QByteArray good = index.rebuilt(write_table(tmp.path(), "d.dbf", rows_of(5)));
    QByteArray circle = good;
    circle[1024] = 0;  // the directory's root an interior page whose one child is itself
    circle[1026] = 1;
    circle.replace(1024 + 12 + 10 + 4, 4, QByteArray("\0\0\x04\0", 4));
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {{"none", QByteArray(2048, 'x')}, {"cut", good.left(1536)}, {"circle", circle}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        save("d.cdx", d.bytes);
        try {
            CdxIndex::read(at("d.cdx")).keys("CODE", '\0');
            ADD_FAILURE() << "read";
        } catch (const kv::Error& e) {
            EXPECT_TRUE(e.message().contains(at("d.cdx"))) << e.message().toStdString();
        }
    }
}

}  // namespace
