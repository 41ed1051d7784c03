#pragma once
// Where the print programs send the copies they compose: a preview window, a printer
// without a dialog, or a PDF file, which stands in for a printer (a lab without one gets
// the real page). The print dialog hands its choices to a print program as a request.
#include <QString>
#include <functional>
#include <memory>

#include "report/render.h"

class QWidget;

namespace kv {

// The printer list's entry that writes the print to a PDF file.
QString pdf_printer_name();
bool is_pdf_printer(const QString& name);

// Receives every copy of a print in the order it prints.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual void put(const ReportDocument& doc) = 0;
    // The print is complete (a PDF file is written here).
    virtual void finish() {}
};

// What the print dialog hands to a print program besides the globals.
struct PrintRequest {
    QString ss_docu;  // first and last document number of the range
    QString ll_docu;
    int p_copy = 1;  // copies of each document
    // Mode 1 to this PDF file rather than to the printer (every copy of the print, in one file).
    QString pdf_path;
    // Where the copies go instead (tests, a program that collects pages); not owned.
    PrintSink* sink = nullptr;
};

// The output of one print: the request's sink, else a preview (mode 2), a PDF file
// (`pdf_path`, or the printer is the PDF entry) or the printer named by lq1551.
class PrintOutput {
public:
    PrintOutput(int mode, const PrintRequest& req, QWidget* parent = nullptr);
    ~PrintOutput();
    void put(const ReportDocument& doc);
    void finish();

private:
    PrintSink* sink_ = nullptr;
    std::unique_ptr<PrintSink> own_;
};

// Sees every copy any print output receives, before it goes to its sink (a test reads the
// writer's warnings of a print made through the dialogs); empty: none.
void set_print_observer(std::function<void(const ReportDocument&)> observer);

// One file holding every copy put to it, written at finish (nothing when no copy came).
class PdfSink : public PrintSink {
public:
    explicit PdfSink(QString path);
    void put(const ReportDocument& doc) override;
    void finish() override;
    int pages() const { return int(doc_.pages.size()); }

private:
    QString path_;
    ReportDocument doc_;
    bool any_ = false;
};

// The file a PDF print goes to when nobody chose one: PDF/<kind>_<first number>.pdf under
// the program folder.
QString default_pdf_path(const QString& kind, const QString& first_docuno);

// The print programs that the print dialogs call by name ("prt_docu", "prt_gong",
// "prt_hjb", "prt_seng"); the modules that own them register them.
using PrintProgram = std::function<void(int mode, const PrintRequest& req)>;
void set_print_program(const QString& name, PrintProgram program);
bool has_print_program(const QString& name);
// Throws kv::Error when no module registered the program.
void run_print_program(const QString& name, int mode, const PrintRequest& req);

}  // namespace kv
