/*
 * Lays out a screen's list from its name and field names, then keeps a table view and the screen's
 * cursor in step in both directions. Moves by the user reach currentChanged, which sends the
 * cursor to the row and lets row_change tell the form. Moves made by the program go through
 * follow_pointer, which sets the view's current cell with following_ raised so that no row change
 * runs. Model, view and form share one cursor, so code that moves it also moves what the others
 * read next. Columns must be set before rows are loaded, because the texts are cut to the columns
 * at reading time.
 */
#include "framework/record_list.h"

#include <QFocusEvent>
#include <QHash>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>

#include "framework/base_form.h"
#include "framework/document_number.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/row_window.h"
#include "shell/shell.h"

namespace kv {

// The same colour is written out again for the highlight in the constructor's palette; change both
// together, or the chosen cell and the marked row will differ.
const QColor RecordList::kMarked = QColor(255, 157, 255);

namespace {

// On these screens the date stands before the customer column; elsewhere the customer comes first.
const QStringList kDateFirst = {"WCON", "GONGJUNG", "MTRUCK", "MISUNG", "BLTEST", "IPTEST", "WSACHK"};
// Consulted only when an AGG field decides the fourth column: these screens then show TYPE there
// instead of AGG.
const QStringList kAggShowsType = {"BAEHAP", "BAEHAPSU", "GCRE",  "GCRE2",  "HJBHAP", "STREP",
                                   "STREP2", "NHJBHAP",  "CUNIT", "MTRUCK", "MISUNG", "WASH",
                                   "BLTEST", "RCHK",     "RCHK2", "RCHK3",  "DONG",   "KANGDO"};

// The entries overwrite the common layout from its second column on, so the document number stays
// first whatever a screen lists here.
struct Own {
    const char* screen;
    QList<ListColumn> cols;  // columns 2.. ; an empty field keeps the column of step 7
};

ListColumn col(const char* field, const char* header, int width = 80)
{
    return {QString::fromUtf8(field), QString::fromUtf8(header), width};
}

// Built at the first call and kept, so the references handed out stay valid.
const QList<Own>& own_layouts()
{
    static const QList<Own> t = {
        {"CONMIX", {col("TYPE", "규격명"), col("SNO", "SNO")}},
        {"STIP", {col("TNO", "로트번호"), col("TDATE", "시험일자")}},
        {"SATEST",
         {col("TDATE", "시험일자", 100), col("CJEJO", "시멘트제조사", 100), col("SJEJO", "모래산지", 100)}},
        {"PYO1", {col("TDATE", "시험일자"), col("MAN", "시험자"), col("SANJI", "채취장소")}},
        {"MWONGA", {col("JDATE", "작성일자"), col("TYPE", "규격명"), col("JMAN", "작성자")}},
        {"CMPT", {col("JONG", "종    류"), col("TNO", "로트번호"), col("TDATE", "시험일자")}},
        {"CPKT", {col("NAP", "납품처", 150), col("TYPE", "규    격"), col("TNO", "로트번호")}},
        {"GULGAE", {col("TNO", "로트번호"), col("TDATE", "시험일자"), col("MAN", "시험자")}},
        {"DONG", {col("TNO", "로트번호"), col("TYPE", "규 격 명"), col("MAN", "시험자")}},
        {"ADREP", {col("COM", "제조회사"), col("TYPE", "규격명"), col("TNO", "로트번호")}},
        {"HEPT", {col("NAP", "납품처"), col("JONG", "종    류"), col("TNO", "로트번호")}},
        {"SUTEST", {col("SUGU", "지하수종류"), col("TNO", "로트번호"), col("TDATE", "시험일자")}},
        {"UWAT", {col("SUGU", "지하수종류"), col("TNO", "로트번호"), col("TDATE", "시험일자")}},
        {"SUSU", {col("TNO", "로트번호"), col("TDATE", "시험일자"), col("MAN", "시험자")}},
        {"WPT", {col("HU", "FLOW 값"), col("TNO", "로트번호"), col("TDATE", "시험일자")}},
        {"JUNG", {col("TDATE", "시험일자"), col("MAN", "시험자"), col("TDATE", "시험일자")}},
        {"GCRE", {col("CDATE", "제조일자"), col("SAHO", "현장명"), col("TYPE", "규  격", 110)}},
        {"SENGSAN", {col("TDATE", "작업일자"), col("TYPE", "규 격 명"), col("M3", "생산량")}},
        {"STTEST", {col("TDATE", "시험일자"), col("SA", "기준SA"), col("WA", "기준W")}},
        {"XRSCHART",
         {col("PJ", "품질특성"), col("GY", "검사특성"), col("GG1", "기간(시작일)"),
          col("GG2", "기간(종료일)")}},
        {"XRSCHART1",
         {col("PJ", "품질특성"), col("GY", "검사특성"), col("GG1", "기간(시작일)"),
          col("GG2", "기간(종료일)")}},
    };
    return t;
}

// Trailing blanks are cut from text so that fixed-width fields do not fill the cell with spaces;
// leading blanks stay.
QString cell_text(const Value& v)
{
    switch (v.type()) {
        case ValueType::Text:
        case ValueType::Memo: {
            QString t = v.to_text();
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            return t;
        }
        // An invalid date shows as an empty cell rather than as whatever its text form would be.
        case ValueType::Date:
            return v.to_date().isValid() ? v.to_text() : QString();
        default:
            return v.to_text();
    }
}

PubVar& g() { return globals(); }

}  // namespace

// The later steps overwrite the earlier ones: common columns first, then the fourth column picked
// from the table's fields, then the screen's own layout. The name is trimmed and upper-cased
// first, so " gcre " finds the GCRE entry.
QList<ListColumn> list_columns(const QString& screen, const QStringList& fields)
{
    const QString name = screen.trimmed().toUpper();
    const bool nasa = name.contains(QLatin1String("NASATEST"));
    const bool chart = name == QLatin1String("XRSCHART") || name == QLatin1String("XRSCHART1");
    // Matched anywhere in the name and returned at once, so neither the field search nor
    // own_layouts applies to these screens.
    if (nasa)
        return {col("DOCUNO", "서류번호", 110), col("TDATE", "시험일자", 90), col("TYPE", "규격명", 90)};

    QList<ListColumn> c;
    c.append(col("DOCUNO", "서류번호", 80));
    if (kDateFirst.contains(name)) {
        c.append(col("TDATE", "시험일자", 80));
        c.append(col("NAP", "납 품 처", 90));
    } else {
        c.append(col("NAP", "납 품 처", 90));
        c.append(col("TDATE", "시험일자", 80));
    }
    // With an empty field name set_columns goes by position: this is index 3, so it shows the
    // table's fourth field unless the loop below finds something better.
    ListColumn fourth = {QString(), QStringLiteral("규 격 명"), 80};
    // The first field in structure order that starts with TYPE or AGG decides. With AGG1 before
    // TYPE the AGG branch wins; with TYPE before AGG1 the search ends before kAggShowsType is
    // looked at.
    for (const QString& f : fields) {
        const QString u = f.toUpper();
        if (u.startsWith(QLatin1String("TYPE"))) {
            fourth = col("TYPE", "규  격", 110);
            break;
        }
        if (u.startsWith(QLatin1String("AGG"))) {
            fourth = col("AGG", "규  격", 80);
            if (kAggShowsType.contains(name)) {
                fourth = col("TYPE", "규  격", 80);
                // HJBHAP is not in kDateFirst, so index 2 holds TDATE here, and it is this column
                // that becomes JDATE.
                if (name == QLatin1String("HJBHAP")) c[2] = col("JDATE", "작성일자", 80);
            }
            break;
        }
    }
    c.append(fourth);
    // A fifth place for the charts, whose own layouts have four entries; without it the bound in
    // the loop below would drop the last one, GG2.
    if (chart) c.append(ListColumn{QString(), QString(), 80});
    for (const Own& o : own_layouts()) {
        if (name != QLatin1String(o.screen)) continue;
        // Entry i lands on column i + 1. CONMIX has two entries, so columns 1 and 2 are replaced
        // and column 3 keeps the choice made above. Entries past the last column are ignored.
        for (int i = 0; i < o.cols.size() && i + 1 < c.size(); ++i) c[i + 1] = o.cols[i];
    }
    return c;
}

int older_list_width(const QString& screen)
{
    const QString name = screen.trimmed().toUpper();
    if (name == QLatin1String("HJBHAP")) return 310;
    if (name == QLatin1String("SENGSAN")) return 270;
    if (name == QLatin1String("XRSCHART") || name == QLatin1String("XRSCHART1")) return 455;
    return 370;
}

// Width of the whole view in pixels, set apart from the column widths. Common columns of 80, 90,
// 80 and 110 add up to 360, more than the 340 given here, so the columns need not fit.
int list_width(const QString& screen)
{
    const QString name = screen.trimmed().toUpper();
    if (name == QLatin1String("HJBHAP") || name == QLatin1String("SENGSAN")) return 270;
    if (name == QLatin1String("XRSCHART") || name == QLatin1String("XRSCHART1")) return 423;
    return 340;
}

// A window of the table's rows with the texts of the columns: the rows around the current
// document, read page by page through the engine as the user scrolls, so that opening,
// saving and a new document cost the same at a thousand rows as at a hundred thousand.
// The mark is taken from 현레코드위치 whenever a row is drawn.
class RecordListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Runs parallel to positions, index by index; change the two together, inside a model reset.
    QList<ListColumn> columns;
    QList<int> positions;  // field position of each column, 0 where the table lacks it; -1 the in-use mark
    bool older = false;    // the older list: the in-use column "구분" in front
    RowWindow<QStringList> rows;

    // Resolves each column to a field position once, so that reading a row needs no search by
    // field name for the ordinary columns.
    void set_columns(const QList<ListColumn>& cols, const Structure& s)
    {
        beginResetModel();
        columns = cols;
        positions.clear();
        // Positions count from 1. An unnamed column at index 3 takes field 4 if the table has that
        // many fields, otherwise 0, which row_texts turns into an empty text.
        for (int i = 0; i < cols.size(); ++i)
            positions.append(cols[i].field.isEmpty() ? (i + 1 <= s.count() ? i + 1 : 0)
                                                     : s.position(cols[i].field));
        // Put in front only after the positions are worked out; done earlier, it would shift each
        // unnamed column to the next field.
        if (older) {
            columns.prepend(ListColumn{QString(), QStringLiteral("구분"), 51});
            positions.prepend(-1);
        }
        endResetModel();
    }

    // Reads the row the cursor stands on and gives one text per column, in column order. An older
    // list needs a USE_CHK value to show its mark.
    QStringList row_texts(const Cursor& c) const
    {
        QStringList t;
        t.reserve(positions.size());
        for (int p : positions) {
            if (p < 0)
                t.append(c.get(QStringLiteral("USE_CHK")).to_number() == 1 ? QStringLiteral("작업중")
                                                                           : QString());
            else
                t.append(p ? cell_text(c.get(p)) : QString());
        }
        return t;
    }

    int row(int recno) const { return rows.row(recno); }
    int recno_at(int row) const { return rows.recno_at(row); }

    // The visible rows of `c` with their texts, as the window reads them.
    RowWindow<QStringList>::Read reader(Cursor& c) const
    {
        // The returned function holds the cursor by reference, so it must be used while the cursor
        // lives; the callers here pass it straight to the row window.
        return [this, &c](int from, bool back, int n) {
            RowWindow<QStringList>::Rows out;
            c.visit(from, back, [&](const Cursor& r) {
                out.emplace_back(r.recno(), row_texts(r));
                // The row is added before the count is tested: for n = 3 the answers are true,
                // true, false, and the visit ends with three rows.
                return int(out.size()) < n;
            });
            return out;
        };
    }

    // The rows around the cursor's current row (the last rows when it stands at the end).
    void load_around(Cursor& c)
    {
        // The reset makes the view forget its current cell and selection, so callers run
        // follow_pointer afterwards to set them again.
        beginResetModel();
        rows.load_around(reader(c), c.eof() ? 0 : c.recno());
        endResetModel();
    }

    // Reads the next page before the first row or after the last; the rows it added.
    int fetch(Cursor& c, bool back)
    {
        // The page is read before any insertion is announced, because the view must be told the
        // exact number of rows first, and an empty page must announce nothing.
        auto page = rows.next_page(reader(c), back);
        const int n = int(page.size());
        if (n == 0) return 0;
        if (back)
            beginInsertRows({}, 0, n - 1);
        else
            beginInsertRows({}, rows.size(), rows.size() + n - 1);
        // Rows may change only between the begin and end calls. Added in front, they shift the
        // existing rows: after 20 new ones, old row 0 is row 20.
        rows.add(std::move(page), back);
        endInsertRows();
        return n;
    }

    // The current row of `c` again; false when the row is not in the list.
    bool update_current(Cursor& c)
    {
        // At the end of the table there is no row to refresh, and true keeps show_current from
        // reloading for nothing.
        if (c.eof()) return true;
        const int at = row(c.recno());
        // A deleted record counts as handled although it is not listed; only a live record outside
        // the rows read makes the caller reload.
        if (at < 0) return c.is_deleted();
        QStringList t = row_texts(c);
        // The view is told only when a text differs. A moved mark changes no text, which is why
        // show_current also repaints the viewport.
        if (rows.item(at) != t) {
            rows.item(at) = std::move(t);
            emit dataChanged(index(at, 0), index(at, int(columns.size()) - 1));
        }
        return true;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows.size(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns.size());
    }
    QVariant data(const QModelIndex& idx, int role) const override
    {
        if (!idx.isValid() || idx.row() >= rows.size()) return {};
        if (role == Qt::DisplayRole) return rows.item(idx.row()).value(idx.column());
        // Order of precedence: the mark of the current document, then the colour from column_look,
        // then white. A marked row therefore hides a column's own background.
        if (role == Qt::BackgroundRole) {
            const bool marked = has_shell() && rows.recno_at(idx.row()) == int(g().현레코드위치.to_number());
            if (marked) return RecordList::kMarked;
            const QVariant look = list()->column_look(idx.column(), role, false);
            return look.isValid() ? look : QVariant(QColor(255, 255, 255));
        }
        if (role == Qt::ForegroundRole || role == Qt::FontRole)
            return list()->column_look(idx.column(), role, false);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return columns.value(section).header;
        if (o == Qt::Horizontal && (role == Qt::ForegroundRole || role == Qt::FontRole)) {
            const QVariant look = list()->column_look(section, role, true);
            if (look.isValid()) return look;
        }
        return QAbstractTableModel::headerData(section, o, role);
    }
    // The cast relies on the model being created with the list as its parent. QObject:: is spelled
    // out because the model's own parent(), which takes an index, hides the plain one.
    const RecordList* list() const { return static_cast<const RecordList*>(QObject::parent()); }
    void look_changed()
    {
        // Both ranges are checked first, since an empty model has no first or last cell to name.
        if (!columns.isEmpty()) headerDataChanged(Qt::Horizontal, 0, int(columns.size()) - 1);
        if (rowCount() > 0 && columnCount() > 0)
            dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    // Null until initialise() sets it, and canFetchMore answers false for that long.
    Cursor* doc = nullptr;  // the table the view reads more of as it scrolls down
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && doc && rows.more_after();
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid() && doc) fetch(*doc, false);
    }
};

RecordList::RecordList(QWidget* parent) : RecordList(parent, false) {}

QVariant RecordList::column_look(int, int, bool) const { return {}; }

void RecordList::look_changed() { model_->look_changed(); }

// Ends by running initialise(), so the parent must already stand on a document form, with the
// shell and finame ready; without a form, form() throws out of the constructor.
RecordList::RecordList(QWidget* parent, bool older) : QTableView(parent), older_(older)
{
    model_ = new RecordListModel(this);
    model_->older = older;
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // The chosen row in pink, black on it, in every state of the list: through the
    // palette, as a style sheet would paint it, without putting the list, its headers and
    // scroll bars through the style-sheet machinery at every polish and paint.
    QPalette p = palette();
    // Set for all three groups, so the highlight does not change when the list loses focus or is
    // disabled.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, QColor(255, 157, 255));
        p.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    setPalette(p);
    // Scrolled to the top, the list reads the page before; keeping the rows in view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // Runs at each scroll step but reads only at the very top. The value set by read_before
        // lies below the top, so that change does not start another read.
        if (v != verticalScrollBar()->minimum() || !model_->rows.more_before()) return;
        guarded(QStringLiteral("data_show.Scrolled"), [&] { read_before(); });
    });
    initialise();
}

// Rows added in front would push the visible ones down, so the bar moves by as much: for 20 rows
// that is 20 steps when scrolling by item, or 360 when scrolling by pixel with rows 18 high.
int RecordList::read_before()
{
    const int added = model_->fetch(form()->doc(), true);
    if (added) {
        const int step = verticalScrollMode() == QAbstractItemView::ScrollPerPixel ? rowHeight(0) : 1;
        verticalScrollBar()->setValue(verticalScrollBar()->value() + added * step);
    }
    return added;
}

BaseForm* RecordList::form() const
{
    BaseForm* f = base_form_of(parentWidget());
    if (!f) throw Error(QStringLiteral("서류 목록이 서류 화면 위에 있지 않습니다"));
    return f;
}

// Positions the cursor before anything reads from it: the number, the mark and the rows loaded all
// come from the last record. It ends with follow_pointer, not row_change, so the form is not told
// of a row change here.
void RecordList::initialise()
{
    BaseForm* f = form();
    Cursor& c = f->doc();
    shell().areas.select(1);
    c.go_bottom();
    g().ddocuno = c.get(QStringLiteral("DOCUNO"));
    const QString name = g().finame.to_text().trimmed().toUpper();
    // leave_row later compares this object name to recognise the cost screen.
    setObjectName(name);
    model_->set_columns(columns_for(name, c.structure().names()), c.structure());
    for (int i = 0; i < model_->columns.size(); ++i) setColumnWidth(i, model_->columns[i].width);
    setFixedWidth(width_for(name));
    g().현레코드위치 = Value(c.recno());
    model_->doc = &c;
    model_->load_around(c);
    follow_pointer();
    viewport()->update();
}

QList<ListColumn> RecordList::columns_for(const QString& name, const QStringList& fields) const
{
    return list_columns(name, fields);
}

int RecordList::width_for(const QString& name) const
{
    return older_ ? older_list_width(name) : list_width(name);
}

void RecordList::reload()
{
    model_->load_around(form()->doc());
    follow_pointer();
}

void RecordList::show_current()
{
    Cursor& c = form()->doc();
    // The record lies outside the rows read, so patching one row is not enough and the window is
    // read anew around it.
    if (!model_->update_current(c)) {
        reload();
        return;
    }
    follow_pointer();
    viewport()->update();
}

void RecordList::follow_pointer()
{
    Cursor& c = form()->doc();
    int row = c.eof() ? -1 : model_->row(c.recno());
    // At the end of the table or on a deleted record a reload would not help; those cases fall
    // through to clearing the selection.
    if (row < 0 && !c.eof() && !c.is_deleted()) {
        // The pointer went beyond the rows read: read the rows around it instead.
        model_->load_around(c);
        row = model_->row(c.recno());
    }
    // While this is set currentChanged returns early. Without it, following the cursor would count
    // as a user's move and run row_change.
    following_ = true;
    if (row < 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    } else {
        // The user's column is kept when the cursor moves; after a reload there is no current
        // cell, and column 0 is taken.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        setCurrentIndex(model_->index(row, column));
        scrollTo(currentIndex());
    }
    following_ = false;
}

// Expects the cursor to stand on the new row already. The mark's record number is set before
// row_changed(), so the form's handler sees the new position.
void RecordList::row_change()
{
    BaseForm* f = form();
    Cursor& c = f->doc();
    shell().areas.select(1);
    g().ddocuno = c.get(QStringLiteral("DOCUNO"));
    if (older_) {
        // A document another station holds in use is not taken.
        if (c.get(QStringLiteral("USE_CHK")).to_number() == 1) {
            messages().info(QStringLiteral("다른 사람이 작업하고 있습니다!!"));
            // Returns before 현레코드위치 is touched, so the coloured mark stays on the earlier document
            // although the view's current cell has moved.
            return;
        }
        g().현레코드위치 = Value(c.recno());
        f->row_changed();
        // The taken row is stored at once; what cannot be stored stays buffered and is said.
        if (!c.commit_all(true))
            messages().warn(QStringLiteral("서류를 저장하지 못했습니다. 고친 내용은 남아 있습니다."));
        viewport()->update();
        return;
    }
    g().현레코드위치 = Value(c.recno());
    f->row_changed();
}

// The older list, before it leaves a row: the row's in-use mark goes, and leaving its
// number column dates the document by its number (except on the cost screen).
void RecordList::leave_row(int recno, int column)
{
    // This moves the cursor to the row being left; currentChanged sends it on to the new row
    // afterwards, so the order of those two steps matters.
    Cursor& c = form()->doc();
    // Record numbers run from 1 to reccount(); the row may be gone by now.
    if (recno <= 0 || recno > c.reccount()) return;
    c.go_to(recno);
    g().ddocuno = c.get(QStringLiteral("DOCUNO"));
    if (c.structure().position(QStringLiteral("USE_CHK"))) c.set(QStringLiteral("USE_CHK"), Value(0));
    // Looked up through positions, so the leading in-use column is counted: with that at 0, the
    // number column is 1.
    const int number_column =
        int(model_->positions.indexOf(c.structure().position(QStringLiteral("DOCUNO"))));
    if (column == number_column && objectName() != QLatin1String("MWONGA") &&
        c.structure().position(QStringLiteral("TDATE"))) {
        // The first eight characters of the number are read as year, month and day. If they form
        // no valid date, TDATE keeps its value.
        const QDate d =
            QDate::fromString(c.get(QStringLiteral("DOCUNO")).to_text().left(8), QStringLiteral("yyyyMMdd"));
        if (d.isValid()) c.set(QStringLiteral("TDATE"), Value(d));
    }
}

void RecordList::take_focus()
{
    // focusInEvent does not act on this focus reason, so the row change below runs once and not
    // twice.
    setFocus(Qt::OtherFocusReason);
    follow_pointer();
    row_change();
}

void RecordList::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    const Qt::FocusReason r = e->reason();
    // Only focus the user moves here by mouse or key counts; getting it back when a window is
    // activated or a popup closes does not recompute the document.
    if (r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
        r == Qt::ShortcutFocusReason)
        guarded(QStringLiteral("data_show.GotFocus"), [&] {
            follow_pointer();
            row_change();
        });
}

// Also runs when only the column changes within a row, which is how the older list notices that
// its number column is left.
void RecordList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid()) return;
    if (older_ && previous.isValid() && previous.row() < model_->rowCount())
        guarded(QStringLiteral("data_show2.BeforeRowColChange"),
                [&] { leave_row(model_->recno_at(previous.row()), previous.column()); });
    guarded(QStringLiteral("data_show.AfterRowColChange"), [&] {
        // The record number is taken before more rows are read, because a page added in front
        // would change which record a row number means.
        form()->doc().go_to(model_->recno_at(current.row()));
        row_change();
        // On the first or last row read, the next page is read so that the keys go on.
        if (current.row() == 0) {
            read_before();
        } else if (current.row() == model_->rowCount() - 1) {
            model_->fetch(form()->doc(), false);
        }
    });
}

void RecordList::choose(int row, int column)
{
    const QModelIndex idx = model_->index(row, column);
    if (!idx.isValid()) return;
    // Setting the same cell again would send no currentChanged, so the row change is run directly;
    // in the other case setCurrentIndex leads to it.
    if (idx == currentIndex()) {
        guarded(QStringLiteral("data_show.AfterRowColChange"), [&] {
            form()->doc().go_to(model_->recno_at(row));
            row_change();
        });
        return;
    }
    setCurrentIndex(idx);
}

int RecordList::row_of(int recno) const { return model_->row(recno); }

int RecordList::row_count() const { return model_->rows.size(); }

QString RecordList::text(int row, int column) const
{
    // Only the row needs a check; value() gives an empty text for a column out of range.
    if (row < 0 || row >= row_count()) return {};
    return model_->rows.item(row).value(column);
}

QList<ListColumn> RecordList::columns() const { return model_->columns; }

}  // namespace kv
