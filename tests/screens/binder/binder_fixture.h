#pragma once
// A fresh installation with every screen registered as the program registers them, a started
// shell, scripted message boxes and a fixed today; documents are seeded by another connection,
// as another PC would have left them, and the screens are opened through the registry.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "../screen_fixture.h"
#include "framework/field_edit.h"
#include "pdf_text.h"
#include "screens/binder/binder_screen.h"
#include "screens/register_screens.h"
#include "shell/print/print_services.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"

namespace kv::test {

class BinderTest : public ScreenTest<BinderScreen> {
protected:
    void SetUp() override
    {
        begin();
        install_print_services(framework_services());
        register_screens();
        start_shell();
        msgs->shown.clear();
    }

    // A document of `table` numbered `docuno`, tested on 15 March 2024, with `values`.
    void seed(const QString& table, const QString& docuno, const Fields& values)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("seed"));
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), docuno);
        c.set(QStringLiteral("TDATE"), QDate(2024, 3, 15));
        c.set(QStringLiteral("NAP"), QStringLiteral("한빛시멘트(주)"));
        if (c.structure().position(QStringLiteral("TNO")))
            c.set(QStringLiteral("TNO"), QStringLiteral("L-0315"));
        for (const auto& [f, v] : values) c.set(f, v);
        EXPECT_TRUE(c.commit_all());
    }

    // A row of `table` with `values` and nothing else, seeded by another connection.
    void add_row(const QString& table, const Fields& values)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("seed"));
        c.append_blank();
        for (const auto& [f, v] : values) c.set(f, v);
        EXPECT_TRUE(c.commit_all());
    }

    BinderScreen* open(const QString& name)
    {
        ScreenFactory f = ScreenRegistry::find(name);
        EXPECT_TRUE(f) << name.toStdString();
        auto* s = dynamic_cast<BinderScreen*>(f(nullptr));
        screen = s;
        return s;
    }

    static void type(FieldEdit* box, const QString& text)
    {
        ASSERT_NE(box, nullptr);
        box->setText(text);
        box->leave();
    }

    // Prints `docuno` of the open screen to PDF and returns the page text; with `look` the
    // pages are kept under that name in the look folder, when one is asked for.
    QString print_text(BinderScreen* s, const QString& docuno, const QString& look = {})
    {
        Shell& sh = *shell;
        sh.g.빈양식인쇄매수 = 0;
        sh.g.top_margin = 0;
        sh.g.hor_margin = 0;
        sh.g.form_name = s;
        const QString pdf = QDir(tmp.path()).filePath(s->screen_name() + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        PrintRequest req;
        req.ss_docu = req.ll_docu = docuno;
        req.pdf_path = pdf;
        prt_docu(1, req);
        EXPECT_TRUE(QFile::exists(pdf));
        if (!look.isEmpty()) keep_pdf(pdf, QStringLiteral("binder-look"), look);
        return pdf_text(pdf);
    }
};

}  // namespace kv::test
