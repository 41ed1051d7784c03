#pragma once
// The cross-screen state of a run: one set of globals, declared with their defaults before
// any screen exists and shared by every screen, dialog and procedure. A global that is
// declared without a value starts as the logical false (a kv::Value), the code that uses it
// sets it first; globals with a value at start have their type.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "base/value.h"

namespace kv {

class NamedValues;

struct PubVar {
    PubVar();

    // Current screen and document.
    Value finame = false;
    QPointer<QWidget> form_name;  // the current screen; null stands for false
    Value ddocuno = false;
    Value 현레코드위치 = false;
    double 현레코드위치1 = 0;
    double 현레코드위치2 = 0;
    Value prt_jong = false;
    Value 검사종류 = false;
    double 특별양식 = 0;
    Value 입도계산안함 = false;
    double work = 0;

    // Printing and report header.
    Value 결재칸수 = false;
    Value 결재11 = false;
    Value 결재21 = false, 결재22 = false;
    Value 결재31 = false, 결재32 = false, 결재33 = false;
    Value 결재41 = false, 결재42 = false, 결재43 = false, 결재44 = false;
    Value 결재51 = false, 결재52 = false, 결재53 = false, 결재54 = false, 결재55 = false;
    Value yang1 = false;
    Value finame1 = false;
    Value 빈양식인쇄매수 = false;
    Value top_margin = false;
    Value hor_margin = false;
    QString lq1551;
    double 인쇄양식 = 1;
    QString gong_prt;
    QString tform7;
    QString tform8 = QStringLiteral("A4 (210 X 297)");
    QString tform9;
    QString tform10;
    QString tform11;

    // Mix numbers.
    QString msx = QStringLiteral("1");
    QString msx1 = QStringLiteral("1");
    Value mmsx = false;
    Value ssno = false;
    QStringList amsx;  // "1" .. "20"
    double 코드순 = 1;
    Value chg1 = false, chg2 = false, chg3 = false, chg4 = false;  // from the column map
    QStringList 보정방법 = {QStringLiteral("1"), QStringLiteral("2")};

    // Folders and paths.
    QString sha_d;
    QString sha_c = QStringLiteral("C:");
    QString p_dir;
    QString path1;
    Value path2 = false;
    QString chul;
    QString chul1;
    QString b_data;
    QString b_data1;
    double qc_bp = 1;
    Value bp_msx = false;

    // Verdict words and codes.
    QString good = QStringLiteral("적  합");
    QString nogood = QStringLiteral("부적합");
    QString good1 = QStringLiteral("적      합");
    QString nogood1 = QStringLiteral("부  적  합");
    QString good2 = QStringLiteral("적합");
    QString nogood2 = QStringLiteral("부적");
    QString V_법인코드 = QStringLiteral("083");
    QString V_공장코드 = QStringLiteral("001");

    // Dates.
    QString yydate;   // today as yyyy.mm.dd
    QString nowdate;  // the date caption of day_Week

    // Objects: the toolbar and the banner.
    QPointer<QWidget> oriloset;
    QPointer<QWidget> log;

    // Working values of other subsystems.
    Value g1 = false, g2 = false, g3 = false, g4 = false;
    Value pan = false, pan1 = false, pan2 = false, pan11 = false;
    Value R_마우스 = false;
    Value start = false, but_chk = false, nmm = false, gr = false;
    QString msx2 = QStringLiteral("1"), msx3 = QStringLiteral("1"), msx4 = QStringLiteral("1"),
            msx5 = QStringLiteral("1"), msx6 = QStringLiteral("1"), msx7 = QStringLiteral("1"),
            msx8 = QStringLiteral("1"), msx9 = QStringLiteral("1"), msx10 = QStringLiteral("1"),
            msx11 = QStringLiteral("1");
    QString f_name = QString(8, QLatin1Char(' '));
    Value ddate = false;
    Value nhnd = false;
    QString dispcol = QStringLiteral("SET COLOR TO G+");
    double 플로우값사용 = 0;
    double ssusu = 0;
    Value sslug = false, uutw = false, v_susu = false, v_chungsu = false;
    double v_chungsu1 = 0;
    double v_jangol = 0;
    double v_slugj_il = 0;
    Value v_slug_go = false, t_cmnt = false, oh1_w1 = false, oh1_s1 = false;
    double ssusu1 = 0;
    // The parts of a type text as 배합분리 split it last.
    QString STYPE_골재크기, STYPE_강도, STYPE_N강도, STYPE_슬럼프;
    // The admixture entries of the specification row the original mix lookup took last.
    QString AADM, AADM1, AADM2, AADM3, AADM4, AADM5, AADM6, AADM7, AADM8, AADM9;
    // A field expression of a printed layout that SEO2 lengthens by line feeds.
    QString prtkssm;
    double ssusu2 = 0;
};

// Makes every global of `g` reachable by its name in `names` (objects as true/false).
void register_globals(PubVar& g, NamedValues& names);

// The date caption: "2011년 03월 07일 월".
QString day_week_caption(QDate today);

}  // namespace kv
