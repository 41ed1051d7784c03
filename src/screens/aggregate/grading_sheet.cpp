#include "screens/aggregate/grading_sheet.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/value_fields.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kTipA = QStringLiteral("여기를 마우스로 선택하면 계산결과와 그래프를 표시 합니다.!!.");
const QString kTipLimit = QStringLiteral("통과율 기준치를 입력 합니다!!");
const QString kTipProperty = QStringLiteral("여기를 클릭하면 계산및 합부 판정이 됩니다.!!!");

SheetProperty prop(const char* caption, const char* first, const char* second, const char* standard,
                   const char* stem, const char* standard_field, const char* mean, const char* verdict,
                   bool mean_click = true)
{
    const QString s = QString::fromLatin1(stem);
    return {QString::fromUtf8(caption),
            QString::fromUtf8(first),
            QString::fromUtf8(second),
            QString::fromUtf8(standard),
            s + u'1',
            s + u'2',
            QString::fromLatin1(standard_field),
            QString::fromUtf8(mean),
            QString::fromUtf8(verdict),
            mean_click};
}

QLabel* head(const QString& text, QWidget* parent, const QString& tip = {})
{
    auto* l = new BoxLabel(text, parent, kHeadFill, kHeadBorder);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedHeight(text.contains(u'\n') ? 30 : 17);
    if (!tip.isEmpty()) l->setToolTip(tip);
    return l;
}

QLabel* shown(QWidget* parent, const QString& name)
{
    auto* l = new BoxLabel(QString(), parent, kShownFill, kShownBorder);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A cell given the `shown` palette shows a value and takes none.
void cell_style(QLineEdit* e, const QPalette* shown = nullptr)
{
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedHeight(17);
    if (shown) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setPalette(*shown);
        // As the sheet's labels, the shown values keep the type of the sheet they were made on.
        e->setFont(e->font());
    }
}

// Runs `fn` at an event boundary: errors go to the error handler.
void guard(const QString& where, const std::function<void()>& fn)
{
    if (fn) guarded(where, fn);
}

}  // namespace

const SheetVariant& ipdo1_variant()
{
    static const SheetVariant v = [] {
        SheetVariant s;
        s.name = QStringLiteral("ipdo1");
        s.title = QStringLiteral("입도시험");
        s.row_captions = {"50mm", "40mm", "25mm", "20mm", "13mm", "10mm", "5mm", "2.5mm", "1.25mm", "PAN"};
        s.fifth_caption_label = 4;
        s.fifth_caption_name = QStringLiteral("Label22");
        s.pan_mass_mask = QStringLiteral("9999.9");
        // Whole-percent limit boxes (the default mask) over the kinds' one-decimal limits.
        s.limits_shown_to_mask = true;
        s.properties = {
            prop("절대건조밀도", "절건1", "절건2", "기절건", "JULGUN", "G_JGUN", "절건평", "절판"),
            prop("표면건조밀도", "표건1", "표건2", "기표건", "PYOGUN", "G_PGUN", "표건평", "표판"),
            prop("진   밀   도", "겉보기1", "겉보기2", "기겉보", "GUDBOGI", "G_GGUN", "겉평", "겉판"),
            prop("흡   수   율", "흡수1", "흡수2", "기흡수", "HUBSU", "G_HUB", "흡평", "흡판"),
            prop("단 위  질 량", "단위1", "단위2", "기단위", "DANWI", "G_DAN", "단위평", "단위판"),
            prop("0.08mm통과율", "체통과1", "체통과2", "기통과", "TONG", "G_TONG", "통과평", "체판"),
            prop("안   정   성", "안정성1", "안정성2", "기안정", "ANJUNG", "G_AN", "안정평", "안정판"),
            prop("점 토 덩어리", "점토1", "점토2", "기점토", "JUMTO", "G_JUM", "점평", "점토판"),
            prop("입형판정(실적률)", "실적율1", "실적율2", "기입형", "SILJUK", "G_IP", "실평", "실적판"),
            prop("마   모   율", "마모1", "마모2", "기마모", "MAMO", "G_MA", "마모평", "마모판"),
            prop("연 한  석 편", "석편1", "석편2", "기연석", "YUNSUK", "G_YUN", "석편평", "석편판", false),
        };
        return s;
    }();
    return v;
}

const SheetVariant& nipdo25_variant()
{
    static const SheetVariant v = [] {
        SheetVariant s;
        s.name = QStringLiteral("Nipdo251");
        s.title = QStringLiteral(" < 체 가 름 통 과 율 표 > ");
        s.row_captions = {"50mm", "40mm", "25mm", "20mm", "13mm", "10mm", "5mm", "2.5mm", "1.25mm", "PAN"};
        s.fifth_caption_label = 4;
        s.fifth_caption_name = QStringLiteral("Label22");
        s.pan_mass_mask = QStringLiteral("9999.9");
        s.limit_mask = QStringLiteral("999.9");
        s.test_columns = true;
        return s;
    }();
    return v;
}

QPalette shown_cell_palette()
{
    const QColor fill(0xf2, 0xf2, 0xf2);
    QPalette p;
    p.setColor(QPalette::Base, fill);
    p.setColor(QPalette::Window, fill);
    p.setColor(QPalette::Light, fill.lighter(115));
    p.setColor(QPalette::Midlight, fill.lighter(107));
    p.setColor(QPalette::Dark, fill.darker(150));
    p.setColor(QPalette::Shadow, fill.darker(300));
    return p;
}

BoxLabel::BoxLabel(const QString& text, QWidget* parent, const QColor& fill, const QColor& border,
                   int border_width)
    : QLabel(text, parent), fill_(fill), border_(border), border_width_(border_width)
{
    // The text keeps clear of the border, as a box drawn around it would leave it.
    setContentsMargins(border_width, border_width, border_width, border_width);
    // The type is the one of its place when it is made: a sheet set in a smaller type later
    // (the blended-grading panels) keeps its heads and values in the type they were laid
    // out for.
    setFont(font());
}

void BoxLabel::set_colours(const QColor& fill, const QColor& text)
{
    fill_ = fill;
    QPalette p;
    if (text.isValid()) p.setColor(QPalette::WindowText, text);
    setPalette(p);
    update();
}

void BoxLabel::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        const QRect r = rect();
        const int w = border_width_;
        p.fillRect(r, fill_);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), border_);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border_);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), border_);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border_);
    }
    QLabel::paintEvent(e);
}

MaskShownEdit::MaskShownEdit(const QString& field, QWidget* parent, int area, const QString& mask)
    : FieldEdit(field, parent, area, mask)
{
}

void MaskShownEdit::refresh()
{
    FieldEdit::refresh();
    const QString t = text().trimmed();
    if (t.isEmpty()) return;
    const int point = mask().indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(mask().size()) - point - 1;
    const double v = text_value(t);
    if (round_half_away(v, decimals) != v) return;
    setText(num_to_text(v, int(mask().size()) + 1, decimals).trimmed());
    setModified(false);
}

GradingSheet::GradingSheet(const SheetVariant& variant, QWidget* parent) : QFrame(parent), v_(variant)
{
    setObjectName(v_.name);
    build();
    focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && isAncestorOf(old) && !(now && isAncestorOf(now))) focus_left();
    });
}

GradingSheet::~GradingSheet()
{
    // Destroying the cells moves the focus after this part of the object is gone: the watch
    // must not reach it then.
    disconnect(focus_watch_);
}

void GradingSheet::set_number(QLineEdit* cell, double v, int decimals)
{
    if (!cell) return;
    cell->setText(num_to_text(v, 8, decimals).trimmed());
    cell->setModified(false);
}

QWidget* GradingSheet::member(const QString& name) const
{
    const QString key = name.toCaseFolded();
    if (members_.isEmpty())
        for (QWidget* w : findChildren<QWidget*>())
            if (const QString k = w->objectName().toCaseFolded(); !k.isEmpty() && !members_.contains(k))
                members_.insert(k, w);
    if (QWidget* w = members_.value(key); w && w->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return w;
    for (QWidget* w : findChildren<QWidget*>())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            members_.insert(key, w);
            return w;
        }
    return nullptr;
}

FieldEdit* GradingSheet::property_cell(const QString& name) const
{
    return dynamic_cast<FieldEdit*>(member(name));
}

QLabel* GradingSheet::property_label(const QString& name) const
{
    return qobject_cast<QLabel*>(member(name));
}

void GradingSheet::focus_left()
{
    // The limit edits of the kinds table are stored here; a row another PC changed meanwhile
    // is merged or asked about, and a table another PC holds keeps them for the next time.
    guard(QStringLiteral("ipdo.LostFocus"), [] {
        Shell& s = shell();
        const int was = s.areas.selected();
        if (Cursor* jong = s.areas.area(4); jong && jong->has_changes()) commit_or_keep(*jong);
        s.areas.select(was);
    });
}

void GradingSheet::build()
{
    setFrameShape(QFrame::StyledPanel);
    QFont f = font();
    f.setPointSizeF(8.5);
    setFont(f);
    // Rows touch, as the lines of a printed table do: the sheet keeps to the height its
    // screens give it when they are fitted to the main window's workspace.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(4);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(0);
    auto* title = new QLabel(v_.title, this);
    title->setAlignment(Qt::AlignCenter);
    QFont tf = f;
    tf.setBold(true);
    title->setFont(tf);
    QStringList heads = v_.heads;
    if (heads.isEmpty() && v_.test_columns)
        heads = {"체크기", "잔류량g", "잔류율%", "통과율%", "통과량g", "상한(%)", "하한(%)"};
    else if (heads.isEmpty())
        heads = {"체크기", "잔류량 (g)", "통과율(%)", "상한(%)", "하한(%)"};
    if (!v_.limit_columns) heads = heads.mid(0, heads.size() - 2);
    if (!v_.sieve_column) heads.removeFirst();
    const int cols = int(heads.size());
    const int first_col = v_.sieve_column ? 1 : 0;
    g->addWidget(title, 0, 0, 1, cols);
    for (int c = 0; c < cols; ++c) {
        const QString h = heads[c];
        g->addWidget(head(h, this,
                          h.startsWith(QStringLiteral("상한")) || h.startsWith(QStringLiteral("하한"))
                              ? kTipLimit
                              : (h.startsWith(QStringLiteral("잔류율")) ? kTipA : QString())),
                     1, c);
    }
    const QPalette shown_palette = shown_cell_palette();
    const int mass_area = v_.mass_alias.isEmpty() || !has_shell() ? 1 : shell().areas.area_of(v_.mass_alias);
    for (int i = 0; i < rows(); ++i) {
        const int n = i + 1;
        const int r = i + 2;
        if (v_.sieve_column) {
            auto* cap = head(v_.row_captions[i], this);
            if (i == v_.fifth_caption_label) cap->setObjectName(v_.fifth_caption_name);
            captions_ << cap;
            g->addWidget(cap, r, 0);
        }

        auto* mass = new FieldEdit(v_.mass_field + QString::number(n), this, mass_area);
        mass->setObjectName(QStringLiteral("남은량%1").arg(n));
        apply_input_mask(mass, i == rows() - 1 ? v_.pan_mass_mask : v_.mass_mask);
        mass->setToolTip(kTipA);
        mass->set_on_valid([this] { guard(QStringLiteral("남은량.Valid"), on_mass); });
        cell_style(mass);
        mass_ << mass;

        auto* pass = new InputBox(this);
        pass->setObjectName(QStringLiteral("통과율%1").arg(n));
        apply_input_mask(pass, QStringLiteral("999.9"));
        pass->setToolTip(kTipA);
        cell_style(pass);
        const bool pan = i == rows() - 1;
        // Only a typed percentage runs the back-calculation: the percentages shown are those
        // of the stored masses, and taking them back would round weighed masses to whole grams.
        connect(pass, &QLineEdit::editingFinished, this, [this, pass, pan] {
            if (!pass->isModified() && !v_.passing_asks_screen) return;
            pass->setModified(false);
            guard(QStringLiteral("통과율.Valid"), on_passing);
            if (pan && v_.test_columns && v_.limit_columns && v_.pan_passing_refreshes)
                guard(QStringLiteral("통과율.Valid"), on_mass);
        });
        passing_ << pass;

        int col = first_col;
        g->addWidget(mass, r, col++);
        if (v_.test_columns) {
            auto* rp = new QLineEdit(this);
            rp->setObjectName(QStringLiteral("잔류율%1").arg(n));
            cell_style(rp, &shown_palette);
            auto* pm = new QLineEdit(this);
            pm->setObjectName(QStringLiteral("통과량%1").arg(n));
            cell_style(pm, &shown_palette);
            retained_pc_ << rp;
            passing_mass_ << pm;
            g->addWidget(rp, r, col++);
            g->addWidget(pass, r, col++);
            g->addWidget(pm, r, col++);
        } else {
            g->addWidget(pass, r, col++);
        }
        if (!v_.limit_columns) continue;

        auto limit = [&](const QString& prefix, const QString& field) {
            FieldEdit* e = v_.limits_shown_to_mask
                               ? new MaskShownEdit(field + QString::number(n), this, 4, v_.limit_mask)
                               : new FieldEdit(field + QString::number(n), this, 4);
            e->setObjectName(prefix + QString::number(n));
            apply_input_mask(e, v_.limit_mask);
            e->set_on_valid([] {
                if (globals().sha_d.trimmed() != QLatin1String("C:")) sj_save();
            });
            cell_style(e);
            return e;
        };
        auto* up = limit(QStringLiteral("상한"), QStringLiteral("SA"));
        auto* low = limit(QStringLiteral("하한"), QStringLiteral("HA"));
        upper_ << up;
        lower_ << low;
        g->addWidget(up, r, col++);
        g->addWidget(low, r, col++);
    }
    const int r = rows() + 2;
    int at = 0;
    if (v_.sieve_column) g->addWidget(head(QStringLiteral("시료량"), this), r, at++);
    시료량 = new InputBox(this);
    시료량->setObjectName(QStringLiteral("시료량"));
    apply_input_mask(시료량, QStringLiteral("99999.9"));
    // The sample mass has no event of its own: a typed one is the total of the next
    // back-calculation from typed passings.
    cell_style(시료량);
    g->addWidget(시료량, r, at++);
    g->addWidget(head(v_.fm_caption, this), r, at++);
    조립율 = shown(this, QStringLiteral("조립율"));
    g->addWidget(조립율, r, at, 1, 2);
    g->setRowStretch(r + 1, 1);
    outer->addLayout(g);

    if (v_.properties.isEmpty()) return;

    auto* p = new QGridLayout;
    p->setHorizontalSpacing(2);
    p->setVerticalSpacing(0);
    auto* ptitle = new QLabel(QStringLiteral("검 사 항 목 별  시 험 결 과"), this);
    ptitle->setAlignment(Qt::AlignCenter);
    ptitle->setFont(tf);
    p->addWidget(ptitle, 0, 0, 1, 6);
    const QStringList pheads = v_.property_heads.isEmpty()
                                   ? QStringList{"항   목", "1 회", "2 회", "기준치", "평 균", "판 정"}
                                   : v_.property_heads;
    const std::array<int, 5>& place = v_.property_columns;
    for (int c = 0; c < pheads.size(); ++c) p->addWidget(head(pheads[c], this), 1, c);
    int row = 2;
    for (const SheetProperty& sp : v_.properties) {
        p->addWidget(head(sp.caption, this), row, 0);
        int col = 0;
        for (const auto& [name, field] :
             {std::pair{sp.first, sp.first_field}, std::pair{sp.second, sp.second_field},
              std::pair{sp.standard, sp.standard_field}}) {
            auto* e = new FieldEdit(field, this);
            e->setObjectName(name);
            e->setToolTip(kTipProperty);
            e->set_on_valid([this] { guard(QStringLiteral("ipdo.Valid"), on_property); });
            cell_style(e);
            e->setFixedWidth(64);
            p->addWidget(e, row, place[size_t(col++)]);
        }
        auto* mean = shown(this, sp.mean);
        mean->setToolTip(kTipProperty);
        mean->setFixedHeight(17);
        mean->setMinimumWidth(58);
        auto* verdict = shown(this, sp.verdict);
        verdict->setToolTip(kTipProperty);
        verdict->setFixedHeight(17);
        verdict->setMinimumWidth(58);
        p->addWidget(mean, row, place[3]);
        p->addWidget(verdict, row, place[4]);
        ++row;
    }
    p->setRowStretch(row, 1);
    outer->addLayout(p, 1);
}

}  // namespace kv
