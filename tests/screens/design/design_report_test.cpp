// The three- and four-batch design reports as a lab files them, printed from their screens on a
// fresh installation: nothing to print is a plain message; a new document starts without the
// readings of the one it was copied from; a value never typed gives no design; the final mix
// weighs each sand, also where only the combined sand density is known.
#include <QRegularExpression>
#include <cmath>

#include "base/numtext.h"
#include "design_screens_fixture.h"
#include "pdf_text.h"
#include "report/render.h"
#include "screens/design/nasa_print.h"
#include "screens/design/ynasa_print.h"
#include "screens/design/ynasatest.h"
#include "shell/design/prt_nasatest.h"
#include "shell/design/prt_ynasa.h"

namespace kv::test {
namespace {

QString all_text(const QList<ReportDocument>& docs)
{
    QString t;
    for (const ReportDocument& d : docs) t += d.texts().join(QLatin1Char('\n')) + QLatin1Char('\f');
    return t;
}

class DesignReport : public DesignScreensTest {
protected:
    // A document of mix 1, specification 1 on the first screen with its targets typed.
    NasatestScreen* first_designed()
    {
        NasatestScreen* s = open_first();
        if (!s) return nullptr;
        new_design(s, s->배합명);
        for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"PYOSA", "46"}, {"PYOWA", "170"}, {"CHWC", "50"}, {"PYAR", "4.5"}})
            type(s, QString::fromLatin1(f), QString::fromUtf8(v));
        for (int i = 1; i <= 3; ++i) type(s, QStringLiteral("MI%1").arg(i), QStringLiteral("30"));
        s->choose_reference_batch(1);
        return s;
    }
    YnasatestScreen* open_four()
    {
        auto* s = dynamic_cast<YnasatestScreen*>(open(QStringLiteral("YNASATEST")));
        if (s) s->random = [this] { return next_draw(); };
        return s;
    }
    void choose_mix(YnasatestScreen* s)
    {
        s->배합명->mda_Cbo->choose(s->배합명->mda_Cbo->row_of(QStringLiteral("1")));
        s->배합명->순번->setText(QStringLiteral("1"));
        s->배합명->순번->setModified(true);
        s->배합명->순번->leave();
        QApplication::processEvents();
    }
    // 모두인쇄 of the screen's page dialog into a sink.
    QList<ReportDocument> print_all(QWidget* s, bool four)
    {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        if (four) {
            YnasaPrintDialog* d = 인쇄_ynasa(s);
            EXPECT_NE(d, nullptr);
            if (d) d->print_all(req);
        } else {
            NasaPrintDialog* d = 인쇄_nasa(s);
            EXPECT_NE(d, nullptr);
            if (d) d->print_all(req);
        }
        return c.docs;
    }
    // The set as the user prints it to a file, kept to look at.
    void keep(QWidget* s, bool four, const QString& name)
    {
        const QString pdf = QDir(tmp.path()).filePath(name + QStringLiteral(".pdf"));
        PrintRequest req;
        req.pdf_path = pdf;
        if (four)
            인쇄_ynasa(s)->print_all(req);
        else
            인쇄_nasa(s)->print_all(req);
        EXPECT_EQ(pdf_pages(pdf).size(), four ? 10 : 11) << name.toStdString();
        keep_pdf(pdf, QStringLiteral("design-report"), name);
    }
};

// 모두인쇄 with nothing to print: no document at all, or one without its design (no mix chosen
// yet). A plain message says what is missing; no program-error box, no blank pages.
TEST_F(DesignReport, NothingToPrintIsAPlainMessage)
{
    // The three-batch screens share their table: the first finds it empty, the second finds the
    // first's document; the four-batch screen has a table of its own.
    for (int which = 1; which <= 3; ++which) {
        SCOPED_TRACE(which);
        QWidget* s = which == 1   ? static_cast<QWidget*>(open_first())
                     : which == 2 ? static_cast<QWidget*>(open_second())
                                  : open_four();
        ASSERT_NE(s, nullptr);
        for (bool document : {false, true}) {
            if (document == (which != 2)) new_document(s);
            if (!document && which == 2) continue;
            msgs->shown.clear();
            EXPECT_TRUE(print_all(s, which == 3).isEmpty()) << document;
            ASSERT_FALSE(msgs->shown.isEmpty()) << document;
            const MessageRequest& m = msgs->shown.last();
            EXPECT_EQ(m.kind, BoxKind::Info) << m.text.toStdString();
            EXPECT_FALSE(m.yes_no) << m.text.toStdString();
            EXPECT_FALSE(m.text.contains(QStringLiteral("1098"))) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(document ? QStringLiteral("배합 설계 결과가 없어")
                                                 : QStringLiteral("인쇄할 설계서가 없습니다")))
                << m.text.toStdString();
        }
        s->close();
    }
}

// 입력 starts the new document from the one shown, but not from its readings: the slumps,
// airs, workability words and strengths measured on that one are not the new one's.
TEST_F(DesignReport, ANewDocumentTakesNoReadingsOfTheOneItCopies)
{
    struct Screen {
        const char* name;
        int batches;
    };
    for (const Screen& sc : {Screen{"NASATEST", 3}, Screen{"NASATEST1", 3}, Screen{"YNASATEST", 4}}) {
        SCOPED_TRACE(sc.name);
        QWidget* s = open(QString::fromLatin1(sc.name));
        ASSERT_NE(s, nullptr);
        new_document(s);
        Cursor& c = doc();
        set_field(c, QStringLiteral("CHWC"), 50);
        for (int i = 1; i <= sc.batches; ++i) {
            set_field(c, QStringLiteral("SL%1").arg(i), 150);
            set_field(c, QStringLiteral("AR%1").arg(i), 4.5);
            set_field(c, QStringLiteral("BI%1").arg(i), QStringLiteral("양호"));
            set_field(c, QStringLiteral("GEN_B%1").arg(i), QStringLiteral("11"));
        }
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) set_field(c, QStringLiteral("S%1%2").arg(i).arg(j), 30);
            set_field(c, QStringLiteral("GUSL%1").arg(i), 150);
            set_field(c, QStringLiteral("GUAR%1").arg(i), 4.5);
        }
        ASSERT_TRUE(c.commit_all());
        const QString copied = field("DOCUNO").to_text().trimmed();
        new_document(s);
        ASSERT_NE(field("DOCUNO").to_text().trimmed(), copied);
        EXPECT_DOUBLE_EQ(field("CHWC").to_number(), 50);  // the design's starting point stays
        QStringList readings{"GEN_GU"};
        for (int i = 1; i <= sc.batches; ++i)
            for (const char* stem : {"SL", "AR", "BI", "GEN_B"})
                readings << QString::fromLatin1(stem) + QString::number(i);
        for (int i = 1; i <= 3; ++i) {
            for (const char* stem : {"GUSL", "GUAR", "GEN_S"})
                readings << QString::fromLatin1(stem) + QString::number(i);
            for (int j = 1; j <= 3; ++j) readings << QStringLiteral("S%1%2").arg(i).arg(j);
        }
        for (const QString& f : readings)
            EXPECT_TRUE(doc().committed(f).is_null() || doc().committed(f).to_text().trimmed().isEmpty())
                << f.toStdString() << " " << doc().committed(f).to_text().toStdString();
        s->close();
    }
}

// A value never typed is no value to design from: the first screen without its target air,
// the second without its base S/A and water design nothing and say why, where they designed
// S/A 52.7 % and water 216 kg, or "W = ... = 3 Kg", from a 0.
TEST_F(DesignReport, AValueNeverTypedGivesNoDesign)
{
    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    new_design(second, second->배합명);
    EXPECT_FALSE(second->process().state().valid);
    EXPECT_TRUE(second->warning->text().contains(QStringLiteral("기준SA")))
        << second->warning->text().toStdString();
    keep_screen(second, QStringLiteral("design-report"), QStringLiteral("nasatest1-no-base-values"));
    second->close();

    NasatestScreen* s = open_first();
    ASSERT_NE(s, nullptr);
    new_design(s, s->배합명);
    set_field(doc(), QStringLiteral("PYAR"), Value());  // as a document never given one
    type(s, QStringLiteral("CHWC"), QStringLiteral("50"));
    EXPECT_FALSE(s->process().state().valid);
    EXPECT_TRUE(s->warning->text().contains(QStringLiteral("목표 공기량")))
        << s->warning->text().toStdString();
    EXPECT_TRUE(stored("MOSTR").is_null());
    keep_screen(s, QStringLiteral("design-report"), QStringLiteral("nasatest-no-target-air"));
    type(s, QStringLiteral("PYAR"), QStringLiteral("4.5"));
    EXPECT_TRUE(s->process().state().valid) << s->warning->text().toStdString();
}

// The first screen's report of a document whose trial slumps and airs were drawn and whose
// per-sand densities were never given (the fresh installation's design conditions hold only
// the combined 2.58), printed from the screen: the sands weigh at 2.58, the final mix has its
// sand, the trial-batch record prints each batch at the design W/C, the A2 line the diluted
// figure of the table, and the workability word left out where none was recorded.
TEST_F(DesignReport, TheFirstScreensReportPrintedFromTheScreen)
{
    NasatestScreen* s = first_designed();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->process().state().valid) << s->warning->text().toStdString();
    type(s, QStringLiteral("BI1"), QStringLiteral("불량"));
    s->sl_air->click();
    const QString wcp = num_to_text(s->process().named_values().value("WCP").to_number(), 5, 1).trimmed();
    const QList<ReportDocument> docs = print_all(s, false);
    ASSERT_EQ(docs.size(), kNasaPages);
    const QString page10 = docs[9].texts().join('\n'), page11 = docs[10].texts().join('\n');
    // 308.60 L of sand: 308.60 × 0.70 × 2.58 = 557.3 → 557, × 0.30 × 2.58 = 238.9 → 239,
    // never 0 kg.
    EXPECT_TRUE(page10.contains(QStringLiteral("모래1의 중량=308.60x0.70x2.58=    557 Kg")))
        << page10.toStdString();
    EXPECT_TRUE(page10.contains(QStringLiteral("모래2의 중량=308.60x0.30x2.58=    239 Kg")));
    EXPECT_TRUE(page10.contains(QStringLiteral("A2 중량=340x0.0050x2.0=  3.40 Kg")));
    EXPECT_TRUE(s->warning->text().contains(QStringLiteral("모래1의 밀도가 없어")));
    // Page 11: every trial batch at the design W/C, the mark of its drawn slump and air.
    EXPECT_EQ(page11.count(wcp), 3) << page11.toStdString();
    EXPECT_EQ(page11.count(QStringLiteral("모의 데이터")), 3);
    // Batch 1's word is its reason for the S/A correction; batch 2 has none and gives none.
    const QString page4 = docs[3].texts().join('\n'), page5 = docs[4].texts().join('\n');
    EXPECT_TRUE(page4.contains(QStringLiteral("워커빌리티가 불량하므로 S/A보정를"))) << page4.toStdString();
    EXPECT_TRUE(page5.contains(QStringLiteral("②S/A변동 보정:S/A보정를"))) << page5.toStdString();
    EXPECT_FALSE(all_text(docs).contains(QStringLiteral("거칠어서")));
    EXPECT_FALSE(all_text(docs).contains(QStringLiteral("요구조건에 만족")));
    // The result sentences state the readings, never that water or air were good or poor.
    EXPECT_FALSE(all_text(docs).contains(QStringLiteral("물의 양과 공기량이")));
    // The per-sand densities never given print blank, never 0.00.
    const QString page2 = docs[1].texts().join('\n');
    EXPECT_FALSE(page2.contains(QStringLiteral("0.00,  S1사용량"))) << page2.toStdString();
    // Each batch's corrections give the water its result prints.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const QString page = docs[k == 1 ? 3 : 4].texts().join('\n');
        const int from = k == 1 ? 0 : page.indexOf(QStringLiteral("2) 제2 시험배치"));
        const QString part = page.mid(from);
        static const QRegularExpression water(QStringLiteral("x\\s*([\\d.]+)/100="));
        const double wa = water.match(part).captured(1).toDouble();
        auto fig = [&](const char* start) {
            const int at = part.indexOf(QString::fromUtf8(start));
            const QString line = part.mid(at, part.indexOf('\n', at) - at);
            return line.mid(line.lastIndexOf('=') + 1)
                .section(QStringLiteral("Kg"), 0, 0)
                .trimmed()
                .toDouble();
        };
        const double sum = wa + fig("①슬럼프에") + fig("② 공기량에") + fig("③ S/a 변동에");
        static const QRegularExpression result(QStringLiteral("\\(2\\) 단위수량:\\s*(\\d+)"));
        EXPECT_EQ(result.match(part).captured(1).toInt(), int(std::lround(sum))) << part.toStdString();
    }
    keep(s, false, QStringLiteral("nasatest-fresh"));

    // The per-sand densities given: each sand by its own.
    type(s, QStringLiteral("CHWC"), QStringLiteral("50"));
    Cursor& md = *shell->areas.area(mix_area::MDATA);
    md.go_top();
    set_field(md, QStringLiteral("SBIJU1"), 2.57);
    set_field(md, QStringLiteral("SBIJU2"), 2.61);
    ASSERT_TRUE(md.commit_all());
    s->recompute();
    const QString own = print_all(s, false).value(9).texts().join('\n');
    EXPECT_TRUE(own.contains(QStringLiteral("모래1의 중량=308.60x0.70x2.57="))) << own.toStdString();
    keep(s, false, QStringLiteral("nasatest-own-densities"));
}

// The second screen's report of the same document: the batch rows name their sand 3, the C/W
// prints to one decimal, the final mix weighs its sands at the combined density.
TEST_F(DesignReport, TheSecondScreensReportPrintedFromTheScreen)
{
    NasatestScreen* f = first_designed();
    ASSERT_NE(f, nullptr);
    f->close();
    opened.removeAll(f);
    delete f;
    Nasatest1Screen* s = open_second();
    ASSERT_NE(s, nullptr);
    s->choose_formula(2);
    type_box(s->목표_A, QStringLiteral("-15"));
    type_box(s->목표_B, QStringLiteral("22"));
    for (int i = 1; i <= 3; ++i) {
        type(s, QStringLiteral("MI%1").arg(i), QStringLiteral("30"));
        for (int j = 1; j <= 3; ++j)
            type_box(s->strength[size_t(i - 1)][size_t(j - 1)], QString::number(41 - 5 * i + j));
    }
    s->sl_air->click();
    ASSERT_TRUE(s->process().state().valid) << s->warning->text().toStdString();
    const QList<ReportDocument> docs = print_all(s, false);
    ASSERT_EQ(docs.size(), kNasaPages);
    for (int page = 7; page <= 9; ++page)
        EXPECT_TRUE(
            docs[page - 1].texts().join('\n').contains(QStringLiteral("S2       S3        G    AD1(g)")))
            << page;
    const QString page10 = docs[9].texts().join('\n'), page11 = docs[10].texts().join('\n');
    // C/W of the W/C 46.9, 51.9 and 56.9 to one decimal: 2.1, 1.9, 1.8.
    EXPECT_FALSE(page10.contains(QStringLiteral("2.100"))) << page10.toStdString();
    EXPECT_FALSE(page10.contains(QStringLiteral("1.800")));
    EXPECT_TRUE(page11.contains(QStringLiteral("모래1의 질량=308.60x0.70x2.58="))) << page11.toStdString();
    EXPECT_TRUE(page11.contains(QStringLiteral("모래2의 질량=308.60x0.30x2.58=")));
    keep(s, false, QStringLiteral("nasatest1-fresh"));
}

// The four-batch report printed from its screen: the mix's slump on page 1 though no target
// slump was typed, its 30 L masses in kg, the sands weighed at the combined density.
TEST_F(DesignReport, TheFourBatchReportPrintedFromTheScreen)
{
    YnasatestScreen* s = open_four();
    ASSERT_NE(s, nullptr);
    new_document(s);
    choose_mix(s);
    for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PYOSA", "45"}, {"PYOWA", "176"}, {"CHWC", "50"}, {"PYAR", "4.5"}, {"BI1", "불량"}})
        type(s, QString::fromLatin1(f), QString::fromUtf8(v));
    for (int i = 1; i <= 4; ++i) type(s, QStringLiteral("MI%1").arg(i), QStringLiteral("30"));
    draws = {0.9, 0.0002, 0.5};
    s->generate_trials();
    ASSERT_TRUE(s->process().state().valid) << s->last_outcome().warning_line.join('\n').toStdString();
    const QList<ReportDocument> docs = print_all(s, true);
    ASSERT_EQ(docs.size(), kYnasaPages);
    const QString page1 = docs[0].texts().join('\n');
    EXPECT_TRUE(page1.contains(QStringLiteral("25-24.0-150"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QStringLiteral("150 mm")));
    const QString all = all_text(docs);
    EXPECT_FALSE(all.contains(QStringLiteral("Kg/㎥ "))) << "a 30 L batch is weighed in kg";
    EXPECT_TRUE(docs[9].texts().join('\n').contains(QStringLiteral("x0.70x2.58=")));
    keep(s, true, QStringLiteral("ynasatest-fresh"));
}

}  // namespace
}  // namespace kv::test
