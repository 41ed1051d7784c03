#pragma once
// Where a composed report goes: a preview window, a printer without a dialog, a PDF file;
// the installed printers and the printer set-up dialog.
#include <QString>
#include <QStringList>

#include "report/render.h"

class QWidget;

namespace kv {

// Names of the installed printers, and the system's default one (empty when none).
QStringList installed_printers();
QString default_printer();

// The printer set-up dialog. Its choice is the report writer's: later prints that name no
// printer and whose layout names none go there. False when cancelled.
bool printer_setup(QWidget* parent = nullptr);
QString setup_printer();  // the printer chosen there; empty before any choice

// Prints without asking. The printer: `printer`, else the layout's "DEVICE=" printer, else
// the set-up choice, else the default printer. Throws kv::Error for a printer that is not
// installed or when no printer can be opened.
void print_document(const ReportDocument& doc, const QString& printer = {}, int copies = 1);

// A print preview window; returns when the user closes it, so several previews of one
// print open one after another.
void preview_document(const ReportDocument& doc, QWidget* parent = nullptr);

enum class ReportOutput { Preview, Printer, Pdf };

// Composes a layout over its source and sends it to `output`: for Printer `target` names
// the printer (empty as print_document), for Pdf the file. Returns the composed document,
// whose warnings name every object that printed empty.
ReportDocument run_report(const Layout& layout, ReportSource& source, ReportOutput output,
                          const QString& target = {}, const RenderOptions& options = {},
                          QWidget* parent = nullptr);

}  // namespace kv
