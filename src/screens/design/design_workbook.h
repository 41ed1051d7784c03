#pragma once
// The template of the W/C a,b page's workbook. The workbooks themselves are written by the
// shell's design workbook writer (shell/design/design_workbook.h): a fresh copy of the
// template for each export, never the template itself.
#include <QString>

#include "shell/design/design_workbook.h"

namespace kv {

// Writes the template of the W/C a,b page: captions and frames round the cells its export
// fills, on the sheet "sheet1".
void make_wc_ab_template(const QString& path);

}  // namespace kv
