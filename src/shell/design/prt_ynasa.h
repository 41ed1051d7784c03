#pragma once
// The ten-page report of the four-batch design-process document: page layouts YNASATEST1 …
// YNASATEST10 in PRINT\, printed for the current document (ddocuno) alone, once, never as a
// blank form, each from a working copy PRT_DOCU<n> moved up by top_margin and given the
// settings of the page's print row of SEO. The shipped layouts are only read.
//
// The narrative prints as the last recompute of this document left it. A document whose last
// recompute failed is not printed (the engine's message says why); a page never shows the
// narrative of another document: its names print blank then.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include "base/value.h"
#include "calc/design/ynarrative.h"
#include "shell/named_values.h"
#include "shell/print/print_output.h"

namespace kv {

constexpr int kYnasaPages = 10;
constexpr int kYnasaSavedPages = 6;  // the pages whose default positions 인쇄_ynasa keeps

QString ynasa_page_key(int page);       // "YNASATEST" and the page
int ynasa_page_of(const QString& key);  // 0 for any other text
QString ynasa_folder();                 // PRINT\ of the program folder
QString ynasa_saved_folder();           // PRINT\FRX
QString ynasa_layout(int page);         // empty when the page has none

// What the four-batch screen's recompute leaves for its report: the narrative of the last
// successful run and the document it was of, or the engine's message of a failed run.
class YnasaReport {
public:
    // A successful recompute of `docuno`.
    void set(const QString& docuno, const design::ynasa::Output& out);
    // The W/C–strength chart of that run (the chart object the pages draw as WC_CHART).
    void set_chart(const QByteArray& chart_object);
    // A failed one: nothing of an earlier run stays.
    void fail(const QString& docuno, const QString& message);

    bool valid_for(const QString& docuno) const { return valid_ && docuno_ == docuno.trimmed(); }
    // The engine's message when the last recompute was of `docuno` and failed; empty otherwise.
    QString failure(const QString& docuno) const;
    const QHash<QString, Value>& values() const { return values_; }
    NamedValues::Resolver resolver() const;
    static bool names_value(const QString& name);

private:
    bool valid_ = false;
    QString docuno_, failure_;
    QHash<QString, Value> values_;
};

struct FourState;

// The narrative's inputs from what the four-batch recompute left.
design::ynasa::Input ynasa_input(const FourState& st);
// The report of the last recompute: its narrative when it succeeded, the engine's message
// when it failed, nothing before the first run.
YnasaReport ynasa_report(const FourState& st);

// A screen whose report is printed through 인쇄_ynasa.
class YnasaScreen {
public:
    virtual ~YnasaScreen() = default;
    virtual const YnasaReport& ynasa_report() const = 0;
};

// Why the report of the current document (ddocuno) cannot print, in the user's words (see
// design_print_refusal): designed when `report` is of it; empty when it can print.
QString ynasa_print_refusal(const YnasaReport* report);

// prt_ynasa: page 0 prints pages 1 to 10 in order, 1 to 10 that page. Mode 2 previews, any
// other mode prints (to the request's PDF file or sink when it names one). Sets finame to each
// page's key while it prints and to "YNASATEST" at the end, 현레코드위치 to the document's
// record, 빈양식인쇄매수 to 0. Throws kv::Error, with nothing printed, when a page's layout
// is missing, no record carries ddocuno or the document's recompute failed.
void prt_ynasa(int mode, int page, const YnasaReport* report, const PrintRequest& req = {});

// Copies the layouts of pages 1 to `pages` between PRINT\ and PRINT\FRX (save: to FRX).
// Throws kv::Error when a source is missing or a copy fails; nothing is copied then.
void ynasa_copy_defaults(bool save, int first, int last);

}  // namespace kv
