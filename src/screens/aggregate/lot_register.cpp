#include "screens/aggregate/lot_register.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/lot_header.h"
#include "framework/services.h"
#include "shell/error_handler.h"
#include "shell/input_rule.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kCopyTip =
    QStringLiteral("여기를 더블클릭 하거나 아래방향 화살키를 누르면 추가로 입력 할 수 있습니다!!!");

struct Lookup {
    QString table;
    int area;
    QString name_field;  // of the code table
    QString lot_code;    // fields of the lot
    QString lot_name;
    QString order_code;  // order with R_마우스 1 and 0
    QString order_name;
    bool flips;
};

// The lookups of both registers, by index.
QList<Lookup> lookups(LotRegister::Kind k)
{
    const bool in = k == LotRegister::Kind::Incoming;
    return {
        {"JONG", 4, "NAME", "J_CODE", "AGG", "코드별", "이름별", true},
        {"GORAE", 2, "GONAME", "NAP_CODE", "NAP", in ? "코드별" : "거래처별", "거래처별", in},
        {"MAN", 3, "NAME", "C_CODE", "CMAN", "코드별", "이름별", true},
        {"MAN", 3, "NAME", "M_CODE", "MAN", "코드별", "이름별", true},
        {"MAN", 3, "NAME", "H_CODE", "HMAN", "코드별", "이름별", true},
        {"SANJI", 5, "NAME", "SA_CODE", "SANJI", "코드별", "이름별", true},
    };
}

// The 18 header fields a copied lot carries over.
const QStringList kHeaderFields = {"TNO",      "AGG",     "TDATE",  "CDATE",  "NAP",    "NDATE",
                                   "NDATE1",   "LOT",     "MAN",    "CMAN",   "HMAN",   "SANJI",
                                   "NAP_CODE", "SA_CODE", "J_CODE", "M_CODE", "C_CODE", "H_CODE"};

QString shown(const Value& v)
{
    if (v.type() == ValueType::Number) return v.to_number() == 0 ? QString() : num_plain(v.to_number());
    return v.to_text().trimmed();
}

// The drop-down of a lookup column: code and name of the code table; picking writes both.
class LookupDelegate : public QStyledItemDelegate {
public:
    explicit LookupDelegate(LotRegister* reg) : QStyledItemDelegate(reg), reg_(reg) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        if (reg_->columns().value(index.column()).lookup < 0) {
            auto* line = new QLineEdit(parent);
            // A cell is typed under the boxes' input rule of its field.
            Cursor& c = reg_->lots();
            const int pos = c.structure().position(reg_->columns().value(index.column()).field);
            if (pos) apply_input_rule(line, {}, &c.structure().field(pos));
            return line;
        }
        auto* box = new QComboBox(parent);
        box->addItems(reg_->choices(index.column()));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const QString code = index.data().toString();
            for (int i = 0; i < box->count(); ++i)
                if (box->itemText(i).section(u' ', 0, 0) == code) box->setCurrentIndex(i);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            reg_->pick(index.row(), index.column(), box->currentText().section(u' ', 0, 0));
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            reg_->edit(index.row(), index.column(), line->text());
    }

private:
    LotRegister* reg_;
};

}  // namespace

LotRegister::LotRegister(Kind kind, QWidget* parent) : QWidget(parent, Qt::Window), kind_(kind)
{
    const bool in = kind == Kind::Incoming;
    setObjectName(in ? QStringLiteral("수입로트리스트검사") : QStringLiteral("로트리스트_검사"));
    setWindowTitle(in ? QStringLiteral("수입 로트 리스트") : QStringLiteral("로트 리스트"));
    if (in) {
        columns_ = {{"로트번호", "TNO"},     {"규 격", "J_CODE", 0},  {"납품처", "NAP_CODE", 1},
                    {"입고일자1", "NDATE"},  {"입고일자2", "NDATE1"}, {"로트크기", "LOT"},
                    {"채취일자", "CDATE"},   {"시험일자", "TDATE"},   {"채취자", "C_CODE", 2},
                    {"시험자", "M_CODE", 3}, {"확인자", "H_CODE", 4}, {"채취장소", "SA_CODE", 5}};
    } else {
        columns_ = {{"로트번호", "TNO"}, {"골재", "J_CODE", 0}, {"현장명", "NAP_CODE", 1},
                    {"종류", "MSX"},     {"S.NO", "SNO"},       {"규격", "TYPE"},
                    {"출하량", "LOT"},   {"채취일자", "CDATE"}, {"공시체번호", "GONGNO"},
                    {"슬럼프", "SL"},    {"염화물", "YUM"},     {"공기량", "AIR"},
                    {"7일", "S71"},      {"7일", "S72"},        {"7일", "S73"},
                    {"28일", "S21"},     {"28일", "S22"},       {"28일", "S23"},
                    {"온 도", "ONDO"},   {"차량No", "CNO"},     {"시  간", "CTIME"}};
    }
    auto* lay = new QVBoxLayout(this);
    grid_ = new QTableWidget(this);
    grid_->setColumnCount(int(columns_.size()));
    QStringList heads;
    for (const Column& c : columns_) heads << c.heading;
    grid_->setHorizontalHeaderLabels(heads);
    grid_->setItemDelegate(new LookupDelegate(this));
    grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->horizontalHeader()->setDefaultSectionSize(in ? 78 : 48);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    lay->addWidget(grid_);
    resize(in ? 1000 : 1040, 520);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!loading_) guarded(QStringLiteral("Grid1.AfterRowColChange"), [&] { go_row(row); });
    });
    // A click on the lot the register stands on chooses it too.
    connect(grid_, &QTableWidget::cellClicked, this,
            [this](int row, int) { guarded(QStringLiteral("Grid1.Click"), [&] { go_row(row); }); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        guarded(QStringLiteral("Grid1.DblClick"), [&] {
            if (col == 0)
                copy_row(row);
            else if (columns_[col].lookup >= 0)
                flip_order(col);
        });
    });

    guarded(QStringLiteral("Init"), [&] {
        globals().R_마우스 = Value(1);
        Cursor& c = lots();
        c.set_order(QStringLiteral("코드별"));
        c.go_bottom();
        reload(c.eof() ? 0 : c.recno());
    });
}

Cursor& LotRegister::lots() const
{
    Cursor* c = shell().areas.area(6);
    if (!c) throw Error(QStringLiteral("작업 영역 6에 로트 대장(L_CONTROL)이 열려 있지 않습니다"));
    return *c;
}

void LotRegister::reload(int current_recno)
{
    Cursor& c = lots();
    loading_ = true;
    recnos_.clear();
    for (c.go_top(); !c.eof(); c.skip()) recnos_ << c.recno();
    grid_->setRowCount(int(recnos_.size()));
    for (int r = 0; r < recnos_.size(); ++r) show_row(r);
    int row = recnos_.indexOf(current_recno);
    if (row >= 0) {
        c.go_to(current_recno);
        grid_->setCurrentCell(row, 0);
    } else {
        c.go_bottom();
        c.skip();  // an empty register stands past its end
    }
    loading_ = false;
}

void LotRegister::show_row(int row)
{
    Cursor& c = lots();
    const int keep = c.eof() ? 0 : c.recno();
    c.go_to(recnos_[row]);
    for (int col = 0; col < columns_.size(); ++col) {
        auto* item = new QTableWidgetItem(shown(c.get(columns_[col].field)));
        if (col == 0) item->setToolTip(kCopyTip);
        grid_->setItem(row, col, item);
    }
    if (keep) c.go_to(keep);
}

void LotRegister::go_row(int row)
{
    if (row < 0 || row >= recnos_.size()) return;
    lots().go_to(recnos_[row]);
    // The opener copies the lot the user went to, not whatever lot the register stands on.
    note_lot_chosen(recnos_[row]);
    shell().areas.select(1);
}

void LotRegister::edit(int row, int column, const QString& text)
{
    if (row < 0 || row >= recnos_.size()) return;
    Cursor& c = lots();
    c.go_to(recnos_[row]);
    const QString field = columns_[column].field;
    const FieldDef& f = c.structure().field(c.structure().position(field));
    if (f.type == 'D') {
        QDate d;
        for (const char* fmt : {"yyyy.MM.dd", "yyyy-MM-dd", "yyyyMMdd", "yyyy/MM/dd"}) {
            d = QDate::fromString(text.trimmed(), QString::fromLatin1(fmt));
            if (d.isValid()) break;
        }
        c.set(field, Value(d));
    } else if (const std::optional<Value> v = accept_typed(text, f)) {
        c.set(field, *v);
    }
    if (kind_ == Kind::Product && field == QLatin1String("MSX")) mix_filter(row);
    if (kind_ == Kind::Product && field == QLatin1String("SNO")) spec_lookup(row);
    loading_ = true;
    show_row(row);
    loading_ = false;
    shell().areas.select(1);
}

QStringList LotRegister::choices(int column) const
{
    QStringList r;
    const int li = columns_.value(column).lookup;
    if (li < 0) return r;
    const Lookup l = lookups(kind_)[li];
    Cursor* t = shell().areas.area(l.area);
    if (!t) return r;
    const int keep = t->eof() ? 0 : t->recno();
    for (t->go_top(); !t->eof(); t->skip())
        r << t->get(QStringLiteral("CODE")).to_text().trimmed() + u' ' +
                 t->get(l.name_field).to_text().trimmed();
    if (keep) t->go_to(keep);
    return r;
}

void LotRegister::pick(int row, int column, const QString& code)
{
    const int li = columns_.value(column).lookup;
    if (li < 0 || row < 0 || row >= recnos_.size()) return;
    const Lookup l = lookups(kind_)[li];
    Cursor* t = shell().areas.area(l.area);
    if (!t) return;
    t->set_order(globals().R_마우스.to_number() == 1 ? l.order_code : l.order_name);
    t->go_top();
    const QString want = code.trimmed();
    t->locate([&want](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_text().trimmed() == want; });
    Cursor& c = lots();
    c.go_to(recnos_[row]);
    c.set(l.lot_code, t->eof() ? QString() : t->get(QStringLiteral("CODE")).to_text());
    c.set(l.lot_name, t->eof() ? QString() : t->get(l.name_field).to_text().trimmed());
    loading_ = true;
    show_row(row);
    loading_ = false;
    shell().areas.select(1);
}

void LotRegister::flip_order(int column)
{
    const int li = columns_.value(column).lookup;
    if (li < 0 || !lookups(kind_)[li].flips) return;
    PubVar& g = globals();
    g.R_마우스 = Value(g.R_마우스.to_number() == 1 ? 0 : 1);
}

void LotRegister::copy_row(int row)
{
    Cursor& c = lots();
    if (row < 0 || row >= recnos_.size()) {
        c.append_blank();
    } else {
        c.go_to(recnos_[row]);
        QList<Value> header;
        for (const QString& f : kHeaderFields) header << c.get(f);
        c.append_blank();
        for (int i = 0; i < kHeaderFields.size(); ++i) c.set(kHeaderFields[i], header[i]);
    }
    reload(c.recno());
    shell().areas.select(1);
}

void LotRegister::mix_filter(int row)
{
    Shell& s = shell();
    Cursor& c = lots();
    c.go_to(recnos_[row]);
    s.g.mmsx = c.get(QStringLiteral("MSX")).to_text().trimmed();
    if (Cursor* m = s.areas.area(50)) {
        select_mix_number(*m, s.g.mmsx.to_text());
        m->go_top();
    }
}

void LotRegister::spec_lookup(int row)
{
    Shell& s = shell();
    Cursor& c = lots();
    c.go_to(recnos_[row]);
    const double sno = text_value(c.get(QStringLiteral("SNO")).to_text());
    const QString msx = c.get(QStringLiteral("MSX")).to_text().trimmed();
    s.g.mmsx = text_value(msx) == 0 ? QStringLiteral("1") : msx;
    Cursor* m = s.areas.area(50);
    if (!m) return;
    m->go_top();
    if (!m->locate([sno](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_number() == sno; })) {
        // Not in the specified mixes of the number: the user picks one from them.
        BrowseRequest req;
        req.parent = this;
        req.title = QStringLiteral("MDESIGN");
        req.headers = {QStringLiteral("CODE"), QStringLiteral("TYPE")};
        req.widths = {6, 20};
        QList<int> recnos;
        for (m->go_top(); !m->eof(); m->skip()) {
            req.rows.append({num_plain(m->get(QStringLiteral("CODE")).to_number()),
                             m->get(QStringLiteral("TYPE")).to_text().trimmed()});
            recnos << m->recno();
        }
        const int picked = framework_services().browse ? framework_services().browse(req) : -1;
        if (picked < 0 || picked >= recnos.size()) return;
        m->go_to(recnos[picked]);
    }
    c.set(QStringLiteral("SNO"), num_plain(m->get(QStringLiteral("CODE")).to_number()));
    c.set(QStringLiteral("TYPE"), m->get(QStringLiteral("GMAX")).to_text().trimmed() + u'-' +
                                      num_to_text(m->get(QStringLiteral("HCGD")).to_number(), 3, 0) + u'-' +
                                      num_to_text(m->get(QStringLiteral("SLMP")).to_number(), 3, 0));
    s.g.현레코드위치 = Value(s.areas.area(1) ? s.areas.area(1)->recno() : 0);
}

bool LotRegister::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool copy_key =
            k->key() == Qt::Key_Down || (k->key() == Qt::Key_X && k->modifiers() & Qt::ControlModifier);
        if (copy_key && grid_->currentColumn() == 0 && grid_->currentRow() >= 0) {
            guarded(QStringLiteral("Text1.KeyPress"), [&] { copy_row(grid_->currentRow()); });
            return true;
        }
    }
    if (watched == grid_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // Outside the cells (an empty register): a blank lot.
        auto* m = static_cast<QMouseEvent*>(e);
        if (!grid_->indexAt(m->position().toPoint()).isValid()) {
            guarded(QStringLiteral("Grid1.DblClick"), [&] { copy_row(-1); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void LotRegister::closeEvent(QCloseEvent* e)
{
    // New and edited lots are stored when the register closes, so they outlast the run and
    // reach the other PCs; a lot another PC changed meanwhile is merged or asked about.
    guarded(QStringLiteral("Destroy"), [&] {
        Shell& s = shell();
        const int was = s.areas.selected();
        Cursor& c = lots();
        const int keep = c.eof() ? 0 : c.recno();
        if (c.has_changes()) (void)commit_document(c, CommitKind::Closing);
        if (keep) c.go_to(keep);
        s.areas.select(was);
    });
    QWidget::closeEvent(e);
}

}  // namespace kv
