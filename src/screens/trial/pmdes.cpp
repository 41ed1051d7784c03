#include "screens/trial/pmdes.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/input_box.h"
#include "net/ini_file.h"
#include "net/odbc.h"
#include "shell/messages.h"
#include "shell/periphery/head_office.h"
#include "shell/screen_registry.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace kv {

namespace {

using headoffice::mix_ratio_columns;
using headoffice::MixColumn;

const QString kConnectTitle = QStringLiteral("MQC Connect Error");
const QString kCannotConnect = QStringLiteral("서버에 연결할 수 없습니다.");
const QString kAdd = QStringLiteral("추가");
const QString kChange = QStringLiteral("수정");

// The entry box of a column: its object name and label.
struct BoxName {
    const char* column;
    const char* name;
    const char* label;
};
const BoxName kBoxNames[] = {
    {"MIXCODE", "배합비코드", "배합비코드"},
    {"SPECCODE", "규격코드", "규격 코드"},
    {"HONKIND", "혼화제종류", "혼화제종류"},
    {"SEQNO", "일련번호", "일련번호"},
    {"FILLER", "비고", "비고"},
};

const BoxName* box_name(const QString& column)
{
    for (const BoxName& b : kBoxNames)
        if (column == QLatin1String(b.column)) return &b;
    return nullptr;
}

// A column as a statement names it: the table's own columns as they are, the division's
// name, which comes from a setting, quoted (none when it is not a plain name).
std::optional<QString> column_sql(const OdbcConnection& c, const QString& column,
                                  const std::optional<headoffice::Division>& d)
{
    if (d && column == d->column) return c.quoted_identifier(column);
    return column;
}

// The condition on the code of a change or a delete: the code as typed, taken literally.
const QString kCodeIs = QStringLiteral(" WHERE MIXCODE = ?");

}  // namespace

PmdesScreen::PmdesScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pmdes"));
    setWindowTitle(QStringLiteral("배합비"));
    build();
    load_admixtures();
}

PmdesScreen::~PmdesScreen() = default;

void PmdesScreen::build()
{
    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("배합비 추가, 수정 및 삭제"), this);
    heading->setObjectName(QStringLiteral("제목"));
    QFont hf = heading->font();
    hf.setPointSize(16);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    top->addWidget(heading);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("배합비 코드"), this));
    code_ = new InputBox(this);
    code_->setObjectName(QStringLiteral("txtMixCode"));
    code_->setMaxLength(4);
    code_->setFixedWidth(80);
    search->addWidget(code_);
    auto* find = new QPushButton(QStringLiteral("조회"), this);
    find->setObjectName(QStringLiteral("Command1"));
    connect(find, &QPushButton::clicked, this, [this] { getmixratio(code_->text()); });
    search->addWidget(find);
    search->addStretch(1);
    top->addLayout(search);

    top->addWidget(new QLabel(QStringLiteral("배합비 조회"), this));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Mixratio"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->setMinimumHeight(250);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row >= 0 && row != previous) show_listed_row(row);
    });
    top->addWidget(grid_, 1);
    gridinit({});

    // The entry boxes, six a line, in the table's order.
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(4);
    int n = 0;
    auto place = [&](const QString& label, QWidget* w) {
        auto* l = new QLabel(label, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->addWidget(l, n / 6, (n % 6) * 2);
        // The remark, last, takes the rest of its line.
        const bool last = w == boxes_.value(QStringLiteral("FILLER"));
        form->addWidget(w, n / 6, (n % 6) * 2 + 1, 1, last ? 11 - (n % 6) * 2 : 1, Qt::AlignLeft);
        ++n;
    };
    for (const MixColumn& c : mix_ratio_columns()) {
        if (c.column == QLatin1String("HONHWA1") || c.column == QLatin1String("HONHWA2")) {
            auto* list = new QComboBox(this);
            // A stored name the head office no longer lists still shows and is sent as it is.
            list->setEditable(true);
            list->setObjectName(c.column == QLatin1String("HONHWA1") ? QStringLiteral("혼화제1")
                                                                     : QStringLiteral("혼화제2"));
            list->setFixedWidth(95);
            (c.column == QLatin1String("HONHWA1") ? hon1_ : hon2_) = list;
            place(c.caption, list);
            continue;
        }
        if (c.column == QLatin1String("KS")) {
            ks_ = new QComboBox(this);
            ks_->setObjectName(QStringLiteral("KS"));
            ks_->addItems({QStringLiteral("KS"), QStringLiteral("비KS")});
            ks_->setCurrentIndex(-1);
            ks_->setFixedWidth(95);
            place(QStringLiteral("KS 구분"), ks_);
            continue;
        }
        auto* b = new InputBox(this);
        const BoxName* named = box_name(c.column);
        b->setObjectName(named ? QString::fromUtf8(named->name) : c.column);
        if (c.text)
            b->setMaxLength(c.width);
        else
            b->set_field_def(FieldDef{c.column, 'N', 12, 4});
        b->setFixedWidth(c.column == QLatin1String("FILLER") ? 300 : 95);
        boxes_.insert(c.column, b);
        place(named ? QString::fromUtf8(named->label) : c.caption, b);
    }
    // Zero where the user would otherwise send no W/C and no third and fourth binders.
    for (const char* c : {"WC", "C3", "C4"})
        boxes_.value(QString::fromLatin1(c))->setText(QStringLiteral("0"));
    QLineEdit* code_box = boxes_.value(QStringLiteral("MIXCODE"));
    code_box->installEventFilter(this);
    connect(code_box, &QLineEdit::returnPressed, this, [this, code_box] {
        if (code_box->text().size() == 4) look_up();
    });
    form->setColumnStretch(12, 1);
    top->addLayout(form);

    auto* bar = new QHBoxLayout;
    update_ = new QPushButton(kAdd, this);
    update_->setObjectName(QStringLiteral("cmdUpdate"));
    connect(update_, &QPushButton::clicked, this, [this] {
        if (update_->text() == kAdd)
            mixinsert();
        else
            mixupdate();
    });
    auto* del = new QPushButton(QStringLiteral("삭제"), this);
    del->setObjectName(QStringLiteral("cmdDelete"));
    connect(del, &QPushButton::clicked, this, [this] { mixdelete(); });
    auto* quit = new QPushButton(QStringLiteral("나가기"), this);
    quit->setObjectName(QStringLiteral("cmdQuit"));
    connect(quit, &QPushButton::clicked, this, [this] { close(); });
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("안내"));
    bar->addWidget(status_, 1);
    bar->addWidget(update_);
    bar->addWidget(del);
    bar->addWidget(quit);
    top->addLayout(bar);
    resize(960, 640);
}

bool PmdesScreen::eventFilter(QObject* watched, QEvent* e)
{
    // Leaving the code box looks the code up, changed or not.
    if (e->type() == QEvent::FocusOut && watched == boxes_.value(QStringLiteral("MIXCODE"))) look_up();
    return QWidget::eventFilter(watched, e);
}

QLineEdit* PmdesScreen::box(const QString& column) const { return boxes_.value(column); }

QComboBox* PmdesScreen::list(const QString& name) const
{
    if (name == QStringLiteral("혼화제1")) return hon1_;
    if (name == QStringLiteral("혼화제2")) return hon2_;
    if (name == QLatin1String("KS")) return ks_;
    return nullptr;
}

QString PmdesScreen::status() const { return status_->text(); }

void PmdesScreen::set_status(const QString& text) { status_->setText(text); }

bool PmdesScreen::connect_server(OdbcConnection& c)
{
    if (c.open(head_office_login(shell().program_folder(), HeadOfficeUse::MixRatio))) return true;
    messages().show({BoxKind::Error, kConnectTitle, kCannotConnect});
    return false;
}

std::optional<headoffice::Division> PmdesScreen::division(QString* refusal) const
{
    const QString ini = settings_file(shell().program_folder());
    const QString section = head_office_section(HeadOfficeUse::MixRatio);
    const QString column = ini_read(ini, section, QStringLiteral("division_column")).trimmed();
    if (column.isEmpty()) return std::nullopt;
    if (!plain_identifier(column)) {
        if (refusal)
            *refusal = QStringLiteral("공장구분 열 이름의 설정(%1 division_column)이 올바르지 않습니다: %2")
                           .arg(section, column);
        return std::nullopt;
    }
    QString value = ini_read(ini, section, QStringLiteral("division"));
    if (value.isEmpty()) value = shell().g.V_공장코드;
    return headoffice::Division{column, value};
}

QString PmdesScreen::division_condition(OdbcConnection& c, QVariantList& values, bool* ok) const
{
    QString refusal;
    *ok = true;
    const auto d = division(&refusal);
    if (!refusal.isEmpty()) {
        *ok = false;
        messages().warn(refusal);
        return {};
    }
    if (!d) return {};
    const std::optional<QString> quoted = c.quoted_identifier(d->column);
    if (!quoted) {
        *ok = false;
        messages().warn(QStringLiteral("공장구분 열 이름이 올바르지 않습니다: %1").arg(d->column));
        return {};
    }
    values.append(d->value);
    return QStringLiteral(" AND %1 = ?").arg(*quoted);
}

void PmdesScreen::server_refused(const QString& what, OdbcConnection& c)
{
    const QString why = c.last_error();
    c.rollback();
    messages().warn(QStringLiteral("%1하지 못했습니다.\n%2").arg(what, why), QStringLiteral("배합비"));
    set_status(QStringLiteral("%1 실패").arg(what));
}

void PmdesScreen::gridinit(const OdbcRows& rows)
{
    grid_->blockSignals(true);
    QStringList captions;
    const QStringList& columns = rows.columns;
    if (columns.isEmpty()) {
        captions << headoffice::kDivisionCaption;
        for (const MixColumn& c : mix_ratio_columns()) captions << c.caption;
    } else {
        for (int i = 0; i < columns.size(); ++i) {
            QString caption = i == 0 ? headoffice::kDivisionCaption : columns[i];
            for (const MixColumn& c : mix_ratio_columns())
                if (i > 0 && c.column.compare(columns[i], Qt::CaseInsensitive) == 0) caption = c.caption;
            captions << caption;
        }
    }
    grid_->clear();
    grid_->setColumnCount(int(captions.size()));
    grid_->setHorizontalHeaderLabels(captions);
    grid_->setRowCount(int(rows.rows.size()));
    for (int r = 0; r < rows.rows.size(); ++r)
        for (int col = 0; col < rows.rows[r].size() && col < captions.size(); ++col) {
            const QVariant& v = rows.rows[r][col];
            QString shown;
            if (col == 0)
                shown = v.toString();
            else
                for (const MixColumn& c : mix_ratio_columns())
                    if (c.column.compare(columns[col], Qt::CaseInsensitive) == 0)
                        shown = headoffice::box_text(c, v);
            grid_->setItem(r, col, new QTableWidgetItem(shown));
        }
    QFont f = grid_->font();
    f.setPointSize(11);
    grid_->setFont(f);
    // The plant division is listed but kept out of sight.
    grid_->setColumnWidth(0, 1);
    for (int col = 1; col < captions.size(); ++col) grid_->setColumnWidth(col, 80);
    grid_->blockSignals(false);
}

void PmdesScreen::load_admixtures()
{
    OdbcConnection c;
    if (!connect_server(c)) return;
    OdbcRows rows;
    if (!c.exec(QStringLiteral("SELECT HNAME FROM HONHWA"), {}, &rows)) {
        messages().warn(QStringLiteral("혼화제 목록을 읽지 못했습니다.\n%1").arg(c.last_error()));
        return;
    }
    QStringList names;
    for (const QVariantList& r : rows.rows) names << (r.isEmpty() ? QString() : r.front().toString());
    for (QComboBox* l : {hon1_, hon2_}) {
        l->clear();
        l->addItems(names);
        l->setCurrentIndex(-1);
    }
}

void PmdesScreen::getmixratio(const QString& code)
{
    OdbcConnection c;
    if (!connect_server(c)) return;
    QVariantList values{code, headoffice::range_upper(code)};
    bool ok = false;
    const QString own = division_condition(c, values, &ok);
    if (!ok) return;
    OdbcRows rows;
    if (!c.exec(QStringLiteral("SELECT * FROM MIXRATIO WHERE MIXCODE >= ? AND MIXCODE <= ?") + own +
                    QStringLiteral(" ORDER BY MIXCODE, SPECCODE, HONKIND, SEQNO"),
                values, &rows)) {
        messages().warn(QStringLiteral("배합비를 조회하지 못했습니다.\n%1").arg(c.last_error()));
        return;
    }
    listed_ = rows.rows;
    listed_columns_ = rows.columns;
    gridinit(rows);
    set_status(
        QStringLiteral("%1 ~ %2: %3행").arg(code, headoffice::range_upper(code)).arg(rows.rows.size()));
}

void PmdesScreen::fill_boxes(const OdbcRows& rows, int r)
{
    for (const MixColumn& col : mix_ratio_columns()) {
        const QVariant v = rows.value(r, col.column);
        if (col.column == QLatin1String("KS")) {
            ks_->setCurrentText(headoffice::ks_list_text(v));
            continue;
        }
        const QString text = headoffice::box_text(col, v);
        if (col.column == QLatin1String("HONHWA1"))
            hon1_->setCurrentText(text);
        else if (col.column == QLatin1String("HONHWA2"))
            hon2_->setCurrentText(text);
        else if (QLineEdit* b = boxes_.value(col.column))
            b->setText(text);
    }
    Shown shown;
    for (const char* n : {"MIXCODE", "SPECCODE", "HONKIND", "SEQNO"})
        shown.key.append({QString::fromLatin1(n), rows.value(r, QString::fromLatin1(n))});
    shown.boxes = boxes();
    shown_ = shown;
}

void PmdesScreen::clear_boxes()
{
    // Empty, so that a row added now sends only what the user types.
    for (auto it = boxes_.constBegin(); it != boxes_.constEnd(); ++it)
        if (it.key() != QLatin1String("MIXCODE")) it.value()->clear();
    hon1_->setCurrentIndex(-1);
    hon1_->setEditText({});
    hon2_->setCurrentIndex(-1);
    hon2_->setEditText({});
    ks_->setCurrentText(QStringLiteral("비KS"));
    shown_.reset();
}

void PmdesScreen::show_listed_row(int row)
{
    if (row < 0 || row >= listed_.size()) return;
    OdbcRows one;
    one.columns = listed_columns_;
    one.rows = {listed_[row]};
    fill_boxes(one, 0);
    update_->setText(kChange);
}

void PmdesScreen::look_up()
{
    QLineEdit* code_box = boxes_.value(QStringLiteral("MIXCODE"));
    OdbcConnection c;
    if (!connect_server(c)) return;
    // The typed text is the code itself: the rows a change or a delete would reach.
    QVariantList values{like_literal(code_box->text())};
    bool ok = false;
    const QString own = division_condition(c, values, &ok);
    if (!ok) return;
    OdbcRows rows;
    if (!c.exec(QStringLiteral("SELECT * FROM MIXRATIO WHERE MIXCODE LIKE ? ESCAPE '!'") + own +
                    QStringLiteral(" ORDER BY SPECCODE, HONKIND, SEQNO"),
                values, &rows)) {
        messages().warn(QStringLiteral("배합비를 조회하지 못했습니다.\n%1").arg(c.last_error()));
        return;
    }
    if (rows.rows.isEmpty()) {
        update_->setText(kAdd);
        clear_boxes();
        set_status(QStringLiteral("%1: 없는 코드입니다").arg(code_box->text()));
        return;
    }
    update_->setText(kChange);
    fill_boxes(rows, 0);
    set_status(QStringLiteral("%1: %2행").arg(code_box->text()).arg(rows.rows.size()));
}

headoffice::MixBoxes PmdesScreen::boxes() const
{
    headoffice::MixBoxes b;
    for (auto it = boxes_.constBegin(); it != boxes_.constEnd(); ++it)
        b.text.insert(it.key(), it.value()->text());
    b.text.insert(QStringLiteral("HONHWA1"), hon1_->currentText());
    b.text.insert(QStringLiteral("HONHWA2"), hon2_->currentText());
    b.ks = ks_->currentText();
    return b;
}

void PmdesScreen::mixinsert()
{
    const headoffice::MixBoxes b = boxes();
    QString refusal;
    const auto d = division(&refusal);
    if (!refusal.isEmpty()) {
        messages().warn(refusal);
        return;
    }
    const headoffice::Sent sent = headoffice::insert_columns(b, d);
    if (sent.columns.isEmpty()) {
        // Without a code nothing is added.
        if (!b.text.value(QStringLiteral("MIXCODE")).isEmpty()) messages().warn(sent.refusal);
        return;
    }
    OdbcConnection c;
    if (!connect_server(c)) return;
    if (!c.begin()) {
        server_refused(QStringLiteral("배합비를 추가"), c);
        return;
    }
    // The code alone is not unique; the row is one of a kind by code, specification, kind,
    // serial number and plant.
    QStringList same;
    QVariantList key_values;
    for (const auto& [column, value] : headoffice::row_identity(b, d)) {
        const std::optional<QString> q = column_sql(c, column, d);
        if (!q) {
            messages().warn(QStringLiteral("공장구분 열 이름이 올바르지 않습니다: %1").arg(column));
            c.rollback();
            return;
        }
        if (value) {
            same << *q + QStringLiteral(" = ?");
            key_values << *value;
        } else {
            same << *q + QStringLiteral(" IS NULL");
        }
    }
    OdbcRows found;
    if (!c.exec(QStringLiteral("SELECT COUNT(*) FROM MIXRATIO WHERE ") + same.join(QStringLiteral(" AND ")),
                key_values, &found)) {
        server_refused(QStringLiteral("배합비를 추가"), c);
        return;
    }
    if (!found.rows.isEmpty() && !found.rows.front().isEmpty() &&
        found.rows.front().front().toLongLong() > 0) {
        c.rollback();
        messages().warn(
            QStringLiteral("배합비코드 %1에 같은 규격코드, 혼화제종류, 일련번호의 행이 이미 있어 추가하지 "
                           "않았습니다.")
                .arg(b.text.value(QStringLiteral("MIXCODE"))),
            QStringLiteral("배합비"));
        return;
    }
    QStringList names, marks;
    QVariantList values;
    for (const auto& [column, value] : sent.columns) {
        const std::optional<QString> q = column_sql(c, column, d);
        if (!q) {
            c.rollback();
            return;
        }
        names << *q;
        marks << QStringLiteral("?");
        values << value;
    }
    if (!c.exec(QStringLiteral("INSERT INTO MIXRATIO (%1) VALUES (%2)")
                    .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values) ||
        !c.commit()) {
        server_refused(QStringLiteral("배합비를 추가"), c);
        return;
    }
    set_status(QStringLiteral("%1: 추가했습니다").arg(b.text.value(QStringLiteral("MIXCODE"))));
}

void PmdesScreen::mixupdate()
{
    const headoffice::MixBoxes b = boxes();
    QString refusal;
    if (!division(&refusal)) {
        messages().warn(refusal.isEmpty()
                            ? QStringLiteral("공장구분 설정이 없어 수정하지 않습니다: 같은 배합비코드의 "
                                             "다른 공장 행까지 바뀝니다.")
                            : refusal,
                        QStringLiteral("배합비"));
        return;
    }
    const QString code = b.text.value(QStringLiteral("MIXCODE"));
    if (!shown_ || shown_->boxes.text.value(QStringLiteral("MIXCODE")) != code) {
        messages().warn(QStringLiteral("수정할 행이 없습니다: 배합비코드를 조회하거나 목록에서 행을 고른 뒤 "
                                       "수정하십시오."),
                        QStringLiteral("배합비"));
        return;
    }
    const headoffice::Sent sent = headoffice::update_columns(shown_->boxes, b);
    if (sent.columns.isEmpty()) {
        messages().warn(sent.refusal, QStringLiteral("배합비"));
        return;
    }
    OdbcConnection c;
    if (!connect_server(c)) return;
    // The row shown, by its key as it was stored when shown.
    QStringList same;
    QVariantList key_values;
    for (const auto& [column, value] : shown_->key) {
        if (value.isNull()) {
            same << column + QStringLiteral(" IS NULL");
        } else {
            same << column + QStringLiteral(" = ?");
            key_values << value;
        }
    }
    bool ok = false;
    const QString own = division_condition(c, key_values, &ok);
    if (!ok) return;
    const QString where = QStringLiteral(" WHERE ") + same.join(QStringLiteral(" AND ")) + own;
    if (!c.begin()) {
        server_refused(QStringLiteral("배합비를 수정"), c);
        return;
    }
    OdbcRows found;
    if (!c.exec(QStringLiteral("SELECT COUNT(*) FROM MIXRATIO") + where, key_values, &found)) {
        server_refused(QStringLiteral("배합비를 수정"), c);
        return;
    }
    if (found.rows.isEmpty() || found.rows.front().isEmpty() ||
        found.rows.front().front().toLongLong() == 0) {
        c.rollback();
        messages().warn(QStringLiteral("배합비코드 %1의 이 행은 본사 서버에서 바뀌었거나 지워져 수정하지 "
                                       "않았습니다. 다시 조회하십시오.")
                            .arg(code),
                        QStringLiteral("배합비"));
        return;
    }
    QStringList sets;
    QVariantList values;
    for (const auto& [column, value] : sent.columns) {
        sets << column + QStringLiteral(" = ?");
        values << value;
    }
    values << key_values;
    if (!c.exec(QStringLiteral("UPDATE MIXRATIO SET ") + sets.join(QStringLiteral(", ")) + where, values) ||
        !c.commit()) {
        server_refused(QStringLiteral("배합비를 수정"), c);
        return;
    }
    // The row is now what the boxes show: a further change starts from it.
    for (auto& [column, value] : shown_->key)
        for (const auto& [set, v] : sent.columns)
            if (set == column) value = v;
    shown_->boxes = b;
    set_status(QStringLiteral("%1: 수정했습니다").arg(code));
}

void PmdesScreen::mixdelete()
{
    const QString code = boxes_.value(QStringLiteral("MIXCODE"))->text();
    QString refusal;
    if (!division(&refusal)) {
        messages().warn(refusal.isEmpty()
                            ? QStringLiteral("공장구분 설정이 없어 삭제하지 않습니다: 같은 배합비코드의 "
                                             "다른 공장 행까지 지워집니다.")
                            : refusal,
                        QStringLiteral("배합비"));
        return;
    }
    OdbcConnection c;
    if (!connect_server(c)) return;
    QVariantList values{code};
    bool ok = false;
    const QString own = division_condition(c, values, &ok);
    if (!ok) return;
    if (!c.begin()) {
        server_refused(QStringLiteral("배합비를 삭제"), c);
        return;
    }
    OdbcRows found;
    if (!c.exec(QStringLiteral("SELECT COUNT(*) FROM MIXRATIO") + kCodeIs + own, values, &found)) {
        server_refused(QStringLiteral("배합비를 삭제"), c);
        return;
    }
    const qint64 n =
        found.rows.isEmpty() || found.rows.front().isEmpty() ? 0 : found.rows.front().front().toLongLong();
    if (n == 0) {
        c.rollback();
        messages().info(QStringLiteral("배합비코드 %1의 행이 없습니다.").arg(code), QStringLiteral("배합비"));
        return;
    }
    if (!messages().ask(QStringLiteral("배합비코드 %1의 %2행을 삭제하시겠습니까?").arg(code).arg(n),
                        QStringLiteral("배합비"), Answer::No)) {
        c.rollback();
        return;
    }
    if (!c.exec(QStringLiteral("DELETE FROM MIXRATIO") + kCodeIs + own, values) || !c.commit()) {
        server_refused(QStringLiteral("배합비를 삭제"), c);
        return;
    }
    set_status(QStringLiteral("%1: %2행 삭제했습니다").arg(code).arg(n));
}

void register_pmdes_screen()
{
    ScreenRegistry::add(QStringLiteral("pmdes"),
                        [](QWidget* parent) -> QWidget* { return new PmdesScreen(parent); });
}

}  // namespace kv
