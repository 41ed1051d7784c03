#include "screens/mix/mixbrow.h"

#include <QHash>
#include <QHeaderView>
#include <QVBoxLayout>

#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

std::function<void(MixBrowse&)>& hook()
{
    static std::function<void(MixBrowse&)> h;
    return h;
}

// The column map's gravel slots, copied into chg1..chg4 as the lists do when they open.
std::array<int, 4> read_chg()
{
    PubVar& g = globals();
    std::array<int, 4> chg{0, 0, 0, 0};
    if (Cursor* pp = shell().areas.area(mix_area::PP)) {
        CursorPlace keep(*pp);
        pp->go_top();
        if (!pp->eof())
            for (int i = 0; i < 4; ++i) chg[i] = int(pp->get(QStringLiteral("G%1").arg(i + 1)).to_number());
    }
    g.chg1 = chg[0];
    g.chg2 = chg[1];
    g.chg3 = chg[2];
    g.chg4 = chg[3];
    return chg;
}

QList<GridColumn> material_columns(const Cursor& c, int adm_width)
{
    Q_UNUSED(adm_width);
    QList<GridColumn> cols;
    const std::array<QString, 4> g = gravel_fields(c.structure(), read_chg());
    // Quantities show in the list's five characters: whole kilograms, admixtures to 0.01.
    const QString kg = QStringLiteral("99999"), adm = QStringLiteral("999.99");
    for (int i = 0; i < 4; ++i) cols << GridColumn{QStringLiteral(" G%1 ").arg(i + 1), g[i], kg};
    cols << GridColumn{QStringLiteral(" S1 "), QStringLiteral("SAND"), kg}
         << GridColumn{QStringLiteral(" S2 "), QStringLiteral("SAND2"), kg}
         << GridColumn{QStringLiteral(" S3 "), QStringLiteral("SAND3"), kg}
         << GridColumn{QStringLiteral(" C1 "), QStringLiteral("CEMENT"), kg}
         << GridColumn{QStringLiteral(" C2 "), QStringLiteral("CEMENT2"), kg}
         << GridColumn{QStringLiteral(" C3 "), QStringLiteral("CEMENT3"), kg}
         << GridColumn{QStringLiteral(" W1 "), QStringLiteral("WATER"), kg}
         << GridColumn{QStringLiteral(" W2 "), QStringLiteral("WATER2"), kg};
    for (int i = 1; i <= 10; ++i)
        cols << GridColumn{QStringLiteral(" A%1 ").arg(i),
                           i == 1 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(i - 1), adm};
    return cols;
}

void order_by_setting(Cursor& c)
{
    define_mdesign_orders(c);
    c.set_order(globals().코드순 == 1 ? QStringLiteral("코드순") : QStringLiteral("규격순"));
}

// The column arrangement the user last gave each list, kept for the run.
QHash<QString, QByteArray>& column_states()
{
    static QHash<QString, QByteArray> s;
    return s;
}

void run(MixBrowse& b)
{
    QHeaderView* h = b.grid()->horizontalHeader();
    h->setSectionsMovable(true);
    if (column_states().contains(b.objectName())) h->restoreState(column_states().value(b.objectName()));
    if (hook())
        hook()(b);
    else
        b.exec();
    column_states().insert(b.objectName(), h->saveState());
}

}  // namespace

QList<GridColumn> MixBrowse::query_columns(const Cursor& c)
{
    QList<GridColumn> cols{
        {QStringLiteral("종류"), QStringLiteral("MSX")},  {QStringLiteral("코드"), QStringLiteral("CODE")},
        {QStringLiteral("골재"), QStringLiteral("GMAX")}, {QStringLiteral("강도"), QStringLiteral("HCGD")},
        {QStringLiteral("슬럼"), QStringLiteral("SLMP")}, {QStringLiteral(" W/C% "), QStringLiteral("WC")},
        {QStringLiteral(" S/A% "), QStringLiteral("SA")}};
    return cols + material_columns(c, 6);
}

QList<GridColumn> MixBrowse::direct_columns(const Cursor& c)
{
    QList<GridColumn> cols = query_columns(c);
    cols[0].editable = false;
    cols << GridColumn{QStringLiteral("KS구분"), QStringLiteral("KS_GU")}
         << GridColumn{QStringLiteral(" 질량 "), QStringLiteral("UTW"), QStringLiteral("99999")};
    return cols;
}

MixBrowse::MixBrowse(Cursor& mdesign, Kind kind, QWidget* parent) : QDialog(parent), c_(mdesign), kind_(kind)
{
    setObjectName(kind == Kind::Query ? QStringLiteral("mixbrow") : QStringLiteral("mixbrow1"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const QString number =
        c_.eof() ? globals().mmsx.to_text().trimmed() : c_.get(QStringLiteral("MSX")).to_text().trimmed();
    if (kind == Kind::Query)
        setWindowTitle(QStringLiteral(" >   ") + globals().msx.trimmed() +
                       QStringLiteral(" 번 배합재료량 조회 < "));
    else
        setWindowTitle(QStringLiteral(" >   ") + number +
                       QStringLiteral(" 번 배합재료량 직접입력   [ F1=규격/코드,종료=ESC키 ]  < "));
    model_ = new CursorGridModel([this] { return &c_; },
                                 kind == Kind::Query ? query_columns(c_) : direct_columns(c_), this);
    grid_ = new CursorGrid(model_, this);
    grid_->horizontalHeader()->setDefaultSectionSize(52);
    grid_->setColumnWidth(0, 40);
    if (kind == Kind::DirectEntry) {
        // Appended rows start as copies of the row that was current (carry-forward).
        grid_->append_on_down = true;
        grid_->insert_on_right_click = false;
        grid_->on_insert = [this] {
            const int at = current_recno();
            if (at > 0) {
                c_.go_to(at);
                c_.append_copy({});
            } else {
                c_.append_blank();
                c_.set(QStringLiteral("MSX"), globals().mmsx);
            }
        };
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(grid_);
    // The size of the main window's workspace: the columns beyond it scroll.
    resize(960, 560);
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 1));
}

int MixBrowse::current_recno() const
{
    const QModelIndex i = grid_->currentIndex();
    if (!i.isValid()) return model_->rowCount() > 0 ? model_->recno_of(0) : 0;
    return model_->recno_of(i.row());
}

void MixBrowse::go_row(int row) { grid_->setCurrentIndex(model_->index(row, 1)); }

void mixbrow(QWidget* parent)
{
    Shell& s = shell();
    const int caller = s.areas.selected();
    Cursor* c = s.areas.area(mix_area::MDESIGN);
    if (!c) throw Error(QStringLiteral("작업 영역 50에 MDESIGN이 열려 있지 않습니다"));
    read_chg();
    // The list's edits wait in the table's buffer for the one store below: a row left in
    // the list is not written there and then, outside the lock. The table keeps the
    // buffering every other reader of the area relies on.
    const Buffering was = c->buffering();
    if (was != Buffering::None) c->set_buffering(Buffering::Table);
    order_by_setting(*c);
    c->go_top();
    int recno = 0;
    {
        MixBrowse b(*c, MixBrowse::Kind::Query, parent);
        run(b);
        recno = b.current_recno();
    }
    if (recno == 0 || c->count_visible() == 0) {
        // Nothing to choose: the shared table gets no row without a mix number or code, and
        // the caller finds the table past its end.
        c->go_bottom();
        if (!c->eof()) c->skip();
    } else {
        c->go_to(recno);
        double utw = 0;
        for (const char* f : {"G25", "G19", "G40", "G13", "SAND", "SAND2", "SAND3", "WATER", "WATER2",
                              "CEMENT", "CEMENT2", "CEMENT3"})
            utw += c->get(QString::fromLatin1(f)).to_number();
        if (c->get(QStringLiteral("UTW")).to_number() != utw || c->get(QStringLiteral("UTW")).is_null())
            c->set(QStringLiteral("UTW"), Value(utw));
    }
    // What the user changed in the list and the chosen row's unit mass are stored under a
    // lock on the whole table; a table another PC holds keeps them pending for the next store.
    if (c->has_changes()) commit_or_keep(*c);
    if (was != Buffering::None) c->set_buffering(was);
    if (caller > 0) s.areas.select(caller);
}

void mixbrow1(QWidget* parent)
{
    Shell& s = shell();
    const int caller = s.areas.selected();
    Cursor* c = s.areas.current();
    // The caller leaves the specified-mix table selected; where another table was left there
    // (the print settings, which every screen's load selects last), area 50's is the one.
    auto specified_mix = [](const Cursor* t) {
        return t && t->structure().position(QStringLiteral("CODE")) != 0 &&
               t->structure().position(QStringLiteral("MSX")) != 0;
    };
    if (!specified_mix(c)) c = s.areas.area(mix_area::MDESIGN);
    if (!c) throw Error(QStringLiteral("작업 영역 50에 MDESIGN이 열려 있지 않습니다"));
    order_by_setting(*c);
    const QString mmsx = globals().mmsx.to_text().trimmed();
    select_mix_number(*c, mmsx);
    c->go_top();
    int recno = 0;
    {
        MixBrowse b(*c, MixBrowse::Kind::DirectEntry, parent);
        run(b);
        recno = b.current_recno();
    }
    // Direct entry keeps the rows as edited: they are what the user typed.
    if (caller > 0) s.areas.select(caller);
    select_mix_number(*c, mmsx);
    commit_or_keep(*c);
    c->go_top();
    if (recno > 0) c->go_to(recno);
}

namespace {

TypeParts split_type(const QString& t)
{
    TypeParts p;
    const int p1 = int(t.indexOf(QLatin1Char('-')));
    if (p1 < 0) return p;
    p.골재크기 = t.left(p1).trimmed();
    const int p2 = int(t.indexOf(QLatin1Char('-'), p1 + 1));
    if (p2 < 0) return p;
    p.강도 = t.mid(p1 + 1, p2 - p1 - 1).trimmed();
    p.N강도 = QString(p.강도).remove(QStringLiteral("휨")).trimmed();
    p.슬럼프 = t.mid(p2 + 1).trimmed();
    return p;
}

}  // namespace

TypeParts 배합분리(const QString& t)
{
    const TypeParts p = split_type(t);
    // Published under their names too, for the layouts and screens that read them so.
    if (has_shell()) {
        PubVar& g = globals();
        g.STYPE_골재크기 = p.골재크기;
        g.STYPE_강도 = p.강도;
        g.STYPE_N강도 = p.N강도;
        g.STYPE_슬럼프 = p.슬럼프;
    }
    return p;
}

void set_mixbrow_hook(std::function<void(MixBrowse&)> h) { hook() = std::move(h); }

}  // namespace kv
