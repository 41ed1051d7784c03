/*
 * Runs the specified-mix calculation between the work areas and the computing functions. The
 * design tables are first narrowed to one mix number, read_set() then takes their rows into
 * memory, and the results go back into MDESIGN. The member w carries the working values from
 * db_mix() into the calculations, so the conditions must be loaded before a mix is computed.
 * gaesan1() and compute_only() handle one mix without loading them, while gaesan() does the whole
 * sequence for a number, with log, progress and closing messages.
 */
#include "shell/mixdesign/mix_engine.h"

#include <QDir>
#include <QFileInfo>

#include "base/paths.h"
#include "shell/commits.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/pub_var.h"

namespace kv {

MixGlobals mix_globals(PubVar& g, const QString& program_folder)
{
    // A global that does not hold a number counts as 0, so the settings are always plain integers.
    auto slot = [](const Value& v) { return v.type() == ValueType::Number ? int(v.to_number()) : 0; };
    return MixGlobals{
        g.msx, g.코드순, {slot(g.chg1), slot(g.chg2), slot(g.chg3), slot(g.chg4)}, program_folder};
}

// ---- Log ----

namespace {

std::unique_ptr<MixLog> open_log(const QString& path, QIODevice::OpenMode mode, MixLog* log, QFile& file)
{
    // Opening a file does not create its folder, so the folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    file.setFileName(path);
    if (!file.open(mode)) throw Error(QStringLiteral("로그 화일을 열 수 없습니다: ") + path);
    return std::unique_ptr<MixLog>(log);
}

}  // namespace

std::unique_ptr<MixLog> MixLog::create(const QString& path)
{
    auto* log = new MixLog;
    // Truncating means the log holds the latest run only; append_to() keeps what is there.
    return open_log(path, QIODevice::WriteOnly | QIODevice::Truncate, log, log->file_);
}

std::unique_ptr<MixLog> MixLog::append_to(const QString& path)
{
    auto* log = new MixLog;
    return open_log(path, QIODevice::WriteOnly | QIODevice::Append, log, log->file_);
}

void MixLog::write(const QString& line)
{
    file_.write(log_line_bytes(line));
    // Flushed per line, so the text can be read while the log is still open.
    file_.flush();
}

// ---- Engine ----

MixEngine::MixEngine(WorkAreas& areas, MixGlobals globals) : areas_(areas), g_(std::move(globals)) {}

// Throws instead of returning null, which lets the callers use the reference without a test.
// db_mix() goes to areas_ directly because it tolerates closed areas.
Cursor& MixEngine::area(int n)
{
    Cursor* c = areas_.area(n);
    if (!c)
        throw Error(QStringLiteral("작업영역 %1(%2)이 열려 있지 않습니다").arg(n).arg(mix_table_of_area(n)));
    return *c;
}

QString MixEngine::log_path() const
{
    return find_path_ci(QDir(g_.program_folder).filePath(QStringLiteral("TDBF/GAESAN.TXT")));
}

void MixEngine::db_mix(const QString& msx)
{
    // Loading never fails: an area that could not be opened at start is left out and a
    // number without design conditions computes with zeros.
    if (Cursor* m = areas_.area(mix_area::MDATA)) {
        select_mix_number(*m, msx);
        load_conditions(read_conditions(*m), w);
    } else {
        // Default conditions are loaded so that values of the number computed before do not linger
        // in w.
        load_conditions(MixConditions{}, w);
    }
    for (int a : {mix_area::MIXDATA, mix_area::FLY, mix_area::TEWCIP, mix_area::DESLW2, mix_area::DEAIRON,
                  mix_area::TEAIRON, mix_area::TESLW2, mix_area::MDESIGN, mix_area::WCSA})
        if (Cursor* c = areas_.area(a)) select_mix_number(*c, msx);
    g_.msx = msx;
}

// Stricter than db_mix(): one closed area in this range ends the calculation with an error.
void MixEngine::select_design_tables(const QString& msx)
{
    for (int a = mix_area::MDESIGN; a <= mix_area::WCSA; ++a) select_mix_number(area(a), msx);
}

// Expects the areas to be narrowed to the number already, since it passes them to the readers as
// they stand. The calculation then works on this copy and not on the cursors.
MixDesignSet MixEngine::read_set()
{
    MixDesignSet s;
    s.mixdata = read_base_rows(area(mix_area::MIXDATA));
    s.bdgs = read_premium_rows(area(mix_area::BDGS));
    s.fly = read_binder_share_rows(area(mix_area::FLY));
    s.dewcip = read_building_rows(area(mix_area::DEWCIP));
    s.tewcip = read_civil_rows(area(mix_area::TEWCIP));
    s.teairon = read_correction_rows(area(mix_area::TEAIRON));
    s.deslw2 = read_correction_rows(area(mix_area::DESLW2));
    s.teslw2 = read_gravel_share_rows(area(mix_area::TESLW2));
    s.deairon = read_air_rows(area(mix_area::DEAIRON));
    s.has_wcsa = read_wcsa(area(mix_area::WCSA), s.wcsa);
    return s;
}

void MixEngine::force_civil_formula()
{
    // The civil formula becomes the number's formula at once, for this run and the next.
    Cursor& t = area(mix_area::TEWCIP);
    CursorPlace place(t);
    // Without an order, go_top() lands on the first record in table order and not on the first by
    // some key.
    if (!t.order().isEmpty()) t.set_order(QString());
    t.go_top();
    // The number has no civil row, so there is nothing to switch. The area must already be
    // narrowed to the number, or the row of another one would be changed.
    if (t.eof()) return;
    t.set("TOM", 1);
    commit_or_keep(t);
}

// Returns 0 when the row was written and 1 when the calculation gave no result; the unnamed number
// is ignored. The result goes into the current MDESIGN row, so a number without rows is an error.
int MixEngine::gaesan1(const QString& msx, double, const QString& ggm, double hc, double sslmp, MixLog* log)
{
    select_design_tables(msx);
    Cursor& md = area(mix_area::MDESIGN);
    if (md.eof()) throw Error(QStringLiteral("시방배합표에 계산할 규격이 선택되어 있지 않습니다"));
    const SpecOutcome o = compute_specified_mix(read_set(), {msx, ggm, hc, sslmp}, w);
    // Done before the result is tested, so the formula is switched even when the calculation
    // itself fails.
    if (o.force_tom) force_civil_formula();
    if (!o.ok) {
        if (log) log->write(o.log_line);
        return 1;
    }
    write_specified_row(md, o.row, g_.chg);
    areas_.select(mix_area::MDESIGN);
    return 0;
}

// Writes no result row and does not act on force_tom, which the caller finds in the outcome. It
// does change w and the restriction of the areas.
SpecOutcome MixEngine::compute_only(const QString& msx, const QString& ggm, double hc, double sslmp)
{
    select_design_tables(msx);
    const MixDesignSet set = read_set();
    const SpecOutcome o = compute_specified_mix(set, {msx, ggm, hc, sslmp}, w);
    // The civil value wins where both formulas are chosen.
    const bool building = !set.dewcip.isEmpty() && set.dewcip.first().gun == 1;
    const bool civil = !set.tewcip.isEmpty() && set.tewcip.first().tom == 1;
    // With gun 1 and tom 1 this gives 0, with gun 1 alone 1, and with neither 0.
    w.ggun = building && !civil ? 1 : 0;
    return o;
}

GaesanReport MixEngine::gaesan(const QString& msx, int start_code, MixProgress* progress)
{
    MixProgress none;
    // Without a progress object a local default one takes the calls, so the steps below need no
    // null tests.
    MixProgress& p = progress ? *progress : none;
    GaesanReport rep;

    db_mix(msx);
    select_design_tables(msx);
    Cursor& md = area(mix_area::MDESIGN);
    define_mdesign_orders(md);
    md.set_order(g_.code_order == 1 ? QStringLiteral("코드순") : QStringLiteral("규격순"));

    QList<BatchRow> rows;
    // Record numbers are kept because CODE may be rewritten later; go_to() then still finds the
    // right row.
    for (md.go_top(); !md.eof(); md.skip(1))
        rows << BatchRow{md.recno(), md.get("GMAX").to_text(), md.get("HCGD").to_number(),
                         md.get("SLMP").to_number(), md.get("CODE").to_number()};
    // Leaves before the log is created, so the log of the previous run survives an empty table.
    if (rows.isEmpty()) {
        messages().info(QStringLiteral(" 먼저 규격명을 등록 하십시요!!!"));
        return rep;
    }
    // From here on the list must not change: the batch reports its steps by index into it.
    rows = batch_order(rows, g_.code_order == 1);
    rep.ran = true;
    rep.log_path = log_path();
    std::unique_ptr<MixLog> log = MixLog::create(rep.log_path);

    // One commit at the end stores every row, whatever buffering the area was left in.
    const Buffering buffering = md.buffering();
    // With table buffering the changed rows stay pending until the single commit_all() below, even
    // as the cursor moves from row to row.
    if (buffering != Buffering::Table) md.set_buffering(Buffering::Table);

    p.start(int(rows.size()));
    MixDesignSet set = read_set();
    // Each row is written into the buffer as it is done; one commit stores them all.
    const BatchOutcome out = compute_batch(set, rows, msx, start_code, w, [&](const BatchStep& s) {
        const BatchRowResult& r = *s.result;
        md.go_to(r.recno);
        // The code is stored for failed rows as well; only the computed mix depends on ok.
        md.set("CODE", r.code);
        // An unchanged slump is not set again, so it does not become a pending edit of the row.
        if (r.slmp != rows[s.index].slmp) md.set("SLMP", r.slmp);
        if (r.ok) write_specified_row(md, r.row, g_.chg);
        p.step(s, progress_line(s.code));
    });
    if (out.tom_forced) force_civil_formula();
    for (const QString& line : out.log) log->write(line);
    // Closed before show_log() may open the same file for the user.
    log->close();

    // A row another PC changed since this PC read it is not written: it is named to the
    // user instead of a completion that did not happen.
    if (!md.commit_all()) {
        for (const BatchRowResult& r : out.rows) {
            md.go_to(r.recno);
            for (const char* f : {"CODE", "SLMP", "WC", "SA", "TYPE", "UTW"}) {
                // A field whose buffered value still differs from the committed one marks a row
                // that was not stored. One such field is enough, and the break keeps the code from
                // being listed twice.
                if (md.get(f) != md.committed(f)) {
                    rep.conflicts << r.code;
                    break;
                }
            }
        }
    } else if (buffering != Buffering::Table) {
        // The old mode returns only after a full commit. After a conflict the area stays
        // table-buffered, with the unsaved edits still in it.
        md.set_buffering(buffering);
    }
    md.go_top();
    areas_.select(mix_area::MDESIGN);
    p.finish();

    rep.failed = out.failed;
    rep.last_code = out.last_code;
    // A failed mix and a save conflict are reported separately, so both warnings can appear in one
    // run; the completion message needs neither to have happened.
    if (rep.failed) {
        messages().warn(end_line_failed(rep.last_code));
        p.show_log(rep.log_path);
    }
    if (!rep.conflicts.isEmpty()) {
        QStringList codes;
        for (int c : rep.conflicts) codes << QString::number(c);
        messages().warn(
            QStringLiteral(" 시방배합표 저장에 문제가 있습니다!. 다른 PC에서 먼저 고친 규격(코드 ") +
            codes.join(", ") + QStringLiteral(")은 저장하지 못했습니다. 다시 계산 하십시요!!!"));
    } else if (!rep.failed) {
        messages().info(end_line_ok(rep.last_code));
    }
    return rep;
}

}  // namespace kv
