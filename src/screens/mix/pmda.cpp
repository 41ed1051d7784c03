#include "screens/mix/pmda.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

Cursor& mixdata_area()
{
    Cursor* c = shell().areas.area(mix_area::MIXDATA);
    if (!c) throw Error(QStringLiteral("작업 영역 55에 MIXDATA가 열려 있지 않습니다"));
    return *c;
}

struct LineBox {
    const char* name;  // box name prefix
    const char* field;
    const char* mask;
};
const LineBox kLine[] = {{"이상", "IHGD", "99.9"}, {"미만", "MHGD", "99.9"}, {"골재", "SIZE", "99"},
                         {"wc", "PWC", "99.9"},    {"fm", "PFM", "9.99"},    {"sa", "PSA", "99.9"},
                         {"wa", "PWA", "999.9"},   {"sl", "PSL", "999"},     {"ar", "PAR", "99.9"}};

struct PanelBox {
    const char* name;
    const char* field;
    const char* mask;
};
const PanelBox kPanel[] = {{"fmsa", "MFM", "9.9"},  {"slSa", "SSJ", "99.9"}, {"SLWA", "SS", "9.9"},
                           {"arsa", "AIR1", "9.9"}, {"arwa", "AIR", "9.9"},  {"wcsa", "MUL", "9.9"},
                           {"sawa", "JAN", "9.9"},  {"cgsa", "NC1", "9.9"},  {"cgwa", "NC", "99.9"},
                           {"cssa", "SC1", "9.9"},  {"cswa", "SC", "99.9"},  {"wosa", "KC1", "9.9"},
                           {"wowa", "KC", "99.9"}};

}  // namespace

QStringList PmdaScreen::line_fields()
{
    QStringList f;
    for (const LineBox& b : kLine) f << QString::fromLatin1(b.field);
    return f;
}

QStringList PmdaScreen::panel_fields()
{
    QStringList f;
    for (const PanelBox& b : kPanel) f << QString::fromLatin1(b.field);
    return f;
}

PmdaScreen::PmdaScreen(QWidget* parent) : MixForm(QStringLiteral("PMDA"), parent)
{
    setWindowTitle(QStringLiteral("단위수량S/A입력"));
    esc_closes = false;  // handled here: Esc skips the store of the selected line

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    PMDA_CBO = mix_number_combo(this, 3);
    PMDA_CBO->setObjectName(QStringLiteral("PMDA_CBO"));
    auto* title = new QLabel(QStringLiteral("번 배합설계 기본 데이타 입력"), this);
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 5);
    tf.setBold(true);
    title->setFont(tf);
    head->addWidget(PMDA_CBO);
    head->addWidget(title);
    head->addStretch();
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("conversion_note"));
    note_->setStyleSheet(QStringLiteral("color:#a00000"));
    head->addWidget(note_);
    top->addLayout(head);

    // Base-value lines: column captions, then per line the boxes with the connecting words.
    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(4);
    top->addLayout(lines);
    const char* heads[][2] = {{"강   도", "이상"},     {"강   도", "미만"}, {"골재종류", "(mm)"},
                              {"W/C 비", "( % )"},     {"조립율", "(FM)"},  {"잔골재율", "( % )"},
                              {"단위수량", "(kg/m3)"}, {"슬럼프", "(mm)"},  {"공기량", "(%)"}};
    // The line reads as a sentence: "25 mm 골재로 W/C비를 55 조립율을 2.8 이면 S/A를 45 단위수량이
    // 175 ... 이 된다".
    const char* joins[] = {"", "", "", "mm 골재로 W/C비를", "조립율을", "이면 S/A를", "단위수량이", "", ""};
    for (int j = 0; j < 9; ++j) {
        auto* h = new QLabel(
            QStringLiteral("%1\n%2").arg(QString::fromUtf8(heads[j][0]), QString::fromUtf8(heads[j][1])),
            this);
        h->setAlignment(Qt::AlignCenter);
        lines->addWidget(h, 0, j * 2 + 1);
    }
    for (int k = 1; k <= 4; ++k) {
        QMap<QString, MaskEdit*> line;
        lines->addWidget(new QLabel(QString::number(k), this), k, 0);
        for (int j = 0; j < 9; ++j) {
            const LineBox& b = kLine[j];
            if (joins[j][0]) lines->addWidget(new QLabel(QString::fromUtf8(joins[j]), this), k, j * 2);
            auto* e = new MaskEdit(QString::fromLatin1(b.mask), this);
            e->setObjectName(QString::fromUtf8(b.name) + QString::number(k));
            e->setFixedWidth(58);
            e->installEventFilter(this);
            e->set_on_leave([this, k] { save_value(k); });
            lines->addWidget(e, k, j * 2 + 1);
            line.insert(QString::fromLatin1(b.field), e);
        }
        lines->addWidget(new QLabel(QStringLiteral("이 된다"), this), k, 18);
        lines_ << line;
    }

    // Correction panel.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    top->addWidget(frame);
    auto* pv = new QVBoxLayout(frame);
    auto* ph = new QLabel(
        QStringLiteral("사용재료 또는 콘크리트 품질이 위 조건과 다를 경우 아래 표에 따라 보정 한다"), frame);
    QFont pf = ph->font();
    pf.setBold(true);
    ph->setFont(pf);
    pv->addWidget(ph);
    auto* panel = new QGridLayout;
    pv->addLayout(panel);
    auto head_label = [&](const QString& t, int col, int span) {
        auto* l = new QLabel(t, frame);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background:#dde4ee;border:1px solid #8090a8;padding:2px"));
        panel->addWidget(l, 0, col, 1, span);
    };
    head_label(QStringLiteral("항 목"), 0, 1);
    head_label(QStringLiteral("잔골재율보정(S/A)"), 1, 3);
    head_label(QStringLiteral("단위수량보정(물)"), 4, 3);
    struct PanelLine {
        const char* caption;
        int sa;  // index into kPanel, -1 none
        const char* sa_unit;
        const char* sa_phrase;
        int wa;
        const char* wa_unit;
        const char* wa_phrase;
    };
    const PanelLine plines[] = {
        {"잔골재조립이 0.1만큼 클(작을)때 마다", 0, "%", "만큼 크게(작게) 한다", -1, "", ""},
        {"슬럼프값이 1cm 만큼 클(작을)때 마다", 1, "%", "만큼 크게(작게) 한다", 2, "%",
         "만큼 크게(작게) 한다"},
        {"공기량이 1% 만큼 클(작을)때 마다", 3, "%", "만큼 작게(크게) 한다", 4, "%",
         "만큼 작게(크작게) 한다"},
        {"물시멘트비가 0.5 만큼 클(작을)때 마다", 5, "%", "만큼 크게(작게) 한다", -1, "", ""},
        {"S/a비가 1% 만큼 클(작을)때 마다", -1, "", "", 6, "kg", "만큼 크게(작게) 한다"},
        {"부순 골재 사용시", 7, "%", "만큼 크게 한다", 8, "kg", "만큼 크게 한다"},
        {"부순 잔골재 사용시", 9, "%", "만큼 크게 한다", 10, "kg", "만큼 크게 한다"},
        {"작업성(Workability) 보정", 11, "%", "만큼 크게 한다", 12, "kg", "만큼 크게 한다"},
    };
    int r = 1;
    for (const PanelLine& pl : plines) {
        panel->addWidget(new QLabel(QString::fromUtf8(pl.caption), frame), r, 0);
        auto cell = [&](int idx, const char* unit, const char* phrase, int col) {
            if (idx < 0) {
                auto* none = new QLabel(QStringLiteral("보정하지 않음"), frame);
                none->setAlignment(Qt::AlignCenter);
                panel->addWidget(none, r, col, 1, 3);
                return;
            }
            const PanelBox& b = kPanel[idx];
            auto* e = new MaskEdit(QString::fromLatin1(b.mask), frame);
            e->setObjectName(QString::fromLatin1(b.name));
            e->setFixedWidth(52);
            e->set_on_leave([this] { save_보정값(); });
            panel->addWidget(e, r, col);
            panel->addWidget(new QLabel(QString::fromUtf8(unit), frame), r, col + 1);
            panel->addWidget(new QLabel(QString::fromUtf8(phrase), frame), r, col + 2);
            panel_.insert(QString::fromLatin1(b.field), e);
        };
        cell(pl.sa, pl.sa_unit, pl.sa_phrase, 1);
        cell(pl.wa, pl.wa_unit, pl.wa_phrase, 4);
        ++r;
    }
    pv->addWidget(
        new QLabel(QStringLiteral("부순모래의 미립분이 특히 많을 경우에는 S/a를 1- 2%만큼 작게 한다. 여기서 "
                                  "미립분이란 0.15mm 체를 통과 하는것을"),
                   frame));
    pv->addWidget(new QLabel(QStringLiteral("말한다."), frame));
    auto* hint = new QLabel(QStringLiteral("Esc키=종료"), this);
    hint->setStyleSheet(QStringLiteral("color:#a00000"));
    top->addWidget(hint, 0, Qt::AlignRight);

    connect(PMDA_CBO, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("PMDA_CBO.InteractiveChange"), [&] { choose(PMDA_CBO->itemText(i), true); });
    });
    PMDA_CBO->lineEdit()->installEventFilter(this);

    // Opening.
    const QString msx = globals().msx.trimmed();
    number_ = msx.isEmpty() ? QStringLiteral("1") : msx;
    globals().mmsx = number_;
    PMDA_CBO->setCurrentText(number_);
    guarded(QStringLiteral("PMDA.Init"), [this] {
        read_rows();
        convert_bounds();
        disp_value(number_);
        line_ = 1;
        disp_보정값(number_, 1);
    });
}

MaskEdit* PmdaScreen::line_box(int k, const QString& field) const
{
    if (k < 1 || k > lines_.size()) return nullptr;
    return lines_[k - 1].value(field.toUpper());
}

MaskEdit* PmdaScreen::panel_box(const QString& field) const { return panel_.value(field.toUpper()); }

QString PmdaScreen::conversion_note() const { return converted_.join(QStringLiteral(", ")); }

void PmdaScreen::read_rows()
{
    Cursor& c = mixdata_area();
    select_mix_number(c, number_);
    recnos_.clear();
    CursorPlace keep(c);
    c.set_order({});
    c.go_top();
    while (!c.eof()) {
        recnos_ << c.recno();
        c.skip(1);
    }
}

void PmdaScreen::convert_bounds()
{
    // Bands typed in kgf/cm² turn into MPa. The result is committed at once, so the lines
    // show what the table holds, and the note tells the user which values were changed.
    Cursor& c = mixdata_area();
    converted_.clear();
    for (int recno : recnos_) {
        c.go_to(recno);
        for (const char* f : {"IHGD", "MHGD"}) {
            const double v = c.get(QString::fromLatin1(f)).to_number();
            if (v > 60) {
                c.set(QString::fromLatin1(f), Value(v / 10));
                converted_ << QStringLiteral("%1 → %2").arg(num_plain(v), num_plain(v / 10));
            }
        }
    }
    if (!converted_.isEmpty()) {
        commit_or_keep(c);
        note_->setText(QStringLiteral("강도 kgf/cm² → MPa 환산: ") + conversion_note());
    } else {
        note_->clear();
    }
    if (!recnos_.isEmpty()) c.go_to(recnos_.first());
}

void PmdaScreen::disp_value(const QString& number)
{
    if (number.trimmed() != number_) {
        number_ = number.trimmed();
        read_rows();
    }
    Cursor& c = mixdata_area();
    const QStringList fields = line_fields();
    for (int k = 1; k <= 4; ++k) {
        for (int j = 0; j < fields.size(); ++j) {
            MaskEdit* e = lines_[k - 1].value(fields[j]);
            if (recnos_.isEmpty()) {
                e->set_number(0);
            } else if (k <= recnos_.size()) {
                c.go_to(recnos_[k - 1]);
                e->set_number(c.get(fields[j]).to_number());
            } else {
                e->setText(lines_[k - 2].value(fields[j])->text());
            }
        }
    }
    if (!recnos_.isEmpty()) c.go_to(recnos_.first());
}

void PmdaScreen::save_value(int line)
{
    // A line that only repeats the one above stands for no row: nothing is stored.
    if (line < 1 || line > recnos_.size()) return;
    Cursor& c = mixdata_area();
    c.go_to(recnos_[line - 1]);
    for (const QString& f : line_fields()) {
        const double v = lines_[line - 1].value(f)->number();
        if (round_half_away(c.get(f).to_number(), 4) != round_half_away(v, 4)) c.set(f, Value(v));
    }
    commit_or_keep(c);
}

void PmdaScreen::disp_보정값(const QString& number, int line)
{
    if (number.trimmed() != number_) {
        number_ = number.trimmed();
        read_rows();
    }
    Cursor& c = mixdata_area();
    const bool has = line >= 1 && line <= recnos_.size();
    if (has) c.go_to(recnos_[line - 1]);
    for (const QString& f : panel_fields()) panel_.value(f)->set_number(has ? c.get(f).to_number() : 0);
}

void PmdaScreen::save_보정값()
{
    if (line_ < 1 || line_ > recnos_.size()) return;
    Cursor& c = mixdata_area();
    c.go_to(recnos_[line_ - 1]);
    for (const QString& f : panel_fields()) {
        const double v = panel_.value(f)->number();
        if (round_half_away(c.get(f).to_number(), 4) != round_half_away(v, 4)) c.set(f, Value(v));
    }
    commit_or_keep(c);
}

void PmdaScreen::choose(const QString& number, bool from_list)
{
    number_ = number.trimmed();
    globals().mmsx = number_;
    if (from_list) globals().msx1 = number_;
    PMDA_CBO->setCurrentText(number_);
    read_rows();
    disp_value(number_);
    commit_or_keep(mixdata_area());
    line_ = 1;
    disp_보정값(number_, 1);
}

void PmdaScreen::select_line(int k)
{
    line_ = k;
    disp_보정값(number_, k);
}

bool PmdaScreen::eventFilter(QObject* o, QEvent* e)
{
    if (o == PMDA_CBO->lineEdit() && e->type() == QEvent::FocusOut) {
        const QString typed = PMDA_CBO->currentText().trimmed();
        if (typed != number_) guarded(QStringLiteral("PMDA_CBO.Valid"), [&] { choose(typed, false); });
    } else if (e->type() == QEvent::MouseButtonPress) {
        for (int k = 1; k <= lines_.size(); ++k)
            for (MaskEdit* b : lines_[k - 1])
                if (b == o) guarded(QStringLiteral("Click"), [&] { select_line(k); });
    }
    return MixForm::eventFilter(o, e);
}

void PmdaScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        esc_ = true;
        close();
        return;
    }
    MixForm::keyPressEvent(e);
}

void PmdaScreen::closeEvent(QCloseEvent* e)
{
    // The close control stores the selected line first; Esc closes without it.
    if (!esc_) guarded(QStringLiteral("PMDA.QueryUnload"), [this] { save_value(line_); });
    e->accept();
}

}  // namespace kv
