#include "legacy/older_list.h"

#include <QFont>
#include <QHeaderView>

#include "framework/base_form.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv::older {

namespace {

bool begins(const QString& name, const QStringList& listed)
{
    for (const QString& l : listed)
        if (name.startsWith(l)) return true;
    return false;
}

const QStringList kBothFields = {"BAEHAP", "GCRE2", "HJBHAP", "STREP",  "NHJBHAP", "GCRE",
                                 "CUNIT",  "WCON",  "MTRUCK", "MISUNG", "WASH",    "BLTEST",
                                 "RCHK",   "RCHK1", "DONG",   "KANGDO", "STREP2"};

struct ScreenColumns {
    QStringList screens;
    QList<QPair<QString, QString>> cols;  // columns 2 to 5: field and heading; empty field keeps the default
};

const QList<ScreenColumns>& screen_layouts()
{
    static const QList<ScreenColumns> t = {
        {{"NASATEST"}, {{"TDATE", "시험일자"}, {"TYPE", "규격명"}, {}, {}}},
        {{"CMPT"}, {{"JONG", "종    류"}, {"TNO", "로트번호"}, {"TDATE", "시험일자"}, {"MAN", "시험자"}}},
        {{"CPKT"}, {{"NAP", "납품처"}, {"TYPE", "규    격"}, {"TNO", "로트번호"}, {"TDATE", "시험일자"}}},
        {{"GULGAE"}, {{"TNO", "로트번호"}, {"TDATE", "시험일자"}, {"MAN", "시험자"}, {}}},
        {{"DONG"}, {{"TNO", "로트번호"}, {"TYPE", "규 격 명"}, {"MAN", "시험자"}, {"TDATE", "시험일자"}}},
        {{"ADREP"}, {{"COM", "제조회사"}, {"TYPE", "규격명"}, {"TNO", "로트번호"}, {"TDATE", "시험일자"}}},
        {{"HEPT"}, {{"NAP", "납품처"}, {"JONG", "종    류"}, {"TNO", "로트번호"}, {"TYPE", "규격명"}}},
        {{"SUTEST", "UWAT"},
         {{"SUGU", "지하수종류"}, {"TNO", "로트번호"}, {"TDATE", "시험일자"}, {"MAN", "시험자"}}},
        {{"SUSU"}, {{"TNO", "로트번호"}, {"TDATE", "시험일자"}, {"MAN", "시험자"}, {"CMAN", "채취자"}}},
        {{"WPT"}, {{"HU", "FLOW 값"}, {"TNO", "로트번호"}, {"TDATE", "시험일자"}, {"MAN", "시험자"}}},
    };
    return t;
}

// The middle copy's own order keys of columns 2 and 3, which need not be what the column
// shows.
QString middle_order2(const QString& name)
{
    if (name.startsWith(QLatin1String("CMPT"))) return QStringLiteral("JONG");
    if (name.startsWith(QLatin1String("ADREP"))) return QStringLiteral("COM");
    if (begins(name, {"SUTEST", "UWAT"})) return QStringLiteral("SUGU");
    if (name.startsWith(QLatin1String("SUSU"))) return QStringLiteral("TNO");
    if (name.startsWith(QLatin1String("WPT"))) return QStringLiteral("HU");
    if (begins(name, {"WCON", "GONGJUNG", "MTRUCK", "MISUNG", "BLTEST", "IPTEST", "JUNG"}))
        return QStringLiteral("TDATE");
    return QStringLiteral("NAP");
}

QString middle_order3(const QString& name, const QString& default_bound, bool own_layout)
{
    static const QList<QPair<QStringList, QString>> keys = {
        {{"CMPT"}, "TNO"},   {{"HEPT"}, "JONG"}, {{"SUTEST", "UWAT"}, "TNO"},
        {{"SUSU"}, "TDATE"}, {{"WPT"}, "TNO"},   {{"ADREP"}, "TYPE"}};
    for (const auto& [screens, key] : keys)
        if (begins(name, screens)) return key;
    // A screen whose own layout bound the column keeps its order.
    if (own_layout) return {};
    return default_bound == kNoField ? QString() : default_bound;
}

}  // namespace

OlderListLayout older_list_layout(Copy copy, const QString& finame, const QStringList& fields)
{
    const QString name = finame.trimmed().toUpper();
    QStringList date_first = {"WCON", "GONGJUNG", "MTRUCK", "MISUNG", "BLTEST", "IPTEST"};
    if (copy == Copy::Oldest) date_first << QStringLiteral("JUNG");
    const bool dates = begins(name, date_first);

    QString col3 = kNoField;
    for (const QString& f : fields) {
        const QString u = f.toUpper();
        if (u.startsWith(QLatin1String("TYPE"))) {
            col3 = QStringLiteral("TYPE");
            break;
        }
        if (u.startsWith(QLatin1String("AGG"))) {
            col3 = begins(name, kBothFields) ? QStringLiteral("TYPE") : QStringLiteral("AGG");
            break;
        }
    }
    QList<ListColumn> cols = {
        {QStringLiteral("DOCUNO"), QStringLiteral("서류번호"), 65},
        dates ? ListColumn{QStringLiteral("TDATE"), QStringLiteral("시험일자"), 65}
              : ListColumn{QStringLiteral("NAP"), QStringLiteral("납 품 처"), 65},
        {col3, QStringLiteral("규 격 명"), 65},
        // The oldest copy heads column 4 of a date-first screen without giving it a field.
        dates ? ListColumn{copy == Copy::Oldest ? kNoField : QStringLiteral("NAP"),
                           QStringLiteral("납 품 처"), 65}
              : ListColumn{QStringLiteral("TDATE"), QStringLiteral("시험일자"), 65},
        {QStringLiteral("TNO"), QStringLiteral("로트번호"), 65},
    };
    const QString default_col3 = col3;
    bool own = false;
    for (const ScreenColumns& s : screen_layouts()) {
        if (!begins(name, s.screens)) continue;
        own = true;
        for (int i = 0; i < 4; ++i)
            if (!s.cols[i].first.isEmpty()) cols[i + 1] = {s.cols[i].first, s.cols[i].second, 65};
        break;
    }
    OlderListLayout out;
    out.columns = cols;
    auto shown = [](const ListColumn& c) { return c.field == kNoField ? QString() : c.field; };
    if (copy == Copy::Oldest)
        out.order_by = {QStringLiteral("DOCUNO"), shown(cols[1]), shown(cols[2])};
    else
        out.order_by = {QStringLiteral("DOCUNO"), middle_order2(name),
                        middle_order3(name, default_col3, own)};
    return out;
}

OlderRecordList::OlderRecordList(Copy copy, QWidget* parent) : RecordList(parent), copy_(copy)
{
    setObjectName(QStringLiteral("data_show"));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { guarded(QStringLiteral("Header.Click"), [&] { header_click(section); }); });
    initialise();
    mark_first_column();
    if (BaseForm* f = base_form_of(parentWidget())) f->setWindowTitle(QStringLiteral("Quarnel"));
}

// The set-up marks the first column light green, its heading black and nothing bold; that
// green is what it gets back when another column is marked.
void OlderRecordList::mark_first_column()
{
    looks_ = QList<Look>(5);
    marked_ = QStringLiteral("Column1");
    looks_[0].back = QColor(192, 220, 192);
    old_bcol_ = looks_[0].back;
    old_fcol_ = looks_[0].fore;
    look_changed();
}

QVariant OlderRecordList::column_look(int column, int role, bool heading) const
{
    if (column < 0 || column >= looks_.size()) return {};
    const Look& l = looks_[column];
    if (role == Qt::BackgroundRole && !heading) return l.back;
    if (role == Qt::ForegroundRole) return heading ? l.heading_fore : l.fore;
    if (role == Qt::FontRole && l.bold) {
        QFont f = font();
        f.setBold(true);
        return f;
    }
    return {};
}

QList<ListColumn> OlderRecordList::columns_for(const QString& name, const QStringList& fields) const
{
    return older_list_layout(copy_, name, fields).columns;
}

int OlderRecordList::width_for(const QString&) const { return 5 * 65; }

void OlderRecordList::header_click(int column)
{
    if (column < 0 || column > 2) return;
    BaseForm* f = base_form_of(parentWidget());
    if (!f) return;
    // The column marked before gets its saved colours back; the clicked one is marked
    // (saving white to give back) and painted as the ordering column: yellow, bold, its
    // heading red and bold.
    const int before = marked_.mid(6).toInt() - 1;
    if (before >= 0 && before < looks_.size()) {
        looks_[before].back = old_bcol_;
        looks_[before].heading_fore = old_fcol_;
        looks_[before].bold = false;
    }
    marked_ = QStringLiteral("Column%1").arg(column + 1);
    old_bcol_ = QColor(255, 255, 255);
    old_fcol_ = looks_[column].fore;
    looks_[column].back = QColor(255, 255, 0);
    looks_[column].heading_fore = QColor(255, 0, 0);
    looks_[column].bold = true;
    look_changed();
    Cursor& c = f->doc();
    shell().areas.select(1);
    const QString field =
        older_list_layout(copy_, globals().finame.to_text(), c.structure().names()).order_by.value(column);
    if (field.isEmpty() || !c.structure().position(field)) return;
    const int here = c.eof() ? 0 : c.recno();
    const QString order = QStringList{"docu_idx", "NAP_idx", "TYPE_idx"}.at(column);
    c.define_order(order, [field](const Cursor& r) {
        const Value v = r.get(field);
        if (v.type() == ValueType::Date) return v.to_date().toString(QStringLiteral("yyyyMMdd"));
        if (v.type() == ValueType::Number)
            return QStringLiteral("%1").arg(v.to_number() + 1e12, 24, 'f', 6, QLatin1Char('0'));
        return v.to_text();
    });
    c.set_order(order);
    if (here > 0) c.go_to(here);
    reload();
    f->update();
}

}  // namespace kv::older
