// The listing report form: the data loop, the page headers and the cells of
// its three reports, and its life cycle. What a kind lists comes from the
// entries the topics registered (ListingReportKinds).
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
    // Lets the form see key presses before the focused control does, so that FormKeyDown gets
    // Escape wherever the focus is.
    KeyPreview = true;
    BuildListing();
    BuildTruthTable();
    BuildColumnReport();
    // Must follow the three Build calls, because it sets handlers on the bands and labels and
    // expects them to exist.
    BindHandlers();
}

TForm7::~TForm7() = default;

void TForm7::BindHandlers() {
    // Rep and Rep1 share their start and data handlers; Rep2 has its own pair, which does the same
    // work on the same ListingRow.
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
        // The handler is captured by value, because the stored function is called after this
        // binding call has returned.
        band->BeforePrint = [this, handler](QObject* Sender, bool& PrintBand) { (this->*handler)(Sender, PrintBand); };
    };
    bindBand(QRBand1, &TForm7::QRBand1BeforePrint);
    bindBand(QRBand6, &TForm7::QRBand6BeforePrint);
    bindBand(QRBand7, &TForm7::QRBand7BeforePrint);
    bindBand(QRBand8, &TForm7::QRBand8BeforePrint);

    using CellHandler = void (TForm7::*)(QObject*, QString&);
    auto bindCell = [this](int number, CellHandler handler) {
        // at() checks the number against the array's bounds but not the pointer in the slot, so a
        // label has to be there for each bound number.
        QRLabel.at(std::size_t(number))->OnPrint = [this, handler](QObject* Sender, QString& Value) {
            (this->*handler)(Sender, Value);
        };
    };
    bindCell(2, &TForm7::QRLabel1Print);
    bindCell(4, &TForm7::QRLabel4Print);
    bindCell(5, &TForm7::QRLabel5Print);
    // The six truth table cells are columns 0 to 5, but their labels aren't in one run: 15 is
    // column 3 and 24 is column 4.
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
    // The place in the table is both column and label offset: k = 3 binds label 29 to
    // QRLabel29Print, which prints column 3. The table's order must therefore stay as it is.
    for (int k = 0; k < 10; ++k) bindCell(26 + k, kColumnHandlers[k]);
}

void TForm7::SetLabelText(int number, const QString& text) {
    // An empty slot is skipped, but a number outside the array throws from at(); a negative one
    // becomes a huge index in the cast and throws as well.
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Caption = text;
}

void TForm7::SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) {
    for (int n : numbers)
        if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(n))) label->Enabled = enabled;
}

void TForm7::RemoveLabelFontStyle(int number, FontStyles style) {
    // Clears only the given bits: bold and underlined minus underlined leaves bold.
    if (ReportLabel* label = QRLabel.at(static_cast<std::size_t>(number))) label->Font.Style &= ~style;
}

void TForm7::FormKeyDown(std::uint16_t& Key, ShiftState) {
    if (Key == kEscape) Close();
}

// Each report run has to start from row 0, or a second run would go on counting where the last one
// ended.
void TForm7::Rep1BeforePrint(QObject*, bool&) { ListingRow = 0; }
void TForm7::Rep2BeforePrint(QObject*, bool&) { ListingRow = 0; }

void TForm7::RepNeedData(QObject*, bool& MoreData) {
    // The test comes before the count goes up. With 2 rows the requests see ListingRow 0, 1 and 2
    // and answer true, true and false, and the cells printed after the first request read
    // ListingRow 1. Without a count MoreData keeps the value it came with.
    if (const std::optional<int> count = ListingRowCount(ReportTopic)) MoreData = *count > ListingRow;
    ++ListingRow;
}

void TForm7::Rep2NeedData(QObject* Sender, bool& MoreData) { RepNeedData(Sender, MoreData); }

void TForm7::RepAfterPreview(QObject*) {
    Release();
    // The global pointer is cleared along with the release, so later code that tests Form7 doesn't
    // find the form that was given up.
    Form7 = nullptr;
}

void TForm7::QRBand1BeforePrint(QObject*, bool&) {
    const ListingReportKind* kind = FindListingReportKind(ReportTopic);
    // The entry gets the form itself and may change its labels. With no entry or no header
    // function the band prints as it stands.
    if (kind && kind->ListingHeader) kind->ListingHeader(*this);
}

void TForm7::QRBand6BeforePrint(QObject*, bool&) {
    const ListingReportKind* kind = FindListingReportKind(ReportTopic);
    if (kind && kind->TruthTableHeader) kind->TruthTableHeader(*this);
}

void TForm7::QRBand7BeforePrint(QObject*, bool&) {
    if (const std::optional<QString> title = ColumnReportTitle(ReportTopic)) QRLabel[36]->Caption = *title;
}

void TForm7::QRBand8BeforePrint(QObject*, bool&) {
    const ListingReportKind* kind = FindListingReportKind(ReportTopic);
    // Runs before the cells of the band print, when RepNeedData has already raised ListingRow for
    // that row.
    if (kind && kind->ColumnDetail) kind->ColumnDetail(*this);
}

void TForm7::QRLabel1Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 0, ListingRow), Value); }
void TForm7::QRLabel4Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 1, ListingRow), Value); }
void TForm7::QRLabel5Print(QObject*, QString& Value) { Put(ListingCell(ReportTopic, 2, ListingRow), Value); }

void TForm7::PrintTruthTableCell(int column, QString& value) {
    Put(TruthTableCell(ReportTopic, column, ListingRow), value);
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
