/*
 * Builds the frame the weighing reports share and supplies the common steps of their recompute.
 * The constructor opens the print and tolerance tables; the derived constructor must then call
 * build once, which creates the controls and runs the report's own callback in between. On a
 * recompute correct_row runs the field mix for the current row and leaves the outcome in state_
 * and values_, which the ratio split, the surface-water loading and the report values read
 * afterwards. The button handlers change the row first and then recompute, so the figures follow
 * the new inputs.
 */
#include "screens/weighing/weighing_form.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/binding.h"
#include "framework/document_services.h"
#include "framework/figure_grid.h"
#include "framework/fixed_places.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
#include "framework/record_list.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/form_header.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/fieldmix/panel_boxes.h"
#include "screens/fieldmix/surface_log_pick.h"
#include "screens/focus_order.h"
#include "screens/weighing/weighing_tables.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/schemas.h"
#include "shell/shell.h"

namespace kv {
namespace {

// Takes the 0-based slot: 0 to 11 come from the table, and from 12 on the number is s - 11, so 12
// gives AD1 and 17 gives AD6.
QString slot_caption(int s)
{
    static const char* names[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"};
    return s < 12 ? QString::fromLatin1(names[s]) : QStringLiteral("AD%1").arg(s - 11);
}

// A box of the standing tolerance table: it shows the table's first row and an edit goes
// straight into it (the table has no buffering); no recompute reads it.
class StandingBox : public DisplayBox, public Bound {
public:
    // The table comes as a function and not as a pointer, so each refresh or edit asks anew and
    // copes with a table that did not open or has no row.
    StandingBox(std::function<Cursor*()> table, const QString& field, QWidget* parent)
        : DisplayBox(parent), table_(std::move(table)), field_(field)
    {
        connect(this, &QLineEdit::editingFinished, this, [this] {
            // QLineEdit can signal this on Return and again on losing focus. Testing the modified
            // flag and clearing it before the write keeps a mere visit from writing and one edit
            // from being written twice.
            if (!isModified()) return;
            setModified(false);
            guarded(QStringLiteral("%1.Valid").arg(objectName()), [this] {
                Cursor* t = table_();
                if (!t || t->eof()) return;
                t->set(field_, Value(text_value(text()) + 0.0));
                // Reads the value back, so the box shows what the table holds, to one decimal, and
                // not the text as typed.
                refresh();
            });
        });
    }
    void refresh() override
    {
        Cursor* t = table_();
        show_line_text(this,
                       t && !t->eof() ? num_to_text(t->get(field_).to_number(), 20, 1).trimmed() : QString());
        setCursorPosition(0);
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        // The base class handles the event first; selecting afterwards lets the next key replace
        // the old figure.
        DisplayBox::focusInEvent(e);
        selectAll();
    }

private:
    std::function<Cursor*()> table_;
    QString field_;
};

}  // namespace

// Opens the tables before any control exists; the controls come with build, which the derived
// constructor calls. The variant is copied into v_, so the caller's may be a temporary.
WeighingForm::WeighingForm(const WeighingVariant& v, QWidget* parent) : BaseForm(v.name, parent), v_(v)
{
    // Under the header its controls are drawn to the header's extent.
    fit_fonts_ahead(form_header_extent(document_screen_size(v.name)));
    globals().입도계산안함 = 0;
    load(2, 2);
    setWindowTitle(v.title);
    set_window_kind(Window::Modeless);
    maximized = true;
    const QString print_path = v.name == QLatin1String("DONG") ? kDongPrintPath : kWconPrintPath;
    guarded(QStringLiteral("USE %1 IN 7 EXCLUSIVE").arg(print_path), [&] {
        // Area 7 holds the print table. It is emptied on opening, so no rows of an earlier session
        // remain, and exclusive use keeps others from it meanwhile.
        Cursor& work = shell().areas.use(7, shell().open_free_table(print_path), v.name,
                                         v.name + QStringLiteral("_PRT"), OpenMode::Exclusive);
        work.set_buffering(Buffering::None);
        work.zap();
    });
    guarded(QStringLiteral("USE %1").arg(kDongTolerancePath), [this] {
        // The form owns this cursor itself instead of placing it in a shared work area. Both
        // reports open the same table, only under different aliases, so a tolerance typed in one
        // is also the other's.
        standing_ = std::make_unique<Cursor>(
            shell().open_free_table(kDongTolerancePath), QStringLiteral("DONG"),
            v_.name == QLatin1String("DONG") ? QStringLiteral("dong2") : QStringLiteral("dong1"));
        // A table left without its row (an older installation) gets the one it ships with,
        // so that the tolerances can be typed and new rows take them.
        if (standing_->count_visible() == 0)
            for (const FreeTableDef& t : Schemas::instance().free_tables())
                if (t.path == kDongTolerancePath && !t.first_rows.isEmpty()) {
                    standing_->append_blank();
                    const QList<Value>& row = t.first_rows.first();
                    // Field positions count from 1 and the list from 0, so row[0] fills field 1.
                    for (int i = 0; i < row.size(); ++i) standing_->set(i + 1, row[i]);
                }
        standing_->go_top();
    });
    guarded(QStringLiteral("USE PYO1 IN 20"), [] { open_surface_log(shell().areas, shell().kdbf); });
    // Opening the other tables may leave another area selected; area 1 is selected again before
    // the constructor ends.
    shell().areas.select(1);
}

// The counterpart of install_values: the form withdraws as a source of report values before it is
// gone.
WeighingForm::~WeighingForm() { release_screen_values(this); }

// Goes back to the top when the cursor has run off the end, so callers get a real row or null.
// Null means the table did not open or is empty, and each caller has to test for it.
Cursor* WeighingForm::standing()
{
    if (standing_ && standing_->eof()) standing_->go_top();
    return standing_ && !standing_->eof() ? standing_.get() : nullptr;
}

QLabel* WeighingForm::label(const QString& text, const QRect& at, Qt::Alignment align)
{
    auto* l = new QLabel(text, this);
    l->setAlignment(align);
    l->setGeometry(at);
    return l;
}

// Passes true for both flags, so the box selects its content and an edit recomputes. The form is
// the parent and deletes the box.
PanelBox* WeighingForm::typed_box(const QString& field, const QString& name, const QString& mask,
                                  const QRect& at)
{
    auto* b = new PanelBox(field, this, mask, true, true);
    b->setObjectName(name);
    b->setGeometry(at);
    return b;
}

// Call it once, from the derived constructor. The order counts: the matrix must stand before the
// panel block is placed below it, and the warning label is sized by the block's width. The
// report's own boxes are created by the callback before the matrix.
void WeighingForm::build(const AdmixturePanelDef& panel, const std::function<void()>& lookups)
{
    build_form_header(this, v_.heading, QRect(4, 70, 340, 220), search, number, list);
    입도율1 = new GradingRatioPanel(this);
    입도율1->setObjectName(QStringLiteral("입도율1"));
    입도율1->setGeometry(4, 296, 340, 314);

    lookups();

    const int y = 182;
    표면수불러오기단추 = new QCheckBox(QStringLiteral("표면수불러오기"), this);
    표면수불러오기단추->setObjectName(QStringLiteral("Check2"));
    표면수불러오기단추->setGeometry(350, y, 120, 24);
    // clicked follows only the user's action, so the setChecked(false) inside 표면수불러오기 does not
    // come back here.
    connect(표면수불러오기단추, &QCheckBox::clicked, this, [this](bool on) {
        if (on) guarded(QStringLiteral("Check2.Click"), [this] { 표면수불러오기(); });
    });
    입도율자동 = new QCheckBox(QStringLiteral("입도율자동계산"), this);
    입도율자동->setObjectName(QStringLiteral("Check3"));
    입도율자동->setGeometry(474, y, 120, 24);
    // The new check state is ignored: a click that would clear the tick also runs the split, which
    // sets the tick again.
    connect(입도율자동, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("Check3.Click"), [this] { 입도율자동계산(); }); });
    연속입력단추 = new QPushButton(QStringLiteral("연속입력"), this);
    연속입력단추->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    연속입력단추->setGeometry(4, 614, 90, 26);
    connect(연속입력단추, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("연속입력.Click"), [this] { 연속입력(); }); });
    혼화제단추 = new QPushButton(QStringLiteral("혼화제(AD7~AD10)"), this);
    혼화제단추->setGeometry(100, 614, 130, 26);
    connect(혼화제단추, &QPushButton::clicked, this, [this] { toggle_admixtures(); });
    Bp1 = new PlantUnitBox(this);
    Bp1->setObjectName(QStringLiteral("Bp1"));
    Bp1->setGeometry(244, 614, 96, 26);

    label(QStringLiteral("< 혼화제 희석율 >"), QRect(350, 208, 696, 16));
    희석율 = new DilutionPanel(this);
    희석율->setObjectName(QStringLiteral("희석율"));
    희석율->setGeometry(350, 224, 696, 80);

    build_matrix();

    // The admixture panel AD7-AD10 with the matrix's column headings, under the matrix. The
    // block is placed now and the panel built when first shown or reached: its width is
    // that of the panel's caption and boxes, measured as the panel measures them.
    const int rows = int(v_.columns.size()) + 1;
    // With the eight columns of WCON there are nine rows including the captions, so the block
    // starts at 308 + 9 * 21 + 4 = 501.
    const int panel_top = kMatrixTop + rows * kRowH + 4;
    ad_block = new QWidget(this);
    ad_block->setAutoFillBackground(true);
    // Copied because the panel is built later, when the caller's definition may be gone;
    // assign_admixture also consults the copy before that.
    ad_def_ = std::make_unique<AdmixturePanelDef>(panel);
    {
        // The panel sizes its boxes before it is placed, in the type of a widget on its own.
        const QWidget unplaced;
        ad_box_w_ = unplaced.fontMetrics().horizontalAdvance(QStringLiteral("000.00")) + 12;
        // The caption column is as wide as its widest caption ("AD10", not "AD7"): measured
        // on the first alone, the boxes stood further right than the block and the last
        // column, 판정, was cut off.
        ad_cap_w_ = 0;
        // These slots count from 1, unlike those of slot_caption, hence s - 12: 19 gives AD7.
        for (int s = panel.first_slot; s <= panel.last_slot; ++s) {
            QLabel caption(QStringLiteral("AD%1").arg(s - 12), ad_block);
            caption.setFont(drawn_font(ad_block));
            ad_cap_w_ = std::max(ad_cap_w_, caption.sizeHint().width());
        }
    }
    // Caption, a gap of 3, then each box with its gap of 3. build_ad_panel sets the headings by
    // the same pitch, so a change here must be made there too.
    const int width = ad_cap_w_ + 3 + int(panel.columns.size()) * (ad_box_w_ + 3);
    ad_block->setGeometry(1046 - width, panel_top, width, 18 + 4 * 24);
    ad_block->hide();

    경고 = new QLabel(this);
    경고->setObjectName(QStringLiteral("경고"));
    {
        // Red through the palette: a style sheet would give the label a style of its own.
        QPalette red = 경고->palette();
        red.setColor(QPalette::WindowText, QColor(200, 0, 0));
        경고->setPalette(red);
    }
    경고->setWordWrap(true);
    경고->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ends 8 pixels left of the admixture block, so warnings stay readable while the panel is
    // open.
    경고->setGeometry(350, panel_top + 24, 1046 - 350 - (ad_block->width() + 8), 640 - panel_top - 24);

    bar = new ActionBar(this);
    bar->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
    // Comes last, so that the form offers its report values only once its controls exist.
    install_values();
}

// Hands the two boxes back through the reference parameters, because each report keeps them in
// members of its own; the mix and surface-water controls go into the members of this class.
void WeighingForm::place_batch_boxes(PanelBox*& slug, PanelBox*& utw)
{
    auto* 시험일자칸 = new TestDateField(this);
    시험일자칸->setGeometry(350, 98, 200, 26);
    배합명 = new MixLookup(this);
    배합명->setGeometry(556, 98, 490, 26);
    auto* 용량칸 = new VolumeField(this);
    용량칸->setGeometry(350, 126, 146, 26);
    표면수1 = new SurfaceWaterPanel(this);
    표면수1->setObjectName(QStringLiteral("표면수1"));
    표면수1->setGeometry(500, 126, 236, 26);
    label(QStringLiteral("회수수농도"), QRect(742, 126, 70, 26));
    slug = typed_box(QStringLiteral("SLUG"), QStringLiteral("회수수농도"), QStringLiteral("99.9"),
                     QRect(812, 126, 40, 26));
    label(QStringLiteral("%"), QRect(852, 126, 14, 26));
    label(QStringLiteral("회수수비"), QRect(872, 126, 60, 26));
    utw = typed_box(QStringLiteral("UTW"), QStringLiteral("회수수비"), QStringLiteral("99.9"),
                    QRect(932, 126, 40, 26));
    label(QStringLiteral("%"), QRect(972, 126, 14, 26));
}

// The field given must be the variant's skip_field, since correct_row reads the switch from there.
PanelBox* WeighingForm::place_switch(const QString& field, int x, int y)
{
    label(QStringLiteral("입도계산"), QRect(x, y, 56, 26));
    PanelBox* b = typed_box(field, QStringLiteral("입도계산"), QStringLiteral("9"), QRect(x + 56, y, 24, 26));
    label(QStringLiteral("(0=계산,1=계산안함)"), QRect(x + 82, y, 118, 26), Qt::AlignLeft | Qt::AlignVCenter);
    return b;
}

// Makes one cell per slot and column, in one of three ways: a painted figure for what only the
// recompute writes, a bound box for typed fields of the row, or a box on the tolerance table.
// Names join the column's word and the 1-based number, so slot 4 under 설정 is 설정5.
void WeighingForm::build_matrix()
{
    const int x0 = 350;
    QFont matrix_font = drawn_font(this);
    matrix_font.setPointSizeF(matrix_font.pointSizeF() - 1);
    // The computed figures (set weight, error, verdict) are written by the recompute and
    // never typed: one control paints them all, under the boxes that take typing.
    figures_ = new FigureGrid(this);
    figures_->setObjectName(QStringLiteral("계산값"));
    set_drawn_font(figures_, matrix_font);
    label(QStringLiteral("구분"), QRect(x0, kMatrixTop, kCapW, kRowH - 2));
    for (int r = 0; r < v_.columns.size(); ++r)
        label(v_.columns[r].heading, QRect(x0, kMatrixTop + (r + 1) * kRowH, kCapW, kRowH - 2));
    // Only 18 of the 22 slots fit here; AD7 to AD10 have their own panel. The last column starts
    // at 350 + 44 + 17 * 36 = 1006 and ends at 1040, within the right edge at 1046.
    for (int s = 0; s < 18; ++s) {
        const int x = x0 + kCapW + s * kColW;
        // The index in this list equals the slot, which toggle_admixtures relies on.
        구분.append(label(slot_caption(s), QRect(x, kMatrixTop, kColW - 2, kRowH - 2)));
        for (int r = 0; r < v_.columns.size(); ++r) {
            const MatrixColumn& col = v_.columns[r];
            const QRect place(x, kMatrixTop + (r + 1) * kRowH, kColW - 2, kRowH - 2);
            if (col.kind == MatrixColumn::Row && !col.recomputes && !col.selects) {
                figures_->add(col.word + QString::number(s + 1), col.field(s), place);
                continue;
            }
            QLineEdit* box = nullptr;
            if (col.kind == MatrixColumn::Row) {
                auto* b = new PanelBox(col.field(s), this, col.mask ? col.mask(s) : QString(), col.selects,
                                       col.recomputes, &matrix_font);
                if (col.keeps_standing) {
                    const QString field = col.field(s);
                    // Copies the row's value to the standing table when that table has a field of
                    // the same name, then selects the document again and recomputes. The value
                    // comes from the row, not from the box's text.
                    b->set_on_leave([this, b, field] {
                        Cursor& c = doc();
                        if (Cursor* t = standing(); t && !c.eof() && t->structure().position(field))
                            t->set(field, Value(c.get(field).to_number()));
                        select_document(b);
                        recompute_screen(b);
                    });
                }
                box = b;
            } else if (col.kind == MatrixColumn::Standing) {
                box = new StandingBox([this] { return standing(); }, col.field(s), this);
                set_drawn_font(box, matrix_font);
            } else {
                box = new DisplayBox(this);
                set_drawn_font(box, matrix_font);
            }
            box->setTextMargins(0, 0, 0, 0);
            box->setObjectName(col.word + QString::number(s + 1));
            box->setGeometry(place);
            // A second box of the same name would replace the first in the hash, so each column
            // needs a word of its own.
            boxes_.insert(box->objectName(), box);
        }
    }
    figures_->refresh();
}

QLineEdit* WeighingForm::matrix_box(const QString& name) const { return boxes_.value(name); }

QString WeighingForm::matrix_text(const QString& name) const
{
    if (figures_->holds(name)) return figures_->text(name);
    const QLineEdit* b = matrix_box(name);
    return b ? b->text() : QString();
}

// Asks isHidden and not isVisible, since the latter is also false while the window itself is not
// shown.
bool WeighingForm::matrix_shown(const QString& name) const
{
    if (figures_->holds(name)) return !figures_->figure_hidden(name);
    const QLineEdit* b = matrix_box(name);
    return b && !b->isHidden();
}

// Called through ad_panel when the panel is first needed. The panel is created without a parent,
// as build assumed when it measured the box width, and only then put into the block.
AdmixturePanel* WeighingForm::build_ad_panel()
{
    auto* panel = new AdmixturePanel(*ad_def_);
    ad_panel.adopt(panel);
    panel->setParent(ad_block);
    const int width = ad_block->width();
    panel->setGeometry(0, 18, width, 4 * 24);
    for (int c = 0; c < panel->def().columns.size(); ++c) {
        const AdmixtureColumn& col = panel->def().columns[c];
        QString head = col.word;
        // Columns bound to a field may carry no word; their heading is then chosen by the field.
        if (head.isEmpty())
            head = col.field == QLatin1String("AE") ? QStringLiteral("계량") : QStringLiteral("상한");
        auto* l = new QLabel(head, ad_block);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(ad_cap_w_ + 3 + c * (ad_box_w_ + 3), 0, ad_box_w_, 18);
    }
    // Its place in the tab order is after the matrix.
    ad_panel.finish(this, ad_block, document_screen_size(screen_name()));
    return panel;
}

void WeighingForm::assign_admixture(const QString& name, const QString& text)
{
    // A bound box stores its value at once, so only a display box's text can wait.
    const auto display_box = [&] {
        for (const AdmixtureColumn& col : ad_def_->columns) {
            // Only a column with a word and no field is a display column. The rest of the name
            // must be a number: 오차19 passes as 오차 and 19, while a longer word that merely begins
            // alike does not.
            if (!col.field.isEmpty() || col.word.isEmpty() || !name.startsWith(col.word)) continue;
            bool slot = false;
            name.mid(col.word.size()).toInt(&slot);
            if (slot) return true;
        }
        return false;
    };
    if (!ad_panel.built() && display_box())
        ad_panel.keep(name, text);
    else
        ad_panel->assign(name, text);
}

// Showing the panel hides the captions AD3 to AD6 and the cells of those columns marked
// hidden_with_panel; the next call brings them back.
void WeighingForm::toggle_admixtures()
{
    ad_panel.get();
    // Read before the visibility changes, since everything below follows from it.
    const bool show = ad_block->isHidden();
    ad_block->setVisible(show);
    if (show) ad_block->raise();
    // These are the 0-based slots 14 to 17, so their cells are numbered 15 to 18.
    for (int s = slot::AD(3); s <= slot::AD(6); ++s) {
        구분[s]->setVisible(!show);
        for (const MatrixColumn& col : v_.columns)
            if (col.hidden_with_panel) {
                const QString name = col.word + QString::number(s + 1);
                if (QLineEdit* b = matrix_box(name)) b->setVisible(!show);
                figures_->set_figure_hidden(name, show);
            }
    }
}

// Runs the field mix for the row and replaces state_ and values_ with its outcome. At the end of
// the file it returns before touching them. An error of the driver becomes a warning and leaves
// state_ empty, so no earlier correction passes for this row's.
std::optional<BatchMix> WeighingForm::correct_row(Cursor& c, QStringList& warnings)
{
    Shell& s = shell();
    PubVar& g = s.g;
    const int at = int(g.현레코드위치.to_number());
    // Record positions count from 1. One outside the table, such as 0 or 12 with ten rows, leaves
    // the cursor where it is.
    if (at >= 1 && at <= c.reccount() && at != c.recno()) c.go_to(at);
    if (c.eof()) return std::nullopt;
    BatchMix mix;
    mix.M3 = c.get(QStringLiteral("M3")).to_number();
    mix.SLUG = c.get(QStringLiteral("SLUG")).to_number();
    const double UTW = c.get(QStringLiteral("UTW")).to_number();
    g.sslug = mix.SLUG;
    g.ssusu = UTW;
    // Only an exact 1 switches the cross-grading off; any other number counts as 0.
    const int skip = c.get(v_.skip_field).to_number() == 1 ? 1 : 0;
    g.입도계산안함 = skip;
    // Both reports weigh against the simultaneous correction whatever the sands.
    g.특별양식 = 1;
    std::optional<FieldMixState> st;
    try {
        st = run_field_mix(s.areas, DriverSettings{skip, 1, UTW, mix.SLUG});
    } catch (const Error& e) {
        warnings << e.message();
    }
    // Stands after the catch, so the document's area is selected again whether the driver
    // succeeded or threw.
    s.areas.select(1);
    state_ = st;
    // Emptied even when there is no mix, so the report cannot read figures of another row. Names
    // are stored in upper case, which makes report_value indifferent to case.
    values_.clear();
    if (!st) return std::nullopt;
    for (const auto& [name, v] : named_values(*st)) values_.insert(name.toUpper(), v);
    warnings << st->warnings;
    mix.O_Sibang = st->O_Sibang;
    mix.H1_Sibang = st->H1_Sibang;
    mix.HMULT = st->HMULT;
    return mix;
}

// Number "3" leads to the slot two after AD1. An empty text would turn into 0 and point before
// AD1, so callers test for it first. A typed 0 counts as weighed; only null does not.
bool WeighingForm::weighed(Cursor& c, const QString& number, QString (*measured)(int))
{
    return !c.get(measured(slot::AD1 + number.toInt() - 1)).is_null();
}

void WeighingForm::show_warnings(const QStringList& w) { 경고->setText(w.join(QLatin1Char('\n'))); }

QString WeighingForm::warning_text() const { return 경고->text(); }

std::optional<Value> WeighingForm::report_value(const QString& name) const
{
    auto it = values_.constFind(name.toUpper());
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

void WeighingForm::install_values() { install_report_values(this); }

// The checkbox serves as a button: it is cleared again at the end. Without a row nothing is
// loaded, but the recompute still runs.
void WeighingForm::표면수불러오기()
{
    Cursor& c = doc();
    if (!c.eof()) {
        load_surface_water(c, minutes_of_time(c.get(v_.time_field).to_text()), state_);
        // The loading wrote to the row behind the panel's back, so its boxes must be read again.
        refresh_bound(입도율1);
    }
    표면수불러오기단추->setChecked(false);
    recompute();
    if (DocumentList* l = document_list()) l->take_focus();
}

void WeighingForm::입도율자동계산()
{
    입도율자동->setChecked(true);
    Cursor& c = doc();
    // The split needs the specified quantities of the last correction; without one the row's
    // ratios stay as they are.
    if (!c.eof() && state_) {
        // The totals are the row's own: with the cross-grading switched off the correction
        // works with no ratios, and splitting those would wipe what was typed or loaded.
        write_aggregates(c, 입도율자동분배(state_->O_Sibang, read_aggregates(c)));
    }
    // Shows the new ratios in the boxes before the recompute works with them.
    show_current();
    recompute();
}

void WeighingForm::연속입력()
{
    doc();
    yun_input();
    show_current();
    if (DocumentList* l = document_list()) l->take_focus();
}

}  // namespace kv
