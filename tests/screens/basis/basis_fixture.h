#pragma once
// The mix-basis documents on a fresh installation with every screen registered as the
// program registers them; documents are seeded by another connection, as another PC would
// have left them, and the screens are opened through the registry. Mix number 3 has the
// design of a 25 mm civil-formula mix with five admixtures and three specifications.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "../screen_fixture.h"
#include "framework/field_edit.h"
#include "pdf_text.h"
#include "screens/basis/basis_form.h"
#include "screens/register_screens.h"
#include "shell/print/print_services.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"

namespace kv::test {

class BasisTest : public ScreenTest<BasisForm> {
protected:
    void SetUp() override
    {
        begin();
        install_print_services(framework_services());
        register_screens();
        start_shell();
        msgs->shown.clear();
    }

    // A document of `table` numbered `docuno` with `values`.
    void seed(const QString& table, const QString& docuno, const Fields& values)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("seed"));
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), docuno);
        for (const auto& [f, v] : values) c.set(f, v);
        EXPECT_TRUE(c.commit_all());
    }

    BasisForm* open(const QString& name)
    {
        ScreenFactory f = ScreenRegistry::find(name);
        EXPECT_TRUE(f) << name.toStdString();
        auto* s = dynamic_cast<BasisForm*>(f ? f(nullptr) : nullptr);
        screen = s;
        return s;
    }

    // Types into the bound box `name` and leaves it.
    static void type(BasisForm* s, const QString& name, const QString& text)
    {
        FieldEdit* box = s->entry_box(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        box->setText(text);
        box->setModified(true);
        box->leave();
    }

    // Prints documents `from` to `to` of the open screen to PDF and returns the page text;
    // with `look` the pages are kept under that name in the look folder, when one is asked for.
    QString print_text(BasisForm* s, const QString& from, const QString& to = {}, const QString& look = {})
    {
        Shell& sh = *shell;
        sh.g.빈양식인쇄매수 = 0;
        sh.g.top_margin = 0;
        sh.g.hor_margin = 0;
        sh.g.form_name = s;
        const QString pdf = QDir(tmp.path()).filePath(s->screen_name() + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        PrintRequest req;
        req.ss_docu = from;
        req.ll_docu = to.isEmpty() ? from : to;
        req.pdf_path = pdf;
        prt_docu(1, req);
        if (!QFile::exists(pdf)) return {};
        if (!look.isEmpty()) keep_pdf(pdf, QStringLiteral("basis-look"), look);
        return pdf_text(pdf);
    }

    Cursor& area(int n) { return *shell->areas.area(n); }

    // Keeps a picture of the screen at the size the main window's workspace gives it.
    static void look(BasisForm* s, const QString& name)
    {
        if (look_folder(QStringLiteral("basis-look")).isEmpty()) return;
        s->resize(966, 676);
        s->show();
        QApplication::processEvents();
        keep_screen(s, QStringLiteral("basis-look"), name);
    }

    void add_row(int a, const QList<std::pair<const char*, Value>>& fields)
    {
        Cursor& c = area(a);
        c.clear_filter();
        c.append_blank();
        for (const auto& [f, v] : fields) c.set(QString::fromUtf8(f), v);
    }

    // Mix number 3: gravel kinds 25 mm (2.60) and 40 mm (2.62), sand 2.58 in two parts,
    // binders 3.15 / 2.90 / 2.25, air 4.5 %, 20 % of the water as W2; admixtures 1, 2, 4, 7
    // and 9 in use. One range 18 to 30 MPa of 25 mm: base S/A 45, water 175, civil formula
    // A 15, B 22, premium 1.1, temperature +1.0. Specifications: code 1 25 mm 24 MPa 150 mm
    // and code 4 25 mm 21 MPa 120 mm (both compute), code 2 at 60 MPa (no range), code 3 with
    // a size that is no number.
    void seed_mix_design();
    // Every committed row of the mix-design tables, to tell that nothing was written.
    QStringList design_tables_as_stored();
};

}  // namespace kv::test
