#include "screens/fresh/fresh_chart.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QPixmapCache>
#include <QVBoxLayout>

#include "chart/chart.h"
#include "shell/commits.h"
#include "shell/shell.h"

namespace kv {

Cursor& open_chart_table(int area, const FreeTableDef& def)
{
    Shell& s = shell();
    Cursor* open = s.areas.area(area);
    if (open && open->alias().compare(def.def.name, Qt::CaseInsensitive) == 0) return *open;
    const int was = s.areas.selected();
    std::shared_ptr<Database> db = s.open_free_table(def.path);
    if (!db->has_table(def.def.name)) db->ensure(def.def);
    Cursor& c = s.areas.use(area, db, def.def.name, def.def.name, OpenMode::Exclusive);
    c.go_top();
    // An installation whose table lost its row or its objects gets them back as shipped.
    if (c.eof()) {
        c.append_blank();
        if (!def.first_rows.isEmpty()) c.gather(def.first_rows.first());
    }
    for (int pos = 1; pos <= c.structure().count(); ++pos) {
        const FieldDef& f = c.structure().field(pos);
        if (f.type != 'G' || Chart::is_chart(c.get(pos).to_binary())) continue;
        const QList<Value> first = def.first_rows.isEmpty() ? QList<Value>() : def.first_rows.first();
        if (pos - 1 < first.size()) c.set(pos, first[pos - 1]);
    }
    if (c.has_changes()) commit_or_keep(c);
    c.go_top();
    s.areas.select(was);
    return c;
}

void feed_chart(Cursor& table, const QStringList& fields, const QString& tsv, const Value& docuno)
{
    table.go_top();
    if (table.eof()) return;
    if (!docuno.is_null() && table.get(QStringLiteral("DOCUNO")) != docuno)
        table.set(QStringLiteral("DOCUNO"), docuno);
    for (const QString& f : fields) {
        const QByteArray bytes = table.get(f).to_binary();
        Chart chart = Chart::is_chart(bytes) ? Chart::from_bytes(bytes) : Chart();
        if (chart.data_tsv() == tsv && Chart::is_chart(bytes)) continue;
        chart.set_data_tsv(tsv);
        table.set(f, Value::binary(chart.to_bytes()));
    }
    if (table.has_changes()) commit_or_keep(table);
    table.go_top();
}

ChartView::ChartView(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setMinimumSize(320, 220);
    setFrameShape(QFrame::Panel);
    setAlignment(Qt::AlignCenter);
    setToolTip(QStringLiteral("두 번 누르면 크게 봅니다"));
}

void ChartView::show_chart(Cursor& table, const QString& field)
{
    table.go_top();
    chart_ = table.eof() ? QByteArray() : table.get(field).to_binary();
    draw();
}

void ChartView::draw()
{
    if (!Chart::is_chart(chart_)) {
        drawn_ = true;
        clear();
        return;
    }
    // The chart is drawn when the view is next painted, at the size it has then: a screen
    // being built, shown and laid out resizes it several times before it is seen, and a
    // hidden view is not painted at all. Meanwhile a blank picture of its size stands in
    // (what the view asks of its layout does not depend on it: sizeHint()).
    drawn_ = false;
    QPixmap blank(size());
    blank.fill(Qt::transparent);
    setPixmap(blank);
}

QSize ChartView::sizeHint() const { return minimumSizeHint(); }

QSize ChartView::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(frame, frame).expandedTo(minimumSize());
}

void ChartView::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    draw();
}

void ChartView::paintEvent(QPaintEvent* e)
{
    if (!drawn_) {
        drawn_ = true;
        // A chart's picture depends on its stored bytes and its size only: the same chart
        // shown again (the screen opened again on its document) is not drawn again.
        const QString key =
            QStringLiteral("kv-chart:%1:%2x%3")
                .arg(QString::fromLatin1(QCryptographicHash::hash(chart_, QCryptographicHash::Sha1).toHex()))
                .arg(width())
                .arg(height());
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap::fromImage(Chart::from_bytes(chart_).to_image(size()));
            QPixmapCache::insert(key, picture);
        }
        setPixmap(picture);
    }
    QLabel::paintEvent(e);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLabel::mouseDoubleClickEvent(e);
    if (!Chart::is_chart(chart_)) return;
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("그래프"));
    auto* lay = new QVBoxLayout(&d);
    auto* big = new QLabel(&d);
    big->setPixmap(QPixmap::fromImage(Chart::from_bytes(chart_).to_image(QSize(900, 600))));
    lay->addWidget(big);
    d.exec();
}

}  // namespace kv
