#pragma once
// Building blocks of the class library that screens may place: a bare label, the unbound
// mass and time boxes, the test-number box, the empty grading-chart frame, the initial-
// consonant search row and the number search strip.
#include <QAbstractTableModel>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include "framework/value_fields.h"

class QPushButton;

namespace kv {

class Label1 : public QLabel {
public:
    explicit Label1(QWidget* parent = nullptr);
};
using label1 = Label1;

// Unbound one-box containers: what is typed stays in the box.
class ResultMassField : public ValueField {
public:
    explicit ResultMassField(QWidget* parent = nullptr);
    ValueBox* const 결과중량;
};
using 결과중량 = ResultMassField;

class ReferenceMassField : public ValueField {
public:
    explicit ReferenceMassField(QWidget* parent = nullptr);
    ValueBox* const 기준중량;
};
using 기준중량 = ReferenceMassField;

class SamplingTimeField : public ValueField {
public:
    explicit SamplingTimeField(QWidget* parent = nullptr);
    ValueBox* const 채취시간;
};
using 채취시간 = SamplingTimeField;

// 시험번호: the document number, shown from the last document when it is made; a click on
// it enables the box and puts the caret there.
class TestNumberField : public ValueField {
public:
    explicit TestNumberField(QWidget* parent = nullptr);
    ValueBox* const 시험번호;
    void click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
using 시험번호 = TestNumberField;

// 골재입도그래프: the empty frame of a grading chart; it draws no curve.
class EmptyGradingChart : public QWidget {
public:
    explicit EmptyGradingChart(QWidget* parent = nullptr);
    static QStringList sieve_marks();
    static QStringList passing_marks();

protected:
    void paintEvent(QPaintEvent* e) override;
};
using 골재입도그래프 = EmptyGradingChart;

// 찾기: the fourteen initial consonants; a click orders the documents by customer and goes
// to the first whose name begins with the consonant's syllable with ㅏ ("가" ... "하").
class ConsonantSearch : public QWidget {
public:
    explicit ConsonantSearch(QWidget* parent = nullptr);
    static QString syllable(int consonant);  // 0 ㄱ ... 13 ㅎ
    void search(int consonant);
    QList<QPushButton*> buttons;
};
using 찾기 = ConsonantSearch;

// 찾기입력: the number box (showing the last document), an unbound 배합명 box and the lot
// number box, whose click opens the lot list.
class NumberSearchStrip : public QWidget {
public:
    explicit NumberSearchStrip(QWidget* parent = nullptr);
    ValueBox* 번호 = nullptr;
    ValueBox* 배합명 = nullptr;
    ValueBox* 로트번호 = nullptr;
    // Leaving the number box: true when the number was found.
    bool find_number();
    void open_lot_list();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
using 찾기입력 = NumberSearchStrip;

// The grids of the library, over the documents of work area 1: a column with a field shows
// and edits it; one without shows nothing.
struct LibraryGridColumn {
    QString header;
    QString field;
    bool kinds = false;  // edited through a drop-down over the codes and names of JONG
};
class LibraryGridModel : public QAbstractTableModel {
public:
    LibraryGridModel(QList<LibraryGridColumn> columns, QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return int(columns_.size()); }
    QVariant data(const QModelIndex& i, int role) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int role) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void reload();
    const QList<LibraryGridColumn>& columns() const { return columns_; }

private:
    QList<LibraryGridColumn> columns_;
    QList<int> recnos_;
};

class LibraryGrid : public QTableView {
public:
    LibraryGrid(const QString& name, QList<LibraryGridColumn> columns, QWidget* parent = nullptr);
    LibraryGridModel* grid_model() const { return model_; }
    // The drop-down entries of a kinds column: "code name" of each JONG row (work area 4).
    static QStringList kind_entries();

private:
    LibraryGridModel* model_;
};

// The mix grid (twenty unbound columns headed "Header1"), the production grid (서류번호 and
// 작성일자 over TDATE) and the incoming-lot grid (twelve columns, the first four over TNO,
// AGG, NAP and NDATE).
LibraryGrid* mixbrow_grid(QWidget* parent = nullptr);
LibraryGrid* sengsan_grid(QWidget* parent = nullptr);
LibraryGrid* incoming_lot_grid(QWidget* parent = nullptr);

}  // namespace kv
