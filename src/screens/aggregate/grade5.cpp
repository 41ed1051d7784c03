#include "screens/aggregate/grade5.h"

#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/panels.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "screens/aggregate/family_docs.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

namespace {

SheetProperty prop(const char* caption, const char* cell, const char* standard, const char* stem,
                   const char* standard_field, const char* mean, const char* verdict)
{
    const QString s = QString::fromLatin1(stem);
    const QString c = QString::fromUtf8(cell);
    return {QString::fromUtf8(caption),
            c + u'1',
            c + u'2',
            QString::fromUtf8(standard),
            s + u'1',
            s + u'2',
            QString::fromLatin1(standard_field),
            QString::fromUtf8(mean),
            QString::fromUtf8(verdict),
            true};
}

// Where each reading of the report comes from: the test table and its work area, the
// fields of its first and second value and of its standard (empty: 0), and the report's
// fields they go into.
struct Source {
    const char* table;
    int area;
    const char* first;
    const char* second;
    const char* standard;
    const char* stem;
    QList<const char*> standards;
};

const QList<Source>& sources()
{
    static const QList<Source> s = {
        {"IPTEST", 27, "IPAN1", "IPAN2", "IP", "SILJUK", {"G_IP"}},
        // The three densities are held against the one density standard of the test.
        {"SAND", 20, "BIJUNG1", "BIJUNG2", "GIBIJU", "PYOGUN", {"G_JGUN", "G_PGUN", "G_GGUN"}},
        {"SAND", 20, "BIJUNG11", "BIJUNG12", "", "JULGUN", {}},
        {"SAND", 20, "BIJUNG21", "BIJUNG22", "", "GUDBOGI", {}},
        {"SAND", 20, "HUBSU1", "HUBSU2", "GIHUB", "HUBSU", {"G_HUB"}},
        {"GUNIT", 21, "GUNIT1", "GUNIT2", "GIBIJU", "DANWI", {"G_DAN"}},
        {"JUMTO", 22, "JUMTO1", "JUMTO2", "JBI", "JUMTO", {"G_JUM"}},
        {"NO200", 23, "NO2001", "NO2002", "GIBIJU", "TONG", {"G_TONG"}},
        // Soundness is tested once: the second value is always 0.
        {"ANJUNG2", 24, "ANJUNG", "", "HAPBU", "ANJUNG", {"G_AN"}},
        {"YUM", 25, "YUMAVE1", "YUMAVE2", "KIJUN", "YUM", {"G_YUM"}},
    };
    return s;
}

using aggregate_family::test_document;

}  // namespace

const SheetVariant& ipdo2_variant()
{
    static const SheetVariant v = [] {
        SheetVariant s;
        s.name = QStringLiteral("ipdo2");
        s.title = QStringLiteral("입도시험");
        s.row_captions = {"10.0mm", "5.0mm", "2.5mm", "1.20mm", "0.60mm", "0.30mm", "0.15mm", "PAN"};
        s.limit_mask = QStringLiteral("999");
        // Whole-percent limit boxes over the kinds' one-decimal limits.
        s.limits_shown_to_mask = true;
        s.properties = {
            prop("절대건조밀도", "절건", "기절건", "JULGUN", "G_JGUN", "절건평", "절판"),
            prop("표면건조밀도", "표건", "기표건", "PYOGUN", "G_PGUN", "표건평", "표판"),
            prop("진   밀   도", "겉보기", "기겉보", "GUDBOGI", "G_GGUN", "겉평", "겉판"),
            prop("흡   수   율", "흡수", "기흡수", "HUBSU", "G_HUB", "흡평", "흡판"),
            prop("단 위  질 량", "단위", "기단위", "DANWI", "G_DAN", "단위평", "단위판"),
            prop("0.08mm통과율", "체통과", "기통과", "TONG", "G_TONG", "통과평", "체판"),
            prop("안   정   성", "안정", "기안정", "ANJUNG", "G_AN", "안정평", "안정판"),
            prop("점 토 함유량", "점토", "기점토", "JUMTO", "G_JUM", "점토평", "점토판"),
            prop("염 분 함유량", "염분", "기염분", "YUM", "G_YUM", "염분평", "염분판"),
            prop("입 형  판 정", "실적율", "기입형", "SILJUK", "G_IP", "실평", "실적판"),
        };
        return s;
    }();
    return v;
}

const SheetVariant& nipdo5_variant()
{
    static const SheetVariant v = [] {
        SheetVariant s;
        s.name = QStringLiteral("Nipdo51");
        s.title = QStringLiteral(" < 체 가 름 통 과 율 표 > ");
        s.row_captions = {"10mm", "5 mm", "2.5mm", "1.25mm", "0.60mm", "0.30mm", "0.15mm", "PAN"};
        s.limit_mask = QStringLiteral("999.9");
        s.test_columns = true;
        return s;
    }();
    return v;
}

Grade5Screen::Grade5Screen(QWidget* parent)
    : SandGradingScreen(QStringLiteral("GRADE5"), Value(1), ipdo2_variant(), parent)
{
    sheet_->setGeometry(4, 180, 596, 462);

    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    box->setGeometry(604, 582, 442, 62);
    auto* cap = new QLabel(QStringLiteral("유 기 불순물"), box);
    cap->setGeometry(10, 6, 90, 22);
    auto* before = new QLabel(QStringLiteral("표준색보다"), box);
    before->setGeometry(104, 6, 70, 22);
    유기불순물1 = new ImpurityPanel(box);
    유기불순물1->setObjectName(QStringLiteral("유기불순물1"));
    유기불순물1->setGeometry(176, 4, 110, 26);
    auto* after = new QLabel(QStringLiteral("연해야한다"), box);
    after->setGeometry(292, 6, 70, 22);
    유기판 = new BoxLabel(QString(), box, kShownFill, QColor(0xb8, 0xb8, 0xa8));
    유기판->setObjectName(QStringLiteral("유기판"));
    유기판->setAlignment(Qt::AlignCenter);
    유기판->setGeometry(366, 6, 66, 22);

    불러오기 = new QCheckBox(QStringLiteral("관리시험데이타 불러오기"), box);
    불러오기->setGeometry(10, 32, 300, 26);
    connect(불러오기, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("Check1.Click"), [this] { data_load(); }); });
    init();
    fit_list();
}

void Grade5Screen::judge_properties()
{
    Cursor& c = doc();
    const auto& specs = grading::sand_properties();
    std::vector<grading::PropertyReading> in;
    for (const grading::PropertySpec& p : specs)
        in.push_back({c.get(p.stem + u'1').to_number(), c.get(p.stem + u'2').to_number(),
                      c.get(p.standard).to_number()});
    const int colour = int(c.get(QStringLiteral("YU_CODE")).to_number());
    const grading::AcceptanceResult r = grading::judge_sand_acceptance(in, colour, grading_.measured);
    for (size_t i = 0; i < specs.size(); ++i) {
        const grading::PropertyResult& p = r.properties[i];
        set_value(specs[i].verdict_name, p.verdict);
        set_value(specs[i].average_name, p.average);
        const SheetProperty& sp = sheet_->variant().properties[int(i)];
        if (QLabel* l = sheet_->property_label(sp.mean)) l->setText(p.average.trimmed());
        if (auto* l = dynamic_cast<BoxLabel*>(sheet_->property_label(sp.verdict))) {
            l->setText(p.verdict);
            l->set_colours(kShownFill, p.passes || !p.judged ? QColor() : kFailText);
        }
    }
    set_value(QStringLiteral("PAN_yugi"), r.organic.verdict);
    유기판->setText(r.organic.verdict);
    유기판->set_colours(kShownFill, r.organic.state == Judged::Fail ? kFailText : QColor());
    set_value(QStringLiteral("PTOT"), r.overall);
}

void Grade5Screen::화면계산표시()
{
    Cursor& c = locate_document();
    globals().현레코드위치 = Value(c.recno());
    // The grading is shown, not judged; the curve follows the document shown.
    compute_grading();
    draw_curve();
    judge_properties();
    store_and_show();
}

void Grade5Screen::data_load()
{
    Shell& s = shell();
    const double number = text_value(s.g.ddocuno.to_text());
    Cursor& c = locate_document();
    const int recno = c.recno();
    QStringList not_taken;
    for (const Source& src : sources()) {
        Cursor* t = test_document(QString::fromLatin1(src.table), src.area, number);
        Cursor& d = doc();
        d.go_to(recno);
        const QString stem = QString::fromLatin1(src.stem);
        QStringList standards;
        for (const char* f : src.standards) standards << QString::fromLatin1(f);
        if (!aggregate_family::take_property(d, t, src.first, src.second, src.standard, stem + u'1',
                                             stem + u'2', standards))
            for (const SheetProperty& sp : sheet_->variant().properties)
                if (sp.first_field.compare(stem + u'1', Qt::CaseInsensitive) == 0)
                    not_taken << sp.caption.simplified().remove(u' ');
    }

    // The retained masses of the grading test of the same number, or of the one the user
    // picks from the list of sand grading tests when there is none.
    Cursor* test = test_document(QStringLiteral("NEWGR5"), 26, number);
    if (!test) {
        Cursor* all = s.areas.area(26);
        BrowseRequest req;
        req.parent = this;
        req.title = QStringLiteral(" >   잔 골 재 입 도 시 험     < ");
        req.headers = {QStringLiteral(" 서류번호 "), QStringLiteral(" LOT번호 "),
                       QStringLiteral(" 검사일자 "), QStringLiteral(" 입고일자 "),
                       QStringLiteral("납 품 처 ")};
        req.widths = {10, 10, 10, 12, 18};
        QList<int> recnos;
        auto date = [](const Value& v) {
            const QDate d = v.to_date();
            return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
        };
        for (all->go_top(); !all->eof(); all->skip()) {
            req.rows.append({all->get(QStringLiteral("DOCUNO")).to_text().trimmed(),
                             all->get(QStringLiteral("TNO")).to_text().trimmed(),
                             date(all->get(QStringLiteral("TDATE"))), date(all->get(QStringLiteral("NDATE"))),
                             all->get(QStringLiteral("NAP")).to_text().trimmed()});
            recnos << all->recno();
        }
        req.current = std::max(0, int(recnos.size()) - 1);
        const int picked = framework_services().browse ? framework_services().browse(req) : -1;
        // Closed without a grading test under the cursor: the masses stay as they are.
        if (picked >= 0 && picked < recnos.size()) {
            all->go_to(recnos[picked]);
            test = all;
        }
    }
    Cursor& d = doc();
    d.go_to(recno);
    if (test)
        for (int i = 1; i <= 8; ++i)
            set_field(d, QStringLiteral("JR%1").arg(i), test->get(QStringLiteral("JR%1").arg(i)).to_number());
    s.areas.select(1);
    show_current();
    화면계산표시();
    골재그래프표시();
    불러오기->setChecked(false);
    aggregate_family::tell_not_taken(not_taken);
}

}  // namespace kv
