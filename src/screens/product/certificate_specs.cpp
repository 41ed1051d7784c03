/*
 * Describes the three strength certificates, two compressive and one flexural, as specs for the
 * generic test screen, built from a small table of their differences. The compute function reads
 * the standards out of the concrete type text, judges the readings against them and returns fields
 * to store, texts for screen and print, and notes. On the compressive certificates, leaving the
 * inspection date box starts an import that copies a chosen product inspection into the document
 * row in area 1 and then recomputes. A slump of 0 counts as a reading, while a 0 in the other
 * measured items means nothing was measured.
 */
#include "screens/product/certificate_specs.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "base/numtext.h"
#include "calc/product/certificate.h"
#include "framework/binding.h"
#include "framework/date_picker.h"
#include "framework/generated_mark.h"
#include "framework/services.h"
#include "shell/code_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

using binder::Outcome;
using binder::reading;
using binder::Record;

// Takes and returns the cell by value, so a spanned cell can be written straight into the row
// lists.
BinderCell wide(BinderCell c, int span)
{
    c.span = span;
    return c;
}

// One entry per certificate. A null import or admixture is a switch as well as a value:
// certificate_spec then leaves out the import box, or the admixture's header box and table.
struct Variant {
    const char* name;
    const char* caption;
    const char* heading;
    // How the strength is read from the type text: STREP between the first and the second
    // hyphen (a text without a slump part has none), STREP2 and KANGDO the number after the
    // first hyphen ("25-24" gives 24).
    product::StrengthPart strength_part;
    bool dates;          // the recompute sets BDATE and an empty CDATE
    const char* import;  // the product inspection rows come from; none: no import
    const char* admixture;
    // Captions that differ between the compressive and the flexural certificates.
    const char *curing, *place, *size, *remark, *chloride_unit;
};

// The two compressive certificates differ in how the strength is read, in their inspection table
// and in the name of the admixture box. The flexural one sets no dates and has neither import nor
// admixture table.
const Variant kVariants[] = {
    {"STREP", "성적서1", "압축강도 시험 성적서", product::StrengthPart::BetweenHyphens, true, "RCHK",
     "혼화제명1", "양 생 조 건", "시 험 장 소", "공시체 크기", "비     고", " kg/㎥ 이하"},
    {"STREP2", "성적서1", "압축강도 시험 성적서", product::StrengthPart::AfterFirstHyphen, true, "RCHK2",
     "혼화제명", "양 생 조 건", "시 험 장 소", "공시체 크기", "비     고", " kg/㎥ 이하"},
    {"KANGDO", "휨성적서", "휨 강도 시험 성적서", product::StrengthPart::AfterFirstHyphen, false, nullptr,
     nullptr, "양생 조건", "시험 장소", "공시체크기", "비   고", " kg/㎥이하"},
};

// Case does not matter, so strep finds STREP. An unknown name gives null, which the caller has to
// test.
const Variant* variant(const QString& name)
{
    for (const Variant& v : kVariants)
        if (name.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

// A standard the type text does not yield is stored as an empty value, since a 0 would read as a
// standard of 0.
Value number_or_null(const std::optional<double>& v) { return v ? Value(*v) : Value(); }

// The boxes that take the imported values, painted so the user sees what came in.
const char* const kImportedBoxes[] = {"골재종류", "슬럼프",   "공기량", "납품처", "시료채취일",
                                      "로트번호", "염화물량", "s71",    "s72",    "s73",
                                      "s281",     "s282",     "s283"};

// Boxes are found by object name. Names such as 골재종류 and 시료채취일 also stand in the rows of
// certificate_spec, so a renaming there has to be repeated in the list above, or the box stays
// unpainted.
void paint_imported(BinderScreen& s)
{
    for (const char* name : kImportedBoxes)
        for (QLineEdit* e : s.findChildren<QLineEdit*>(QString::fromUtf8(name)))
            e->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 64)"));
}

}  // namespace

// Changes no table itself: values to store go into o.store, texts for the screen and the printed
// row into o.values. The standards and the verdict are worked out anew on every call, so they
// follow a changed type text.
Outcome certificate(const Record& r, bool dates, product::StrengthPart part)
{
    product::CertificateRow row;
    row.TYPE = r.value(QStringLiteral("TYPE")).to_text().trimmed();
    // A slump of 0 is a reading; an air content or a chloride of 0 is one never measured.
    row.AIR = binder::made(r, QStringLiteral("AIR"));
    row.GI_A = reading(r, QStringLiteral("GI_A"));
    row.GI_A1 = reading(r, QStringLiteral("GI_A1"));
    row.SL = binder::typed(r, QStringLiteral("SL"));
    // GI_SL1 is the tolerance of the slump, as GI_A1 is that of the air content. The slump
    // standard itself is not read from the record, because it comes out of the type text.
    row.GI_SL1 = reading(r, QStringLiteral("GI_SL1"));
    row.YUM = binder::made(r, QStringLiteral("YUM"));
    row.GI_Y = reading(r, QStringLiteral("GI_Y"));
    for (int i = 0; i < 3; ++i) {
        // S71 to S73 are the 7-day strengths and S21 to S23 the 28-day ones; the inspection tables
        // call the latter S281 to S283.
        row.S7[i] = reading(r, QStringLiteral("S7%1").arg(i + 1));
        row.S28[i] = reading(r, QStringLiteral("S2%1").arg(i + 1));
    }
    const product::CertificateVerdict v = product::judge_certificate(row, part);
    Outcome o;
    if (dates) {
        const QDate t = r.value(QStringLiteral("TDATE")).to_date();
        // The issue date is worked out from the test date and the first specimen of each age. The
        // 28-day strength goes in first, then the 7-day one; both are plain numbers, so the
        // compiler would not notice a swap.
        o.store.insert(QStringLiteral("BDATE"), Value(product::issue_date(t, row.S28[0], row.S7[0])));
        // A sampling date typed or taken from the product inspection stays; a row without
        // one was sampled on its test day.
        if (!r.value(QStringLiteral("CDATE")).to_date().isValid())
            o.store.insert(QStringLiteral("CDATE"), Value(t));
    }
    // Aggregate size, strength and slump standard are stored over what the record held, so a value
    // typed into their boxes lasts only until the next recompute.
    o.store.insert(QStringLiteral("AGG"), v.type.AGG);
    o.store.insert(QStringLiteral("GI_K"), number_or_null(v.type.GI_K));
    o.store.insert(QStringLiteral("GI_SL"), number_or_null(v.type.GI_SL));
    o.store.insert(QStringLiteral("PPA"), v.word);
    o.values.insert(QStringLiteral("PPA"), v.word);  // each printed row's own verdict
    // The verdict cell on the grid is named pan, so the word is needed under this name besides
    // PPA.
    o.values.insert(QStringLiteral("pan"), v.word);
    o.values.insert(QStringLiteral("tp"), v.short_word);
    // A mean that could not be formed is blank, not 0.0.
    o.values.insert(QStringLiteral("ave7"), v.mean7 ? num_to_text(*v.mean7, 6, 1) : QString());
    o.values.insert(QStringLiteral("ave28"), v.mean28 ? num_to_text(*v.mean28, 6, 1) : QString());
    // The printed row's readings: what was measured, "미시험" for an item of a sample not
    // measured, and blank for a specimen not made (never a 0.0 MPa or a 0.0000 chloride).
    const bool sample = row.SL || row.AIR || row.YUM || v.mean7 || v.mean28;
    // With no reading at all in the row, sample is false and gaps print blank, so an unfilled
    // certificate does not list its items as untested.
    auto reading_text = [&](const std::optional<double>& x, int width, int decimals) {
        if (x) return num_to_text(*x, width, decimals).trimmed();
        return sample ? QStringLiteral("미시험") : QString();
    };
    o.values.insert(QStringLiteral("SL"), reading_text(row.SL, 3, 0));
    o.values.insert(QStringLiteral("AIR"), reading_text(row.AIR, 5, 1));
    o.values.insert(QStringLiteral("YUM"), reading_text(row.YUM, 7, 4));
    // Specimens go by their own number alone: a 0 is blank even when the row is a sample, and
    // 24.53 prints as 24.5.
    for (int i = 0; i < 3; ++i) {
        o.values.insert(QStringLiteral("S7%1").arg(i + 1),
                        row.S7[i] != 0 ? num_to_text(row.S7[i], 6, 1).trimmed() : QString());
        o.values.insert(QStringLiteral("S2%1").arg(i + 1),
                        row.S28[i] != 0 ? num_to_text(row.S28[i], 6, 1).trimmed() : QString());
    }
    o.notes = v.notes;
    // The untested items are named only for a sample, so a new row raises no such note.
    if (!v.untested.isEmpty() && sample)
        o.notes << QStringLiteral("미시험: ") + v.untested.join(QStringLiteral(", "));
    return o;
}

// Lists the inspection rows of the table, opened at the first one sampled on the date, and copies
// the chosen one into the current certificate row. Whether or not a row is taken, it goes on to
// select area 1 and recompute the screen.
void import_product_row(BinderScreen& s, const QString& table, QDate date)
{
    Shell& sh = shell();
    struct Row {
        QString key;
        int recno;
    };
    // Holds the record numbers in sorted order. The list rows are filled in the same order, so one
    // index serves both.
    std::vector<Row> rows;
    std::unique_ptr<Cursor> src;
    if (sh.kdbf && sh.kdbf->has_table(table)) {
        // A reading of its own: the pick list shows the product inspection, it never edits it.
        src = std::make_unique<Cursor>(sh.kdbf, table, table + QStringLiteral("_PICK"));
        for (src->go_top(); !src->eof(); src->skip()) {
            // Generated values never reach a certificate (where a source marks any).
            if (is_generated(*src)) continue;
            // Document number and lot number joined make the sort key; the record number leads
            // back to the row after sorting.
            rows.push_back({src->get(QStringLiteral("DOCUNO")).to_text().trimmed() +
                                src->get(QStringLiteral("TNO")).to_text().trimmed(),
                            src->recno()});
        }
        // A stable sort keeps rows with equal keys in table order.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    }
    int first = -1;
    BrowseRequest req;
    req.title = QStringLiteral(" >   제 품 검 사 성 적 서   < ");
    req.headers = {QStringLiteral(" 서류번호 "), QStringLiteral(" 채취일자 "), QStringLiteral(" 규격 "),
                   QStringLiteral(" 현장명 "),   QStringLiteral(" LOT번호 "),  QStringLiteral(" 공기량 "),
                   QStringLiteral(" 슬럼프 "),   QStringLiteral(" 염화물량 "), QStringLiteral("온 도"),
                   QStringLiteral("28일강도1"),  QStringLiteral("28일강도2"),  QStringLiteral("28일강도3")};
    req.widths = {10, 10, 12, 20, 10, 6, 6, 8, 5, 8, 8, 8};
    req.parent = &s;
    for (const Row& row : rows) {
        // Without a database or table src is null, but then rows is empty too and this line is not
        // reached.
        src->go_to(row.recno);
        const Cursor& c = *src;
        auto t = [&](const char* f) { return c.get(QString::fromLatin1(f)).to_text().trimmed(); };
        auto n = [&](const char* f, int d) {
            return num_to_text(c.get(QString::fromLatin1(f)).to_number(), 8, d).trimmed();
        };
        const QDate cd = c.get(QStringLiteral("CDATE")).to_date();
        // The size before the append is the index this row is about to get. Only the first match
        // counts, which is the lowest key of that day.
        if (first < 0 && cd == date) first = int(req.rows.size());
        req.rows.append({t("DOCUNO"), cd.isValid() ? cd.toString(QStringLiteral("yyyy.MM.dd")) : QString(),
                         t("G"), t("NAP"), t("TNO"), n("AIR", 1), n("SL", 0), n("YUM", 4), n("ONDO", 1),
                         n("S281", 1), n("S282", 1), n("S283", 1)});
    }
    int picked = -1;
    // The list opens only if some row was sampled on the day; with rows of other days alone the
    // user gets just the message. Once open, the list holds the rows of all days, with the first
    // match as its current row.
    if (first < 0) {
        messages().info(QStringLiteral("%1에 채취한 제품검사 자료가 없습니다.")
                            .arg(date.isValid() ? date.toString(QStringLiteral("yyyy.MM.dd")) : QString()));
    } else if (framework_services().browse) {
        req.current = first;
        picked = framework_services().browse(req);
    }
    // A list closed without a row writes nothing over the readings.
    if (picked >= 0 && picked < int(rows.size()) &&
        messages().ask(QStringLiteral("제품검사 데이타를 입력을 합니까?"), QStringLiteral("종료 확인"))) {
        // Building the list left the cursor on the last row, so it has to go back to the chosen
        // one.
        src->go_to(rows[size_t(picked)].recno);
        // The row is copied out whole under upper-case names, the form the lookups below use.
        Record got;
        for (const FieldDef& f : src->structure().fields()) got.insert(f.name.toUpper(), src->get(f.name));
        sh.areas.select(1);
        Cursor& c = s.doc();
        // With no current certificate row nothing is written.
        if (!c.eof()) {
            set_field(c, QStringLiteral("GUGYK"), got.value(QStringLiteral("G")));
            // A field the inspection table lacks is left alone in the certificate; one it has is
            // copied even when empty, unlike the readings below.
            for (const char* f : {"NAP", "NAP_CODE", "CDATE", "TNO", "SNO", "TYPE", "MSX"})
                if (got.contains(QString::fromLatin1(f)))
                    set_field(c, QString::fromLatin1(f), got.value(QString::fromLatin1(f)));
            // The readings only where the product inspection holds them: one it does not hold
            // (empty, or 0 where 0 is no measurement) never replaces the certificate's.
            const struct {
                // Source field, target field and the caption for the message. Only the 28-day
                // strengths change their name on the way: S281 goes to S21.
                const char *from, *to, *caption;
            } readings[] = {
                {"SL", "SL", "슬럼프"},       {"AIR", "AIR", "공기량"},     {"YUM", "YUM", "염화물량"},
                {"S71", "S71", "7일강도1"},   {"S72", "S72", "7일강도2"},   {"S73", "S73", "7일강도3"},
                {"S281", "S21", "28일강도1"}, {"S282", "S22", "28일강도2"}, {"S283", "S23", "28일강도3"}};
            QStringList kept;
            for (const auto& m : readings) {
                // The slump is tested apart from the rest because its 0 is copied; a 0 in another
                // field counts as no reading, and its caption joins the message.
                const std::optional<double> v = QLatin1String(m.from) == QLatin1String("SL")
                                                    ? binder::typed(got, QString::fromLatin1(m.from))
                                                    : binder::made(got, QString::fromLatin1(m.from));
                if (v)
                    set_field(c, QString::fromLatin1(m.to), *v);
                else
                    kept << QString::fromUtf8(m.caption);
            }
            if (!kept.isEmpty())
                messages().info(
                    QStringLiteral(
                        "제품검사 성적서에 값이 없어 가져오지 않은 항목이 있습니다 (입력된 값은 그대로 "
                        "둡니다): %1")
                        .arg(kept.join(QStringLiteral(", "))));
        }
    }
    src.reset();
    sh.areas.select(1);
    paint_imported(s);
    // The import fills in fields only; the recompute then derives standards, means and verdict
    // from the new type text and readings.
    s.recompute();
}

QStringList certificate_screen_names() { return {"STREP", "STREP2", "KANGDO"}; }

// An unknown name gives an empty spec. The rest is common to the three certificates except where
// the table entry or a null in it makes a difference.
BinderSpec certificate_spec(const QString& name)
{
    const Variant* v = variant(name);
    if (!v) return {};
    BinderSpec s;
    s.name = QString::fromLatin1(v->name);
    s.caption = QString::fromUtf8(v->caption);
    s.heading = QString::fromUtf8(v->heading);
    s.prt_jong = 2;
    s.검사종류 = 2;
    s.rows_button = true;
    s.mix_lookup = true;
    // The product lot carries the sample's readings and where it came from.
    s.lot_fields = {"TNO",  "NAP",    "NAP_CODE", "LOT",     "CDATE", "TDATE", "MAN",  "M_CODE", "CMAN",
                    "HMAN", "H_CODE", "SANJI",    "SA_CODE", "MSX",   "SNO",   "TYPE", "GONGNO", "SL",
                    "AIR",  "YUM",    "S71",      "S72",     "S73",   "S21",   "S22",  "S23",    "ONDO"};
    // Copied out of the table entry so that the function kept in the spec captures plain values.
    const bool dates = v->dates;
    const product::StrengthPart part = v->strength_part;
    s.compute = [dates, part](const Record& r) { return certificate(r, dates, part); };
    s.header = {{"서류번호", "로트번호", "시료번호", "시험일자"},
                {"현장명", "시험자", "확인자"},
                {"채취장소", "작성일자", "발급일자"},
                {"슬럼프", "공기량", "염화물량"},
                {"강도7", "강도28"}};
    // Certificates with an admixture table show its box in the header; the flexural one gets a row
    // in the grid instead, further below.
    if (v->admixture) s.header.append({QString::fromUtf8(v->admixture)});
    s.rows = {
        {caption("수    신"), wide(box("SAHO"), 3), caption("시료채취일"), box("CDATE", "시료채취일")},
        {wide(caption("시   험"), 6)},
        {caption("시 료  종 류"), box("SIREO", "시료종류"), caption("시료대상수량"),
         box("SIREOSU", "시료대상수량")},
        {caption(v->size), box("KONGSIZE0", "공시크기"), caption("X"), box("KONGSIZE1", "공시크기1"),
         caption("mm")},
        {caption(v->curing), caption("수중"), box("YANGSANG1", "수중"), caption("±"),
         box("YANGSANG2", "수중1"), caption("℃")},
        {caption(v->place), box("SIJANGSO", "시험장소"), caption("시멘트종류"), box("PORT", "시멘트종류")},
        {caption("골재의종류"), box("GJ", "골재종류"), caption("골재최대치수"), box("AGG", "골재최대치수")},
        {caption("연행공기량"), box("YUNAIR11", "연행"), caption("±"), box("YUNAIR12", "공기량1"),
         caption("%")},
        {caption(v->remark), wide(box("BIGO", "비고"), 3)},
        {wide(caption("조   건"), 6)},
        {caption("압축강도(28일)"), box("GI_K", "강도기준"), caption("MPa 이상")},
        {caption("슬럼프"), box("GI_SL", "슬럼1"), caption("±"), box("GI_SL1", "슬럼2"), caption("mm"),
         caption("이내")},
        {caption("공기량"), box("GI_A", "공기1"), caption("±"), box("GI_A1", "공기2"), caption("%"),
         caption("이내")},
        {caption("염화물 함유량"), box("GI_Y", "염화함유"), caption(v->chloride_unit)},
        {caption("판    정"), shown("pan", "판정")}};
    // Index 8 counts from 0 and is the remark row, so the admixture row lands between entrained
    // air and remark. A row added or removed above it shifts the place, and this number has to
    // follow.
    if (!v->admixture) s.rows.insert(8, BinderRow{caption("혼화제종류"), wide(box("AD", "혼화제"), 3)});
    // A null import stands for the flexural certificate here, so a compressive entry added without
    // an import would get these settings too.
    if (!v->import) {
        // The flexural certificate: no background choice, and a new row starts at its test date.
        s.picks_background = false;
        s.rows_focus = QStringLiteral("시험일자칸");
    }
    if (v->admixture) {
        // Opens the admixture table in area 8; only certificates with an admixture box need it.
        s.open_areas = [] {
            guarded(QStringLiteral("USE HONHWA IN 8 ORDER 코드별"), [] {
                Shell& sh = shell();
                Cursor& h = sh.areas.use(8, sh.sdbf, QStringLiteral("HONHWA"), QStringLiteral("honhwa"));
                // A renamed admixture is written at once, outside the certificate's commit.
                h.set_buffering(Buffering::None);
                // The order 코드별 has to be defined before the next line can select it.
                define_code_orders(h);
                h.set_order(QStringLiteral("코드별"));
            });
        };
    }
    if (v->import) {
        const QString table = QString::fromLatin1(v->import);
        // The function is kept in the spec and runs later, when a screen passes in its bottom
        // layout, so the table name is captured by copy.
        s.extra = [table](BinderScreen& screen, QBoxLayout& bottom) {
            auto* day = new DateBox(&screen);
            day->setObjectName(QStringLiteral("제품검사일"));
            day->set_value(Value(fw_today()));
            day->setFixedWidth(110);
            // The handler outlives this call, so it holds pointers by value. The date box is a
            // child of the screen, which keeps both pointers valid as long as the box exists.
            BinderScreen* on = &screen;
            // Leaving the box is enough to start the import, with the date that then stands in it.
            day->set_on_leave([on, day, table] { import_product_row(*on, table, day->date()); });
            auto* button = new QPushButton(QStringLiteral("제품검사일자"), &screen);
            button->setObjectName(QStringLiteral("제품검사일자"));
            bottom.addWidget(button);
            bottom.addWidget(day);
        };
    }
    return s;
}

}  // namespace kv
