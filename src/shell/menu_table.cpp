/*
 * Builds the main menu and the toolbar as two lists of plain values, and finds the menu entry that
 * opens a named screen. Small factories fill the entries, build() and build_buttons() lay them out
 * in order, and the two public accessors keep the results in function-local statics, so a list is
 * built on its first request and then shared. The registered screen name links the two lists: a
 * toolbar button carries the name alone, while the window kind and the form_name choice are held
 * by the menu entry that menu_entry_of returns for that name.
 */
#include "shell/menu_table.h"

namespace kv {

namespace {

// Leaves kind at its default, Screen, which is what makes the entry findable by find_in. The
// captions are Korean literals decoded as UTF-8, so the source has to be compiled with a UTF-8
// execution character set.
MenuEntry S(const char* caption, const char* screen, Window w = Window::Modeless)
{
    MenuEntry e;
    e.caption = QString::fromUtf8(caption);
    e.screen = QString::fromUtf8(screen);
    e.window = w;
    return e;
}

// The four grading screens: modal, and named by form_name for the shared grading code.
MenuEntry G(const char* caption, const char* screen)
{
    MenuEntry e = S(caption, screen, Window::Modal);
    e.as_form_name = true;
    return e;
}

// The list comes by value and is moved in. An entry made here keeps an empty screen name, because
// it opens its sub entries and no screen of its own.
MenuEntry Sub(const char* caption, QList<MenuEntry> sub)
{
    MenuEntry e;
    e.caption = QString::fromUtf8(caption);
    e.kind = MenuEntry::Kind::Submenu;
    e.sub = std::move(sub);
    return e;
}

// For entries that are not plain screens. find_in passes over them because of their kind, so
// looking up data_con gives null although the entry does carry that name.
MenuEntry Special(const char* caption, MenuEntry::Kind kind, const QString& screen = {})
{
    MenuEntry e;
    e.caption = QString::fromUtf8(caption);
    e.kind = kind;
    e.screen = screen;
    return e;
}

// Keeps the rows of the table below short. An entry of S without it is modeless.
constexpr Window M = Window::Modal;

QList<MenuPad> build()
{
    // The nested lists keep the order written here, pads first and then the entries of each pad. A
    // screen's window kind is decided here even when a toolbar button names it: PYO1 is modal in
    // this table, and the button pop10 has no field that says so.
    return {
        {QStringLiteral("배합설계"),
         {S("설 계  조 건", "MDA"), S("S  /  A , 물", "PMDA"), S("설계 DATA", "NEW_PMDA"),
          S("시 방  계 산", "MDESIGN"), S("생 산  일 보", "SENGSAN"), S("데이타 읽음", "DATA_READ")}},
        {QStringLiteral("배합설계1"),
         {S("설 계 조 건", "YPMDA"), S("기준데이타", "YMDA"), S("할증/ FLY", "YN_PMDA"),
          S("배 치 시 험", "YMDESIGN"), S("시 방 계 산", "YMDESIGN1"), S("품 명 선 택", "B_CODE")}},
        {QStringLiteral("배합근거"),
         {S("최적S/A, 물", "SATEST"), S("W/C비 근거", "STTEST"), S("W/C비 공식", "STIP"),
          S("배 합  원 가", "MWONGA"), S("설 계 과 정", "NASATEST", M), S("설 계 과 정1", "YNASATEST", M),
          S("설 계 과 정2", "NASATEST1", M), S("배 합  근 거", "CONMIX")}},
        {QStringLiteral("대외서류"),
         {S("배 합 보 고1", "BAEHAPSU"), S("현 장 배 합1", "HJBHAP"), S("현 장 배 합2", "NHJBHAP"),
          S("성 적 서  (1)", "STREP"), S("성 적 서  (2)", "STREP2"), S("휨 성 적  서", "KANGDO"),
          S("공 시 체  (1)", "GCRE"), S("공 시 체  (2)", "GCRE2"), S("모 래  합 성", "HAPSUNG"),
          S("골 재  합 성", "HAPSUN25")}},
        {QStringLiteral("관리시험1"),
         {Sub("골 재 입 도", {G("인 수  검  사", "GRADE25"), G("입 도  시  험", "NEWGR25")}),
          Sub("모 래 입 도", {G("인 수 검 사", "GRADE5"), G("입 도 시 험", "NEWGR5")}),
          S("모 래 밀 도", "SAND"), S("골 재 밀 도", "AGG40"), S("단 위 용 적", "GUNIT"),
          S("0.08체 통과", "NO200"), S("점토 함유량", "JUMTO"), S("골 재  마 모", "LOS"),
          S("모 래  안 정", "ANJUNG2"), S("골 재  안 정", "ANJUNG"), S("골 재  연 석", "YUNSUK"),
          S("골 재  유 해", "YUHAE"), S("모 래  염 화", "YUM"), S("골 재  계 수", "GULGAE"),
          S("모래 표면수", "PYO"), S("골재 표면수", "GULPYO"), S("5mm체잔류", "JNO4"),
          S("입 형  판 정", "IPTEST"), S("모 래  입 형", "BUSUNIP")}},
        {QStringLiteral("관리시험2"),
         {S("고 로  시 멘 트", "GOROCMNT", M), S("슬래그 미분말", "SLAG"), S("슬래그 미분말1", "SLAG1"),
          S("시 멘 트  인 수", "CEREPORT", M), S("시멘트  분말도", "BUNMAL", M),
          S("플 라 이  애 시", "FLYAS"), S("강  열    감  량", "GANG"), S("혼 화 제  인 수", "ADREP"),
          S("혼 화 제  강 도", "HEPT"), S("물    검    사 1", "SUTEST"), S("물    검    사 2", "UWAT"),
          S("지 하 수  검 사", "WPT"), S("회 수 수  검 사", "SUSU")}},
        {QStringLiteral("공정관리"),
         {S("표 면  일 지", "PYO1", M), S("공 정  관 리", "GONGJUNG"), S("믹 서  성 능", "MTRUCK", M),
          S("혼 합  성 능", "MISUNG"), S("정하중 관리", "JUNG"), S("동하중 관리", "DONG"),
          S("재 료  계 량", "WCON"), S("중 간  검 사", "CUNIT"), S("중 간 검 사1", "RCHK3"),
          S("물씻기 시험", "WASH"), S("블리딩 시험", "BLTEST"), S("X_rs 관리도", "XRSCHART"),
          S("Xbar 관리도", "XRSCHART1")}},
        {QStringLiteral("제품검사"),
         {S("몰  탈  압  축", "CMPT"), S("몰  탈  강  도", "CPKT"), S("CONC 제 품1", "RCHK"),
          S("CONC 제 품2", "RCHK2"), S("CONC 염  화", "CONJIL"), S("공기 량 검 사", "AIR"),
          S("콘크리트질량", "RECONJU")}},
        {QStringLiteral("분석/종료"),
         {S("동영상자료", "mci_play"), S("표면수측정", "PYOCHK"), S("생 산 분 석", "WSACHK"),
          Special("데이타변환", MenuEntry::Kind::DataConversion, kDataConversion),
          Special("작 업 종 료", MenuEntry::Kind::Exit)}},
    };
}

QList<ToolButtonDef> build_buttons()
{
    // The result is filled by position, so the order of these values has to follow the order of
    // the fields in ToolButtonDef. A new field placed in the middle of that struct would shift the
    // ones after it.
    auto b = [](const char* name, const char* caption, const char* tip, const char* pic, int no,
                const char* screen, bool sep = false) {
        return ToolButtonDef{QString::fromUtf8(name),
                             QString::fromUtf8(caption),
                             QString::fromUtf8(tip),
                             QString::fromUtf8(pic),
                             no,
                             QString::fromUtf8(screen),
                             sep};
    };
    // The number runs from 1 to 13 in display order and is independent of the digits in the name:
    // POP11 stands third and has 3, while POP3 has 4. Zero is kept for the exit button.
    return {
        b("POP1", "시방배합", "시방배합표", "bmpico\\pop1.png", 1, "MDESIGN"),
        b("POP2", "배합보고서", "배합보고서", "bmpico\\pop2.png", 2, "BAEHAPSU"),
        b("POP11", "현장배합", "현장배합표", "bmpico\\pop11.png", 3, "HJBHAP", true),
        b("POP3", "성적서", "압축강도 성적서", "bmpico\\pop3.png", 4, "STREP"),
        b("POP4", "골재수입검사", "골재수입검사시험 성적서", "bmpico\\pop4.png", 5, "GRADE25", true),
        b("POP5", "골재입도", "골재입도시험성적서", "bmpico\\pop5.png", 6, "NEWGR25"),
        b("POP6", "모래수입", "잔골재수입검사 성적서", "bmpico\\pop6.png", 7, "GRADE5"),
        b("POP7", "모래입도", "잔골재 입도시험 성적서", "bmpico\\pop7.png", 8, "NEWGR5"),
        b("POP8", "재료계량", "재료계량 일지", "bmpico\\pop8.png", 9, "WCON", true),
        b("POP9", "동하중", "동하중관리일지", "bmpico\\pop9.png", 10, "DONG"),
        b("pop10", "표면수", "표면수 작성", "bmpico\\pop10.png", 11, "PYO1", true),
        b("pop12", "홈페이지", "홈페이지", "bmpico\\pop12.png", 12, "home_page", true),
        b("pop13", "영상자료", "영상자료", "bmpico\\pop13.png", 13, "mci_play"),
        b("QUIT", "", "종료", "bmpico\\quit.png", 0, ""),
    };
}

// Searches depth first and returns a pointer into the list it was given, so the list must outlive
// the result. The comparison ignores case: "grade25" finds GRADE25.
const MenuEntry* find_in(const QList<MenuEntry>& entries, const QString& screen)
{
    // Bound by reference on purpose, since the address of the element is returned; a copy would be
    // gone after the loop.
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::Kind::Screen && e.screen.compare(screen, Qt::CaseInsensitive) == 0)
            return &e;
        // An entry without sub entries has an empty list, for which the call returns null at once
        // and the search goes on with the next entry. This is how GRADE25, inside a submenu, is
        // reached.
        if (const MenuEntry* s = find_in(e.sub, screen)) return s;
    }
    return nullptr;
}

}  // namespace

const QList<MenuPad>& application_menu()
{
    // Built once and handed out as const, so the elements stay where they are and pointers from
    // menu_entry_of remain valid until the program ends.
    static const QList<MenuPad> pads = build();
    return pads;
}

const QList<ToolButtonDef>& toolbar_buttons()
{
    static const QList<ToolButtonDef> buttons = build_buttons();
    return buttons;
}

const MenuEntry* menu_entry_of(const QString& screen)
{
    // Pads are tried in menu order and the first match decides. A name that is on the toolbar but
    // not in the menu, such as home_page, gives null, so callers must be ready for that.
    for (const MenuPad& p : application_menu())
        if (const MenuEntry* e = find_in(p.entries, screen)) return e;
    return nullptr;
}

}  // namespace kv
