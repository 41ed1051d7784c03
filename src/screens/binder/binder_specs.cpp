#include "screens/binder/binder_screen.h"
#include "screens/binder/binder_tables.h"
#include "shell/screen_registry.h"

namespace kv {

namespace {

BinderCell wide(BinderCell c, int span)
{
    c.span = span;
    return c;
}

// A box with the text that follows it on its line.
BinderCell after(BinderCell c, const char* text)
{
    c.suffix = QString::fromUtf8(text);
    return c;
}

// A cement row: item, sub-item, standard (a text or a shown value), the measured boxes
// (one spans the three specimen columns), the mean and the verdict.
BinderRow cement_row(const char* item, const char* sub, BinderCell standard, const QList<BinderCell>& boxes,
                     BinderCell mean, BinderCell verdict)
{
    BinderRow r{caption(item), caption(sub), standard};
    if (boxes.size() == 1)
        r << wide(boxes[0], 3);
    else
        r << boxes;
    r << mean << verdict;
    return r;
}

const BinderCell none = caption("");

QList<BinderCell> specimen_boxes(const char* age)
{
    QList<BinderCell> b;
    for (int n = 1; n <= 3; ++n) {
        const QByteArray f = QByteArray("STR") + age + QByteArray::number(n);
        BinderCell c = box("");
        c.text = QString::fromLatin1(f);
        c.name = c.text;
        b << c;
    }
    return b;
}

QList<BinderRow> cement_heads()
{
    return {{caption("검 사 항 목", 2), caption("기준치"), caption("측 정 치", 3), caption("평 균"),
             caption("판  정")},
            {none, caption("항 목"), none, caption("1"), caption("2"), caption("3"), none, none}};
}

BinderSpec cereport()
{
    BinderSpec s;
    s.name = QStringLiteral("CEREPORT");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("시멘트 인수검사성적서");
    s.modal = true;
    s.compute = binder::cement_acceptance;
    s.rows = cement_heads();
    s.rows << cement_row("  응  결  시  간", "초결 (분)", caption("60 이상"), {box("CHO")}, none,
                         shown("p1", "판정1"))
           << cement_row(" (길  모  아  침)", "종결(시간)", caption("10 이하"), {box("JONG")}, none,
                         shown("p2", "판정2"))
           << cement_row("  압  축  강  도", "3  일", caption("12.5 이상"), specimen_boxes("3"),
                         shown("str3", "평균1"), shown("p3", "판정3"))
           << cement_row("    (MPa)", "7  일", caption("22.5 이상"), specimen_boxes("7"),
                         shown("str7", "평균2"), shown("p4", "판정4"))
           << cement_row("", "28  일", caption("42.5 이상"), specimen_boxes("28"), shown("str28", "평균3"),
                         shown("p5", "판정5"))
           << cement_row(" 분 말 도  (㎠/g)", "비표면적", caption("2800 이상"),
                         {box("BIPYO", nullptr, "999999")}, none, shown("p6", "판정6"))
           << cement_row(" 안  정  도   (%)", "오토클레브", caption("0.8 이하"),
                         {box("OT", nullptr, "9.9999")}, none, shown("p7", "판정7"))
           << cement_row("   MgO             (%)", "", caption("5.0 이하"), {box("M", nullptr, "999.99")},
                         none, shown("p8", "판정8"))
           // The subscript as rich text: the Korean font's own subscript three reads as a comma.
           << cement_row("SO<sub>3</sub>", "C3 A가 8%이하", caption("3.0 이하"),
                         {box("C", nullptr, "999.99")}, none, shown("p9", "판정9"))
           << cement_row("", "C3 A가 8%초과", caption("3.5 이하"), {box("A", nullptr, "999.99")}, none,
                         shown("p10", "판정10"))
           << cement_row("   강 열 감 량     (%)", "", caption("3.0 이하"), {box("K", nullptr, "999.99")},
                         none, shown("p11", "판정11"))
           << cement_row("  신   선   도  <1=한도견본>", "", caption("한도견본이상"),
                         {box("HN", nullptr, "9")}, shown("h", "신선도"), shown("p12", "판정12"))
           << cement_row("  질        량        <TON>", "", none, {box("WT", nullptr, "9999")}, none, none);
    s.copy_into_empty = {
        {"STR31", {"STR32", "STR33"}}, {"STR71", {"STR72", "STR73"}}, {"STR281", {"STR282", "STR283"}}};
    return s;
}

BinderSpec gorocmnt()
{
    BinderSpec s;
    s.name = QStringLiteral("GOROCMNT");
    s.caption = QStringLiteral("Quarnel - 고로 시멘트 시험성적서");
    s.heading = QStringLiteral("고로 시멘트 시험 성적서");
    s.modal = true;
    s.compute = binder::slag_cement;
    s.rows = {{caption("종  류"), caption("(1=1종,2=2종,3=3종)"), none, box("GORO", "종류", "9")}};
    s.rows << cement_heads();
    s.rows << cement_row("  응  결  시  간", "초결 (분)", caption("60 이상"), {box("CHO")}, none,
                         shown("p1", "판정1"))
           << cement_row(" (길  모  아  침)", "종결(시간)", caption("10 이하"), {box("JONG")}, none,
                         shown("p2", "판정2"))
           << cement_row("  압  축  강  도", "3  일", shown("t_str3", "강도3"), specimen_boxes("3"),
                         shown("str3", "평균1"), shown("p3", "판정3"))
           << cement_row("      (MPa)", "7  일", shown("t_str7", "강도7"), specimen_boxes("7"),
                         shown("str7", "평균2"), shown("p4", "판정4"))
           << cement_row("", "28  일", shown("t_str28", "강도28"), specimen_boxes("28"),
                         shown("str28", "평균3"), shown("p5", "판정5"))
           << cement_row(" 분 말 도  (㎠/g)", "비표면적", shown("t_bipyo", "비표면"),
                         {box("BIPYO", nullptr, "999999")}, none, shown("p6", "판정6"))
           << cement_row(" 안  정  도   (%)", "오토클레브", shown("t_ot", "안정도"),
                         {box("OT", nullptr, "9.9999")}, none, shown("p7", "판정7"))
           << cement_row(" 수 화 열 (cal/g)", " 7  일", caption("70 이하"), {box("SUWA7")}, none,
                         shown("p8", "판정8"))
           << cement_row("", " 28  일", caption("80 이하"), {box("SUWA28")}, none, shown("p9", "판정9"))
           << cement_row("몰 탈 공 기 량 (%)", "", caption("12 이하"), {box("MOLTAL")}, none,
                         shown("p10", "판정10"))
           << cement_row("산화마그네슘(MgO)(%)", "", caption("6.0 이하"), {box("M")}, none,
                         shown("p11", "판정11"))
           << cement_row("삼산화황        (%)", "", shown("t_so3", "무수황산"), {box("C")}, none,
                         shown("p12", "판정12"))
           << cement_row("강 열 감 량     (%)", "", caption("3.0 이하"), {box("K")}, none,
                         shown("p14", "판정14"))
           << cement_row("  신   선   도  <1=한도견본>", "", caption("한도견본이상"),
                         {box("HN", nullptr, "9")}, shown("h", "신선도"), shown("p15", "판정15"))
           << cement_row("  고 로 슬래그 총 함유량(%)", "", caption("30 - 60"), {box("VGORO")}, none,
                         shown("p16", "판정16"))
           << cement_row("  질        량        <TON>", "", none, {box("WT")}, none, none);
    return s;
}

BinderSpec bunmal()
{
    BinderSpec s;
    s.name = QStringLiteral("BUNMAL");
    s.caption = QStringLiteral("포틀랜드 시멘트 분말도");
    s.heading = QStringLiteral("포틀랜드 시멘트의 분말도시험");
    s.modal = true;
    s.compute = binder::fineness;
    auto two = [](const char* cap, BinderCell a, BinderCell b) { return BinderRow{caption(cap, 2), a, b}; };
    s.rows = {
        {caption("검  사  항  목", 2), caption("측 정 치 1"), caption("측 정 치 2")},
        two(" ① 셀 + 다공판 + 거름종이 질량", box("CELL1"), box("CELL2")),
        two(" ② 수은 + ①", box("SU1"), box("SU2")),
        two(" ③ 셀안을 전부채운 수은의 질량 (Wa)", box("WEI1"), box("WEI2")),
        {caption(" ④ 시멘트("), after(quiet_box("SI_ZIL"), "g) + ①"), box("CIME1"), box("CIME2")},
        two(" ⑤ 수은 + ④", box("SCIME1"), box("SCIME2")),
        two(" ⑥ 셀안에 시멘트베드를 만들고 남은 \n    공간을 채운 수은의질량 (Wb) ⑤-④ ", box("WEI3"),
            box("WEI4")),
        {caption("수은밀도(D)", 2), box("S_MIL1")},
        {caption("시험시 온도", 2), box("ON1"), caption("보정시험시 온도"), box("ON2")},
        two("  시멘트베드의 부피 (V) (③-⑥)/D", shown("c_vol1", "베드부피1"), shown("c_vol2", "베드부피2")),
        {caption("오  차", 2), shown("ocha", "오차"), caption("판  정"), shown("pan", "판정4")},
        {caption("평  균", 2), shown("pyun", "평균")},
        {caption("검  사  항  목", 2), caption("표준시료"), caption("시험시료")},
        two("비       표        면       적", box("PPYO"), box("SPYO")),
        two("시 료 의  밀 도 (Pa)", box("PMIL"), box("SMIL")),
        two("시멘트 베드의 기공률 (e)", box("PGIGON"), box("SGIGON")),
        two("칭량할 시료의 질량 (W)", box("SI_WEI1", nullptr, "99.9999"), box("SI_WEI2", nullptr, "99.9999")),
        two("제2눈금과 제3눈금 사이의 낙하시간 (T)", box("PNAK"), box("SNAK")),
        {caption("계 수", 2), box("GESU")},
    };
    return s;
}

BinderRow mean_row(const char* label, const QStringList& fields, int n, BinderCell standard, bool verdict,
                   const char* verdict_no = nullptr)
{
    BinderRow r{caption(label)};
    for (const QString& f : fields) {
        BinderCell c = box("");
        c.text = c.name = f;
        r << c;
    }
    const QByteArray mean = "P" + QByteArray::number(n);
    const QByteArray mean_box = "평균" + QByteArray::number(n);
    r << shown(mean.constData(), mean_box.constData()) << standard;
    if (verdict) {
        const QByteArray pan = "PAN" + QByteArray(verdict_no);
        const QByteArray label_name = "판정" + QByteArray(verdict_no);
        r << shown(pan.constData(), label_name.constData());
    }
    return r;
}

QStringList three(const QString& stem) { return {stem + u'1', stem + u'2', stem + u'3'}; }

BinderSpec slag()
{
    BinderSpec s;
    s.name = QStringLiteral("SLAG");
    s.caption = QStringLiteral("슬래그미분말");
    s.heading = QStringLiteral("고로슬래그 미분말 검사성적서");
    s.compute = binder::slag_powder;
    s.rows = {{caption("구분"), box("GUBUN", "구분", "9"), caption("(1=1종,2=2종,3=3종)", 2)},
              {caption("검 사 항 목"), caption("측 정 치", 3), caption("평  균"), caption("기준치"),
               caption("판  정")}};
    struct Item {
        const char* label;
        const char* stem;
        const char* standard;    // fixed text, or null
        const char* value;       // the kind's standard value
        const char* value_name;  // its label
    };
    const Item items[] = {{"밀          도", "BIJ", "2.80 이상", nullptr, nullptr},
                          {"비표면적  (㎠/g)", "PYOM", nullptr, "g_pyom", "표면"},
                          {"재 령 7 일", "ST7", nullptr, "g_st7", "재령7"},
                          {"재 령 28 일", "ST28", nullptr, "g_st28", "재령28"},
                          {"재 령 91 일", "ST91", nullptr, "g_st91", "재령91"},
                          {"플로우값 비 (%)", "FLOW", " 95 이상 ", nullptr, nullptr},
                          {"산화마그네슘(Mgo)(%)", "MGO", "10.0 이하", nullptr, nullptr},
                          {"삼산화황(So3)(%)", "SO3", "4.0 이하", nullptr, nullptr},
                          {"강 열 감 량 (%)", "GAM", "3.0 이하", nullptr, nullptr},
                          {"염 화 물 이 온", "YUM", "0.02 이하", nullptr, nullptr}};
    int n = 0;
    for (const Item& it : items) {
        ++n;
        const QByteArray no = QByteArray::number(n);
        s.rows << mean_row(it.label, three(QString::fromLatin1(it.stem)), n,
                           it.standard ? caption(it.standard) : shown(it.value, it.value_name), true,
                           no.constData());
    }
    return s;
}

BinderSpec slag1()
{
    BinderSpec s;
    s.name = QStringLiteral("SLAG1");
    s.caption = QStringLiteral("슬래그미분말1");
    s.heading = QStringLiteral("고로슬래그 미분말 시험성적서");
    s.compute = binder::slag_powder_raw;
    s.rows = {{caption("구분"), box("GUBUN", "구분", "9"), caption("(1=1종,2=2종,3=3종)", 2)},
              {caption("검 사 항 목"), caption("측 정 치", 3), caption("평  균"), caption("기준치"),
               caption("판  정")}};
    struct Row {
        const char* label;
        const char* stem;
        const char* box_name;  // the result boxes' names, or null for readings
        const char* standard;
        const char* standard_value;
        const char* verdict;
    };
    const Row rows[] = {
        {"시료의 질량 (g)", "S1", nullptr, nullptr, nullptr, nullptr},
        {"처음광유의 읽기 (cc)", "S2", nullptr, nullptr, nullptr, nullptr},
        {"시료와광유의 읽기 (cc)", "S3", nullptr, nullptr, nullptr, nullptr},
        {"밀        도", "BIJ", "비중", "2.80 이상", nullptr, "1"},
        {"재령7일 기준압축강도", "S4", nullptr, nullptr, nullptr, nullptr},
        {"재령7일 시험압축강도", "S5", nullptr, nullptr, nullptr, nullptr},
        {"재령7일 활 성 지 수", "ST7", "재령7", nullptr, "g_st7", "2"},
        {"재령28일 기준압축강도", "S6", nullptr, nullptr, nullptr, nullptr},
        {"재령28일 시험압축강도", "S7", nullptr, nullptr, nullptr, nullptr},
        {"재령28일 활 성 지 수", "ST28", "재령28", nullptr, "g_st28", "3"},
        {"재령91일 기준압축강도", "S8", nullptr, nullptr, nullptr, nullptr},
        {"재령91일 시험압축강도", "S9", nullptr, nullptr, nullptr, nullptr},
        {"재령91일 활성지수", "ST91", "재령91", nullptr, "g_st91", "4"},
        {"기준 플로우값(%)", "S10", nullptr, nullptr, nullptr, nullptr},
        {"시험 플로우값 (%)", "S11", nullptr, nullptr, nullptr, nullptr},
        {"플로우 값 비 (%)", "FLOW", "플로우", " 95 이상 ", nullptr, "5"},
        {"시료의 질량 (g)", "S12", nullptr, nullptr, nullptr, nullptr},
        {"감 량 질 량 (g)", "S13", nullptr, nullptr, nullptr, nullptr},
        {"강 열 감 량 (%)", "GAM", "감열감량", "3.0 이하", nullptr, "6"},
    };
    int n = 0;
    for (const Row& r : rows) {
        ++n;
        QStringList fields = three(QString::fromLatin1(r.stem));
        BinderRow row = mean_row(r.label, fields, n,
                                 r.standard         ? caption(r.standard)
                                 : r.standard_value ? shown(r.standard_value, r.standard_value)
                                                    : none,
                                 r.verdict != nullptr, r.verdict);
        if (r.box_name)
            for (int i = 1; i <= 3; ++i) row[i].name = QString::fromUtf8(r.box_name) + QString::number(i);
        s.rows << row;
    }
    return s;
}

BinderSpec adrep()
{
    BinderSpec s;
    s.name = QStringLiteral("ADREP");
    s.caption = QStringLiteral("혼화제 인수검사");
    s.heading = QStringLiteral("혼 화 제   인 수 검 사");
    s.compute = binder::admixture;
    s.mix_lookup = true;
    s.rows = {
        {caption("혼화제품명"), wide(box("PM"), 2), caption("제조회사명"), wide(box("COM"), 2)},
        {caption("혼화제종류"), box("JO", nullptr, "9"), caption("1=감수제, 2=AE감수제, 3=고성능AE감수제", 3),
         wide(box("JONG"), 2)},
        {caption("혼화제규격"), box("JO1", nullptr, "9"), caption("1=표준형, 2=지연형, 3=촉진형", 3),
         wide(box("JONG1"), 2)},
        {caption("40mm 밀도"), box("GB40"), caption("25mm 밀도"), box("GB25"), caption("모래 밀도"),
         box("SS"), caption("블리딩비(%)"), box("BL3")},
        {caption("항  목"), wide(caption("기  준"), 2), wide(caption("시  험"), 2), caption("항  목"),
         wide(caption("기  준"), 1), wide(caption("시  험"), 1)},
        {caption("골재 (mm)"), wide(box("GGM"), 4), caption("W"), box("WAT2"), box("WAT1")},
        {caption("강도 (MPa)"), wide(box("GM"), 4), caption("C"), box("C2"), box("C1")},
        {caption("SLUMP (mm)"), wide(box("S2"), 4), caption("S"), box("M2"), box("M1")},
        {caption("공기량 (%)"), wide(shown("a3"), 2), wide(shown("b3"), 2), caption("G"), box("J2"),
         box("J1")},
        {caption("W/C (%)"), wide(shown("b5"), 2), wide(shown("a5"), 2), caption("AD"), box("AD2"),
         box("AD1")},
        {caption("S/A (%)"), wide(shown("b6"), 2), wide(shown("a6"), 2), caption("단 위 질 량 (㎏/㎥)"),
         shown("f2"), shown("f1")},
        {caption("항        목"), wide(caption("기준CONC"), 2), wide(caption("시험CONC"), 2),
         caption("대  비"), caption("기 준 치"), caption("판  정")},
        {caption("  감  수  율    (%)"), wide(box("GS1"), 2), wide(box("GS2"), 2), shown("k1"), shown("sx1"),
         shown("p1")},
        {caption("  블 리 딩 량   (%)"), wide(box("BL1"), 2), wide(box("BL2"), 2), shown("k2"), shown("sx2"),
         shown("p2")},
        {caption("  초   결   (분:초)"), box("CH1"), box("CHSEC1"), box("CH2"), box("CHSEC2"), shown("k3"),
         shown("sx3"), shown("p3")},
        {caption("  종   결   (분:초)"), box("JH1"), box("JHSEC1"), box("JH2"), box("JHSEC2"), shown("k4"),
         shown("sx4"), shown("p4")},
        {caption("  3일강도   ( MPa )"), wide(box("AS3"), 2), wide(box("BS3"), 2), shown("k5"), shown("sx5"),
         shown("p5")},
        {caption("  7일강도   ( MPa )"), wide(box("AS7"), 2), wide(box("BS7"), 2), shown("k6"), shown("sx6"),
         shown("p6")},
        {caption("  28일강도  ( MPa )"), wide(box("AS28"), 2), wide(box("BS28"), 2), shown("k7"),
         shown("sx7"), shown("p7")},
        {caption("공 기 량 (%)"), wide(box("A1"), 2), wide(box("A2"), 2), shown("a12"), shown("gi"),
         shown("p9")},
    };
    return s;
}

BinderSpec hept()
{
    BinderSpec s;
    s.name = QStringLiteral("HEPT");
    s.caption = QStringLiteral("혼화강도");
    s.heading = QStringLiteral("혼화제인수검사압축강도시험성과표");
    s.검사종류 = 2;
    s.compute = binder::admixture_strength;
    s.mix_lookup = true;
    s.rows = {{caption("종   류"), wide(quiet_box("JONG", "종류"), 2), caption("공시체규격"),
               quiet_box("GU1"), caption("φＸ"), quiet_box("GU2"), caption("cm")},
              {caption("구   분"), caption("재   령"), wide(caption("보 통  콘 크 리 트"), 2),
               wide(caption("A E  콘 크 리 트"), 2)},
              {none, none, caption("하 중 (N)"), caption("강도 (MPa)"), caption("하 중 (N)"),
               caption("강도 (MPa)")}};
    for (int age = 0; age < 3; ++age) {
        static const char* ages[] = {"3  일", "7  일", "28  일"};
        for (int n = 1; n <= 3; ++n) {
            const QString suffix =
                age == 0 ? QString::number(n) : QStringLiteral("%1_%2").arg(age + 1).arg(n);
            auto b = [&](const char* stem) {
                BinderCell c = box("");
                c.text = c.name = QString::fromLatin1(stem) + suffix;
                return c;
            };
            auto v = [&](const char* stem) {
                BinderCell c = shown("");
                c.text = c.name = QString::fromLatin1(stem) + suffix;
                return c;
            };
            s.rows << BinderRow{n == 1 ? caption(ages[age]) : none,
                                caption(QStringLiteral("X %1").arg(n).toUtf8().constData()),
                                b("HA"),
                                v("KA"),
                                b("AH"),
                                v("AK")};
        }
    }
    return s;
}

BinderSpec flyas()
{
    BinderSpec s;
    s.name = QStringLiteral("FLYAS");
    s.caption = QStringLiteral("플라이애시");
    s.heading = QStringLiteral("플라이애시 인수검사성적서");
    s.compute = binder::flyash;
    s.checked_kind = QStringLiteral("GUBUN");
    s.rows = {{caption("종  류"), box("GUBUN", "종류", "9"), caption("(1=1종,2=2종)", 2)},
              {caption("검 사 항 목", 2), caption("측 정 치", 2), caption("평  균"), caption("기준치"),
               caption("판  정")}};
    struct Item {
        const char *group, *label, *f1, *f2;
    };
    const Item items[] = {{"", "  밀           도", "BIJ1", "BIJ2"},
                          {"분 말 도", "45㎛체 체잔분(망체방법)", "BUN1", "BUN2"},
                          {"", "비표면적(브레인방법)", "BUN3", "BUN4"},
                          {"", "플로값비  (%)", "DANWI1", "DANWI2"},
                          {"활성도 지수 (%)", "재령 28 일", "STR1", "STR2"},
                          {"", "재령 91 일", "STR3", "STR4"},
                          {"", "  이산화규소 (%)", "ISAN1", "ISAN2"},
                          {"", "수      분 (%)", "SUB1", "SUB2"},
                          {"", "강 열 감 량(%)", "KANG1", "KANG2"}};
    int n = 0;
    for (const Item& it : items) {
        ++n;
        const QByteArray no = QByteArray::number(n);
        s.rows << BinderRow{caption(it.group),
                            caption(it.label),
                            box(it.f1),
                            box(it.f2),
                            shown(("M" + no).constData(), ("평균" + no).constData()),
                            shown(("T" + no).constData(), ("기준" + no).constData()),
                            shown(("PAN" + no).constData(), ("판정" + no).constData())};
    }
    return s;
}

BinderSpec gang()
{
    BinderSpec s;
    s.name = QStringLiteral("GANG");
    s.caption = QStringLiteral("플라이애쉬 습분 및 강열감량시험");
    s.heading = QStringLiteral("플라이애시 수분 및 강열감량시험");
    s.prt_jong = 2;
    s.검사종류 = 1;
    s.compute = binder::moisture_ignition;
    s.rows_button = true;
    s.rows = {{caption("항        목"), caption("측정치"), caption("기준치"), none, caption("판  정")},
              {caption("1. 수 분 시 험")},
              {caption("  시료의 질량 (B)"), box("WEI1")},
              {caption("  침전물을 강열처리한 질량 (C)"), box("CWEI1")},
              {caption("  항량이 되었을때의 감량 (D) (B-C)"), quiet_box("HWEI1")},
              {caption("  수     분  (A) (D/B X 100) "), quiet_box("SUB1"), box("GI1"), caption("이하"),
               shown("PAN1", "판정1")},
              {caption("2. 강 열 감 량 시 험")},
              {caption("  시료의 질량 (E)"), box("GWEI1")},
              {caption("  강열을반복하고 방랭한후의질량 (F)"), box("BWEI1")},
              {caption("  항량이 되었을때의 감량 (G) (E-F)"), quiet_box("GHWEI1")},
              {caption("  강 열 감 량 (H) ( G/E X 100 )"), quiet_box("GANG1"), box("GI2"), caption("이하"),
               shown("PAN2", "판정2")}};
    return s;
}

}  // namespace

QStringList binder_screen_names()
{
    return {"CEREPORT", "BUNMAL", "GOROCMNT", "SLAG", "SLAG1", "ADREP", "HEPT", "FLYAS", "GANG"};
}

BinderSpec binder_spec(const QString& name)
{
    const QString n = name.toUpper();
    if (n == QLatin1String("CEREPORT")) return cereport();
    if (n == QLatin1String("BUNMAL")) return bunmal();
    if (n == QLatin1String("GOROCMNT")) return gorocmnt();
    if (n == QLatin1String("SLAG")) return slag();
    if (n == QLatin1String("SLAG1")) return slag1();
    if (n == QLatin1String("ADREP")) return adrep();
    if (n == QLatin1String("HEPT")) return hept();
    if (n == QLatin1String("FLYAS")) return flyas();
    if (n == QLatin1String("GANG")) return gang();
    return {};
}

void register_binder_screens()
{
    declare_binder_tables();
    for (const QString& name : binder_screen_names())
        ScreenRegistry::add(name, [name](QWidget* parent) -> QWidget* {
            return new BinderScreen(binder_spec(name), parent);
        });
    for (const QString& name : water_screen_names())
        ScreenRegistry::add(
            name, [name](QWidget* parent) -> QWidget* { return new BinderScreen(water_spec(name), parent); });
}

}  // namespace kv
