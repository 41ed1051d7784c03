#include "framework/document_services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <optional>

#include "base/cp949.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/base_form.h"
#include "framework/document_number.h"
#include "framework/fixed_places.h"
#include "framework/input_box.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/services.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kInUse = QStringLiteral("USE_CHK");
// The settings table whose first row names the screens' background picture.
const QString kPictureTable = QStringLiteral("TDBF\\TIMEDBF");

bool has_field(const Cursor& c, const QString& f) { return c.structure().position(f) != 0; }

QString busy_message(const Cursor& c)
{
    return QStringLiteral("다른 컴퓨터에서 '%1' 표에 저장하고 있습니다.\r잠시 후 다시 하십시오.")
        .arg(c.table());
}

// The document screen that bears the name in finame: the current screen, else the newest
// open screen of that name.
BaseForm* screen_of_finame()
{
    Shell& s = shell();
    const QString name = s.g.finame.to_text().trimmed().toUpper();
    if (auto* f = qobject_cast<BaseForm*>(s.g.form_name.data()); f && f->screen_name() == name) return f;
    const QList<QWidget*> open = s.open_screens();
    for (int i = int(open.size()) - 1; i >= 0; --i) {
        if (auto* f = qobject_cast<BaseForm*>(open[i]); f && f->screen_name() == name) return f;
        for (BaseForm* f : open[i]->findChildren<BaseForm*>())
            if (f->screen_name() == name) return f;
    }
    return nullptr;
}

}  // namespace

QStringList recomputed_fields(const Cursor& c)
{
    if (!has_shell()) return {};
    if (auto* f = qobject_cast<BaseForm*>(shell().g.form_name.data()))
        if (f->screen_name().compare(c.alias(), Qt::CaseInsensitive) == 0) return f->computed_fields();
    for (QWidget* w : shell().open_screens()) {
        auto* f = qobject_cast<BaseForm*>(w);
        if (!f) f = w->findChild<BaseForm*>();
        if (f && f->screen_name().compare(c.alias(), Qt::CaseInsensitive) == 0) return f->computed_fields();
    }
    return {};
}

QSize document_screen_size(const QString& name)
{
    return name.contains(QLatin1String("NASATEST")) ? QSize(1050, 800) : QSize(1050, 700);
}

Cursor& open_document_area(const QString& table)
{
    Shell& s = shell();
    const QString name = table.trimmed().toUpper();
    // Whatever the areas hold of another screen is stored before they are taken.
    // A closing commit ends stored or discarded by the user's own answer.
    if (Cursor* old = s.areas.area(1))
        (void)commit_document(*old, CommitKind::Closing, recomputed_fields(*old));
    if (const int a = s.areas.area_of(name); a > 1) {
        (void)commit_document(*s.areas.area(a), CommitKind::Closing, recomputed_fields(*s.areas.area(a)));
        s.areas.close(a);
    }
    if (!s.kdbf) throw Error(QStringLiteral("KVQC_KDBF 데이터베이스가 열려 있지 않습니다"));
    Cursor& c = s.areas.use(1, s.kdbf, name, name, OpenMode::Shared);
    c.set_buffering(Buffering::Table);
    return c;
}

void form_load(QWidget* screen)
{
    Shell& s = shell();
    PubVar& g = s.g;
    const QString name = screen->objectName().trimmed().toUpper();
    g.form_name = screen;
    s.before_close = commit_pending_documents;
    screen->resize(document_screen_size(name));
    // Once: the picture does not depend on anything the load does before it.
    guarded(QStringLiteral("DO 화면선택 WITH THISFORM,0"), [&] { 화면선택(screen, 0); });
    const bool opened =
        guarded(QStringLiteral("USE (sha_d+'\\KVQC_KDBF!'+mname) ALIAS (mname) SHARED AGAIN"), [&] {
            Cursor& c = open_document_area(name);
            g.finame = c.alias().trimmed().toUpper();
        });
    if (!opened) return;
    guarded(QStringLiteral("DO gul"), [&] {
        if (framework_services().gul) framework_services().gul();
    });
    s.areas.select(1);
    Cursor* c = s.areas.area(1);
    if (!c) return;
    c->go_bottom();
    g.ddocuno = c->get(QStringLiteral("DOCUNO"));
    g.현레코드위치 = Value(c->recno());
}

CommitOutcome s_save()
{
    Shell& s = shell();
    s.areas.select(1);
    Cursor* c = s.areas.area(1);
    if (!c || !c->has_changes()) return CommitOutcome::Committed;
    TableLock lock(*c);
    if (!lock.granted()) return CommitOutcome::Pending;
    const CommitOutcome r = commit_document(*c, CommitKind::Running, recomputed_fields(*c));
    s.areas.select(1);
    return r;
}

void form_unload()
{
    Shell& s = shell();
    s.g.ssusu1 = 0;
    s.g.ssusu2 = 0;
    s.areas.select(1);
    Cursor* c = s.areas.area(1);
    if (!c) return;
    if (!c->eof() && has_field(*c, kInUse)) set_field(*c, kInUse, 0);
    (void)commit_document(*c, CommitKind::Closing, recomputed_fields(*c));
    s.areas.select(1);
}

void commit_pending_documents()
{
    if (!has_shell()) return;
    if (Cursor* c = shell().areas.area(1))
        (void)commit_document(*c, CommitKind::Closing, recomputed_fields(*c));
}

QString background_picture_of(const QString& etime)
{
    bool ok = false;
    const double n = etime.trimmed().toDouble(&ok);
    if (!ok || n != double(int(n)) || n < 1 || n > 16) return {};
    return QStringLiteral("bmpico\\pic%1.jpg").arg(int(n));
}

namespace {

// The first screen of a run runs much of Qt for the first time: the code of its line boxes,
// lists, buttons and bar, the style's drawing of each, the fonts at their fitted sizes and
// the glyphs drawn in them. A surface of the framework's controls, placed as the document
// screens place them, is fitted to the workspace, painted into a picture nobody sees and
// dropped: what Qt keeps of it is what that screen would otherwise make as it opens. It
// opens no table and leaves no control behind.
void rehearse_opening(const QSize& room)
{
    QWidget surface;
    auto* banner = new HeaderBanner(&surface);
    banner->setGeometry(kHeaderBannerPlace);
    auto* title = new QLabel(QStringLiteral("검사성적서"), &surface);
    QFont heading = title->font();
    heading.setPointSize(15);
    heading.setBold(true);
    title->setFont(heading);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(310, 36, 440, 30);
    (new SearchBox(&surface))->setGeometry(4, 36, 296, 30);
    (new NumberBox(&surface))->setGeometry(800, 36, 246, 30);
    auto* list = new QTableView(&surface);
    auto* rows = new QStandardItemModel(12, 3, list);
    rows->setHorizontalHeaderLabels(
        {QStringLiteral("서류번호"), QStringLiteral("시험일자"), QStringLiteral("배합")});
    for (int r = 0; r < rows->rowCount(); ++r)
        for (int c = 0; c < rows->columnCount(); ++c)
            rows->setItem(r, c, new QStandardItem(QString::number(20261201 + r * 10 + c)));
    list->setModel(rows);
    list->verticalHeader()->hide();
    list->setGeometry(4, 70, 340, 220);
    // A matrix of figures in the type and in the one a point smaller, under captions.
    QFont smaller = surface.font();
    smaller.setPointSizeF(smaller.pointSizeF() - 1);
    const QStringList captions = {QStringLiteral("구분"), QStringLiteral("설정"), QStringLiteral("계량"),
                                  QStringLiteral("오차"), QStringLiteral("판정"), QStringLiteral("적합"),
                                  QStringLiteral("부적"), QStringLiteral("하한"), QStringLiteral("상한")};
    for (int r = 0; r < captions.size(); ++r) {
        auto* caption = new QLabel(captions[r], &surface);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(350, 308 + r * 21, 44, 19);
        for (int c = 0; c < 18; ++c) {
            auto* box = new InputBox(&surface);
            if (r % 2) box->setFont(smaller);
            box->setText(QString::number((c + 1) * 123.45 - r, 'f', r % 3));
            box->setCursorPosition(0);
            box->setGeometry(394 + c * 36, 308 + r * 21, 34, 19);
        }
    }
    for (int c = 0; c < 6; ++c) {
        auto* box = new InputBox(&surface);
        box->setText(QStringLiteral("시험자 배합명 %1").arg(c));
        box->setGeometry(350 + c * 110, 98, 106, 26);
    }
    auto* codes = new QComboBox(&surface);
    codes->setEditable(true);
    codes->setGeometry(350, 70, 120, 26);
    (new QCheckBox(QStringLiteral("입도율자동계산"), &surface))->setGeometry(350, 182, 120, 24);
    (new QPushButton(QStringLiteral("연속입력"), &surface))->setGeometry(4, 614, 90, 26);
    (new ActionBar(&surface))->setGeometry(4, 646, 1042, 50);
    surface.resize(room);
    fit_fixed_places(&surface, document_screen_size(QString()));
    // Shown where nothing is put on the screen: its controls are polished and shown as a
    // screen's are, and nobody sees them or gives them the focus.
    surface.setAttribute(Qt::WA_DontShowOnScreen);
    surface.show();
    QImage picture(surface.size(), QImage::Format_ARGB32_Premultiplied);
    surface.render(&picture);
}

}  // namespace

void prepare_document_openings()
{
    (void)cp949_len(QStringLiteral("가"));
    if (!has_shell()) return;
    Shell& s = shell();
    try {
        // Read as a select, not in a work area: nothing is opened in the table's name.
        const std::unique_ptr<Cursor> t =
            Query::select(s.open_free_table(kPictureTable), QStringLiteral("SELECT ETIME FROM TIMEDBF"), {},
                          QStringLiteral("timedbf_ahead"));
        if (!t->eof()) {
            const QString file = background_picture_of(t->get(QStringLiteral("ETIME")).to_text());
            if (!file.isEmpty()) (void)QPixmap(s.resolve(file));
        }
    } catch (const Error&) {
        // The opening meets the same fault and reports it.
    }
    // A database's first select makes the views every select reads its tables through (a
    // view a table): made now, not by the first screen's code lists and searches.
    for (const std::shared_ptr<Database>& db : {s.kdbf, s.mdbf, s.sdbf}) {
        if (!db) continue;
        try {
            (void)Query::select(db, QStringLiteral("SELECT 1"), {}, QStringLiteral("views_ahead"));
        } catch (const Error&) {
            // The first select meets the same fault and reports it.
        }
    }
    if (QMdiArea* workspace = workspace_of(s.main_window.data()); workspace) {
        try {
            rehearse_opening(workspace->viewport()->size());
        } catch (const Error&) {
            // Nothing of it is needed: the first screen makes what it did not.
        }
    }
}

void 화면선택(QWidget* screen, int mode)
{
    Shell& s = shell();
    Cursor* t = s.areas.area(area::TIMEDBF);
    if (!t || t->alias().compare(QLatin1String("timedbf"), Qt::CaseInsensitive) != 0) {
        std::shared_ptr<Database> db = s.open_free_table(kPictureTable);
        t = &s.areas.use(area::TIMEDBF, db, QStringLiteral("TIMEDBF"), QStringLiteral("timedbf"),
                         OpenMode::Exclusive);
    }
    s.areas.select(area::TIMEDBF);
    t->go_top();
    if (mode == 1 && !t->eof() && framework_services().ask_picture) {
        if (const auto typed =
                framework_services().ask_picture(t->get(QStringLiteral("ETIME")).to_text(), screen))
            t->set(QStringLiteral("ETIME"), *typed);
    }
    const QString file = background_picture_of(t->get(QStringLiteral("ETIME")).to_text());
    if (!file.isEmpty() && screen) {
        const QPixmap picture(s.resolve(file));
        if (auto* f = qobject_cast<BaseForm*>(screen)) {
            f->set_background(picture, file);
        } else {
            QPalette p = screen->palette();
            p.setBrush(QPalette::Window, QBrush(picture));
            screen->setPalette(p);
            screen->setAutoFillBackground(true);
            screen->setProperty("picture", file);
        }
    }
    if (screen) screen->update();
}

void text_backcol(QWidget* screen)
{
    if (!screen) return;
    const QFont arial(QStringLiteral("Arial"), screen->font().pointSize());
    auto picture = [](const QString& file) { return shell().resolve(QStringLiteral("bmpico\\") + file); };
    struct ByCaption {
        const char* caption;
        const char* file;
    };
    static const ByCaption captions[] = {
        {"참고자료", "note14.ico"}, {"입력", "app1.ico"}, {"저장", "save.bmp"}, {"인쇄", "wzprint.bmp"},
        {"삭제", "del.bmp"},        {"결제", "info.ico"}, {"종료", "exit.ico"}};
    static const char* const kept[] = {"wztop.bmp", "wzback.bmp", "wznext.bmp", "wzend.bmp"};
    auto fonts_of_grid = [&](QTableView* v) {
        v->setFont(arial);
        v->horizontalHeader()->setFont(arial);
    };
    for (QObject* o : screen->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QCheckBox*>(w)) {
            b->setFont(arial);
            QString file;
            for (const ByCaption& c : captions)
                if (b->text().startsWith(QString::fromUtf8(c.caption))) {
                    file = QString::fromUtf8(c.file);
                    break;
                }
            const QString present = b->property("picture").toString();
            if (file.isEmpty())
                for (const char* k : kept)
                    if (present.contains(QLatin1String(k), Qt::CaseInsensitive))
                        file = QString::fromLatin1(k);
            if (!file.isEmpty()) {
                b->setProperty("picture", QStringLiteral("bmpico\\") + file);
                const QString path = picture(file);
                if (QFileInfo::exists(path)) b->setIcon(QIcon(path));
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)) {
            w->setFont(arial);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setFont(arial);
            const QString present = l->property("picture").toString();
            QString file;
            if (present.contains(QLatin1String("ZRT"), Qt::CaseInsensitive))
                file = QStringLiteral("ZRT.gif");
            else if (present.contains(QStringLiteral("배합설계자료입력1")))
                file = QStringLiteral("배합설계자료입력1_메뉴얼.jpg");
            if (!file.isEmpty()) {
                l->setProperty("picture", QStringLiteral("bmpico\\") + file);
                const QString path = picture(file);
                if (QFileInfo::exists(path)) l->setPixmap(QPixmap(path));
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setFont(arial);
            e->setFrame(true);
            e->setStyleSheet(QStringLiteral(
                "QLineEdit { background: rgb(255,255,255); border: 1px solid rgb(64,128,128); }"));
        } else if (auto* v = qobject_cast<QTableView*>(w)) {
            fonts_of_grid(v);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                page->setFont(arial);
                for (QObject* po : page->children()) {
                    if (auto* grid = qobject_cast<QTableView*>(po))
                        fonts_of_grid(grid);
                    else if (auto* label = qobject_cast<QLabel*>(po))
                        label->setFont(arial);
                }
            }
        }
    }
}

void sj_save() {}

void yun_input()
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor* cp = s.areas.area(1);
    if (!cp) throw Error(QStringLiteral("작업 영역 1에 서류 표가 열려 있지 않습니다"));
    Cursor& c = *cp;
    s.areas.select(1);
    const bool at_end = c.eof();
    g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    // A further row of a document keeps its number; a row without one starts a document,
    // whose number is formed under the table lock so that no other PC takes it meanwhile.
    const bool continues = g.ddocuno.to_number() != 0;
    std::optional<TableLock> lock;
    QString number;
    if (!continues) {
        lock.emplace(c);
        if (!lock->granted()) {
            messages().info(busy_message(c));
            return;
        }
        c.refresh();
        const std::optional<QString> n = next_document_number(c, fw_today());
        if (!n) {
            messages().warn(day_full_message(fw_today()));
            return;
        }
        number = *n;
    }
    if (at_end)
        c.append_blank();
    else
        c.append_copy({});
    if (!continues) c.set(QStringLiteral("DOCUNO"), number);
    if (BaseForm* f = screen_of_finame()) f->new_row_made(c);
    commit_or_keep(c, recomputed_fields(c));
    lock.reset();
    s.areas.select(1);
    if (BaseForm* f = screen_of_finame()) {
        f->refresh_record_list();
        f->update();
    }
}

}  // namespace kv
