#pragma once
// Page 2 of the first design-process screen, "W/C비 a,b값결정": nine batches, each with its
// W/C and nine 28-day specimen strengths in the document's page-2 row (work area 26), a mean
// spinner per batch, the line F = A + B × C/W through them, the W/C of the required strength,
// the chart of the nine points (work area 29) and the workbook "물-시멘트비결정".
#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <array>

#include "calc/design/wc_ab.h"
#include "screens/design/design_widgets.h"

namespace kv {

class DesignForm;

class WcAbPage : public QWidget {
    Q_OBJECT
public:
    explicit WcAbPage(DesignForm* form);

    std::array<DesignBox*, design::kPage2Batches> wc{};                                    // wc1–wc9
    std::array<std::array<DesignBox*, design::kPage2Batches>, design::kPage2Batches> s{};  // s11–s99
    std::array<MeanSpinner*, design::kPage2Batches> 평균{};
    std::array<QLabel*, design::kPage2Batches> mark{};
    std::array<QCheckBox*, 3> 단위{};
    DesignBox* Text18 = nullptr;  // MOSTR
    DesignBox* Text30 = nullptr;  // CHWC
    ShownBox* Text28 = nullptr;
    ShownBox* Text29 = nullptr;
    ShownBox* wc_box = nullptr;  // "W/C(실제)="
    DesignChartBox* chart = nullptr;
    QLabel* notes = nullptr;

    // A click on the page: the document's row made when it has none, then the line.
    void enter();
    // The document's row shown again (another document, a recompute): boxes, spinners, line.
    void show_page();
    // wc_계산1: the line, its boxes and the chart.
    void wc_계산1();
    // What wc_계산1 stores, for a page not built yet: the chart table of the document's line
    // (work area CHART2), as the page itself leaves it.
    static void store_line(DesignForm& form);
    // A spinner's arrow or Enter: batch b's nine strengths drawn around its value.
    void 평균생성(int b);
    void choose_step(int box);
    // 엑셀인쇄1: the workbook.
    void 엑셀인쇄1();

private:
    struct Rows {
        design::Nine wc;
        std::array<design::Nine, design::kPage2Batches> strengths;
        std::array<QString, design::kPage2Batches> marks;
        design::Nine means;
    };
    // The line of the document's page-2 row, written into the chart table.
    struct Line {
        design::LineResult line;
        QStringList notes;
        QByteArray chart;
    };
    static Line line_of(DesignForm& form);
    static Rows read(DesignForm& form);
    Rows read() const { return read(*form_); }
    DesignForm* form_;
};

}  // namespace kv
