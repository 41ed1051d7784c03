#pragma once
// A started shell on a fresh installation with the test layouts in PRINT, document tables
// of a one-row kind (TESTDOC), two many-row kinds (RCHK, WCON) and a grading kind
// (GRADE25), and a test screen that counts what the print engine calls on it.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "printed_texts.h"
#include "report/render.h"
#include "shell/db_open.h"
#include "shell/print/print_output.h"
#include "shell/screen_hooks.h"
#include "shell/shell_fixture.h"
#include "table/table.h"

namespace kv::test {

// A document screen as the print engine sees it: the recompute writes CALC (the number of
// the document's recomputes) and commits, as every screen's recompute does.
class TestScreen : public QWidget, public ScreenHooks {
public:
    explicit TestScreen(QString name) : name_(std::move(name)) {}
    void 화면계산표시() override
    {
        Shell& s = shell();
        Cursor* doc = s.areas.area(area::DOCUMENT);
        recomputed << doc->get(QStringLiteral("DOCUNO")).to_text().trimmed();
        if (doc->structure().position(QStringLiteral("CALC")))
            doc->set(QStringLiteral("CALC"), doc->get(QStringLiteral("CALC")).to_number() + 1);
        doc->set(QStringLiteral("USE_CHK"), 1);
        EXPECT_TRUE(doc->commit_all());
        s.areas.select(area::DOCUMENT);
    }
    void 그래프인쇄() override { charts << shell().g.ddocuno.to_text().trimmed(); }
    void refresh_record_list() override { ++list_refreshed; }
    QString screen_name() const override { return name_; }
    Cursor* detail_rows() override { return detail; }

    Cursor* detail = nullptr;  // the rows of its documents in a table of their own
    QStringList recomputed;
    QStringList charts;
    int list_refreshed = 0;

private:
    QString name_;
};

// Keeps every copy a print sends.
class RecordingSink : public PrintSink {
public:
    void put(const ReportDocument& doc) override { copies.append(doc); }
    void finish() override { ++finished; }
    QList<ReportDocument> copies;
    int finished = 0;
};

class PrintFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Shell& s = started();
        const QDir fixtures(QStringLiteral(KV_FIXTURES "/print"));
        for (const QString& f : fixtures.entryList({QStringLiteral("*.layout")}, QDir::Files)) {
            const QString target = QDir(program()).filePath(QStringLiteral("PRINT/") + f);
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(fixtures.filePath(f), target)) << f.toStdString();
        }
        s.kdbf->ensure(document_tables());
        s.g.lq1551.clear();
        msgs->shown.clear();  // what the start-up said
    }
    void TearDown() override
    {
        if (shell) {
            shell->g.form_name = nullptr;
            shell->close_all();
        }
        screen.reset();
        ShellFixture::TearDown();
    }

    static QList<TableDef> document_tables()
    {
        auto C = [](const char* n, int w) { return FieldDef{QString::fromUtf8(n), 'C', w, 0}; };
        auto N = [](const char* n, int w, int d = 0) { return FieldDef{QString::fromUtf8(n), 'N', w, d}; };
        auto D = [](const char* n) { return FieldDef{QString::fromUtf8(n), 'D', 8, 0}; };
        return {
            {QStringLiteral("TESTDOC"),
             {C("DOCUNO", 12), N("USE_CHK", 1), D("TDATE"), C("AGG", 20), N("SLUMP", 5, 1), N("CALC", 8, 1)}},
            {QStringLiteral("GRADE25"), {C("DOCUNO", 12), N("USE_CHK", 1), C("AGG", 20), N("CALC", 8, 1)}},
            {QStringLiteral("RCHK"),
             {C("DOCUNO", 12), N("USE_CHK", 1), D("CDATE"), C("CTIME", 4), C("CNO", 4), N("SLUMP", 5, 1),
              N("CALC", 8, 1)}},
            {QStringLiteral("WCON"), {C("DOCUNO", 12), N("USE_CHK", 1), N("VAL", 5), N("CALC", 8, 1)}},
        };
    }

    // The screen's load: its table in area 1 (buffered, on its newest row), the globals,
    // and for a many-row kind its print work table PDBF\<kind> in area 7.
    Cursor& open_screen(const QString& kind, int jong)
    {
        Shell& s = *shell;
        screen = std::make_unique<TestScreen>(kind);
        s.g.form_name = screen.get();
        Cursor& doc = s.areas.use(area::DOCUMENT, s.kdbf, kind, kind);
        doc.set_buffering(Buffering::Table);
        doc.go_bottom();
        s.g.finame = kind;
        s.g.prt_jong = jong;
        s.g.ddocuno = doc.get(QStringLiteral("DOCUNO"));
        s.g.현레코드위치 = doc.recno();
        s.g.빈양식인쇄매수 = 0;
        s.g.top_margin = 0;
        s.g.hor_margin = 0;
        if (jong == 2) {
            const QString path =
                QDir(program()).filePath(QStringLiteral("PDBF/") + kind + QStringLiteral(".db"));
            std::shared_ptr<Database> work = Database::open(path, true);
            for (const TableDef& d : document_tables())
                if (d.name == kind) work->ensure(d);
            s.areas.use(7, work, kind, QStringLiteral("prt"), OpenMode::Exclusive);
        }
        s.areas.select(area::DOCUMENT);
        return doc;
    }

    // Appends `rows` committed rows of one document to the document table.
    void add_rows(const QString& kind, const QString& docuno, int rows,
                  const std::function<void(Cursor&, int)>& fill = {})
    {
        Cursor c(shell->kdbf, kind, QStringLiteral("add"));
        for (int i = 0; i < rows; ++i) {
            c.append_blank();
            c.set(QStringLiteral("DOCUNO"), docuno);
            if (fill) fill(c, i);
        }
        EXPECT_TRUE(c.commit_all());
    }

    // An approval row of `key` with four boxes titled 담당, 대리, 과장, 실장.
    void four_boxes(const QString& key, const QString& form_no = {})
    {
        Cursor& seo = *shell->areas.area(area::SEO);
        seo.append_blank();
        seo.set(QStringLiteral("SEO"), key);
        seo.set(QStringLiteral("NO1"), 4);
        const QStringList titles = {QStringLiteral("담  당"), QStringLiteral("대  리"),
                                    QStringLiteral("과  장"), QStringLiteral("실  장")};
        for (int i = 0; i < 4; ++i) seo.set(QStringLiteral("MAN%1").arg(i + 1), titles[i]);
        seo.set(QStringLiteral("SEONO"), form_no);
    }
    // A text field's value without its padding.
    static QString text(const Cursor& c, const char* field)
    {
        return c.get(QString::fromUtf8(field)).to_text().trimmed();
    }

    std::unique_ptr<TestScreen> screen;
};

}  // namespace kv::test
