// The workbook template of the field-mix sheet export: captions and frames around the cells
// the export fills, on the sheet "sheet1".
#include "screens/fieldmix/hjbhap.h"
#include "sheet/workbook.h"

namespace kv {

// Lays out the blank form only, captions and cell styles without a single figure. The addresses
// are fixed here and the export fills cells by its own map, so a caption that moves needs its
// figure moved too.
void make_field_mix_template(const QString& path)
{
    Workbook w = Workbook::create(path, {QStringLiteral("sheet1")});
    const QString s = QStringLiteral("sheet1");
    // 36 columns reach from A to AJ, the right edge of the print range set at the end; a wider
    // form has to change both.
    for (int col = 1; col <= 36; ++col) w.set_column_width(s, col, 4.2);
    auto cap = [&](const char* cell, const char* text, int style = 1) {
        w.set(s, QString::fromLatin1(cell), QString::fromUtf8(text));
        w.set_style(s, QString::fromLatin1(cell), style);
    };
    cap("K1", "현 장 배 합 설 계 표", 4);
    cap("A3", "수    신");
    cap("A4", "참    조");
    cap("A5", "규    격");
    cap("V4", "작성일자");
    cap("V5", "시 험 자");
    cap("AC6", "단위용적질량");
    cap("A8", "구  분", 3);
    const char* heads[][2] = {{"G8", "W/C"}, {"I8", "S/A"}, {"K8", "C1"},  {"M8", "C2"},   {"O8", "C3"},
                              {"Q8", "C4"},  {"S8", "W1"},  {"U8", "W2"},  {"W8", "S1"},   {"Y8", "S2"},
                              {"AA8", "G1"}, {"AC8", "G2"}, {"AE8", "G3"}, {"AG8", "AD1"}, {"AI8", "AD2"}};
    for (const auto& h : heads) cap(h[0], h[1], 3);
    cap("A9", "시방배합(kg/㎥)", 2);
    cap("A10", "현장배합(kg/㎥)", 2);
    // These are the value cells under the row 8 headings, in every second column from G to AI. A
    // new heading needs its cell here as well, or its two value cells stay without a frame.
    const char* filled9[] = {"G9", "I9", "K9",  "M9",  "O9",  "Q9",  "S9", "U9",
                             "W9", "Y9", "AA9", "AC9", "AE9", "AG9", "AI9"};
    for (const char* c : filled9) {
        w.set_style(s, QString::fromLatin1(c), 2);
        QString c10 = QString::fromLatin1(c);
        // Turns G9 into G10 and AA9 into AA10. This works because the column letters hold no digit
        // and the row is a single 9; G19 would become G110.
        c10.replace(QLatin1String("9"), QLatin1String("10"));
        w.set_style(s, c10, 2);
    }
    cap("A12", "잔골재 속의 G1(%)  /  굵은골재 속의 S1, S2(%)");
    cap("B14", "S1 표면수(%)");
    cap("G14", "S2 표면수(%)");
    cap("L14", "G1 표면수(%)");
    cap("Q14", "G2 표면수(%)");
    cap("V14", "G3 표면수(%)");
    cap("AA14", "회수수농도(%)");
    cap("AF14", "회수수비(%)");
    cap("A17", "S1과 G1의 짝 수량");
    cap("P17", "S1과 G2의 짝 수량");
    cap("P19", "입도보정 S1 (표건)");
    cap("A20", "S2와 G1의 짝 수량");
    cap("P20", "S2와 G2의 짝 수량");
    cap("P22", "입도보정 S2 (표건)");
    cap("A23", "G1과 S1의 짝 수량");
    cap("P23", "G2와 S1의 짝 수량");
    cap("P25", "입도보정 G1 (표건)");
    cap("P27", "표면수 보정 S1");
    cap("P28", "표면수 보정 S2");
    cap("P29", "표면수 보정 G1");
    cap("P31", "표면수 보정 W1");
    cap("P32", "회수수량");
    cap("P33", "청수량");
    cap("P35", "슬러지 고형분량");
    cap("P36", "청수량 (고형분 가산)");
    cap("P38", "슬러지 고형분 보정 S1");
    // The sheet is a form: it prints on one A4 page, whatever the spreadsheet program's own
    // page settings.
    w.set_print_page(s, QStringLiteral("$A$1:$AJ$38"));
    w.save();
}

}  // namespace kv
