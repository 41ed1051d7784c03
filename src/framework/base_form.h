#pragma once
// The base form of every document screen. A document screen is named like its document
// table; it loads through form_load (its table in work area 1, the newest document
// current), places a record list named like the table, recomputes the current document in
// its 화면계산표시 and closes through form_unload. The base form carries that contract:
//
//   class Wtest : public BaseForm {
//   public:
//       explicit Wtest(QWidget* parent = nullptr) : BaseForm(QStringLiteral("WTEST"), parent)
//       {
//           load(1, 2);                       // prt_jong, 검사종류, form_load
//           ... controls: ActionBar, RecordList, SearchBox, NumberBox, FieldEdit("R1") ...
//           init();                           // number box, then the list: newest shown
//       }
//       void 화면계산표시() override
//       {
//           Cursor& c = doc();
//           set_field(c, "AVG", ...);         // recompute from the fields of the row
//           store_and_show();                 // USE_CHK 1, s_save, every bound control
//       }
//   };
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "base/value.h"
#include "framework/binding.h"
#include "shell/screen_hooks.h"
#include "shell/screen_registry.h"
#include "table/table.h"

namespace kv {

class DocumentList;

class BaseForm : public QWidget, public ScreenHooks {
    Q_OBJECT
    // Read by the shell when it opens the screen (the shell does not know the base form).
    Q_PROPERTY(bool maximized MEMBER maximized)
public:
    // A screen named `name` (its document table; kept in upper case).
    explicit BaseForm(const QString& name, QWidget* parent = nullptr);
    ~BaseForm() override;

    QString screen_name() const override { return name_; }

    // The Load of a document screen: the print kind (1 one record per document, 2 several
    // rows; false: none) and the inspection kind (1 acceptance test, 2 report; false:
    // unset), then form_load. Screens call it first, before they build their controls.
    void load(const Value& prt_jong, const Value& 검사종류);
    // The Init: the number box is entered and left once, then the record list takes the
    // focus, which makes the newest document current and recomputes it.
    void init();

    // The screen's document table in work area 1. Work area 1 and the current-document
    // globals are shared by all screens; when another document screen took them, this
    // screen takes them back first, on the document it was on.
    Cursor& doc();
    bool owns_document_area() const;

    // The record list: the child named like the table (throws when there is none).
    DocumentList* document_list() const;
    // Initialises the list again (newest document) and gives it the focus.
    void refresh_record_list() override;

    // The end of every recompute: USE_CHK of the current row 1, s_save, then every bound
    // control shows the row and the list shows its columns again.
    void store_and_show();
    // Every bound control shows the current row.
    void show_current();
    // A row change: the row is shown and recomputed. Errors go to the error handler.
    void row_changed();
    // 화면계산표시 at an event boundary (an edit, a button): errors go to the error handler.
    void recompute();
    // How often recompute() ran since the screen was built.
    int recomputes() const { return recomputes_; }

    // How the screen holds the input: the base form is modal, most screens set modeless.
    Window window_kind() const { return window_kind_; }
    void set_window_kind(Window w) { window_kind_ = w; }
    // The screen opens maximised (in the workspace, or as a window of its own).
    bool maximized = false;
    // A right click on the screen lets the user choose its background picture.
    bool picks_background = true;

    // The background picture (화면선택).
    void set_background(const QPixmap& picture, const QString& path);
    QString background_path() const { return background_path_; }

    // The fields its 화면계산표시 derives from the others (never typed): when another PC
    // changed one of them too, the recompute after the merge settles it.
    virtual QStringList computed_fields() const { return {}; }
    // A row the action bar's 입력 or the row continuation has just appended to `c` (the
    // current row, numbered, not yet committed): what the screen's kind sets on a new row.
    virtual void new_row_made(Cursor& c) { (void)c; }
    // Whether a lot taken into the document writes `field` (every field of the same name and
    // type by default; a test document keeps its readings where a lot field shares a name).
    virtual bool takes_lot_field(const QString& field) const
    {
        (void)field;
        return true;
    }

    // The record number this screen was last on (kept for taking work area 1 back).
    int last_recno() const { return last_recno_; }

protected:
    // Called first by a screen at fixed places that is about to build its controls, whose
    // building reads fonts through drawn_font() only (fixed_places.h): opened in the
    // workspace again at the size it was last fitted to there, the screen takes the font
    // that fit gave it, so that its controls are made in their fitted type. Opened at a size
    // of the workspace it was not fitted to yet, a screen that knows the extent its controls
    // are drawn to (`drawn`, fixed_places.h) takes the share a fit to that extent gives.
    void fit_fonts_ahead(const QSize& drawn = {});
    // Opens the screen's document table in work area 1 when the screen takes the area back:
    // the table named like the screen by default; a screen over other rows opens its own.
    virtual Cursor& open_own_document_area();
    // The Unload: form_unload by default. Runs once, when the screen closes.
    virtual void unload();
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void take_document_area();
    void note_focus(QWidget* now);
    // Leaves the box that holds the screen's focus, so what was typed into it is stored.
    void leave_focused_box();

    QString name_;
    QPixmap background_;
    QPixmap scaled_;
    QSize scaled_for_;
    QString background_path_;
    Window window_kind_ = Window::Modal;
    int last_recno_ = 0;
    bool unloaded_ = false;
    bool shown_once_ = false;
    QMetaObject::Connection focus_watch_;  // dropped first thing in the destructor
    bool taking_ = false;
    int recompute_depth_ = 0;
    int recomputes_ = 0;
};

using 기초폼 = BaseForm;

// The base form a widget sits on, or null.
BaseForm* base_form_of(QWidget* w);

}  // namespace kv
