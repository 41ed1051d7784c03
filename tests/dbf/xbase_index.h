#pragma once
// Runs Debian's Perl XBase::Index (libdbd-xbase-perl), the independent reader of compound index
// files the tests check ours against: it walks a tag's pages from its root and lists its keys.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kvtest {

struct XbaseKey {
    QByteArray key;  // a text key without its trailing blanks; a number as Perl prints it
    quint32 recno = 0;
};

inline QByteArray run_xbase(const QString& script, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/perl"),
            QStringList{QStringLiteral("-MXBase::Index"), QStringLiteral("-e"), script} + args);
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "perl did not finish: " << p.errorString().toStdString();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "XBase::Index failed:\n" << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The tags of an index file, in the directory's order.
inline QStringList xbase_tags(const QString& cdx)
{
    const QByteArray out = run_xbase(QStringLiteral(R"(
my $i = XBase::Index->new($ARGV[0], 'type' => 'C') or die XBase::Index->errstr;
print "$_\n" for $i->tags;
)"),
                                     {cdx});
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The keys and record numbers of one tag, in the index's order. `type` is C for a text key and
// N for a number or a date (a date as its Julian day number).
inline QList<XbaseKey> xbase_keys(const QString& cdx, const QString& tag, const QString& type)
{
    const QByteArray out = run_xbase(QStringLiteral(R"(
my $i = XBase::Index->new($ARGV[0], 'tag' => $ARGV[1], 'type' => $ARGV[2]) or die XBase::Index->errstr;
$i->prepare_select;
while (my ($k, $v) = $i->fetch) { print "$k\t$v\n"; }
)"),
                                     {cdx, tag, type});
    QList<XbaseKey> keys;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty()) continue;
        const qsizetype tab = line.lastIndexOf('\t');
        keys << XbaseKey{line.left(tab), line.mid(tab + 1).toUInt()};
    }
    return keys;
}

}  // namespace kvtest
