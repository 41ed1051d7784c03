/*
 * Sets out the shared header on a screen and withdraws the report values that screen installed.
 * build_form_header makes the widgets as children of the form, so the form owns them, and hands
 * three of them back through the reference parameters.
 */
#include "screens/fieldmix/form_header.h"

#include <QFont>
#include <QLabel>

#include "framework/banner.h"
#include "framework/fixed_places.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "shell/shell.h"

namespace kv {

QSize form_header_extent(const QSize& design) { return drawn_extent(design, kHeaderBannerPlace); }

void build_form_header(QWidget* form, const QString& heading, const QRect& list_at, SearchBox*& search,
                       NumberBox*& number, RecordList*& list)
{
    auto* banner = new HeaderBanner(form);
    banner->setGeometry(kHeaderBannerPlace);
    auto* title = new QLabel(heading, form);
    QFont hf = drawn_font(title);
    hf.setPointSize(15);
    hf.setBold(true);
    set_drawn_font(title, hf);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(310, 36, 440, 30);  // clear of the search box as it is fitted
    search = new SearchBox(form);
    search->setGeometry(4, 36, 296, 30);  // room for the hint beside the box
    number = new NumberBox(form);
    number->setGeometry(800, 36, 246, 30);
    list = new RecordList(form);
    list->setGeometry(list_at);
}

void release_screen_values(const QWidget* form)
{
    // The installed values are one set shared through the shell, so a closing screen clears them
    // just while it is still the current form. Without the comparison, a late destructor would
    // empty the names a newer screen has installed.
    if (has_shell() && globals().form_name == form) shell().names.clear_screen_values();
}

}  // namespace kv
