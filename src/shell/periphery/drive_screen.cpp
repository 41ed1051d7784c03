/*
 * Shows the table open under the alias drive as an editable grid with one model row per record.
 * The model keeps record numbers rather than data: each cell access moves the cursor to the row's
 * record and reads or writes there. Passwords go to the local settings file, and the table holds
 * only the key to find them. The screen opens the table, the model maps its rows, and the grid
 * adds a record when Down is pressed on the last one.
 */
#include "shell/periphery/drive_screen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QUuid>
#include <QVBoxLayout>

#include "net/ini_file.h"
#include "shell/error_handler.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

// The index is the grid column: kFields gives the table field, kHeads the heading, and kPassword
// the place of PW. The three have to change together.
const char* const kFields[6] = {"종류", "이름", "DRIVE", "DRIVE1", "ID", "PW"};
const char* const kHeads[6] = {"연결부서", "컴퓨터이름", "연결드라이브", "공유드라이브", "I D", "Password"};
constexpr int kPassword = 5;

}  // namespace

DriveModel::DriveModel(QObject* parent) : QAbstractTableModel(parent) { reload(); }

// Looked up by alias at each use, not kept, so once the area is closed the callers get null and do
// nothing.
Cursor* DriveModel::cursor() const
{
    Shell& s = shell();
    const int n = s.areas.area_of(QStringLiteral("drive"));
    return n ? s.areas.area(n) : nullptr;
}

void DriveModel::reload()
{
    beginResetModel();
    recnos_.clear();
    if (Cursor* c = cursor()) {
        // The walk moves the area's current record, so it is put back afterwards, provided it
        // still is a real record number.
        const int here = c->recno();
        for (c->go_top(); !c->eof(); c->skip()) recnos_ << c->recno();
        if (here > 0 && here <= c->reccount()) c->go_to(here);
    }
    endResetModel();
}

int DriveModel::rowCount(const QModelIndex&) const { return int(recnos_.size()); }

QVariant DriveModel::data(const QModelIndex& i, int role) const
{
    Cursor* c = cursor();
    if (!c || !i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The area stays on this record afterwards. Painting therefore moves the current record, and
    // code using the same area must position it first, as setData does.
    c->go_to(recnos_[i.row()]);
    if (i.column() == kPassword) {
        // The password is never shown, neither the table's older copy nor the local one.
        const QString computer = c->get(QStringLiteral("이름")).to_text().trimmed();
        const QString share = c->get(QStringLiteral("DRIVE1")).to_text().trimmed();
        const QString key = c->get(QStringLiteral("PWKEY")).to_text().trimmed();
        const QString local = local_settings_file();
        // A password may be in the table's older field, under the row's key, or under the key made
        // of computer and share. An empty row key is not looked up.
        const bool has =
            !c->get(QStringLiteral("PW")).to_text().trimmed().isEmpty() ||
            (!key.isEmpty() && !ini_read(local, QStringLiteral("drive_passwords"), key).isEmpty()) ||
            !ini_read(local, QStringLiteral("shares"), share_key(computer, share)).isEmpty();
        // The editor starts empty, so neither the password nor the asterisks get into it as text
        // to be saved back.
        return role == Qt::EditRole ? QString() : (has ? QStringLiteral("********") : QString());
    }
    return c->get(QString::fromUtf8(kFields[i.column()])).to_text().trimmed();
}

bool DriveModel::setData(const QModelIndex& i, const QVariant& v, int role)
{
    Cursor* c = cursor();
    if (!c || !i.isValid() || role != Qt::EditRole) return false;
    bool ok = false;
    guarded(QStringLiteral("drive"), [&] {
        c->go_to(recnos_[i.row()]);
        if (i.column() == kPassword) {
            // Kept under a key of the row's own, which renaming its computer or share keeps.
            QString key = c->get(QStringLiteral("PWKEY")).to_text().trimmed();
            // Id128 gives 32 hex digits without braces or dashes, usable as a plain key in the
            // settings file.
            if (key.isEmpty()) key = QUuid::createUuid().toString(QUuid::Id128);
            // Stored before the table is touched: if this fails, the throw skips both writes and
            // the older copy in PW remains.
            if (!store_local_secret(QStringLiteral("drive_passwords"), key, v.toString()))
                throw Error(QStringLiteral("로컬 설정 파일에 암호를 저장할 수 없습니다: ") +
                            local_settings_file());
            c->set(QStringLiteral("PWKEY"), Value(key));
            c->set(QStringLiteral("PW"), Value(QString()));  // an older clear-text copy goes
        } else {
            c->set(QString::fromUtf8(kFields[i.column()]), Value(v.toString()));
        }
        // Reached only when nothing above has thrown, so the view is told of a change only after
        // the whole write went through.
        ok = true;
    });
    if (ok) emit dataChanged(i, i);
    return ok;
}

Qt::ItemFlags DriveModel::flags(const QModelIndex& i) const
{
    return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
}

QVariant DriveModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 6)
        return QString::fromUtf8(kHeads[section]);
    return QAbstractTableModel::headerData(section, o, role);
}

void DriveModel::append_row()
{
    Cursor* c = cursor();
    if (!c) return;
    guarded(QStringLiteral("drive"), [&] {
        // The record is added before the model announces a row, so an error here leaves the view
        // and recnos_ agreeing. With 3 rows, the new one is inserted at index 3.
        c->append_blank();
        beginInsertRows({}, int(recnos_.size()), int(recnos_.size()));
        recnos_ << c->recno();
        endInsertRows();
    });
}

void DriveGrid::keyPressEvent(QKeyEvent* e)
{
    auto* m = static_cast<DriveModel*>(model());
    const QModelIndex cur = currentIndex();
    // An empty grid has no current cell, so it is tested by itself; the first record then starts
    // in column 0. Otherwise the column is kept.
    if (e->key() == Qt::Key_Down && m && (m->rowCount() == 0 || cur.row() == m->rowCount() - 1)) {
        const int col = cur.isValid() ? cur.column() : 0;
        m->append_row();
        setCurrentIndex(m->index(m->rowCount() - 1, col));
        return;
    }
    QTableView::keyPressEvent(e);
}

DriveScreen::DriveScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("drive"));
    setWindowTitle(QStringLiteral("Form1"));
    Shell& s = shell();
    // In the screens' own set of tables, under the alias drive, without buffering.
    if (!s.areas.area_of(QStringLiteral("drive")))
        s.areas
            .use(0, s.open_free_table(QStringLiteral("TDBF\\DRIVE")), QStringLiteral("DRIVE"),
                 QStringLiteral("drive"))
            .set_buffering(Buffering::None);
    model_ = new DriveModel(this);
    grid_ = new DriveGrid(this);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setDefaultSectionSize(110);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(grid_);
    resize(700, 300);
}

}  // namespace kv
