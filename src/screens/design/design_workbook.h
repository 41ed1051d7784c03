#pragma once
// The workbooks of the design process. Each export starts from a fresh copy of the template
// the installation ships in the program folder's excel/ (found by its absolute path, never by
// the current folder), written beside it in excel/출력/ under the template's name and the
// document number, so no cell of an earlier document survives and the template is never
// written. The copy is then opened with the desktop's spreadsheet program.
#include <QString>
#include <functional>

namespace kv {

class Workbook;

// The template of the W/C a,b page.
inline const QString kWcAbWorkbook = QStringLiteral("물-시멘트비결정.xlsx");

// The absolute path of a template of the program folder's excel/.
QString design_template_path(const QString& file);
// Copies the template `file` to excel/출력/<base> <docuno>.xlsx, replacing an earlier copy,
// and returns the copy's path; throws kv::Error when the template is missing or the copy
// cannot be written.
QString fresh_workbook_copy(const QString& file, const QString& docuno);
// Opens a filled workbook with the desktop's spreadsheet program (tests replace it).
std::function<void(const QString&)>& open_design_workbook();

// Writes the template of the W/C a,b page: captions and frames round the cells its export
// fills, on the sheet "sheet1".
void make_wc_ab_template(const QString& path);

}  // namespace kv
