#include "screens/design/design_workbook.h"

#include "calc/design/wc_ab.h"
#include "sheet/workbook.h"

namespace kv {

void make_wc_ab_template(const QString& path)
{
    Workbook w = Workbook::create(path, {QStringLiteral("sheet1")});
    const QString s = QStringLiteral("sheet1");
    // The form is columns A to AA; the diameter stands in AW, so the columns between are
    // narrow and the sheet prints across a portrait page.
    for (int col = 1; col <= 52; ++col) w.set_column_width(s, col, col > 27 && col < 49 ? 1.2 : 4.5);
    w.set_column_width(s, 49, 6);
    // Headings are bold without a frame: a frame round one narrow cell would cut their text.
    auto cap = [&](const QString& cell, const QString& text, int style = 1) {
        w.set(s, cell, text);
        w.set_style(s, cell, style);
    };
    auto frame = [&](const QString& cell) { w.set_style(s, cell, 2); };
    cap(QStringLiteral("H1"), QStringLiteral("물 - 시 멘 트 비 결 정"), 4);
    cap(QStringLiteral("A32"), QStringLiteral("사용 재료"));
    cap(QStringLiteral("E33"), QStringLiteral("밀도 C1"));
    cap(QStringLiteral("L33"), QStringLiteral("S1"));
    cap(QStringLiteral("R33"), QStringLiteral("G1"));
    cap(QStringLiteral("X33"), QStringLiteral("C2"));
    cap(QStringLiteral("E34"), QStringLiteral("조립율"));
    cap(QStringLiteral("L34"), QStringLiteral("S"));
    cap(QStringLiteral("R34"), QStringLiteral("G"));
    for (const char* c : {"I33", "O33", "U33", "AA33", "O34", "U34"}) frame(QString::fromLatin1(c));
    cap(QStringLiteral("A102"), QStringLiteral("배치별 W/C"));
    cap(QStringLiteral("A124"), QStringLiteral("W/C (%)"));
    for (int b = 1; b <= design::kPage2Batches; ++b) {
        cap(QStringLiteral("A%1").arg(102 + b), QStringLiteral("%1 배치").arg(b), 0);
        frame(QStringLiteral("C%1").arg(102 + b));
        cap(QStringLiteral("D%1").arg(123 + 2 * b), QStringLiteral("%1 배치").arg(b), 0);
        frame(QStringLiteral("G%1").arg(123 + 2 * b));
        const int first = design::wc_ab_load_row(b);
        cap(QStringLiteral("T%1").arg(first - 1), QStringLiteral("%1 배치 28일 압축하중 (kN)").arg(b));
        for (int n = 1; n <= design::kPage2Batches; ++n) {
            cap(QStringLiteral("X%1").arg(first + n - 1), QStringLiteral("No%1").arg(n), 0);
            frame(QStringLiteral("Z%1").arg(first + n - 1));
        }
    }
    cap(QStringLiteral("T149"), QStringLiteral("공시체 지름 (mm)"));
    frame(QStringLiteral("AW149"));
    w.save();
}

}  // namespace kv
