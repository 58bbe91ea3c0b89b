// The listing report form: the data loop, the page headers and the cells of
// its three reports, and its life cycle. What a kind lists comes from the
// entries the topics registered (ListingReportKinds).
#include "reports/ListingReportForm.h"

#include "reports/ListingReportKinds.h"

namespace kv {

namespace {

// Runs three reports over one row counter. A report sets ListingRow to 0 before it prints, then
// asks for data row by row; the answer comes from the row count registered for ReportTopic, and
// the cell handlers fetch their text by topic, column and ListingRow. Band handlers let the
// registered kind adjust the headers and the column detail. As the counter and the topic are
// shared, two of the reports must not run at the same time, and ReportTopic must not change during
// a run. The end of a preview releases the form.
constexpr int kWidth = 812;
constexpr int kHeight = 438;
constexpr std::uint16_t kEscape = 27;

// Sets the cell's text when the kind gives it one; otherwise the label prints
// its caption.
void Put(const std::optional<QString>& text, QString& value) {
    if (text) value = *text;
}

}  // namespace

ListingReportForm::ListingReportForm(QWidget* parent)
    : Form(parent), Rep(QStringLiteral("Rep"), this), Rep1(QStringLiteral("Rep1"), this),
      Rep2(QStringLiteral("Rep2"), this) {
    setObjectName(QStringLiteral("Form7"));
    SetCaption(QStringLiteral("Form7"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(true, false, false);
    // Keeps the place the form has and fixes its size.
    SetBounds(Left(), Top(), kWidth, kHeight);
    KeyPreview = true;
    BuildListing();
    BuildTruthTable();
    BuildColumnReport();
    // Stays last: it writes to bands and labels through their pointers without a test, so they
    // must exist by now.
    BindHandlers();
}

ListingReportForm::~ListingReportForm() = default;

// The handlers hold `this`, so they must not be called once the form is gone.
void ListingReportForm::BindHandlers() {
    // Rep and Rep1 share their handlers; Rep2 has its own pair, which does the same work.
    for (Report* report : {&Rep, &Rep1}) {
        report->BeforePrint = [this](QObject* Sender, bool& PrintReport) { Rep1BeforePrint(Sender, PrintReport); };
        report->OnNeedData = [this](QObject* Sender, bool& MoreData) { RepNeedData(Sender, MoreData); };
    }
    Rep2.BeforePrint = [this](QObject* Sender, bool& PrintReport) { Rep2BeforePrint(Sender, PrintReport); };
    Rep2.OnNeedData = [this](QObject* Sender, bool& MoreData) { Rep2NeedData(Sender, MoreData); };
    for (Report* report : {&Rep, &Rep1, &Rep2})
        report->AfterPreview = [this](QObject* Sender) { RepAfterPreview(Sender); };

    using BandHandler = void (ListingReportForm::*)(QObject*, bool&);
    // The stored handler copies `this` and the member pointer, so it stays valid after this local
    // helper has gone out of scope.
    auto bindBand = [this](Band* band, BandHandler handler) {
        band->BeforePrint = [this, handler](QObject* Sender, bool& PrintBand) { (this->*handler)(Sender, PrintBand); };
    };
    bindBand(QRBand1, &ListingReportForm::QRBand1BeforePrint);
    bindBand(QRBand6, &ListingReportForm::QRBand6BeforePrint);
    bindBand(QRBand7, &ListingReportForm::QRBand7BeforePrint);
    bindBand(QRBand8, &ListingReportForm::QRBand8BeforePrint);

    using CellHandler = void (ListingReportForm::*)(QObject*, QString&);
    // `number` is the label's index in QRLabel; at() throws for an index outside it, and a null
    // label must not be bound.
    auto bindCell = [this](int number, CellHandler handler) {
        QRLabel.at(std::size_t(number))->OnPrint = [this, handler](QObject* Sender, QString& Value) {
            (this->*handler)(Sender, Value);
        };
    };
    // Label 2 is served by QRLabel1Print, the first column of the listing; the other labels bound
    // here have handlers of their own number.
    bindCell(2, &ListingReportForm::QRLabel1Print);
    bindCell(4, &ListingReportForm::QRLabel4Print);
    bindCell(5, &ListingReportForm::QRLabel5Print);
    bindCell(12, &ListingReportForm::QRLabel12Print);
    bindCell(13, &ListingReportForm::QRLabel13Print);
    bindCell(14, &ListingReportForm::QRLabel14Print);
    bindCell(15, &ListingReportForm::QRLabel15Print);
    bindCell(24, &ListingReportForm::QRLabel24Print);
    bindCell(25, &ListingReportForm::QRLabel25Print);
    // The order counts: entry k serves label 26 + k and column k. Entry 3, for example, is
    // QRLabel29Print, bound to label 29, and prints column 3.
    constexpr CellHandler kColumnHandlers[] = {
        &ListingReportForm::QRLabel26Print, &ListingReportForm::QRLabel27Print, &ListingReportForm::QRLabel28Print, &ListingReportForm::QRLabel29Print,
        &ListingReportForm::QRLabel30Print, &ListingReportForm::QRLabel31Print, &ListingReportForm::QRLabel32Print, &ListingReportForm::QRLabel33Print,
        &ListingReportForm::QRLabel34Print, &ListingReportForm::QRLabel35Print};
    // The bound 10 must match the number of entries in the table above.
    for (int k = 0; k < 10; ++k) bindCell(26 + k, kColumnHandlers[k]);
}

// A null label is passed over, while a number outside QRLabel throws. SetLabelsEnabled and
// RemoveLabelFontStyle behave alike.
void ListingReportForm::SetLabelText(int number, const QString& text) {
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Caption = text;
}

void ListingReportForm::SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) {
    for (int n : numbers)
        if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(n))) label->Enabled = enabled;
}

void ListingReportForm::RemoveLabelFontStyle(int number, FontStyles style) {
    // Clears just the bits in `style`; other styles of the font stay.
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Font.Style &= ~style;
}

void ListingReportForm::FormKeyDown(std::uint16_t& Key, ShiftState) {
    if (Key == kEscape) Close();
}

// Runs at the start of each run, so a second one begins again at the first row. The print flag is
// left alone, so the report is never cancelled here.
void ListingReportForm::Rep1BeforePrint(QObject*, bool&) { ListingRow = 0; }
void ListingReportForm::Rep2BeforePrint(QObject*, bool&) { ListingRow = 0; }

// The row is tested first and counted afterwards, so a cell printed after this call sees rows
// numbered from 1. With a count of 2 the calls find ListingRow 0, 1 and 2 and answer true, true,
// false, leaving it at 3.
void ListingReportForm::RepNeedData(QObject*, bool& MoreData) {
    // A topic without a registered row count leaves MoreData as the report passed it in.
    if (const std::optional<int> count = ListingRowCount(ReportTopic)) MoreData = *count > ListingRow;
    ++ListingRow;
}

void ListingReportForm::Rep2NeedData(QObject* Sender, bool& MoreData) { RepNeedData(Sender, MoreData); }

// Shared by all three reports. The pointer is cleared together with the release, so that later
// code does not reach the released form through it.
void ListingReportForm::RepAfterPreview(QObject*) {
    Release();
    gListingReportForm = nullptr;
}

// A topic without a registered kind, or a kind without this header, leaves the band as it stands.
// Bands 6 and 8 follow the same rule.
void ListingReportForm::QRBand1BeforePrint(QObject*, bool&) {
    const ListingReportKind* kind = FindListingReportKind(ReportTopic);
    if (kind && kind->ListingHeader) kind->ListingHeader(*this);
}

void ListingReportForm::QRBand6BeforePrint(QObject*, bool&) {
    const ListingReportKind* kind = FindListingReportKind(ReportTopic);
    if (kind && kind->TruthTableHeader) kind->TruthTableHeader(*this);
}

void ListingReportForm::QRBand7BeforePrint(QObject*, bool&) {
    // Without a title for the topic, label 36 keeps its caption.
    if (const std::optional<QString> title = ColumnReportTitle(ReportTopic)) QRLabel[36]->Caption = *title;
}

// Lets the kind adjust the form before band 8 prints.
void ListingReportForm::QRBand8BeforePrint(QObject*, bool&) {
    const ListingReportKind* kind = FindListingReportKind(ReportTopic);
    if (kind && kind->ColumnDetail) kind->ColumnDetail(*this);
}

// The middle argument is the column, counted from 0: labels 2, 4 and 5 print columns 0, 1 and 2.
// An empty answer leaves Value alone.
void ListingReportForm::QRLabel1Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 0, ListingRow), Value); }
void ListingReportForm::QRLabel4Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 1, ListingRow), Value); }
void ListingReportForm::QRLabel5Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 2, ListingRow), Value); }

// Common path of the six truth table cells. Their label numbers jump from 15 to 24, but the
// columns run on from 3 to 4.
void ListingReportForm::PrintTruthTableCell(int column, QString& value) {
    Put(TruthTableCell(ReportTopic, column, ListingRow), value);
}

void ListingReportForm::QRLabel12Print(QObject*, QString& Value) { PrintTruthTableCell(0, Value); }
void ListingReportForm::QRLabel13Print(QObject*, QString& Value) { PrintTruthTableCell(1, Value); }
void ListingReportForm::QRLabel14Print(QObject*, QString& Value) { PrintTruthTableCell(2, Value); }
void ListingReportForm::QRLabel15Print(QObject*, QString& Value) { PrintTruthTableCell(3, Value); }
void ListingReportForm::QRLabel24Print(QObject*, QString& Value) { PrintTruthTableCell(4, Value); }
void ListingReportForm::QRLabel25Print(QObject*, QString& Value) { PrintTruthTableCell(5, Value); }

// Common path of the ten column cells; the column is the label number less 26, so label 35 prints
// column 9.
void ListingReportForm::ColumnCell(int column, QString& value) { Put(ColumnReportCell(ReportTopic, column, ListingRow), value); }

void ListingReportForm::QRLabel26Print(QObject*, QString& Value) { ColumnCell(0, Value); }
void ListingReportForm::QRLabel27Print(QObject*, QString& Value) { ColumnCell(1, Value); }
void ListingReportForm::QRLabel28Print(QObject*, QString& Value) { ColumnCell(2, Value); }
void ListingReportForm::QRLabel29Print(QObject*, QString& Value) { ColumnCell(3, Value); }
void ListingReportForm::QRLabel30Print(QObject*, QString& Value) { ColumnCell(4, Value); }
void ListingReportForm::QRLabel31Print(QObject*, QString& Value) { ColumnCell(5, Value); }
void ListingReportForm::QRLabel32Print(QObject*, QString& Value) { ColumnCell(6, Value); }
void ListingReportForm::QRLabel33Print(QObject*, QString& Value) { ColumnCell(7, Value); }
void ListingReportForm::QRLabel34Print(QObject*, QString& Value) { ColumnCell(8, Value); }
void ListingReportForm::QRLabel35Print(QObject*, QString& Value) { ColumnCell(9, Value); }

}  // namespace kv
