// The abrasion, soft-particle, 5 mm residue, clay-lump, 0.08 mm, harmful-substance, chloride,
// correction-factor and sand surface-water screens: more specs of the test-screen family.
#include "screens/aggregate/durability_screens.h"

#include <QRandomGenerator>

#include "base/numtext.h"
#include "calc/aggregate/physical.h"
#include "framework/services.h"
#include "screens/aggregate/family_docs.h"
#include "screens/binder/binder_screen.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

using binder::Record;

// Builds a numbered field or control name, so n("WEA", 3) gives "WEA3". The result owns its bytes:
// callers keep it in a local variable for as long as they use the pointer from constData().
QByteArray n(const char* stem, int k) { return QByteArray(stem) + QByteArray::number(k); }

// A blank cell that holds a column's place, so that the cells after it stay under their headings.
const BinderCell none = caption("");
// Tool tips shared by several forms. The first tells the user that a value typed here is
// calculated as with ctrl+A, the second that entering 0 leaves only the single-test value
// calculated.
const char* const kCtrlA = "이곳에 값을 넣으면 ctrl+A와 같이 계산됨";
const char* const kOneTest = "0을 입력 하면 1회 시험값만 계산 됩니다!!!";

// A typed result whose form gives its box no tool tip.
BinderCell result(const char* value, const char* name) { return tipped(typed_result(value, name), ""); }

// --- abrasion ---

BinderSpec abrasion_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("LOS");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("마모 감량 시험");
    s.검사종류 = 1;
    s.compute = aggregate::abrasion;
    // The field name is ignored because G1 is the only typed result on this form.
    s.backfill = [](const Record& r, const QString&, double typed) {
        return aggregate::abrasion_backfill(r, typed);
    };
    // The class fill runs only from its own button; weighing a mass takes its filled mark away.
    s.typed = [](const Record& r, const QString& field) {
        // The prefix "GSWT0" is five characters long, so mid(5) leaves the fraction number:
        // "GSWT07" gives 7. Any other field returns an empty record, which carries no change to
        // GS_FILL.
        Record out;
        if (field.startsWith(QLatin1String("GSWT0")))
            out.insert("GS_FILL", aggregate::abrasion_mark_typed(r, field.mid(5).toInt()));
        return out;
    };
    s.rows = {
        {caption("체구분 mm"), caption("통과체"), caption("남는체"), caption("시료의질량 기준 (g)"),
         caption(""), caption("±"), caption("시험전 질량"), caption("")},
        {caption("시료"), caption("등급"), tipped(box("DUNG", "Text4"), "사용시료 등급을 입력 하십시오!!!")}};
    // The class each fraction belongs to, as its standard-mass box says.
    static const char* const classes[9] = {"D",          "C",       "A또는 C", "A또는 B", "A또는 B,G",
                                           "A또는 F, G", "E또는 F", "E",       "E"};
    // Passing and retaining sieve of each fraction in mm, smallest first and in step with classes.
    // Fraction k reads index k - 1 of both, so k = 9 is 80 to 65 mm with class E. Reordering one
    // array without the other would put the wrong class in the tool tips.
    static const char* const sieves[9][2] = {{"5", "2.5"}, {"10", "5"},  {"15", "10"},
                                             {"20", "15"}, {"25", "20"}, {"40", "25"},
                                             {"50", "40"}, {"65", "50"}, {"80", "65"}};
    // Counts down so that the largest fraction stands at the top, while k remains the number in
    // the field names. For k = 9 the row uses WEA9, W_O9, GSWT09 and FM9. The typed handler above
    // relies on this naming when it cuts the number out of GSWT0k.
    for (int k = 9; k >= 1; --k) {
        const QByteArray wea = n("WEA", k), wo = n("W_O", k), gs = n("GSWT0", k), fm = n("FM", k);
        const QByteArray bn = n("시료무게", k), on = n("O", k), gn = n("전무게", k), an = n("등급채움", k);
        // The key must equal the name given to the row's action cell below, since both come from
        // the same an. The lambda captures k by value because the loop variable no longer exists
        // when the button is pressed. The random source is handed in as a function giving numbers
        // from 0 up to but not including 1, so the fill itself does not depend on the generator.
        s.actions.insert(QString::fromUtf8(an), [k](const Record& r) {
            return aggregate::abrasion_fill(r, k,
                                            [] { return QRandomGenerator::global()->generateDouble(); });
        });
        // Eight cells to match the eight headings: an empty one, the two sieves, the standard
        // mass, the fill button, the tolerance after the ± heading, the mass before the test and
        // the fill mark FM.
        s.rows << BinderRow{caption(""),
                            caption(sieves[k - 1][0]),
                            caption(sieves[k - 1][1]),
                            tipped(box(wea.constData(), bn.constData(), "99999"),
                                   (QByteArray("시료등급은 ") + classes[k - 1] + " 입니다!!!").constData()),
                            action("등급값", an.constData()),
                            box(wo.constData(), on.constData(), "999"),
                            box(gs.constData(), gn.constData(), "99999.9"),
                            shown(fm.constData())};
    }
    // The sums wea10, W_10 and ggswt1 are shown only. Below the nine fractions the user can type
    // just the mass after the test, the loss G1 and the limit GIBIJU; the verdict PAN and the fill
    // note are shown.
    s.rows << BinderRow{caption("합     계", 3), shown("wea10", "시료무게"), caption("±"),
                        shown("W_10", "Label47"), shown("ggswt1", "시험전무게")}
           << BinderRow{caption("시험후1.7mm"), caption(" 체 남은질량"),
                        tipped(box("GCSW1", "후무게10", "99999.9"), kCtrlA)}
           << BinderRow{caption("마모감량"), caption("(%)"), typed_result("G1", "Text1")}
           << BinderRow{caption("기 준"), caption("(%)"), tipped(box("GIBIJU", "Text2", "99.9"), kCtrlA)}
           << BinderRow{caption("합부판정"), caption(""), tipped(shown("PAN", "Text3"), kCtrlA)}
           << BinderRow{shown("FILLNOTE", "채움안내", 8)};
    return s;
}

// --- soft particles ---

BinderSpec soft_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("YUNSUK");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("골재 연석량 시험");
    s.검사종류 = 1;
    s.compute = aggregate::soft_particles;
    // F has to be tested first: it carries no number, and mid(1) of it would convert to 0. The
    // other typed results are G1 to G5, so "G3" goes to the rate of fraction 3.
    s.backfill = [](const Record& r, const QString& value, double typed) {
        if (value == QLatin1String("F")) return aggregate::soft_content_backfill(r, typed);
        return aggregate::soft_rate_backfill(r, value.mid(1).toInt(), typed);
    };
    // The field names of the masses before the test, in column order from the coarsest fraction.
    // Go by position and not by the number in the name: N10 stands in the 20 to 15 mm column and
    // N4 in the 15 to 10 mm column. W and NB follow the same order and are read with the same
    // index.
    static const char* const N[5] = {"N40", "N25", "N19", "N10", "N4"};
    static const char* const W[5] = {"W40", "W25", "W19", "W10", "W4"};
    static const char* const NB[5] = {"시험전중량40", "시험전중량25", "시험전중량20", "시험전중량15",
                                      "시험전중량10"};
    s.rows = {{caption("항        목"), caption("통과체"), caption("65mm"), caption("40mm"), caption("25mm"),
               caption("20mm"), caption("15mm"), caption("합 계")},
              {caption(""), caption("잔류체"), caption("40mm"), caption("25mm"), caption("20mm"),
               caption("15mm"), caption("10mm")}};
    // The sheet has one row per quantity and one column per fraction, so the five rows are started
    // here with their captions and grow side by side, one cell each per pass of the loop.
    BinderRow before{caption(" 시험전 각무더기질량(g)", 2)}, share{caption(" 각무더기질량 백분율(%)", 2)},
        soft{caption(" 시험후 연석질량    (g)", 2)}, rate{caption(" 각무더기의 연석률  (%)", 2)},
        part{caption("각골재에대한 연석률(%)", 2)};
    for (int k = 0; k < 5; ++k) {
        const QByteArray a = n("A", k + 1), g = n("G", k + 1), h = n("H", k + 1);
        // The control numbers run in blocks: Text2 to Text6 for the shares, Text7 to Text11 for
        // the rates and Text13 to Text17 for the parts. The gap at Text12 is taken by F, and Text1
        // and Text18 by the two totals. The stem TEXT2 also gets a digit, so the first mass after
        // the test is TEXT21.
        const QByteArray tb = n("TEXT2", k + 1), ta = n("Text", k + 2), tg = n("Text", k + 7),
                         th = n("Text", k + 13);
        before << box(N[k], NB[k], "9999.9");
        share << tipped(shown(a.constData(), ta.constData()), kCtrlA);
        soft << box(W[k], tb.constData(), "9999.9");
        rate << typed_result(g.constData(), tg.constData());
        part << tipped(shown(h.constData(), th.constData()), kCtrlA);
    }
    // The totals are added after the loop so that they land in the sixth column, under the sum
    // heading. Only the masses before the test and the shares have one.
    before << tipped(shown("T1", "Text1"), kCtrlA);
    share << tipped(shown("TOT_WT", "Text18"), kCtrlA);
    s.rows << before << share << soft << rate << part
           << BinderRow{caption("결과%"), tipped(typed_result("F", "Text12"), ""),
                        caption("기준%"), box("GIJUN", "기준", "9999.9"),
                        caption("판 정"), shown("PF", "판정")};
    return s;
}

// --- 5 mm sieve ---

BinderSpec sieve5_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("JNO4");
    s.caption = QStringLiteral("NO.4 잔류");
    s.heading = QStringLiteral("5mm체 잔류량및통과량 시험");
    s.검사종류 = 2;
    s.compute = aggregate::sieve5;
    // The digit picks the sample for every result: "G4" gives 4. Each Gk stands in the same column
    // as its masses GSWTk and GCSWk, with 1 and 2 for the fine aggregate and 3 to 5 for the coarse
    // ones.
    s.backfill = [](const Record& r, const QString& value, double typed) {
        return aggregate::sieve5_backfill(r, value.mid(1).toInt(), typed);
    };
    // No box of this screen carries a tool tip. The fine aggregate's two readings and their
    // mean, then the coarse aggregates' three columns, the third named by its typed size.
    s.rows = {{caption("항               목"), caption("측   정   치 1"), caption("측  정  치  2"),
               caption("평     균     치    (%)")},
              {caption("잔 골 재  질  량    (g)"), box("GSWT1", "잔중량1", "99999.9"),
               box("GSWT2", "잔중량2", "99999.9")},
              {caption("5mm 체   잔류량    (g)"), box("GCSW1", "잔류량1", "99999.9"),
               box("GCSW2", "잔류량2", "99999.9")},
              {caption("5mm 체   잔류율    (%)"), result("G1", "Text3"), result("G2", "Text4"),
               shown("KK", "Text5")},
              {none, spanning(caption("굵    은    골    재"), 3)},
              {caption("항               목"), caption("40MM 골재"), caption("25MM 골재"),
               box("GUGUK", "Text9"), caption("MM골재")},
              {caption("골재의  질량    (g)"), box("GSWT3", "골중량1", "99999.9"),
               box("GSWT4", "골중량2", "99999.9"), box("GSWT5", "골중량3", "99999.9")},
              {caption("5mm체 통과량    (g)"), box("GCSW3", "통과량1", "99999.9"),
               box("GCSW4", "통과량2", "99999.9"), box("GCSW5", "통과량3", "99999.9")},
              {caption("5mm체 통과율    (%)"), result("G3", "Text6"), result("G4", "Text7"),
               result("G5", "Text8")}};
    return s;
}

// --- clay lumps and 0.08 mm ---

BinderSpec clay_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("JUMTO");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("점토덩어리 함유량 시험");
    s.검사종류 = 1;
    s.compute = aggregate::clay_lumps;
    // The typed results are G1 and G2, and their digit is the number of the measurement to work
    // back to.
    s.backfill = [](const Record& r, const QString& value, double typed) {
        return aggregate::clay_lumps_backfill(r, value.mid(1).toInt(), typed);
    };
    // Rows without a mean, limit or verdict are padded with blank cells so that the remark falls
    // in the seventh column. The remark fields start without a digit: BIGO, BIGO1 and BIGO2 belong
    // to the controls 비고1, 비고2 and 비고3.
    s.rows = {
        {caption("항        목"), caption("측정치1"), caption("측정치2"), caption("평  균"), caption("기 준"),
         caption("합 부"), caption("비  고")},
        {caption(" 1. 시험전 시료건조질량 (g)"), box("GSWT1", "전무게1", "99999.9"),
         tipped(box("GSWT2", "전무게2", "99999.9"), kOneTest), shown("P1"), none, none, box("BIGO", "비고1")},
        {caption(" 2. 시험후 시료건조질량 (g)"), box("GCSW1", "후무게1", "99999.9"),
         box("GCSW2", "후무게2", "99999.9"), shown("P2"), none, none, box("BIGO1", "비고2")},
        {caption(" 3. 시료중 점토질량 1-2 (g)"), shown("jum1", "Text5"), shown("jum2", "Text6"), none, none,
         none, box("BIGO2", "비고3")},
        {caption(" 4. 점토  덩어리        (%)"), result("G1", "Text1"), result("G2", "Text2"),
         shown("P3", "점토평"), tipped(box("JBI", "Text3", "99.99"), kCtrlA),
         tipped(shown("PAN", "Text4"), kCtrlA)}};
    return s;
}

BinderSpec passing_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("NO200");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("0.08mm체 통과량 시험");
    s.검사종류 = 1;
    s.compute = aggregate::passing_008;
    // The digit cannot serve as the measurement number here. G1 and G2 are the shown losses, so
    // the typed percentages are G3 for the first measurement and G4 for the second.
    s.backfill = [](const Record& r, const QString& value, double typed) {
        return aggregate::passing_008_backfill(r, value == QLatin1String("G3") ? 1 : 2, typed);
    };
    // The first column holds two vertical captions. Each states how many rows it covers, and each
    // further row must begin with skip(): four rows of the test take three skips, two rows of the
    // check take one. A new row needs its skip and a higher count, or its cells move one column to
    // the left.
    s.rows = {{none, caption("항        목"), caption("측정치1"), caption("측정치2"), caption("평   균"),
               caption("기 준"), caption("합 부"), caption("비  고")},
              {vertical("시험", 4), caption(" 1.씻기전의 시료건조질량(g)"),
               tipped(box("GSWT1", "전무게1", "99999.9"), kCtrlA),
               tipped(box("GSWT2", "전무게2", "99999.9"), kOneTest), shown("P1"), none, none,
               box("BIGO1", "비고1")},
              {skip(), caption(" 2.씻은후의 시료건조질량(g)"), box("GCSW1", "후무게1", "99999.9"),
               box("GCSW2", "후무게2", "99999.9"), shown("P2"), none, none, box("BIGO2", "비고2")},
              {skip(), caption(" 3.손실된 시료의 질량(g)"), shown("G1", "손실1"), shown("G2", "손실2"),
               shown("P3"), none, none, box("BIGO3", "비고3")},
              {skip(), caption(" 4.0.08mm체통과잔입자율(%)"), result("G3", "Text1"), result("G4", "Text2"),
               shown("P4", "통과평균"), box("GIBIJU", "Text3", "99.99"), shown("PAN", "Text4"),
               box("BIGO4", "비고4")},
              {vertical("검산결과", 2), caption(" 1.잔재의 질량(g)"), box("JAN1", "잔재1", "99.9"),
               box("JAN2", "잔재2", "99.9"), shown("P5"), none, none, box("BIGO5", "비고5")},
              {skip(), caption(" 2.검사한 잔입자 백분율(%)"), shown("G5", "잔재백분1"),
               shown("G6", "잔재백분2"), shown("P6", "잔재백분평"), none, none, box("BIGO6", "비고6")}};
    return s;
}

// --- harmful substances ---

// The document of `table` numbered like the current one; without one, the one the user picks
// from the list (`listed`: the two results the list shows). None: the table holds none or
// the list was closed on none.
std::optional<Record> document_or_pick(const Record& r, const QString& table, int area, const QString& title,
                                       const QStringList& headers, const QStringList& listed)
{
    // The document with the same number wins and opens no list. Only when there is none does the
    // code below turn to the cursor of the whole area and let the user choose.
    Cursor* c = aggregate_family::test_document(table, area, text_value(r.value("DOCUNO").to_text()));
    if (!c) {
        c = shell().areas.area(area);
        // Without an open cursor in the area or a browse service there is nothing to choose from,
        // and the caller gets the same answer as for a cancelled list.
        if (!c || !framework_services().browse) return std::nullopt;
        BrowseRequest req;
        req.title = title;
        req.headers = headers;
        // One width per column. The headers passed in and the cells of each row below must also
        // number seven.
        req.widths = {10, 10, 10, 10, 10, 10, 18};
        // Record numbers in step with req.rows, since the list answers with a row index and not
        // with a record. Every row added needs its number added in the same pass.
        QList<int> recnos;
        for (c->go_top(); !c->eof(); c->skip()) {
            const QDate d = c->get("TDATE").to_date(), nd = c->get("NDATE").to_date();
            // The cells follow the order of the headers: document, lot, test date, the two results
            // to two decimals, receipt date, supplier. An invalid date becomes an empty cell.
            // `listed` must hold at least two field names.
            req.rows.append(
                {c->get("DOCUNO").to_text().trimmed(), c->get("TNO").to_text().trimmed(),
                 d.isValid() ? d.toString("yyyy.MM.dd") : QString(),
                 num_fixed(c->get(listed[0]).to_number(), 2), num_fixed(c->get(listed[1]).to_number(), 2),
                 nd.isValid() ? nd.toString("yyyy.MM.dd") : QString(), c->get("NAP").to_text().trimmed()});
            recnos << c->recno();
        }
        if (req.rows.isEmpty()) return std::nullopt;
        // The last record starts as the current row: with 12 documents that is index 11. The empty
        // list has been turned away just before, so the index cannot become negative.
        req.current = int(req.rows.size()) - 1;
        const int chosen = framework_services().browse(req);
        // Covers a list closed without a choice as well as an index beyond the rows, before it is
        // used on recnos.
        if (chosen < 0 || chosen >= recnos.size()) return std::nullopt;
        // The loop above left the cursor at the end of the table, so it has to go back to the
        // chosen record before the fields are read.
        c->go_to(recnos[chosen]);
    }
    Record out;
    // One list of fields serves both source tables. The structure is asked first because the limit
    // has a different name in each form: JBI for the clay lumps, GIBIJU for the 0.08 mm test. A
    // field the table lacks is simply left out of the record.
    for (const char* f : {"GSWT1", "GSWT2", "GCSW1", "GCSW2", "JBI", "GIBIJU"})
        if (c->structure().position(f)) out.insert(f, c->get(f));
    return out;
}

BinderSpec harmful_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("YUHAE");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("골재 유해물 함유량 시험");
    s.검사종류 = 1;
    s.compute = aggregate::harmful;
    // Only G1 and G2 are typed results here, so whatever is not G1 is the second column, the 0.08
    // mm test.
    s.backfill = [](const Record& r, const QString& value, double typed) {
        return aggregate::harmful_backfill(r, value == QLatin1String("G1") ? 1 : 2, typed);
    };
    // The two tests stand side by side: fields ending in 1 belong to the clay lumps, those ending
    // in 2 to the #200 sieve. The organic impurity is entered as a one-digit colour code in YUGI,
    // explained by the legend rows added below.
    s.rows = {{caption("잔류량시험"), caption("시     험")},
              {caption("항        목"), caption("점토덩어리"), caption("#200체")},
              {caption("   기      준      치        (%)"), box("GIHUB", "기준1", "99.99"),
               box("NHUB", "기준2", "99.99")},
              {caption("   시  험  전  질  량"), box("GSWT1", "시험전중량1", "99999.9"),
               box("GSWT2", "시험전중량2", "99999.9"), caption("g")},
              {caption("   시  험  후  질  량          "), box("GCSW1", "시험후중량1", "99999.9"),
               box("GCSW2", "시험후중량2", "99999.9"), caption("g")},
              {caption("   점토덩어리  함유율"), typed_result("G1", "TEXT1"), typed_result("G2", "TEXT2"),
               caption("%")},
              {caption("   합   부    판   정   "), shown("PAN1", "판정1"), shown("PAN2", "판정2")},
              {caption("   유기불순물 (색)"), box("YUGI", "유기불순물색", "9"), shown("YUPAN", "판정3")},
              {spanning(caption("유기불순물 시험결과"), 3)},
              {caption("번     호"), spanning(caption("표준색"), 2)}};
    // The colour codes and their names, as the recompute names them.
    static const char* const legend[5][2] = {{"< 1 >", "무색,담황색"},
                                             {"< 2 >", "농  황  색"},
                                             {"< 3 >", "적  황  색"},
                                             {"< 4 >", "담 적 갈 색"},
                                             {"< 5 >", "암 적 갈 색"}};
    for (const auto& l : legend) s.rows << BinderRow{caption(l[0]), spanning(caption(l[1]), 2)};
    s.import_caption = QStringLiteral("점토,#200체 시험데이타 불러오기");
    // The two sources are looked up one after the other, and closing the first list does not stop
    // the second. JUMTO is read through area 22 and NO200 through area 23.
    s.import = [](const Record& r) -> std::optional<Record> {
        const auto clay = document_or_pick(r, "JUMTO", 22, " >   점 토 함 유 량 시 험  < ",
                                           {" 서류번호 ", " LOT번호 ", " 검사일자 ", " 점토함유량(1회) ",
                                            " 점토함유량(2회) ", " 입고일자 ", "납 품 처 "},
                                           {"JUMTO1", "JUMTO2"});
        const auto passing = document_or_pick(r, "NO200", 23, " >   0.08mm 체 시 험  < ",
                                              {" 서류번호 ", " LOT번호 ", " 검사일자 ", " 0.08mm함유량(1회) ",
                                               " 0.08mm함유량(2회) ", " 입고일자 ", "납 품 처 "},
                                              {"NO2001", "NO2002"});
        // One document is enough. If only the clay test is found, harmful_load gets an empty
        // record for the other; the import gives nothing only when both are absent.
        if (!clay && !passing) return std::nullopt;
        return aggregate::harmful_load(clay.value_or(Record{}), passing.value_or(Record{}));
    };
    s.import_missing = QStringLiteral("불러올 점토 및 0.08mm체 시험 서류가 없습니다.");
    return s;
}

// --- chloride ---

BinderSpec chloride_spec()
{
    // This form has no typed results and therefore sets no backfill. The chloride amounts YUMAVE1
    // and YUMAVE2 are ordinary input boxes.
    BinderSpec s;
    s.name = QStringLiteral("YUM");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("잔골재 염화물 함유량 시험");
    s.검사종류 = 1;
    s.compute = aggregate::chloride;
    // The first vertical caption covers seven rows, the six numbered ones and the solution row.
    // The second covers eight: its heading row, the five readings of the loop below, the mean and
    // the instrument name. Those later rows start with skip() for this reason, and the count must
    // change with them.
    s.rows = {{none, caption("항        목"), caption("측정치1"), caption("측정치2"), caption("평  균")},
              {vertical("질산은적정법", 7), caption(" 1.시료의 절대건조질량"),
               box("WTEST1", "절건무게1", "999.9"), box("WTEST2", "절건무게2", "999.9"), shown("p1")},
              {skip(), caption(" 2.시료에 가한 물량"), box("CTEST1", "가한물량1", "999.9"),
               box("CTEST2", "가한물량2", "999.9"), shown("p2")},
              {skip(), caption(" 3.적정을 위해 취한 물량"), box("DTEST1", "적정물량1", "999.9"),
               box("DTEST2", "적정물량2", "999.9"), shown("p3")},
              {skip(), caption(" 4.시험에 사용된 질산은용액소비량"), box("ATEST1", "질산은소비량1"),
               box("ATEST2", "질산은소비량2"), shown("p4")},
              {skip(), caption(" 5.바탕시험에 사용된 질산은용액소비량"), box("BTEST1", "바탕질산은소비1"),
               box("BTEST2", "바탕질산은소비2"), shown("p5")},
              {skip(), caption(" 6.염화물량"), box("YUMAVE1", "염화물량1", "9.9999"),
               box("YUMAVE2", "염화물량2", "9.9999"), shown("p6", "평균6")},
              {skip(), caption("질산은 용액구분"), spanning(caption("0.1 N 질산은 용액"), 2)},
              {none, caption("기  준 (%)"), box("KIJUN", "기준", "9.999"), caption("판  정"), shown("HAPBU")},
              {vertical("이온전극 측정시험", 8), caption("구   분"), caption("측정시간"), caption("측 정 자"),
               caption("측정값(%)")}};
    for (int i = 1; i <= 5; ++i) {
        const QByteArray ti = n("TI", i), ion = n("ION", i), cm = n("CM", i);
        const QByteArray a = n("시간", i), b = n("측정값", i), c = n("측정자", i);
        const QByteArray row = QByteArray::number(i) + "  회";
        s.rows << BinderRow{skip(), caption(row.constData()), box(ti.constData(), a.constData(), "99:99"),
                            box(cm.constData(), c.constData()), box(ion.constData(), b.constData())};
        // The stored order differs from the screen: the list row is time, value, person, while the
        // form shows time, person, value.
        s.list_rows << QStringList{QString::fromLatin1(ti), QString::fromLatin1(ion),
                                   QString::fromLatin1(cm)};
    }
    s.rows << BinderRow{skip(), caption("평  균"), none, none, shown("p7", "측정값평균")}
           << BinderRow{skip(), caption("시험기기명"), box("GIGI", "기기명")};
    return s;
}

// --- correction factor ---

BinderSpec correction_spec()
{
    // No result on this form is typed back, so no backfill is set; the compute and the quantities
    // taken from the mix supply the shown values.
    BinderSpec s;
    s.name = QStringLiteral("GULGAE");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("골재수정계수 시험성적서");
    s.검사종류 = 1;
    // The single containers of the framework in place of the acceptance-test header block.
    s.header = {{"서류번호", "시험일자", "로트번호", "로트크기"},
                {"시험자", "채취자", "확인자"},
                {"채취장소", "공정관리자", "관리빈도"}};
    s.mix_lookup = true;
    s.compute = aggregate::correction_factor;
    // The mix's quantities come over only when the user chooses a mix.
    s.from_mix = aggregate::correction_mix_quantities;
    // These are captions only. The quantities live in fields A1 to A19, so the caption G1 stands
    // over A1, while the field G1 is the sample volume further down. A19 is the total.
    static const char* const labels[19] = {"G1",  "G2", "G3",  "G4",  "S1",    "S2",  "C1",
                                           "C2",  "C3", "W1",  "W2",  "AD1",   "AD2", "AD3",
                                           "AD4", "S3", "AD5", "AD6", "합  계"};
    s.rows = {{spanning(caption("    1. 시험에 사용하는 배합 재료량"), 4)}};
    BinderRow heads, boxes;
    for (int i = 0; i < 19; ++i) {
        // Breaks the table into two blocks. The first ten quantities, A1 to A10, go out as a
        // heading row and a value row, and both rows are emptied so that the second block does not
        // repeat them.
        if (i == 10) {
            s.rows << heads << boxes;
            heads.clear();
            boxes.clear();
        }
        const QByteArray a = n("A", i + 1), t = n("Text", i + 1);
        heads << caption(labels[i]);
        boxes << shown(a.constData(), t.constData());
    }
    // The loop writes out only the first block, so the remaining nine, A11 to A19, are added here.
    s.rows << heads << boxes;
    // The captions give the rule for the sample masses: S / B times the batch mass. With S = 7, B
    // = 35 and Fb = 1000 the fine aggregate is 7 / 35 x 1000 = 200. S, B, Fb and Cb are typed into
    // G1 to G4; the products JA and GUL are shown only.
    s.rows << BinderRow{spanning(caption("     2. 사용골재 계산"), 4)}
           << BinderRow{spanning(caption("콘크리트시료의 용적(S)"), 3), box("G1", "S")}
           << BinderRow{spanning(caption("1배치의 콘크리트의 성형된용적(B)"), 3), box("G2", "B")}
           << BinderRow{spanning(caption("1배치에 사용하는 잔골재의질량(Fb)"), 3), box("G3", "FB")}
           << BinderRow{spanning(caption("1배치에 사용하는 굵은골재의질량(Cb)"), 3), box("G4", "CB")}
           << BinderRow{spanning(caption(" 사용하는 잔골재의 질량(Fs)"), 3),
                        spanning(caption("  S / B X Fb  ="), 2), shown("JA", "잔중량")}
           << BinderRow{spanning(caption("사용하는 굵은골재의 질량(Cs)"), 3),
                        spanning(caption("  S / B X Cb  ="), 2), shown("GUL", "굵은중량")}
           << BinderRow{spanning(caption("     3. 골재수정계수의 측정결과"), 4)}
           << BinderRow{vertical("측정치", 4), spanning(caption("1   회"), 2), box("M1", "측정치1")}
           << BinderRow{skip(), spanning(caption("2   회"), 2), box("M2", "측정치2")}
           << BinderRow{skip(), spanning(caption("3   회"), 2), box("M3", "측정치3")}
           << BinderRow{skip(), spanning(caption("평   균"), 2), shown("MM_AVE", "평균")}
           << BinderRow{spanning(caption("시   험   방   법"), 3), spanning(box("SI_WAY", "시험방법"), 3)}
           << BinderRow{spanning(caption("비    고"), 3), spanning(box("BIGO", "비고"), 3),
                        spanning(caption("특기사항"), 1), spanning(box("BIGO1", "특기"), 3)};
    return s;
}

// --- sand surface-water log ---

BinderSpec surface_log_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("PYO");
    s.caption = QStringLiteral("모래표면");
    s.heading = QStringLiteral("잔골재 표면수 측정일지");
    s.검사종류 = 2;
    s.compute = aggregate::surface_log;
    // A typed mean or error of pair j: the other as the last recompute shows it.
    s.backfill = [](const Record& r, const QString& value, double typed) {
        // The last character is the pair number, so "CAV3" and "CRR3" both give 3. The prefix
        // tells whether the mean or the error was typed.
        const int j = value.right(1).toInt();
        // The working back needs both mean and error, but only one was typed. The other is taken
        // from a fresh computation of the same record.
        const binder::Outcome now = aggregate::surface_log(r);
        const bool mean = value.startsWith(QLatin1String("CAV"));
        const double x = mean ? typed : text_value(now.value(QString("CAV%1").arg(j)));
        const double range = mean ? text_value(now.value(QString("CRR%1").arg(j))) : typed;
        const QString was = now.value(value).trimmed();
        // Entering the value already shown returns an empty record, so the readings stay as they
        // are instead of being worked back from a displayed figure. A blank result is excluded
        // from the comparison, because it is not a number that the typed value could repeat.
        if (!was.isEmpty() && text_value(was) == typed) return Record{};
        return aggregate::surface_log_backfill(r, j, x, range);
    };
    s.rows = {{caption("잔골재 밀도S1:"), box("GS1", "GS1", "9.999"), caption("잔골재 밀도S2:"),
               box("GS2", "GS2", "9.999"), caption("잔골재 밀도S3:"), box("GS3", "GS3", "9.999")}};
    // Pairs 1 and 2 in the morning, 3 and 4 in the afternoon, each of readings X1 and X2.
    BinderRow half{caption("   구         분"), spanning(caption("오  전"), 4),
                   spanning(caption("오  후"), 4)},
        head{none}, time{caption("시  간")}, a{caption("A.용기+표시선 물질량(g)")},
        b{caption("B.시료의 질량(g)")}, c{caption("C.용기+표시선물+시료(g)")},
        d{caption("D. Vs = A + B - C(g)")}, e{caption("E. Vd = B / 밀도")},
        p1{caption("P1=(D-E)/(B-D)x100(%)")}, p2{caption("P2=(D-E)/(B-E)x100(%)")},
        surface{caption("P1:표  면 수 (%)")};
    // Reading k belongs to pair (k + 1) / 2 in whole numbers, so readings 5 and 6 make pair 3. Odd
    // readings are headed X1, even ones X2. Every row gets one cell per pass and ends with eight,
    // as wide as the two half-day headings of four columns each.
    for (int k = 1; k <= 8; ++k) {
        const QByteArray tf = n("TIME", k), af = n("AX", k), bf = n("BX", k), cf = n("CX", k),
                         dv = n("CDX", k), ev = n("CEX", k), fv = n("CFX", k), gv = n("CGX", k);
        head << caption(k % 2 ? "X1" : "X2");
        time << box(tf.constData(), tf.constData(), "99:99");
        a << box(af.constData(), af.constData(), "9999.9");
        b << box(bf.constData(), bf.constData(), "9999.9");
        c << box(cf.constData(), cf.constData(), "9999.9");
        // By the row captions, A = 700, B = 500 and C = 990 give D = 210. With a density of 2.5, E
        // is 500 / 2.5 = 200. P1 is then 10 / 290 x 100, about 3.45 %, and P2 is 10 / 300 x 100,
        // about 3.33 %.
        d << shown(dv.constData());
        e << shown(ev.constData());
        p1 << shown(fv.constData());
        p2 << shown(gv.constData());
        // The surface-water row shows the same field CFX as the P1 row, so the two rows carry one
        // value.
        surface << shown(fv.constData());
        s.list_rows << QStringList{QString::fromLatin1(tf), QString::fromLatin1(af), QString::fromLatin1(bf),
                                   QString::fromLatin1(cf)};
    }
    // Each time of the rapid meter is listed with its own two readings: DX1 with EX1 and EX2, DX2
    // with EX3 and EX4.
    s.list_rows << QStringList{QStringLiteral("DX1"), QStringLiteral("EX1"), QStringLiteral("EX2")}
                << QStringList{QStringLiteral("DX2"), QStringLiteral("EX3"), QStringLiteral("EX4")};
    BinderRow r{caption("P1:시험 오차 (R)")}, x{caption("P1:평 균  치 (X)")};
    // One error and one mean per pair, each spanning two columns so that it lies under its two
    // readings: four cells of two cover the eight columns.
    for (int j = 1; j <= 4; ++j) {
        const QByteArray rv = n("CRR", j), xv = n("CAV", j);
        r << spanning(typed_result(rv.constData()), 2);
        x << spanning(typed_result(xv.constData()), 2);
    }
    // The rapid meter: two pairs of readings, each with its time, difference and mean.
    s.rows << half << head << time << a << b << c << d << e << p1 << p2 << surface << r << x
           << BinderRow{spanning(caption("J.신속표면측정기"), 3)}
           << BinderRow{caption("측정시간"), spanning(box("DX1", "DX1", "99:99"), 2),
                        spanning(box("DX2", "DX2", "99:99"), 2)}
           << BinderRow{caption("K.측 정 치"), box("EX1", "EX1"), box("EX2", "EX2"), box("EX3", "EX3"),
                        box("EX4", "EX4")}
           << BinderRow{caption("L.시험오차"), spanning(shown("CLX1"), 2), spanning(shown("CLX2"), 2)}
           << BinderRow{caption("M.평균치"), spanning(shown("CMX1"), 2), spanning(shown("CMX2"), 2)};
    return s;
}

}  // namespace

QStringList durability_screen_names()
{
    // These names are the keys that durability_spec compares with, in upper case. A screen added
    // here needs its branch there as well, or its lookup ends in nullopt.
    return {"LOS", "YUNSUK", "JNO4", "JUMTO", "NO200", "YUHAE", "YUM", "GULGAE", "PYO"};
}

std::optional<BinderSpec> durability_spec(const QString& name)
{
    // Upper-casing the argument makes the lookup independent of case, so "los" finds LOS. The
    // specification is built anew at each call, and a name outside this family gives nullopt.
    const QString k = name.toUpper();
    if (k == QLatin1String("LOS")) return abrasion_spec();
    if (k == QLatin1String("YUNSUK")) return soft_spec();
    if (k == QLatin1String("JNO4")) return sieve5_spec();
    if (k == QLatin1String("JUMTO")) return clay_spec();
    if (k == QLatin1String("NO200")) return passing_spec();
    if (k == QLatin1String("YUHAE")) return harmful_spec();
    if (k == QLatin1String("YUM")) return chloride_spec();
    if (k == QLatin1String("GULGAE")) return correction_spec();
    if (k == QLatin1String("PYO")) return surface_log_spec();
    return std::nullopt;
}

}  // namespace kv
