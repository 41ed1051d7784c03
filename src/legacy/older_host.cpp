#include "legacy/older_host.h"

#include <QVBoxLayout>

#include "framework/record_list.h"
#include "framework/value_fields.h"
#include "shell/error_handler.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::older {

CallLog* call_log_of(QWidget* from)
{
    for (QWidget* p = from; p; p = p->parentWidget())
        if (auto* log = dynamic_cast<CallLog*>(p)) return log;
    return nullptr;
}

void call_screen(QWidget* from, const QString& method)
{
    ScreenHooks* screen = screen_of(from);
    if (!screen) throw Error(QStringLiteral("%1 을(를) 부를 화면이 없습니다").arg(method));
    if (method == QStringLiteral("화면계산표시"))
        screen->화면계산표시();
    else if (method == QStringLiteral("골재그래프표시"))
        screen->골재그래프표시();
    else if (method == QStringLiteral("골재그래프표시1") || method == QStringLiteral("화면계산표시1"))
        screen->화면계산표시1();
    else if (method.compare(QLatin1String("GA_HAP"), Qt::CaseInsensitive) == 0)
        screen->ga_hap();
    else if (method.compare(QLatin1String("GA_HAP1"), Qt::CaseInsensitive) == 0)
        screen->ga_hap1();
    else
        throw Error(QStringLiteral("화면에 %1 이(가) 없습니다").arg(method));
}

void open_dialog(QWidget* from, const QString& name, const std::function<void()>& open)
{
    CallLog* log = call_log_of(from);
    if (log) log->note(QStringLiteral("dialog ") + name);
    if (log && log->stand_in(name)) return;
    if (open) open();
}

void run_procedure(QWidget* from, const QString& name, const std::function<void()>& run)
{
    CallLog* log = call_log_of(from);
    if (log) log->note(QStringLiteral("proc ") + name);
    if (log && log->stand_in(name)) return;
    if (run) run();
}

void focus_list(QWidget* from)
{
    BaseForm* form = base_form_of(from);
    if (!form) return;
    const QString name = globals().finame.to_text().trimmed();
    if (CallLog* log = call_log_of(from)) log->note(QStringLiteral("focus ") + name);
    form->document_list()->take_focus();
}

HostSetup& host_setup()
{
    static HostSetup setup;
    return setup;
}

QList<FieldDef> default_host_fields()
{
    auto c = [](const char* n, int w) { return FieldDef{QString::fromUtf8(n), 'C', w, 0}; };
    auto n = [](const char* name, int w, int d) { return FieldDef{QString::fromUtf8(name), 'N', w, d}; };
    auto d = [](const char* name) { return FieldDef{QString::fromUtf8(name), 'D', 8, 0}; };
    return {c("DOCUNO", 10), c("NAP", 40),      c("TYPE", 20),     c("AGG", 20),       c("TNO", 20),
            c("JONG", 20),   d("TDATE"),        d("CDATE"),        d("NDATE"),         d("NDATE1"),
            d("KDATE"),      d("JDATE"),        d("BDATE"),        c("LOT", 10),       c("MAN", 12),
            c("CMAN", 12),   c("HMAN", 12),     c("SANJI", 30),    c("NAP_CODE", 6),   c("SA_CODE", 4),
            c("J_CODE", 4),  c("M_CODE", 4),    c("C_CODE", 4),    c("H_CODE", 4),     c("BINDO", 8),
            c("GOMAN", 12),  c("CNO", 10),      c("YUPAN", 10),    n("YU_CODE", 2, 0), n("HON", 1, 0),
            n("YUM", 7, 4),  n("AIR", 5, 1),    n("ONDO", 5, 1),   n("M3", 5, 2),      n("H", 8, 1),
            n("HU", 4, 0),   n("HMULT", 2, 0),  n("HMULT1", 2, 0), n("HMULT2", 2, 0),  n("HMULT3", 2, 0),
            n("BP", 2, 0),   n("S21", 6, 1),    n("S22", 6, 1),    n("S23", 6, 1),     n("S71", 6, 1),
            n("S72", 6, 1),  n("S73", 6, 1),    n("S", 6, 3),      n("SL", 4, 0),      c("COM", 20),
            c("SUGU", 20),   n("USE_CHK", 1, 0)};
}

OlderHost::OlderHost(QWidget* parent) : BaseForm(host_setup().table, parent)
{
    const HostSetup& setup = host_setup();
    Shell& s = shell();
    if (s.kdbf && !s.kdbf->has_table(screen_name()))
        s.kdbf->ensure(
            TableDef{screen_name(), setup.fields.isEmpty() ? default_host_fields() : setup.fields});
    // What the classes open through the framework's slots is logged before it runs.
    kept_ = framework_services();
    FrameworkServices& fs = framework_services();
    auto wrap = [this](std::function<void(QWidget*)>& slot, const QString& name) {
        std::function<void(QWidget*)> inner = slot;
        slot = [this, inner, name](QWidget* screen) {
            note(QStringLiteral("dialog ") + name);
            if (stand_in(name)) return;
            if (inner) inner(screen);
        };
    };
    wrap(fs.인쇄대화상자, QStringLiteral("인쇄대화상자"));
    wrap(fs.인쇄_nasa, QStringLiteral("인쇄_nasa"));
    wrap(fs.인쇄_ynasa, QStringLiteral("인쇄_ynasa"));
    wrap(fs.결재난대화상자, QStringLiteral("결재난대화상자"));
    wrap(fs.삭제대화상자, QStringLiteral("삭제대화상자"));

    setWindowTitle(QStringLiteral("구형 화면 부품 시험"));
    set_window_kind(Window::Modeless);
    load(1, 2);
    resize(970, 680);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(2);
    bool has_list = false;
    for (const auto& [copy, name] : setup.classes) {
        QWidget* w = make_class(copy, name, this);
        placed_.append({name, w});
        lay->addWidget(w);
        if (dynamic_cast<DocumentList*>(w)) has_list = true;
    }
    TEXT1 = new QLineEdit(this);
    TEXT1->setObjectName(QStringLiteral("TEXT1"));
    TEXT2 = new QLineEdit(this);
    TEXT2->setObjectName(QStringLiteral("TEXT2"));
    lay->addWidget(TEXT1);
    lay->addWidget(TEXT2);
    // The classes give the focus to the list named like the table: a screen without an
    // older list of its own gets the current one.
    if (!has_list) {
        auto* list = new RecordList(this);
        list->setObjectName(screen_name());
        lay->addWidget(list, 1);
        list->initialise();
    }
    lay->addStretch();
    log.clear();
}

OlderHost::~OlderHost()
{
    // The slots go back as they were before the host wrapped them.
    FrameworkServices& fs = framework_services();
    fs.인쇄대화상자 = kept_.인쇄대화상자;
    fs.인쇄_nasa = kept_.인쇄_nasa;
    fs.인쇄_ynasa = kept_.인쇄_ynasa;
    fs.결재난대화상자 = kept_.결재난대화상자;
    fs.삭제대화상자 = kept_.삭제대화상자;
}

QWidget* OlderHost::placed(const QString& class_name) const
{
    for (const auto& [name, w] : placed_)
        if (name == class_name) return w;
    return nullptr;
}

bool OlderHost::stand_in(const QString& name)
{
    const HostSetup& setup = host_setup();
    return setup.stand_in && setup.stand_in(name);
}

Value* OlderHost::screen_variable(const QString& name)
{
    if (name.compare(QLatin1String("pan_yugi"), Qt::CaseInsensitive) == 0) return &pan_yugi;
    if (name.compare(QLatin1String("ptot_pan"), Qt::CaseInsensitive) == 0) return &ptot_pan;
    return nullptr;
}

// The host's methods only record that they were called; the recompute also stores the
// document, as every screen's does.
void OlderHost::화면계산표시()
{
    note(QStringLiteral("screen 화면계산표시"));
    store_and_show();
}
void OlderHost::골재그래프표시() { note(QStringLiteral("screen 골재그래프표시")); }
void OlderHost::화면계산표시1() { note(QStringLiteral("screen 골재그래프표시1")); }
void OlderHost::ga_hap() { note(QStringLiteral("screen GA_HAP")); }
void OlderHost::ga_hap1() { note(QStringLiteral("screen GA_HAP1")); }

void register_older_host()
{
    ScreenRegistry::add(QStringLiteral("older_host"), [](QWidget* parent) -> QWidget* {
        QWidget* w = nullptr;
        guarded(QStringLiteral("older_host"), [&] { w = new OlderHost(parent); });
        return w;
    });
}

}  // namespace kv::older
