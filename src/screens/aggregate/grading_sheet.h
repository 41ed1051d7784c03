#pragma once
// The grading sheets: the sieve table on which a grading screen takes its retained masses
// (or passing percentages, for the back-calculation) and shows what its grading method
// derives, with the limits of the document's kind beside them; the acceptance sheets add
// the table of property results. One class serves the four sheets, each described by its
// data (SheetVariant): the coarse and sand acceptance sheets ipdo1 / ipdo2 and the coarse
// and sand grading-test sheets nipdo25 / nipdo5. The sheet computes nothing: each entry
// goes to the screen's 골재그래프표시 or 화면계산표시, or to the back-calculation.
// Screens and the back-calculation reach its cells by their names (남은량3, 통과율5 ...).
#include <QColor>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "framework/field_edit.h"

namespace kv {

struct SheetProperty {
    QString caption;                  // row caption
    QString first, second, standard;  // cell names
    QString first_field, second_field, standard_field;
    QString mean, verdict;  // label names
    bool mean_click_recomputes = true;
};

struct SheetVariant {
    QString name;                  // the name it is placed under (ipdo1, Nipdo251 ...)
    QString title;                 // caption over the sieve table
    QStringList row_captions;      // sieves then the pan
    int fifth_caption_label = -1;  // row whose caption label the screen switches (0-based), -1 none
    QString fifth_caption_name;    // that label's member name (Label22)
    QString mass_mask = QStringLiteral("99999.9");
    QString pan_mass_mask = QStringLiteral("99999.9");
    QString limit_mask = QStringLiteral("999");
    bool test_columns = false;        // the grading-test sheets: retained % and passing mass too
    QList<SheetProperty> properties;  // the acceptance sheets' property table
    // The blended-grading panels: the masses of the second material are JAN1 ..., the
    // limits stand on the screen instead of the sheet, the second panel has no sieve column.
    QString mass_field = QStringLiteral("JR");
    bool limit_columns = true;
    bool sieve_column = true;
    QStringList heads;  // column heads; empty: those of the kind of sheet
    QString fm_caption = QStringLiteral("조 립 율");
    // Leaving a passing cell, or the sample mass after typing it, always asks the screen's
    // back-calculation, which decides itself whether anything changed.
    bool passing_asks_screen = false;
    // The retained masses bind to the table open under this alias (empty: the screen's
    // document); a sheet on a screen without it has no field behind those boxes.
    QString mass_alias;
    // Leaving the pan's passing cell of a test sheet also refreshes the sheet.
    bool pan_passing_refreshes = true;
    // The property table's heads and the columns of its first, second, standard, mean and
    // verdict cells; empty heads: the usual order.
    QStringList property_heads;
    std::array<int, 5> property_columns = {1, 2, 3, 4, 5};
    // The limit cells show a limit with the decimals of their mask when it has no more, so
    // that leaving one unchanged passes the mask (the kinds table keeps one decimal).
    bool limits_shown_to_mask = false;
};

// A label in a box: a fill and a solid border, painted by the label itself. The sheets and
// their screens hold dozens of these: painted so, opening a screen polishes no style sheet
// for each one, and a recompute none for each verdict it recolours.
class BoxLabel : public QLabel {
public:
    BoxLabel(const QString& text, QWidget* parent, const QColor& fill, const QColor& border,
             int border_width = 1);

    // The fill and the colour of the text; an invalid text colour is the inherited one.
    void set_colours(const QColor& fill, const QColor& text = QColor());

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_, border_;
    int border_width_;
};

// The look of the sheets' heads and value cells: a verdict that fails reads in red.
inline const QColor kHeadFill(0xdd, 0xe4, 0xee);
inline const QColor kHeadBorder(0x8a, 0x96, 0xa8);
inline const QColor kShownFill(0xfb, 0xfb, 0xf2);
inline const QColor kShownBorder(0xb8, 0xb8, 0xa8);
inline const QColor kFailText(0xc0, 0x00, 0x00);

// The palette of a cell that shows a value and takes none: a grey fill, and the shades of
// it the frame is drawn in.
QPalette shown_cell_palette();

// A bound box that shows its field with the decimals of its mask when the value has no
// more; a value that needs more is shown as stored, and the mask refuses it on leaving
// rather than rounding it on the way through.
class MaskShownEdit : public FieldEdit {
public:
    MaskShownEdit(const QString& field, QWidget* parent, int area, const QString& mask);
    void refresh() override;
};

// The coarse acceptance sheet ipdo1 and the coarse grading-test sheet nipdo25 (as Nipdo251).
const SheetVariant& ipdo1_variant();
const SheetVariant& nipdo25_variant();

class GradingSheet : public QFrame {
public:
    GradingSheet(const SheetVariant& variant, QWidget* parent);
    ~GradingSheet() override;

    const SheetVariant& variant() const { return v_; }
    int rows() const { return int(v_.row_captions.size()); }

    // Cells by their member names; row n counts from 1.
    FieldEdit* 남은량(int n) const { return mass_.value(n - 1); }
    QLineEdit* 통과율(int n) const { return passing_.value(n - 1); }
    FieldEdit* 상한(int n) const { return upper_.value(n - 1); }
    FieldEdit* 하한(int n) const { return lower_.value(n - 1); }
    QLineEdit* 잔류율(int n) const { return retained_pc_.value(n - 1); }
    QLineEdit* 통과량(int n) const { return passing_mass_.value(n - 1); }
    QLineEdit* 시료량 = nullptr;
    QLabel* 조립율 = nullptr;
    QLabel* row_caption(int n) const { return captions_.value(n - 1); }
    // Any member by name (cells, labels), or null.
    QWidget* member(const QString& name) const;
    FieldEdit* property_cell(const QString& name) const;
    QLabel* property_label(const QString& name) const;

    // What its entries call on the screen: the grading method after a retained mass, the
    // back-calculation after a typed passing percentage, the recompute after a property.
    std::function<void()> on_mass;
    std::function<void()> on_passing;
    std::function<void()> on_property;

    // Sets the unbound cells (the screen's and the back-calculation's writes).
    static void set_number(QLineEdit* cell, double v, int decimals = 1);

    // The limits of the kinds table are committed when the focus leaves the sheet.
    void focus_left();

private:
    void build();
    const SheetVariant& v_;
    QMetaObject::Connection focus_watch_;
    QList<FieldEdit*> mass_, upper_, lower_;
    QList<QLineEdit*> passing_, retained_pc_, passing_mass_;
    QList<QLabel*> captions_;
    // Members found by name (case-folded): every recompute asks for each property's cells.
    mutable QHash<QString, QPointer<QWidget>> members_;
};

}  // namespace kv
