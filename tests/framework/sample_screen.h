#pragma once
// A small document screen built only from the framework: three readings, their mean and a
// verdict, with the record list, the search and number boxes and the action bar. The
// tests drive it as a user would; the screenshot tool and the benchmark open it too.
// Header-only so that those programs can use it without a library of their own.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "framework/action_bar.h"
#include "framework/base_form.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::sample {

inline TableDef sample_table(const QString& name = QStringLiteral("FWTEST"))
{
    return {name,
            {{"DOCUNO", 'C', 10, 0},
             {"USE_CHK", 'N', 1, 0},
             {"TDATE", 'D', 8, 0},
             {"NAP_CODE", 'C', 4, 0},
             {"NAP", 'C', 40, 0},
             {"TYPE", 'C', 20, 0},
             {"TNO", 'C', 10, 0},
             {"R1", 'N', 8, 1},
             {"R2", 'N', 8, 1},
             {"R3", 'N', 8, 1},
             {"AVG", 'N', 8, 2},
             {"PAN", 'C', 6, 0},
             {"HON", 'N', 1, 0},
             {"DOCUNO2", 'C', 10, 0}}};
}

class SampleScreen : public BaseForm {
public:
    explicit SampleScreen(QWidget* parent = nullptr, const QString& name = QStringLiteral("FWTEST"))
        : BaseForm(name, parent)
    {
        // The test table is declared here so the screen opens on any data folder.
        if (has_shell() && shell().kdbf) shell().kdbf->ensure(sample_table(name));
        load(1, 2);
        setWindowTitle(QStringLiteral("시험 성적서 (틀 시험 화면)"));
        set_window_kind(Window::Modeless);

        auto* top = new QVBoxLayout(this);
        auto* title = new QLabel(QStringLiteral("압 축 강 도 시 험 성 적 서"), this);
        QFont f = title->font();
        f.setPointSize(f.pointSize() + 6);
        f.setBold(true);
        title->setFont(f);
        title->setAlignment(Qt::AlignCenter);
        top->addWidget(title);

        auto* boxes = new QHBoxLayout;
        search = new SearchBox(this);
        number = new NumberBox(this);
        boxes->addWidget(search);
        boxes->addWidget(number);
        boxes->addStretch();
        top->addLayout(boxes);

        auto* middle = new QHBoxLayout;
        list = new RecordList(this);
        middle->addWidget(list);
        auto* grid = new QGridLayout;
        int row = 0;
        auto field = [&](const char* caption, const char* field_name, bool typed = true) {
            auto* e = new FieldEdit(QString::fromLatin1(field_name), this);
            e->setFixedWidth(220);
            if (!typed) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            }
            grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
            grid->addWidget(e, row, 1);
            ++row;
            return e;
        };
        field("시 험 일 자", "TDATE");
        field("납 품 처", "NAP");
        field("규    격", "TYPE");
        field("로 트 번 호", "TNO");
        r1 = field("측 정 값 1 (MPa)", "R1");
        r2 = field("측 정 값 2 (MPa)", "R2");
        r3 = field("측 정 값 3 (MPa)", "R3");
        field("평    균 (MPa)", "AVG", false);
        field("판    정", "PAN", false);
        grid->setRowStretch(row, 1);
        middle->addLayout(grid);
        middle->addStretch();
        top->addLayout(middle, 1);

        bar = new ActionBar(this);
        top->addWidget(bar);
        init();
    }

    QStringList computed_fields() const override { return {QStringLiteral("AVG"), QStringLiteral("PAN")}; }

    // The mean of the readings given (0 is none) and its verdict against 24 MPa.
    void 화면계산표시() override
    {
        ++recomputes;
        Cursor& c = doc();
        double sum = 0;
        int n = 0;
        for (const char* r : {"R1", "R2", "R3"}) {
            const double v = c.get(QString::fromLatin1(r)).to_number();
            if (v != 0) {
                sum += v;
                ++n;
            }
        }
        const double avg = n ? sum / n : 0;
        set_field(c, QStringLiteral("AVG"), avg);
        set_field(c, QStringLiteral("PAN"),
                  n == 0      ? QString()
                  : avg >= 24 ? globals().good2
                              : globals().nogood2);
        store_and_show();
    }

    int recomputes = 0;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    RecordList* list = nullptr;
    FieldEdit *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    ActionBar* bar = nullptr;
};

// Declares the table and registers the screen under its name.
inline void register_sample_screen(const QString& name = QStringLiteral("FWTEST"))
{
    Schemas::instance().add(Store::KDBF, sample_table(name));
    ScreenRegistry::add(name, [name](QWidget* parent) -> QWidget* { return new SampleScreen(parent, name); });
}

}  // namespace kv::sample
