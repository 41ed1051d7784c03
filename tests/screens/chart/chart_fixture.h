#pragma once
// The control-chart screens on a fresh installation: chart documents, inspections and
// chart rows seeded as another PC leaves them, the screens opened through the registry,
// prints captured through the real print programs, generators with a fixed random source.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <random>

#include "framework/field_edit.h"
#include "framework/record_list.h"
#include "pdf_text.h"
#include "report/render.h"
#include "screens/chart/area_grid.h"
#include "screens/chart/chart_print.h"
#include "screens/chart/chart_stats.h"
#include "screens/chart/ga_xrs.h"
#include "screens/chart/xrschart.h"
#include "screens/mix/print_sibang.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "sheet/workbook.h"
#include "shell/menu_table.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {

class Copies : public PrintSink {
public:
    void put(const ReportDocument& doc) override { copies.append(doc); }
    QList<ReportDocument> copies;
};

inline QString golden_path(const QString& name)
{
    return QStringLiteral(KV_FIXTURES "/print/golden/%1.txt").arg(name);
}

// The page texts of a print, page by page, one text a line.
inline QString page_text(const QList<ReportDocument>& docs)
{
    QStringList out;
    for (const ReportDocument& d : docs)
        for (int p = 0; p < d.pages.size(); ++p) {
            out << QStringLiteral("--- page");
            ReportDocument one = d;
            one.pages = {d.pages[p]};
            for (const QString& t : one.texts())
                if (!t.trimmed().isEmpty()) out << t.trimmed();
        }
    return out.join(u'\n') + u'\n';
}

// Compares a chart print with its golden page text (KV_UPDATE_GOLDEN=1 writes it).
inline void expect_chart_golden(const QString& name, const QString& text)
{
    expect_golden(text, golden_path(name));
}

class ChartScreens : public ScreenTest<ChartDocumentScreen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
        shell->g.빈양식인쇄매수 = 0;
        shell->g.top_margin = 0;
        shell->g.hor_margin = 0;
    }
    void TearDown() override
    {
        ChartStatsScreen::set_browse_hook({});
        set_chart_dialog_hook({});
        set_sibang_dialog_hook({});
        for (QPointer<QWidget>& w : others) delete w.data();
        ScreenTest::TearDown();
    }

    // A work area of a family's document screen (the working copy ...); without a family, of
    // the X–Rs screen when it is open, else of the X̄–R one.
    Cursor& area(int n, std::optional<spc::Family> f = std::nullopt)
    {
        ChartDocumentScreen* s = f ? ChartDocumentScreen::open_for(*f) : nullptr;
        if (!f) s = ChartDocumentScreen::open_for(spc::Family::XRs);
        if (!f && !s) s = ChartDocumentScreen::open_for(spc::Family::XbarR);
        if (!s) throw Error(QStringLiteral("관리도 화면이 열려 있지 않습니다"));
        return s->state().area(n);
    }
    Cursor& working(std::optional<spc::Family> f = std::nullopt) { return area(chart_area::WORKING, f); }
    // Another screen opened beside the chart screens, through the registry.
    QWidget* open_beside(const QString& name)
    {
        QWidget* w = ScreenRegistry::find(name)(nullptr);
        others.append(w);
        return w;
    }
    QList<QPointer<QWidget>> others;

    void add(const QString& table, const Fields& values)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("seed"));
        c.append_blank();
        set(c, values);
        EXPECT_TRUE(c.commit_all());
    }
    // A chart document of March 2024: strength, grouping `grouping`, limits 21 to 30.
    void add_document(const QString& table, const QString& docuno, int kind, int grouping, const QString& gy)
    {
        add(table, {{"DOCUNO", docuno},
                    {"GG1", QDate(2024, 3, 1)},
                    {"GG2", QDate(2024, 3, 31)},
                    {"NNUM1", kind},
                    {"NNUM2", grouping},
                    {"GY", gy},
                    {"UL", 30},
                    {"LL", 21},
                    {"GESU1", 2.66},
                    {"GESU2", 3.267},
                    {"MAN", "김시험"},
                    {"HMAN", "이확인"}});
    }
    void add_sample(const QString& table, const QDate& d, const QString& type, double a, double b, double c)
    {
        add(table, {{table == QLatin1String("RCHK3") ? "TDATE" : "CDATE", d},
                    {"TYPE", type},
                    {"S281", a},
                    {"S282", b},
                    {"S283", c},
                    {"SL", 150},
                    {"AIR", 4.5}});
    }
    ChartDocumentScreen* open(const QString& name)
    {
        auto* s = static_cast<ChartDocumentScreen*>(ScreenRegistry::find(name)(nullptr));
        screen = s;
        return s;
    }
    // The stored (committed) rows of a document: G and the three chart values.
    QStringList stored_rows(const QString& table, const QString& docuno)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("check"));
        QStringList r;
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno)
                r << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(c.get(QStringLiteral("G")).to_text().trimmed())
                         .arg(c.get(QStringLiteral("SS281")).to_number())
                         .arg(c.get(QStringLiteral("SS282")).to_number())
                         .arg(c.get(QStringLiteral("SS283")).to_number())
                         .arg(c.get(QStringLiteral("XXAVE")).to_number());
        return r;
    }
    QStringList shown_texts() const
    {
        QStringList t;
        for (const MessageRequest& m : msgs->shown) t << m.text;
        return t;
    }
    // Three March samples of 25-21-120 and one of another specification and one of April.
    void seed_strengths(const QString& table)
    {
        add_sample(table, QDate(2024, 3, 1), QStringLiteral("25-  21- 12"), 24.1, 24.5, 24.3);
        add_sample(table, QDate(2024, 3, 10), QStringLiteral("25-  21-120"), 25.0, 0, 0);
        add_sample(table, QDate(2024, 3, 31), QStringLiteral("25-  21-120"), 23.8, 24.2, 24.0);
        add_sample(table, QDate(2024, 3, 12), QStringLiteral("25-  24-150"), 27.0, 27.2, 27.1);
        add_sample(table, QDate(2024, 4, 1), QStringLiteral("25-  21-120"), 30.0, 30.0, 30.0);
    }
};

class ChartPrints : public ChartScreens {
protected:
    // Prints through the real print programs into `copies`, through the print dialog the
    // screen's button opens.
    void capture(const QString& program, spc::Family f)
    {
        set_print_program(program, [this, f, program](int mode, const PrintRequest& req) {
            PrintRequest r = req;
            r.sink = &copies;
            ChartState& st = ChartDocumentScreen::open_for(f)->state();
            if (program == QLatin1String("prt_gxgr"))
                그래프인쇄(st, mode, r, QStringLiteral("XRS_GRAPH"));
            else if (program == QLatin1String("prt_gxrsd"))
                prt_gxrsd(st, mode, r);
            else if (program.startsWith(QLatin1String("prt_xgra")))
                prt_xgra(st, mode, r);
            else
                prt_xrsd(st, mode, r);
        });
        set_chart_dialog_hook([](PrintDialog& d) { d.print(1); });
    }
    void look(const QString& name)
    {
        ASSERT_FALSE(copies.copies.isEmpty());
        ReportDocument all = copies.copies.first();
        for (int i = 1; i < copies.copies.size(); ++i) all.pages += copies.copies[i].pages;
        const QString folder = look_folder(QStringLiteral("chart-look"));
        if (!folder.isEmpty()) write_pdf(all, QStringLiteral("%1/%2.pdf").arg(folder, name));
        for (const ReportDocument& d : copies.copies)
            EXPECT_TRUE(d.warnings.isEmpty()) << d.warning_texts().join(u'\n').toStdString();
    }
    ChartStatsScreen* prepared(const QString& table)
    {
        add_document(table, QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
        add_document(table, QStringLiteral("2024031502"), 4, 6, QStringLiteral("2521"));
        seed_strengths(QStringLiteral("RCHK"));
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 20), QStringLiteral("25-  21-120"), 22.9, 23.4,
                   23.1);
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 21), QStringLiteral("25-  21-120"), 24.8, 25.1, 0);
        ChartDocumentScreen* s = open(table);
        s->제품검사1->click();
        return s->open_statistics();
    }
    Copies copies;
};

class Generators : public ChartPrints {
protected:
    void TearDown() override
    {
        GeneratorScreen::set_random_source({});
        GeneratorScreen::set_browse_hook({});
        ChartPrints::TearDown();
    }
    GeneratorScreen* open_generator(ChartDocumentScreen* s, spc::Family f, unsigned seed)
    {
        auto gen = std::make_shared<std::mt19937>(seed);
        GeneratorScreen::set_random_source(
            [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); });
        EXPECT_TRUE(s->help->isEnabled());
        s->help->click();
        return GeneratorScreen::open_for(f);
    }
    void type(GeneratorScreen* g, const char* caption, const QString& text)
    {
        QLineEdit* e = g->box(QString::fromUtf8(caption));
        ASSERT_TRUE(e) << caption;
        e->setText(text);
        emit e->editingFinished();
    }
    void fill(GeneratorScreen* g, const QString& docuno, int count)
    {
        type(g, "규 격 명", QStringLiteral("25-21-120"));
        type(g, "평 균 값", QStringLiteral("24"));
        type(g, "변동계수", QStringLiteral("10"));
        type(g, "데이타수", QString::number(count));
        type(g, "시험번호", docuno);
        type(g, "관리상한", QStringLiteral("30"));
        type(g, "관리하한", QStringLiteral("18"));
    }
    void press(GeneratorScreen* g, const char* caption)
    {
        auto* b = g->findChild<QPushButton*>(QString::fromUtf8(caption));
        ASSERT_TRUE(b) << caption;
        b->click();
    }
    // The working copy's rows: three readings and the mark.
    QStringList series()
    {
        Cursor& w = working();
        QStringList r;
        for (w.go_top(); !w.eof(); w.skip())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(w.get(QStringLiteral("SS281")).to_number())
                     .arg(w.get(QStringLiteral("SS282")).to_number())
                     .arg(w.get(QStringLiteral("SS283")).to_number())
                     .arg(w.get(kGeneratedMark).to_number());
        w.go_top();
        return r;
    }
    // Stored rows of a document: readings of the kind and the mark.
    QStringList stored(const QString& table, const QString& docuno, const char* first)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("check"));
        QStringList r;
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno)
                r << QStringLiteral("%1 %2")
                         .arg(c.get(QString::fromLatin1(first)).to_number())
                         .arg(c.get(kGeneratedMark).to_number());
        return r;
    }
};

}  // namespace kv::test
