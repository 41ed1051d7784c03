#pragma once
// The report's fonts. Korean text prints in Nanum: its TrueType files are embedded in PDFs,
// so a form reads the same on any PC.
#include <QFont>
#include <QString>

namespace kv {

// Makes sure the Nanum fonts are known to the font database (fontconfig normally knows them;
// otherwise their files are registered). Needs a QGuiApplication. Idempotent.
void register_report_fonts();

// The family a layout's font name prints in: the name itself when it is installed, else a
// Nanum font of the same kind (a serif "명조"/"바탕"/"궁서" name gets NanumMyeongjo, every
// other name NanumGothic). An empty name gives NanumGothic.
QString report_family(const QString& name);

// A font of `family` (through report_family), `size` points and the style bits of a layout.
QFont report_font(const QString& family, double size, int style);

}  // namespace kv
