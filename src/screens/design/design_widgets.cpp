#include "screens/design/design_widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "base/numtext.h"
#include "calc/design/record.h"
#include "framework/base_form.h"
#include "framework/commits.h"
#include "framework/generated_mark.h"
#include "framework/value_fields.h"
#include "shell/error_handler.h"
#include "shell/input_rule.h"
#include "shell/messages.h"

namespace kv {

DesignBox::DesignBox(const QString& field, QWidget* parent, int area, const QString& mask)
    : FieldEdit(field, parent, area, mask)
{
    // The box writes its field itself, and only what was typed.
    set_writes(false);
    after_ = [this] {
        if (BaseForm* f = base_form_of(this)) f->recompute();
    };
    set_on_valid([this] {
        store_typed();
        if (after_) after_();
    });
}

void DesignBox::set_shown_only()
{
    setReadOnly(true);
    after_ = nullptr;
}

void DesignBox::store_typed()
{
    if (!isModified() || isReadOnly()) return;
    setModified(false);
    Cursor* c = cursor();
    if (!row_for_typed(c, text())) {
        refresh();
        return;
    }
    const int pos = c->structure().position(field());
    if (!pos || !accept_text()) return;
    // The one input rule of every numeric box: a text that is no number is refused with its
    // message, and the field keeps what it held.
    const std::optional<Value> v = accept_typed(text(), c->structure().field(pos), mask());
    if (!v) {
        refresh();
        return;
    }
    set_field(*c, field(), *v);
    // A value the user typed is a measurement, whatever a generator had put there.
    if (const auto slot = design::mark_of_field(field()); slot && c->structure().position(slot->field)) {
        const QString marks = c->get(slot->field).to_text();
        set_field(*c, slot->field, design::with_mark(marks, slot->position, false));
    }
}

ShownBox::ShownBox(const QString& name, QWidget* parent, int width) : QLineEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setFixedWidth(width);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

MeanSpinner::MeanSpinner(const QString& name, QWidget* parent) : QDoubleSpinBox(parent)
{
    setObjectName(name);
    setToolTip(QStringLiteral("역삼각형을 아래위로 클릭하면 그만큼씩 평균값이 변한다"));
    setRange(0, 999.9);
    setDecimals(1);
    setSingleStep(1);
    // 0 stands for a batch without a mean: shown blank.
    setSpecialValueText(QStringLiteral(" "));
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedWidth(62);
}

void MeanSpinner::stepBy(int steps)
{
    QDoubleSpinBox::stepBy(steps);
    if (on_step && steps != 0)
        guarded(objectName() + QStringLiteral(".UpClick"), [&] { on_step(steps > 0); });
}

void MeanSpinner::show_mean(double v, bool present)
{
    const QSignalBlocker block(this);
    setValue(present ? v : 0);
}

void MeanSpinner::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        interpretText();
        if (on_typed) guarded(objectName() + QStringLiteral(".Valid"), [&] { on_typed(); });
        return;
    }
    QDoubleSpinBox::keyPressEvent(e);
}

QLabel* simulated_label(QWidget* parent, const QString& name)
{
    QLabel* l = place_simulated_label(parent, QRect(), name);
    QSizePolicy p = l->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    l->setSizePolicy(p);
    return l;
}

DesignChartBox::DesignChartBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DesignChartBox::show_chart(const QByteArray& bytes)
{
    bytes_ = bytes;
    chart_.reset();
    if (Chart::is_chart(bytes)) {
        try {
            chart_ = Chart::from_bytes(bytes);
        } catch (const Error&) {
            chart_.reset();
        }
    }
    update();
}

QRectF DesignChartBox::area() const { return QRectF(rect()).adjusted(1, 1, -1, -1); }

std::optional<QPointF> DesignChartBox::point_at(int k) const
{
    if (!chart_ || k < 1 || k > 4) return std::nullopt;
    const ChartLayout l = chart_->layout(area());
    const size_t series = k <= 3 ? 0 : 1, index = k <= 3 ? size_t(k - 1) : 3;
    if (l.series.size() <= series || l.series[series].points.size() <= index) return std::nullopt;
    return l.series[series].points[index];
}

void DesignChartBox::press(const QPointF& at)
{
    selected_ = 0;
    for (int k = 1; k <= 4 && !selected_; ++k)
        if (const auto p = point_at(k);
            p && std::fabs(p->x() - at.x()) <= 3 && std::fabs(p->y() - at.y()) <= 3)
            selected_ = k;
}

void DesignChartBox::release(const QPointF& at)
{
    const int k = selected_;
    selected_ = 0;
    if (!k || !chart_ || !on_drag) return;
    // Only the height counts: the strength at the release, on the chart's own scale.
    const ChartLayout l = chart_->layout(area());
    const QPointF low = chart_->map(l.x_from, l.y_from, area()), high = chart_->map(l.x_from, l.y_to, area());
    if (low.y() == high.y()) return;
    const double strength = l.y_from + (low.y() - at.y()) / (low.y() - high.y()) * (l.y_to - l.y_from);
    guarded(objectName() + QStringLiteral(".MouseUp"), [&] { on_drag(k, round_half_away(strength, 1)); });
}

void DesignChartBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (chart_) chart_->render(p, area());
    p.setPen(QColor(64, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DesignChartBox::mousePressEvent(QMouseEvent* e)
{
    if (!on_drag) {
        QWidget::mousePressEvent(e);
        return;
    }
    press(e->position());
    e->accept();
}

void DesignChartBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (!on_drag) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    release(e->position());
    e->accept();
}

}  // namespace kv
