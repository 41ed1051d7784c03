#include "shell/design/design_workbook.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "base/error.h"
#include "base/numtext.h"
#include "calc/design/basis_sheet.h"
#include "sheet/workbook.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

using design::Num;

QString n(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

bool generated(const Cursor& doc, const QString& field)
{
    const auto slot = design::mark_of_field(field);
    return slot && design::is_marked(design_text(doc, slot->field), slot->position);
}

design::BasisInput basis_input(const Cursor& doc, const DesignProcess& process)
{
    design::BasisInput in;
    in.TYPE = design_text(doc, QStringLiteral("TYPE"));
    in.PYAR = design_num(doc, QStringLiteral("PYAR"));
    in.PJPC = design_num(doc, QStringLiteral("PJPC"));
    in.GHUB = design_num(doc, QStringLiteral("GHUB"));
    in.NWC = design_num(doc, QStringLiteral("NWC"));
    in.LSA = design_num(doc, QStringLiteral("LSA"));
    for (int i = 1; i <= 3; ++i) {
        design::BasisBatch& b = in.batch[size_t(i - 1)];
        b.SA = design_num(doc, n("SA", i));
        b.AR = design_num(doc, n("AR", i));
        b.SL = design_num(doc, n("SL", i));
        b.SL_generated = generated(doc, n("SL", i));
        b.AR_generated = generated(doc, n("AR", i));
        for (int j = 1; j <= 3; ++j) {
            const QString f = QStringLiteral("S%1%2").arg(i).arg(j);
            b.S[size_t(j - 1)] = design_num(doc, f);
            b.S_generated[size_t(j - 1)] = generated(doc, f);
        }
    }
    const QString bigo = design_text(doc, QStringLiteral("BIGO")).trimmed();
    if (!bigo.isEmpty()) in.diameter = text_value(bigo);

    // The calculation's figures only when its last run was of this very document.
    const DesignState& st = process.state();
    const QString docuno = design_text(doc, QStringLiteral("DOCUNO")).trimmed();
    if (!st.valid || st.record.DOCUNO != docuno) return in;
    in.designed = true;
    in.final_wc = st.record.TSL;
    const design::Conditions& c = st.input.cond;
    in.cond.CBIJ = c.cbij[0], in.cond.CBIJ2 = c.cbij[1];
    in.cond.SBIJU = c.sbiju, in.cond.SFM = c.sfm, in.cond.ADQ = c.adq[0];
    in.cond.GJONG = c.gjong, in.cond.GBIJU = c.gbiju;
    const design::DesignResult& d = st.design;
    design::BasisBase& b = in.base;
    b.PSA = d.PSA, b.PWA = d.PWA, b.PFM = d.PPFM, b.PSL = d.PPSL, b.PAR = d.PPAR, b.PWC = d.PPWC;
    b.NC1 = d.NNC1, b.SC1 = d.SSC1, b.NC = d.NNC, b.SC = d.SSC, b.AIR1 = d.AAIR1;
    b.FLYC2 = d.HHSY1;
    b.G1_share = d.CCSY[0] * 100;
    return in;
}

}  // namespace

QString design_template_path(const QString& name)
{
    return QDir(shell().program_folder()).absoluteFilePath(QStringLiteral("excel/%1.xlsx").arg(name));
}

QString design_workbook_path(const QString& name, const QString& docuno)
{
    QString part;
    for (QChar ch : docuno.trimmed())
        part += ch.isLetterOrNumber() || ch == QLatin1Char('-') ? ch : QLatin1Char('_');
    return QDir(shell().program_folder())
        .absoluteFilePath(QStringLiteral("excel/%1_%2.xlsx").arg(name, part));
}

QString basis_template_path() { return design_template_path(kBasisWorkbook); }

QString basis_workbook_path(const QString& docuno) { return design_workbook_path(kBasisWorkbook, docuno); }

namespace {

// How a design workbook prints: the form's columns across one A4 page, as many pages down as
// it takes; each run of blank rows prints as one, and a figure in a narrow column takes the
// empty column beside it so that its digits show. The design basis is wider than a portrait
// page holds at a size that reads; the W/C page's form fits one.
struct FormPages {
    QString last_column;
    int last_row = 0;
    bool landscape = false;
};

FormPages pages_of(const QString& name)
{
    if (name == kBasisWorkbook) return {QStringLiteral("AX"), 421, true};
    if (name == kWcAbWorkbook) return {QStringLiteral("AW"), 360, false};
    return {};
}

void lay_out_pages(Workbook& book, const FormPages& f)
{
    if (f.last_row == 0) return;
    const QString sheet = QStringLiteral("sheet1");
    book.hide_blank_runs(sheet, 1, f.last_row);
    book.give_numbers_room(sheet, 1);
    Workbook::PrintPages pages;
    pages.area = QStringLiteral("$A$1:$%1$%2").arg(f.last_column).arg(f.last_row);
    pages.landscape = f.landscape;
    pages.pages_tall = 0;
    book.set_print_pages(sheet, pages);
}

}  // namespace

QString write_design_workbook(const QString& name, const QString& docuno, const QList<DesignCell>& cells)
{
    const QString from = design_template_path(name);
    if (!QFileInfo::exists(from)) throw Error(QStringLiteral("엑셀 양식이 없습니다: ") + from);
    Workbook book = Workbook::open(from);
    for (const DesignCell& c : cells) book.set_range(QStringLiteral("'sheet1'!") + c.cell, c.value);
    lay_out_pages(book, pages_of(name));
    const QString path = design_workbook_path(name, docuno);
    book.save_as(path);
    if (design_workbook_opener()) design_workbook_opener()(path);
    return path;
}

std::function<void(const QString&)>& design_workbook_opener()
{
    static std::function<void(const QString&)> f = [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return f;
}

BasisWorkbook 엑셀인쇄(const DesignProcess& process)
{
    Shell& s = shell();
    Cursor* doc = s.areas.area(design_area::DOCUMENT);
    const QString docuno = s.g.ddocuno.to_text().trimmed();
    if (!doc || docuno.isEmpty() || !locate_design_document(*doc, docuno))
        throw Error(QStringLiteral("엑셀로 보낼 설계서(%1)가 없습니다").arg(docuno));
    const design::BasisInput in = basis_input(*doc, process);
    const design::BasisSheet sheet = design::basis_sheet(in);
    QList<DesignCell> cells;
    for (const design::BasisCell& c : sheet.cells) cells.append({c.cell, c.value});
    BasisWorkbook out;
    out.notes = sheet.notes;
    out.path = write_design_workbook(kBasisWorkbook, docuno, cells);
    s.areas.select(design_area::DOCUMENT);
    return out;
}

}  // namespace kv
