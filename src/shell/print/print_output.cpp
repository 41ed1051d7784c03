/*
 * Sends the copies a print program composes to one destination, and keeps the table through which
 * dialogs run those programs by name. A PrintOutput picks its sink once, at construction; each
 * copy then passes through put to the observer and on to that sink. Call finish after the last
 * copy, because the PDF sink gathers pages and writes nothing earlier. The program table and the
 * observer are single instances shared by the whole process.
 */
#include "shell/print/print_output.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "base/error.h"
#include "report/output.h"
#include "shell/shell.h"

namespace kv {

namespace {

class PreviewSink : public PrintSink {
public:
    explicit PreviewSink(QWidget* parent) : parent_(parent) {}
    void put(const ReportDocument& doc) override { preview_document(doc, parent_); }

private:
    QWidget* parent_;
};

// Hands each copy over as it arrives and gathers nothing, so copies put before a failure have
// already gone to print_document.
class PrinterSink : public PrintSink {
public:
    explicit PrinterSink(QString printer) : printer_(std::move(printer)) {}
    void put(const ReportDocument& doc) override { print_document(doc, printer_); }

private:
    QString printer_;
};

// A function-local static is built on first use, so a registration made during static
// initialisation finds a ready table.
QHash<QString, PrintProgram>& programs()
{
    static QHash<QString, PrintProgram> p;
    return p;
}

// Every access to the table goes through this key, so " PRT_DOCU" finds the program registered as
// "prt_docu".
QString program_key(const QString& name) { return name.trimmed().toLower(); }

// A file name part from a document kind or number: letters, digits, '-' and '_' only.
QString file_part(const QString& s)
{
    // Trimming comes first so outer blanks do not turn into underscores; Hangul counts as letters
    // and stays. For example, " 2024/15 " becomes "2024_15".
    QString r;
    for (QChar ch : s.trimmed())
        r += (ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_')) ? ch
                                                                                         : QLatin1Char('_');
    return r;
}

}  // namespace

QString pdf_printer_name() { return QStringLiteral("PDF 파일"); }

bool is_pdf_printer(const QString& name) { return name.trimmed() == pdf_printer_name(); }

PrintOutput::PrintOutput(int mode, const PrintRequest& req, QWidget* parent)
{
    // The request's sink wins over the mode and the PDF path. own_ stays empty here, so the
    // caller's sink is not deleted with this object.
    if (req.sink) {
        sink_ = req.sink;
        return;
    }
    if (mode == 2) {
        own_ = std::make_unique<PreviewSink>(parent);
    } else if (!req.pdf_path.isEmpty()) {
        own_ = std::make_unique<PdfSink>(req.pdf_path);
    } else {
        const QString printer = has_shell() ? globals().lq1551.trimmed() : QString();
        if (is_pdf_printer(printer)) {
            const QString kind = has_shell() ? globals().finame.to_text() : QString();
            own_ = std::make_unique<PdfSink>(default_pdf_path(kind, req.ss_docu));
        } else {
            own_ = std::make_unique<PrinterSink>(printer);
        }
    }
    sink_ = own_.get();
}

// Destruction does not call finish, so a PDF print abandoned midway writes no file.
PrintOutput::~PrintOutput() = default;

namespace {
std::function<void(const ReportDocument&)>& print_observer()
{
    static std::function<void(const ReportDocument&)> o;
    return o;
}
}  // namespace

void set_print_observer(std::function<void(const ReportDocument&)> observer)
{
    print_observer() = std::move(observer);
}

void PrintOutput::put(const ReportDocument& doc)
{
    if (print_observer()) print_observer()(doc);
    sink_->put(doc);
}

void PrintOutput::finish() { sink_->finish(); }

PdfSink::PdfSink(QString path) : path_(std::move(path)) {}

void PdfSink::put(const ReportDocument& doc)
{
    // The first copy is taken whole and supplies whatever the document holds besides pages,
    // warnings and rows; later copies only append these. Copies of 2 and 3 pages give one file of
    // 5.
    if (!any_) {
        doc_ = doc;
        any_ = true;
        return;
    }
    doc_.pages += doc.pages;
    doc_.warnings += doc.warnings;
    doc_.rows += doc.rows;
}

void PdfSink::finish()
{
    if (!any_) return;
    // The default path lies in a PDF folder that may not exist yet.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    write_pdf(doc_, path_);
}

QString default_pdf_path(const QString& kind, const QString& first_docuno)
{
    const QString folder = has_shell() ? shell().program_folder() : QDir::currentPath();
    // Kind "GE" with number "2024/15" gives PDF/GE_2024_15.pdf; the name "print" is used only when
    // kind and number are both blank.
    QString name = file_part(kind);
    if (!first_docuno.trimmed().isEmpty()) name += QLatin1Char('_') + file_part(first_docuno);
    if (name.isEmpty()) name = QStringLiteral("print");
    return QDir(folder).filePath(QStringLiteral("PDF/") + name + QStringLiteral(".pdf"));
}

void set_print_program(const QString& name, PrintProgram program)
{
    // An empty function unregisters the name; a filled one replaces any earlier entry.
    if (program)
        programs().insert(program_key(name), std::move(program));
    else
        programs().remove(program_key(name));
}

bool has_print_program(const QString& name) { return programs().contains(program_key(name)); }

void run_print_program(const QString& name, int mode, const PrintRequest& req)
{
    auto it = programs().constFind(program_key(name));
    if (it == programs().cend())
        throw Error(QStringLiteral("인쇄 프로그램 %1 이(가) 없습니다").arg(name.trimmed()));
    const PrintProgram program = it.value();  // a copy: the program may register others
    program(mode, req);
}

}  // namespace kv
