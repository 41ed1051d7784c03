#pragma once
// A lab whose mix number 1 was designed through the design screens, with one
// design-process document typed into its table and worked by the design process of a test
// host standing in for its screen.
#include <QWidget>

#include "screens/design/nasa_print.h"
#include "screens/print/lab_fixture.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/print/gul.h"

namespace kv::test {

// A screen of the design-process document as the report set sees it: its recompute.
class DesignHost : public QWidget, public DesignScreen {
public:
    DesignHost(Shell& s, design::Screen which) : process(s, which) {}
    const DesignProcess& design_process() const override { return process; }
    DesignProcess process;
};

inline const QString kNasaDoc = QStringLiteral("2024031501");

class NasaTest : public LabTest {
public:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LabTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(design_mix(QStringLiteral("1")));
        Shell& s = *shell;
        // The mix number takes the civil formula F = B·C/W − A of its W/C table.
        Cursor& tew = *s.areas.area(mix_area::TEWCIP);
        select_mix_number(tew, QStringLiteral("1"));
        tew.go_top();
        ASSERT_FALSE(tew.eof());
        tew.set(QStringLiteral("TOM"), 1);
        ASSERT_TRUE(tew.commit_all());
        // The densities of the two sands used, which the second screen's batches weigh by.
        Cursor& md = *s.areas.area(mix_area::MDATA);
        select_mix_number(md, QStringLiteral("1"));
        md.go_top();
        ASSERT_FALSE(md.eof());
        md.set(QStringLiteral("SBIJU1"), 2.58);
        md.set(QStringLiteral("SBIJU2"), 2.60);
        ASSERT_TRUE(md.commit_all());
        Cursor& doc = s.areas.use(design_area::DOCUMENT, s.kdbf, kDesignTable);
        doc.set_buffering(Buffering::Table);
        s.g.finame = Value(QStringLiteral("NASATEST"));
        gul();
        s.areas.select(design_area::DOCUMENT);
        add_document(kNasaDoc);
    }
    void TearDown() override
    {
        hosts.clear();
        LabTest::TearDown();
    }

    // A document of mix 1, specification 1, with three trial batches measured and tested.
    void add_document(const QString& docuno)
    {
        Cursor& doc = *shell->areas.area(design_area::DOCUMENT);
        doc.append_blank();
        const QList<QPair<const char*, Value>> fields{
            {"DOCUNO", docuno},
            {"TDATE", QDate(2024, 3, 15)},
            {"MSX", "1"},
            {"SNO", 1},
            {"TYPE", "25-  24-150"},
            {"TNO", "동절기"},
            {"SJEJO", "남한강"},
            {"GJEJO", "여주"},
            {"AJEJO", "고성능 AE 감수제"},
            {"BIGO", "100"},
            {"MAN", "김시험"},
            {"HMAN", "박확인"},
            {"PJPC", 0},
            {"PYAR", 5.0},
            {"GISA", 45},
            {"GIWA", 175},
            {"LSA", 10},
            {"NWC", 12},
            {"GHUB", 6.8},
            {"CHWC", 50},
            {"PYOSA", 46},
            {"PYOWA", 170},
            {"TE1", 2},
            {"BO", 20},
            {"LWA", 30},
            {"TSL", 50},
            {"BI1", "불량"},
            {"BI2", "불량"},
            {"BI3", "양호"},
        };
        for (const auto& [f, v] : fields) doc.set(QString::fromLatin1(f), v);
        const double sa[] = {48.6, 47.3, 46}, wa[] = {180.4, 175.1, 170}, sl[] = {160, 195, 165},
                     ar[] = {4.6, 5.4, 5.0};
        for (int i = 1; i <= 3; ++i) {
            doc.set(QStringLiteral("SA%1").arg(i), sa[i - 1]);
            doc.set(QStringLiteral("WA%1").arg(i), wa[i - 1]);
            doc.set(QStringLiteral("SL%1").arg(i), sl[i - 1]);
            doc.set(QStringLiteral("AR%1").arg(i), ar[i - 1]);
            doc.set(QStringLiteral("SU%1").arg(i), 955);
            doc.set(QStringLiteral("MI%1").arg(i), 30);
            doc.set(QStringLiteral("GUSL%1").arg(i), 160);
            doc.set(QStringLiteral("GUAR%1").arg(i), 5.0);
            for (int j = 1; j <= 3; ++j) doc.set(QStringLiteral("S%1%2").arg(i).arg(j), 40.5 - 5 * i + j);
        }
        ASSERT_TRUE(doc.commit_all());
        shell->g.ddocuno = Value(docuno);
        shell->g.현레코드위치 = doc.recno();
    }

    // The design process of a screen, recomputed on the current document.
    DesignHost* host(design::Screen which)
    {
        auto h = std::make_unique<DesignHost>(*shell, which);
        h->process.open_areas();
        if (which == design::Screen::Second) {
            Cursor& k = *shell->areas.area(design_area::COEFFICIENTS);
            k.append_blank();
            k.set(QStringLiteral("DOCUNO"), shell->g.ddocuno);
            k.set(QStringLiteral("토목A"), -13.8);
            k.set(QStringLiteral("토목B"), 21.6);
        }
        const DesignOutcome o = h->process.화면계산표시();
        EXPECT_TRUE(o.ran) << o.boxes.join('|').toStdString() << o.warning_line.join('|').toStdString();
        shell->names.set_screen_values(h->process.resolver());
        shell->g.form_name = h.get();
        hosts.push_back(std::move(h));
        return hosts.back().get();
    }

    std::vector<std::unique_ptr<DesignHost>> hosts;
};

}  // namespace kv::test
