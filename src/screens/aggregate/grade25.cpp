#include "screens/aggregate/grade25.h"

#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "screens/aggregate/family_docs.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

namespace {

// Where each property's readings come from: the test table, its work area, and the fields
// of the first and second value and of the standard (empty: 0).
struct Source {
    const char* table;
    int area;
    const char* first;
    const char* second;
    const char* standard;
    const char* stem;  // the property of this report
};

const Source kSources[] = {
    {"AGG40", 20, "BIJUNG11", "BIJUNG12", "GIBIJU", "JULGUN"},
    {"AGG40", 20, "BIJUNG1", "BIJUNG2", "GIBIJU", "PYOGUN"},
    {"AGG40", 20, "BIJUNG21", "BIJUNG22", "GIBIJU", "GUDBOGI"},
    {"AGG40", 20, "HUBSU1", "HUBSU2", "GIHUB", "HUBSU"},
    {"GUNIT", 21, "GUNIT1", "GUNIT2", "GIBIJU", "DANWI"},
    {"JUMTO", 22, "JUMTO1", "JUMTO2", "JBI", "JUMTO"},
    {"NO200", 23, "NO2001", "NO2002", "GIBIJU", "TONG"},
    {"ANJUNG", 24, "ANJUNG", "", "HAPBU", "ANJUNG"},
    {"LOS", 25, "LOS1", "", "GIBIJU", "MAMO"},
    {"YUNSUK", 26, "YUNSUK", "", "GIJUN", "YUNSUK"},
    {"IPTEST", 27, "IPAN1", "IPAN2", "IP", "SILJUK"},
};

const QColor kVerdictBorder(0x60, 0x70, 0xa0);

using aggregate_family::take_property;
using aggregate_family::tell_not_taken;
using aggregate_family::test_document;

}  // namespace

Grade25Screen::Grade25Screen(QWidget* parent)
    : CoarseGradingScreen(QStringLiteral("GRADE25"), QStringLiteral("굵은 골재 인수검사 성적서"),
                          ipdo1_variant(), parent)
{
    sheet_->setGeometry(4, 180, 596, 462);
    passing_shown_without_limits_ = true;

    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    box->setGeometry(604, 582, 442, 62);
    auto* cap = new QLabel(QStringLiteral("종 합 판 정"), box);
    cap->setGeometry(8, 4, 90, 24);
    합부판정 = new BoxLabel(QString(), box, Qt::white, kVerdictBorder, 2);
    합부판정->setObjectName(QStringLiteral("합부판정"));
    QFont f = 합부판정->font();
    f.setPointSize(17);
    f.setBold(true);
    합부판정->setFont(f);
    합부판정->setAlignment(Qt::AlignCenter);
    합부판정->setGeometry(96, 6, 170, 50);
    불러오기 = new QCheckBox(QStringLiteral("관리시험데이타 불러오기"), box);
    불러오기->setGeometry(276, 18, 164, 26);
    connect(불러오기, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("Check1.Click"), [this] { data_load(); }); });
    init();
}

std::vector<grading::PropertyReading> Grade25Screen::readings()
{
    Cursor& c = doc();
    std::vector<grading::PropertyReading> r;
    for (const grading::PropertySpec& p : grading::coarse_properties())
        r.push_back({c.get(p.stem + u'1').to_number(), c.get(p.stem + u'2').to_number(),
                     c.get(p.standard).to_number()});
    return r;
}

void Grade25Screen::judge_properties()
{
    const auto& specs = grading::coarse_properties();
    const std::vector<grading::PropertyReading> in = readings();
    flags_.assign(specs.size(), 0);
    int sum = 0;
    for (size_t i = 0; i < specs.size(); ++i) {
        const grading::PropertyResult r = grading::judge_property(specs[i], in[i]);
        flags_[i] = r.judged && !r.passes ? 1 : 0;
        sum += flags_[i];
        set_value(specs[i].verdict_name, r.verdict);
        set_value(specs[i].average_name, r.average);
        set_value(QStringLiteral("PTOT%1_PAN").arg(i + 1), Value(flags_[i]));
        const SheetProperty& sp = sheet_->variant().properties[int(i)];
        if (QLabel* l = sheet_->property_label(sp.mean)) l->setText(r.average.trimmed());
        if (auto* l = dynamic_cast<BoxLabel*>(sheet_->property_label(sp.verdict))) {
            l->setText(r.verdict);
            l->set_colours(kShownFill, flags_[i] ? kFailText : QColor());
        }
    }
    set_value(QStringLiteral("PTOT_PAN"), Value(sum));
}

QString Grade25Screen::verdict(const grading::Grading& g)
{
    if (flags_.empty()) judge_properties();
    const QString v = grading::judge_coarse_acceptance(readings(), g.state).overall;
    if (합부판정) {
        합부판정->setText(v);
        const bool passes = v == grading::overall_verdict(0);
        if (v.isEmpty())
            합부판정->set_colours(Qt::white);
        else if (passes)
            합부판정->set_colours(QColor(0xf0, 0xff, 0xf0), QColor(0x00, 0x60, 0x00));
        else
            합부판정->set_colours(QColor(0xff, 0xf0, 0xf0), kFailText);
    }
    return v;
}

void Grade25Screen::화면계산표시()
{
    Cursor& c = locate_document();
    globals().현레코드위치 = Value(c.recno());
    aagg_ = c.get(QStringLiteral("AGG")).to_text();
    show_fifth_sieve(aagg_);
    judge_properties();
    골재그래프표시();
    store_and_show();
}

void Grade25Screen::data_load()
{
    Shell& s = shell();
    const double number = text_value(s.g.ddocuno.to_text());
    Cursor& c = locate_document();
    const int recno = c.recno();
    QStringList not_taken;
    for (const Source& src : kSources) {
        Cursor* t = test_document(QString::fromLatin1(src.table), src.area, number);
        Cursor& d = doc();
        d.go_to(recno);
        const QString stem = QString::fromLatin1(src.stem);
        QStringList standards;
        for (const grading::PropertySpec& p : grading::coarse_properties())
            if (p.stem == stem) standards << p.standard;
        if (!take_property(d, t, src.first, src.second, src.standard, stem + u'1', stem + u'2', standards))
            for (const SheetProperty& sp : sheet_->variant().properties)
                if (sp.first_field.compare(stem + u'1', Qt::CaseInsensitive) == 0)
                    not_taken << sp.caption.simplified().remove(u' ');
    }

    // The retained masses of the grading test of the same number, or of the one the user
    // picks from the list of grading tests when there is none.
    Cursor* test = test_document(QStringLiteral("NEWGR25"), 28, number);
    if (!test) {
        Cursor* all = s.areas.area(28);
        BrowseRequest req;
        req.parent = this;
        req.title = QStringLiteral(" >    굵은골재입도시험     < ");
        req.headers = {QStringLiteral(" 서류번호 "), QStringLiteral(" LOT번호 "),
                       QStringLiteral(" 검사일자 "), QStringLiteral("납 품 처 ")};
        req.widths = {10, 10, 10, 18};
        QList<int> recnos;
        for (all->go_top(); !all->eof(); all->skip()) {
            const QDate d = all->get(QStringLiteral("TDATE")).to_date();
            req.rows.append({all->get(QStringLiteral("DOCUNO")).to_text().trimmed(),
                             all->get(QStringLiteral("TNO")).to_text().trimmed(),
                             d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString(),
                             all->get(QStringLiteral("NAP")).to_text().trimmed()});
            recnos << all->recno();
        }
        req.current = std::max(0, int(recnos.size()) - 1);
        const int picked = framework_services().browse ? framework_services().browse(req) : -1;
        // Closed without a grading test: the masses stay as they are.
        if (picked >= 0 && picked < recnos.size()) {
            all->go_to(recnos[picked]);
            test = all;
        }
    }
    Cursor& d = doc();
    d.go_to(recno);
    if (test)
        for (int i = 1; i <= 10; ++i)
            set_field(d, QStringLiteral("JR%1").arg(i), test->get(QStringLiteral("JR%1").arg(i)).to_number());
    s.areas.select(1);
    show_current();
    화면계산표시();
    불러오기->setChecked(false);
    tell_not_taken(not_taken);
}

}  // namespace kv
