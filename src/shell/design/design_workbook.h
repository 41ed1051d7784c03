#pragma once
// The design-basis workbook of the design-process document (엑셀인쇄). The template
// excel/배합설계내역.xlsx of the program folder is read, filled with the current document and
// the figures of its last recompute, and saved as a workbook of its own beside the template,
// named by the document's number; the desktop's spreadsheet program then opens it for the
// user to check and print. The template is never written, so a filled workbook holds no
// cell of another document.
#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

class DesignProcess;

struct BasisWorkbook {
    QString path;       // the workbook written
    QStringList notes;  // why a figure is blank
};

// The template, by its absolute path under the program folder.
QString basis_template_path();
// The workbook written for a document: excel/배합설계내역_<DOCUNO>.xlsx.
QString basis_workbook_path(const QString& docuno);

// Fills the workbook of the current document (ddocuno in work area 1) and opens it. The
// calculation's figures come from `process` when its last recompute was of this document;
// otherwise those cells stay blank and a note says so. Throws kv::Error when there is no
// current document, the template is missing or the workbook cannot be written.
BasisWorkbook 엑셀인쇄(const DesignProcess& process);

// Opens a filled workbook with the desktop's spreadsheet program; tests replace it.
std::function<void(const QString&)>& design_workbook_opener();

}  // namespace kv
