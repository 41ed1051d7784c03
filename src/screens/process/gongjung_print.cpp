// prt_gong: the process-control log's print program, two rows of the current document a
// page: the page prints the first row of each print work table, GONGJUN holding the
// document's odd rows and GONGJUN1 its even rows, a pair for each page.
#include "base/error.h"
#include "report/render.h"
#include "report/source.h"
#include "screens/process/gongjung.h"
#include "shell/print/document_rows.h"
#include "shell/print/print_output.h"
#include "shell/print/prt_docu.h"
#include "shell/shell.h"

namespace kv {

void prt_gong(int mode, const PrintRequest& req)
{
    Shell& s = shell();
    const Layout layout = prepare_print_layout(QStringLiteral("GONGJUNG"));
    Cursor* docp = s.areas.area(1);
    Cursor* first = s.areas.area(gongjung_area::print1);
    Cursor* second = s.areas.area(gongjung_area::print2);
    if (!docp || !first || !second) throw Error(QStringLiteral("인쇄할 공정관리일지가 없습니다"));
    Cursor& doc = *docp;
    const QString docuno = s.g.ddocuno.to_text().trimmed();

    // The document's rows as committed, in table order (a row not yet stored prints as it
    // was last committed).
    Cursor stored(doc.database(), QStringLiteral("GONGJUNG"), QStringLiteral("prt_gong_src"));
    QList<QList<Value>> rows;
    std::unique_ptr<Cursor> own = copy_document(stored, docuno);
    for (own->go_top(); !own->eof(); own->skip()) rows.append(own->scatter());
    const int n = int(rows.size());
    auto fill = [](Cursor& work, const QList<QList<Value>>& from) {
        work.zap();
        for (const QList<Value>& r : from) {
            work.append_blank();
            work.gather(r);
        }
        work.go_top();
    };
    // The odd rows go to the first table, the even ones (or a blank entry) to the second;
    // each page prints the first row of both, so each page's pair is put there in turn, and
    // a document of more rows than one page holds goes on over further pages: a printed log
    // never loses a row.
    QList<QList<Value>> odd, even;
    for (int i = 0; i < n; ++i) (i % 2 == 0 ? odd : even).append(rows[i]);
    const int pages = std::max(1, int(odd.size()));
    PrintOutput out(mode, req);
    for (int page = 0; page < pages; ++page) {
        fill(*first, page < odd.size() ? QList<QList<Value>>{odd[page]} : QList<QList<Value>>{});
        fill(*second, page < even.size() ? QList<QList<Value>>{even[page]} : QList<QList<Value>>{});
        // A blank entry fills the page: its zeros are no readings and print blank.
        const int first_rows = first->reccount(), second_rows = second->reccount();
        if (first->reccount() == 0) first->append_blank();
        if (second->reccount() == 0) second->append_blank();
        first->go_top();
        second->go_top();
        ReportSource src;
        FilledRows a(*first, first_rows), b(*second, second_rows);
        src.beside = {&a, &b};
        src.values = s.names.resolver();
        out.put(compose(layout, src));
        clear_picture_cache();
    }
    out.finish();
    s.areas.select(1);
    locate_document(doc, docuno);
}

}  // namespace kv
