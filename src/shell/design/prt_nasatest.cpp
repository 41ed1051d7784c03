#include "shell/design/prt_nasatest.h"

#include <QDir>
#include <QFile>

#include "base/error.h"
#include "base/numtext.h"
#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/print/area_places.h"
#include "shell/print/document_rows.h"
#include "shell/print/gul.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kKind = QStringLiteral("NASATEST");

// The values a page prints: the design process's when its last run was of `docuno`, blank
// for every one of its names otherwise; the globals and fields through the shell's names. The
// "모의 데이터" marks are those the printed record stores beside the figures it prints, whatever
// the last run gave.
NamedValues::Resolver page_values(const DesignProcess* process, const QString& docuno)
{
    const NamedValues::Resolver names = shell().names.resolver();
    if (!process) return names;
    const bool ours = process->state().valid && process->state().record.DOCUNO == docuno;
    const NamedValues::Resolver own = process->resolver();
    QHash<QString, Value> marks;
    if (const Cursor* doc = shell().areas.area(design_area::DOCUMENT))
        marks = design_mark_values(read_design_record(*doc));
    return [=](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        if (indices.isEmpty())
            if (const auto it = marks.constFind(name.toUpper()); it != marks.constEnd()) return *it;
        if (ours) {
            if (std::optional<Value> v = own(name, indices)) return v;
        } else if (process->names_value(name)) {
            return Value();
        }
        return names(name, indices);
    };
}

}  // namespace

QString design_print_refusal(const QString& docuno, bool designed, const QString& why)
{
    Cursor* doc = shell().areas.area(design_area::DOCUMENT);
    bool found = false;
    if (doc && !docuno.trimmed().isEmpty()) {
        CursorPlace here(*doc);
        found = locate_design_document(*doc, docuno);
    }
    if (!found)
        return QStringLiteral("인쇄할 설계서가 없습니다. 입력 단추로 설계서를 만든 뒤 인쇄 하십시오.");
    if (designed) return {};
    return QStringLiteral("설계서 %1에는 배합 설계 결과가 없어 인쇄하지 않습니다. ").arg(docuno.trimmed()) +
           (why.trimmed().isEmpty()
                ? QStringLiteral("배합명(배합번호와 규격)을 선택하고 설계조건을 입력 하십시오.")
                : why.trimmed());
}

QString nasa_print_refusal(const DesignProcess* process)
{
    const QString docuno = globals().ddocuno.to_text().trimmed();
    if (!process) return design_print_refusal(docuno, true, {});
    const DesignState& st = process->state();
    const bool designed = st.valid && st.record.DOCUNO == docuno;
    return design_print_refusal(docuno, designed,
                                st.docuno == docuno ? st.unfinished.join(QLatin1Char(' ')) : QString());
}

// The settings the page's print row keeps for its layout, on the working copy.
void apply_page_row_settings(Layout& lay, const QString& key)
{
    if (find_print_row(key)) {
        Cursor& seo = seo_area();
        const QString env = seo.get(QStringLiteral("PRTENV")).to_text();
        if (!env.trimmed().isEmpty()) lay.set_env_text(env);
        const QString footer = seo.get(QStringLiteral("PRTNAME")).to_text();
        if (!footer.trimmed().isEmpty() && lay.footer_height())
            lay.set_footer_height(int(text_value(footer)));
    }
    const QString printer = globals().lq1551.trimmed();
    if (!printer.isEmpty()) lay.set_device(printer);
}

QString page_working_copy(const QString& folder, int page)
{
    return QDir(folder).filePath(QStringLiteral("PRT_DOCU%1.layout").arg(page));
}

void remove_page_working_copy(const QString& folder, int page)
{
    const QString found = Layout::find(folder, QStringLiteral("PRT_DOCU%1").arg(page));
    if (!found.isEmpty()) QFile::remove(found);
}

QString nasa_page_key(int page) { return kKind + QString::number(page); }

int design_page_of(const QString& kind, int pages, const QString& key)
{
    const QString k = key.trimmed();
    if (!k.startsWith(kind, Qt::CaseInsensitive)) return 0;
    bool ok = false;
    const int n = k.mid(kind.size()).toInt(&ok);
    return ok && n >= 1 && n <= pages && k.mid(kind.size()) == QString::number(n) ? n : 0;
}

int nasa_page_of(const QString& key) { return design_page_of(kKind, kNasaPages, key); }

QString nasa_folder_name(int form)
{
    switch (form) {
        case 2:
            return QStringLiteral("wprint");
        case 3:
            return QStringLiteral("sprint");
        default:
            return QStringLiteral("print");
    }
}

QString nasa_folder(int form) { return shell().resolve(nasa_folder_name(form)); }

QString nasa_layout(int form, int page) { return Layout::find(nasa_folder(form), nasa_page_key(page)); }

void print_design_pages(int mode, int page, const DesignPages& set,
                        const std::function<NamedValues::Resolver(const QString&)>& values,
                        const PrintRequest& req)
{
    Shell& s = shell();
    PubVar& g = s.g;
    g.빈양식인쇄매수 = 0;
    const int first = page == 0 ? 1 : page, last = page == 0 ? set.pages : page;
    if (first < 1 || last > set.pages) throw Error(QStringLiteral("설계서에 %1페이지는 없습니다").arg(page));
    // Every page is there before the first prints: a set is never printed in part.
    for (int n = first; n <= last; ++n)
        if (set.layout(n).isEmpty())
            throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(set.key(n), set.folder));

    Cursor* doc = s.areas.area(design_area::DOCUMENT);
    const QString docuno = g.ddocuno.to_text().trimmed();
    if (!doc || docuno.isEmpty() || !locate_design_document(*doc, docuno))
        throw Error(QStringLiteral("인쇄할 설계서(%1)가 없습니다").arg(docuno));
    const NamedValues::Resolver page_names = values(docuno);
    // The screen printed from goes on where it stood (a page's fields and settings are read
    // by moving the areas' pointers).
    AreaPlaces places(s.areas);
    // The document's own rows, found through its number's index: a page costs the same
    // whatever the table holds, and no row of another document can reach it.
    const QList<int> recnos = document_rows(*doc, docuno);

    struct Restore {
        PubVar& g;
        QString kind;
        ~Restore()
        {
            g.finame = Value(kind);
            clear_picture_cache();
        }
    } restore{g, set.kind};

    PrintOutput out(mode, req, g.form_name.data());
    for (int n = first; n <= last; ++n) {
        const QString key = set.key(n);
        g.finame = Value(key);
        remove_page_working_copy(set.folder, n);
        const QString copy = page_working_copy(set.folder, n);
        Layout::copy_file(set.layout(n), copy);
        Layout lay = Layout::load(copy);
        apply_page_row_settings(lay, key);
        lay.shift(int(g.top_margin.to_number()), 0);
        lay.save(copy);

        s.areas.select(design_area::DOCUMENT);
        locate_design_document(*doc, docuno);
        g.현레코드위치 = doc->recno();
        CursorRows rows(*doc, recnos, doc->alias());
        ReportSource src;
        src.rows = &rows;
        src.values = page_names;
        out.put(compose(lay, src));
    }
    out.finish();
    remove_page_working_copy(set.folder, last);
}

void prt_nasatest(int mode, int page, const DesignProcess* process, const PrintRequest& req)
{
    const int form = int(globals().인쇄양식);
    DesignPages set;
    set.kind = kKind;
    set.folder = nasa_folder(form);
    set.pages = kNasaPages;
    set.key = nasa_page_key;
    set.layout = [form](int n) { return nasa_layout(form, n); };
    print_design_pages(
        mode, page, set, [process](const QString& docuno) { return page_values(process, docuno); }, req);
}

}  // namespace kv
