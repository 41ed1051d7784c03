#include "framework/base_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>

#include "framework/document_services.h"
#include "framework/fixed_places.h"
#include "framework/quiet_accessibility.h"
#include "framework/record_list.h"
#include "framework/screen_teardown.h"
#include "framework/search_box.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The share each screen's fonts were last fitted to, at the size it was fitted at.
struct LastFit {
    QSize size;
    double share = 1.0;
};
QHash<QString, LastFit>& last_fits()
{
    static QHash<QString, LastFit> fits;
    return fits;
}

}  // namespace

BaseForm* base_form_of(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* f = qobject_cast<BaseForm*>(p)) return f;
    return nullptr;
}

BaseForm::BaseForm(const QString& name, QWidget* parent) : QWidget(parent), name_(name.trimmed().toUpper())
{
    quiet_accessibility();
    setObjectName(name_);
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A control of this screen that takes the focus while another screen holds work
    // area 1 brings this screen's table back first.
    focus_watch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { note_focus(now); });
}

BaseForm::~BaseForm()
{
    // The children's destruction moves the focus after this part of the object is gone: the
    // watch must not reach it then.
    disconnect(focus_watch_);
    // The screen's own part is gone already, and every handler that reaches it: what the box
    // being typed into holds is written before the document is stored, and nothing of the
    // screen runs while its children are destroyed. A screen that holds state of its own
    // begins its teardown in its own destructor, with the box's handlers.
    begin_teardown(this, Leaving::StoreOnly);
    if (!unloaded_) {
        unloaded_ = true;
        guarded(QStringLiteral("Unload"), [&] {
            if (has_shell() && owns_document_area()) unload();
        });
    }
    if (has_shell() && shell().g.form_name.data() == this) shell().g.form_name = nullptr;
}

void BaseForm::load(const Value& prt_jong, const Value& 검사종류)
{
    PubVar& g = globals();
    if (prt_jong != Value(false)) g.prt_jong = prt_jong;
    if (검사종류 != Value(false)) g.검사종류 = 검사종류;
    form_load(this);
    if (Cursor* c = shell().areas.area(1)) last_recno_ = c->recno();
}

void BaseForm::init()
{
    guarded(QStringLiteral("Init"), [&] {
        // Leaving the number box would focus the list as well: the list takes the focus once
        // here, so that the document is recomputed once.
        if (auto* box = findChild<NumberBox*>()) box->take_number();
        if (DocumentList* list = document_list()) list->take_focus();
    });
}

bool BaseForm::owns_document_area() const
{
    if (!has_shell()) return false;
    Cursor* c = shell().areas.area(1);
    return c && c->alias().compare(name_, Qt::CaseInsensitive) == 0;
}

Cursor& BaseForm::doc()
{
    if (!owns_document_area()) take_document_area();
    Cursor* c = shell().areas.area(1);
    if (!c) throw Error(QStringLiteral("작업 영역 1에 '%1' 표가 열려 있지 않습니다").arg(name_));
    return *c;
}

Cursor& BaseForm::open_own_document_area() { return open_document_area(name_); }

void BaseForm::take_document_area()
{
    if (taking_) throw Error(QStringLiteral("'%1' 표를 작업 영역 1에 열 수 없습니다").arg(name_));
    taking_ = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{taking_};
    Shell& s = shell();
    Cursor& c = open_own_document_area();
    if (last_recno_ >= 1 && last_recno_ <= c.reccount())
        c.go_to(last_recno_);
    else
        c.go_bottom();
    s.g.finame = c.alias().trimmed().toUpper();
    s.g.form_name = this;
    s.g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    s.g.현레코드위치 = Value(c.recno());
    if (auto* list = dynamic_cast<DocumentList*>(findChild<QWidget*>(name_))) list->reload();
}

void BaseForm::note_focus(QWidget* now)
{
    if (!now || unloaded_ || taking_ || !isAncestorOf(now) || owns_document_area()) return;
    guarded(QStringLiteral("GotFocus"), [&] { take_document_area(); });
}

DocumentList* BaseForm::document_list() const
{
    const QString name = has_shell() ? globals().finame.to_text().trimmed() : name_;
    for (QWidget* w : findChildren<QWidget*>(name.isEmpty() ? name_ : name, Qt::FindChildrenRecursively))
        if (auto* l = dynamic_cast<DocumentList*>(w)) return l;
    throw Error(QStringLiteral("화면 %1에 서류 목록 '%2'이(가) 없습니다").arg(name_, name));
}

void BaseForm::refresh_record_list()
{
    DocumentList* list = document_list();
    list->initialise();
    list->take_focus();
}

void BaseForm::show_current() { refresh_bound(this); }

void BaseForm::store_and_show()
{
    Cursor& c = doc();
    if (!c.eof() && c.structure().position(QStringLiteral("USE_CHK")))
        set_field(c, QStringLiteral("USE_CHK"), 1);
    const CommitOutcome r = s_save();
    show_current();
    if (auto* list = dynamic_cast<DocumentList*>(findChild<QWidget*>(name_))) list->show_current();
    // Another PC's values were brought in: the derived values follow them once more.
    if (r == CommitOutcome::Merged && recompute_depth_ < 2) {
        ++recompute_depth_;
        struct Down {
            int& d;
            ~Down() { --d; }
        } down{recompute_depth_};
        화면계산표시();
    }
}

void BaseForm::row_changed()
{
    if (tearing_down(this)) return;
    Cursor& c = doc();
    last_recno_ = c.recno();
    show_current();
    recompute();
}

void BaseForm::recompute()
{
    if (tearing_down(this)) return;
    ++recomputes_;
    guarded(QStringLiteral("THISFORM.화면계산표시"), [&] {
        doc();
        WidthReport too_wide;
        화면계산표시();
    });
}

void BaseForm::set_background(const QPixmap& picture, const QString& path)
{
    background_ = picture;
    background_path_ = path;
    scaled_for_ = QSize();
    update();
}

void BaseForm::unload() { form_unload(); }

void BaseForm::closeEvent(QCloseEvent* e)
{
    if (!unloaded_) {
        // The window's close box takes no focus, so the box the user is in was never left:
        // it is left now, as a click on 종료 leaves it, before what is pending is stored.
        leave_focused_box();
        unloaded_ = true;
        guarded(QStringLiteral("Unload"), [&] {
            if (owns_document_area()) unload();
        });
    }
    QWidget::closeEvent(e);
}

void BaseForm::leave_focused_box() { kv::leave_focused_box(this); }

void BaseForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_once_) return;
    shown_once_ = true;
    // The Init gave the record list the focus while the screen was still hidden, which does
    // not hold: the window would hand it to its first box, the search box, and the first
    // click elsewhere would run a search. The list takes it again now that it is shown.
    auto* list = dynamic_cast<QWidget*>(findChild<QWidget*>(name_));
    if (list && dynamic_cast<DocumentList*>(list)) list->setFocus(Qt::OtherFocusReason);
}

void BaseForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A screen drawn at fixed places on its form is fitted to the room it was given. A
    // sub-window maximised on showing, as one opened beside a maximised screen is, gives it
    // no room at first (a width and no height): fitted to that, every font would be made
    // smaller and made again at the room it then gets.
    if (!layout() && !size().isEmpty())
        last_fits().insert(name_, {size(), fit_fixed_places(this, document_screen_size(name_))});
}

void BaseForm::fit_fonts_ahead(const QSize& drawn)
{
    // The room a sub-window of the workspace gives the screen is the workspace's own.
    QMdiArea* workspace = workspace_of(parentWidget());
    if (!workspace) return;
    const QSize room = workspace->viewport()->size();
    const auto it = last_fits().constFind(name_);
    if (it != last_fits().cend() && it->size == room)
        kv::fit_fonts_ahead(this, it->share);
    else if (drawn.isValid() && !room.isEmpty())
        kv::fit_fonts_ahead(this, font_share(room, drawn));
}

void BaseForm::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && picks_background) {
        guarded(QStringLiteral("DO 화면선택 WITH THISFORM,1"), [&] { 화면선택(this, 1); });
        return;
    }
    QWidget::mousePressEvent(e);
}

void BaseForm::paintEvent(QPaintEvent* e)
{
    if (!background_.isNull()) {
        // Stretched over the whole screen, cut where its proportions differ.
        if (scaled_for_ != size()) {
            // Every screen of one picture opens at the size of the workspace: the picture
            // is scaled once for all of them, not at every opening.
            const QString key = QStringLiteral("kv-form-background-%1-%2x%3")
                                    .arg(background_.cacheKey())
                                    .arg(width())
                                    .arg(height());
            if (!QPixmapCache::find(key, &scaled_)) {
                scaled_ =
                    background_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                QPixmapCache::insert(key, scaled_);
            }
            scaled_for_ = size();
        }
        // The part to paint, sixteen rows at a time: clipped around the controls, a copy of
        // more rows is handed by the raster engine to its pool of threads, whose wake-ups
        // cost more than copying the rows on the spot.
        constexpr int kBand = 16;
        const int sx = (scaled_.width() - width()) / 2, sy = (scaled_.height() - height()) / 2;
        const QRect dirty = e->rect() & rect();
        QPainter p(this);
        for (int y = dirty.top(); y <= dirty.bottom(); y += kBand)
            p.drawPixmap(dirty.left(), y, scaled_, sx + dirty.left(), sy + y, dirty.width(),
                         std::min(kBand, dirty.bottom() + 1 - y));
    }
    QWidget::paintEvent(e);
}

}  // namespace kv
