/*
 * Prints a range of documents by walking the document table: the screen recomputes each document,
 * then its report is composed and put out. prt_docu prepares the layout once, places the table on
 * the first number and hands over to a Walk, which runs single or multi. Globals carry the kind,
 * the margins, the current number in ddocuno and the record to return to. The screen's hooks and
 * the report work on the same cursor as the walk, so each round remembers its record and goes back
 * to it before skipping on.
 */
#include "shell/print/prt_docu.h"

#include <QDate>
#include <QDir>
#include <QSet>
#include <optional>

#include "base/cp949.h"
#include "base/numtext.h"
#include "calc/common/generated.h"
#include "report/render.h"
#include "report/source.h"
#include "shell/db_open.h"
#include "shell/print/document_rows.h"
#include "shell/screen_hooks.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

// Nothing here opens this area: multi() throws when it is empty, and for every kind but WSACHK the
// table's rows are replaced.
constexpr int kWorkArea = 7;    // the screen's print work table
constexpr int kSecondArea = 9;  // RCHK3's second work table

QString docuno_of(const Cursor& c) { return c.get(QStringLiteral("DOCUNO")).to_text(); }

// Texts compare as the walk's range test does: trimmed, by code point.
bool outside(const QString& docuno, const QString& first, const QString& last)
{
    // Only the number is trimmed here, so first and last must arrive trimmed. The order is that of
    // text, not of value: between "10" and "20", "100" is inside and "3" is outside. An empty last
    // puts every non-blank number outside.
    const QString d = docuno.trimmed();
    return d < first || d > last;
}

// A field as the text an order key is made of: texts blank-padded to their width, numbers
// right-aligned in it, dates yyyy.mm.dd.
QString key_text(const Cursor& c, const QString& field)
{
    // Width and decimals come from the table's structure, so the padded parts can be joined
    // without separators. Right alignment lets counts sort by value: at width 4, "  12" comes
    // before " 103", while unpadded "103" would come before "12".
    const FieldDef& f = c.structure().field(c.structure().position(field));
    const Value v = c.get(field);
    switch (f.type) {
        case 'C':
            return cp949_pad(v.to_text(), f.width);
        case 'N':
        case 'F':
        case 'I':
        case 'Y':
        case 'B':
            return num_to_text(v.to_number(), f.width, f.decimals);
        case 'D':
            // Ten blanks keep the key parts that follow in place and sort an undated row ahead of
            // dated ones.
            return v.is_empty() ? QString(10, QLatin1Char(' ')) : v.to_text();
        default:
            return v.to_text();
    }
}

// A document's rows (`recnos`) as its form prints them: the fields of the rows of a fixed
// list that were never filled in read empty.
class UnfilledBlank : public CursorRows {
public:
    UnfilledBlank(Cursor& doc, QList<int> recnos, const ScreenHooks& screen)
        : CursorRows(doc, std::move(recnos), doc.alias()), doc_(doc), screen_(screen)
    {
    }
    std::optional<Value> field(const QString& name) const override
    {
        std::optional<Value> v = CursorRows::field(name);
        if (v && v->type() == ValueType::Number && !doc_.eof()) {
            // field() is asked for one value after another of the same row, so the screen's answer
            // is kept until the record number changes. The initial 0 matches no record, which
            // forces the first query.
            if (doc_.recno() != recno_) {
                recno_ = doc_.recno();
                blank_ = screen_.unfilled_print_fields(doc_);
            }
            if (blank_.contains(name, Qt::CaseInsensitive)) return Value();
        }
        return v;
    }

private:
    Cursor& doc_;
    const ScreenHooks& screen_;
    mutable int recno_ = 0;
    mutable QStringList blank_;
};

ScreenHooks& screen_hooks()
{
    // Looked up on each call, so a form that is gone or has no hooks ends in this error instead of
    // a null pointer being used.
    ScreenHooks* h = hooks_of(globals().form_name.data());
    if (!h) throw Error(QStringLiteral("인쇄할 서류 화면이 없습니다"));
    return *h;
}

bool is_grading(const QString& kind)
{
    return kind == QLatin1String("GRADE5") || kind == QLatin1String("GRADE25") ||
           kind == QLatin1String("NEWGR5") || kind == QLatin1String("NEWGR25");
}

bool is_blended(const QString& kind)
{
    return kind == QLatin1String("HAPSUNG") || kind == QLatin1String("HAPSUN25");
}

// The stored (committed) rows of one document of the kind's table.
std::unique_ptr<Cursor> stored_rows(Shell& s, Cursor& doc, const QString& kind)
{
    // The kind's table in kdbf goes first; without it the document table's own database is read.
    // The cursor is a separate one, so reading through it does not move the walk.
    std::shared_ptr<Database> db = s.kdbf && s.kdbf->has_table(kind) ? s.kdbf : doc.database();
    return std::make_unique<Cursor>(db, kind, QStringLiteral("prt_docu_src"));
}

// The work table `target` holds the stored rows of the document and nothing else.
void fill_from_stored(Cursor& target, Cursor& source, const QString& docuno, const RowPredicate& also = {})
{
    // Without the zap the rows of the document before would print with this one.
    target.zap();
    std::unique_ptr<Cursor> rows = copy_document(source, docuno, also);
    target.append_from(*rows);
}

// Holds references to prt_docu's locals, so it must not outlive that call.
struct Walk {
    Shell& s;
    Cursor& doc;
    const QString kind;
    const PrintRequest& req;
    const Layout& layout;
    PrintOutput& out;
    QString first, last;

    // Every copy of one composed document, then the picture cache is let go.
    void print_copies(ReportSource& src, const RenderOptions& options = {})
    {
        if (req.p_copy <= 0) return;
        // Composed once for all copies: a p_copy of 3 means one compose() and three put() calls
        // with the same values.
        const ReportDocument d = compose(layout, src, options);
        for (int i = 0; i < req.p_copy; ++i) out.put(d);
        clear_picture_cache();
    }

    // eof comes first so that DOCUNO is not read past the last row. A number with a dash ends the
    // walk rather than being passed over: from 11, 12, 12-1, 13 the walk handles 11 and 12.
    bool at_stop() const { return doc.eof() || docuno_has_dash(docuno_of(doc)); }

    void single()
    {
        while (!doc.eof()) {
            // The first number outside the range ends the walk too, so documents standing behind
            // it in the table's order are not reached.
            if (outside(docuno_of(doc), first, last)) return;
            const int here = doc.recno();
            s.g.ddocuno = doc.get(QStringLiteral("DOCUNO"));
            ScreenHooks& screen = screen_hooks();
            screen.화면계산표시();
            if (is_grading(kind)) {
                screen.그래프인쇄();
            } else if (is_blended(kind)) {
                // The blended kinds need this second calculation before their graph is drawn.
                screen.화면계산표시1();
                screen.그래프인쇄();
            }
            // The hooks may have selected another area or moved the record, so the area is
            // selected again and the stop test repeated before anything prints.
            s.areas.select(area::DOCUMENT);
            if (at_stop()) return;
            // A document the screen declines is left out, but the walk goes on with the next row.
            if (!screen.prints_document()) {
                doc.go_to(here);
                doc.skip(1);
                if (at_stop()) return;
                continue;
            }
            // The document's own rows only, found through the number index: a number that
            // merely begins like it (one with a "-" after it) is another document, never
            // printed with this one.
            const QString no = s.g.ddocuno.to_text().trimmed();
            UnfilledBlank rows(doc, document_rows(doc, no), screen);
            ReportSource src;
            src.rows = &rows;
            src.values = s.names.resolver();
            print_copies(src);
            doc.go_to(here);
            doc.skip(1);
            if (at_stop()) return;
        }
    }

    void multi()
    {
        // A kind without an entry gets a PagePadding of 0 rows below, which appends no filler.
        const std::optional<PagePadding> padding = page_padding(kind);
        // Documents already printed: their rows are read by number from the stored table,
        // so rows of one document that stand apart in the screen's order print together,
        // once.
        QSet<QString> done;
        while (!doc.eof()) {
            if (outside(docuno_of(doc), first, last)) return;
            const int here = doc.recno();
            // Read before the recomputation, while `printed` is read from ddocuno after it. Both
            // go into `done`, so the walk passes over either number later.
            const QString no = docuno_of(doc).trimmed();
            s.g.ddocuno = doc.get(QStringLiteral("DOCUNO"));
            screen_hooks().화면계산표시();
            s.areas.select(area::DOCUMENT);
            if (at_stop()) return;

            const QString printed = s.g.ddocuno.to_text().trimmed();
            // RCHK3 prints from two tables: area 9 takes just the rows with a cno1, area 7 takes
            // all the rows of the document.
            if (kind == QLatin1String("RCHK3")) {
                Cursor* second = s.areas.area(kSecondArea);
                if (!second)
                    throw Error(QStringLiteral("작업 영역 9에 RCHK3의 인쇄용 테이블이 열려 있지 않습니다"));
                std::unique_ptr<Cursor> src = stored_rows(s, doc, kind);
                fill_from_stored(*second, *src, printed, [](const Cursor& c) {
                    return !c.get(QStringLiteral("cno1")).to_text().trimmed().isEmpty();
                });
            }
            Cursor* work = s.areas.area(kWorkArea);
            if (!work)
                throw Error(
                    QStringLiteral("작업 영역 7에 %1의 인쇄용 테이블이 열려 있지 않습니다").arg(kind));
            int per_page = 0;
            int last_row = 0;
            {
                // The work table is filled and padded in one transaction of its file: a
                // print's rows are written once, not row by row and field by field.
                std::optional<DatabaseTransaction> tx;
                if (std::shared_ptr<Database> wdb = work->database()) tx.emplace(*wdb);
                // WSACHK's rows are used as they stand in the work table; the other kinds are
                // refilled from the stored rows and then completed by the screen.
                if (kind != QLatin1String("WSACHK")) {
                    std::unique_ptr<Cursor> src = stored_rows(s, doc, kind);
                    fill_from_stored(*work, *src, printed);
                    screen_hooks().fill_print_rows(*work);
                }
                // Has to be counted before padding, because FilledRows takes every record above it
                // for filler: with 5 rows filled and 7 to a page, records 6 and 7 are filler.
                last_row = work->reccount();
                per_page = pad_work_table(*work, padding.value_or(PagePadding{}), s.g.ddocuno);
                // Buffered changes must reach the database before the transaction around them is
                // committed.
                if (work->buffering() != Buffering::None) commit_or_keep(*work);
                if (tx) tx->commit();
            }

            FilledRows rows(*work, last_row);
            ReportSource src;
            src.rows = &rows;
            src.values = s.names.resolver();
            RenderOptions options;
            // The size of one page, not the padded total: 9 rows on a 7-row page are padded to 14
            // and still print 7 to a page.
            options.rows_per_page = per_page;
            print_copies(src, options);

            done.insert(no);
            done.insert(printed);
            s.areas.select(area::DOCUMENT);
            doc.go_to(here);
            doc.skip(1);
            while (!doc.eof() && done.contains(docuno_of(doc).trimmed())) doc.skip(1);
            if (at_stop()) return;
        }
    }
};

}  // namespace

FilledRows::FilledRows(Cursor& work, int last_row)
    : CursorRows(work, work.alias()), work_(work), last_row_(last_row)
{
}

std::optional<Value> FilledRows::field(const QString& name) const
{
    std::optional<Value> v = CursorRows::field(name);
    // Tests the record number, not the place in the print order, since an index may sort the
    // appended rows anywhere. Rows up to last_row_ keep their zeros, and the texts and dates of
    // filler rows pass through.
    if (v && v->type() == ValueType::Number && !work_.eof() && work_.recno() > last_row_) return Value();
    return v;
}

std::optional<PagePadding> page_padding(const QString& kind)
{
    // Kinds with a row count alone: their rows print in the order copied and their fillers stay
    // blank.
    static const QHash<QString, int> plain = {
        {QStringLiteral("NHJBHAP"), 5}, {QStringLiteral("DONG"), 5},    {QStringLiteral("WCON"), 2},
        {QStringLiteral("MWONGA"), 6},  {QStringLiteral("STREP"), 7},   {QStringLiteral("STREP2"), 7},
        {QStringLiteral("KANGDO"), 7},  {QStringLiteral("SENGSAN"), 7}, {QStringLiteral("GANG"), 14},
        {QStringLiteral("MTRUCK"), 18}, {QStringLiteral("GCRE"), 20},   {QStringLiteral("GCRE2"), 20},
        {QStringLiteral("AIR"), 20},    {QStringLiteral("WSACHK"), 20}};
    const QString k = kind.trimmed();
    if (auto it = plain.constFind(k); it != plain.cend()) return PagePadding{it.value(), {}, {}, {}};
    // Under the orders below, these filler values sort behind rows with an earlier date, or with
    // the same date and a lower time or number.
    const Value today(QDate::currentDate());
    const QPair<QString, Value> time{QStringLiteral("ctime"), Value(QStringLiteral("2459"))};
    const QPair<QString, Value> number{QStringLiteral("cno"), Value(QStringLiteral("9999"))};
    if (k == QLatin1String("RCHK3"))
        return PagePadding{10,
                           QStringLiteral("rch3"),
                           {QStringLiteral("tdate"), QStringLiteral("ctime"), QStringLiteral("cno")},
                           {{QStringLiteral("tdate"), today}, time, number}};
    if (k == QLatin1String("RCHK"))
        return PagePadding{13,
                           QStringLiteral("rch2"),
                           {QStringLiteral("cdate"), QStringLiteral("ctime"), QStringLiteral("cno")},
                           {{QStringLiteral("cdate"), today}, time, number}};
    if (k == QLatin1String("RCHK2"))
        return PagePadding{
            // This order has no date, so its fillers need only the time and the number.
            13, QStringLiteral("rch"), {QStringLiteral("ctime"), QStringLiteral("cno")}, {time, number}};
    return std::nullopt;
}

QStringList blank_kept_expressions(const QString& kind)
{
    QStringList kept = {QStringLiteral("YANG1"),  QStringLiteral("TFORM7"), QStringLiteral("TFORM8"),
                        QStringLiteral("결재11"), QStringLiteral("결재21"), QStringLiteral("결재22"),
                        QStringLiteral("결재31"), QStringLiteral("결재32"), QStringLiteral("결재33"),
                        QStringLiteral("결재41"), QStringLiteral("결재42"), QStringLiteral("결재43"),
                        QStringLiteral("결재44"), QStringLiteral("결재51"), QStringLiteral("결재52"),
                        QStringLiteral("결재53"), QStringLiteral("결재54"), QStringLiteral("결재55")};
    // The kind is matched as given, so callers pass it trimmed, as prepare_print_layout does.
    if (kind == QLatin1String("GRADE25") || kind == QLatin1String("NEWGR25")) kept << QStringLiteral("agg");
    return kept;
}

bool blank_drops_pictures(const QString& kind)
{
    for (const char* k : {"GRADE25", "NEWGR25", "GRADE5", "NEWGR5", "HAPSUNG", "HAPSUN25"})
        if (kind == QLatin1String(k)) return true;
    return false;
}

QString print_folder() { return shell().resolve(QStringLiteral("PRINT")); }

QString layout_path(const QString& kind)
{
    const QString path = Layout::find(print_folder(), kind.trimmed());
    if (path.isEmpty())
        throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(kind.trimmed(), print_folder()));
    return path;
}

Layout prepare_print_layout(const QString& kind)
{
    // Found before the working copy is touched, so a kind without a layout throws and leaves the
    // copy as it was.
    const QString master = layout_path(kind);
    QString copy = Layout::find(print_folder(), QStringLiteral("PRT_DOCU"));
    if (copy.isEmpty()) copy = QDir(print_folder()).filePath(QStringLiteral("PRT_DOCU.layout"));
    // Every print starts again from the master. Blanking and shifting change only the copy, so
    // margins do not add up from one print to the next.
    Layout::copy_file(master, copy);
    Layout lay = Layout::load(copy);
    const PubVar& g = globals();
    if (g.빈양식인쇄매수.to_number() > 0) {
        QStringList kept = blank_kept_expressions(kind.trimmed());
        const bool drops = blank_drops_pictures(kind.trimmed());
        // A picture drawn from values still prints on a blank form, and it may show
        // generated ones: the page's mark stays beside it.
        bool data_pictures = false;
        for (const LayoutRecord& r : lay.records())
            data_pictures = data_pictures || (r.objtype == objtype::Picture && r.file.isEmpty());
        if (data_pictures && !drops) kept << generated::kPageMark;
        lay.blank(kept, QStringLiteral("GONG_PRT"), drops);
    }
    // int() drops the decimals: a margin of 2.7 shifts by 2.
    lay.shift(int(g.top_margin.to_number()), int(g.hor_margin.to_number()));
    lay.save(copy);
    return lay;
}

// The search starts at the second character: "12-1" has a dash, "-12" and an empty number have
// none.
bool docuno_has_dash(const QString& docuno) { return docuno.indexOf(QLatin1Char('-'), 1) >= 0; }

int pad_work_table(Cursor& work, const PagePadding& padding, const Value& docuno)
{
    // Counted before anything is appended. With 7 rows to a page, 5 rows get 2 fillers, 7 get
    // none, and 9 get 5 to reach 14.
    const int n = work.count_visible();
    int r = padding.rows;
    if (!padding.index.isEmpty()) {
        const QStringList fields = padding.key_fields;
        // The key function takes its own copy of the field names, because the order stays on the
        // cursor after this call while `padding` may be a temporary.
        work.define_order(padding.index, [fields](const Cursor& c) {
            QString key;
            for (const QString& f : fields) key += key_text(c, f);
            return key;
        });
        work.set_order(padding.index);
    }
    // DOCUNO is in none of the order keys of page_padding, so setting it does not move rows under
    // this loop. The fillers are appended later and get no number here.
    for (work.go_top(); !work.eof(); work.skip(1)) work.set(QStringLiteral("DOCUNO"), docuno);
    const int per_page = r;
    if (n > r) r = 2 * r;
    for (int i = n; i < r; ++i) {
        work.append_blank();
        for (const auto& [field, value] : padding.fillers) work.set(field, value);
    }
    work.go_top();
    return per_page;
}

void prt_docu(int mode, const PrintRequest& req)
{
    Shell& s = shell();
    PubVar& g = s.g;
    const QString kind = g.finame.to_text().trimmed();
    const Layout layout = prepare_print_layout(kind);

    s.areas.select(area::DOCUMENT);
    Cursor* doc = s.areas.area(area::DOCUMENT);
    if (!doc) throw Error(QStringLiteral("작업 영역 1에 서류 테이블이 열려 있지 않습니다"));
    g.현레코드위치 = doc->recno();

    // Afterwards, also when the walk failed: area 1 in record order, on the record that
    // was current, and the screen redrawn.
    struct Restore {
        // Declared before `out` and `walk`, so it is destroyed after them. The record number is
        // read back from the global, which must therefore keep its value during the walk. The
        // catch-all matters because an exception leaving a destructor during unwinding would end
        // the program.
        Shell& s;
        Cursor& doc;
        ~Restore()
        {
            try {
                s.areas.select(area::DOCUMENT);
                doc.set_order(QString());
                doc.go_to_or_last(int(s.g.현레코드위치.to_number()));
                if (QWidget* w = s.g.form_name.data()) w->update();
            } catch (...) {
            }
        }
    } restore{s, *doc};

    // The walk starts where a walk from the top would first meet the range's first number,
    // which the number index finds; from there it goes in the table's order as ever.
    const QString first = req.ss_docu.trimmed();
    const QString last = req.ll_docu.trimmed();
    locate_docuno_prefix(*doc, first);

    PrintOutput out(mode, req, g.form_name.data());
    Walk walk{s, *doc, kind, req, layout, out, first, last};
    // Any other value prints no document, though finish() still runs. When a walk throws, finish()
    // is not reached.
    const int jong = int(g.prt_jong.to_number());
    if (jong == 1)
        walk.single();
    else if (jong == 2)
        walk.multi();
    out.finish();
}

}  // namespace kv
