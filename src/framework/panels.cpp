/*
 * Builds three input panels that pass a user's choice to the current document and then have the
 * screen recompute. The surface-water panel commits its field itself before the recompute, while
 * the dilution boxes and the impurity list just start the recompute. The order in the constructors
 * matters where a default is stored or a handler must be in place before the first refresh.
 */
#include "framework/panels.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "framework/fixed_places.h"
#include "shell/shell.h"

namespace kv {

// Every value except exactly 1 gives the second word, 0 from an unset field included.
QString surface_water_word(double hon) { return hon == 1 ? QStringLiteral("표건") : QStringLiteral("습윤"); }

SurfaceWaterPanel::SurfaceWaterPanel(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    Label10 = new QLabel(QStringLiteral("표면수보정방법"), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    const QStringList methods =
        has_shell() ? globals().보정방법 : QStringList{QStringLiteral("1"), QStringLiteral("2")};
    표면수보정 = new ListBox(QStringLiteral("HON"), methods, this);
    표면수보정->setObjectName(QStringLiteral("표면수보정"));
    표면수보정->set_validate_on_leave(false);
    표면수보정->setFixedWidth(drawn_metrics(표면수보정).horizontalAdvance(QStringLiteral("00")) + 36);
    표면수 = new QLineEdit(this);
    표면수->setObjectName(QStringLiteral("표면수"));
    표면수->setReadOnly(true);
    표면수->setFocusPolicy(Qt::NoFocus);
    표면수->setFixedWidth(drawn_metrics(표면수).horizontalAdvance(QStringLiteral("습윤")) + 16);
    lay->addWidget(Label10);
    lay->addWidget(표면수보정);
    lay->addWidget(표면수);
    lay->addStretch(1);

    // Reads the document and not the list, so the word follows the stored method whenever the list
    // is refreshed, for example after a move to another document.
    auto show_word = [this] {
        select_document(this);
        표면수->setText(surface_water_word(document_field(this, QStringLiteral("HON")).to_number()));
    };
    표면수보정->set_on_refresh(show_word);
    // The document the screen opened on gets a method when it has none.
    select_document(this);
    const double hon = document_field(this, QStringLiteral("HON")).to_number();
    // Anything but 1 or 2 becomes 1. The cursor tests keep the default from being written when
    // there is no document or the cursor is past the last row.
    if (hon != 1 && hon != 2 && document_cursor(this) && !document_cursor(this)->eof()) {
        set_document_field(this, QStringLiteral("HON"), Value(1));
        commit_document_now(this);
    }
    // Runs after the default is stored, so a document that had no method opens with method 1 and
    // its word.
    표면수보정->refresh();
    // The commit comes before the recompute and the refresh, so both work from the method just
    // chosen.
    표면수보정->set_on_choose([this] {
        const double v = 표면수보정->currentText().toDouble();
        표면수->setText(surface_water_word(v));
        select_document(this);
        set_document_field(this, QStringLiteral("HON"), Value(v));
        commit_document_now(this);
        recompute_screen(this);
        refresh_screen(this);
    });
}

DilutionPanel::DilutionPanel(QWidget* parent) : QWidget(parent)
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    // Slot 0 is the field Hmult with the label "AD1"; slot i is Hmulti with the label i + 1, so
    // slot 9 is Hmult9, named 혼화제9 and labelled "10".
    for (int i = 0; i < 15; ++i) {
        const QString field = i == 0 ? QStringLiteral("Hmult") : QStringLiteral("Hmult%1").arg(i);
        const QString name = i == 0 ? QStringLiteral("표준제") : QStringLiteral("혼화제%1").arg(i);
        auto* label = new QLabel(i == 0 ? QStringLiteral("AD1") : QString::number(i + 1), this);
        label->setAlignment(Qt::AlignCenter);
        auto* box = new ValueBox(field, this);
        box->setObjectName(name);
        box->setFixedWidth(drawn_metrics(box).horizontalAdvance(QStringLiteral("00.00")) + 10);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->set_on_leave([this] { recompute_screen(this); });
        // Eight slots fill the upper pair of grid rows and seven the lower, each label directly
        // above its box: slot 7 lands in column 7 of rows 0 and 1, slot 9 in column 1 of rows 2
        // and 3.
        const int row = i < 8 ? 0 : 2, col = i < 8 ? i : i - 8;
        g->addWidget(label, row, col);
        g->addWidget(box, row + 1, col);
        if (i == 0)
            표준제 = box;
        else
            혼화제.append(box);
    }
    // Column 8 holds no widget; it takes the spare width so that the boxes stay together on the
    // left.
    g->setColumnStretch(8, 1);
}

ValueBox* DilutionPanel::box(const QString& name) const
{
    if (name == QStringLiteral("표준제")) return 표준제;
    for (ValueBox* b : 혼화제)
        if (b->objectName() == name) return b;
    return nullptr;
}

// The order is part of the stored data: YU_CODE keeps a word's position counted from 1, so "동일색이다"
// is 3. Reordering the list would change what stored codes mean.
const QStringList& ayugi()
{
    static const QStringList words = {
        QStringLiteral("매우진하다"), QStringLiteral("진하다    "), QStringLiteral("동일색이다"),
        QStringLiteral("연하다    "), QStringLiteral("매우연하다"), QStringLiteral("측정 안함 "),
    };
    return words;
}

// The contains test lets the first panel register the array and later ones skip it. Its index
// counts from 1, hence i - 1, and QList::value returns an empty string for an index out of range.
ImpurityPanel::ImpurityPanel(QWidget* parent) : QWidget(parent)
{
    // The array is a global of the run, so layouts read it by name.
    if (has_shell() && !shell().names.contains(QStringLiteral("AYUGI")))
        shell().names.add_array(
            QStringLiteral("AYUGI"), [] { return int(ayugi().size()); },
            [](int i) { return Value(ayugi().value(i - 1)); });
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    유기불순물 = new ListBox(QStringLiteral("YUPAN"), ayugi(), this);
    유기불순물->setObjectName(QStringLiteral("유기불순물"));
    유기불순물->set_validate_on_leave(false);
    lay->addWidget(유기불순물);
    유기불순물->set_on_choose([this] {
        const int n = 유기불순물->currentIndex() + 1;
        // Without a selected row currentIndex is -1 and n is 0; YU_CODE then keeps its value,
        // though the screen is still recomputed.
        if (n >= 1) set_document_field(this, QStringLiteral("YU_CODE"), Value(n));
        recompute_screen(this);
        refresh_screen(this);
    });
}

}  // namespace kv
