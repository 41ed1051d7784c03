#pragma once
// The header of every material acceptance or test document (`title`, placed as Title1): its
// number, test, receiving and sampling dates, supplier, lot, material kind, the three people
// involved and the sampling place, each bound to a field of the current document. A lot of
// the lot register (L_CONTROL, work area 6) is copied into the document by a double-click on
// the lot number. The process, product and equipment documents carry the lot number alone,
// as the container 로트번호.
#include <QFrame>
#include <QLabel>

#include "framework/code_lookup.h"
#include "framework/date_picker.h"
#include "framework/field_edit.h"
#include "framework/value_fields.h"

namespace kv {

class NumberBox;
class ValueBox;

// Copies the current lot of L_CONTROL into the current document: every field of the lot
// that the document table has under the same name and type, RNO excepted; 현레코드위치 :=
// the document's record number; the document is committed through s_save. Without a
// current lot (an empty register) nothing is copied and false is returned.
bool lot_input(QWidget* from);

// Opens the lot list `list` (modal) and takes the lot the user chose in it into the
// document: lot_input, then the lot's supplier code and name; the supplier is committed at
// once when `commit_supplier`. The screen is redrawn, not recomputed. False, with the
// document left as it was, when the list was closed without a choice.
bool take_lot(QWidget* from, const QString& list, bool commit_supplier);

// The lot lists tell their opener which lot the user chose. A list reports every lot the
// user moves to or works on (note_lot_chosen, with its record number in L_CONTROL);
// open_lot_list opens the list `list` modally and, when a lot was chosen before it closed,
// leaves the lot register on the last one chosen and returns true. A list closed without
// a choice returns false, wherever the register stands.
bool open_lot_list(const QString& list);
void note_lot_chosen(int recno);

// A caption of a header box, left-aligned and centred on the box's line.
QLabel* header_caption(const QString& text, QWidget* parent);

// The lot lists, by their registered names.
inline const QString kIncomingLotList = QStringLiteral("수입로트리스트검사");
inline const QString kProductLotList = QStringLiteral("로트리스트_검사");

class LotHeader : public QFrame {
public:
    explicit LotHeader(QWidget* parent = nullptr);

    // Members by the names the screens address.
    NameBox* 채취자 = nullptr;
    NameBox* 채취장소 = nullptr;
    ValueBox* 로트번호 = nullptr;
    CodeBox* 납품처번호 = nullptr;
    CodeBox* 시험자번호 = nullptr;
    NameBox* 납품처 = nullptr;
    NameBox* 시험자 = nullptr;
    ValueBox* 로트크기 = nullptr;
    NameBox* 확인자 = nullptr;
    CodeBox* 채취자번호 = nullptr;
    CodeBox* 확인자번호 = nullptr;
    CodeBox* 채취장소번호 = nullptr;
    NameBox* 규격 = nullptr;
    CodeBox* 규격번호 = nullptr;
    DateBox* Dpk1 = nullptr;        // TDATE
    DateBox* Dpk2 = nullptr;        // NDATE
    DateBox* Dpk3 = nullptr;        // NDATE1
    FieldEdit* 서류번호 = nullptr;  // DOCUNO: the document-number box
    DateBox* Dpk4 = nullptr;        // CDATE

    NumberBox* number_box() const { return number_; }
    // A double-click on the lot number: the incoming-lot list, whatever 검사종류 holds.
    void take_lot();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    NumberBox* number_ = nullptr;
};
using title = LotHeader;

// The lot number of the process, product and equipment documents: the double-click opens
// the incoming-lot list when 검사종류 is 1 and the product-lot list otherwise, the supplier
// of the lot stays pending until the document's next commit, and leaving the box recomputes.
class LotNumberField : public QWidget {
public:
    explicit LotNumberField(QWidget* parent = nullptr);
    QLabel* const label;
    ValueBox* const 로트번호;
    void take_lot();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
using 로트번호 = LotNumberField;

}  // namespace kv
