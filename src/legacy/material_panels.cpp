#include "legacy/material_panels.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

#include "base/error.h"
#include "base/numtext.h"
#include "calc/common/con_type.h"
#include "dbf/dbf_file.h"
#include "framework/services.h"
#include "legacy/older_host.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv::older {

const OriginPanelDef& older_panel_def(OriginGroup group)
{
    static const QList<OriginPanelDef> defs = [] {
        const OriginRow yum = origin_chloride_row();
        const OriginRow bi = origin_remarks_row();
        const OriginRow pm{QStringLiteral("표건"), QStringLiteral("pm"), {}};
        const OriginRow jm{QStringLiteral("절건"), QStringLiteral("jm"), {}};
        const auto rows = origin_rows;
        QList<OriginPanelDef> d;
        // In the order of OriginGroup. The cement panel is the current one's (the third
        // cement's density has a field of its own, c_mil3: sharing the second cement's would
        // overwrite it).
        d.append(origin_panel_def(OriginGroup::Cement));
        d.append({QStringLiteral("잔골재"), QStringLiteral("s_"), 4,
                  rows({pm, jm, {QStringLiteral("조립"), QStringLiteral("fm"), {}}, yum, bi})});
        d.append({QStringLiteral("굵은골재"), QStringLiteral("g_"), 3,
                  rows({pm, jm, {QStringLiteral("실적"), QStringLiteral("sil"), {}}, yum, bi})});
        d.append({QStringLiteral("혼화재"), QStringLiteral("f_"), 4,
                  rows({{QStringLiteral("밀 도"), QStringLiteral("mil"), {}},
                        {QStringLiteral("혼화재특성"), QStringLiteral("rem"), {}},
                        yum,
                        bi})});
        d.append({QStringLiteral("혼화제"), QStringLiteral("a_"), 4, rows({pm, jm, yum, bi})});
        return d;
    }();
    return defs[int(group)];
}

QString older_panel_class(OriginGroup group)
{
    switch (group) {
        case OriginGroup::Cement:
            return QStringLiteral("배합시멘");
        case OriginGroup::Sand:
            return QStringLiteral("배합잔골");
        case OriginGroup::Gravel:
            return QStringLiteral("배합골재");
        case OriginGroup::Mineral:
            return QStringLiteral("배합혼화");
        case OriginGroup::Chemical:
            return QStringLiteral("배합ad");
    }
    return {};
}

ClassFactory material_family(Copy copy, const QString& cls)
{
    return [copy, cls](QWidget* parent) -> QWidget* {
        for (OriginGroup g : {OriginGroup::Cement, OriginGroup::Sand, OriginGroup::Gravel,
                              OriginGroup::Mineral, OriginGroup::Chemical})
            if (older_panel_class(g) == cls) return new OlderOriginPanel(copy, g, parent);
        return new OlderMixPicker(copy, parent);
    };
}

OlderOriginPanel::OlderOriginPanel(Copy copy, OriginGroup group, QWidget* parent)
    : OriginPanel(older_panel_def(group), parent)
{
    (void)copy;  // both copies hold the same panels
    setObjectName(older_panel_class(group));
}

QString per_number_type(const QString& gmax, double hcgd, double slmp, double row_msx)
{
    if (row_msx == 0)
        return gmax + QLatin1Char('-') + num_to_text(hcgd, 4, 1) + QLatin1Char('-') + num_to_text(slmp, 4, 1);
    return gmax + QLatin1Char('-') + num_to_text(hcgd, 3, 0) + QLatin1Char('-') + num_to_text(slmp, 2, 0);
}

OlderMixPicker::OlderMixPicker(Copy copy, QWidget* parent) : QWidget(parent)
{
    (void)copy;  // both copies hold the same picker
    setObjectName(QStringLiteral("배합명"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    label = new QLabel(QStringLiteral("배합명"), this);
    mda_Cbo = new ListBox(QStringLiteral("MSX"), has_shell() ? globals().amsx : QStringList(), this);
    mda_Cbo->setObjectName(QStringLiteral("mda_Cbo"));
    mda_Cbo->setFixedWidth(mda_Cbo->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 36);
    순번 = new ValueBox(QStringLiteral("sno"), this, QStringLiteral("9999"));
    순번->setObjectName(QStringLiteral("순번"));
    순번->setFixedWidth(순번->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    규격명 = new ValueBox(QStringLiteral("TYPE"), this);
    규격명->setObjectName(QStringLiteral("규격명"));
    lay->addWidget(label);
    lay->addWidget(mda_Cbo);
    lay->addWidget(순번);
    lay->addWidget(규격명, 1);
    // A blank mix number shows as "1" at the start; the document keeps its blank.
    if (mda_Cbo->currentText().trimmed().isEmpty())
        mda_Cbo->setCurrentIndex(mda_Cbo->row_of(QStringLiteral("1")));
    mda_Cbo->set_on_choose([this] { choose_number(); });
    순번->set_on_leave([this] { look_up(); });
}

void OlderMixPicker::choose_number()
{
    select_document(this);
    set_document_field(this, QStringLiteral("MSX"), Value(mda_Cbo->currentText()));
    recompute_screen(this);
}

QString OlderMixPicker::per_number_file(const QString& msx)
{
    const QDir mdbf(QDir(shell().program_folder()).filePath(QStringLiteral("MDBF")));
    const QString want = QStringLiteral("MDESIGN%1.DBF").arg(msx);
    for (const QFileInfo& f : mdbf.entryInfoList(QDir::Files))
        if (f.fileName().compare(want, Qt::CaseInsensitive) == 0) return f.filePath();
    return {};
}

bool OlderMixPicker::look_up()
{
    PubVar& g = globals();
    select_document(this);
    QString msx = document_field(this, QStringLiteral("MSX")).to_text().trimmed();
    if (msx.isEmpty()) msx = QStringLiteral("1");
    g.msx = msx;
    g.ssno = document_field(this, QStringLiteral("sno"));
    // The mix number names a file: only a number of the list may.
    bool numeric = false;
    const int number = msx.toInt(&numeric);
    if (!numeric || number < 1 || number > 99) {
        messages().warn(QStringLiteral("배합 번호 %1은(는) 배합 번호가 아닙니다.").arg(msx));
        return false;
    }
    const QString name = QStringLiteral("MDBF/MDESIGN%1").arg(number);
    const QString path = per_number_file(QString::number(number));
    if (path.isEmpty()) {
        messages().warn(
            QStringLiteral("배합 파일 %1 이(가) 없습니다.\r배합을 가져오지 않았습니다.").arg(name));
        return false;
    }
    DbfFile file;
    try {
        file = DbfFile::read(path);
    } catch (const Error& e) {
        messages().warn(QStringLiteral("배합 파일 %1을(를) 읽을 수 없습니다.\r%2").arg(name, e.message()));
        return false;
    }
    if (!file.doubts.isEmpty()) {
        messages().warn(QStringLiteral("배합 파일 %1이(가) 온전하지 않아 배합을 가져오지 않았습니다.\r%2")
                            .arg(name, file.doubts.join(QLatin1Char('\r'))));
        return false;
    }
    int code_i = -1;
    for (int i = 0; i < file.fields.size(); ++i)
        if (file.fields[i].name.compare(QLatin1String("CODE"), Qt::CaseInsensitive) == 0) code_i = i;
    if (code_i < 0) {
        messages().warn(QStringLiteral("배합 파일 %1에 CODE 필드가 없습니다.").arg(name));
        return false;
    }
    const double want = text_value(g.ssno.to_text());
    int row = -1;
    for (int r = 0; r < file.count() && row < 0; ++r)
        if (!file.deleted.value(r) && text_value(file.rows[r].value(code_i).to_text()) == want) row = r;
    if (row < 0) {
        // The rows of the file for the user to pick from; closing the list takes nothing.
        BrowseRequest req;
        req.title = name;
        req.headers = {QStringLiteral("CODE"), QStringLiteral("GMAX"), QStringLiteral("HCGD"),
                       QStringLiteral("SLMP")};
        req.widths = {5, 5, 6, 6};
        req.parent = window();
        QList<int> rows;
        for (int r = 0; r < file.count(); ++r) {
            if (file.deleted.value(r)) continue;
            QStringList line;
            for (const QString& h : req.headers) line << file.value(r, h).to_text().trimmed();
            req.rows.append(line);
            rows.append(r);
        }
        int picked = -1;
        open_dialog(this, QStringLiteral("mixbrow"),
                    [&] { picked = framework_services().browse ? framework_services().browse(req) : -1; });
        if (picked < 0 || picked >= rows.size()) return false;
        row = rows[picked];
    }
    const Value code = file.rows[row].value(code_i);
    const QString gmax = file.value(row, QStringLiteral("GMAX")).to_text();
    const double hcgd = file.value(row, QStringLiteral("HCGD")).to_number();
    const double slmp = file.value(row, QStringLiteral("SLMP")).to_number();
    const double row_msx = text_value(file.value(row, QStringLiteral("MSX")).to_text());
    // The row's own type text, stored back into the file.
    for (int i = 0; i < file.fields.size(); ++i) {
        if (file.fields[i].name.compare(QLatin1String("TYPE"), Qt::CaseInsensitive) != 0) continue;
        while (file.rows[row].size() <= i) file.rows[row].append(Value());
        file.rows[row][i] = Value(per_number_type(gmax, hcgd, slmp, row_msx));
        try {
            DbfFile::write(file.path, file.fields, file.rows, file.code_page, file.version, file.deleted);
        } catch (const Error& e) {
            messages().warn(
                QStringLiteral("배합 파일 %1에 규격명을 쓰지 못했습니다.\r%2").arg(name, e.message()));
        }
    }
    Cursor* doc = select_document(this);
    run_procedure(this, QStringLiteral("con_type"), [&] {
        set_document_field(this, QStringLiteral("TYPE"), Value(con_type(gmax, hcgd, slmp)));
        commit_document_now(this);
    });
    g.현레코드위치 = Value(doc ? doc->recno() : 0);
    set_document_field(this, QStringLiteral("sno"), Value(code.to_text().trimmed()));
    commit_document_now(this);
    recompute_screen(this);
    refresh_bound(this);
    return true;
}

}  // namespace kv::older
