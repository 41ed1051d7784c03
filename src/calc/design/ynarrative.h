#pragma once
// The narrative of the four-batch design-process report: the report variables that the ten
// page layouts YNASATEST1–10 print by name. Pages 1 and 2 (conditions, required strength,
// materials, W/C, S/a and unit water), page 3 (the four trial batches with the corrections
// from batch to batch), page 4 (the three specimen batches), page 5 (the specified mix per
// m³) and the two texts of the W/C–strength regression. Pure: the caller hands in what the
// engine and the recompute left and writes nothing back but the texts.
//
// Every run starts from empty texts, so a line the branch taken does not assign is empty and
// never shows another document's text. The printed arithmetic is the computation's: each
// figure on a line is the one the next step was computed from.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

#include "calc/design/figure.h"

namespace kv::design::ynasa {

// The engine's working values for the document's mix number and type.
struct Engine {
    QString G;              // maximum gravel size as the type text gives it
    double Fck = 0;         // design strength, MPa
    double type_slump = 0;  // the type's slump, mm: the one the corrections were computed with
    QDate ssdate;           // design date
    QString S_MAN;          // designer
    double hjs = 0, aaod = 0, bgado = 0;
    bool building = false;  // ggun 1
    double bbja = 0, bbmo = 0, kkgd1 = 0, bunja = 0, bunmo = 0;
    double wcp = 0;  // the engine's own W/C, %, from bgado
    double v_vv = 0, vvv = 0;
    std::array<double, 4> aadq{};
    double ccbij = 0, ccbij2 = 0, ccbij3 = 0, hhsy1 = 0, hhsy2 = 0;
    std::array<double, 3> ggjong{}, ggbiju{};
    double gbiju = 0, ssbiju = 0, ssbiju1 = 0, ssbiju2 = 0, ss1pro = 0, ss2pro = 0, ssfm = 0;
    double psa = 0, pwa = 0;  // base S/a and unit water of the band
    double ppfm = 0, mmfm = 0, safm = 0, sso = 0, ppsl = 0, sssj = 0, sasl = 0, ppwc = 0, mmul = 0, sawc = 0;
    double aair1 = 0, prsair = 0, saar = 0, nnc1 = 0, ssc1 = 0, kkc1 = 0, prsa = 0;
    double sss = 0, wasl = 0, pysa = 0, jjan = 0, wasa = 0, aair = 0, prwair = 0, waar = 0;
    double nnc = 0, ssc = 0, kkc = 0, prwa = 0;
};

// A trial batch as the trial-batch step left it, with the corrections leading to the next.
struct Trial {
    Num WC;  // the W/C of the batch, %: printed on its first line, divides its water
    // S/a %, unit water kg (batch 4: the water the chain reached), slump mm, air %, volume L
    Num SA, WA, SL, AR, MI;
    QString BI;              // the workability word as recorded; empty when none was
    bool generated = false;  // its slump and air were drawn (GEN_Bk)
    // Corrections to the next batch (batches 1–3), and the S/a and water they give it.
    Num dWs, dWa, dSa, dSw, dWsa;
    Num SA_next, WA_next;
};

struct SpecimenBatch {
    Num WC, SA, WA, SL, AR, MI;
    bool generated = false;  // its slump and air were drawn (GEN_GU)
};

// The regression of the three specimen batches: C/W a_i against the 28-day strength M_i.
struct Regression {
    std::array<Num, 3> a, M;
    Num aa, sa, aM, sM, A, B, c;
};

struct Input {
    Engine e;
    // The document.
    Num Ts;          // MOSLMP, target slump of the corrections; blank when never typed
    Num Ta;          // target air; blank when never typed
    double s = 0;    // PJPC, standard deviation; 0 none
    double NWC = 0;  // W/C for durability; 0 none
    QString TNO, AJEJO;
    // The W/C the recompute used: before and after the durability cap. With a standard
    // deviation it is the recompute's own, from Fmax; without one the engine's wcp.
    Num wc_before_cap, wc_after_cap;
    std::array<Trial, 4> trial;
    std::array<SpecimenBatch, 3> specimen;
    std::array<bool, 3> strengths_generated{};  // GEN_S1–3
    // Page 5: the specified mix as stored.
    Num CHWC, PYOSA, MOWA, MOCE;
    Num PYOWA;  // the target water the specimen batches start from
    // The regression and what it was fitted for.
    Regression reg;
    Num MOSTR;
};

struct Output {
    QMap<QString, QString> texts;  // every report variable, empty when unassigned
    Num Fmax;                      // the required strength the narrative states (bgado without s)
    Num HJS;                       // Fmax / Fck; blank when Fck is 0
    Num final_wc;                  // the regression's W/C, 100 / c
    QStringList notes;
};

// The variable names the screen declares, in its order.
QStringList variable_names();

// prbogo's texts and page 5, for one successful recompute.
Output build(const Input& in);

// "모의 데이터" by the names the pages print it under (GEN_T_BATCHk, GEN_T_GUSLk, GEN_T_Sk),
// beside each batch whose values `in` says were drawn; empty texts beside the others.
QMap<QString, QString> mark_texts(const Input& in);

// The twelve fixed lines of the regression's explanation, each followed by CR.
QString 기준설명();

}  // namespace kv::design::ynasa
