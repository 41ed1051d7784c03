#pragma once
// The screens of the design process on a trial-batch basis: the first and the second
// design-process screen (배합근거 › "설 계 과 정", "설 계 과 정2") and the design-data entry
// screen they open; the report set's page dialog is reached by its registered name.
#include <QString>

class QWidget;

namespace kv {

// The registered name of the report set's page-print dialog.
inline const QString kNasaPrintDialog = QStringLiteral("인쇄_nasa");

// Opens the page-print dialog of the report set for `screen`, once it is registered.
void open_nasa_print(QWidget* screen);

void register_design_screens();

}  // namespace kv
