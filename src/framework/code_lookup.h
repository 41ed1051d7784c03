#pragma once
// Code-lookup fields: a document names its customer or site, its people, its sampling place
// and its material kind by a four-digit code of a code table and by a copy of that code's
// name. The code box lists the table (code and name); picking a code writes both into the
// current document and recomputes it; Insert or a right click adds a new code; leaving the
// name box after changing it renames the shown code in the table and in the document.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/binding.h"
#include "framework/value_fields.h"

class QStandardItemModel;

namespace kv {

class Cursor;

// The next code of a code table: the highest numeric value of the codes plus one, as four
// digits ("0007" and "12" give "0013"); a code's value is read from its leading digits, 0
// without any; no codes give "0001". Empty when the next code would not fit in four digits.
QString next_code(const QStringList& codes);
// The same as wide as the highest code (its trimmed text); empty past `max_width` digits.
QString next_code_as_wide(const QStringList& codes, int max_width);

// Adds a row to the code table `t` under the table's lock, so that two stations never add
// the same code: the codes stored now are read, `next` gives the new code from them (empty
// when none fits) and the row is stored at once, alone, with `name` in `name_field` when
// that is named. The table stands on the new row. Throws kv::Error, adding nothing, when
// another station holds the table, no code fits (`full_message`) or the row is not stored.
QString add_code_locked(Cursor& t, const std::function<QString(const QStringList& codes)>& next,
                        const QString& full_message, const QString& name_field = {},
                        const QString& name = {});

enum class LookupKind {
    Supplier,        // 납품처
    Supplier1,       // 납품처1 (a border of its own)
    Site,            // 현장명 (first list in name order)
    SiteOrg,         // 현장명_org
    Tester,          // 시험자
    Sampler,         // 채취자
    Checker,         // 확인자
    Supervisor,      // 공정자
    Place,           // 채취장소
    Kind,            // 규격
    Admixture,       // 혼화제종류 (HONHWA, which the screen opens in work area 8)
    AdmixtureName,   // the same with the name in AD (a right click adds a code)
    AdmixtureName1,  // AD, on a screen that adds no admixture code
};

struct CodeLookupDef {
    QString caption;   // the label; empty for 규격
    QString code_box;  // member names
    QString name_box;
    QString code_field;  // fields of the document
    QString name_field;
    QString table;  // code table and its fixed work area
    int area = 0;
    QString table_name_field;  // NAME or GONAME
    QString list;              // name of the list's result
    int drop_rows = 0;         // rows shown when dropped down; 0 for the toolkit's default
    bool gorae = false;        // customer/site family: name from the table at start, commit on choose
    bool name_order_first = false;
    bool bordered = false;
    bool rename_writes_code = false;    // 공정자
    bool rename_resets_boxes = false;   // 채취장소
    bool start_name_as_stored = false;  // 규격: the table's name at start, untrimmed
    bool adds_codes = true;             // Insert or a right click adds a code

    // What the earlier copies of the library do otherwise; the defaults are this copy's.
    enum class Naming {
        Leave,       // leaving the name box changed renames the code and the document's copy
        Enter,       // Enter renames the code row; the box's binding keeps the document's
        LeaveToRow,  // leaving it changed renames the row; the document takes its code and name
        TableBound,  // the box edits the row's name; the document's copy changes on a choice
        Keys,        // the keys go to the name-box handler hman_input
    };
    Naming naming = Naming::Leave;
    bool recomputes = true;         // a choice or a rename runs the screen's recompute
    bool choose_commits = false;    // a choice commits the document (the customers always do)
    bool start_shows_name = false;  // the name box shows the table's name at the start
    bool rename_commits_document = true;
    bool leave_writes_document = false;  // TableBound: leaving also writes the document's copy
    bool double_click_switches = true;   // false: a double-click only flips R_마우스
    bool delete_key = false;             // Delete removes the lookup's own code, asked first
    bool width_of_last = false;          // a new code as wide as the highest one ("12" gives "13")
    bool list_keys = true;               // keys on the list act (Insert, Delete, on to the name box);
                                         // false: the arrows and typing are the combo box's own
    QString tooltip;                     // empty: the common one
    QString name_tooltip;
    QString not_found_message;  // shown when a choice finds no row; the focus stays
};
const CodeLookupDef& code_lookup_def(LookupKind kind);

class NameBox;

// The code box: a drop-down list of the code table whose value is the code. It takes no
// typing: Insert adds a code, any other key moves on to the name box (a lookup whose keys
// are the combo box's own takes the arrows and a typed code instead); a double-click
// switches the list between code and name order (the shared flag R_마우스).
class CodeBox : public QComboBox, public Bound {
public:
    CodeBox(LookupKind kind, QWidget* parent = nullptr);
    CodeBox(const CodeLookupDef& def, QWidget* parent = nullptr);

    const CodeLookupDef& def() const { return def_; }
    void set_name_box(NameBox* name) { name_ = name; }
    NameBox* name_box() const { return name_; }

    // Start of the lookup: R_마우스 := 1, the list loaded, the boxes filled.
    void start();
    void refresh() override;
    QString code() const;

    // The operations, as the user's actions run them.
    void choose();                     // a row picked, or the box left
    void pick_row(int row);            // pick a row of the list, as a click on it does
    void new_code();                   // Insert or a right click
    void toggle_order();               // a double-click
    void rename(const QString& text);  // the name box left
    void delete_code();                // Delete, where the lookup has it
    // The code row the lookup chose or added last on the document shown, else the code that
    // document names: what its name box names and Delete removes.
    QString own_code() const;
    void name_left();        // the name box left, as its kind of naming has it
    void name_key(int key);  // a key in the name box (Enter, Insert, Delete)

    // The list as loaded: codes in their order, and whether it is by name.
    QStringList list_codes() const;
    QStringList list_names() const;
    bool list_by_name() const { return by_name_; }
    void load_list(bool by_name);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Cursor* table() const;
    // Moves the code table to the row of `code` (codes compared trimmed); false when none.
    bool find_row(const QString& code) const;
    QString table_name(const QString& code, bool trimmed) const;
    void show_code(const QString& code);
    void recompute_and_refresh();

    CodeLookupDef def_;
    NameBox* name_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    bool by_name_ = false;
    bool started_ = false;
    bool has_columns_view_ = false;
    void take_own(const QString& code);
    int document_row() const;

    QString own_code_;
    int own_document_ = 0;  // the document's record number when own_code_ was taken
};

// The name box: shows the document's copy of the name; leaving it renames the code.
class NameBox : public ValueBox {
public:
    NameBox(CodeBox* code, QWidget* parent = nullptr);
    CodeBox* code_box() const { return code_; }

private:
    CodeBox* code_;
};

// The container: label, code box and name box. Screens reach the boxes by member name.
// 납품처1 draws a border of its own (a screen may take it away with setFrameShape).
class CodeLookup : public QFrame {
public:
    CodeLookup(LookupKind kind, QWidget* parent = nullptr);
    CodeLookup(const CodeLookupDef& def, QWidget* parent = nullptr);
    QLabel* label() const { return label_; }  // null for 규격
    CodeBox* code() const { return code_; }
    NameBox* name() const { return name_; }

private:
    QLabel* label_ = nullptr;
    CodeBox* code_;
    NameBox* name_;
};

// The placed containers, by the names screens use.
#define KV_CODE_LOOKUP(Class, Alias, Kind, CodeMember, NameMember)                         \
    class Class : public CodeLookup {                                                      \
    public:                                                                                \
        explicit Class(QWidget* parent = nullptr)                                          \
            : CodeLookup(LookupKind::Kind, parent), CodeMember(code()), NameMember(name()) \
        {                                                                                  \
        }                                                                                  \
        CodeBox* const CodeMember;                                                         \
        NameBox* const NameMember;                                                         \
    };                                                                                     \
    using Alias = Class

KV_CODE_LOOKUP(SupplierLookup, 납품처, Supplier, 납품처번호, 납품처);
KV_CODE_LOOKUP(SupplierLookup1, 납품처1, Supplier1, 납품처번호, 납품처);
KV_CODE_LOOKUP(SiteLookup, 현장명, Site, 납품처번호, 납품처);
KV_CODE_LOOKUP(SiteLookupOrg, 현장명_org, SiteOrg, 납품처번호, 납품처);
KV_CODE_LOOKUP(TesterLookup, 시험자, Tester, 시험자번호, 시험자);
KV_CODE_LOOKUP(SamplerLookup, 채취자, Sampler, 채취자번호, 채취자);
KV_CODE_LOOKUP(CheckerLookup, 확인자, Checker, 확인자번호, 확인자);
KV_CODE_LOOKUP(SupervisorLookup, 공정자, Supervisor, 공정관리자번호, 공정관리자);
KV_CODE_LOOKUP(PlaceLookup, 채취장소, Place, 채취장소번호, 채취장소);
KV_CODE_LOOKUP(KindLookup, 규격, Kind, 규격번호, 규격);
KV_CODE_LOOKUP(AdmixtureLookup, 혼화제종류, Admixture, 혼화번호, 혼화제);
KV_CODE_LOOKUP(AdmixtureNameLookup, 혼화제명, AdmixtureName, 혼화번호, 혼화제);
KV_CODE_LOOKUP(AdmixtureNameLookup1, 혼화제명1, AdmixtureName1, 혼화번호, 혼화제);
#undef KV_CODE_LOOKUP

}  // namespace kv
