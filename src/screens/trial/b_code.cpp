/*
 * Lets the user choose the plant, the material of each mix slot and the type of each admixture,
 * and keeps the choices in the one row of the table JEPUM. The constructor builds the boxes, opens
 * that table and runs 서버연결, which tries to refresh local copies of the head office's lists and
 * then fills the boxes from the copies, so the screen also works without a connection. Box items
 * carry an index into the list they were filled from, so a list and its boxes must be rebuilt
 * together. A choice goes into the row as soon as it is made.
 */
#include "screens/trial/b_code.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "calc/trial/bom.h"
#include "net/odbc.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/periphery/head_office.h"
#include "shell/schemas.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

// Each of these two names serves both as the copy's file name and as the name of the table inside
// it.
const QString kMaterials = QStringLiteral("자료");
const QString kTypes = QStringLiteral("혼화제");

QString copy_path(const QString& table)
{
    return shell().resolve(QStringLiteral("SDBF\\") + table + kTableFileExt);
}

// Replaces a local copy by the rows fetched: written whole into a new file that then takes
// the old one's place, so a failure leaves the last refresh's copy as it was. Column names
// longer than ten characters keep their first ten.
void write_copy(const QString& table, const OdbcRows& rows)
{
    const QString path = copy_path(table);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString fresh = path + QStringLiteral(".new");
    // A .new file left behind by an interrupted refresh goes first, so the table is created in a
    // fresh file.
    QFile::remove(fresh);
    {
        // The database and the cursor live in this inner block so that both are let go before the
        // file is renamed below; a file still held open can refuse the rename.
        std::shared_ptr<Database> db = Database::open(fresh, true);
        TableDef def{table, {}};
        QList<int> columns;
        for (int c = 0; c < rows.columns.size(); ++c) {
            const QString name = rows.columns[c].left(10);
            bool seen = false;
            for (const FieldDef& f : def.fields)
                seen = seen || f.name.compare(name, Qt::CaseInsensitive) == 0;
            // Of columns whose cut names are equal, ignoring case, the first one is kept:
            // description1 and description2 both become "descriptio", and the second gets no
            // field.
            if (seen) continue;
            def.fields.append({name, 'C', 254, 0});
            // Remembers which source column feeds each field, so columns[i] and def.fields[i] stay
            // a pair after a skip: with source column 2 skipped, fields 0, 1, 2 read columns 0, 1,
            // 3.
            columns << c;
        }
        db->create_table(def);
        Cursor cur(db, table, table);
        cur.set_buffering(Buffering::Table);
        for (const QVariantList& r : rows.rows) {
            cur.append_blank();
            for (int i = 0; i < columns.size(); ++i) {
                const QVariant& v = r.value(columns[i]);
                // A null is not set at all, so the field keeps what append_blank gave it. 제품 later
                // tells a null main_spec from a text.
                if (!v.isNull()) cur.set(def.fields[i].name, Value(v.toString()));
            }
        }
        // The rows were only buffered until now. If they cannot be stored, the throw comes before
        // the old copy is touched.
        if (!cur.commit_all()) throw Error(QStringLiteral("목록 사본을 저장하지 못했습니다: ") + path);
    }
    // QFile::rename does not overwrite an existing file, so the old copy has to be out of the way
    // first.
    QFile::remove(path);
    if (!QFile::rename(fresh, path)) throw Error(QStringLiteral("목록 사본을 바꾸지 못했습니다: ") + path);
}

// The rows of a local copy as texts by lower-case column name (null stays null).
QList<QMap<QString, Value>> read_copy(const QString& table)
{
    QList<QMap<QString, Value>> out;
    const QString path = copy_path(table);
    // Before the first successful refresh there is no copy; the empty result leaves a box with its
    // blank item and, if there is one, the stored code.
    if (!QFileInfo(path).isFile()) return out;
    std::shared_ptr<Database> db = Database::open(path, false);
    if (!db->has_table(table)) return out;
    Cursor cur(db, table, table);
    const QStringList names = cur.structure().names();
    for (cur.go_top(); !cur.eof(); cur.skip()) {
        QMap<QString, Value> row;
        // Lower-case keys make the lookups independent of how the server spells its column names.
        for (const QString& n : names) row.insert(n.toLower(), cur.get(n));
        out << row;
    }
    return out;
}

// The column must be given in lower case, as read_copy builds its keys. A column the copy lacks
// gives the text of a default Value instead of an error.
QString text_of(const QMap<QString, Value>& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).to_text();
}

QLineEdit* read_only_box(QWidget* parent, const QString& name, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFixedWidth(width);
    // Keeps the Tab key moving between the list boxes, past the boxes that merely show a name.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QComboBox* list_box(QWidget* parent, const QString& name, int width, int rows_shown)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setFixedWidth(width);
    c->setMaxVisibleItems(rows_shown);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Fills a list box: a first empty item (choosing it empties the choice), then the rows;
// the stored code is shown, as an item of its own when the list no longer has it.
void fill(QComboBox* box, const QStringList& items, const QStringList& codes, const QString& stored)
{
    box->blockSignals(true);
    box->clear();
    // The item data tells the choose methods what was picked: -1 is the blank item, 0 and up a row
    // of the list, -2 a stored code that the list does not have.
    box->addItem(QString(), -1);
    for (int i = 0; i < items.size(); ++i) box->addItem(items[i], i);
    int current = 0;
    if (!stored.trimmed().isEmpty()) {
        current = -1;
        // Both sides are trimmed before comparing. With codes 10, 20, 30 and "20 " stored, i = 1
        // matches and current becomes 2, since the blank item holds position 0.
        for (int i = 0; i < codes.size() && current < 0; ++i)
            if (codes[i].trimmed() == stored.trimmed()) current = i + 1;
        if (current < 0) {
            // With the same three codes and 99 stored, the code becomes item 4, after the blank
            // and the three rows, and is selected. Without it the box would look as if nothing
            // were stored.
            box->addItem(stored.trimmed(), -2);
            current = box->count() - 1;
        }
    }
    box->setCurrentIndex(current);
    box->blockSignals(false);
}

}  // namespace

BCodeScreen::BCodeScreen(QWidget* parent) : MixForm(QStringLiteral("B_CODE"), parent)
{
    setWindowTitle(QStringLiteral("품명선택"));
    esc_closes = false;
    build();
    // This comes after build and before 서버연결, which needs the boxes to fill and the stored codes
    // to select in them. If the table cannot be opened, jepum_ stays null, which stored and store
    // both check for.
    guarded(QStringLiteral("B_CODE.Load"), [&] {
        jepum_ = std::make_unique<Cursor>(shell().sdbf, QStringLiteral("JEPUM"), QStringLiteral("JEPUM"));
        jepum_->set_buffering(Buffering::None);
        jepum_->go_top();
    });
    guarded(QStringLiteral("서버연결"), [&] { 서버연결(); });
}

BCodeScreen::~BCodeScreen() = default;

// Creates the widgets and their connections but fills no list. The boxes are also kept in maps by
// slot name or admixture number, through which the fill and choose methods find them again.
void BCodeScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 6, 8, 6);
    top->setSpacing(4);

    auto* plant_line = new QHBoxLayout;
    plant_line->addWidget(new QLabel(QStringLiteral("공장코드"), this));
    plant_ = list_box(this, QStringLiteral("공장코드"), 260, 5);
    plant_line->addWidget(plant_);
    plant_name_ = read_only_box(this, QStringLiteral("공장명"), 260);
    plant_line->addWidget(plant_name_);
    plant_line->addStretch();
    top->addLayout(plant_line);
    // The signal activated comes from a choice by the user, not from setCurrentIndex, so filling a
    // box never writes to the table. The item's data is passed on, as its position is shifted by
    // the blank item.
    connect(plant_, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("공장코드.Valid"), [&] { choose_plant(plant_->itemData(i).toInt()); });
    });

    auto* columns = new QHBoxLayout;
    top->addLayout(columns);
    auto* materials = new QGroupBox(QStringLiteral("재료"), this);
    auto* mg = new QGridLayout(materials);
    mg->setVerticalSpacing(2);
    mg->setHorizontalSpacing(3);
    auto* admixtures = new QGroupBox(QStringLiteral("혼화제"), this);
    auto* ag = new QGridLayout(admixtures);
    ag->setVerticalSpacing(2);
    ag->setHorizontalSpacing(3);
    for (QGridLayout* g : {mg, ag}) {
        QWidget* owner = g == mg ? static_cast<QWidget*>(materials) : admixtures;
        g->addWidget(new QLabel(QStringLiteral("본사코드"), owner), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("품명"), owner), 0, 2);
        g->addWidget(new QLabel(QStringLiteral("규격"), owner), 0, 3);
    }
    ag->addWidget(new QLabel(QStringLiteral("혼화제 구분코드"), admixtures), 0, 4, 1, 2);
    const QStringList& slot_list = bom::slot_names();
    // One pass lays out both groups: slots before kFirstAdmixture go to the materials, the rest to
    // the admixtures. Grid row 0 holds the headings, so the first slot of either group lands in
    // row 1; for i = kFirstAdmixture the label is AD1.
    for (int i = 0; i < slot_list.size(); ++i) {
        const QString slot = slot_list[i];
        const bool admixture = i >= bom::kFirstAdmixture;
        QWidget* owner = admixture ? static_cast<QWidget*>(admixtures) : materials;
        QGridLayout* g = admixture ? ag : mg;
        const int r = admixture ? i - bom::kFirstAdmixture + 1 : i + 1;
        const QString label = admixture ? QStringLiteral("AD%1").arg(i - bom::kFirstAdmixture + 1) : slot;
        g->addWidget(new QLabel(label, owner), r, 0);
        QComboBox* box = list_box(owner, slot, admixture ? 100 : 120, 20);
        g->addWidget(box, r, 1);
        QLineEdit* name = read_only_box(owner, slot + QStringLiteral("_1"), admixture ? 100 : 140);
        QLineEdit* spec = read_only_box(owner, slot + QStringLiteral("_2"), admixture ? 60 : 110);
        g->addWidget(name, r, 2);
        g->addWidget(spec, r, 3);
        slots_.insert(slot, box);
        names_.insert(slot, name);
        specs_.insert(slot, spec);
        // The slot name and the box are captured by value, because these locals are gone by the
        // time the user picks something.
        connect(box, &QComboBox::activated, this, [this, slot, box](int k) {
            guarded(slot + QStringLiteral(".Valid"), [&] { choose_slot(slot, box->itemData(k).toInt()); });
        });
        if (admixture) {
            // Counts from 1 and is both the key of types_ and type_names_ and the digit in field
            // names such as A1_GCODE, so the two must keep the same numbering.
            const int a = i - bom::kFirstAdmixture + 1;
            QComboBox* type = list_box(
                owner, a == 1 ? QStringLiteral("A1_Gcode") : QStringLiteral("a%1_gcode").arg(a), 90, 20);
            QLineEdit* tname = read_only_box(
                owner, a == 1 ? QStringLiteral("A1_gNAME") : QStringLiteral("a%1_gname").arg(a), 80);
            g->addWidget(type, r, 4);
            g->addWidget(tname, r, 5);
            types_.insert(a, type);
            type_names_.insert(a, tname);
            connect(type, &QComboBox::activated, this, [this, a, type](int k) {
                guarded(QStringLiteral("a%1_gcode.Valid").arg(a),
                        [&] { choose_type(a, type->itemData(k).toInt()); });
            });
        }
    }
    // The stretch goes to the empty row below the last slot, which takes up spare height and keeps
    // the slot rows close together.
    mg->setRowStretch(int(bom::kFirstAdmixture) + 1, 1);
    ag->setRowStretch(bom::kAdmixtures + 1, 1);
    columns->addWidget(materials, 0, Qt::AlignTop);
    columns->addWidget(admixtures, 0, Qt::AlignTop);
    columns->addStretch();
    top->addStretch();
}

// Gives an empty text when the table is not open or has no row, so callers can show or compare the
// result without a check of their own.
QString BCodeScreen::stored(const QString& field) const
{
    if (!jepum_ || jepum_->eof()) return {};
    return jepum_->get(field).to_text();
}

// Takes the fields of one choice together, so a code and its name are written in the same call.
// Does nothing when the table could not be opened.
void BCodeScreen::store(const QList<std::pair<QString, QString>>& fields)
{
    if (!jepum_) return;
    // Moving to the top makes the write land in the first row, the one the screen shows, and lets
    // the eof test below tell whether the table is empty.
    jepum_->go_top();
    // The set-up makes the one row; a table emptied by hand gets it back here.
    if (jepum_->eof()) jepum_->append_blank();
    for (const auto& [field, value] : fields) jepum_->set(field, Value(value));
}

// Refreshes the copies as far as the server allows, then fills the boxes from whatever copies are
// there. A failed connection or query ends in a message, not in an early return, so the filling
// below still takes place.
void BCodeScreen::서버연결()
{
    OdbcConnection hq;
    if (!hq.open(head_office_login(shell().program_folder(), HeadOfficeUse::Codes))) {
        messages().show({BoxKind::Error, QStringLiteral("MQC Connect Error"),
                         QStringLiteral("서버에 연결할 수 없습니다.\n") + hq.last_error()});
    } else {
        messages().info(QStringLiteral("연결성공!"));
        OdbcRows materials;
        if (!hq.exec(QStringLiteral("SELECT * FROM vRP_remi_mtrl"), {}, &materials)) {
            messages().warn(QStringLiteral("본사 재료 목록을 가져오지 못했습니다.\n") + hq.last_error());
        } else if (materials.rows.isEmpty()) {
            // The copies of the last refresh stay, and the boxes offer them.
            messages().info(QStringLiteral("자료가 없습니다!"));
        } else {
            // The types are asked for only once the materials have arrived, so a failed or empty
            // material list leaves both copies as they were. If just the types fail or come back
            // empty, the new materials stand beside the older types.
            write_copy(kMaterials, materials);
            OdbcRows types;
            if (!hq.exec(QStringLiteral("SELECT * FROM VBP_CPND_TYPE"), {}, &types))
                messages().warn(QStringLiteral("본사 혼화제 구분 목록을 가져오지 못했습니다.\n") +
                                hq.last_error());
            else if (!types.rows.isEmpty())
                write_copy(kTypes, types);
        }
        hq.close();
    }
    // From here on the server is no longer needed: the three methods read the local copies, and
    // show_stored reads the JEPUM row.
    공장();
    제품a();
    제품();
    show_stored();
}

void BCodeScreen::공장()
{
    QList<codes::MaterialRow> rows;
    for (const auto& r : read_copy(kMaterials))
        rows << codes::MaterialRow{text_of(r, "org_code"),
                                   text_of(r, "org_name"),
                                   text_of(r, "mtrl_code"),
                                   text_of(r, "mtrl_name"),
                                   {},
                                   {}};
    gongjang_ = codes::plants(rows);
    // The trailing underscore keeps this list from hiding the namespace codes, which the same
    // method uses. Items and codes are appended in the order of gongjang_, so an item's data is
    // also the index that choose_plant looks up.
    QStringList items, codes_;
    for (const codes::Plant& p : gongjang_) {
        items << p.org_code + QStringLiteral("  ") + p.org_name;
        codes_ << p.org_code;
    }
    fill(plant_, items, codes_, stored(QStringLiteral("COM_CODE")));
}

// Rebuilds the material list for the plant now stored in COM_CODE and refills the slot boxes with
// it. It has to run again whenever that field changes.
void BCodeScreen::제품()
{
    QList<codes::MaterialRow> rows;
    for (const auto& r : read_copy(kMaterials)) {
        const Value spec = r.value(QStringLiteral("main_spec"));
        // A null spec is passed as nullopt and an empty one as an empty text, so codes::materials
        // can tell them apart. The name mtrl_type_ has exactly ten characters, the length at which
        // write_copy cuts: a longer column name must be asked for in its cut form.
        rows << codes::MaterialRow{text_of(r, "org_code"),
                                   text_of(r, "org_name"),
                                   text_of(r, "mtrl_code"),
                                   text_of(r, "mtrl_name"),
                                   spec.is_null() ? std::nullopt : std::optional<QString>(spec.to_text()),
                                   text_of(r, "mtrl_type_")};
    }
    jepum_v_ = codes::materials(rows, stored(QStringLiteral("COM_CODE")));
    QStringList items, codes_;
    for (const codes::Material& m : jepum_v_) {
        // The plant's code leads, so a short plant code's list shows whose material each is.
        items << QStringLiteral("[%1] %2  %3  %4")
                     .arg(m.org_code, m.mtrl_code, m.mtrl_name, m.main_spec.trimmed());
        codes_ << m.mtrl_code;
    }
    // The slots share the one list, so an index from any slot's box is valid in jepum_v_. A stored
    // code that the plant's list lacks stays visible as an item of its own.
    for (const QString& slot : bom::slot_names())
        fill(slots_.value(slot), items, codes_, stored(slot + QStringLiteral("_CODE")));
}

// The types do not depend on the plant, so this runs at the refresh and not when another plant is
// chosen. Codes and items follow the order of jepum_a_, which choose_type indexes.
void BCodeScreen::제품a()
{
    QList<codes::TypeRow> rows;
    for (const auto& r : read_copy(kTypes))
        rows << codes::TypeRow{text_of(r, "code"), text_of(r, "code_name")};
    jepum_a_ = codes::admixture_types(rows);
    QStringList items, codes_;
    for (const codes::TypeRow& t : jepum_a_) {
        items << t.code + QStringLiteral("  ") + t.code_name;
        codes_ << t.code;
    }
    for (int a = 1; a <= bom::kAdmixtures; ++a)
        fill(types_.value(a), items, codes_, stored(QStringLiteral("A%1_GCODE").arg(a)));
}

// The names and specs come from the stored row and are not looked up in the lists, so they appear
// even when a copy is missing or no longer has the code.
void BCodeScreen::show_stored()
{
    plant_name_->setText(stored(QStringLiteral("COM_NAME")).trimmed());
    for (const QString& slot : bom::slot_names()) {
        names_.value(slot)->setText(stored(slot + QStringLiteral("_NAME")).trimmed());
        specs_.value(slot)->setText(stored(slot + QStringLiteral("_SPEC")).trimmed());
    }
    for (int a = 1; a <= bom::kAdmixtures; ++a)
        type_names_.value(a)->setText(stored(QStringLiteral("A%1_GNAME").arg(a)).trimmed());
}

void BCodeScreen::choose_plant(int row)
{
    if (row == -2) return;  // the stored code, kept
    // The blank item arrives as -1 and gives an empty Plant, so the code and the name are both
    // cleared.
    const codes::Plant p = row >= 0 && row < gongjang_.size() ? gongjang_[row] : codes::Plant{};
    // Stored before 제품 is called, because that method reads COM_CODE back to pick the materials.
    // The slots' stored codes are not changed by a new plant.
    store({{QStringLiteral("COM_CODE"), p.org_code}, {QStringLiteral("COM_NAME"), p.org_name}});
    plant_name_->setText(p.org_name.trimmed());
    제품();
}

void BCodeScreen::choose_slot(const QString& slot, int row)
{
    // The item stands for the code already stored, for which there is no list row; going on would
    // treat -2 as the blank item and clear the slot.
    if (row == -2) return;
    if (row < 0 || row >= jepum_v_.size()) {
        // Emptied: the name and the material's standard go; the code goes with them, as the box now shows
        // none.
        store({{slot + QStringLiteral("_CODE"), QString()},
               {slot + QStringLiteral("_NAME"), QString()},
               {slot + QStringLiteral("_SPEC"), QString()}});
    } else {
        const codes::Material& m = jepum_v_[row];
        store({{slot + QStringLiteral("_CODE"), m.mtrl_code},
               {slot + QStringLiteral("_NAME"), m.mtrl_name},
               {slot + QStringLiteral("_SPEC"), m.main_spec}});
    }
    // Read back from the row, so the boxes show what was stored; one path serves both the cleared
    // and the chosen case.
    names_.value(slot)->setText(stored(slot + QStringLiteral("_NAME")).trimmed());
    specs_.value(slot)->setText(stored(slot + QStringLiteral("_SPEC")).trimmed());
}

// Works like choose_plant: -2 leaves the stored type alone, -1 clears code and name through an
// empty TypeRow, and a list index stores that row's pair. No other box depends on the type, so
// nothing is refilled.
void BCodeScreen::choose_type(int a, int row)
{
    if (row == -2) return;
    const codes::TypeRow t = row >= 0 && row < jepum_a_.size() ? jepum_a_[row] : codes::TypeRow{};
    store({{QStringLiteral("A%1_GCODE").arg(a), t.code}, {QStringLiteral("A%1_GNAME").arg(a), t.code_name}});
    type_names_.value(a)->setText(t.code_name.trimmed());
}

}  // namespace kv
