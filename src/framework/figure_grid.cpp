#include "framework/figure_grid.h"

#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

#include "framework/fixed_places.h"
#include "framework/value_fields.h"
#include "table/table.h"

namespace kv {
namespace {

// The toolkit's margins of a line box's text inside its contents (fixed in the toolkit).
constexpr int kLineHorizontalMargin = 2;

class ModelBox : public QLineEdit {
public:
    using QLineEdit::initStyleOption;
    explicit ModelBox(QWidget* parent) : QLineEdit(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setTextMargins(0, 0, 0, 0);
        hide();
    }
};

}  // namespace

struct FigureGrid::Figure {
    QString field;
    QRect place;  // as drawn, on the surface
    bool fixed_height = false;
    bool hidden = false;
    QString text;
    std::unique_ptr<QTextLayout> layout;  // the text laid out in one line, as a line box lays it
    int line_height = 0;                  // of the line it stands in, with the layout
    // Shown by the screen, as a box's text is set: a text too wide for its box shows its
    // end, where the box's cursor is left; a field's text shows its start.
    bool shows_end = false;
};

FigureGrid::FigureGrid(QWidget* surface, const FigureLook& look)
    : QWidget(surface), look_(look), model_(new ModelBox(this))
{
    setFocusPolicy(Qt::NoFocus);
    model_->setReadOnly(look.read_only);
}

FigureGrid::~FigureGrid() = default;

void FigureGrid::add(const QString& name, const QString& field, const QRect& place, bool fixed_height)
{
    auto f = std::make_unique<Figure>();
    f->field = field;
    f->place = place;
    f->fixed_height = fixed_height;
    index_.insert(name, int(figures_.size()));
    figures_.push_back(std::move(f));
    drawn_ = drawn_.isNull() ? place : drawn_.united(place);
    setGeometry(fitted_place(parentWidget(), drawn_));
}

FigureGrid::Figure* FigureGrid::find(const QString& name) const
{
    const auto it = index_.constFind(name);
    return it == index_.cend() ? nullptr : figures_[size_t(*it)].get();
}

QString FigureGrid::text(const QString& name) const
{
    const Figure* f = find(name);
    return f ? f->text : QString();
}

QRect FigureGrid::place(const QString& name) const
{
    const Figure* f = find(name);
    return f ? place_of(*f).translated(pos()) : QRect();
}

void FigureGrid::set_figure_hidden(const QString& name, bool hidden)
{
    Figure* f = find(name);
    if (!f || f->hidden == hidden) return;
    f->hidden = hidden;
    update(place_of(*f));
}

bool FigureGrid::figure_hidden(const QString& name) const
{
    const Figure* f = find(name);
    return f && f->hidden;
}

void FigureGrid::show_text(const QString& name, const QString& text)
{
    Figure* f = find(name);
    if (!f) return;
    f->shows_end = true;
    set_text(*f, text);
}

void FigureGrid::refresh()
{
    Cursor* c = document_cursor(this);
    for (const std::unique_ptr<Figure>& f : figures_) {
        if (f->field.isEmpty()) continue;
        const int pos = c ? c->structure().position(f->field) : 0;
        const QString t = pos ? bound_text(c->get(pos), c->structure().field(pos)) : QString();
        set_text(*f, look_.trimmed ? t.trimmed() : t);
    }
}

void FigureGrid::set_text(Figure& f, const QString& text)
{
    if (f.text == text) return;
    f.text = text;
    f.layout.reset();
    update(place_of(f));
}

QRect FigureGrid::place_of(const Figure& f) const
{
    return fitted_place(parentWidget(), f.place, f.fixed_height).translated(-pos());
}

void FigureGrid::changeEvent(QEvent* e)
{
    // A new font lays every text out again.
    if (e->type() == QEvent::FontChange)
        for (const std::unique_ptr<Figure>& f : figures_) f->layout.reset();
    QWidget::changeEvent(e);
}

void FigureGrid::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    QStyleOptionFrame panel;
    static_cast<ModelBox*>(model_)->initStyleOption(&panel);
    // The palette as a shown box has it (the model, never shown, keeps the active colours).
    panel.palette = palette();
    const QFontMetrics fm = fontMetrics();
    for (const std::unique_ptr<Figure>& fp : figures_) {
        Figure& f = *fp;
        const QRect box = place_of(f);
        if (f.hidden || !e->region().intersects(box)) continue;
        p.save();
        p.translate(box.topLeft());
        panel.rect = QRect(QPoint(0, 0), box.size());
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, model_);
        if (!f.text.isEmpty()) {
            if (!f.layout) {
                f.layout = std::make_unique<QTextLayout>(f.text, font());
                QTextOption option = f.layout->textOption();
                option.setTextDirection(layoutDirection());
                option.setFlags(QTextOption::IncludeTrailingSpaces);
                f.layout->setTextOption(option);
                f.layout->beginLayout();
                f.layout->createLine();
                f.layout->endLayout();
                // A text reaching beyond the font's height (a tall glyph) is given its own.
                f.line_height = std::max(fm.height(), fm.boundingRect(f.text).height());
            }
            // The text's place in the box, as a line box without focus finds it with its
            // cursor at the start or the end of a text it was just given.
            const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, model_);
            p.setClipRect(r);
            const Qt::Alignment va = QStyle::visualAlignment(layoutDirection(), look_.alignment);
            const int h = f.line_height;
            int y = r.y() + (r.height() - h + 1) / 2;
            if (va & Qt::AlignTop)
                y = r.y() + 1;
            else if (va & Qt::AlignBottom)
                y = r.y() + r.height() - h - 1;
            const QRect line(r.x() + kLineHorizontalMargin, y, r.width() - 2 * kLineHorizontalMargin, h);
            const QTextLine tl = f.layout->lineAt(0);
            const int used = qRound(tl.naturalTextWidth()) + 1;
            int scroll = 0;
            if (used <= line.width()) {
                if (va & Qt::AlignRight)
                    scroll = used - line.width() + 1;
                else if (va & Qt::AlignHCenter)
                    scroll = (used - line.width()) / 2;
            } else if (f.shows_end) {
                scroll = qRound(tl.cursorToX(int(f.text.size()))) - line.width() + 1;
            }
            const QPoint at = line.topLeft() - QPoint(scroll, qRound(tl.ascent()) - fm.ascent());
            p.setPen(panel.palette.text().color());
            f.layout->draw(&p, at, {}, r);
        }
        p.restore();
    }
}

}  // namespace kv
