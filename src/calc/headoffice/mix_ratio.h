#pragma once
// The head office's mix-ratio table MIXRATIO as the mix-ratio screen edits it: which columns
// a row has, what the entry boxes send when a row is added or changed, and how a stored row
// fills the boxes. Pure: box texts and stored values in, the columns to send out.
//
// MIXRATIO holds the mix ratios of every plant. Its first column is the plant division;
// the 28 that follow are MIXCODE (the code rows are looked up by, not unique), SPECCODE,
// HONKIND, SEQNO, the numbers WC ... S3, the admixture names HONHWA1, HONHWA2, the numbers
// AD1 ... AIR2, KS ("0" KS, "1" not KS) and the remark FILLER.
//
// What a caller supplies: MixBoxes, the text of each entry box by the column it writes (the
// remark box under FILLER) and the text the KS list shows; the plant division (its column
// and this plant's value) when the installation names it.
// What it gets back: the columns an insert or an update sends, in order, texts as texts and
// numbers as numbers; a box's number that is not one is refused by name.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kv::headoffice {

struct MixColumn {
    QString column;
    QString caption;  // of the list's column
    bool text = false;
    int width = 0;  // characters an entry box of a text column takes (0: unbounded)
};
// The 28 columns after the plant division, in table order.
const QList<MixColumn>& mix_ratio_columns();
inline const QString kDivisionCaption = QStringLiteral("공장구분");

// The last code of the range listed from `code`: its value plus 100 in four digits with
// leading zeros; "9999" when that would need five digits (a longer text would sort before
// the codes it is meant to end).
QString range_upper(const QString& code);

// The plant division as the installation names it: the column and this plant's value.
struct Division {
    QString column, value;
};

struct MixBoxes {
    QHash<QString, QString> text;  // by column; a box never typed is empty
    QString ks;                    // the KS list: "KS", "비KS" or nothing chosen
};

// KS as stored: "0" for "KS", else "1" (an empty list too); and the list's text for a
// stored value.
QString ks_value(const QString& list_text);
QString ks_list_text(const QVariant& stored);

using Columns = QList<QPair<QString, QVariant>>;
struct Sent {
    Columns columns;
    QString refusal;  // why nothing can be sent (a number box holding no number)
};
// An insert: the division first when given, then each column MIXCODE ... AIR2 whose box is
// not empty (blanks are a text box's content), KS always, FILLER when the remark is not empty. Nothing to
// send without a code.
Sent insert_columns(const MixBoxes& b, const std::optional<Division>& division);
// A change of the row the boxes were filled from (`shown`: the boxes as that row filled
// them): each column SPECCODE ... AIR2, KS and FILLER whose box the user changed, and only
// those, so that a value shown but not typed never goes back over what the head office
// holds. An emptied box keeps the stored value. Nothing to send when nothing was changed.
Sent update_columns(const MixBoxes& shown, const MixBoxes& now);

// The columns that make two rows the same row: MIXCODE, SPECCODE, HONKIND, SEQNO as an
// insert would store them (none for a box left empty, which stores nothing), and the
// division when given.
QList<QPair<QString, std::optional<QString>>> row_identity(const MixBoxes& b,
                                                           const std::optional<Division>& division);

// What a box shows of a stored value: a text as stored, a number in its shortest form,
// nothing for a null.
QString box_text(const MixColumn& c, const QVariant& stored);

}  // namespace kv::headoffice
