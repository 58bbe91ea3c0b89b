// The results report form: creation, the data loop and the life cycle shared
// by its three reports. What a kind prints comes from the tables of
// ResultsReportKinds.
#include "reports/ResultsReportForm.h"

#include <algorithm>

#include "platform/base/NumberText.h"
#include "platform/ui/ChoiceControls.h"
#include "reports/ReportBands.h"
#include "reports/ResultsReportKinds.h"
#include "reports/ResultsReportState.h"

namespace kv {

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 391;
constexpr std::uint16_t kEscape = 27;

// The text of a detail cell: a blank and the entry, used as a format pattern
// whose one argument is the row number, so that "%d" prints the row.
QString CellText(const QString& entry) { return ListingCellText(entry, ReportRow); }

// Of the rows whose condition holds, the last decides; only its source is
// read, so a list of another open window that is shorter than the rows of
// this report cannot end the generation.
void PrintCell(DetailColumn column, QString& value) {
    const CellRow* chosen = nullptr;
    for (const CellRow& row : CellRows(column))
        if (row.Holds()) chosen = &row;
    if (chosen) value = CellText(chosen->Entry(ReportRow - 1));
}

}  // namespace

ResultsReportForm::ResultsReportForm(QWidget* parent)
    : Form(parent), Rep_1(QStringLiteral("Rep_1"), this), Rep_2(QStringLiteral("Rep_2"), this),
      Rep_3(QStringLiteral("Rep_3"), this) {
    setObjectName(QStringLiteral("Form21"));
    SetCaption(QStringLiteral("Form21"));
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(true, false, false);
    SetClientSize(kClientWidth, kClientHeight);
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;
    BuildListReport();
    BuildWideListReport();
    BuildSheetReport();
    BindHandlers();
}

ResultsReportForm::~ResultsReportForm() = default;

void ResultsReportForm::BindHandlers() {
    for (Report* report : {&Rep_1, &Rep_2, &Rep_3}) {
        report->BeforePrint = [this](QObject* Sender, bool& PrintReport) { Rep_1BeforePrint(Sender, PrintReport); };
        report->OnNeedData = [this](QObject* Sender, bool& MoreData) { Rep_1NeedData(Sender, MoreData); };
        report->AfterPreview = [this](QObject* Sender) { Rep_1AfterPreview(Sender); };
    }
    for (Band* band : {QRBand1, QRBand4})
        band->BeforePrint = [this](QObject* Sender, bool& PrintBand) { QRBand1BeforePrint(Sender, PrintBand); };
    QRBand7->BeforePrint = [this](QObject* Sender, bool& PrintBand) { QRBand7BeforePrint(Sender, PrintBand); };

    auto bind = [this](std::initializer_list<int> cells, void (ResultsReportForm::*handler)(QObject*, QString&)) {
        for (int n : cells)
            QRLabel.at(static_cast<std::size_t>(n))->OnPrint = [this, handler](QObject* Sender, QString& Value) {
                (this->*handler)(Sender, Value);
            };
    };
    bind({2, 134}, &ResultsReportForm::QRLabel2Print);
    bind({4, 135, 151}, &ResultsReportForm::QRLabel4Print);
    bind({5, 136, 152}, &ResultsReportForm::QRLabel5Print);
    bind({10, 137, 153}, &ResultsReportForm::QRLabel10Print);
    bind({154}, &ResultsReportForm::QRLabel154Print);
    bind({155}, &ResultsReportForm::QRLabel155Print);
}

void ResultsReportForm::PlaceLabel(int number, int left, int top, const QString& text) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) {
        label->Caption = text;
        MoveLabel(number, left, top);
    }
}

void ResultsReportForm::MoveLabel(int number, int left, int top) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) {
        label->Left = left;
        label->Top = top;
        label->Enabled = true;
    }
}

void ResultsReportForm::SetLabelText(int number, const QString& text) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Caption = text;
}

void ResultsReportForm::SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) {
    for (int n : numbers)
        if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(n))) label->Enabled = enabled;
}

void ResultsReportForm::CentreLabel(int number) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) {
        label->AlignToBand = true;
        label->Alignment = ReportAlignment::Center;
    }
}

void ResultsReportForm::SetLabelLeft(int number, int left) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Left = left;
}

void ResultsReportForm::SetLabelTop(int number, int top) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Top = top;
}

void ResultsReportForm::AddLabelFontStyle(int number, FontStyles style) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Font.Style |= style;
}

void ResultsReportForm::SetLabelFontSize(int number, int size) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Font.Size = size;
}

QPoint ResultsReportForm::LabelPosition(int number) const {
    const ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number));
    return label ? QPoint(label->Left, label->Top) : QPoint();
}

void ResultsReportForm::SetPageHeaderHeight(int height) { QRBand1->Height = height; }

void ResultsReportForm::SetWidePageHeaderHeight(int height) { QRBand4->Height = height; }

int ResultsReportForm::ListPageNumber() const { return Rep_1.PageNumber(); }

void ResultsReportForm::FormCreate() {
    for (auto* list : {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6,
                       &ReportList7})
        *list = std::make_unique<QStringList>();
    // Each open topic window adds its texts; a block that misses an input it
    // needs ends the collection.
    for (const ContentBlock& block : ContentBlocks())
        if (block.Runs() && !block.Fill(*this)) break;
}

void ResultsReportForm::FormKeyDown(std::uint16_t& Key, ShiftState) {
    if (Key == kEscape) Close();
}

void ResultsReportForm::Rep_1BeforePrint(QObject*, bool&) { ReportRow = 0; }

void ResultsReportForm::Rep_1NeedData(QObject*, bool& MoreData) {
    if (const ResultsReportKind* kind = FindResultsReportKind(ReportTopic)) {
        switch (kind->Rows) {
        case RowSource::OnePass: break;
        case RowSource::WorkList1: MoreData = WorkListCount(ReportList1) > ReportRow; break;
        case RowSource::WorkList2: MoreData = WorkListCount(ReportList2) > ReportRow; break;
        case RowSource::ChosenWorkList: MoreData = kind->RowCount && kind->RowCount() > ReportRow; break;
        case RowSource::FormulaList: {
            ListBox* formulas = kind->Formulas ? kind->Formulas() : nullptr;
            MoreData = formulas && formulas->Items().Count() > ReportRow;
            break;
        }
        }
    }
    ++ReportRow;
}

void ResultsReportForm::Rep_1AfterPreview(QObject*) {
    for (auto* list : {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6,
                       &ReportList7})
        list->reset();
    Release();
    gResultsReportForm = nullptr;
}

void ResultsReportForm::QRBand1BeforePrint(QObject*, bool&) {
    const ResultsReportKind* kind = FindResultsReportKind(ReportTopic);
    if (kind && kind->PageHeader) kind->PageHeader(*this);
}

void ResultsReportForm::QRBand7BeforePrint(QObject*, bool&) {
    // Every value label starts hidden; the kind shows the ones its sheet uses.
    // The title and the labels hidden in the form are left as they are.
    const std::array<const ReportElement*, 5> leftAlone{QRLabel[21], QRLabel[23], QRLabel[25], QRLabel[50],
                                                        QRLabel[156]};
    for (ReportElement* element : QRBand7->Elements())
        if (std::find(leftAlone.begin(), leftAlone.end(), element) == leftAlone.end()) element->Enabled = false;
    const ResultsReportKind* kind = FindResultsReportKind(ReportTopic);
    if (kind && kind->Sheet) kind->Sheet(*this);
}

void ResultsReportForm::QRLabel2Print(QObject*, QString& Value) { PrintCell(DetailColumn::Column1, Value); }
void ResultsReportForm::QRLabel4Print(QObject*, QString& Value) { PrintCell(DetailColumn::Column2, Value); }
void ResultsReportForm::QRLabel5Print(QObject*, QString& Value) { PrintCell(DetailColumn::Column3, Value); }
void ResultsReportForm::QRLabel10Print(QObject*, QString& Value) { PrintCell(DetailColumn::Column4, Value); }
void ResultsReportForm::QRLabel154Print(QObject*, QString& Value) { PrintCell(DetailColumn::Column5, Value); }
void ResultsReportForm::QRLabel155Print(QObject*, QString& Value) { PrintCell(DetailColumn::Column6, Value); }

}  // namespace kv
