#include "shell/mixdesign/saved_arrays.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kv {
namespace {

// Numbers come back as the same doubles, texts as typed (blanks and Korean included), and
// what was never typed as nothing, not as 0 or "".
TEST(SavedArrays, WhatIsWrittenReadsBackExactly)
{
    QTemporaryDir tmp;
    const QString folder = QDir(tmp.path()).filePath("MDBF1");
    QList<SavedArray> arrays = blank_saved_arrays();
    ASSERT_EQ(arrays.size(), 11);
    SavedArray& bsl = arrays[7];
    ASSERT_EQ(bsl.name, "BSL");
    bsl.put(1, 1, Value(0.1 + 0.2));
    bsl.put(1, 2, Value(QStringLiteral("  12")));
    bsl.put(2, 4, Value(QStringLiteral("양호")));
    bsl.put(4, 9, Value(QString()));
    bsl.put(3, 5, Value(-1e-7));
    arrays[1].put(3, 4, Value(31.4159265358979));
    write_saved_arrays(folder, "12", arrays);
    EXPECT_TRUE(QFile::exists(saved_array_path(folder, "BSL", "12")));

    QList<SavedArray> back = blank_saved_arrays();
    EXPECT_TRUE(read_saved_arrays(folder, "12", back).isEmpty());
    for (int i = 0; i < arrays.size(); ++i)
        for (int r = 1; r <= arrays[i].rows; ++r)
            for (int c = 1; c <= arrays[i].columns; ++c)
                EXPECT_EQ(back[i].at(r, c), arrays[i].at(r, c)) << arrays[i].name.toStdString() << r << c;
    EXPECT_TRUE(back[7].at(1, 3).is_null());
    EXPECT_EQ(back[7].at(4, 9).type(), ValueType::Text);

    // Another number's files are its own; a number without files keeps its initial values.
    QList<SavedArray> none = blank_saved_arrays();
    EXPECT_TRUE(read_saved_arrays(folder, "1", none).isEmpty());
    EXPECT_TRUE(none[7].at(1, 1).is_null());
}

TEST(SavedArrays, AFileThatCannotBeReadIsNamedAndLeavesItsArray)
{
    QTemporaryDir tmp;
    QList<SavedArray> arrays = blank_saved_arrays();
    arrays[0].put(1, 1, Value(1.5));
    write_saved_arrays(tmp.path(), "3", arrays);
    QFile f(saved_array_path(tmp.path(), "XX", "3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\"array\": \"XX\", \"rows\": 2");
    f.close();
    QList<SavedArray> back = blank_saved_arrays();
    const QStringList bad = read_saved_arrays(tmp.path(), "3", back);
    ASSERT_EQ(bad.size(), 1);
    EXPECT_TRUE(bad[0].endsWith("MEM_XX3.json"));
    EXPECT_TRUE(back[0].at(1, 1).is_null());
}

// A file whose content is not what its array holds is damaged as a whole: named, its array
// left as it was (never half-read), whatever part of it is wrong.
TEST(SavedArrays, AnElementOfTheWrongKindDamagesItsFile)
{
    struct Case {
        const char* array;
        const char* content;
    };
    const Case cases[] = {
        {"YY", "{\"array\":\"YY\",\"rows\":3,\"columns\":8,\"elem"},  // cut short
        {"YY", "\x89PNG garbage"},
        // true in a strength's place
        {"YY",
         "{\"array\":\"YY\",\"rows\":3,\"columns\":8,\"elements\":[[true,24,null,null,null,null,null,"
         "null],[null,null,null,null,null,null,null,null],[null,null,null,null,null,null,null,null]]}"},
        // "2,4" is no number: it must not be read as 2
        {"YY",
         "{\"array\":\"YY\",\"rows\":3,\"columns\":8,\"elements\":[[\"2,4\",24,null,null,null,null,null,"
         "null],[null,null,null,null,null,null,null,null],[null,null,null,null,null,null,null,null]]}"},
        // a number where a workability text belongs
        {"WKP",
         "{\"array\":\"WKP\",\"rows\":3,\"columns\":8,\"elements\":[[1,null,null,null,null,null,null,"
         "null],[null,null,null,null,null,null,null,null],[null,null,null,null,null,null,null,null]]}"},
        // a row too short
        {"YY", "{\"array\":\"YY\",\"rows\":3,\"columns\":8,\"elements\":[[1],[2],[3]]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        QTemporaryDir tmp;
        QList<SavedArray> arrays = blank_saved_arrays();
        const QString path = saved_array_path(tmp.path(), QString::fromLatin1(c.array), "1");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const QStringList bad = read_saved_arrays(tmp.path(), "1", arrays);
        EXPECT_EQ(bad, QStringList{path});
        EXPECT_EQ(saved_array_name(path), QString::fromLatin1(c.array));
        for (const SavedArray& a : arrays)
            for (const QList<Value>& row : a.elements)
                for (const Value& v : row) EXPECT_TRUE(v.is_null());
    }
}

// A damaged file is kept aside whole; the arrays named to keep are not written over.
TEST(SavedArrays, ADamagedFileIsKeptAsideOrLeftAlone)
{
    QTemporaryDir tmp;
    const QString yy = saved_array_path(tmp.path(), "YY", "4");
    QFile f(yy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"damaged");
    f.close();
    QList<SavedArray> arrays = blank_saved_arrays();
    arrays[1].put(1, 1, Value(30.0));
    write_saved_arrays(tmp.path(), "4", arrays, {QStringLiteral("YY")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\"damaged"));
    f.close();
    EXPECT_TRUE(QFile::exists(saved_array_path(tmp.path(), "XX", "4")));

    const QString aside = set_aside_saved_array(yy);
    EXPECT_FALSE(QFile::exists(yy));
    EXPECT_TRUE(QFileInfo(aside).fileName().startsWith("MEM_YY4.json.damaged-")) << aside.toStdString();
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{\"damaged"));
    // The kept file is no saved array of its own.
    EXPECT_TRUE(saved_array_name(aside).isEmpty());
}

}  // namespace
}  // namespace kv
