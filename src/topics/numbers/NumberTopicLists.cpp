// What the results report prints of the number topic windows: the result
// lines of the "Numbers" window split at their tabs into columns, the value
// systems window's protocol, and the cryptography window's method, code and
// both texts, one line a row.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/numbers/NumberReportParts.h"
#include "topics/numbers/CryptographyWindow.h"
#include "topics/numbers/NumbersWindow.h"
#include "topics/numbers/ValueSystemsWindow.h"

namespace kv {

namespace {

// Each of the three topics registers itself through constants that are set up at program start: a
// block that fills the work lists, a report kind with its header, and one cell entry for each
// column it prints. The block functions write ReportList1 to ReportList4, and the cells later read
// them by row index. The rows are counted by ReportList1, so each printed row needs an entry there
// even where the cells show other lists. The block functions use their window without a check and
// rely on the open test registered beside them.
constexpr const char* kNumbersTopic = "Numbers (Form237)";

bool NumbersOpen() { return IsFormAssigned(gNumbersWindow); }

// Without a window the kind is -1, which the header and the column count treat like the 3a+1
// sequence.
int NumbersKind() { return gNumbersWindow ? gNumbersWindow->Rg_Auswahl->ItemIndex() : -1; }

// How many columns the lines of a kind are split into: 1 for the digits of
// pi, 3 for the triples and the Leibniz series, 2 for the rest (the 3a+1
// sequence, whose lines are a step and a value, prints like them).
int NumbersColumns(int kind) {
    if (kind == 2) return 1;
    if (kind == 1 || kind == 3) return 3;
    return 2;
}

// ReportList1 takes the whole line for every kind because it sets the number of rows; the columns
// go into the lists after it. A triple "3", "4", "5" puts the full line in list 1 and the parts in
// lists 2, 3 and 4.
bool NumbersLines(ReportSurface&) {
    Strings& items = gNumbersWindow->Lb_Werte->Items();
    const int n = NumbersColumns(NumbersKind());
    // Three lists are enough because NumbersColumns returns at most 3.
    QStringList* lists[] = {ReportList2.get(), ReportList3.get(), ReportList4.get()};
    for (int i = 0; i < items.Count(); ++i) {
        const QString line = Trim(items[i]);
        *ReportList1 << line;
        if (n == 1) continue;
        const QStringList parts = SplitTableLine(line, n);
        // Each line adds one entry to every list in use, so equal indices stay the same row.
        // SplitTableLine has to return at least n parts for this.
        for (int k = 0; k < n; ++k) *lists[k] << parts[k];
    }
    return true;
}

// Unlike the block function this one copes with a missing window: the input texts are then empty.
void NumbersHeader(ReportSurface& page) {
    const int kind = NumbersKind();
    const QString ed1 = gNumbersWindow ? Trim(gNumbersWindow->Ed_1->Text()) : QString();
    const QString ed2 = gNumbersWindow ? Trim(gNumbersWindow->Ed_2->Text()) : QString();
    // A label text left empty means that the kind does not use that line; it is switched off
    // further down. The digits of pi use only label 31, the Leibniz formula neither.
    QString title, label31, label32;
    switch (kind) {
    case 0: title = QStringLiteral("Heron's formula"); label31 = QStringLiteral("Number: ") + ed1;
        label32 = QStringLiteral("Radical: ") + ed2; break;
    case 1: title = QStringLiteral("Pythagorean Triple"); label31 = QStringLiteral("from: ") + ed1;
        label32 = QStringLiteral("to: ") + ed2; break;
    case 2: title = QStringLiteral("Circle number PI"); label31 = QStringLiteral("Count of digits ") + ed1; break;
    case 3: title = QStringLiteral("Leibniz Formula"); break;
    case 4: title = QStringLiteral("Random numbers"); label31 = QStringLiteral("from: 0");
        label32 = QStringLiteral("to: 1"); break;
    case 5: title = QStringLiteral("Random numbers"); label31 = QStringLiteral("from: 0");
        label32 = QStringLiteral("to: ") + ed2; break;
    default: title = QStringLiteral("Number series 3a+1"); label31 = QStringLiteral("Start value: ") + ed1; break;
    }
    page.SetLabelText(1, title);
    page.SetLabelText(31, label31);
    page.SetLabelText(32, label32);
    page.SetLabelsEnabled({6, 7, 8, 9, 10, 33, 34, 35}, false);
    page.SetLabelsEnabled({2}, true);
    const int n = NumbersColumns(kind);
    // Labels 4 and 5 follow the second and third column: with one column both are off, with two
    // only label 4 is on, with three both are.
    page.SetLabelsEnabled({4}, n >= 2);
    page.SetLabelsEnabled({5}, n >= 3);
    page.SetLabelsEnabled({31}, !label31.isEmpty());
    page.SetLabelsEnabled({32}, !label32.isEmpty());
}

// The first cell shows the whole line for the digits of pi, else the first column.
QString NumbersColumn1(int index) {
    // For the digits of pi NumbersLines fills nothing but ReportList1, so ReportList2 would have
    // no entry to show.
    return NumbersColumns(NumbersKind()) == 1 ? WorkList<&ReportList1>(index) : WorkList<&ReportList2>(index);
}

const ReportRegistration kNumbersBlock{ContentBlock{kNumbersTopic, 1050, &NumbersOpen, &NumbersLines}};
const ReportRegistration kNumbersKind{
    ResultsReportKind{kReportNumbers, RowSource::WorkList1, nullptr, &NumbersHeader, nullptr}};
const ReportRegistration kNumbersColumn1{CellRow{kNumbersTopic, DetailColumn::Column1, 1050, &NumbersOpen, &NumbersColumn1}};
// The columns lie one list further on than their number, since ReportList1 holds the unsplit line:
// column 2 reads list 3, column 3 reads list 4.
const ReportRegistration kNumbersColumn2{
    CellRow{kNumbersTopic, DetailColumn::Column2, 1050, &NumbersOpen, &WorkList<&ReportList3>}};
const ReportRegistration kNumbersColumn3{
    CellRow{kNumbersTopic, DetailColumn::Column3, 1050, &NumbersOpen, &WorkList<&ReportList4>}};

constexpr const char* kValueSystemsTopic = "Value systems (Form242)";
constexpr int kValueSystemsBandHeight = 60;

bool ValueSystemsOpen() { return IsFormAssigned(gValueSystemsWindow); }

bool ValueSystemsLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kValueSystemsBandHeight);
    AppendMemoLines(*gValueSystemsWindow->Memo1);
    return true;
}

void ValueSystemsHeader(ReportSurface& page) { MemoReportHeader(page, QStringLiteral("Value systems")); }

const ReportRegistration kValueSystemsBlock{ContentBlock{kValueSystemsTopic, 1070, &ValueSystemsOpen, &ValueSystemsLines}};
const ReportRegistration kValueSystemsKind{
    ResultsReportKind{kReportValueSystems, RowSource::WorkList1, nullptr, &ValueSystemsHeader, nullptr}};
// The protocol is printed as whole lines, so only the first column is registered, and it reads the
// list that also counts the rows.
const ReportRegistration kValueSystemsColumn1{
    CellRow{kValueSystemsTopic, DetailColumn::Column1, 1070, &ValueSystemsOpen, &WorkList<&ReportList1>}};

constexpr const char* kCryptographyTopic = "Cryptography (Form230)";

bool CryptographyOpen() { return IsFormAssigned(gCryptographyWindow); }

// Puts both texts into one list, one below the other, each under a heading with blank rows around
// it. The order of the calls is the order on paper, and the headings appear even when a text is
// empty.
bool CryptographyLines(ReportSurface&) {
    *ReportList1 << QString() << QString() << QStringLiteral("Decrypted text:") << QString();
    AppendMemoLines(*gCryptographyWindow->Memo1);
    *ReportList1 << QString() << QStringLiteral("Encrypted text:") << QString();
    AppendMemoLines(*gCryptographyWindow->Memo2);
    return true;
}

void CryptographyHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Cryptography"));
    page.SetLabelText(6, QString());
    const QPoint method = page.LabelPosition(31);
    // Label 33 carries the key and is set 20 units below label 31, at the same left edge, so the
    // two read as a pair. Label 32 is switched off below.
    page.MoveLabel(33, method.x(), method.y() + 20);
    if (gCryptographyWindow) {
        const QString code = Trim(gCryptographyWindow->Ed_CODE->Text());
        // Rb_3 is asked first, then Rb_2; with neither checked the method is the Caesar code for
        // letters. The key is called a word for Vigenère and a letter for both Caesar variants.
        if (gCryptographyWindow->Rb_3->Checked()) {
            page.SetLabelText(31, QStringLiteral("Method: Vigenère-Code"));
            page.SetLabelText(33, QStringLiteral("Word: ") + code);
        } else {
            page.SetLabelText(31, gCryptographyWindow->Rb_2->Checked() ? QStringLiteral("Method: Caesar-Code (ASCII)")
                                                           : QStringLiteral("Method: Caesar-Code (Letters)"));
            page.SetLabelText(33, QStringLiteral("Letter: ") + code);
        }
    }
    page.SetLabelsEnabled({2, 6, 31}, true);
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 32, 34, 35}, false);
}

const ReportRegistration kCryptographyBlock{
    ContentBlock{kCryptographyTopic, 1060, &CryptographyOpen, &CryptographyLines}};
const ReportRegistration kCryptographyKind{
    ResultsReportKind{kReportCryptography, RowSource::WorkList1, nullptr, &CryptographyHeader, nullptr}};
const ReportRegistration kCryptographyColumn1{
    CellRow{kCryptographyTopic, DetailColumn::Column1, 1060, &CryptographyOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
