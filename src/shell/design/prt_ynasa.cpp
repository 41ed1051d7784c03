#include "shell/design/prt_ynasa.h"

#include <QDir>
#include <QFileInfo>

#include "base/error.h"
#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/design/prt_nasatest.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kKind = QStringLiteral("YNASATEST");

const QSet<QString>& report_names()
{
    static const QSet<QString> names = [] {
        QSet<QString> n;
        for (const QString& v : design::ynasa::variable_names()) n.insert(v.toUpper());
        for (int i = 1; i <= 12; ++i) n.insert(QStringLiteral("기준설명%1").arg(i));
        for (int i = 1; i <= 10; ++i) n.insert(QStringLiteral("NN%1").arg(i));
        return n;
    }();
    return names;
}

// The values a page prints: the report's when its last run was of `docuno`, blank for every
// one of its names otherwise; the globals and fields through the shell's names.
NamedValues::Resolver page_values(const YnasaReport* report, const QString& docuno)
{
    const NamedValues::Resolver names = shell().names.resolver();
    if (!report) return names;
    const bool ours = report->valid_for(docuno);
    const NamedValues::Resolver own = report->resolver();
    return [=](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        if (YnasaReport::names_value(name)) return ours ? own(name, indices) : std::optional<Value>(Value());
        return names(name, indices);
    };
}

}  // namespace

QString ynasa_page_key(int page) { return kKind + QString::number(page); }

int ynasa_page_of(const QString& key)
{
    const QString k = key.trimmed();
    if (!k.startsWith(kKind, Qt::CaseInsensitive)) return 0;
    bool ok = false;
    const int n = k.mid(kKind.size()).toInt(&ok);
    return ok && n >= 1 && n <= kYnasaPages && k.mid(kKind.size()) == QString::number(n) ? n : 0;
}

QString ynasa_folder() { return shell().resolve(QStringLiteral("print")); }
QString ynasa_saved_folder() { return shell().resolve(QStringLiteral("print\\FRX")); }
QString ynasa_layout(int page) { return Layout::find(ynasa_folder(), ynasa_page_key(page)); }

void YnasaReport::set(const QString& docuno, const design::ynasa::Output& out)
{
    valid_ = true;
    docuno_ = docuno.trimmed();
    failure_.clear();
    values_.clear();
    for (auto it = out.texts.begin(); it != out.texts.end(); ++it)
        values_.insert(it.key().toUpper(), Value(it.value()));
    // The two regression texts line by line, as a page prints one line per field.
    const auto split = [this](const QString& stem, const QString& text, int lines) {
        const QStringList parts = text.split(QChar(13));
        for (int i = 1; i <= lines; ++i) values_.insert(stem + QString::number(i), Value(parts.value(i - 1)));
    };
    split(QStringLiteral("기준설명"), out.texts.value(QStringLiteral("기준설명")), 12);
    split(QStringLiteral("NN"), out.texts.value(QStringLiteral("NN")), 10);
}

void YnasaReport::fail(const QString& docuno, const QString& message)
{
    valid_ = false;
    docuno_ = docuno.trimmed();
    failure_ = message.trimmed().isEmpty() ? QStringLiteral("배합설계 계산이 실패했습니다") : message;
    values_.clear();
}

QString YnasaReport::failure(const QString& docuno) const
{
    return !valid_ && docuno_ == docuno.trimmed() ? failure_ : QString();
}

NamedValues::Resolver YnasaReport::resolver() const
{
    const QHash<QString, Value> v = values_;
    return [v](const QString& name, const QList<int>& indices) -> std::optional<Value> {
        if (!indices.isEmpty()) return std::nullopt;
        const auto it = v.find(name.toUpper());
        if (it == v.end()) return std::nullopt;
        return *it;
    };
}

bool YnasaReport::names_value(const QString& name) { return report_names().contains(name.toUpper()); }

void prt_ynasa(int mode, int page, const YnasaReport* report, const PrintRequest& req)
{
    Shell& s = shell();
    PubVar& g = s.g;
    g.빈양식인쇄매수 = 0;
    const QString folder = ynasa_folder();
    const int first = page == 0 ? 1 : page, last = page == 0 ? kYnasaPages : page;
    if (first < 1 || last > kYnasaPages)
        throw Error(QStringLiteral("설계서에 %1페이지는 없습니다").arg(page));
    for (int n = first; n <= last; ++n)
        if (ynasa_layout(n).isEmpty())
            throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(ynasa_page_key(n), folder));

    Cursor* doc = s.areas.area(design_area::DOCUMENT);
    const QString docuno = g.ddocuno.to_text().trimmed();
    if (!doc || docuno.isEmpty() || !locate_design_document(*doc, docuno))
        throw Error(QStringLiteral("인쇄할 설계서(%1)가 없습니다").arg(docuno));
    // A document whose calculation failed has no report of its own to print.
    if (report) {
        const QString failed = report->failure(docuno);
        if (!failed.isEmpty())
            throw Error(QStringLiteral("설계 계산이 되지 않아 인쇄할 수 없습니다: ") + failed);
    }

    struct Restore {
        PubVar& g;
        ~Restore()
        {
            g.finame = Value(kKind);
            clear_picture_cache();
        }
    } restore{g};

    PrintOutput out(mode, req, g.form_name.data());
    for (int n = first; n <= last; ++n) {
        const QString key = ynasa_page_key(n);
        g.finame = Value(key);
        remove_page_working_copy(folder, n);
        const QString copy = page_working_copy(folder, n);
        Layout::copy_file(ynasa_layout(n), copy);
        Layout lay = Layout::load(copy);
        apply_page_row_settings(lay, key);
        lay.shift(int(g.top_margin.to_number()), 0);
        lay.save(copy);

        s.areas.select(design_area::DOCUMENT);
        locate_design_document(*doc, docuno);
        g.현레코드위치 = doc->recno();
        CursorRows rows(*doc, doc->alias());
        ReportSource src;
        src.rows = &rows;
        src.condition = [docuno](const RowSource& r) {
            const std::optional<Value> v = r.field(QStringLiteral("DOCUNO"));
            return v && v->to_text().trimmed() == docuno;
        };
        src.values = page_values(report, docuno);
        out.put(compose(lay, src));
    }
    out.finish();
    remove_page_working_copy(folder, last);
    s.areas.select(design_area::DOCUMENT);
}

void ynasa_copy_defaults(bool save, int first, int last)
{
    const QString from_dir = save ? ynasa_folder() : ynasa_saved_folder();
    const QString to_dir = save ? ynasa_saved_folder() : ynasa_folder();
    QStringList sources;
    for (int n = first; n <= last; ++n) {
        const QString f = Layout::find(from_dir, ynasa_page_key(n));
        if (f.isEmpty())
            throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(ynasa_page_key(n), from_dir));
        sources << f;
    }
    if (!QDir().mkpath(to_dir)) throw Error(QStringLiteral("폴더를 만들 수 없습니다: ") + to_dir);
    for (const QString& f : sources) Layout::copy_file(f, QDir(to_dir).filePath(QFileInfo(f).fileName()));
}

}  // namespace kv
