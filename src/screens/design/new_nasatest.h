#pragma once
// new_nasatest, "콘크리트 배합설계": the six-page concrete mix design over its own database
// (new_nasatest_tables.h). A plain window beside the document screens: a header with the
// design specification, the list of documents, six pages (design standards and materials,
// required strength and W/B, the S/A and water corrections, the trial batches, the
// specified-mix series, the strength chart and final mix) and the button bar 작업버튼_nasa.
// No menu opens it.
//
// The calculations are the pure steps of calc/design (required_strength.h,
// base_correction.h, trial_batches.h, mix_series.h, strength_chart.h); the screen reads the
// current document's rows, runs them on the user's events and writes what they give back.
// Visiting a document (opening the screen, moving the list) shows it and stores nothing; a
// page click recomputes that page's derived values and never overwrites what the user typed
// (the target strength and W/B, batch 1's S/A and water, strengths). Random values are
// drawn only by the explicit generations (batch 2's air, the series, the strengths); they,
// and the values worked out where a reading belongs (batch 2, batch 3's target air and their
// copies), are marked where they are stored and shown with "모의 데이터".
//
// Every action ends by storing the changed rows (kept pending when another PC holds a
// table); closing the screen stores what is pending. A value another PC stored after a box
// showed its own is never overwritten unasked, and nothing is stored into a document another
// PC deleted.
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "calc/design/mix_series.h"
#include "calc/design/required_strength.h"
#include "framework/cursor_grid.h"
#include "framework/input_box.h"
#include "framework/nasa_bar.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kv {

class ChartView;
class Workbook;

// A material row of the current document, as 재료량정보찾기 finds it.
struct MaterialRow {
    bool found = false;
    QString 재료명, 종류, 제조사산지;
    design::Num 밀도, 조립율, 흡수율, 사용비율;
};

class NewNasatestScreen : public QWidget, public NasaBarHost {
    Q_OBJECT
    Q_PROPERTY(bool maximized MEMBER maximized)
public:
    explicit NewNasatestScreen(QWidget* parent = nullptr);
    ~NewNasatestScreen() override;

    bool maximized = true;
    // The uniform draws of the generations (the system's generator unless a test sets one).
    design::Random random;
    // The rule text of the required strength last applied (the report quotes it).
    QString str1;

    // ---- The button bar's host ----
    Cursor& design_basis() override;
    QStringList design_tables() const override;
    void 신규데이타입력(const QString& fi_name, const QString& DDOCUNO, const QString& OLD_DOCU) override;
    void 데이타삭제(const QString& fi_name, const QString& DDOCUNO) override;
    void 엑셀인쇄() override;
    bool in_one_transaction(const std::function<void()>& work) override;
    QString current_document() const override { return docuno_; }
    void show_document(const QString& docuno) override;
    void close_screen() override;

    // ---- The calculations ----
    void 배합강도결정(bool store);
    void wc계산(bool store);
    void 보정량계산(bool to_batch1 = false);
    void s2계산();
    void 배치시험데이타입력();
    void 배치보정값계산();
    void 배치시험3_w_sa구하기();
    void 배치량계산();
    void 시방배합산출(bool draw = false);
    void 강도생성();
    void 그래프표시();
    design::Regression 회기분석(bool store = true);
    void 그래프재작성();
    void 최종재료량산출();
    void 그래프데이타작성();
    void 엑셀();
    MaterialRow 재료량정보찾기(const QString& name);

    // ---- The user's events (the controls call them; so do the tests) ----
    void page_clicked(int page);    // 1–6
    void list_moved(int row);       // 0-based row of the document list
    void draw_batch_air();          // "공기량생성" (page 4)
    void draw_series();             // "시방배합생성" (page 5)
    void apply_to_batch1();         // "제1 시험배치에 적용" (page 3)
    void strength_check_clicked();  // "강도생성" (page 6)

    // ---- What the screen holds ----
    Cursor& table(const QString& name);
    Cursor& chart_table();
    QTabWidget* page_frame() const { return pages_; }
    CursorGrid* grid(const QString& name) const { return grids_.value(name); }
    BoundEdit* bound(const QString& table, const QString& field, int nth = 0) const;
    MaskEdit* p3(const QString& name) const { return p3_.value(name); }  // page-3 results
    MaskEdit* p4(const QString& name) const { return p4_.value(name); }  // Text1 … Text31
    MaskEdit* p6(const QString& name) const { return p6_.value(name); }  // Text17 … Text27
    MaskEdit* minus_a() const { return minus_a_; }
    QLabel* msg() const { return msg_; }
    QLabel* simulated(int page) const { return simulated_.value(page); }
    QCheckBox* strength_check() const { return strength_check_; }
    NasaButtonBar* bar() const { return bar_; }
    QStringList notes() const { return notes_; }
    void refresh_all();

    // The workbook written by 엑셀인쇄 (a fresh copy of the template each time) and the
    // template it is made from, both under the program folder.
    static QString template_path();
    static QString workbook_path();
    // Opens the written workbook with the desktop's spreadsheet program (tests replace it).
    static std::function<void(const QString&)>& open_workbook();
    // The report's cells of the current document, in the order they are written.
    QList<QPair<QString, Value>> report_cells();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct Binding {
        QString table, field;
        BoundEdit* box;
    };
    // Opening.
    void open_tables();
    void build_frame();
    void build_page1(QWidget* p);
    void build_page2(QWidget* p);
    void build_page3(QWidget* p);
    void build_page4(QWidget* p);
    void build_page5(QWidget* p);
    void build_page6(QWidget* p);
    // A box bound to a field of the current document's row of `t`; `changed` runs when
    // leaving it changed the field, or on every leave with `always`.
    BoundEdit* bind(QWidget* page, const QString& t, const QString& field, const QRect& at,
                    const QString& mask = {}, std::function<void()> changed = {}, bool always = false);
    MaskEdit* unbound_box(QWidget* page, QHash<QString, MaskEdit*>& into, const QString& name,
                          const QRect& at, const QString& mask = {});
    CursorGrid* make_grid(QWidget* page, const QString& name, const QString& t, QList<GridColumn> columns,
                          const QRect& at);
    QLabel* text_at(QWidget* page, const QString& text, const QRect& at, bool bold = false);

    // The current document.
    void take_current();
    bool go_first(Cursor& c);
    bool go_row(Cursor& c, int index);  // index 0-based among the document's rows
    Cursor& row_of(const QString& t, int index);
    // Runs a user action: errors to the error handler, then the rows stored and shown. An
    // action on the document shown (`on_document`) finds first whether another PC deleted
    // it meanwhile: then it runs nothing, says so and shows the newest document.
    void act(const QString& step, const std::function<void()>& fn, bool on_document = true);
    bool document_gone();
    // A bound box left: what was typed is written, after asking when another PC stored
    // another value since the box showed its own.
    void leave_bound(BoundEdit* b, const std::function<void()>& changed, bool always);
    // A grid cell typed: true when its value may be written, after asking when another PC
    // stored another value since the grid showed its own. The values each grid showed are
    // noted after every redraw.
    bool grid_cell_writable(const QString& grid, const QString& t, int recno, const QString& field);
    void note_grid_shown(const QString& grid, CursorGrid* g);
    void store();
    void note(const QStringList& lines);
    void tell_lookups();
    // Page 4 boxes as numbers; set one from a figure.
    design::Num box_num(MaskEdit* b) const;
    void set_box(MaskEdit* b, design::Num v, int decimals = -1);
    bool typed_strengths_exist();
    // The densities and shares the batch masses and the final mix look up by name.
    design::MixMaterials looked_up_materials(const QStringList& names);
    design::BatchRules rules();
    void show_marks();
    // Every pending row, offered again until stored while another PC holds a table.
    void store_pending();

    std::shared_ptr<Database> db_;
    std::map<QString, std::unique_ptr<Cursor>> cursors_;
    std::unique_ptr<Cursor> chart_;
    QString docuno_;
    QStringList notes_;
    QStringList lookup_messages_;
    int depth_ = 0;
    bool closed_ = false;  // closing stored what was pending

    QTabWidget* pages_ = nullptr;
    NasaButtonBar* bar_ = nullptr;
    QLabel* notes_label_ = nullptr;
    QLabel* msg_ = nullptr;
    MaskEdit* minus_a_ = nullptr;
    QCheckBox* strength_check_ = nullptr;
    ChartView* chart_view_ = nullptr;
    QList<Binding> bindings_;
    QHash<QString, CursorGrid*> grids_;
    QHash<QString, MaskEdit*> p3_, p4_, p6_;
    QHash<int, QLabel*> simulated_;
    QHash<MaskEdit*, QString> shown_;  // page-4 and page-6 boxes as last filled
    struct BoundShown {
        QString text;  // what the box showed
        Value value;   // the stored value it showed
    };
    QHash<BoundEdit*, BoundShown> bound_shown_;  // the bound boxes as last shown
    QHash<QString, QString> grid_tables_;        // the table under each grid, by the grid's name
    // The stored value of each editable cell as each grid last showed it (record, field).
    QHash<QString, QHash<QPair<int, QString>, Value>> grid_shown_;
    QList<std::function<void()>> refreshers_;  // the memo boxes
};

using 콘크리트배합설계 = NewNasatestScreen;

void register_new_nasatest_screen();

// Writes the report's template: captions and frames around the cells the report fills.
void make_new_nasatest_template(const QString& path);

}  // namespace kv
