#pragma once
// The design-basis workbook of the design-process document (엑셀인쇄). The template
// excel/배합설계내역.xlsx of the program folder is read, filled with the current document and
// the figures of its last recompute, and saved as a workbook of its own beside the template,
// named by the document's number; the desktop's spreadsheet program then opens it for the
// user to check and print. The template is never written, so a filled workbook holds no
// cell of another document.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/value.h"

namespace kv {

class DesignProcess;

struct BasisWorkbook {
    QString path;       // the workbook written
    QStringList notes;  // why a figure is blank
};

// The design process's workbook templates under excel/ of the program folder.
inline const QString kBasisWorkbook = QStringLiteral("배합설계내역");    // the design basis
inline const QString kWcAbWorkbook = QStringLiteral("물-시멘트비결정");  // the W/C a,b page

// A template excel/<name>.xlsx, by its absolute path under the program folder.
QString design_template_path(const QString& name);
// The workbook written from it for a document: excel/<name>_<DOCUNO>.xlsx, any character of
// the number that could leave the folder or name another file replaced by "_".
QString design_workbook_path(const QString& name, const QString& docuno);

// A cell of sheet1 ("o5", "Z156") and its value; null empties the cell.
struct DesignCell {
    QString cell;
    Value value;
};

// Writes `cells`, in order, into a fresh copy of the template `name`, saved as the
// document's workbook (an earlier one of the same document is replaced whole, so no cell of
// it survives), and opens that with the desktop's spreadsheet program. The template is only
// read. Returns the workbook's path. Throws kv::Error when the template is missing or the
// workbook cannot be written.
QString write_design_workbook(const QString& name, const QString& docuno, const QList<DesignCell>& cells);

// The design basis's template and workbook.
QString basis_template_path();
QString basis_workbook_path(const QString& docuno);

// Fills the workbook of the current document (ddocuno in work area 1) and opens it. The
// calculation's figures come from `process` when its last recompute was of this document;
// otherwise those cells stay blank and a note says so. Throws kv::Error when there is no
// current document, the template is missing or the workbook cannot be written.
BasisWorkbook 엑셀인쇄(const DesignProcess& process);

// Opens a filled workbook with the desktop's spreadsheet program; tests replace it.
std::function<void(const QString&)>& design_workbook_opener();

}  // namespace kv
