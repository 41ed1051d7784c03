/*
 * Finds a class of either older library copy by copy and name, and makes it as a widget. The first
 * call of catalogue() builds one static table whose rows pair descriptive text with a factory;
 * from then on find_class searches it, make_class runs the factory it finds, and set_factory fills
 * or replaces a row in place. Most factories put off their spec lookups until a widget is made,
 * but code_family and material_family are called while the table is being built. A row with an
 * empty factory is known but cannot be made until set_factory has been called for it, so that
 * registration has to come before make_class asks for the class.
 */
#include "legacy/catalogue.h"

#include "base/error.h"
#include "framework/banner.h"
#include "framework/library_blocks.h"
#include "framework/nasa_bar.h"
#include "legacy/code_lookups.h"
#include "legacy/material_panels.h"
#include "legacy/older_bars.h"
#include "legacy/older_fields.h"
#include "legacy/older_forms.h"
#include "legacy/older_list.h"

namespace kv::older {

namespace {

// The factories of the rows, one per way a family is made.
ClassFactory base_form()
{
    // No Copy is taken here, so the rows of both copies make the same form, with the same Form1
    // text. A difference between the copies would need a parameter, as search_strip has.
    return [](QWidget* p) -> QWidget* { return new OlderBaseForm(QStringLiteral("Form1"), p); };
}
ClassFactory banner()
{
    // The lambda returns whatever pointer type make_banner gives, and ClassFactory converts it to
    // QWidget*.
    return [](QWidget* p) { return make_banner(p); };
}
ClassFactory number_box()
{
    // number_box_spec() is called each time a box is made, not when the table is built. Both
    // copies share this one spec.
    return [](QWidget* p) -> QWidget* { return new OlderNumberBox(number_box_spec(), p); };
}
ClassFactory consonants()
{
    return [](QWidget* p) -> QWidget* { return new ConsonantSearch(p); };
}
ClassFactory plain_label()
{
    return [](QWidget* p) -> QWidget* { return new Label1(p); };
}
// The copy is part of the factory here: the Middle and Oldest rows of 찾기입력 each hold their own
// lambda with their own value of c. It is captured by value because the parameter is gone long
// before the lambda runs.
ClassFactory search_strip(Copy c)
{
    return [c](QWidget* p) -> QWidget* { return new OlderSearchStrip(c, p); };
}
// Makes a box from the spec that field_spec holds for this copy and name. The spec is dereferenced
// without a test, so a row may use this factory only when its copy and name have a spec; adding a
// row here means adding its spec too.
ClassFactory value(Copy c, const char* n)
{
    // The name is decoded once and the QString is captured, so the lambda owns its text and does
    // not depend on the pointer passed in.
    const QString name = QString::fromUtf8(n);
    // The lookup runs when the widget is made. Building the table therefore does not touch the
    // field specs, and a row whose name does not match its spec shows up only when that class is
    // first made.
    return [c, name](QWidget* p) -> QWidget* { return new OlderValueField(*field_spec(c, name), p); };
}
// The counterpart of value() for date boxes, with the same condition: date_spec must know the copy
// and name, since its result is dereferenced. The choice between the two factories does not follow
// the family text: 시험일자 of the oldest copy is listed under 값 상자 but is made here.
ClassFactory date(Copy c, const char* n)
{
    const QString name = QString::fromUtf8(n);
    return [c, name](QWidget* p) -> QWidget* { return new OlderDateField(*date_spec(c, name), p); };
}
// Serves the rows 작업버튼 and 분석단추 of both copies; the copy and name select the bar's spec when the
// bar is made. The _pic and _nasa bars have factories of their own, which take no copy.
ClassFactory bar(Copy c, const char* n)
{
    const QString name = QString::fromUtf8(n);
    return [c, name](QWidget* p) -> QWidget* { return new OlderBar(bar_spec(c, name), p); };
}
ClassFactory picture_bar()
{
    return [](QWidget* p) -> QWidget* { return new PictureBar(p); };
}
ClassFactory list(Copy c)
{
    return [c](QWidget* p) -> QWidget* { return new OlderRecordList(c, p); };
}
// Turns a plain grid-making function into a factory. The copy is not passed on, so the function
// given must already be the right one for its row. The oldest copy uses it for mixbrow, sengsan
// and 수입검사로트번호, while the middle copy's rows of the same names start with an empty factory.
ClassFactory grid(LibraryGrid* (*make)(QWidget*))
{
    return [make](QWidget* p) -> QWidget* { return make(p); };
}
// The design-process bar needs a screen that keeps design documents.
ClassFactory nasa_bar()
{
    return [](QWidget* p) -> QWidget* {
        // The parent arrives as a plain QWidget, so whether it is also a NasaBarHost can only be
        // asked at run time. The cast gives null for any other widget and for a null parent, and
        // both end in the error below.
        auto* host = dynamic_cast<NasaBarHost*>(p);
        // This error leaves through make_class, so a caller can get an Error even for a class that
        // has a factory, when it is placed on the wrong kind of screen.
        if (!host) throw Error(QStringLiteral("작업버튼_nasa 는 설계 화면 위에만 놓입니다"));
        // The same object goes in twice, as the host the bar works with and as the widget it is
        // made on. The bar takes the host by reference, which is why the null test has to come
        // first.
        return new NasaButtonBar(*host, p);
    };
}

// Builds one table entry. The family and built_from texts are descriptive and do not select
// anything in this code; the factory alone decides what is made. The row 유기불순물, for example, names
// ListBox in its text but gets its widget through value(). Passing {} as the factory gives an
// empty std::function, which make_class recognises as not built.
CatalogueEntry row(Copy copy, const char* name, const char* family, const char* built_from, ClassFactory make)
{
    // The values follow the member order of CatalogueEntry. Name, family and built_from are all
    // QString, so swapping two of them would still compile and would break the lookup by name.
    return {copy, QString::fromUtf8(name), QString::fromUtf8(family), QString::fromUtf8(built_from),
            std::move(make)};
}

}  // namespace

// Gives the copy's name for the error texts below. Every value other than Middle gets gi_form1, so
// a new Copy value would need its own case here.
QString copy_name(Copy c)
{
    return c == Copy::Middle ? QStringLiteral("gi_form2") : QStringLiteral("gi_form1");
}

// One row per class of each copy, in the copy's own order of families. A family's file
// gives the factory of its rows; a row without one is a class not built yet.
const QList<CatalogueEntry>& catalogue()
{
    // One row a line, so that each family fills in its own rows.
    // clang-format off
    static QList<CatalogueEntry> table = {
        row(Copy::Middle, "기초폼", "기초폼, 배너, 번호 상자, 찾기", "BaseForm", base_form()),
        row(Copy::Middle, "서류상단제목", "기초폼, 배너, 번호 상자, 찾기", "HeaderBanner", banner()),
        row(Copy::Middle, "서류번호", "기초폼, 배너, 번호 상자, 찾기", "FieldEdit (DOCUNO)", number_box()),
        row(Copy::Middle, "찾기", "기초폼, 배너, 번호 상자, 찾기", "ConsonantSearch", consonants()),
        row(Copy::Middle, "찾기입력", "기초폼, 배너, 번호 상자, 찾기", "NumberSearchStrip", search_strip(Copy::Middle)),
        row(Copy::Middle, "label1", "기초폼, 배너, 번호 상자, 찾기", "Label1", plain_label()),
        row(Copy::Middle, "염화물량", "값 상자", "ValueBox", value(Copy::Middle, "염화물량")),
        row(Copy::Middle, "공기량", "값 상자", "ValueBox", value(Copy::Middle, "공기량")),
        row(Copy::Middle, "공시체규격", "값 상자", "SpecimenSizeField", value(Copy::Middle, "공시체규격")),
        row(Copy::Middle, "관리빈도", "값 상자", "ValueBox", value(Copy::Middle, "관리빈도")),
        row(Copy::Middle, "로트번호", "값 상자", "ValueBox", value(Copy::Middle, "로트번호")),
        row(Copy::Middle, "로트크기", "값 상자", "ValueBox", value(Copy::Middle, "로트크기")),
        row(Copy::Middle, "배합비", "값 상자", "ValueBox", value(Copy::Middle, "배합비")),
        row(Copy::Middle, "시료번호", "값 상자", "ValueBox", value(Copy::Middle, "시료번호")),
        row(Copy::Middle, "시험번호", "값 상자", "ValueBox", value(Copy::Middle, "시험번호")),
        row(Copy::Middle, "온도", "값 상자", "ValueBox", value(Copy::Middle, "온도")),
        row(Copy::Middle, "용량", "값 상자", "ValueBox", value(Copy::Middle, "용량")),
        row(Copy::Middle, "유기불순물", "값 상자", "ListBox (YUPAN), ayugi", value(Copy::Middle, "유기불순물")),
        row(Copy::Middle, "종류", "값 상자", "ValueBox", value(Copy::Middle, "종류")),
        row(Copy::Middle, "차량번호", "값 상자", "ValueBox", value(Copy::Middle, "차량번호")),
        row(Copy::Middle, "채취시간", "값 상자", "ValueBox", value(Copy::Middle, "채취시간")),
        row(Copy::Middle, "표면수", "값 상자", "ListBox, surface_water_word", value(Copy::Middle, "표면수")),
        row(Copy::Middle, "혼합량", "값 상자", "ValueBox", value(Copy::Middle, "혼합량")),
        row(Copy::Middle, "후로우값", "값 상자", "ValueBox", value(Copy::Middle, "후로우값")),
        row(Copy::Middle, "희석율", "값 상자", "ValueBox", value(Copy::Middle, "희석율")),
        row(Copy::Middle, "bp", "값 상자", "ValueBox", value(Copy::Middle, "bp")),
        row(Copy::Middle, "강도28", "값 상자", "ValueBox", value(Copy::Middle, "강도28")),
        row(Copy::Middle, "강도7", "값 상자", "ValueBox", value(Copy::Middle, "강도7")),
        row(Copy::Middle, "결과중량", "값 상자", "ValueBox", value(Copy::Middle, "결과중량")),
        row(Copy::Middle, "확인자", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("확인자"))),
        row(Copy::Middle, "시험자", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("시험자"))),
        row(Copy::Middle, "채취자", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("채취자"))),
        row(Copy::Middle, "납품처", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("납품처"))),
        row(Copy::Middle, "채취장소", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("채취장소"))),
        row(Copy::Middle, "규격", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("규격"))),
        row(Copy::Middle, "검사원", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("검사원"))),
        row(Copy::Middle, "공정관리자", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("공정관리자"))),
        row(Copy::Middle, "mixbrow", "목록 격자, 입도율, 입도 그래프", "LibraryGrid", {}),
        row(Copy::Middle, "sengsan", "목록 격자, 입도율, 입도 그래프", "LibraryGrid", {}),
        row(Copy::Middle, "수입검사로트번호", "목록 격자, 입도율, 입도 그래프", "LibraryGrid", {}),
        row(Copy::Middle, "입도율", "목록 격자, 입도율, 입도 그래프", "ValueBox", {}),
        row(Copy::Middle, "골재입도그래프", "목록 격자, 입도율, 입도 그래프", "EmptyGradingChart", {}),
        row(Copy::Middle, "분석단추", "작업 단추", "ButtonBar", bar(Copy::Middle, "분석단추")),
        row(Copy::Middle, "data_show", "서류 목록", "RecordList", list(Copy::Middle)),
        row(Copy::Middle, "newgr5", "체가름 표", "ValueBox", {}),
        row(Copy::Middle, "newgr25", "체가름 표", "ValueBox", {}),
        row(Copy::Middle, "hap", "혼합 입도 표", "ValueBox", {}),
        row(Copy::Middle, "hap1", "혼합 입도 표", "ValueBox", {}),
        row(Copy::Middle, "ipdo1", "입도 시험 표", "ValueBox, ImpurityPanel", {}),
        row(Copy::Middle, "ipdo2", "입도 시험 표", "ValueBox, ImpurityPanel", {}),
        row(Copy::Middle, "기준중량", "값 상자", "ValueBox", value(Copy::Middle, "기준중량")),
        row(Copy::Middle, "비중", "값 상자", "ValueBox", value(Copy::Middle, "비중")),
        row(Copy::Middle, "슬럼프", "값 상자", "ValueBox", value(Copy::Middle, "슬럼프")),
        row(Copy::Middle, "측정슬럼프", "값 상자", "ValueBox", value(Copy::Middle, "측정슬럼프")),
        row(Copy::Middle, "배합시멘", "재료 판", "OriginPanel", material_family(Copy::Middle, QStringLiteral("배합시멘"))),
        row(Copy::Middle, "배합골재", "재료 판", "OriginPanel", material_family(Copy::Middle, QStringLiteral("배합골재"))),
        row(Copy::Middle, "배합잔골", "재료 판", "OriginPanel", material_family(Copy::Middle, QStringLiteral("배합잔골"))),
        row(Copy::Middle, "배합혼화", "재료 판", "OriginPanel", material_family(Copy::Middle, QStringLiteral("배합혼화"))),
        row(Copy::Middle, "배합ad", "재료 판", "OriginPanel", material_family(Copy::Middle, QStringLiteral("배합ad"))),
        row(Copy::Middle, "배합명", "재료 판", "ListBox, ValueBox, DbfFile", material_family(Copy::Middle, QStringLiteral("배합명"))),
        row(Copy::Middle, "작업버튼", "작업 단추", "ButtonBar", bar(Copy::Middle, "작업버튼")),
        row(Copy::Middle, "작업버튼_pic", "작업 단추", "ButtonBar", picture_bar()),
        row(Copy::Middle, "작업버튼_nasa", "작업 단추", "NasaButtonBar", nasa_bar()),
        row(Copy::Middle, "현장명", "코드 찾기", "CodeLookup", code_family(Copy::Middle, QStringLiteral("현장명"))),
        row(Copy::Middle, "제작일", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "제작일")),
        row(Copy::Middle, "공시체제조일", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "공시체제조일")),
        row(Copy::Middle, "발급일자", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "발급일자")),
        row(Copy::Middle, "시험일자", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "시험일자")),
        row(Copy::Middle, "입고일자", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "입고일자")),
        row(Copy::Middle, "작성일자", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "작성일자")),
        row(Copy::Middle, "채취일자", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "채취일자")),
        row(Copy::Middle, "시험일자1", "날짜 상자", "DateBox, QCalendarWidget", date(Copy::Middle, "시험일자1")),
        row(Copy::Middle, "title", "로트 머리", "CodeBox, NameBox, lot_input", code_family(Copy::Middle, QStringLiteral("title"))),
        row(Copy::Oldest, "기초폼", "기초폼, 배너, 번호 상자, 찾기", "BaseForm", base_form()),
        row(Copy::Oldest, "서류상단제목", "기초폼, 배너, 번호 상자, 찾기", "HeaderBanner", banner()),
        row(Copy::Oldest, "label1", "기초폼, 배너, 번호 상자, 찾기", "Label1", plain_label()),
        row(Copy::Oldest, "찾기", "기초폼, 배너, 번호 상자, 찾기", "ConsonantSearch", consonants()),
        row(Copy::Oldest, "찾기입력", "기초폼, 배너, 번호 상자, 찾기", "NumberSearchStrip", search_strip(Copy::Oldest)),
        row(Copy::Oldest, "서류번호", "기초폼, 배너, 번호 상자, 찾기", "FieldEdit (DOCUNO)", number_box()),
        row(Copy::Oldest, "data_show", "서류 목록", "RecordList", list(Copy::Oldest)),
        row(Copy::Oldest, "mixbrow", "서류 목록", "LibraryGrid", grid(mixbrow_grid)),
        row(Copy::Oldest, "sengsan", "서류 목록", "LibraryGrid", grid(sengsan_grid)),
        row(Copy::Oldest, "수입검사로트번호", "서류 목록", "LibraryGrid", grid(incoming_lot_grid)),
        row(Copy::Oldest, "작업버튼", "작업 단추", "ButtonBar", bar(Copy::Oldest, "작업버튼")),
        row(Copy::Oldest, "분석단추", "작업 단추", "ButtonBar", bar(Copy::Oldest, "분석단추")),
        row(Copy::Oldest, "확인자", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("확인자"))),
        row(Copy::Oldest, "채취자", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("채취자"))),
        row(Copy::Oldest, "시험자", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("시험자"))),
        row(Copy::Oldest, "납품처", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("납품처"))),
        row(Copy::Oldest, "채취장소", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("채취장소"))),
        row(Copy::Oldest, "규격", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("규격"))),
        row(Copy::Oldest, "로트번호", "코드 찾기", "ValueBox", code_family(Copy::Oldest, QStringLiteral("로트번호"))),
        row(Copy::Oldest, "시험번호", "코드 찾기", "ValueBox", code_family(Copy::Oldest, QStringLiteral("시험번호"))),
        row(Copy::Oldest, "시료번호", "코드 찾기", "ValueBox", code_family(Copy::Oldest, QStringLiteral("시료번호"))),
        row(Copy::Oldest, "염화물량", "값 상자", "ValueBox", value(Copy::Oldest, "염화물량")),
        row(Copy::Oldest, "검사원", "값 상자", "ValueBox", value(Copy::Oldest, "검사원")),
        row(Copy::Oldest, "bp", "값 상자", "ValueBox", value(Copy::Oldest, "bp")),
        row(Copy::Oldest, "공기량", "값 상자", "ValueBox", value(Copy::Oldest, "공기량")),
        row(Copy::Oldest, "공시체규격", "값 상자", "SpecimenSizeField", value(Copy::Oldest, "공시체규격")),
        row(Copy::Oldest, "공시체제조일", "값 상자", "DateBox", date(Copy::Oldest, "공시체제조일")),
        row(Copy::Oldest, "공정관리자", "값 상자", "ValueBox", value(Copy::Oldest, "공정관리자")),
        row(Copy::Oldest, "관리빈도", "값 상자", "ValueBox", value(Copy::Oldest, "관리빈도")),
        row(Copy::Oldest, "로트크기", "값 상자", "ValueBox", value(Copy::Oldest, "로트크기")),
        row(Copy::Oldest, "배합비", "값 상자", "ValueBox", value(Copy::Oldest, "배합비")),
        row(Copy::Oldest, "시험일자", "값 상자", "DateBox", date(Copy::Oldest, "시험일자")),
        row(Copy::Oldest, "온도", "값 상자", "ValueBox", value(Copy::Oldest, "온도")),
        row(Copy::Oldest, "용량", "값 상자", "ValueBox", value(Copy::Oldest, "용량")),
        row(Copy::Oldest, "유기불순물", "값 상자", "ListBox (YUPAN), ayugi", value(Copy::Oldest, "유기불순물")),
        row(Copy::Oldest, "입고일자", "값 상자", "DateBox", date(Copy::Oldest, "입고일자")),
        row(Copy::Oldest, "작성일자", "값 상자", "DateBox", date(Copy::Oldest, "작성일자")),
        row(Copy::Oldest, "종류", "값 상자", "ValueBox", value(Copy::Oldest, "종류")),
        row(Copy::Oldest, "차량번호", "값 상자", "ValueBox", value(Copy::Oldest, "차량번호")),
        row(Copy::Oldest, "채취시간", "값 상자", "ValueBox", value(Copy::Oldest, "채취시간")),
        row(Copy::Oldest, "채취일자", "값 상자", "DateBox", date(Copy::Oldest, "채취일자")),
        row(Copy::Oldest, "표면수", "값 상자", "ListBox, surface_water_word", value(Copy::Oldest, "표면수")),
        row(Copy::Oldest, "혼합량", "값 상자", "ValueBox", value(Copy::Oldest, "혼합량")),
        row(Copy::Oldest, "후로우값", "값 상자", "ValueBox", value(Copy::Oldest, "후로우값")),
        row(Copy::Oldest, "희석율", "값 상자", "ValueBox", value(Copy::Oldest, "희석율")),
        row(Copy::Oldest, "강도28", "값 상자", "ValueBox", value(Copy::Oldest, "강도28")),
        row(Copy::Oldest, "강도7", "값 상자", "ValueBox", value(Copy::Oldest, "강도7")),
        row(Copy::Oldest, "결과중량", "값 상자", "ValueBox", value(Copy::Oldest, "결과중량")),
        row(Copy::Oldest, "기준중량", "값 상자", "ValueBox", value(Copy::Oldest, "기준중량")),
        row(Copy::Oldest, "비중", "값 상자", "ValueBox", value(Copy::Oldest, "비중")),
        row(Copy::Oldest, "슬럼프", "값 상자", "ValueBox", value(Copy::Oldest, "슬럼프")),
        row(Copy::Oldest, "측정슬럼프", "값 상자", "ValueBox", value(Copy::Oldest, "측정슬럼프")),
        row(Copy::Oldest, "ipdo1", "입도 시험 표", "ValueBox, ImpurityPanel", {}),
        row(Copy::Oldest, "ipdo2", "입도 시험 표", "ValueBox, ImpurityPanel", {}),
        row(Copy::Oldest, "newgr25", "체가름 표", "ValueBox", {}),
        row(Copy::Oldest, "newgr5", "체가름 표", "ValueBox", {}),
        row(Copy::Oldest, "골재입도그래프", "체가름 표", "EmptyGradingChart", {}),
        row(Copy::Oldest, "hap", "혼합 입도 표", "ValueBox", {}),
        row(Copy::Oldest, "hap1", "혼합 입도 표", "ValueBox", {}),
        row(Copy::Oldest, "입도율", "입도율", "ValueBox", {}),
        row(Copy::Oldest, "배합시멘", "재료 판", "OriginPanel", material_family(Copy::Oldest, QStringLiteral("배합시멘"))),
        row(Copy::Oldest, "배합골재", "재료 판", "OriginPanel", material_family(Copy::Oldest, QStringLiteral("배합골재"))),
        row(Copy::Oldest, "배합잔골", "재료 판", "OriginPanel", material_family(Copy::Oldest, QStringLiteral("배합잔골"))),
        row(Copy::Oldest, "배합혼화", "재료 판", "OriginPanel", material_family(Copy::Oldest, QStringLiteral("배합혼화"))),
        row(Copy::Oldest, "배합ad", "재료 판", "OriginPanel", material_family(Copy::Oldest, QStringLiteral("배합ad"))),
        row(Copy::Oldest, "배합명", "재료 판", "ListBox, ValueBox, DbfFile", material_family(Copy::Oldest, QStringLiteral("배합명"))),
        row(Copy::Oldest, "title", "로트 머리", "CodeBox, NameBox, lot_input", code_family(Copy::Oldest, QStringLiteral("title"))),
        row(Copy::Oldest, "현장명", "코드 찾기", "CodeLookup", code_family(Copy::Oldest, QStringLiteral("현장명"))),
        row(Copy::Oldest, "작업버튼_pic", "작업 단추", "ButtonBar", picture_bar()),
        row(Copy::Oldest, "작업버튼_nasa", "작업 단추", "NasaButtonBar", nasa_bar()),
    };
    // clang-format on
    return table;
}

// Searches the table from the top and returns a pointer into it, not a copy: the caller does not
// own the entry and must not delete it.
const CatalogueEntry* find_class(Copy copy, const QString& name)
{
    // Both parts must match, because many names exist in both copies with different factories.
    // 로트번호, for example, is made by value() in the middle copy and by code_family in the oldest.
    // The name comparison is exact and case-sensitive, so Label1 does not find label1.
    for (const CatalogueEntry& e : catalogue())
        if (e.copy == copy && e.name == name) return &e;
    // Null is an ordinary answer, since the copies do not hold the same classes: 제작일 is found for
    // Middle but not for Oldest. make_class turns it into an error; other callers have to test for
    // it.
    return nullptr;
}

// Changes an existing row and never adds one. Calling it again for the same row replaces the
// earlier factory, and the family text stays as it was.
void set_factory(Copy copy, const QString& name, const QString& built_from, ClassFactory make)
{
    // The table is made once, not constant: the rows of the upper layers' classes get their
    // factories when those layers register.
    auto& rows = const_cast<QList<CatalogueEntry>&>(catalogue());
    // Iterating the non-const list detaches it if it is shared, so a copy of the list taken
    // earlier keeps its old factories. Code that should see later registrations must read through
    // catalogue() itself.
    for (CatalogueEntry& e : rows) {
        // Only the row of the given copy is changed. A class that both copies have, such as hap,
        // needs one call for Middle and one for Oldest.
        if (e.copy != copy || e.name != name) continue;
        e.built_from = built_from;
        e.make = std::move(make);
        // Stopping at the first match is needed as well as quick: make has been moved from, so a
        // second matching row would not receive the factory.
        return;
    }
    // Reached when no row matched, so a misspelled name or the wrong copy is reported at
    // registration instead of being ignored.
    throw Error(QStringLiteral("%1 에 %2 클래스가 없습니다").arg(copy_name(copy), name));
}

// Each call runs the factory again and returns a new widget; nothing is cached here. The parent
// goes to the factory unchecked, and any condition on it, such as that of nasa_bar, is tested
// there.
QWidget* make_class(Copy copy, const QString& name, QWidget* parent)
{
    const CatalogueEntry* e = find_class(copy, name);
    // An unknown name and a class not yet built get different texts. Both strings are filled by
    // one arg() call, which replaces the two places in a single pass, so a percent sign and digit
    // inside the name are not taken for a place to fill.
    if (!e) throw Error(QStringLiteral("%1 에 %2 클래스가 없습니다").arg(copy_name(copy), name));
    // Calling an empty std::function would throw std::bad_function_call, which says nothing about
    // the class. Testing it first gives an Error with the copy and the name: for mixbrow of the
    // middle copy this is the result until set_factory has given that row a factory.
    if (!e->make)
        throw Error(
            QStringLiteral("%1 의 %2 클래스는 아직 만들어지지 않았습니다").arg(copy_name(copy), name));
    return e->make(parent);
}

}  // namespace kv::older
