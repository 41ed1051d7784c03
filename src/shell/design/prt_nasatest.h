#pragma once
// The report set of the design-process document: eleven page layouts NASATEST1 … NASATEST11
// in the folder 인쇄양식 chooses (1 print\, 2 wprint\, 3 sprint\ of the program folder),
// printed for the current document (ddocuno) alone, once, never as a blank form.
//
// Each page prints from a working copy PRT_DOCU<n> of its layout in that folder, moved up
// by top_margin and given the settings kept in the page's print row of SEO (its footer
// height PRTNAME and printer text PRTENV) and the printer lq1551; the shipped layouts are
// only read. The design process's named values print as its last recompute left them when
// that recompute was of this document; otherwise every one of them prints blank, so a page
// never shows another document's figures.
#include <QString>
#include <functional>

#include "shell/named_values.h"
#include "shell/print/print_output.h"

namespace kv {

class DesignProcess;
class Layout;

// A design report's pages: the kind finame returns to, the layouts' folder, how many pages,
// a page's key and its layout file (empty when it has none).
struct DesignPages {
    QString kind, folder;
    int pages = 0;
    std::function<QString(int)> key, layout;
};
// Prints page `page` of the set (0: every page in order) for the current document (ddocuno)
// alone, once, each from a working copy of its layout moved up by top_margin and given its
// print row's settings; `values` gives the names the pages print for the document. Sets finame
// to each page's key while it prints and to the kind at the end, 현레코드위치 to the document's
// record and 빈양식인쇄매수 to 0. Throws kv::Error, with nothing printed, when a page's layout
// is missing or no record carries ddocuno.
void print_design_pages(int mode, int page, const DesignPages& set,
                        const std::function<NamedValues::Resolver(const QString&)>& values,
                        const PrintRequest& req);

// The settings a report page's print row keeps for its layout (footer height, printer text)
// and the printer lq1551, applied to the page's working copy.
void apply_page_row_settings(Layout& lay, const QString& key);
// The working copy PRT_DOCU<page> of a page in `folder`, and its removal.
QString page_working_copy(const QString& folder, int page);
void remove_page_working_copy(const QString& folder, int page);

// Why the report of document `docuno` cannot print, in the user's words: there is no such
// document, or it has no design (`designed` false; `why` says what the last recompute missed,
// a default asks for the mix and the conditions); empty when it can print.
QString design_print_refusal(const QString& docuno, bool designed, const QString& why);
// That of the current document (ddocuno) on a screen of the design process: designed when the
// process's last run was of it and gave a result.
QString nasa_print_refusal(const DesignProcess* process);

constexpr int kNasaPages = 11;

// "NASATEST" and the page number; the page of such a key (0 for any other text).
QString nasa_page_key(int page);
int nasa_page_of(const QString& key);
// The page a key names in a set of the given kind: the kind then the page number alone, no
// leading zeros or trailing text (0: none).
int design_page_of(const QString& kind, int pages, const QString& key);

// The folder of the page layouts for a value of 인쇄양식 ("print", "wprint", "sprint"; any
// other value is print\), and its path under the program folder.
QString nasa_folder_name(int form);
QString nasa_folder(int form);
// A page's layout in that folder; empty when it has none.
QString nasa_layout(int form, int page);

// prt_nasatest: page 0 prints pages 1 to 11 in order, 1 to 11 that page. Mode 2 previews
// each page, any other mode prints (to the request's PDF file or sink when it names one).
// Sets finame to each page's key while it prints and to "NASATEST" at the end, 현레코드위치
// to the document's record and 빈양식인쇄매수 to 0. Throws kv::Error when a page's layout is
// missing (nothing is printed then) or no record carries ddocuno.
void prt_nasatest(int mode, int page, const DesignProcess* process, const PrintRequest& req = {});

}  // namespace kv
