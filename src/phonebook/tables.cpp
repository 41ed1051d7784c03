/*
 * Defines the phone book's tables, creates them on installation and opens them for the program.
 * phone_tables() is the single list that both install_phonebook() and table_path() work from, so a
 * new table is added there. Installation must come before a PhoneTables is constructed, because
 * the constructor refuses a missing file. It then opens one cursor for each table and gives the
 * contacts and the call log their sort orders, which seek_near() relies on for its nearest match.
 */
#include "phonebook/tables.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace kv::phone {

namespace {

const QString kExt = QStringLiteral(".db");

FieldDef c(const char* name, int width) { return {QString::fromLatin1(name), 'C', width, 0}; }
FieldDef n(const char* name, int width) { return {QString::fromLatin1(name), 'N', width, 0}; }

// The three speed-dial tables share this layout: a group name and twelve button names, name1 to
// name12, in one row.
TableDef group_table(const QString& name)
{
    TableDef t{name, {c("gr_code", 20)}};
    for (int i = 1; i <= 12; ++i) t.fields.append({QStringLiteral("name%1").arg(i), 'C', 20, 0});
    return t;
}

void make_pictures(const QString& folder)
{
    const QDir dir(QDir(folder).filePath(QStringLiteral("bmpico")));
    QDir().mkpath(dir.path());
    auto save = [&](const QString& file, const QImage& img) {
        const QString path = dir.filePath(file);
        // A picture already there is kept, so installing again does not overwrite one the user has
        // replaced.
        if (!QFileInfo::exists(path)) img.save(path);
    };
    QImage banner(420, 260, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved; painting must be finished
        // before the image is used elsewhere.
        QPainter p(&banner);
        QLinearGradient g(0, 0, 0, 260);
        g.setColorAt(0, QColor(250, 245, 230));
        g.setColorAt(1, QColor(200, 215, 240));
        p.fillRect(banner.rect(), g);
    }
    save(QStringLiteral("mouse.bmp"), banner);
    // A plain telephone: the handset over the body.
    QImage tel(96, 96, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the whole area is filled before anything is drawn.
    tel.fill(Qt::white);
    {
        QPainter p(&tel);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(40, 70, 140));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(18, 46, 60, 36, 8, 8);
        QPainterPath handset;
        handset.moveTo(10, 36);
        handset.cubicTo(20, 10, 76, 10, 86, 36);
        handset.lineTo(72, 42);
        handset.cubicTo(64, 28, 32, 28, 24, 42);
        handset.closeSubpath();
        p.drawPath(handset);
        p.setBrush(Qt::white);
        // Nine keys of 6 by 6 pixels, with left edges at 32, 44 and 56 and tops at 52, 61 and 70,
        // all inside the body drawn from (18, 46) to (78, 82).
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) p.drawEllipse(32 + k * 12, 52 + r * 9, 6, 6);
    }
    save(QStringLiteral("tel.bmp"), tel);
    QImage quit(32, 32, QImage::Format_ARGB32);
    quit.fill(Qt::transparent);
    {
        QPainter p(&quit);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(190, 30, 30), 4));
        p.drawEllipse(4, 4, 24, 24);
        p.drawLine(11, 11, 21, 21);
        p.drawLine(21, 11, 11, 21);
    }
    save(QStringLiteral("quit.ico"), quit);
    // The image format follows from the file's suffix, so the same helper writes both .bmp and
    // .ico.
    save(QStringLiteral("dyktel.ico"), tel.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

QList<PhoneTableDef> phone_tables()
{
    const QString t = QStringLiteral("tables/");
    // Each entry pairs a file path, relative to the program folder and without its extension, with
    // the table's definition. The contacts lie in the folder itself, the others under tables/.
    // Field names here are the strings the pages pass to get() and set(), so renaming one means
    // changing its users too.
    return {
        {QStringLiteral("jyxphone"),
         {QStringLiteral("jyxphone"),
          {c("name", 20),
           c("company", 30),
           c("tel", 40),
           c("fax", 40),
           c("cellular", 40),
           c("pager", 40),
           n("pagervms", 1),
           c("zipcode", 7),
           c("address", 80),
           {QStringLiteral("comment"), 'M', 10, 0}}}},
        {t + QStringLiteral("TLRconf"),
         {QStringLiteral("TLRconf"),
          {n("back", 1), c("backcolor", 10), c("backimage", 254), c("line1", 1), c("line2", 1), n("tone", 1),
           n("portno", 1), c("defwav", 254), c("startwav", 254), c("endwav", 254), c("pagewav", 254)}}},
        {t + QStringLiteral("TLRphone"), {QStringLiteral("TLRphone"), {c("phone", 40)}}},
        // `result` holds the modem's answer that ended a failed call (BUSY, NO CARRIER ...).
        {t + QStringLiteral("TLRrec"),
         {QStringLiteral("TLRrec"),
          {c("name", 20),
           c("company", 30),
           c("othertel", 40),
           c("mytel", 40),
           n("vms", 1),
           {QStringLiteral("nalja"), 'T', 8, 0},
           c("result", 12)}}},
        {t + QStringLiteral("gr_code"), {QStringLiteral("gr_code"), {c("name", 20)}}},
        {t + QStringLiteral("grphone1"), group_table(QStringLiteral("grphone1"))},
        {t + QStringLiteral("grphone2"), group_table(QStringLiteral("grphone2"))},
        {t + QStringLiteral("grphone3"), group_table(QStringLiteral("grphone3"))},
    };
}

QString table_path(const QString& folder, const QString& name)
{
    // The name is compared without regard to case, so "tlrconf" finds tables/TLRconf.db. The
    // returned path keeps the spelling of the list, which matters on a case-sensitive file system.
    for (const PhoneTableDef& t : phone_tables())
        if (t.def.name.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(t.file + kExt);
    // An unknown name is an error in the caller, so it throws instead of returning a path that
    // leads nowhere.
    throw Error(QStringLiteral("전화번호부에 '%1' 테이블이 없습니다").arg(name));
}

QString install_phonebook(const QString& folder)
{
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("tables")));
    for (const PhoneTableDef& t : phone_tables()) {
        const QString path = QDir(folder).filePath(t.file + kExt);
        // This has to be asked before the open, because afterwards the file exists in either case
        // and a new table could not be told from an old one.
        const bool fresh = !QFileInfo::exists(path);
        std::shared_ptr<Database> db = Database::open(path, true);
        db->ensure(t.def);
        // Existing files go through ensure() but get no new row, so a repeated installation
        // neither adds a second settings row nor resets the user's values.
        if (!fresh) continue;
        // The settings and the groups are worked in their first row: an installation
        // without it could never keep a setting or a speed-dial name.
        const bool conf = t.def.name == QStringLiteral("TLRconf");
        if (!conf && !t.def.name.startsWith(QStringLiteral("grphone"))) continue;
        // The cursor lives for one pass of the loop, so its exclusive use of the table ends before
        // the next table is handled.
        Cursor cur(db, t.def.name, t.def.name.toLower(), OpenMode::Exclusive);
        cur.append_blank();
        if (conf) {
            // The settings page's own defaults: background colour (white), 크게, COM1.
            cur.set(QStringLiteral("back"), 1);
            // 255 + 256 × 255 + 65536 × 255 = 16777215, which colour_of() reads back as white. It
            // is passed as text because backcolor is a character field.
            cur.set(QStringLiteral("backcolor"), QStringLiteral("16777215"));
            cur.set(QStringLiteral("tone"), 1);
            cur.set(QStringLiteral("portno"), 1);
        }
    }
    make_pictures(folder);
    return folder;
}

KeyFn field_key(const QString& field)
{
    // The field name is captured by value, since the key function is kept by the order and
    // outlives this call.
    return [field](const Cursor& c) { return c.get(field).to_text(); };
}

PhoneTables::PhoneTables(const QString& folder) : PhoneTables(folder, true) {}

// Opens the settings table alone, so it works even when the other tables are absent. The other
// cursors stay empty, and conf() is the one to use on the result.
std::unique_ptr<PhoneTables> PhoneTables::settings_only(const QString& folder)
{
    return std::unique_ptr<PhoneTables>(new PhoneTables(folder, false));
}

PhoneTables::PhoneTables(const QString& folder, bool all) : folder_(folder)
{
    auto open = [&](const QString& name) {
        const QString path = table_path(folder, name);
        // Checking first gives the user a message with the full path of the missing table.
        if (!QFileInfo::exists(path))
            throw Error(
                QStringLiteral("전화번호부 테이블이 없습니다: %1").arg(QDir::toNativeSeparators(path)));
        auto cur = std::make_unique<Cursor>(Database::open(path, false), name, name.toLower());
        // Puts the cursor on the first row, where the settings and the speed-dial groups are kept.
        cur->go_top();
        return cur;
    };
    conf_ = open(QStringLiteral("TLRconf"));
    if (!all) return;
    contacts_ = open(QStringLiteral("jyxphone"));
    contacts_->define_order(QStringLiteral("T_Name"), field_key(QStringLiteral("name")));
    contacts_->define_order(QStringLiteral("T_COMPANY"), field_key(QStringLiteral("company")));
    own_ = open(QStringLiteral("TLRphone"));
    calls_ = open(QStringLiteral("TLRrec"));
    calls_->define_order(QStringLiteral("Name"), field_key(QStringLiteral("name")));
    calls_->define_order(QStringLiteral("Company"), field_key(QStringLiteral("company")));
    calls_->define_order(QStringLiteral("otherTel"), field_key(QStringLiteral("othertel")));
    // Year first and zero-padded to a fixed width, the digits sort as text in the same order as
    // the times themselves.
    calls_->define_order(QStringLiteral("Nalja"), [](const Cursor& cur) {
        return cur.get(QStringLiteral("nalja")).to_datetime().toString(QStringLiteral("yyyyMMddHHmmss"));
    });
    groups_ = open(QStringLiteral("gr_code"));
    // The tables count from 1 and the array from 0, so grphone2 is at index 1.
    for (int g = 1; g <= 3; ++g) grphone_[g - 1] = open(QStringLiteral("grphone%1").arg(g));
}

// Returns true on a match found by seek(). Otherwise it returns false with the cursor on the first
// row whose key is greater, or at the end when there is none: with keys 나, 다 and 마, looking for 라
// stops on 마. `key_of` must be the key of the cursor's current order, or the first greater row
// would not be the nearest.
bool seek_near(Cursor& c, const QString& key, const KeyFn& key_of)
{
    if (c.seek(key)) return true;
    for (c.go_top(); !c.eof(); c.skip())
        if (key_of(c).compare(key) > 0) break;
    return false;
}

}  // namespace kv::phone
