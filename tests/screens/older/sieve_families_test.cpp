// The sieve sheets, blended-grading panels and grading-rate panel of the two older copies
// of the class library, placed on a hosting screen over a document table of a fresh
// installation: their captions and bindings, what each entry calls, the figures of one
// acceptance case, and the faults their entries are kept from.
#include "screens/older/sieve_families.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "framework/field_edit.h"
#include "framework/library_blocks.h"
#include "legacy/older_fixture.h"
#include "pdf_text.h"

namespace kv::test {
namespace {

using older::Copy;
using older::OlderSheet;
using V = std::vector<double>;

// The classes are placed on the older copies' host, which records what they call; the
// tests run the hosting screen's grading method themselves where its figures are looked at.
class OlderSieveTest : public OlderHostTest {
protected:
    void SetUp() override
    {
        OlderHostTest::SetUp();
        // A crushed 25 mm gravel: 40, 25, 13, 5 and 2.5 mm in use.
        add_kind("0001", "25mm 부순 굵은골재", {0, 100, 100, 0, 60, 0, 10, 5, 0},
                 {0, 100, 95, 0, 25, 0, 0, 0, 0});
        // A sand, every sieve limited.
        add_kind("0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 90, 80, 50, 25, 10, 2});
        msgs->shown.clear();
    }

    void add_kind(const char* code, const char* name, const V& upper, const V& lower)
    {
        Cursor* jong = shell->areas.area(4);
        jong->append_blank();
        jong->set(QStringLiteral("CODE"), QString::fromLatin1(code));
        jong->set(QStringLiteral("NAME"), QString::fromUtf8(name));
        for (int i = 0; i < int(upper.size()); ++i) {
            jong->set(QStringLiteral("SA%1").arg(i + 1), upper[size_t(i)]);
            jong->set(QStringLiteral("HA%1").arg(i + 1), lower[size_t(i)]);
        }
        EXPECT_TRUE(jong->commit_all());
    }

    // The class on its screen's table, on a document of `kind` with these masses.
    older::OlderHost* place(const QString& table, const QString& cls, Copy copy, const char* kind = "0001",
                            const V& masses = {}, const QString& mass_field = QStringLiteral("JR"))
    {
        delete screen.data();
        Fields row = {{"DOCUNO", QStringLiteral("2024031501")}};
        if (table != QLatin1String("HJBHAP")) row.append({"J_CODE", QString::fromLatin1(kind)});
        if (table.contains(QLatin1String("25"))) row.append({"AGG", QStringLiteral("25mm 부순")});
        for (int i = 0; i < int(masses.size()); ++i)
            row.append({mass_field + QString::number(i + 1), masses[size_t(i)]});
        open(table, {{copy, cls}}, {row});
        shell->g.ddocuno = QStringLiteral("2024031501");
        sheet = screen->placed_as<OlderSheet>(cls);
        rate = screen->placed_as<older::GradingRatePanel>(cls);
        screen->show_current();
        screen->log.clear();
        return screen.data();
    }
    // The hosting screen's grading method, as a grading screen runs it.
    void refresh() { older::refresh_sheet(*sheet, doc(), older::kind_of(doc())); }
    QStringList calls() const { return screen->log; }

    static void click(QWidget* w)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    static void type(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        e->setModified(true);
    }
    static void leave(QLineEdit* e)
    {
        if (auto* f = dynamic_cast<FieldEdit*>(e))
            f->leave();
        else
            emit e->editingFinished();
    }
    double jr(int n, const QString& field = QStringLiteral("JR"))
    {
        return doc().get(field + QString::number(n)).to_number();
    }
    double stored_limit(const char* code, const QString& field)
    {
        auto db = Database::open(shell->sdbf->path());
        Cursor c(db, QStringLiteral("JONG"), QStringLiteral("check"));
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("CODE")).to_text().trimmed() == QLatin1String(code))
                return c.get(field).to_number();
        return -1;
    }

    OlderSheet* sheet = nullptr;
    older::GradingRatePanel* rate = nullptr;
};

struct VariantCase {
    const char* cls;
    Copy copy;
    const char* table;
    const char* member;  // the member it is placed under
    QStringList rows;    // sieve captions; empty: the sheet has none
    const char* mass1;   // 남은량1's field
    const char* pan_mask;
    bool limits;
    const char* limit_mask;
    QStringList property_rows;  // first three property captions
    const char* standard_head;  // the head over the standard column
    int standard_column;
};

const QStringList kCoarse = {"50mm", "40mm", "25mm", "20mm", "13mm", "10mm", "5mm", "2.5mm", "1.25mm", "PAN"};
const QStringList kSandA = {"10.0mm", "5.0mm", "2.5mm", "1.20mm", "0.60mm", "0.30mm", "0.15mm", "PAN"};
const QStringList kSandT = {"10mm", "5 mm", "2.5mm", "1.25mm", "0.60mm", "0.30mm", "0.15mm", "PAN"};

TEST_F(OlderSieveTest, EachClassOfEachCopyHasItsCaptionsAndBindings)
{
    const QList<VariantCase> cases = {
        {"ipdo1",
         Copy::Middle,
         "GRADE25",
         "ipdo1",
         kCoarse,
         "JR1",
         "9999.9",
         true,
         "999",
         {"절대건조밀도", "표면건조밀도", "진  밀  도"},
         "기준치",
         1},
        {"ipdo1",
         Copy::Oldest,
         "GRADE25",
         "ipdo1",
         kCoarse,
         "JR1",
         "9999.9",
         true,
         "999",
         {"절대건조밀도", "표면건조밀도", "진  밀  도"},
         "기준치",
         4},
        {"ipdo2",
         Copy::Middle,
         "GRADE5",
         "ipdo2",
         kSandA,
         "JR1",
         "99999.9",
         true,
         "999",
         {"절대건조밀도"},
         "기준치",
         1},
        {"ipdo2",
         Copy::Oldest,
         "GRADE5",
         "ipdo2",
         kSandA,
         "JR1",
         "99999.9",
         true,
         "999",
         {"절대건조밀도"},
         "기준치",
         4},
        {"newgr25", Copy::Middle, "NEWGR25", "nipdo251", kCoarse, "JR1", "9999.9", true, "999.9", {}, "", 0},
        {"newgr25", Copy::Oldest, "NEWGR25", "nipdo251", kCoarse, "JR1", "9999.9", true, "999.9", {}, "", 0},
        {"newgr5", Copy::Oldest, "NEWGR5", "nipdo51", kSandT, "JR1", "99999.9", true, "999.9", {}, "", 0},
        {"hap", Copy::Oldest, "HAPSUNG", "Hap1", kSandT, "JR1", "99999.9", false, "", {}, "", 0},
        {"hap1", Copy::Middle, "HAPSUNG", "Hap11", {}, "JAN1", "99999.9", false, "", {}, "", 0},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + (c.copy == Copy::Middle ? " middle" : " oldest"));
        place(QString::fromLatin1(c.table), QString::fromLatin1(c.cls), c.copy);
        OlderSheet* s = sheet;
        EXPECT_EQ(s->objectName(), QString::fromLatin1(c.member));
        EXPECT_EQ(s->rows(), c.rows.isEmpty() ? 8 : int(c.rows.size()));
        for (int n = 1; n <= int(c.rows.size()); ++n) EXPECT_EQ(s->row_caption(n)->text(), c.rows[n - 1]);
        if (c.rows.isEmpty()) {
            EXPECT_EQ(s->row_caption(1), nullptr);
        }
        EXPECT_EQ(s->남은량(1)->field(), QString::fromLatin1(c.mass1));
        EXPECT_EQ(s->남은량(s->rows())->mask(), QString::fromLatin1(c.pan_mask));
        EXPECT_EQ(s->남은량(1)->mask(), QStringLiteral("99999.9"));
        EXPECT_EQ(s->상한(1) != nullptr, c.limits);
        if (c.limits) {
            EXPECT_EQ(s->상한(1)->mask(), QString::fromLatin1(c.limit_mask));
        }
        // A bound mass shows the document's field.
        doc().set(QString::fromLatin1(c.mass1), 123.4);
        screen->show_current();
        EXPECT_EQ(s->남은량(1)->text().trimmed(), QStringLiteral("123.4"));
        for (int i = 0; i < int(c.property_rows.size()); ++i)
            EXPECT_EQ(s->variant().properties[i].caption, c.property_rows[i]);
        if (c.standard_column) {
            EXPECT_EQ(s->variant().property_heads[c.standard_column], QString::fromUtf8(c.standard_head));
            EXPECT_EQ(s->variant().property_columns[2], c.standard_column);
        }
    }
}

// The copies differ in the order of the coarse sheet's property rows.
TEST_F(OlderSieveTest, CoarsePropertyRowsFollowTheirCopy)
{
    const auto order = [](Copy c) {
        QStringList out;
        for (const SheetProperty& p : older::sheet_spec(QStringLiteral("ipdo1"), c).variant.properties)
            out << p.standard;
        return out;
    };
    EXPECT_EQ(order(Copy::Middle), (QStringList{"기절건", "기표건", "기겉보", "기흡수", "기단위", "기통과",
                                                "기안정", "기점토", "기입형", "기마모", "기연석"}));
    EXPECT_EQ(order(Copy::Oldest), (QStringList{"기절건", "기표건", "기겉보", "기흡수", "기단위", "기통과",
                                                "기입형", "기마모", "기점토", "기안정", "기연석"}));
    const SheetVariant& sand = older::sheet_spec(QStringLiteral("ipdo2"), Copy::Oldest).variant;
    EXPECT_EQ(sand.properties[6].first, QStringLiteral("안정1"));
    EXPECT_EQ(sand.properties[7].mean, QStringLiteral("점토평"));
    for (const SheetProperty& p : sand.properties) EXPECT_NE(p.standard, QStringLiteral("기입형"));
}

enum class Ev { Click, Key, Leave };
struct EventCase {
    const char* cls;
    const char* table;
    const char* member;
    Ev ev;
    QStringList calls;
};

TEST_F(OlderSieveTest, EachEntryCallsWhatItsClassNames)
{
    const QList<EventCase> cases = {
        {"ipdo1", "GRADE25", "남은량4", Ev::Click, {"골재그래프표시"}},
        {"ipdo1", "GRADE25", "남은량4", Ev::Key, {"골재그래프표시"}},
        {"ipdo1", "GRADE25", "남은량10", Ev::Leave, {"골재그래프표시"}},
        {"ipdo1", "GRADE25", "통과율3", Ev::Click, {"ga_grade25"}},
        {"ipdo1", "GRADE25", "절건1", Ev::Click, {"화면계산표시"}},
        {"ipdo1", "GRADE25", "기연석", Ev::Leave, {"화면계산표시"}},
        {"ipdo1", "GRADE25", "마모평", Ev::Click, {"화면계산표시"}},
        {"ipdo1", "GRADE25", "석편평", Ev::Click, {}},
        {"ipdo1", "GRADE25", "상한3", Ev::Click, {}},
        {"ipdo2", "GRADE5", "통과율8", Ev::Leave, {"ga_grade5"}},
        {"ipdo2", "GRADE5", "기안정", Ev::Click, {}},
        {"ipdo2", "GRADE5", "기안정", Ev::Leave, {"화면계산표시"}},
        {"ipdo2", "GRADE5", "유기판", Ev::Click, {"화면계산표시"}},
        {"newgr25", "NEWGR25", "남은량1", Ev::Click, {"골재그래프표시"}},
        {"newgr25", "NEWGR25", "남은량2", Ev::Click, {}},
        {"newgr25", "NEWGR25", "남은량5", Ev::Key, {"골재그래프표시"}},
        {"newgr25", "NEWGR25", "남은량4", Ev::Key, {}},
        {"newgr25", "NEWGR25", "남은량4", Ev::Leave, {"골재그래프표시"}},
        {"newgr25", "NEWGR25", "통과율10", Ev::Click, {"ga_newgr25", "골재그래프표시"}},
        {"newgr25", "NEWGR25", "통과율10", Ev::Leave, {"ga_newgr25", "골재그래프표시"}},
        {"newgr5", "NEWGR5", "남은량3", Ev::Key, {"골재그래프표시"}},
        {"newgr5", "NEWGR5", "통과율8", Ev::Leave, {"ga_newgr5"}},
        {"hap", "HAPSUNG", "남은량2", Ev::Key, {"화면계산표시"}},
        {"hap", "HAPSUNG", "남은량3", Ev::Key, {"골재그래프표시"}},
        {"hap", "HAPSUNG", "통과율1", Ev::Click, {"GA_HAP"}},
        {"hap1", "HAPSUNG", "남은량2", Ev::Key, {"골재그래프표시1"}},
        {"hap1", "HAPSUNG", "남은량6", Ev::Click, {"골재그래프표시1"}},
        {"hap1", "HAPSUNG", "통과율4", Ev::Leave, {"GA_HAP1"}},
    };
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        for (const EventCase& c : cases) {
            SCOPED_TRACE(std::string(c.cls) + " " + c.member);
            // One placing serves the cases of a class: an entry leaves nothing that changes
            // what the next one calls.
            if (!sheet || sheet->spec().cls != QLatin1String(c.cls) || sheet->spec().copy != copy)
                place(QString::fromLatin1(c.table), QString::fromLatin1(c.cls), copy, "0002");
            auto* w = sheet->member(QString::fromUtf8(c.member));
            ASSERT_NE(w, nullptr);
            screen->log.clear();
            auto* e = qobject_cast<QLineEdit*>(w);
            if (c.ev == Ev::Click)
                click(w);
            else if (c.ev == Ev::Key)
                emit e->textEdited(e->text());
            else
                leave(e);
            QStringList logged;
            for (const QString& m : c.calls)
                logged << (m.startsWith(QLatin1String("ga_")) ? QStringLiteral("proc ")
                                                              : QStringLiteral("screen ")) +
                              m;
            EXPECT_EQ(calls(), logged);
        }
    }
}

// One acceptance case of the crushed 25 mm kind, worked by hand. Weighed: 25 mm 300 g,
// 13 mm 5200 g, 5 mm 4000 g, 2.5 mm 300 g, pan 200 g, 10000 g in all. Passing: 40 mm
// 10000/10000 = 100.0; 25 mm 9700/10000 = 97.0; 13 mm 4500 -> 45.0; 5 mm 500 -> 5.0; 2.5 mm
// 200 -> 2.0; the sieves without limits (50, 20, 10, 1.25 mm) show 0. Fineness modulus:
// (3.0 + 55.0 + 95.0 + 98.0 (the 2.5 mm row) + 100 + 300 for the finer standard sieves)
// / 100 = 6.51. Then 96 typed on 25 mm: 10000 x 4 / 100 = 400 g; 13 mm 5500 - 400 = 5100 g;
// 5 mm 9500 - 5500 = 4000 g; 2.5 mm 9800 - 9500 = 300 g; pan 10000 - 9800 = 200 g.
TEST_F(OlderSieveTest, TheAcceptanceSheetShowsAndWorksBackTheHandWorkedCase)
{
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        place(QStringLiteral("GRADE25"), QStringLiteral("ipdo1"), copy, "0001",
              {0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200});
        OlderSheet* s = sheet;
        refresh();
        EXPECT_EQ(s->시료량->text(), QStringLiteral("10000.0"));
        const QStringList passing = {"0.0", "100.0", "97.0", "0.0", "45.0", "0.0", "5.0", "2.0", "0.0"};
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(s->통과율(n)->text(), passing[n - 1]) << n;
        EXPECT_EQ(s->조립율->text(), QStringLiteral("6.51"));
        EXPECT_EQ(s->row_caption(5)->text(), QStringLiteral("15mm"));
        EXPECT_EQ(s->상한(5)->text().trimmed(), QStringLiteral("60"));

        screen->log.clear();
        type(s->통과율(3), QStringLiteral("96.0"));
        leave(s->통과율(3));
        EXPECT_EQ(calls(), (QStringList{"proc ga_grade25", "screen 골재그래프표시"}));
        refresh();
        const V expect = {0, 0, 400, 0, 5100, 0, 4000, 300, 0, 200};
        for (int n = 1; n <= 10; ++n) EXPECT_DOUBLE_EQ(jr(n), expect[size_t(n - 1)]) << n;
        EXPECT_EQ(s->통과율(3)->text(), QStringLiteral("96.0"));
        EXPECT_EQ(s->남은량(3)->text().trimmed(), QStringLiteral("400.0"));
    }
}

struct RefusedCase {
    const char* name;
    int row;
    const char* typed;
    const char* message;
};

// A passing above 100, or above the larger limited sieve's, would leave a negative mass:
// it is refused with a message and the weighed masses stay.
TEST_F(OlderSieveTest, PassingsThatWouldWeighNegativeAreRefused)
{
    const QList<RefusedCase> cases = {
        {"above 100", 2, "100.5", "100 % 를 넘을 수 없습니다"},
        {"above the larger sieve in use", 5, "98.0", "더 큰 체 25mm"},
    };
    for (const char* cls : {"ipdo1", "newgr25"}) {
        for (const RefusedCase& c : cases) {
            SCOPED_TRACE(std::string(cls) + " " + c.name);
            place(QString::fromLatin1(cls) == QLatin1String("ipdo1") ? QStringLiteral("GRADE25")
                                                                     : QStringLiteral("NEWGR25"),
                  QString::fromLatin1(cls), Copy::Oldest, "0001",
                  {0, 0, 300.4, 0, 5200, 0, 4000, 300, 0, 200});
            OlderSheet* s = sheet;
            refresh();
            msgs->shown.clear();
            screen->log.clear();
            type(s->통과율(c.row), QString::fromLatin1(c.typed));
            leave(s->통과율(c.row));
            ASSERT_EQ(msgs->shown.size(), 1);
            EXPECT_TRUE(msgs->shown[0].text.contains(QString::fromUtf8(c.message)))
                << msgs->shown[0].text.toStdString();
            EXPECT_DOUBLE_EQ(jr(3), 300.4);
            EXPECT_DOUBLE_EQ(jr(10), 200);
            EXPECT_FALSE(calls().contains(QStringLiteral("screen 골재그래프표시")));
        }
    }
}

// Passing through the passing boxes keeps weighed masses with their fractions; a typed
// sample mass alone is worked back.
TEST_F(OlderSieveTest, PassingThroughThePassingBoxesKeepsWeighedMasses)
{
    for (const char* cls : {"ipdo2", "newgr5", "hap"}) {
        SCOPED_TRACE(cls);
        const QString table = QString::fromLatin1(cls) == QLatin1String("ipdo2") ? QStringLiteral("GRADE5")
                              : QString::fromLatin1(cls) == QLatin1String("newgr5")
                                  ? QStringLiteral("NEWGR5")
                                  : QStringLiteral("HAPSUNG");
        place(table, QString::fromLatin1(cls), Copy::Middle, "0002",
              {0, 20.4, 80.3, 150, 200, 300, 200.2, 49.1});
        OlderSheet* s = sheet;
        refresh();
        // The blended-grading screen's own GA_HAP works back as the shared procedures do.
        const bool own = QString::fromLatin1(cls) == QLatin1String("hap");
        const auto work_back = [&] {
            if (own) older::back_calculate(*s, doc(), older::kind_of(doc()));
        };
        for (int n = 1; n <= 8; ++n) {
            click(s->통과율(n));
            work_back();
            leave(s->통과율(n));
            work_back();
        }
        EXPECT_DOUBLE_EQ(jr(2), 20.4);
        EXPECT_DOUBLE_EQ(jr(8), 49.1);
        EXPECT_EQ(msgs->shown.size(), 0);
        // A changed sample mass is worked back into whole grams: 2000 x (100 - 98.0) / 100 =
        // 40 g on 5 mm (the shown 1000.0 g gave 98.0 %).
        type(s->시료량, QStringLiteral("2000.0"));
        click(s->통과율(1));
        work_back();
        EXPECT_DOUBLE_EQ(jr(2), 40);
        EXPECT_DOUBLE_EQ(s->시료량->text().toDouble(), 2000);
    }
}

// The back-calculation decides with the tidied limits which sieves take part, but leaves
// the kind's row as the lab typed it: every document of the kind shares it.
TEST_F(OlderSieveTest, TheBackCalculationNeverClearsTheKindsLimits)
{
    // 40 mm's upper limit 90 lies below 25 mm's 100.
    add_kind("0003", "25mm 굵은골재", {0, 90, 100, 0, 60, 0, 10, 5, 0}, {0, 0, 95, 0, 25, 0, 0, 0, 0});
    place(QStringLiteral("NEWGR25"), QStringLiteral("newgr25"), Copy::Oldest, "0003",
          {0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200});
    OlderSheet* s = sheet;
    refresh();
    type(s->통과율(3), QStringLiteral("96.0"));
    leave(s->통과율(3));
    EXPECT_DOUBLE_EQ(jr(3), 400);
    // 40 mm left the walk (upper tidied to 0, lower 0): its 0 g is not a weighing.
    EXPECT_DOUBLE_EQ(jr(2), 0);
    EXPECT_DOUBLE_EQ(older::kind_of(doc())->get(QStringLiteral("SA2")).to_number(), 90);
    EXPECT_DOUBLE_EQ(stored_limit("0003", QStringLiteral("SA2")), 90);
    EXPECT_EQ(s->상한(2)->text().trimmed(), QStringLiteral("90.0"));
}

// A limit typed into a sheet is stored in the kinds table as soon as the box is left.
TEST_F(OlderSieveTest, ALimitEditIsStoredWhenMade)
{
    for (const char* cls : {"ipdo1", "newgr25"}) {
        SCOPED_TRACE(cls);
        place(QString::fromLatin1(cls) == QLatin1String("ipdo1") ? QStringLiteral("GRADE25")
                                                                 : QStringLiteral("NEWGR25"),
              QString::fromLatin1(cls), Copy::Middle, "0001", {0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200});
        refresh();
        screen->log.clear();
        FieldEdit* up = sheet->상한(5);
        msgs->shown.clear();
        up->leave();
        EXPECT_TRUE(msgs->shown.isEmpty());
        up->setText(QStringLiteral("65"));
        up->leave();
        EXPECT_DOUBLE_EQ(stored_limit("0001", QStringLiteral("SA5")), 65);
        EXPECT_FALSE(shell->areas.area(4)->has_changes());
        EXPECT_TRUE(calls().isEmpty());
    }
}

// A limit edit another PC's lock keeps out stays pending, the user is told, and the next
// edit stores both.
TEST_F(OlderSieveTest, ALimitEditAnotherPcKeepsOutIsKeptAndStoredLater)
{
    place(QStringLiteral("NEWGR25"), QStringLiteral("newgr25"), Copy::Oldest, "0001",
          {0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200});
    refresh();
    auto other = Database::open(shell->sdbf->path());
    Cursor holder(other, QStringLiteral("JONG"), QStringLiteral("holder"));
    Database::set_lock_retries(2);
    ASSERT_TRUE(holder.lock_table(0));
    msgs->shown.clear();
    sheet->상한(5)->setText(QStringLiteral("65.0"));
    sheet->상한(5)->leave();
    EXPECT_TRUE(shell->areas.area(4)->has_changes());
    EXPECT_FALSE(msgs->shown.isEmpty());
    holder.unlock();
    EXPECT_DOUBLE_EQ(stored_limit("0001", QStringLiteral("SA5")), 60);
    sheet->하한(5)->setText(QStringLiteral("30.0"));
    sheet->하한(5)->leave();
    Database::set_lock_retries(shell->settings.lock_retries);
    EXPECT_DOUBLE_EQ(stored_limit("0001", QStringLiteral("SA5")), 65);
    EXPECT_DOUBLE_EQ(stored_limit("0001", QStringLiteral("HA5")), 30);
    EXPECT_FALSE(shell->areas.area(4)->has_changes());
}

// No sample mass: nothing is divided by it, and a back-calculation from it is refused.
TEST_F(OlderSieveTest, NoSampleMassLeavesBlanksAndRefusesTheBackCalculation)
{
    place(QStringLiteral("NEWGR5"), QStringLiteral("newgr5"), Copy::Oldest, "0002", {0, 0, 0, 0, 0, 0, 0, 0});
    OlderSheet* s = sheet;
    refresh();
    EXPECT_EQ(s->통과율(2)->text(), QString());
    EXPECT_EQ(s->통과량(2)->text(), QString());
    EXPECT_EQ(s->조립율->text(), QString());
    doc().set(QStringLiteral("JR3"), 12.5);
    type(s->통과율(2), QStringLiteral("90.0"));
    type(s->시료량, QStringLiteral("0.0"));
    leave(s->통과율(2));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("시료량이 0")));
    EXPECT_DOUBLE_EQ(jr(3), 12.5);
}

// The acceptance sand sheet binds its masses to the table under GRADE5 only.
TEST_F(OlderSieveTest, TheSandAcceptanceSheetNeedsItsAlias)
{
    place(QStringLiteral("NEWGR5"), QStringLiteral("ipdo2"), Copy::Oldest, "0002", {0, 20});
    EXPECT_EQ(sheet->남은량(2)->text().trimmed(), QString());
}

struct RateCase {
    Copy copy;
    const char* member;
    const char* field;
};

TEST_F(OlderSieveTest, GradingRateBoxesStoreTheirFieldAndRecompute)
{
    const QList<RateCase> cases = {
        {Copy::Middle, "s1g2", "G2S1"}, {Copy::Oldest, "G2S1", "S1G2"},    {Copy::Oldest, "g1s2", "S2G1"},
        {Copy::Oldest, "S2G4", "G4S2"}, {Copy::Middle, "S1표면수", "PS1"}, {Copy::Oldest, "g4표면수", "PG4"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.member);
        place(QStringLiteral("HJBHAP"), QStringLiteral("입도율"), c.copy);
        msgs->shown.clear();
        FieldEdit* e = rate->box(QString::fromUtf8(c.member));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->field(), QString::fromLatin1(c.field));
        e->setText(QStringLiteral("12.5"));
        e->leave();
        EXPECT_DOUBLE_EQ(doc().get(QString::fromLatin1(c.field)).to_number(), 12.5);
        EXPECT_EQ(calls(), QStringList{"screen 화면계산표시"});
        // Leaving unchanged recomputes again; 100 does not fit the mask.
        e->leave();
        EXPECT_EQ(calls().size(), 2);
        EXPECT_TRUE(msgs->shown.isEmpty());
        e->setText(QStringLiteral("100.0"));
        e->leave();
        EXPECT_EQ(msgs->shown.size(), 1);
        EXPECT_DOUBLE_EQ(doc().get(QString::fromLatin1(c.field)).to_number(), 12.5);
    }
    EXPECT_EQ(older::GradingRatePanel::boxes().size(), 22);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// Every class of these families, in both copies, is built and placed on a screen's table;
// the grids and the chart frame of the middle copy are the current library's.
TEST_F(OlderSieveTest, EveryClassOfTheFamiliesIsBuiltAndPlaced)
{
    struct Row {
        Copy copy;
        const char* cls;
        const char* table;
    };
    const QList<Row> rows = {
        {Copy::Middle, "ipdo1", "GRADE25"},
        {Copy::Middle, "ipdo2", "GRADE5"},
        {Copy::Middle, "newgr25", "NEWGR25"},
        {Copy::Middle, "newgr5", "NEWGR5"},
        {Copy::Middle, "hap", "HAPSUNG"},
        {Copy::Middle, "hap1", "HAPSUNG"},
        {Copy::Middle, "입도율", "HJBHAP"},
        {Copy::Middle, "골재입도그래프", "GRADE25"},
        {Copy::Middle, "mixbrow", "GRADE25"},
        {Copy::Middle, "sengsan", "GRADE25"},
        {Copy::Middle, "수입검사로트번호", "GRADE25"},
        {Copy::Oldest, "ipdo1", "GRADE25"},
        {Copy::Oldest, "ipdo2", "GRADE5"},
        {Copy::Oldest, "newgr25", "NEWGR25"},
        {Copy::Oldest, "newgr5", "NEWGR5"},
        {Copy::Oldest, "hap", "HAPSUNG"},
        {Copy::Oldest, "hap1", "HAPSUNG"},
        {Copy::Oldest, "입도율", "HJBHAP"},
        {Copy::Oldest, "골재입도그래프", "GRADE25"},
    };
    for (const Row& r : rows) {
        const QString cls = QString::fromUtf8(r.cls);
        SCOPED_TRACE(older::copy_name(r.copy).toStdString() + " " + r.cls);
        const older::CatalogueEntry* e = older::find_class(r.copy, cls);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(bool(e->make));
        const QString table = QString::fromLatin1(r.table);
        const V masses = table.contains(QLatin1String("25")) ? V{0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200}
                         : table == QLatin1String("HJBHAP")  ? V{}
                                                             : V{0, 20.4, 80.3, 150, 200, 300, 200.2, 49.1};
        place(table, cls, r.copy, table.contains(QLatin1String("25")) ? "0001" : "0002", masses);
        QWidget* w = screen->placed(cls);
        ASSERT_NE(w, nullptr);
        if (sheet) refresh();
        keep_screen(screen.data(), QStringLiteral("older-sieve-look"), older::copy_name(r.copy) + u'-' + cls);
    }
}

// The middle copy's lot grid lists the document table's rows by lot, kind, customer and
// first arrival date.
TEST_F(OlderSieveTest, TheLotGridListsTheDocumentsOfItsTable)
{
    place(QStringLiteral("GRADE25"), QStringLiteral("수입검사로트번호"), Copy::Middle);
    auto* grid = screen->placed_as<LibraryGrid>(QStringLiteral("수입검사로트번호"));
    ASSERT_NE(grid, nullptr);
    doc().set(QStringLiteral("TNO"), QStringLiteral("L-0301"));
    doc().set(QStringLiteral("NAP"), QStringLiteral("가나골재"));
    grid->grid_model()->reload();
    const QAbstractItemModel* m = grid->model();
    EXPECT_EQ(m->columnCount(), 12);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("로트번호"));
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("입고일자1"));
    EXPECT_EQ(m->data(m->index(0, 0)).toString().trimmed(), QStringLiteral("L-0301"));
    EXPECT_EQ(m->data(m->index(0, 1)).toString().trimmed(), QStringLiteral("25mm 부순"));
    EXPECT_EQ(m->data(m->index(0, 2)).toString().trimmed(), QStringLiteral("가나골재"));
}

}  // namespace
}  // namespace kv::test
