#include "screens/aggregate/newgr25.h"

#include "screens/aggregate/grading_sheet.h"
#include "shell/shell.h"

namespace kv {

Newgr25Screen::Newgr25Screen(QWidget* parent)
    : CoarseGradingScreen(QStringLiteral("NEWGR25"), QStringLiteral("굵은 골재 입도시험성적서"),
                          nipdo25_variant(), parent)
{
    sheet_->setGeometry(4, 180, 596, 262);
    init();
}

QString Newgr25Screen::verdict(const grading::Grading& g) { return grading::grading_verdict(g); }

void Newgr25Screen::fill_rows(const grading::Grading& g)
{
    for (int i = 0; i < int(g.rows.size()); ++i) {
        const grading::SieveResult& r = g.rows[size_t(i)];
        // Without a weighed sample there is nothing to show.
        if (clear_unweighed_row(i + 1)) continue;
        GradingSheet::set_number(sheet_->잔류율(i + 1), r.in_use ? r.retained_cum : 0);
        if (QLineEdit* pm = sheet_->통과량(i + 1))
            pm->setText(r.in_use ? r.passing_mass_text.trimmed() : QStringLiteral("0"));
    }
}

void Newgr25Screen::화면계산표시()
{
    Cursor& c = locate_document();
    globals().현레코드위치 = Value(c.recno());
    aagg_ = c.get(QStringLiteral("AGG")).to_text();
    show_fifth_sieve(aagg_);
    골재그래프표시();
    store_and_show();
}

}  // namespace kv
