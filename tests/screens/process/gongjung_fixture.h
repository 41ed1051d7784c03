#pragma once
// The process-control log on a fresh installation: every screen registered as the program
// registers them, mix 1 code 2 in MDESIGN, documents seeded by another connection as another
// PC leaves them, and the screen opened through the registry.
#include <QDir>
#include <QFile>

#include "../screen_fixture.h"
#include "framework/services.h"
#include "pdf_text.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/process/gongjung.h"
#include "screens/register_screens.h"
#include "shell/print/print_output.h"
#include "shell/print/print_services.h"
#include "shell/screen_registry.h"

namespace kv::test {

class GongjungTest : public ScreenTest<GongjungScreen> {
protected:
    void SetUp() override
    {
        begin();
        install_print_services(framework_services());
        register_screens();
        start_shell();
        seed_field_mix_design();
        // A list offered to choose from is left on its first row.
        framework_services().browse = [this](const BrowseRequest& r) {
            browsed << r.title;
            return r.rows.isEmpty() ? -1 : 0;
        };
        msgs->shown.clear();
    }

    // A row of the log numbered `docuno`, tested on 15 March 2024: mix 1 code 2, 2 m³, the
    // day's surface water of G1, G2 and S1.
    void seed_row(const QString& docuno, const Fields& values = {})
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("GONGJUNG"), QStringLiteral("seed"));
        c.append_blank();
        set(c, {{"DOCUNO", docuno},
                {"TDATE", QDate(2024, 3, 15)},
                {"NAP", "가나건설(주)"},
                {"TYPE", "25-24-150"},
                {"MSX", "1"},
                {"SNO", 2},
                {"HON", 1},
                {"M3", 2},
                {"PG1", 1.0},
                {"PG2", 0.5},
                {"PS1", 4.0}});
        set(c, values);
        EXPECT_TRUE(c.commit_all());
    }

    // The tolerance row of the PC.
    void set_tolerances(const Fields& values)
    {
        auto db = shell->open_free_table(QStringLiteral("KDBF\\DONG1"));
        Cursor d(db, QStringLiteral("DONG1"), QStringLiteral("tol"));
        d.go_top();
        if (d.eof()) d.append_blank();
        set(d, values);
        EXPECT_TRUE(d.commit_all());
    }

    QStringList browsed;  // the titles of the lists offered

    Value stored(const QString& docuno, const QString& field, int nth = 0)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("GONGJUNG"), QStringLiteral("check"));
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno && nth-- == 0)
                return c.get(field);
        return {};
    }
    QString ddocuno_text() const { return shell->g.ddocuno.to_text().trimmed(); }
    QStringList numbers()
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("GONGJUNG"), QStringLiteral("check"));
        QStringList n;
        for (c.go_top(); !c.eof(); c.skip()) n << c.get(QStringLiteral("DOCUNO")).to_text().trimmed();
        return n;
    }

    GongjungScreen* open()
    {
        ScreenFactory f = ScreenRegistry::find(QStringLiteral("GONGJUNG"));
        EXPECT_TRUE(f);
        auto* s = dynamic_cast<GongjungScreen*>(f(nullptr));
        screen = s;
        return s;
    }

    // Goes to the row `nth` of `docuno` and recomputes it, as the record list does.
    void go_to_row(const QString& docuno, int nth = 0)
    {
        Cursor& c = *shell->areas.area(1);
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno && nth-- == 0) break;
        shell->g.ddocuno = c.get(QStringLiteral("DOCUNO"));
        screen->화면계산표시();
    }

    // The current document printed to PDF; the page texts, page by page.
    QStringList print_pages(const QString& look = {})
    {
        const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("GONGJUNG.pdf"));
        QFile::remove(pdf);
        shell->g.빈양식인쇄매수 = 0;
        shell->g.top_margin = 0;
        shell->g.hor_margin = 0;
        shell->g.form_name = screen.data();
        PrintRequest req;
        req.ss_docu = req.ll_docu = shell->g.ddocuno.to_text();
        req.pdf_path = pdf;
        run_print_program(QStringLiteral("prt_gong"), 1, req);
        EXPECT_TRUE(QFile::exists(pdf));
        if (!look.isEmpty()) keep_pdf(pdf, QStringLiteral("process-look"), look);
        return pdf_text(pdf).split(QChar(u'\f'), Qt::SkipEmptyParts);
    }
};

}  // namespace kv::test
