#include "report/output.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/error.h"

namespace kv {

namespace {

QString& chosen_printer()
{
    static QString name;
    return name;
}

void set_up(QPrinter& printer, const ReportDocument& doc)
{
    printer.setFullPage(true);
    printer.setDocName(doc.name);
    printer.setPageLayout(QPageLayout(doc.page_size, doc.orientation, QMarginsF(0, 0, 0, 0)));
}

}  // namespace

QStringList installed_printers() { return QPrinterInfo::availablePrinterNames(); }

QString default_printer() { return QPrinterInfo::defaultPrinterName(); }

bool printer_setup(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString current = chosen_printer().isEmpty() ? default_printer() : chosen_printer();
    if (!current.isEmpty()) printer.setPrinterName(current);
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("프린터 설정"));
    dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dlg.exec() != QDialog::Accepted) return false;
    chosen_printer() = printer.printerName();
    return true;
}

QString setup_printer() { return chosen_printer(); }

void print_document(const ReportDocument& doc, const QString& printer, int copies)
{
    QString name = printer;
    if (name.isEmpty()) name = doc.device;
    if (name.isEmpty()) name = chosen_printer();
    if (name.isEmpty()) name = default_printer();
    if (name.isEmpty()) throw Error(QStringLiteral("인쇄 양식 %1: 설치된 프린터가 없습니다").arg(doc.name));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw Error(
            QStringLiteral("인쇄 양식 %1: 프린터 \"%2\"이(가) 설치되어 있지 않습니다").arg(doc.name, name));
    QPrinter out(info, QPrinter::HighResolution);
    set_up(out, doc);
    out.setCopyCount(std::max(1, copies));
    QPainter painter;
    if (!painter.begin(&out))
        throw Error(QStringLiteral("인쇄 양식 %1: 프린터 \"%2\"에 인쇄할 수 없습니다").arg(doc.name, name));
    paint_document(doc, out, painter);
    painter.end();
}

void preview_document(const ReportDocument& doc, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    set_up(printer, doc);
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("%1 - 미리보기").arg(doc.name));
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&doc](QPrinter* p) {
        QPainter painter(p);
        paint_document(doc, *p, painter);
    });
    dlg.exec();
}

ReportDocument run_report(const Layout& layout, ReportSource& source, ReportOutput output,
                          const QString& target, const RenderOptions& options, QWidget* parent)
{
    ReportDocument doc = compose(layout, source, options);
    switch (output) {
        case ReportOutput::Preview:
            preview_document(doc, parent);
            break;
        case ReportOutput::Printer:
            print_document(doc, target);
            break;
        case ReportOutput::Pdf:
            write_pdf(doc, target);
            break;
    }
    return doc;
}

}  // namespace kv
