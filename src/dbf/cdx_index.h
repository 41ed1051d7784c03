#pragma once
// Compound index files (.cdx) of FoxPro and Visual FoxPro tables: a directory of named tags,
// each a B-tree of 512-byte pages over the key of one expression. A leaf holds its keys
// compacted (the bytes a key shares with the one before it and the blanks it ends in left
// out) with their record numbers; an interior page holds the last key, record number and page
// of each page below it. A table whose header claims such an index (its structural index) is
// opened with it by its readers, who find its rows through it: a new version of the table
// needs the index anew for exactly its records.
//
// The keys computed here: a field, UPPER(text), STR(number[, length[, decimals]]), DTOS(date)
// and texts joined by '+'; a FOR clause of a logical field or DELETED(), or either negated
// (!, NOT, .NOT.). A text key is its bytes in the table's code page, a number or a date (its
// Julian day number) the eight bytes of an IEEE double turned so that they order as the
// values do; keys are compared byte by byte (the machine collation). A tag beyond that is
// refused, never guessed at.
#include <QByteArray>
#include <QList>
#include <QString>

namespace kv {

struct CdxTag {
    QString name;             // as the directory holds it
    QString key_expression;   // as the table's owner wrote it
    QString for_expression;   // empty: every record
    int key_length = 0;       // in bytes
    bool unique = false;      // only the first record of each key
    bool candidate = false;   // no key held by two records
    bool descending = false;  // read from the last key to the first; stored ascending as any tag
    QString collation;        // empty or MACHINE: keys compared as bytes
    QByteArray header;        // the tag's 1024-byte header, kept as it is but for its pointers
};

struct CdxKey {
    QByteArray key;  // key_length bytes
    quint32 recno = 0;
};

class CdxIndex {
public:
    // The tags of an index file, from its directory and their headers. Throws kv::Error naming
    // the file for one that is not a compound index or whose pages point outside it.
    static CdxIndex read(const QString& path);

    // A tag for an index made from nothing, with a header of its own.
    static CdxTag make_tag(const QString& name, const QString& key_expression, int key_length,
                           const QString& for_expression = {}, bool unique = false, bool candidate = false,
                           bool descending = false);

    // The index anew for the records of `table` (the bytes of a DBF file): the directory's header
    // and each tag's header as they are but for their root pointers and free lists (no page is
    // free), and each tag's tree describing exactly the table's records. Throws kv::Error naming
    // the tag and its expression for one whose key or FOR clause is not computed here, whose
    // collation is not the machine's or whose key length is not what its expression gives, and
    // naming the key for a candidate tag that two records would share.
    QByteArray rebuilt(const QByteArray& table) const;

    // The keys of a tag of the file read, in the order stored. `fill` is the byte the leaves
    // leave out at a key's end: a blank for a text key, 0 for a number or a date.
    QList<CdxKey> keys(const QString& tag, char fill) const;

    QString path;
    QList<CdxTag> tags;  // in the directory's order
    // The directory's 1024-byte header; empty for an index made from nothing.
    QByteArray directory_header;

private:
    QByteArray data_;
};

}  // namespace kv
