/*
 * Reads, fills and writes xlsx workbooks as zip archives of XML entries, and keeps a registry of
 * named macros that run on a workbook. Opening loads every listed entry into memory as bytes; a
 * sheet is parsed when it is first asked for, and from then on reads and edits work on that parsed
 * tree. Saving turns the parsed sheets back into bytes and writes all entries to a temporary file
 * that replaces the target. Edits therefore reach the disk only through a save, and new XML parts
 * must be placed in the order the spreadsheet schema demands.
 */
#include "sheet/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "base/error.h"
#include "sheet/zip_library.h"

namespace kv {
namespace {

// pugixml compares names as plain text and knows no namespaces, so these matter only in the XML
// that create() writes.
const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Raw format adds no indentation or line breaks, so saving puts no new white space between the
// elements.
std::string xml_text(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// load_buffer parses a copy, so the bytes need not outlive the call. Empty bytes fail as well,
// which is how an entry absent from the archive ends in an error here. `what` only names the part
// in the message.
pugi::xml_document parse(const QByteArray& bytes, const QString& what)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        throw Error(QStringLiteral("통합 문서의 %1을(를) 읽을 수 없습니다").arg(what));
    return doc;
}

// Resolves a relationship target of xl/workbook.xml to a path inside the archive.
QString part_path(const QString& target)
{
    // An absolute target such as /xl/worksheets/sheet1.xml only loses its slash, because archive
    // entry names have none. A relative one counts from xl/, so worksheets/sheet1.xml leads to the
    // same entry; cleanPath also resolves any ../ in it.
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    return QDir::cleanPath(QStringLiteral("xl/") + target);
}

QString cell_text_of(const pugi::xml_node& si)
{
    // A shared or inline string: plain <t>, or rich-text runs <r><t>.
    QString s;
    if (pugi::xml_node t = si.child("t")) return QString::fromUtf8(t.text().get());
    // Only the text of the runs is joined and their formatting is dropped. Phonetic hints sit in
    // rPh elements and so do not get into the text.
    for (pugi::xml_node r : si.children("r")) s += QString::fromUtf8(r.child("t").text().get());
    return s;
}

// The table is a local static, made on first use, so a macro can be registered even during static
// initialisation of another source file.
QHash<QString, SheetMacro>& macros()
{
    static QHash<QString, SheetMacro> m;
    return m;
}

}  // namespace

// Accepts lower case and absolute addresses: "$b$12" gives column 2, row 12. Both numbers count
// from 1, and the largest address is XFD1048576, column 16384. The outputs may already be changed
// when it returns false, so they are to be used only after true.
bool parse_cell(const QString& cell, int& column, int& row)
{
    const QString c = cell.trimmed().toUpper().remove(QLatin1Char('$'));
    int i = 0;
    column = 0;
    // At most three letters count: a longer run (a damaged file's) is no address, and its
    // value would overflow.
    while (i < c.size() && c[i] >= QLatin1Char('A') && c[i] <= QLatin1Char('Z')) {
        if (i < 3) column = column * 26 + (c[i].unicode() - 'A' + 1);
        ++i;
    }
    // Refuses an address without letters, with too many letters or without a row. It also
    // guarantees that c[i] below is a real character.
    if (i == 0 || i > 3 || i == c.size()) return false;
    bool ok = false;
    row = c.mid(i).toInt(&ok);
    // A row with a leading zero is refused, so A01 does not pass as a second spelling of A1.
    return ok && row >= 1 && row <= 1048576 && column <= 16384 && c[i] != QLatin1Char('0');
}

// Letters count from A = 1 without a zero digit, hence the column - 1 in both steps. For 28 the
// remainder is 1, giving B, and 27 / 26 leaves 1, giving A: "AB". For 26 it is Z and nothing is
// left. Zero or a negative column gives an empty string.
QString column_letters(int column)
{
    QString s;
    while (column > 0) {
        const int r = (column - 1) % 26;
        s.prepend(QChar('A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

// The state behind a Workbook. A sheet exists as bytes in `parts` and, once used, also as a tree
// in `sheet_xml`; the tree is then the current one and the bytes are stale until save() renews
// them.
struct Workbook::Data {
    QString path;
    // save() writes exactly these entries, so a part added to `parts` must be listed here too.
    QStringList order;                 // archive entries in their order
    QHash<QString, QByteArray> parts;  // entries not parsed
    QStringList sheet_names;
    QHash<QString, QString> sheet_part;  // sheet name -> entry
    QHash<QString, std::shared_ptr<pugi::xml_document>> sheet_xml;
    // Cells refer to these by position. Nothing is added to the list, since new text is written
    // into the cells themselves.
    QStringList shared;
    bool workbook_changed = false;
    QStringList unreadable;  // sheets whose XML could not be read

    // Finds the sheet without regard to case or outer blanks, but uses the workbook's own spelling
    // as the key, so each sheet is parsed once however it is asked for. The reference stays valid
    // while other sheets are loaded, because the hash holds only a pointer to the document.
    pugi::xml_document& sheet(const QString& name)
    {
        for (const QString& s : sheet_names)
            if (s.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                if (auto it = sheet_xml.constFind(s); it != sheet_xml.constEnd()) return *it.value();
                std::shared_ptr<pugi::xml_document> doc;
                try {
                    doc = std::make_shared<pugi::xml_document>(parse(parts.value(sheet_part.value(s)), s));
                } catch (...) {
                    // The failure is remembered as well as thrown: even if the caller swallows the
                    // error, save() will refuse.
                    if (!unreadable.contains(s)) unreadable.append(s);
                    throw;
                }
                sheet_xml.insert(s, doc);
                return *doc;
            }
        throw Error(QStringLiteral("통합 문서에 시트가 없습니다: ") + name);
    }

    // A sheet's data, made (where the schema puts it) when `create` and it is missing.
    pugi::xml_node sheet_data(const QString& sheet_name, bool create)
    {
        pugi::xml_node ws = sheet(sheet_name).child("worksheet");
        pugi::xml_node data = ws.child("sheetData");
        if (!data) {
            if (!create) return {};
            // sheetData follows the sheet's view and format settings, before everything else.
            pugi::xml_node before;
            // The names stand in schema order, so the first one found is the earliest element that
            // has to come after sheetData. With none of them present, the end of the sheet is the
            // right place.
            for (const char* n :
                 {"sheetCalcPr",  "sheetProtection", "protectedRanges",       "scenarios",
                  "autoFilter",   "sortState",       "dataConsolidate",       "customSheetViews",
                  "mergeCells",   "phoneticPr",      "conditionalFormatting", "dataValidations",
                  "hyperlinks",   "printOptions",    "pageMargins",           "pageSetup",
                  "headerFooter", "drawing",         "legacyDrawing",         "tableParts",
                  "extLst"})
                if ((before = ws.child(n))) break;
            data = before ? ws.insert_child_before("sheetData", before) : ws.append_child("sheetData");
        }
        return data;
    }

    // Row `row` of a sheet's data, made (in row order) when `create` and it is missing.
    static pugi::xml_node find_row(pugi::xml_node data, int row, bool create)
    {
        for (pugi::xml_node x : data.children("row")) {
            const int n = x.attribute("r").as_int();
            if (n == row) return x;
            if (n > row) {
                if (!create) return {};
                pugi::xml_node r = data.insert_child_before("row", x);
                r.append_attribute("r") = row;
                return r;
            }
        }
        if (!create) return {};
        pugi::xml_node r = data.append_child("row");
        r.append_attribute("r") = row;
        return r;
    }

    // Goes from sheet to row to cell. With `create` each missing level is made on the way; without
    // it the first missing level gives a null node. A bad address or an unknown sheet throws in
    // both cases.
    pugi::xml_node find_cell(const QString& sheet_name, const QString& cell, bool create)
    {
        int col = 0, row = 0;
        if (!parse_cell(cell, col, row)) throw Error(QStringLiteral("셀 주소가 아닙니다: ") + cell);
        const std::string ref = (column_letters(col) + QString::number(row)).toStdString();
        pugi::xml_node data = sheet_data(sheet_name, create);
        if (!data) return {};
        pugi::xml_node r = find_row(data, row, create);
        if (!r) return {};
        for (pugi::xml_node c : r.children("c")) {
            int cc = 0, cr = 0;
            // A cell whose own address cannot be read is passed over and stays in the row
            // untouched.
            if (!parse_cell(QString::fromUtf8(c.attribute("r").value()), cc, cr)) continue;
            if (cc == col) return c;
            // Columns are compared as numbers because text order would be wrong: AA (27) follows Z
            // (26) but sorts before it as text.
            if (cc > col) {
                if (!create) return {};
                pugi::xml_node n = r.insert_child_before("c", c);
                n.append_attribute("r") = ref.c_str();
                return n;
            }
        }
        if (!create) return {};
        pugi::xml_node n = r.append_child("c");
        n.append_attribute("r") = ref.c_str();
        return n;
    }
};

namespace {

// The largest entry and the largest whole a workbook template may hold once unpacked: the
// plant's templates are a few hundred kilobytes.
constexpr qsizetype kMaxWorkbookEntry = 64 * 1024 * 1024;
constexpr qint64 kMaxWorkbookTotal = 256 * 1024 * 1024;

// Entry `index` read by pieces up to one byte beyond `limit` (a longer one is cut there, so
// the caller sees it is too long); a null array when it cannot be read.
QByteArray read_entry(zip_t* z, zip_uint64_t index, qsizetype limit)
{
    const ZipLibrary& zl = zip_library();
    zip_file_t* f = zl.zip_fopen_index(z, index, 0);
    if (!f) return {};
    // Made from "" so that it is empty but not null. An entry of no bytes thus differs from one
    // that cannot be read, which the caller tells by isNull().
    QByteArray out("");
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t got = zl.zip_fread(f, chunk, sizeof chunk);
        if (got < 0) {
            zl.zip_fclose(f);
            return {};
        }
        if (got == 0) break;
        // At least 1 here, since the loop ends once the size passes the limit. When exactly
        // `limit` bytes are held, one more byte is taken, and that byte is what shows the entry is
        // too long.
        const qsizetype room = limit + 1 - out.size();
        out.append(chunk, std::min<qsizetype>(qsizetype(got), room));
        if (out.size() > limit) break;
    }
    zl.zip_fclose(f);
    return out;
}

}  // namespace

// The special members are defined here, where Data is complete, because the unique_ptr needs the
// full type to destroy it. A workbook that was moved from holds no Data and must not be used until
// it is assigned again.
Workbook::Workbook(std::unique_ptr<Data> d) : d_(std::move(d)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::open(const QString& path)
{
    auto d = std::make_unique<Data>();
    // Kept absolute so that a later change of the working directory does not move the target of
    // save().
    d->path = QFileInfo(path).absoluteFilePath();
    const ZipLibrary& zl = zip_library();
    if (!zl.loaded()) throw Error(QStringLiteral("통합 문서를 열 수 없습니다: %1 (%2)").arg(path, zl.error));
    int err = 0;
    zip_t* z = zl.zip_open(QFile::encodeName(d->path).constData(), ZIP_RDONLY, &err);
    if (!z) throw Error(QStringLiteral("통합 문서를 열 수 없습니다: ") + path);
    // Closes the archive on every way out, including the throws below. The entries have been
    // copied into memory, so the workbook does not need the file open afterwards.
    struct CloseZip {
        zip_t* z;
        ~CloseZip() { zip_library().zip_close(z); }
    } close_zip{z};
    const zip_int64_t n = zl.zip_get_num_entries(z, 0);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        // An entry that has no status or no name is passed over.
        if (zl.zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !st.name) continue;
        const QString name = QString::fromUtf8(st.name);
        // What an entry claims is not believed: it is read by pieces and refused once it
        // grows beyond the limit, so a small damaged file never asks for gigabytes.
        QByteArray bytes = read_entry(z, zip_uint64_t(i), kMaxWorkbookEntry);
        if (bytes.isNull())
            throw Error(QStringLiteral("통합 문서를 읽을 수 없습니다: %1 (%2)").arg(path, name));
        // The unpacked length must also agree with the size the archive states, where it states
        // one, so a truncated entry is refused.
        if (bytes.size() > kMaxWorkbookEntry ||
            ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(bytes.size()) != st.size))
            throw Error(
                QStringLiteral("통합 문서의 항목이 잘못되었거나 너무 큽니다: %1 (%2)").arg(path, name));
        total += bytes.size();
        // Checked after each entry, so at the moment of refusal memory holds at most one entry
        // more than the whole limit.
        if (total > kMaxWorkbookTotal) throw Error(QStringLiteral("통합 문서가 너무 큽니다: %1").arg(path));
        d->order.append(name);
        d->parts.insert(name, bytes);
    }

    if (!d->parts.contains(QStringLiteral("xl/workbook.xml")))
        throw Error(QStringLiteral("통합 문서가 아닙니다: ") + path);
    const pugi::xml_document wb = parse(d->parts.value(QStringLiteral("xl/workbook.xml")), "workbook");
    const pugi::xml_document rels =
        parse(d->parts.value(QStringLiteral("xl/_rels/workbook.xml.rels")), "workbook rels");
    // A sheet in workbook.xml names only a relationship id; its entry is found through the
    // relationships. That is why both files are read before any sheet name can be tied to a part.
    QHash<QString, QString> targets;
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        targets.insert(QString::fromUtf8(r.attribute("Id").value()),
                       part_path(QString::fromUtf8(r.attribute("Target").value())));
    for (pugi::xml_node s : wb.child("workbook").child("sheets").children("sheet")) {
        const QString name = QString::fromUtf8(s.attribute("name").value());
        d->sheet_names.append(name);
        d->sheet_part.insert(name, targets.value(QString::fromUtf8(s.attribute("r:id").value())));
    }
    if (d->parts.contains(QStringLiteral("xl/sharedStrings.xml"))) {
        const pugi::xml_document sst =
            parse(d->parts.value(QStringLiteral("xl/sharedStrings.xml")), "strings");
        // Every item is appended, even an empty one, because skipping one would shift the index of
        // all that follow.
        for (pugi::xml_node si : sst.child("sst").children("si")) d->shared.append(cell_text_of(si));
    }
    return Workbook(std::move(d));
}

// Builds the smallest set of parts a spreadsheet program needs: content types, relationships,
// workbook, styles and one empty worksheet per name. The file is written before returning, so a
// path that cannot be written fails here and not at a later save.
Workbook Workbook::create(const QString& path, const QStringList& sheets)
{
    if (sheets.isEmpty()) throw Error(QStringLiteral("시트가 없는 통합 문서는 만들 수 없습니다"));
    auto d = std::make_unique<Data>();
    d->path = QFileInfo(path).absoluteFilePath();
    QString types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>");
    QString book = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                       "<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets>")
                       .arg(QString::fromLatin1(kMainNs), QString::fromLatin1(kRelNs));
    QString rels = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    // Entry name, sheetId and relationship id all come from the same number: the second sheet is
    // sheet2.xml, sheetId 2 and rId2. The content type, the workbook entry and the relationship
    // must agree, or the sheet is not found on opening.
    for (int i = 0; i < sheets.size(); ++i) {
        const QString part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1);
        types +=
            QStringLiteral(
                "<Override PartName=\"/%1\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                .arg(part);
        book += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>")
                    .arg(sheets[i].toHtmlEscaped())
                    .arg(i + 1);
        rels += QStringLiteral(
                    "<Relationship Id=\"rId%1\" "
                    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                    "Target=\"worksheets/sheet%1.xml\"/>")
                    .arg(i + 1);
        d->parts.insert(part,
                        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                       "<worksheet xmlns=\"%1\" xmlns:r=\"%2\"><sheetData/></worksheet>")
                            .arg(QString::fromLatin1(kMainNs), QString::fromLatin1(kRelNs))
                            .toUtf8());
        d->sheet_names.append(sheets[i]);
        d->sheet_part.insert(sheets[i], part);
    }
    types += QStringLiteral("</Types>");
    // Recomputed on opening, so formulas around the filled cells show the new values.
    book += QStringLiteral("</sheets><calcPr fullCalcOnLoad=\"1\"/></workbook>");
    // The styles take the id after the last sheet, so with 3 sheets they are rId4 and collide with
    // none.
    rels += QStringLiteral(
                "<Relationship Id=\"rId%1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                "Target=\"styles.xml\"/></Relationships>")
                .arg(sheets.size() + 1);
    // Styles: 0 plain, 1 bold, 2 thin frame, 3 bold centred in a frame, 4 title (bold, 16 pt).
    const QString styles =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<styleSheet xmlns=\"%1\">"
            "<fonts count=\"3\"><font><sz val=\"10\"/><name val=\"NanumGothic\"/></font>"
            "<font><b/><sz val=\"10\"/><name val=\"NanumGothic\"/></font>"
            "<font><b/><sz val=\"16\"/><name val=\"NanumGothic\"/></font></fonts>"
            "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
            "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
            "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
            "<border><left style=\"thin\"/><right style=\"thin\"/><top style=\"thin\"/><bottom "
            "style=\"thin\"/>"
            "<diagonal/></border></borders>"
            "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
            "borderId=\"0\"/></cellStyleXfs>"
            "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
            "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
            "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyBorder=\"1\"/>"
            "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" "
            "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf>"
            "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
            "applyFont=\"1\"/></cellXfs>"
            "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
            "</styleSheet>")
            .arg(QString::fromLatin1(kMainNs));
    d->parts.insert(QStringLiteral("[Content_Types].xml"), types.toUtf8());
    d->parts.insert(
        QStringLiteral("_rels/.rels"),
        QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"xl/workbook.xml\"/></Relationships>"));
    d->parts.insert(QStringLiteral("xl/workbook.xml"), book.toUtf8());
    d->parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), rels.toUtf8());
    d->parts.insert(QStringLiteral("xl/styles.xml"), styles.toUtf8());
    // The content types go first, as is customary in such packages, and the worksheets follow in
    // the order of their names.
    d->order = {QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                QStringLiteral("xl/workbook.xml"), QStringLiteral("xl/_rels/workbook.xml.rels"),
                QStringLiteral("xl/styles.xml")};
    for (int i = 0; i < sheets.size(); ++i)
        d->order.append(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
    Workbook w(std::move(d));
    w.save();
    return w;
}

QString Workbook::path() const { return d_->path; }
QStringList Workbook::sheets() const { return d_->sheet_names; }

bool Workbook::has_sheet(const QString& sheet) const
{
    for (const QString& s : d_->sheet_names)
        if (s.compare(sheet.trimmed(), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Makes the cell if it is missing, even for a null value, which leaves it empty with its style.
// Formulas elsewhere are not recalculated here; their stored results stay as they were.
void Workbook::set(const QString& sheet, const QString& cell, const Value& v)
{
    pugi::xml_node c = d_->find_cell(sheet, cell, true);
    // A new value replaces the old one and any formula; the style stays.
    c.remove_attribute("t");
    while (pugi::xml_node ch = c.first_child()) c.remove_child(ch);
    switch (v.type()) {
        case ValueType::Null:
            return;
        case ValueType::Number:
        // A logical value is stored as a plain 1 or 0, so get() returns it as a number. Seventeen
        // significant digits bring any double back unchanged; 0.1 is written as
        // 0.10000000000000001.
        case ValueType::Logical: {
            const double n = v.type() == ValueType::Logical ? (v.to_bool() ? 1 : 0) : v.to_number();
            c.append_child("v").text() = QString::number(n, 'g', 17).toStdString().c_str();
            return;
        }
        // Dates are written as text, 2 March 2024 as "2024-03-02", so they look the same whatever
        // number format the cell has. An invalid date becomes an empty text.
        case ValueType::Date: {
            const QDate d = v.to_date();
            c.append_attribute("t") = "inlineStr";
            pugi::xml_node t = c.append_child("is").append_child("t");
            t.text() = d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")).toUtf8().constData() : "";
            return;
        }
        // The text goes into the cell itself, so the shared strings, and the cells that use them,
        // stay untouched.
        default: {
            const QString text = v.to_text();
            c.append_attribute("t") = "inlineStr";
            pugi::xml_node t = c.append_child("is").append_child("t");
            // Leading and trailing blanks are part of the text (" 3" of a right-aligned day).
            if (text != text.trimmed()) t.append_attribute("xml:space") = "preserve";
            t.text() = text.toUtf8().constData();
            return;
        }
    }
}

// Takes one cell with its sheet, such as 'Lot ''A'''!B2, which addresses B2 of the sheet Lot 'A'.
// A range of several cells like A1:B2 is refused by the address check in set().
void Workbook::set_range(const QString& range, const Value& v)
{
    // The last mark is the separator, since a quoted sheet name may contain one itself.
    const int bang = range.lastIndexOf(QLatin1Char('!'));
    if (bang < 0) throw Error(QStringLiteral("셀 범위가 아닙니다: ") + range);
    QString sheet = range.left(bang).trimmed();
    if (sheet.size() >= 2 && sheet.startsWith(QLatin1Char('\'')) && sheet.endsWith(QLatin1Char('\'')))
        sheet = sheet.mid(1, sheet.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    set(sheet, range.mid(bang + 1), v);
}

// Returns what the file stores: for a formula that is its last saved result, as nothing is
// calculated here. A missing cell or one without a value gives a null Value, while a bad address
// or an unknown sheet throws.
Value Workbook::get(const QString& sheet, const QString& cell) const
{
    pugi::xml_node c = d_->find_cell(sheet, cell, false);
    if (!c) return {};
    const std::string t = c.attribute("t").value();
    // Asked before the value is read, since inline text sits in <is> and not in <v>.
    if (t == "inlineStr") return cell_text_of(c.child("is"));
    const QString v = QString::fromUtf8(c.child("v").text().get());
    // An index beyond the shared strings gives an empty text.
    if (t == "s") return d_->shared.value(v.toInt());
    if (t == "str") return v;
    if (t == "b") return v.toInt() != 0;
    if (!c.child("v")) return {};
    return v.toDouble();
}

// A missing cell reports 0, the same as a cell with the default style.
int Workbook::style(const QString& sheet, const QString& cell) const
{
    pugi::xml_node c = d_->find_cell(sheet, cell, false);
    return c ? c.attribute("s").as_int() : 0;
}

// The number is stored as given and not checked against the workbook's styles. The value of the
// cell is left alone.
void Workbook::set_style(const QString& sheet, const QString& cell, int style)
{
    pugi::xml_node c = d_->find_cell(sheet, cell, true);
    pugi::xml_attribute s = c.attribute("s");
    if (!s) s = c.insert_attribute_after("s", c.attribute("r"));
    // Assigning to the handle writes the value into the document, not just into the local
    // variable.
    s = style;
}

void Workbook::set_column_width(const QString& sheet, int column, double width)
{
    pugi::xml_node ws = d_->sheet(sheet).child("worksheet");
    pugi::xml_node cols = ws.child("cols");
    // The schema wants the column settings directly ahead of the data.
    if (!cols) cols = ws.insert_child_before("cols", ws.child("sheetData"));
    // Only an entry for exactly this column is updated, so setting the width again adds no second
    // one. New entries go to the end, and calls in ascending column order keep the list ascending.
    for (pugi::xml_node c : cols.children("col"))
        if (c.attribute("min").as_int() == column && c.attribute("max").as_int() == column) {
            c.attribute("width") = width;
            return;
        }
    pugi::xml_node c = cols.append_child("col");
    c.append_attribute("min") = column;
    c.append_attribute("max") = column;
    c.append_attribute("width") = width;
    c.append_attribute("customWidth") = 1;
}

namespace {

// A rectangle of cells with both corners included, counted from 1. Ranges overlap when they share
// a column and a row: A1:C1 and C1:D1 meet in C1 (1 <= 4 and 3 <= 3), while A1:B1 and C1:D1 do
// not.
struct CellRange {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    bool overlaps(const CellRange& o) const { return c1 <= o.c2 && o.c1 <= c2 && r1 <= o.r2 && o.r1 <= r2; }
};

bool parse_range(const QString& text, CellRange& r)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2 || !parse_cell(parts[0], r.c1, r.r1) || !parse_cell(parts[1], r.c2, r.r2))
        return false;
    // The corners may come in any order: C3:A1 becomes columns 1-3 and rows 1-3, as overlaps()
    // needs them.
    if (r.c1 > r.c2) std::swap(r.c1, r.c2);
    if (r.r1 > r.r2) std::swap(r.r1, r.r2);
    return true;
}

// References that cannot be read as a range are left out, and a sheet without merges gives an
// empty list.
QList<CellRange> merged_ranges(pugi::xml_node ws)
{
    QList<CellRange> out;
    for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell")) {
        CellRange r;
        if (parse_range(QString::fromUtf8(m.attribute("ref").value()), r)) out.append(r);
    }
    return out;
}

// A style of its own counts as content, because a framed but empty cell would lose its look under
// a merge. A formula counts even without a stored result, and a missing cell holds nothing.
bool holds_something(pugi::xml_node c)
{
    return c && (c.attribute("s").as_int() != 0 || c.child("v") || c.child("is") || c.child("f"));
}

}  // namespace

void Workbook::merge(const QString& sheet, const QString& range)
{
    CellRange want;
    if (!parse_range(range, want)) throw Error(QStringLiteral("셀 범위가 아닙니다: ") + range);
    pugi::xml_node ws = d_->sheet(sheet).child("worksheet");
    // Spreadsheet programs treat overlapping merges as damage, so a range that touches an existing
    // one is dropped without an error. This also makes merging the same range twice harmless.
    for (const CellRange& r : merged_ranges(ws))
        if (r.overlaps(want)) return;
    pugi::xml_node cells = ws.child("mergeCells");
    if (!cells) {
        // mergeCells follows the sheet's data and the parts the schema puts between them.
        pugi::xml_node after = d_->sheet_data(sheet, true);
        // The list is in schema order and each hit replaces the one before, so `after` ends at the
        // last element that must precede mergeCells.
        for (const char* part : {"sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios",
                                 "autoFilter", "sortState", "dataConsolidate", "customSheetViews"})
            if (pugi::xml_node n = ws.child(part)) after = n;
        cells = ws.insert_child_after("mergeCells", after);
        cells.append_attribute("count") = 0;
    }
    const QString ref = column_letters(want.c1) + QString::number(want.r1) + QLatin1Char(':') +
                        column_letters(want.c2) + QString::number(want.r2);
    cells.append_child("mergeCell").append_attribute("ref") = ref.toUtf8().constData();
    if (!cells.attribute("count")) cells.append_attribute("count");
    // Counted afresh from the elements, so a missing or outdated count in a template is put right
    // as well.
    cells.attribute("count") =
        int(std::distance(cells.children("mergeCell").begin(), cells.children("mergeCell").end()));
}

// Merges each number with `extra` cells to its right, because a number too wide for its cell is
// shown as ### instead of running over as text does. With extra = 2 a number in B5 takes B5:D5,
// provided C5 and D5 hold nothing. Call it after the values and styles are in place: a value put
// into C5 later would be hidden under the merge.
void Workbook::give_numbers_room(const QString& sheet, int extra)
{
    if (extra <= 0) return;
    pugi::xml_node ws = d_->sheet(sheet).child("worksheet");
    QList<CellRange> merged = merged_ranges(ws);
    QStringList ranges;
    for (pugi::xml_node r : d_->sheet_data(sheet, true).children("row")) {
        // Indexed by column, since a row lists only the cells it has and the neighbours must be
        // looked up by position. A column not in the index gives a null node, which counts as
        // free.
        QHash<int, pugi::xml_node> by_column;
        for (pugi::xml_node c : r.children("c")) {
            int col = 0, row = 0;
            if (parse_cell(QString::fromUtf8(c.attribute("r").value()), col, row)) by_column.insert(col, c);
        }
        const int row = r.attribute("r").as_int();
        for (auto it = by_column.constBegin(); it != by_column.constEnd(); ++it) {
            const pugi::xml_node c = it.value();
            const std::string t = c.attribute("t").value();
            // A formula with a numeric result qualifies too, as it has a value and no text type.
            if (!c.child("v") || !(t.empty() || t == "n")) continue;  // numbers only
            const CellRange room{it.key(), row, it.key() + extra, row};
            bool free = true;
            for (int k = 1; k <= extra && free; ++k) free = !holds_something(by_column.value(it.key() + k));
            for (const CellRange& m : merged) free = free && !m.overlaps(room);
            if (!free) continue;
            // Noted at once so that later cells are checked against it. The hash order does not
            // change the result: two rooms could overlap only if the right-hand number lay within
            // the left one's room, and then the left one is not free.
            merged.append(room);
            ranges << column_letters(room.c1) + QString::number(row) + QLatin1Char(':') +
                          column_letters(room.c2) + QString::number(row);
        }
    }
    for (const QString& range : ranges) merge(sheet, range);
}

// Keeps the first row of each blank run as a gap and hides the rest. If row 5 holds something, 6-8
// are blank and 9 holds something, then 6 stays visible and 7 and 8 are hidden. It can be run
// again after refilling, since rows that should show lose their hidden mark.
void Workbook::hide_blank_runs(const QString& sheet, int first, int last)
{
    pugi::xml_node data = d_->sheet_data(sheet, true);
    // The rows that hold something: a cell with a value or a style of its own.
    QSet<int> held;
    for (pugi::xml_node r : data.children("row")) {
        bool any = false;
        for (pugi::xml_node c : r.children("c"))
            any = any || c.attribute("s").as_int() != 0 || c.child("v") || c.child("is") || c.child("f");
        if (any) held.insert(r.attribute("r").as_int());
    }
    // Starts false, so a blank row `first` stays visible whatever stands above the range.
    bool after_blank = false;
    for (int r = first; r <= last; ++r) {
        const bool blank = !held.contains(r);
        const bool hide = blank && after_blank;
        after_blank = blank;
        // A missing row is made only when it has to carry the hidden mark; otherwise its absence
        // already shows as a visible blank row.
        pugi::xml_node row = Data::find_row(data, r, hide);
        if (!row) continue;
        if (hide) {
            if (!row.attribute("hidden")) row.append_attribute("hidden");
            row.attribute("hidden") = 1;
        } else {
            row.remove_attribute("hidden");  // a row that holds something again shows
        }
    }
}

// The remaining settings keep the defaults of PrintPages.
void Workbook::set_print_page(const QString& sheet, const QString& area)
{
    PrintPages one;
    one.area = area;
    set_print_pages(sheet, one);
}

// Replaces the page setup of one sheet. The sheet's own part goes into its parsed tree, the print
// area into workbook.xml; both reach the file with the next save(). An unknown sheet throws before
// anything is changed.
void Workbook::set_print_pages(const QString& sheet, const PrintPages& pages)
{
    // The sheet: fitted to its pages, in the order the schema gives its parts.
    pugi::xml_node ws = d_->sheet(sheet).child("worksheet");
    pugi::xml_node pr = ws.child("sheetPr");
    // sheetPr has to be the first child of the worksheet. Without fitToPage the page counts set
    // below would have no effect.
    if (!pr) pr = ws.prepend_child("sheetPr");
    pugi::xml_node fit = pr.child("pageSetUpPr");
    if (!fit) fit = pr.append_child("pageSetUpPr");
    if (!fit.attribute("fitToPage")) fit.append_attribute("fitToPage");
    fit.attribute("fitToPage") = 1;
    // The old settings go first, so calling again does not pile up elements and old page breaks
    // vanish when no new ones are given.
    for (const char* part : {"pageMargins", "pageSetup", "rowBreaks"}) ws.remove_child(part);
    // Moves to the last present element that the schema puts before the margins. The page setup
    // then follows the margins.
    pugi::xml_node after = ws.child("sheetData");
    for (const char* part : {"sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState",
                             "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr",
                             "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions"})
        if (pugi::xml_node n = ws.child(part)) after = n;
    pugi::xml_node margins = ws.insert_child_after("pageMargins", after);
    for (const auto& [name, inch] :
         {std::pair{"left", 0.4}, std::pair{"right", 0.4}, std::pair{"top", 0.5}, std::pair{"bottom", 0.5},
          std::pair{"header", 0.3}, std::pair{"footer", 0.3}})
        margins.append_attribute(name) = inch;
    pugi::xml_node setup = ws.insert_child_after("pageSetup", margins);
    setup.append_attribute("paperSize") = 9;
    setup.append_attribute("orientation") = pages.landscape ? "landscape" : "portrait";
    setup.append_attribute("fitToWidth") = pages.pages_wide;
    setup.append_attribute("fitToHeight") = pages.pages_tall;
    if (!pages.page_rows.isEmpty()) {
        // A break is kept above its row: the id is the 0-based row that begins the page.
        pugi::xml_node after_setup = setup;
        // The breaks come after the header and footer where the sheet has them, otherwise straight
        // after the page setup.
        if (pugi::xml_node hf = ws.child("headerFooter")) after_setup = hf;
        pugi::xml_node breaks = ws.insert_child_after("rowBreaks", after_setup);
        breaks.append_attribute("count") = int(pages.page_rows.size());
        breaks.append_attribute("manualBreakCount") = int(pages.page_rows.size());
        for (int r : pages.page_rows) {
            pugi::xml_node b = breaks.append_child("brk");
            // For a page that begins at row 41 the id is 40.
            b.append_attribute("id") = r - 1;
            b.append_attribute("max") = 16383;
            b.append_attribute("man") = 1;
        }
    }

    // The workbook: the sheet's print area as its defined name.
    int index = -1;
    // The defined name refers to its sheet by 0-based position in the workbook. The lookup follows
    // the same rule as Data::sheet(), which has already found the sheet, so an index is found here
    // too.
    for (int i = 0; i < d_->sheet_names.size(); ++i)
        if (d_->sheet_names[i].compare(sheet.trimmed(), Qt::CaseInsensitive) == 0) index = i;
    const QString wb_part = QStringLiteral("xl/workbook.xml");
    pugi::xml_document wb = parse(d_->parts.value(wb_part), QStringLiteral("workbook"));
    pugi::xml_node book = wb.child("workbook");
    pugi::xml_node names = book.child("definedNames");
    if (!names) names = book.insert_child_after("definedNames", book.child("sheets"));
    // Drops the previous print area of this sheet only. The successor is fetched first because a
    // removed node can no longer lead to it.
    for (pugi::xml_node n = names.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (QString::fromUtf8(n.attribute("name").value()) == QLatin1String("_xlnm.Print_Area") &&
            n.attribute("localSheetId").as_int(-1) == index)
            names.remove_child(n);
        n = next;
    }
    pugi::xml_node name = names.append_child("definedName");
    name.append_attribute("name") = "_xlnm.Print_Area";
    name.append_attribute("localSheetId") = index;
    // Gives for example 'Report'!A1:H40; the quotes allow blanks in the sheet name.
    const QString quoted = QStringLiteral("'%1'!%2").arg(d_->sheet_names.value(index), pages.area);
    name.text() = quoted.toUtf8().constData();
    // Unlike the sheets, workbook.xml has no cached tree, so it is turned back into bytes at once
    // and each call starts from the result of the last.
    d_->parts[wb_part] = QByteArray::fromStdString(xml_text(wb));
}

// Writes the whole workbook anew and puts it in place only when complete; until the rename a
// failure leaves the existing file as it was. The trees are kept, so editing can go on and save()
// can be called again.
void Workbook::save()
{
    // A sheet that could not be read was not filled: saving would pass the workbook off as
    // done.
    if (!d_->unreadable.isEmpty())
        throw Error(QStringLiteral("통합 문서의 시트를 읽지 못해 저장하지 않았습니다: %1 (%2)")
                        .arg(d_->unreadable.join(QStringLiteral(", ")), d_->path));
    // Only the sheets that were parsed are written anew, even if they were just read. All other
    // entries keep the bytes they were loaded with.
    for (auto it = d_->sheet_xml.cbegin(); it != d_->sheet_xml.cend(); ++it)
        d_->parts[d_->sheet_part.value(it.key())] = QByteArray::fromStdString(xml_text(*it.value()));

    const QFileInfo fi(d_->path);
    QDir().mkpath(fi.absolutePath());
    // Made in the target's own folder because a rename works only within one file system.
    // Automatic removal clears it away on each failure below.
    QTemporaryFile tmp(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    tmp.setAutoRemove(true);
    if (!tmp.open()) throw Error(QStringLiteral("통합 문서를 저장할 수 없습니다: ") + d_->path);
    tmp.close();
    const ZipLibrary& zl = zip_library();
    // A workbook from create() gets here without open() having checked the library.
    if (!zl.loaded())
        throw Error(QStringLiteral("통합 문서를 저장할 수 없습니다: %1 (%2)").arg(d_->path, zl.error));
    int err = 0;
    // The temporary file exists already and is empty, so libzip is told to start afresh instead of
    // reading it as an archive.
    zip_t* z = zl.zip_open(QFile::encodeName(tmp.fileName()).constData(), ZIP_TRUNCATE | ZIP_CREATE, &err);
    if (!z) throw Error(QStringLiteral("통합 문서를 저장할 수 없습니다: ") + d_->path);
    bool ok = true;
    for (const QString& name : d_->order) {
        // libzip is given the buffer without a copy and reads it only in zip_close, so `parts`
        // must not change before then.
        const QByteArray& bytes = d_->parts[name];  // stays alive until zip_close
        zip_source_t* src = zl.zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!src ||
            zl.zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A source belongs to the archive once it has been added; only one that was refused
            // has to be freed here.
            if (src) zl.zip_source_free(src);
            ok = false;
            break;
        }
    }
    if (!ok) {
        // Drops the archive without writing. The same is needed after a failed zip_close, which
        // leaves it open.
        zl.zip_discard(z);
        throw Error(QStringLiteral("통합 문서를 저장할 수 없습니다: ") + d_->path);
    }
    if (zl.zip_close(z) != 0) {
        zl.zip_discard(z);
        throw Error(QStringLiteral("통합 문서를 저장할 수 없습니다: ") + d_->path);
    }
    // rename(2) replaces the old file in one step.
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(d_->path).constData()) !=
        0)
        throw Error(QStringLiteral("통합 문서를 저장할 수 없습니다: ") + d_->path);
    // A temporary file is created for its owner alone, and the rename would carry that over; this
    // lets others read the workbook.
    QFile::setPermissions(d_->path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// The workbook stays tied to the new path, so later calls of save() go there and the file it was
// opened from is not changed.
void Workbook::save_as(const QString& path)
{
    d_->path = QFileInfo(path).absoluteFilePath();
    save();
}

// Names are kept in lower case, so lookups ignore case and registering a name again replaces the
// earlier macro.
void register_sheet_macro(const QString& name, SheetMacro macro)
{
    macros().insert(name.toLower(), std::move(macro));
}
bool has_sheet_macro(const QString& name) { return macros().contains(name.toLower()); }

void run_sheet_macro(const QString& name, Workbook& book)
{
    auto it = macros().constFind(name.toLower());
    if (it == macros().constEnd()) throw Error(QStringLiteral("등록되지 않은 매크로입니다: ") + name);
    // Runs a copy, so the macro stays intact even if it registers others and the table is
    // rearranged meanwhile.
    const SheetMacro m = it.value();
    m(book);
}

}  // namespace kv
