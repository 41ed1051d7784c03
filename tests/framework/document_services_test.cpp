// The document-screen services and the contract by screen name: list columns, sizes,
// grading screens, the design-process screen, the uniform look.
#include <QPushButton>

#include "framework_fixture.h"

namespace kv::test {
namespace {

// Each row feeds one screen name and the fields of its table to list_columns, then compares the
// whole column list, so a changed order, header or width fails as well as a changed field.
TEST(RecordListColumns, ByScreenAndTable)
{
    struct Case {
        const char* screen;
        QStringList fields;
        QStringList expect;  // field:header:width per column ("" field: the table's own)
        int width;
    };
    const QStringList common = {"DOCUNO", "NAP", "TDATE", "TYPE"};
    // The two HJBHAP rows pass the same four fields and differ only in whether AGG or TYPE comes
    // first, yet they expect JDATE with an 80 wide TYPE in one case and TDATE with 110 in the
    // other. Expected fields need not be among those passed in: JDATE, PJ and GY are not.
    const Case cases[] = {
        {"FWTEST",
         common,
         {"DOCUNO:서류번호:80", "NAP:납 품 처:90", "TDATE:시험일자:80", "TYPE:규  격:110"},
         340},
        {"WCON",
         common,
         {"DOCUNO:서류번호:80", "TDATE:시험일자:80", "NAP:납 품 처:90", "TYPE:규  격:110"},
         340},
        {"GRADE25",
         {"DOCUNO", "NAP", "TDATE", "AGG", "TYPE"},
         {"DOCUNO:서류번호:80", "NAP:납 품 처:90", "TDATE:시험일자:80", "AGG:규  격:80"},
         340},
        {"HJBHAP",
         {"DOCUNO", "NAP", "AGG", "TYPE"},
         {"DOCUNO:서류번호:80", "NAP:납 품 처:90", "JDATE:작성일자:80", "TYPE:규  격:80"},
         270},
        {"HJBHAP",
         {"DOCUNO", "NAP", "TYPE", "AGG"},
         {"DOCUNO:서류번호:80", "NAP:납 품 처:90", "TDATE:시험일자:80", "TYPE:규  격:110"},
         270},
        {"SAMPLE2",
         {"DOCUNO", "NAP", "TDATE", "MAN"},
         {"DOCUNO:서류번호:80", "NAP:납 품 처:90", "TDATE:시험일자:80", ":규 격 명:80"},
         340},
        {"NASATEST", common, {"DOCUNO:서류번호:110", "TDATE:시험일자:90", "TYPE:규격명:90"}, 340},
        {"YNASATEST", common, {"DOCUNO:서류번호:110", "TDATE:시험일자:90", "TYPE:규격명:90"}, 340},
        {"CPKT",
         common,
         {"DOCUNO:서류번호:80", "NAP:납품처:150", "TYPE:규    격:80", "TNO:로트번호:80"},
         340},
        {"CONMIX", common, {"DOCUNO:서류번호:80", "TYPE:규격명:80", "SNO:SNO:80", "TYPE:규  격:110"}, 340},
        {"XRSCHART",
         common,
         {"DOCUNO:서류번호:80", "PJ:품질특성:80", "GY:검사특성:80", "GG1:기간(시작일):80",
          "GG2:기간(종료일):80"},
         423},
        {"JUNG",
         common,
         {"DOCUNO:서류번호:80", "TDATE:시험일자:80", "MAN:시험자:80", "TDATE:시험일자:80"},
         340},
    };
    for (const Case& c : cases) {
        QStringList got;
        // The two-argument arg fills %1 and %2 together and leaves %3 for the width, giving for
        // example DOCUNO:서류번호:80.
        for (const ListColumn& col : list_columns(QString::fromLatin1(c.screen), c.fields))
            got.append(QStringLiteral("%1:%2:%3").arg(col.field, col.header).arg(col.width));
        EXPECT_EQ(got, c.expect) << c.screen;
        // The list width is a value of its own, not the sum of the columns: the FWTEST columns add
        // up to 360 and the list is 340. It depends on the screen name alone, so both HJBHAP rows
        // expect 270.
        EXPECT_EQ(list_width(QString::fromLatin1(c.screen)), c.width) << c.screen;
    }
}

using DocumentServices = FrameworkTest;

TEST_F(DocumentServices, ScreenSizesAndAnAliasOpenElsewhere)
{
    EXPECT_EQ(document_screen_size(QStringLiteral("NASATEST")), QSize(1050, 800));
    EXPECT_EQ(document_screen_size(QStringLiteral("YNASATEST")), QSize(1050, 800));
    EXPECT_EQ(document_screen_size(QStringLiteral("GCRE")), QSize(1050, 700));
    add_docs({{"2024031501", "가"}});
    // The table is put in area 20 before the screen opens; otherwise the checks below could not
    // tell a move to area 1 from a first opening there.
    shell->areas.use(20, shell->kdbf, QStringLiteral("FWTEST"), QStringLiteral("FWTEST"));
    auto* s = open();
    EXPECT_EQ(shell->areas.area(20), nullptr);
    EXPECT_EQ(shell->areas.area(1)->alias(), QStringLiteral("FWTEST"));
    EXPECT_EQ(shell->areas.area(1)->buffering(), Buffering::Table);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031501"));
    EXPECT_TRUE(msgs->shown.isEmpty());
    s->close();
    // The screen closed: area 1 keeps its table and the globals their values.
    EXPECT_EQ(shell->areas.area(1)->alias(), QStringLiteral("FWTEST"));
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("FWTEST")));
    EXPECT_EQ(shell->g.ssusu1, 0);
}

TEST_F(DocumentServices, AMissingDocumentTableIsReportedAndTheLoadGoesOn)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("NOSUCH"));
    // The answer is queued before form_load because the message comes up inside that call.
    msgs->push(Answer::Yes);
    form_load(w);
    EXPECT_EQ(shown(QStringLiteral("NOSUCH")), 1);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("에러 발생"));
    // The form is still registered as the current one after the error, which shows that the load
    // ran past the missing table.
    EXPECT_EQ(shell->g.form_name.data(), w);
    // The widget has no parent, so the test deletes it, and does so after the last check that
    // compares its address.
    delete w;
}

// Records the order of the two virtual calls. The curve override draws nothing and does not call
// the base, while the recompute override logs first and then runs the real calculation.
class GradeScreen : public sample::SampleScreen {
public:
    explicit GradeScreen(const QString& name) : SampleScreen(nullptr, name) {}
    void 골재그래프표시() override { log.append(QStringLiteral("curve")); }
    void 화면계산표시() override
    {
        log.append(QStringLiteral("recompute"));
        SampleScreen::화면계산표시();
    }
    QStringList log;
};

TEST_F(DocumentServices, GradingScreensDrawTheCurveBeforeEachRecomputeOfAStep)
{
    add_docs({{"2024031501", "가"}, {"2024031502", "나"}}, QStringLiteral("GRADE25"));
    GradeScreen s(QStringLiteral("GRADE25"));
    // Drops whatever was logged before the click, so the list compared below holds the calls of
    // one step alone.
    s.log.clear();
    s.bar->button(QStringLiteral("Command1"))->click();
    // One step gives a single curve followed by two recomputes; the comparison checks the order as
    // well as the number of calls.
    EXPECT_EQ(s.log, (QStringList{"curve", "recompute", "recompute"}));
    // A document screen of another kind has no curve: the error handler says so.
    add_docs({{"2024031501", "가"}});
    auto* plain = open();
    EXPECT_THROW(plain->골재그래프표시(), Error);
}

TEST_F(DocumentServices, DesignProcessScreenPrintsItsPagesAndNewDocumentResetsFiname)
{
    add_docs({{"2024031501", "가"}}, QStringLiteral("NASATEST"));
    QStringList printed;
    framework_services().인쇄_nasa = [&](QWidget*) { printed.append(QStringLiteral("nasa")); };
    framework_services().인쇄대화상자 = [&](QWidget*) { printed.append(QStringLiteral("common")); };
    auto* s = open(QStringLiteral("NASATEST"));
    EXPECT_EQ(s->size(), QSize(1050, 800));
    EXPECT_EQ(s->list->columns().size(), 3);
    // A value unlike the table name is set on purpose; without it the check after the new document
    // would pass even if nothing were reset.
    shell->g.finame = Value(QStringLiteral("NASATEST3"));  // left by a page print
    s->bar->button(QStringLiteral("인쇄"))->click();
    EXPECT_EQ(printed, QStringList{"nasa"});
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("NASATEST")));
    // The new document takes the number after the stored one, 2024031501 becoming 2024031502.
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031502"));
}

TEST_F(DocumentServices, TextBackcolSetsOneLookAndIconsByCaption)
{
    auto* s = open();
    // This button has a caption and no picture, so its icon must come from the caption. The next
    // one has a picture and no caption: its file name is kept and its folder replaced by bmpico.
    auto* del = new QPushButton(QStringLiteral("삭제"), s);
    auto* next = new QPushButton(s);
    next->setProperty("picture", QStringLiteral("d:\\old\\bmp\\wznext.bmp"));
    auto* box = new QLineEdit(s);
    QToolButton* bar_delete = s->bar->button(QStringLiteral("정리"));
    // A font other than Arial is set beforehand, so that a visit by text_backcol would show.
    bar_delete->setFont(QFont(QStringLiteral("NanumGothic")));
    text_backcol(s);
    EXPECT_EQ(del->property("picture").toString(), QStringLiteral("bmpico\\del.bmp"));
    EXPECT_EQ(next->property("picture").toString(), QStringLiteral("bmpico\\wznext.bmp"));
    EXPECT_EQ(del->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(box->styleSheet().contains(QStringLiteral("rgb(64,128,128)")));
    // Controls inside containers such as the action bar are not visited.
    EXPECT_EQ(bar_delete->font().family(), QStringLiteral("NanumGothic"));
    sj_save();  // no effect, no error
}

}  // namespace
}  // namespace kv::test
