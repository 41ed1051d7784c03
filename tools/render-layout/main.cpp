// render-layout: renders a print layout with the values of a small fixture to PDF and PNG,
// so whoever designs a form sees it in seconds.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "base/error.h"
#include "report/fixture.h"
#include "report/layout.h"
#include "report/output.h"
#include "report/render.h"

namespace {

const char* kHelp = R"(Renders a print layout to PDF and PNG with the values of a fixture.

  LAYOUT   a layout name of the print folder (SAMPLE) or the path of a .layout file
  FIXTURE  a JSON file of named values, arrays and rows (see src/report/fixture.h);
           default: tests/fixtures/report/<NAME>.json of the source tree when it exists,
           else no values (every field object then prints empty and is reported)

Writes OUT.pdf and OUT.png (OUT-2.png, OUT-3.png ... for further pages); OUT defaults
to the layout's name in the current folder. Objects that print empty (a name that names
nothing, a missing picture) are listed on stderr.

Examples:
  render-layout SAMPLE
  render-layout --out /tmp/rchk RCHK my_rows.json
  render-layout --margins 2000,500 --blank SAMPLE     # the form as a blank print shifts it
Exit status: 0 done, 1 bad input (layout or fixture does not parse), 2 warnings with --strict.)";

// Finds the source tree by its resources/print folder, starting in `start` and climbing through at
// most seven parents. The result is an absolute path, or an empty string when none of these eight
// folders has it or the file system's root is reached.
QString find_root(const QString& start)
{
    QDir d(start);
    for (int i = 0; i < 8; ++i) {
        if (QFileInfo::exists(d.filePath(QStringLiteral("resources/print")))) return d.absolutePath();
        if (!d.cdUp()) break;
    }
    return {};
}

// Results (file names and the summary) go to stdout, warnings and errors to stderr, so a script
// can read the written files without filtering. Text is converted to the locale's encoding for the
// terminal.
void out(const QString& s) { std::fprintf(stdout, "%s\n", s.toLocal8Bit().constData()); }
void err(const QString& s) { std::fprintf(stderr, "%s\n", s.toLocal8Bit().constData()); }

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the QApplication is constructed, which is before the option
    // parser runs, so --preview has to be looked for by hand here. Offscreen, the preview window
    // could not be seen; a platform set in the environment is respected in both cases.
    bool preview = false;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--preview") preview = true;
    if (!preview && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("render-layout"));

    QCommandLineParser p;
    p.setApplicationDescription(QString::fromUtf8(kHelp));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("LAYOUT"), QStringLiteral("layout name or .layout file"));
    p.addPositionalArgument(QStringLiteral("FIXTURE"), QStringLiteral("JSON fixture (optional)"),
                            QStringLiteral("[FIXTURE]"));
    QCommandLineOption o_out({QStringLiteral("o"), QStringLiteral("out")}, QStringLiteral("output base name"),
                             QStringLiteral("OUT"));
    QCommandLineOption o_dir(
        QStringLiteral("print-dir"),
        QStringLiteral("the print folder (default: resources/print above the current folder)"),
        QStringLiteral("DIR"));
    QCommandLineOption o_dpi(QStringLiteral("dpi"), QStringLiteral("PNG resolution (default 110)"),
                             QStringLiteral("N"), QStringLiteral("110"));
    QCommandLineOption o_margins(
        QStringLiteral("margins"),
        QStringLiteral("apply the print's margin shift: top and left in layout units"),
        QStringLiteral("TOP,LEFT"));
    QCommandLineOption o_blank(QStringLiteral("blank"),
                               QStringLiteral("print a blank form (field objects empty)"));
    QCommandLineOption o_keep(
        QStringLiteral("keep"),
        QStringLiteral("with --blank: expressions kept, comma-separated (default: the form "
                       "number, customer, paper text and approval titles)"),
        QStringLiteral("LIST"));
    QCommandLineOption o_rows(
        QStringLiteral("rows-per-page"),
        QStringLiteral("detail rows per page (default: the fixture's, else as many as fit)"),
        QStringLiteral("N"));
    QCommandLineOption o_nopng(QStringLiteral("no-png"), QStringLiteral("write no PNG"));
    QCommandLineOption o_nopdf(QStringLiteral("no-pdf"), QStringLiteral("write no PDF"));
    QCommandLineOption o_preview(QStringLiteral("preview"),
                                 QStringLiteral("also open the print preview window"));
    QCommandLineOption o_strict(QStringLiteral("strict"),
                                QStringLiteral("exit with 2 when an object printed empty"));
    p.addOptions(
        {o_out, o_dir, o_dpi, o_margins, o_blank, o_keep, o_rows, o_nopng, o_nopdf, o_preview, o_strict});
    // process() ends the program itself for --help and for an unknown option or a missing option
    // value; the code below sees only options that were parsed successfully.
    p.process(app);

    const QStringList args = p.positionalArguments();
    if (args.isEmpty() || args.size() > 2) {
        err(QStringLiteral("usage: render-layout [options] LAYOUT [FIXTURE]  (--help for more)"));
        return 1;
    }
    try {
        // The current folder has priority over the program's own, so inside one source tree that
        // tree's layouts are used even when the tool was built in another.
        QString root = find_root(QDir::currentPath());
        if (root.isEmpty()) root = find_root(QCoreApplication::applicationDirPath());
        // --print-dir replaces only the place where layouts are looked up. The default fixture
        // further down still depends on root.
        const QString print_dir =
            p.isSet(o_dir) ? p.value(o_dir)
                           : (root.isEmpty() ? QString() : root + QStringLiteral("/resources/print"));

        QString layout_path = args[0];
        // An existing file wins over a layout name: if the current folder holds a file called
        // SAMPLE, the argument SAMPLE means that file. Only otherwise is the print folder
        // searched.
        if (!QFileInfo(layout_path).isFile()) {
            layout_path = print_dir.isEmpty() ? QString() : kv::Layout::find(print_dir, args[0]);
            if (layout_path.isEmpty()) {
                err(QStringLiteral("render-layout: no layout \"%1\" in %2")
                        .arg(args[0],
                             print_dir.isEmpty() ? QStringLiteral("(no print folder found)") : print_dir));
                return 1;
            }
        }
        kv::Layout layout = kv::Layout::load(layout_path);

        QString fixture_path = args.size() > 1 ? args[1] : QString();
        // The default goes by the loaded layout's name and not by the argument, so a layout given
        // as a path gets its fixture too. Without a root or such a file the path stays empty.
        if (fixture_path.isEmpty() && !root.isEmpty()) {
            const QString def = QStringLiteral("%1/tests/fixtures/report/%2.json").arg(root, layout.name());
            if (QFileInfo::exists(def)) fixture_path = def;
        }
        // An empty JSON object stands in for a missing fixture, so the steps below need no
        // separate case for it.
        kv::ReportFixture fx = fixture_path.isEmpty()
                                   ? kv::ReportFixture::parse("{}", QStringLiteral("(none)"))
                                   : kv::ReportFixture::load(fixture_path);

        if (p.isSet(o_margins)) {
            const QStringList m = p.value(o_margins).split(u',');
            // value() returns an empty string for an index that is not there, and toInt() then
            // fails, so "2000" alone is refused without reading past the list. "2000,500" gives
            // top = 2000 and left = 500, while "1,2,3" is refused by the size check.
            bool ok1 = false, ok2 = m.size() == 2;
            const int top = m.value(0).toInt(&ok1);
            const int left = m.value(1).toInt(&ok2);
            if (!ok1 || !ok2 || m.size() != 2) {
                err(QStringLiteral("render-layout: --margins wants TOP,LEFT, e.g. 2000,500"));
                return 1;
            }
            // The shift changes the loaded layout in memory, so it must happen before compose()
            // turns the layout into pages.
            layout.shift(top, left);
        }
        if (p.isSet(o_blank)) {
            QStringList kept = {QStringLiteral("YANG1"), QStringLiteral("TFORM7"), QStringLiteral("TFORM8")};
            // Adds 1 + 2 + 3 + 4 + 5 = 15 names, from 결재11, 결재21 and 결재22 up to 결재55: the first
            // digit is n, the second runs from 1 to n.
            for (int n = 1; n <= 5; ++n)
                for (int k = 1; k <= n; ++k) kept << QStringLiteral("결재%1%2").arg(n).arg(k);
            // --keep replaces the default list and does not add to it; whoever wants the defaults
            // as well has to name them. Empty parts are dropped, so a trailing comma does no harm.
            if (p.isSet(o_keep)) kept = p.value(o_keep).split(u',', Qt::SkipEmptyParts);
            layout.blank(kept);
            // This value is emptied in the fixture, not in the layout, and has to be so before
            // fx.source() is called for the composition.
            fx.values.set(QStringLiteral("GONG_PRT"), QString());
        }
        // The options are copied from the fixture first, so that the command line overrides just
        // the row count and leaves the fixture's other settings in force.
        kv::RenderOptions opt = fx.options;
        if (p.isSet(o_rows)) opt.rows_per_page = p.value(o_rows).toInt();

        kv::ReportSource src = fx.source();
        const kv::ReportDocument doc = kv::compose(layout, src, opt);
        // Warnings are printed before a file is written, so they are seen even when writing fails
        // afterwards.
        for (const QString& w : doc.warning_texts()) err(w);

        // The base carries no suffix, as the endings are appended below: --out /tmp/rchk gives
        // /tmp/rchk.pdf, /tmp/rchk.png and /tmp/rchk-2.png.
        const QString base = p.isSet(o_out) ? p.value(o_out) : QDir::current().filePath(layout.name());
        if (!p.isSet(o_nopdf)) {
            kv::write_pdf(doc, base + QStringLiteral(".pdf"));
            out(base + QStringLiteral(".pdf"));
        }
        if (!p.isSet(o_nopng)) {
            // Text that is no number becomes 0 and is raised to 20 like other values that are too
            // small, so the image never gets a zero or negative resolution.
            const int dpi = std::max(20, p.value(o_dpi).toInt());
            for (int i = 0; i < doc.pages.size(); ++i) {
                // Page indexes start at 0 but file names count from 1: index 0 has no number,
                // index 1 becomes "-2". The first page that cannot be saved ends the run, and
                // files written before it stay.
                const QString png =
                    i == 0 ? base + QStringLiteral(".png") : QStringLiteral("%1-%2.png").arg(base).arg(i + 1);
                if (!kv::page_image(doc, i, dpi).save(png)) {
                    err(QStringLiteral("render-layout: cannot write %1").arg(png));
                    return 1;
                }
                out(png);
            }
        }
        out(QStringLiteral("%1: %2 page(s), %3 detail row(s), %4 warning(s)")
                .arg(layout.name())
                .arg(doc.pages.size())
                .arg(doc.rows)
                .arg(doc.warnings.size()));
        if (preview) kv::preview_document(doc);
        // The && binds tighter than the ?:, so 2 needs both --strict and at least one warning. The
        // files are complete at this point in either case.
        return p.isSet(o_strict) && !doc.warnings.isEmpty() ? 2 : 0;
    } catch (const kv::Error& e) {
        err(e.message());
        return 1;
    }
}
