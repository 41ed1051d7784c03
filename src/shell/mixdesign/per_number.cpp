#include "shell/mixdesign/per_number.h"

#include <QDir>
#include <QFileInfo>

#include "base/numtext.h"
#include "base/paths.h"
#include "calc/mix/mix_number.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/schemas.h"

namespace kv {

QString mdbf_folder(const QString& program_folder)
{
    return find_path_ci(QDir(program_folder).filePath(QStringLiteral("MDBF")));
}

QString per_number_path(const QString& folder, const QString& table, int n)
{
    return find_path_ci(QDir(folder).filePath(table.toUpper() + QString::number(n) + kTableFileExt));
}

std::unique_ptr<Cursor> open_per_number(const QString& path, const QString& alias, OpenMode mode)
{
    if (!QFileInfo::exists(path)) throw Error(QStringLiteral("배합 화일이 없습니다: ") + path);
    std::shared_ptr<Database> db = Database::open(path, false);
    const QStringList tables = db->tables();
    if (tables.isEmpty()) throw Error(QStringLiteral("배합 화일에 테이블이 없습니다: ") + path);
    QString name = tables.first();
    const QString base = QFileInfo(path).completeBaseName();
    for (const QString& t : tables)
        if (t.compare(base, Qt::CaseInsensitive) == 0) name = t;
    auto c = std::make_unique<Cursor>(db, name, alias, mode);
    c->set_buffering(Buffering::None);
    return c;
}

int per_number_of(const QString& msx)
{
    const std::optional<int> n = parse_mix_number(msx);
    if (!n) throw Error(QStringLiteral("배합번호는 1 부터 20 까지 입니다: ") + msx);
    return *n;
}

// ---- The calculation variants ----

namespace {

struct FileArea {
    const char* table;
    int area;
};
const FileArea kFiles[] = {{"MDATA", 11},   {"MIXDATA", 12}, {"BDGS", 13},    {"FLY", 14},
                           {"MDESIGN", 15}, {"DEWCIP", 16},  {"TEWCIP", 17},  {"DESLW2", 18},
                           {"TESLW2", 19},  {"DEAIRON", 20}, {"TEAIRON", 21}, {"WCSA", 23}};

int area_of(DesignTable t)
{
    switch (t) {
        case DesignTable::MIXDATA:
            return 12;
        case DesignTable::BDGS:
            return 13;
        case DesignTable::FLY:
            return 14;
        case DesignTable::DEWCIP:
            return 16;
        case DesignTable::TEWCIP:
            return 17;
        case DesignTable::DESLW2:
            return 18;
        case DesignTable::TESLW2:
            return 19;
        case DesignTable::DEAIRON:
            return 20;
        case DesignTable::TEAIRON:
            return 21;
    }
    return 0;
}

template <class Row>
QList<int> recnos(const QList<Row>& rows)
{
    QList<int> r;
    for (const Row& x : rows) r << x.recno;
    return r;
}

QList<int> recnos_of(const MixDesignSet& s, DesignTable t)
{
    switch (t) {
        case DesignTable::MIXDATA:
            return recnos(s.mixdata);
        case DesignTable::BDGS:
            return recnos(s.bdgs);
        case DesignTable::FLY:
            return recnos(s.fly);
        case DesignTable::DEWCIP:
            return recnos(s.dewcip);
        case DesignTable::TEWCIP:
            return recnos(s.tewcip);
        case DesignTable::DESLW2:
            return recnos(s.deslw2);
        case DesignTable::TESLW2:
            return recnos(s.teslw2);
        case DesignTable::DEAIRON:
            return recnos(s.deairon);
        case DesignTable::TEAIRON:
            return recnos(s.teairon);
    }
    return {};
}

void set_if_present(Cursor& c, const QString& field, const Value& v)
{
    if (c.structure().position(field)) c.set(field, v);
}

}  // namespace

PerNumberMix::PerNumberMix(MixGlobals globals) : g_(std::move(globals)) {}

Cursor& PerNumberMix::area(int n)
{
    Cursor* c = areas_.area(n);
    if (!c) throw Error(QStringLiteral("배합 화일이 열려 있지 않습니다 (db_mix1)"));
    return *c;
}

Cursor& PerNumberMix::mdesign() { return area(15); }

void PerNumberMix::db_mix1(const QString& msx)
{
    number_ = per_number_of(msx);
    const QString folder = mdbf_folder(g_.program_folder);
    for (const FileArea& f : kFiles) {
        const QString table = QString::fromLatin1(f.table);
        areas_.put(f.area, open_per_number(per_number_path(folder, table, number_), table.toLower()));
    }
    load_conditions(read_conditions(area(11)), w);
    const QString pp =
        find_path_ci(QDir(g_.program_folder).filePath(QStringLiteral("SDBF/PP") + kTableFileExt));
    if (QFileInfo::exists(pp)) {
        std::unique_ptr<Cursor> c = open_per_number(pp, QStringLiteral("pp"));
        c->go_top();
        if (!c->eof())
            for (int i = 0; i < 4; ++i) g_.chg[i] = int(num_field(*c, "G" + QString::number(i + 1)));
    }
}

MixDesignSet PerNumberMix::read_set()
{
    MixDesignSet s;
    s.mixdata = read_base_rows(area(12));
    s.bdgs = read_premium_rows(area(13));
    s.fly = read_binder_share_rows(area(14));
    s.dewcip = read_building_rows(area(16));
    s.tewcip = read_civil_rows(area(17));
    s.deslw2 = read_correction_rows(area(18));
    s.teslw2 = read_gravel_share_rows(area(19));
    s.deairon = read_air_rows(area(20));
    s.teairon = read_correction_rows(area(21));
    s.has_wcsa = read_wcsa(area(23), s.wcsa);
    return s;
}

void PerNumberMix::apply(const PerNumberOutcome& o, const MixDesignSet& as_read)
{
    // Made rows go into the files at once (they are unbuffered): a copy of the template row
    // (or a blank row) with the gravel size and the band 0..50.
    QMap<int, QList<int>> rec;
    for (const AddedDesignRow& a : o.added) {
        Cursor& c = area(area_of(a.table));
        QList<int>& r = rec[int(a.table)];
        if (r.isEmpty()) r = recnos_of(as_read, a.table);
        QList<Value> values;
        if (a.template_index >= 0 && a.template_index < r.size()) {
            c.go_to(r[a.template_index]);
            values = c.scatter();
        }
        c.append_blank();
        if (!values.isEmpty()) c.gather(values);
        set_if_present(c, "SIZE", a.size);
        set_if_present(c, "IHGD", 0);
        set_if_present(c, "MHGD", 50);
        r << c.recno();
    }
    if (o.set_gun) {
        Cursor& d = area(16);
        d.go_top();
        if (!d.eof()) d.set("GUN", 1);
    }
}

PerNumberOutcome PerNumberMix::gaesan11(const QString& ggm, double hc, double sslmp)
{
    MixDesignSet set = read_set();
    const MixDesignSet as_read = set;
    const PerNumberOutcome o = compute_per_number_mix(set, {QString::number(number_), ggm, hc, sslmp}, w);
    apply(o, as_read);
    Cursor& md = mdesign();
    if (o.written) {
        if (md.eof()) throw Error(QStringLiteral("배합 화일에 계산할 규격이 선택되어 있지 않습니다"));
        write_specified_row(md, o.row, g_.chg);
    } else if (o.gravel_missing && !md.eof()) {
        md.skip(1);
    }
    return o;
}

PerNumberOutcome PerNumberMix::gaesan2(double ggiwa, double ggisa, double sslmp, const QString& ggm,
                                       double hc, const std::function<void(const QString&)>& warn)
{
    MixDesignSet set = read_set();
    const MixDesignSet as_read = set;
    const PerNumberOutcome o = compute_screen_mix(set, {g_.msx, ggm, hc, sslmp}, ggiwa, ggisa, g_.msx, w);
    apply(o, as_read);
    if (warn)
        for (const QString& line : o.warnings) warn(line);
    Cursor& md = mdesign();
    if (o.gravel_missing && !md.eof()) md.skip(1);
    fnam = gravel_fields(md.structure(), g_.chg);
    return o;
}

// ---- Grid fillers ----

namespace {

struct GridSpec {
    const char* table;
    QList<QPair<QString, QString>> fields;  // field, box (prefix + line + suffix, "%1" the line)
    QStringList disabled;                   // box patterns of the other grid
    const char* focus;
};

GridSpec grid_spec(DesignGrid grid, int flag)
{
    const QStringList gw{"gw%1_size", "gw%1_ihgd", "gw%1_mhgd"};
    const QStringList tw{"tw%1_size", "tw%1_ihgd", "tw%1_mhgd"};
    switch (grid) {
        case DesignGrid::Mixdata:
            if (flag == 1)
                return {"DEWCIP",
                        {{"SIZE", gw[0]},
                         {"IHGD", gw[1]},
                         {"MHGD", gw[2]},
                         {"CC", "gw%1_cc"},
                         {"AA", "gw%1_aa"},
                         {"BB", "gw%1_bb"}},
                        tw + QStringList{"tw%1_aa", "tw%1_bb"},
                        "gw1_size"};
            return {"TEWCIP",
                    {{"SIZE", tw[0]}, {"IHGD", tw[1]}, {"MHGD", tw[2]}, {"AA", "tw%1_aa"}, {"BB", "tw%1_bb"}},
                    gw + QStringList{"gw%1_cc", "gw%1_aa", "gw%1_bb"},
                    "tw1_size"};
        case DesignGrid::AirOn:
            if (flag == 1)
                return {"DEAIRON",
                        {{"SIZE", gw[0]},
                         {"IHGD", gw[1]},
                         {"MHGD", gw[2]},
                         {"AA", "bd%1_hjgs"},
                         {"BB", "ai%1_hjgs"}},
                        tw + QStringList{"fl%1_hjgs"},
                        "gw1_size"};
            return {"TEAIRON",
                    {{"SIZE", tw[0]}, {"IHGD", tw[1]}, {"MHGD", tw[2]}, {"AA", "fl%1_hjgs"}},
                    gw + QStringList{"bd%1_hjgs", "ai%1_hjgs"},
                    "tw1_size"};
        case DesignGrid::BdgsFly:
            if (flag == 1)
                return {"BDGS",
                        {{"SIZE", gw[0]}, {"IHGD", gw[1]}, {"MHGD", gw[2]}, {"HJGS", "bd%1_hjgs"}},
                        tw + QStringList{"fl%1_hjgs", "fl%1_hj1"},
                        "gw1_size"};
            return {"FLY",
                    {{"FSIZE", tw[0]},
                     {"IFHGD", tw[1]},
                     {"MFHGD", tw[2]},
                     {"FHJGS", "fl%1_hjgs"},
                     {"FHJGS1", "fl%1_hj1"}},
                    gw + QStringList{"bd%1_hjgs"},
                    "tw1_size"};
    }
    return {};
}

}  // namespace

GridFill fill_design_grid(const QString& program_folder, const QString& msx, DesignGrid grid, int wc_flag)
{
    GridFill fill;
    if (wc_flag != 1 && wc_flag != 2) return fill;
    const GridSpec spec = grid_spec(grid, wc_flag);
    const int n = per_number_of(msx);
    std::unique_ptr<Cursor> c =
        open_per_number(per_number_path(mdbf_folder(program_folder), QString::fromLatin1(spec.table), n),
                        QStringLiteral("grid"));
    c->go_top();
    for (int line = 1; line <= 11; ++line) {
        // A file with fewer than eleven rows is padded with blank rows, which show as zeros.
        if (c->eof()) c->append_blank();
        for (const auto& [field, box] : spec.fields) fill.values[box.arg(line)] = num_field(*c, field);
        c->skip(1);
    }
    for (int line = 1; line <= 11; ++line)
        for (const QString& box : spec.disabled) fill.disabled << box.arg(line);
    fill.focus = QString::fromLatin1(spec.focus);
    fill.filled = true;
    return fill;
}

// ---- The specified-mix file dialogs ----

bool empty_per_number_mdesign(const QString& program_folder, const QString& typed)
{
    const std::optional<int> n = parse_mix_number(typed);
    if (!n) return false;
    std::unique_ptr<Cursor> c = open_per_number(per_number_path(mdbf_folder(program_folder), "MDESIGN", *n),
                                                QStringLiteral("mdesign"), OpenMode::Exclusive);
    c->zap();
    return true;
}

bool reload_older_mdesign(const QString& program_folder, const QString& older_mdbf, const QString& typed)
{
    const std::optional<int> n = parse_mix_number(typed);
    if (!n) return false;
    const QString src = per_number_path(mdbf_folder(program_folder), "MDESIGN", *n);
    const QString dst = per_number_path(older_mdbf, "MDESIGN", *n);
    // Emptying the target first would lose the very rows that are to be read.
    const QString a = QFileInfo(src).canonicalFilePath();
    if (!a.isEmpty() && a == QFileInfo(dst).canonicalFilePath()) {
        messages().warn(
            QStringLiteral("읽을 화일과 쓸 화일이 같은 화일입니다. 배합을 입력하지 않습니다!!!\n") + src);
        return false;
    }
    std::unique_ptr<Cursor> from = open_per_number(src, QStringLiteral("src"));
    std::unique_ptr<Cursor> to = open_per_number(dst, QStringLiteral("dst"), OpenMode::Exclusive);
    // Emptying and refilling go in one commit, so a failure leaves the target as it was.
    to->set_buffering(Buffering::Table);
    to->delete_where([](const Cursor&) { return true; });
    to->append_from(*from);
    if (!to->commit_all()) {
        to->revert_all();
        throw Error(QStringLiteral("배합 화일을 쓸 수 없습니다: ") + dst);
    }
    to->pack();
    return true;
}

// ---- Weighing window ----

WeighingResult s_gaesan(const Cursor& doc, QString& msx, Value& ssno, const QString& program_folder,
                        const WeighingRequest& req, const FieldMixFn& field_mix)
{
    WeighingResult res;
    FieldMixRequest fm;
    static const char* const ratios[12] = {"G1S1", "G2S1", "G1S2", "G2S2", "G3S1", "G3S2",
                                           "S1G1", "S2G1", "S1G2", "S2G2", "S1G3", "S2G3"};
    for (int i = 0; i < 12; ++i) fm.ratios[i] = num_field(doc, ratios[i]);
    fm.ps = {num_field(doc, "PS1"), num_field(doc, "PS2")};
    fm.pg = {num_field(doc, "PG1"), num_field(doc, "PG2"), num_field(doc, "PG3")};

    msx = req.mx;
    ssno = Value(req.ssno);
    const std::optional<int> n = parse_mix_number(req.mx);
    // The first empty input takes the focus and nothing else happens.
    const char* empty = !n              ? "mx"
                        : req.ssno == 0 ? "ssno"
                        : req.lube == 0 ? "lube"
                        : req.hhon == 0 ? "hhon"
                                        : nullptr;
    if (empty) {
        res.focus = QString::fromLatin1(empty);
        return res;
    }

    // The dilution factors of the latest field-mix record; one never entered is undiluted.
    std::array<double, 3> mult{1, 1, 1};
    {
        std::unique_ptr<Cursor> hj = open_per_number(
            find_path_ci(QDir(program_folder).filePath(QStringLiteral("SDBF/HJBHAP") + kTableFileExt)),
            QStringLiteral("hjbhap"));
        hj->go_bottom();
        if (!hj->eof())
            for (int i = 0; i < 3; ++i)
                mult[i] =
                    dilution(num_field(*hj, i == 0 ? QStringLiteral("HMULT") : "HMULT" + QString::number(i)));
    }

    WeighingInput in;
    in.mult = mult;
    in.volume = req.lube;
    std::unique_ptr<Cursor> md = open_per_number(per_number_path(mdbf_folder(program_folder), "MDESIGN", *n),
                                                 QStringLiteral("mdesign"));
    const double code = req.ssno;
    if (md->locate([code](const Cursor& r) { return r.get("CODE").to_number() == code; })) {
        md->set("MMULT", mult[0]);
        md->set("MMULT1", mult[1]);
        md->set("MMULT2", mult[2]);
        in.gmax = md->get("GMAX").to_text();
        in.hcgd = num_field(*md, "HCGD");
        in.slmp = num_field(*md, "SLMP");
        in.gravel = {num_field(*md, "G25"), num_field(*md, "G40"), num_field(*md, "G19")};
        in.sand = {num_field(*md, "SAND"), num_field(*md, "SAND2")};
        in.cement = {num_field(*md, "CEMENT"), num_field(*md, "CEMENT2")};
        in.water = {num_field(*md, "WATER"), num_field(*md, "WATER2")};
        in.adm = {num_field(*md, "ADM"), num_field(*md, "ADM1"), num_field(*md, "ADM2")};
        fm.wwc = num_field(*md, "WC");
        fm.ssa = num_field(*md, "SA");
    } else {
        // No such code: the quantities read 0 and the type text blanks and zeros.
        const int pos = md->structure().position("GMAX");
        in.gmax = QString(pos ? md->structure().field(pos).width : 2, u' ');
    }
    res.boad = dilution_water(in);

    fm.msx = req.mx;
    fm.code = req.ssno;
    fm.hon = req.hhon;
    fm.boad = res.boad;
    fm.mult = mult;
    const FieldMixQuantities field = field_mix ? field_mix(fm) : FieldMixQuantities{};
    res.labels = weighing_labels(in, field);
    res.shown = true;
    return res;
}

}  // namespace kv
