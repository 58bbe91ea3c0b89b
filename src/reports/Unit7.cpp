// The listing report form: the data loop, the page headers and the cells of
// its three reports, and its life cycle. What a kind lists comes from
// ListingReportKinds.
#include "reports/Unit7.h"

#include "reports/ListingReportKinds.h"

namespace kv {

namespace {

constexpr int kWidth = 812;
constexpr int kHeight = 438;
constexpr std::uint16_t kEscape = 27;

// Sets the cell's text when the kind gives it one; otherwise the label prints
// its caption.
void Put(const std::optional<QString>& text, QString& value) {
    if (text) value = *text;
}

}  // namespace

TForm7::TForm7(QWidget* parent)
    : Form(parent), Rep(QStringLiteral("Rep"), this), Rep1(QStringLiteral("Rep1"), this),
      Rep2(QStringLiteral("Rep2"), this) {
    setObjectName(QStringLiteral("Form7"));
    SetCaption(QStringLiteral("Form7"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(true, false, false);
    SetBounds(Left(), Top(), kWidth, kHeight);
    KeyPreview = true;
    BuildListing();
    BuildTruthTable();
    BuildColumnReport();
    BindHandlers();
}

TForm7::~TForm7() = default;

void TForm7::BindHandlers() {
    for (Report* report : {&Rep, &Rep1}) {
        report->BeforePrint = [this](QObject* Sender, bool& PrintReport) { Rep1BeforePrint(Sender, PrintReport); };
        report->OnNeedData = [this](QObject* Sender, bool& MoreData) { RepNeedData(Sender, MoreData); };
    }
    Rep2.BeforePrint = [this](QObject* Sender, bool& PrintReport) { Rep2BeforePrint(Sender, PrintReport); };
    Rep2.OnNeedData = [this](QObject* Sender, bool& MoreData) { Rep2NeedData(Sender, MoreData); };
    for (Report* report : {&Rep, &Rep1, &Rep2})
        report->AfterPreview = [this](QObject* Sender) { RepAfterPreview(Sender); };

    using BandHandler = void (TForm7::*)(QObject*, bool&);
    auto bindBand = [this](Band* band, BandHandler handler) {
        band->BeforePrint = [this, handler](QObject* Sender, bool& PrintBand) { (this->*handler)(Sender, PrintBand); };
    };
    bindBand(QRBand1, &TForm7::QRBand1BeforePrint);
    bindBand(QRBand6, &TForm7::QRBand6BeforePrint);
    bindBand(QRBand7, &TForm7::QRBand7BeforePrint);
    bindBand(QRBand8, &TForm7::QRBand8BeforePrint);

    using CellHandler = void (TForm7::*)(QObject*, QString&);
    auto bindCell = [this](int number, CellHandler handler) {
        QRLabel.at(std::size_t(number))->OnPrint = [this, handler](QObject* Sender, QString& Value) {
            (this->*handler)(Sender, Value);
        };
    };
    bindCell(2, &TForm7::QRLabel1Print);
    bindCell(4, &TForm7::QRLabel4Print);
    bindCell(5, &TForm7::QRLabel5Print);
    bindCell(12, &TForm7::QRLabel12Print);
    bindCell(13, &TForm7::QRLabel13Print);
    bindCell(14, &TForm7::QRLabel14Print);
    bindCell(15, &TForm7::QRLabel15Print);
    bindCell(24, &TForm7::QRLabel24Print);
    bindCell(25, &TForm7::QRLabel25Print);
    constexpr CellHandler kColumnHandlers[] = {
        &TForm7::QRLabel26Print, &TForm7::QRLabel27Print, &TForm7::QRLabel28Print, &TForm7::QRLabel29Print,
        &TForm7::QRLabel30Print, &TForm7::QRLabel31Print, &TForm7::QRLabel32Print, &TForm7::QRLabel33Print,
        &TForm7::QRLabel34Print, &TForm7::QRLabel35Print};
    for (int k = 0; k < 10; ++k) bindCell(26 + k, kColumnHandlers[k]);
}

void TForm7::SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) {
    for (int n : numbers)
        if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(n))) label->Enabled = enabled;
}

void TForm7::FormKeyDown(std::uint16_t& Key, ShiftState) {
    if (Key == kEscape) Close();
}

void TForm7::Rep1BeforePrint(QObject*, bool&) { ListingRow = 0; }
void TForm7::Rep2BeforePrint(QObject*, bool&) { ListingRow = 0; }

void TForm7::RepNeedData(QObject*, bool& MoreData) {
    if (const std::optional<int> count = ListingRowCount(ReportTopic)) MoreData = *count > ListingRow;
    ++ListingRow;
}

void TForm7::Rep2NeedData(QObject* Sender, bool& MoreData) { RepNeedData(Sender, MoreData); }

void TForm7::RepAfterPreview(QObject*) {
    Release();
    Form7 = nullptr;
}

void TForm7::QRBand1BeforePrint(QObject*, bool&) {
    const TReportKind kind = ReportTopic;
    // One column without headings, for the plain lists.
    switch (kind) {
    case kListingMeasuredValues:
    case kListingStatistics:
    case kListingSeries1:
    case kListingSeries2:
    case kListingSeries1Results:
    case kListingSeries2Results:
    case kListingDerivatives:
    case kListingObjectProperties:
        SetLabelsEnabled({4, 5, 6, 7, 8, 9, 10}, false);
        if (kind == kListingSeries1 || kind == kListingSeries2) SetLabelsEnabled({4}, true);
        if (kind == kListingDerivatives) SetLabelsEnabled({6}, true);
        break;
    case kListingSelfbuild:
        SetLabelsEnabled({4, 5, 7, 8, 9, 10}, false);
        if (const std::optional<QString> heading = SelfbuildHeading()) QRLabel[6]->Caption = *heading;
        break;
    case kListingFormulaLibrary:
        SetLabelsEnabled({5, 7, 8, 9, 10}, false);
        QRLabel[1]->Caption = QStringLiteral("Formula library - Saved formulae");
        QRLabel[6]->Caption = QStringLiteral("Formula");
        break;
    case kListingVariables:
        SetLabelsEnabled({9, 10}, false);
        QRLabel[1]->Caption = QStringLiteral("Formula library - Definined variables");
        QRLabel[6]->Caption = QStringLiteral("Variable");
        QRLabel[7]->Caption = QStringLiteral("Value");
        QRLabel[8]->Caption = QStringLiteral("Text");
        break;
    default: break;
    }

    switch (kind) {
    case kListingMeasuredValues:
        QRLabel[1]->Caption = QStringLiteral("Statistical analysis of measured values - measured values");
        break;
    case kListingStatistics: QRLabel[1]->Caption = QStringLiteral("Statistical analysis of measured values"); break;
    case kListingSelfbuild: QRLabel[1]->Caption = QStringLiteral("3D-Selfbuild - Coordinate values"); break;
    case kListingSeries1: QRLabel[1]->Caption = QStringLiteral("Series of measurements 1"); break;
    case kListingSeries2: QRLabel[1]->Caption = QStringLiteral("Series of measurements 2"); break;
    case kListingSeries1Results: QRLabel[1]->Caption = QStringLiteral("Results - Series of measurements 1"); break;
    case kListingSeries2Results: QRLabel[1]->Caption = QStringLiteral("Results - Series of measurements 2"); break;
    case kListingDerivatives: QRLabel[1]->Caption = DerivativesTitle(); break;
    case kListingObjectProperties: QRLabel[1]->Caption = QStringLiteral("Object properties 3D-Object"); break;
    default: break;
    }

    // The function over its derivatives is a plain line, not a heading.
    if (kind == kListingDerivatives) {
        QRLabel[6]->Font.Style &= ~FontStyles(fsUnderline);
        QRLabel[6]->Caption = DerivativesFunctionLine();
    }
}

void TForm7::QRBand6BeforePrint(QObject*, bool&) {
    // A variable column shows only when the formula uses its variable; the
    // result column whenever the table has rows.
    constexpr int kHeadings[] = {18, 19, 20, 21, 22};
    constexpr int kCells[] = {12, 13, 14, 15, 24};
    for (int column = 0; column < 5; ++column) {
        const bool used = TruthTableColumnUsed(column);
        QRLabel[std::size_t(kHeadings[column])]->Enabled = used;
        QRLabel[std::size_t(kCells[column])]->Enabled = used;
        if (used) QRLabel[std::size_t(kHeadings[column])]->Caption = QString(QChar(char16_t(u'A' + column)));
    }
    const bool result = TruthTableColumnUsed(0);
    QRLabel[23]->Enabled = result;
    QRLabel[25]->Enabled = result;
    if (result) QRLabel[23]->Caption = QStringLiteral("F (result)");
    QRLabel[11]->Caption = TruthTableFormulaLine();
}

void TForm7::QRBand7BeforePrint(QObject*, bool&) {
    if (const std::optional<QString> title = ColumnReportTitle(ReportTopic)) QRLabel[36]->Caption = *title;
}

void TForm7::QRBand8BeforePrint(QObject*, bool&) {
    if (ReportTopic == kListingGauss) SetLabelsEnabled({35}, false);
    if (ReportTopic == kListingObjectValues) SetLabelsEnabled({27, 28, 29, 30, 31, 32, 33, 34, 35}, false);
}

void TForm7::QRLabel1Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 0, ListingRow), Value); }
void TForm7::QRLabel4Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 1, ListingRow), Value); }
void TForm7::QRLabel5Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 2, ListingRow), Value); }

void TForm7::PrintTruthTableCell(int column, QString& value) {
    if (ReportTopic == kListingTruthTable) Put(TruthTableCell(column, ListingRow), value);
}

void TForm7::QRLabel12Print(QObject*, QString& Value) { PrintTruthTableCell(0, Value); }
void TForm7::QRLabel13Print(QObject*, QString& Value) { PrintTruthTableCell(1, Value); }
void TForm7::QRLabel14Print(QObject*, QString& Value) { PrintTruthTableCell(2, Value); }
void TForm7::QRLabel15Print(QObject*, QString& Value) { PrintTruthTableCell(3, Value); }
void TForm7::QRLabel24Print(QObject*, QString& Value) { PrintTruthTableCell(4, Value); }
void TForm7::QRLabel25Print(QObject*, QString& Value) { PrintTruthTableCell(5, Value); }

void TForm7::ColumnCell(int column, QString& value) { Put(ColumnReportCell(ReportTopic, column, ListingRow), value); }

void TForm7::QRLabel26Print(QObject*, QString& Value) { ColumnCell(0, Value); }
void TForm7::QRLabel27Print(QObject*, QString& Value) { ColumnCell(1, Value); }
void TForm7::QRLabel28Print(QObject*, QString& Value) { ColumnCell(2, Value); }
void TForm7::QRLabel29Print(QObject*, QString& Value) { ColumnCell(3, Value); }
void TForm7::QRLabel30Print(QObject*, QString& Value) { ColumnCell(4, Value); }
void TForm7::QRLabel31Print(QObject*, QString& Value) { ColumnCell(5, Value); }
void TForm7::QRLabel32Print(QObject*, QString& Value) { ColumnCell(6, Value); }
void TForm7::QRLabel33Print(QObject*, QString& Value) { ColumnCell(7, Value); }
void TForm7::QRLabel34Print(QObject*, QString& Value) { ColumnCell(8, Value); }
void TForm7::QRLabel35Print(QObject*, QString& Value) { ColumnCell(9, Value); }

}  // namespace kv
