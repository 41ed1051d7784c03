#include "framework/action_bar.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QStyle>

#include "framework/base_form.h"
#include "framework/commits.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

QString finame_text() { return globals().finame.to_text().trimmed().toUpper(); }

QString busy_message(const Cursor& c)
{
    return QStringLiteral("다른 컴퓨터에서 '%1' 표에 저장하고 있습니다.\r잠시 후 다시 입력하십시오.")
        .arg(c.table());
}

// A new document of a design-process screen's kind belongs to the design process itself.
void name_design_screen()
{
    if (finame_text().startsWith(QLatin1String("NASAT")))
        globals().finame = Value(QStringLiteral("NASATEST"));
}

bool has_field(const Cursor& c, const char* f) { return c.structure().position(QString::fromLatin1(f)) != 0; }

}  // namespace

const BarTips& bar_tips()
{
    static const BarTips tips{
        QStringLiteral("이곳을 클릭 하면 신규 데이타가 입력 됩니다.!!!"),
        QStringLiteral("이곳을 클릭 하면 결제란및 양식번호을 변경 할 수 있습니다"),
        QStringLiteral("맨 처음 데이타로 갑니다"),
        QStringLiteral("지금 바로 전 데이타로 갑니다"),
        QStringLiteral("지금 데이타의 다음 으로  갑니다"),
        QStringLiteral("맨 마지막 데이타로 갑니다"),
        QStringLiteral("이곳을 클릭 하면 작업을 종료 합니다"),
        QStringLiteral("이곳을 클릭 하면 인쇄를 시작 합니다"),
        QStringLiteral("이곳을 클릭 하면 불필요한 데이타를 한꺼번에 여러개를 삭제 할수 있습니다")};
    return tips;
}

// 입력 of the bars: the next number of today is formed and stored under the table lock, so
// that two PCs making a document at the same moment cannot take the same number.
void make_document(BaseForm* f, const std::function<void(Cursor& c, const QString& number)>& fill)
{
    Cursor& c = f->doc();
    shell().areas.select(1);
    const QDate today = fw_today();
    {
        TableLock lock(c);
        if (!lock.granted()) {
            messages().info(busy_message(c));
            return;
        }
        c.refresh();
        const std::optional<QString> number = next_document_number(c, today);
        if (!number) {
            messages().warn(day_full_message(today));
            return;
        }
        fill(c, *number);
        commit_or_keep(c, recomputed_fields(c));
    }
    shell().areas.select(1);
    f->refresh_record_list();
    f->update();
}

namespace {

// The standard icon that stands for a bar picture the program folder lacks.
const QHash<QString, QStyle::StandardPixmap>& standard_bar_icons()
{
    static const QHash<QString, QStyle::StandardPixmap> standard = {
        {QStringLiteral("app1.ico"), QStyle::SP_FileIcon},
        {QStringLiteral("info.ico"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("wztop.bmp"), QStyle::SP_MediaSkipBackward},
        {QStringLiteral("wzback.bmp"), QStyle::SP_MediaSeekBackward},
        {QStringLiteral("wznext.bmp"), QStyle::SP_MediaSeekForward},
        {QStringLiteral("wzend.bmp"), QStyle::SP_MediaSkipForward},
        {QStringLiteral("exit.ico"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("wzprint.bmp"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("del.bmp"), QStyle::SP_TrashIcon},
        {QStringLiteral("save.bmp"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("note14.ico"), QStyle::SP_FileDialogInfoView},
    };
    return standard;
}

}  // namespace

QIcon bar_icon(const QString& picture)
{
    // Every screen's bar shows the same few pictures: each is found and read once for the
    // program folder. (Kept to the end of the program, past the application object their
    // pictures need.)
    static auto* read = new QHash<QString, QIcon>;
    const QString key = has_shell() ? shell().program_folder() + QLatin1Char('\x1f') + picture : QString();
    if (!key.isEmpty())
        if (auto it = read->constFind(key); it != read->constEnd()) return *it;
    if (has_shell()) {
        try {
            const QString path = shell().resolve(QStringLiteral("bmpico\\") + picture);
            if (QFileInfo::exists(path)) return *read->insert(key, QIcon(path));
        } catch (const Error&) {
        }
    }
    const QIcon icon =
        QApplication::style()->standardIcon(standard_bar_icons().value(picture, QStyle::SP_FileIcon));
    if (!key.isEmpty()) read->insert(key, icon);
    return icon;
}

void prepare_bar_icons()
{
    for (auto it = standard_bar_icons().cbegin(); it != standard_bar_icons().cend(); ++it) bar_icon(it.key());
}

ButtonBar::ButtonBar(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    // The buttons take the bar's whole height: the screens give it the buttons' 50 pixels.
    lay->setContentsMargins(2, 0, 2, 0);
    lay->setSpacing(2);
}

QToolButton* ButtonBar::add(const QString& name, const QString& caption, const QString& picture,
                            const QString& tooltip, std::function<void()> action)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setIcon(bar_icon(picture));
    b->setIconSize(QSize(24, 24));
    b->setProperty("picture", QStringLiteral("bmpico\\") + picture);
    b->setToolTip(tooltip);
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(caption.isEmpty() ? QSize(40, 50) : QSize(58, 50));
    b->setFocusPolicy(Qt::StrongFocus);
    const QString step = name + QStringLiteral(".Click");
    connect(b, &QToolButton::clicked, this, [step, action = std::move(action)] { guarded(step, action); });
    layout()->addWidget(b);
    buttons_.insert(name, b);
    order_.append(name);
    return b;
}

void ButtonBar::add_step_buttons(const std::array<QString, 4>& names)
{
    add(names[0], {}, QStringLiteral("wztop.bmp"), bar_tips().first, [this] { step(Step::First); });
    add(names[1], {}, QStringLiteral("wzback.bmp"), bar_tips().back, [this] { step(Step::Previous); });
    add(names[2], {}, QStringLiteral("wznext.bmp"), bar_tips().next, [this] { step(Step::Next); });
    add(names[3], {}, QStringLiteral("wzend.bmp"), bar_tips().end, [this] { step(Step::Last); });
}

void ButtonBar::add_reference_button(const QString& name)
{
    QToolButton* ref = add(name, QStringLiteral("참고자료"), QStringLiteral("note14.ico"),
                           bar_tips().new_document, [this] { reference_text(); });
    ref->setFixedSize(66, 50);
    ref->setVisible(has_shell() && shows_reference(finame_text()));
    static_cast<QHBoxLayout*>(layout())->addStretch();
}

BaseForm* ButtonBar::form() const
{
    BaseForm* f = base_form_of(parentWidget());
    if (!f) throw Error(QStringLiteral("작업 단추가 서류 화면 위에 있지 않습니다"));
    return f;
}

bool ButtonBar::shows_reference(const QString& finame)
{
    static const QStringList screens = {"NEWGR25", "NEWGR5", "GUNIT",   "NO200",    "PYO",
                                        "PYO1",    "PYOCHK", "SAND",    "YUNSUK",   "AGG40",
                                        "ADREP",   "ANJUNG", "ANJUNG2", "YUHAE",    "CEREPORT",
                                        "LOS",     "JUMTO",  "YUM",     "XRSCHART", "XRSCHART1"};
    const QString name = finame.trimmed().toUpper();
    for (const QString& s : screens)
        if (name.startsWith(s)) return true;
    return false;
}

void ButtonBar::step(Step s)
{
    BaseForm* f = form();
    Cursor& c = f->doc();
    PubVar& g = globals();
    shell().areas.select(1);
    switch (s) {
        case Step::First:
            c.go_top();
            break;
        case Step::Previous:
            c.skip(-1);
            if (c.bof()) {
                c.go_top();
                messages().info(QStringLiteral("보고 계신것이 이미 첫번째 입니다!"));
            }
            break;
        case Step::Next:
            // Past the last record (a search found nothing) the pointer stays there.
            if (!c.eof()) {
                c.skip(1);
                if (c.eof()) {
                    messages().info(QStringLiteral("보고 계신것이 이미 마지막번째 입니다!"));
                    c.go_bottom();
                }
            }
            break;
        case Step::Last:
            c.go_bottom();
            break;
    }
    g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    const QString name = finame_text();
    if (name.startsWith(QLatin1String("GRADE")) || name.startsWith(QLatin1String("NEWGR"))) {
        f->골재그래프표시();
        f->화면계산표시();
    }
    if (s == Step::First || s == Step::Last) f->update();
    f->document_list()->take_focus();
    f->update();
}

void ButtonBar::approval()
{
    BaseForm* f = form();
    if (framework_services().결재난대화상자) framework_services().결재난대화상자(f);
    f->update();
}

void ButtonBar::delete_documents()
{
    BaseForm* f = form();
    if (framework_services().삭제대화상자) framework_services().삭제대화상자(f);
    f->update();
}

void ButtonBar::close_screen()
{
    BaseForm* f = form();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        sub->close();
    else
        f->close();
}

void ButtonBar::reference_text()
{
    BaseForm* f = form();
    if (framework_services().관련규격1) framework_services().관련규격1(f);
}

ActionBar::ActionBar(QWidget* parent) : ButtonBar(parent)
{
    setObjectName(QStringLiteral("작업버튼"));
    add(QStringLiteral("작업"), QStringLiteral("입력"), QStringLiteral("app1.ico"), bar_tips().new_document,
        [this] { new_document(); });
    add(QStringLiteral("결제"), QStringLiteral("결제"), QStringLiteral("info.ico"), bar_tips().approval,
        [this] { approval(); });
    add_step_buttons({QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command3"),
                      QStringLiteral("Command4")});
    add(QStringLiteral("종료"), QStringLiteral("종료"), QStringLiteral("exit.ico"), bar_tips().exit,
        [this] { close_screen(); });
    add(QStringLiteral("인쇄"), QStringLiteral("인쇄"), QStringLiteral("wzprint.bmp"), bar_tips().print,
        [this] { print(); });
    add(QStringLiteral("정리"), QStringLiteral("삭제"), QStringLiteral("del.bmp"), bar_tips().remove,
        [this] { delete_documents(); });
    add(QStringLiteral("Command5"), QStringLiteral("저장"), QStringLiteral("save.bmp"),
        bar_tips().new_document, [this] { save(); });
    add_reference_button(QStringLiteral("Command6"));
}

void ActionBar::new_document()
{
    BaseForm* f = form();
    make_document(f, [f](Cursor& c, const QString& number) {
        // Past the last record there is no document to copy: the new one is blank.
        if (c.eof())
            c.append_blank();
        else
            c.append_copy({QStringLiteral("DOCUNO")});
        c.set(QStringLiteral("DOCUNO"), number);
        if (finame_text() == QLatin1String("WCON") && has_field(c, "HON")) c.set(QStringLiteral("HON"), 1);
        f->new_row_made(c);
        name_design_screen();
    });
}

void ActionBar::print()
{
    BaseForm* f = form();
    Cursor& c = f->doc();
    globals().현레코드위치 = Value(c.recno());
    const QString name = finame_text();
    FrameworkServices& s = framework_services();
    if (name.startsWith(QLatin1String("NASATEST"))) {
        if (s.인쇄_nasa) s.인쇄_nasa(f);
    } else if (name.startsWith(QLatin1String("YNASATEST"))) {
        if (s.인쇄_ynasa) s.인쇄_ynasa(f);
    } else if (s.인쇄대화상자) {
        s.인쇄대화상자(f);
    }
}

void ActionBar::save()
{
    BaseForm* f = form();
    Cursor& c = f->doc();
    shell().areas.select(1);
    if (!c.eof() && has_field(c, "USE_CHK")) set_field(c, QStringLiteral("USE_CHK"), 0);
    commit_or_keep(c, recomputed_fields(c));
    const int r = int(globals().현레코드위치.to_number());
    if (r >= 1 && r <= c.reccount()) c.go_to(r);
    f->document_list()->take_focus();
}

AnalysisBar::AnalysisBar(QWidget* parent) : ButtonBar(parent)
{
    setObjectName(QStringLiteral("분석단추"));
    add(QStringLiteral("Command4"), QStringLiteral("입력"), QStringLiteral("app1.ico"),
        bar_tips().new_document, [this] { new_document(); });
    add(QStringLiteral("결제"), QStringLiteral("결제"), QStringLiteral("info.ico"), bar_tips().approval,
        [this] { approval(); });
    add_step_buttons({QStringLiteral("Command6"), QStringLiteral("Command7"), QStringLiteral("Command8"),
                      QStringLiteral("Command9")});
    add(QStringLiteral("Command10"), QStringLiteral("종료"), QStringLiteral("exit.ico"), bar_tips().exit,
        [this] { close_screen(); });
    add(QStringLiteral("Command11"), QStringLiteral("삭제"), QStringLiteral("del.bmp"), bar_tips().remove,
        [this] { delete_documents(); });
    add(QStringLiteral("Command12"), QStringLiteral("저장"), QStringLiteral("save.bmp"),
        bar_tips().new_document, [this] { save(); });
    add_reference_button(QStringLiteral("Command13"));
}

void AnalysisBar::new_document()
{
    make_document(form(), [](Cursor& c, const QString& number) {
        // The new chart document is a copy of the newest one, whatever was current; its
        // data rows are not copied.
        c.go_bottom();
        if (c.eof())
            c.append_blank();
        else
            c.append_copy({});
        c.set(QStringLiteral("DOCUNO"), number);
        name_design_screen();
    });
}

void AnalysisBar::save()
{
    BaseForm* f = form();
    Shell& s = shell();
    if (finame_text().contains(QLatin1String("CHART")))
        if (Cursor* rows = f->detail_rows()) commit_or_keep(*rows);
    Cursor& c = f->doc();
    s.areas.select(1);
    const QString wanted = globals().ddocuno.to_text().trimmed();
    c.locate(
        [&](const Cursor& row) { return row.get(QStringLiteral("DOCUNO")).to_text().trimmed() == wanted; });
    commit_or_keep(c, recomputed_fields(c));
    f->refresh_record_list();
    f->update();
}

}  // namespace kv
