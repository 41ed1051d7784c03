#pragma once
// The static-load check of the batching scales: the screen JUNG with its three pages (the
// aggregates, the cements and waters, the admixtures), and the older check jung1 / jung2 in
// which one document runs over two modal pages and lies in the program folder's KDBF\jung.
// One screen class serves all three: a screen is its pages (blocks of scales as data), the
// verdict words of its scales and where its table lies.
#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>

#include "base/value.h"
#include "calc/equipment/static_load.h"
#include "framework/base_form.h"
#include "screens/equipment/static_load_page.h"

class QPushButton;
class QVBoxLayout;

namespace kv {

class Cursor;

struct StaticLoadSpec {
    struct Page {
        QString button;  // the page button's caption; empty: the page has none
        QString name;    // the page container's name
        QList<LoadBlock> blocks;
    };
    struct Nav {
        QString caption, tooltip, opens;
        bool modal = false;  // the opened page holds the input until it is closed
    };
    QString screen;  // registered name
    QList<Page> pages;
    std::function<equipment::LoadWords(char letter)> words;
    // The older pages: the table of the program folder, opened without form_load, with the
    // program folder's people table in area 3 while the page is open.
    bool program_folder_table = false;
    bool search_box = true;
    QList<Nav> nav;
};

class StaticLoadScreen : public BaseForm {
public:
    explicit StaticLoadScreen(const StaticLoadSpec& spec, QWidget* parent = nullptr);
    ~StaticLoadScreen() override;

    void 화면계산표시() override;
    const StaticLoadSpec& spec() const { return spec_; }
    // Page n (1-based), null when there is none. A page is built the first time it is shown
    // or reached here: the screen opens on the first, and the others would cost as much
    // again to build and to refresh at every row change while nobody looks at them.
    StaticLoadPage* page(int n);
    // Shows page n (1-based), the others hidden, as its button does.
    void show_page(int n);
    // A report value of the last recompute (OG11, PG11 ...).
    QString report_value(const QString& name) const { return values_.value(name.toUpper()).to_text(); }
    // Clicks the navigation button of that caption.
    void navigate(const QString& caption);

protected:
    void unload() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    StaticLoadPage* build_page(int i);
    void load_program_folder_table();
    void go(const StaticLoadSpec::Nav& n);
    void restore_people();

    StaticLoadSpec spec_;
    QList<StaticLoadPage*> pages_;  // null: not built yet
    QList<QWidget*> first_focus_;   // each built page's first control in the focus order
    QVBoxLayout* page_column_ = nullptr;
    int first_page_item_ = 0;         // the pages' first place in page_column_
    QWidget* after_pages_ = nullptr;  // the first control after the pages, in the focus order
    int shown_page_ = 0;
    QHash<QString, QString> shown_values_;  // the last recompute's, for a page built later
    QList<equipment::Scale> scales_;
    QHash<QString, Value> values_;
    // The shared people table that area 3 held before the page took it.
    struct Held {
        std::shared_ptr<Database> db;
        QString table, alias, order;
        Buffering buffering = Buffering::Table;
    };
    std::unique_ptr<Held> held_man_;
};

StaticLoadSpec jung_spec();
StaticLoadSpec jung1_spec();
StaticLoadSpec jung2_spec();

void register_jung_screens();

}  // namespace kv
