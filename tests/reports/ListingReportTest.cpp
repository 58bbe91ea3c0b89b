// The listing report form: what each kind lists, under which title and
// headings, row by row; the truth table; the landscape column report; and
// the reports without rows.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "ListingReportFixture.h"
#include "reports/ReportBands.h"
#include "construction3d/SpaceObjectAnalysisWindow.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/MatrixResultWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"
#include "topics/numbers/PropositionalLogicWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"

namespace kv {
namespace {

using test::ListingWindows;

// What the pages of one listing must show: for each named label the texts it
// printed, in print order, and the labels that must print nothing.
struct ListingCase {
    // Shown by PrintTo when a case fails, and turned into the suffix of the test's name. It must
    // stay unique after everything but letters and digits has become an underscore.
    const char* Name;
    TReportKind Kind;
    // Runs before the print command, so the windows, controls and lists the report reads already
    // exist. Whatever it stores in a global it also registers with AtEnd, or the data would leak
    // into the next case.
    std::function<void(ListingWindows&)> Arrange;
    // Compared as whole lists, so a missing, extra or reordered row fails. A label named neither
    // here nor in Absent goes unchecked.
    std::vector<std::pair<const char*, QStringList>> Printed;
    std::vector<const char*> Absent;
};

// Fills one of the global column lists and has it released with the fixture. The callback keeps a
// reference to the caller's pointer, not to a copy, so `list` must outlive `w`; a local pointer
// would dangle.
void Lists(ListingWindows& w, std::unique_ptr<QStringList>& list, const QStringList& entries) {
    list = std::make_unique<QStringList>(entries);
    w.AtEnd([&list] { list.reset(); });
}

// Sets up kind 62. The two lists are printed interleaved: first[0], second[0], first[1], second[1]
// and so on, so they need the same length, and three points give six rows.
void Selfbuild(ListingWindows& w, bool lines, const QStringList& first, const QStringList& second) {
    Selfbuild3DWindow& window = w.Open(gSelfbuild3DWindow);
    // Both buttons are created whichever is chosen, since the chosen one is dereferenced just
    // below and the window's field for the other should not stay unset.
    window.Rb_Linien = ListingWindows::Add<RadioButton>(window, "Rb_Linien");
    window.Rb_Punkte = ListingWindows::Add<RadioButton>(window, "Rb_Punkte");
    (lines ? window.Rb_Linien : window.Rb_Punkte)->SetChecked(true);
    // Element 0 supplies the first row of each pair and element 1 the second. Both rows of a pair
    // share an index counted from 0: with "from %d" and "to %d", rows 1 and 2 print 0, and rows 3
    // and 4 print 1.
    SelfbuildPrintLists = std::make_unique<std::array<QStringList, 2>>(std::array<QStringList, 2>{first, second});
    w.AtEnd([] { SelfbuildPrintLists.reset(); });
}

// Sets up kind 82. The edit field feeds the heading and the memo the rows, so a test can tell the
// two sources apart.
void SymbolicDerivatives(ListingWindows& w, const QString& function, const QStringList& lines) {
    SymbolicDerivativeWindow& window = w.Open(gSymbolicDerivativeWindow);
    window.Ed_Formel = ListingWindows::Add<Edit>(window, "Ed_Formel");
    // Blanks around the function are dropped in the heading: "  X^3 " is expected as "f(x) = X^3".
    window.Ed_Formel->SetText(function);
    window.Memo_Druck = ListingWindows::Add<Memo>(window, "Memo_Druck", lines);
}

// Expected row texts start with one blank that the source entries lack, because the report puts it
// before each cell. Headings and titles have none. Several kinds appear more than once, with
// different data or different open windows.
const ListingCase kListingCases[] = {
    {"measured values, trimmed", 13,
     [](ListingWindows& w) {
         MeasuredValuesWindow& f = w.Open(gMeasuredValuesWindow);
         // Trimming comes before the added blank: "  1.5 " is expected as " 1.5", with neither the
         // second leading blank nor the trailing one.
         f.Lb_Werte = ListingWindows::Add<ListBox>(f, "Lb_Werte", {"  1.5 ", "-2", "3E4"});
         // A decoy: kind 13 must take its rows from the values, so this text may not show up.
         f.Lb_Ergebnisse = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse", {"unused"});
     },
     {{"QRLabel1", {"Statistical analysis of measured values - measured values"}},
      {"QRLabel2", {" 1.5", " -2", " 3E4"}}},
     {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"}},
    {"statistical results as they stand", 14,
     [](ListingWindows& w) {
         MeasuredValuesWindow& f = w.Open(gMeasuredValuesWindow);
         // Left empty on purpose. Two rows are still expected, so the results list, not this one,
         // must set the row count of kind 14.
         f.Lb_Werte = ListingWindows::Add<ListBox>(f, "Lb_Werte");
         f.Lb_Ergebnisse = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse", {"Mean: 2 ", "Range: 4"});
     },
     {{"QRLabel1", {"Statistical analysis of measured values"}}, {"QRLabel2", {" Mean: 2 ", " Range: 4"}}},
     {"QRLabel4", "QRLabel6"}},
    {"self-built lines, start and end point in turn", 62,
     [](ListingWindows& w) {
         // The second list's entries begin with five blanks and are expected with six, which shows
         // that these texts are not trimmed.
         Selfbuild(w, true, {"Line from P : (0 | 0 | 0)", "Line from P : (1 | 1 | 1)"},
                   {"     to P : (1 | 2 | 3)", "     to P : (4 | 5 | 6)"});
     },
     {{"QRLabel1", {"3D-Selfbuild - Coordinate values"}},
      {"QRLabel6", {"Lines"}},
      {"QRLabel2",
       {" Line from P : (0 | 0 | 0)", "      to P : (1 | 2 | 3)", " Line from P : (1 | 1 | 1)",
        "      to P : (4 | 5 | 6)"}}},
     {"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"}},
    {"self-built points: six rows for three points", 62,
     [](ListingWindows& w) {
         // The empty partners still take a row each, printed as a single blank.
         Selfbuild(w, false, {"Point P0 : (1 | 0 | 0)", "Point P1 : (0 | 1 | 0)", "Point P2 : (0 | 0 | 1)"},
                   {"", "", ""});
     },
     {{"QRLabel6", {"Points"}},
      {"QRLabel2",
       {" Point P0 : (1 | 0 | 0)", " ", " Point P1 : (0 | 1 | 0)", " ", " Point P2 : (0 | 0 | 1)", " "}}},
     {}},
    {"saved formulae split at the first tab", 65,
     [](ListingWindows& w) {
         SelfDefinedLibraryWindow& f = test::OpenFormulaLibrary(w);
         // The second entry has two tabs. The part before the first goes to the name column, and
         // the rest, "SIN(X)\t2", stays together with its inner tab.
         f.Lb_Formel->Items().Assign({"F1\tX^2+1", "Wave\tSIN(X)\t2"});
     },
     {{"QRLabel1", {"Formula library - Saved formulae"}},
      {"QRLabel6", {"Formula"}},
      {"QRLabel2", {" F1", " Wave"}},
      {"QRLabel4", {" X^2+1", " SIN(X)\t2"}}},
     {"QRLabel5", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"}},
    {"defined variables in three columns", 66,
     [](ListingWindows& w) {
         SelfDefinedLibraryWindow& f = test::OpenFormulaLibrary(w);
         // The three lists are read in parallel: entry i of each makes up row i, so they must be
         // equally long.
         f.Lb_Variable->Items().Assign({"G", "C"});
         f.Lb_Wert->Items().Assign({"9.81", "299792458"});
         f.Lb_Variable_Text->Items().Assign({"gravity", "light"});
     },
     {{"QRLabel1", {"Formula library - Defined variables"}},
      {"QRLabel6", {"Variable"}},
      {"QRLabel7", {"Value"}},
      {"QRLabel8", {"Text"}},
      {"QRLabel2", {" G", " C"}},
      {"QRLabel4", {" 9.81", " 299792458"}},
      {"QRLabel5", {" gravity", " light"}}},
     {"QRLabel9", "QRLabel10"}},
    {"series 1: x and y", 73,
     [](ListingWindows& w) {
         // The window is opened without any controls, as the rows come from the two global lists.
         w.Open(gMeasurementSeriesWindow);
         Lists(w, MeasureSeries1X, {"1", "2"});
         Lists(w, MeasureSeries1Y, {"0.5", "0.25"});
     },
     {{"QRLabel1", {"Series of measurements 1"}}, {"QRLabel2", {" 1", " 2"}}, {"QRLabel4", {" 0.5", " 0.25"}}},
     {"QRLabel5", "QRLabel6"}},
    {"series 2: x and y", 74,
     [](ListingWindows& w) {
         w.Open(gMeasurementSeriesWindow);
         Lists(w, MeasureSeries2X, {"7"});
         Lists(w, MeasureSeries2Y, {"49"});
     },
     {{"QRLabel1", {"Series of measurements 2"}}, {"QRLabel2", {" 7"}}, {"QRLabel4", {" 49"}}},
     {"QRLabel6"}},
    {"results of series 1", 75,
     [](ListingWindows& w) {
         MeasurementSeriesWindow& f = w.Open(gMeasurementSeriesWindow);
         f.Lb_Ergebnisse = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse", {"r = 0.98"});
     },
     {{"QRLabel1", {"Results - Series of measurements 1"}}, {"QRLabel2", {" r = 0.98"}}},
     {"QRLabel4", "QRLabel6"}},
    {"results of series 2", 76,
     [](ListingWindows& w) {
         MeasurementSeriesWindow& f = w.Open(gMeasurementSeriesWindow);
         // A decoy: kind 76 must read the second results box, and this text would appear if it
         // took the one that kind 75 uses.
         f.Lb_Ergebnisse = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse", {"not printed"});
         f.Lb_Ergebnisse2 = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse2", {"a = 1", "b = 2"});
     },
     {{"QRLabel1", {"Results - Series of measurements 2"}}, {"QRLabel2", {" a = 1", " b = 2"}}},
     {"QRLabel4"}},
    {"derivatives under the function line", 82,
     [](ListingWindows& w) { SymbolicDerivatives(w, "  X^3 ", {"f(x) = X^3", "f'(x) = 3*X^2"}); },
     {{"QRLabel1", {"Function and derivatives"}},
      {"QRLabel6", {"f(x) = X^3"}},
      {"QRLabel2", {" f(x) = X^3", " f'(x) = 3*X^2"}}},
     {"QRLabel4", "QRLabel7"}},
    {"primitive while the integrals window is open", 82,
     [](ListingWindows& w) {
         // The open integrals window is what changes the title from derivatives to primitive; the
         // kind is 82 in both cases. The heading is still built from the edit field.
         w.Open(gIntegralsWindow);
         SymbolicDerivatives(w, "COS(X)", {"F(x) = SIN(X)"});
     },
     {{"QRLabel1", {"Function and primitive"}}, {"QRLabel6", {"f(x) = COS(X)"}}, {"QRLabel2", {" F(x) = SIN(X)"}}},
     {}},
    {"3D object properties", 88,
     [](ListingWindows& w) {
         SpaceObjectAnalysisWindow& f = w.Open(gSpaceObjectAnalysisWindow);
         f.Lb_Objekte->Items().Assign({"Volume: 8", "Surface: 24"});
     },
     {{"QRLabel1", {"Object properties 3D-Object"}}, {"QRLabel2", {" Volume: 8", " Surface: 24"}}},
     {"QRLabel4", "QRLabel6"}},
    {"an entry's %d prints the row number", 14,
     [](ListingWindows& w) {
         MeasuredValuesWindow& f = w.Open(gMeasuredValuesWindow);
         f.Lb_Werte = ListingWindows::Add<ListBox>(f, "Lb_Werte");
         // Entries act as format patterns with the row number, counted from 1, as argument. The
         // third has no %d, and its doubled percent sign comes out as one.
         f.Lb_Ergebnisse = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse", {"%d. value", "%d. value", "100%%"});
     },
     {{"QRLabel2", {" 1. value", " 2. value", " 100%"}}},
     {}},
    {"a self-built entry's %d prints the object's index", 62,
     [](ListingWindows& w) { Selfbuild(w, true, {"from %d", "from %d"}, {"to %d", "to %d"}); },
     {{"QRLabel2", {" from 0", " to 0", " from 1", " to 1"}}},
     {}},
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it, a failing case would be shown as raw bytes.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.Name; }

class ListingKinds : public testing::TestWithParam<ListingCase> {};

TEST_P(ListingKinds, ListTheirRowsUnderTheirTitleAndHeadings) {
    const ListingCase& c = GetParam();
    // Declared first and so destroyed last: the capture and the message box script go before the
    // windows they were used with.
    ListingWindows windows;
    c.Arrange(windows);
    test::MessageBoxScript boxes;
    test::ListingCapture capture;
    test::PrintListing(c.Kind, &ListingReportForm::Rep);
    // An assertion rather than an expectation, because the code below indexes the first element.
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep"));
    // The reprint must satisfy the same checks as the previewed pages, so a row counter or text
    // left over from the first generation would show up.
    for (const ReportDocument* doc : {&capture.documents[0], &capture.reprints[0]}) {
        // The longest listing in the table has six rows, far below what one page holds.
        EXPECT_EQ(doc->PageCount(), 1);
        EXPECT_EQ(doc->Orientation, PrinterOrientation::Portrait);
        for (const auto& [name, texts] : c.Printed)
            EXPECT_EQ(doc->TextsOf(QString::fromLatin1(name)), texts) << name;
        for (const char* name : c.Absent) EXPECT_TRUE(doc->TextsOf(QString::fromLatin1(name)).isEmpty()) << name;
        // One text, because there is one page; the number itself is printed by a separate item.
        EXPECT_EQ(doc->TextsOf(QStringLiteral("QRLabel3")), QStringList{QStringLiteral("Page : ")});
        EXPECT_EQ(doc->TextsOf(QStringLiteral("QRSysData3")), QStringList{QStringLiteral("1")});
    }
    // The preview has closed: the form is gone and the next print makes a new one.
    EXPECT_EQ(gListingReportForm, nullptr);
    // Nothing in a normal print may have raised a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Rep, ListingKinds, testing::ValuesIn(kListingCases),
                         [](const testing::TestParamInfo<ListingCase>& info) {
                             QString name = QString::fromLatin1(info.param.Name);
                             // GoogleTest accepts only letters, digits and underscores here:
                             // "measured values, trimmed" becomes "measured_values__trimmed", the
                             // comma and the blank giving one underscore each.
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber()) ch = u'_';
                             return name.toStdString();
                         });

TEST(ListingReport, TheFunctionLineOfTheDerivativesIsNotUnderlined) {
    ListingWindows windows;
    SymbolicDerivatives(windows, "X", {"f(x) = X"});
    test::ListingCapture capture;
    test::PrintListing(82, &ListingReportForm::Rep);
    ASSERT_EQ(capture.documents.size(), 1u);
    // The lookup yields null if the label printed nothing, hence the assertion before the font is
    // read.
    const PlacedText* line = capture.documents[0].Pages[0].FindText(QStringLiteral("QRLabel6"));
    ASSERT_NE(line, nullptr);
    // Compared for equality, so bold must be the only style: italic would fail just as an
    // underline would.
    EXPECT_EQ(line->Font.Style, fsBold);
}

// Every page repeats the date, title and heading; the footer counts the pages.
TEST(ListingReport, ALongListingRepeatsItsHeaderOnEveryPage) {
    ListingWindows windows;
    // Must exist before the print starts, so that the date line is a known text.
    test::FixedPrintTime time;
    QStringList values;
    // The values are 3, 6, up to 210 and so differ from their row numbers; a report that printed
    // its counter instead would fail.
    for (int n = 1; n <= 70; ++n) values << IntToStr(n * 3);
    MeasuredValuesWindow& f = windows.Open(gMeasuredValuesWindow);
    f.Lb_Werte = ListingWindows::Add<ListBox>(f, "Lb_Werte", values);
    test::ListingCapture capture;
    test::PrintListing(13, &ListingReportForm::Rep);
    ASSERT_EQ(capture.documents.size(), 1u);
    // The space left for rows is 892.9 units: 34 rows take 884, and a 35th would need 910.
    const ReportDocument& doc = capture.documents[0];
    // 1046.9 units between the margins, less 113 of the header and 41 of the
    // footer, hold 34 rows of 26: 34 + 34 + 2.
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRSysData2")), QStringList(3, test::FixedPrintTime::Text()));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")),
              QStringList(3, QStringLiteral("Statistical analysis of measured values - measured values")));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRSysData3")), (QStringList{"1", "2", "3"}));
    // The texts are gathered page after page, so this one list shows that no row is lost or
    // repeated at the two page breaks.
    QStringList rows;
    for (const QString& v : values) rows << u' ' + v;
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), rows);
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel2")), rows);
    const double margin = 10 * kReportUnitsPerMm;
    // The first row on the last page starts right below the repeated header; the 8 units are the
    // offset of the text within its row. The tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(doc.Pages[2].FindText(QStringLiteral("QRLabel2"))->Box.top(), margin + 113 + 8, 1e-6);
}

// The truth table shows only the variables the formula uses, and the result.
TEST(ListingReport, TruthTableShowsTheUsedVariablesAndTheResult) {
    ListingWindows windows;
    PropositionalLogicWindow& f = windows.Open(gPropositionalLogicWindow);
    f.Ed_Formel = ListingWindows::Add<Edit>(f, "Ed_Formel");
    // The surrounding blanks matter: the expected heading has two blanks after its second equals
    // sign and none at the end.
    f.Ed_Formel->SetText(QStringLiteral(" A AND B "));
    // Four entries for four rows. Their text is not expected anywhere, since the cells come from
    // the columns below.
    f.Lb_Logik = ListingWindows::Add<ListBox>(f, "Lb_Logik", {"row", "row", "row", "row"});
    // Columns 0 and 1 hold A and B, and column 5 the result. Columns 2 to 4 stay empty because the
    // formula uses none of the other variables, so the report must not need their entries.
    LogicTableColumns = std::make_unique<std::array<QStringList, 6>>();
    windows.AtEnd([] { LogicTableColumns.reset(); });
    (*LogicTableColumns)[0] = {"0", "0", "1", "1"};
    (*LogicTableColumns)[1] = {"0", "1", "0", "1"};
    (*LogicTableColumns)[5] = {"0", "0", "0", "1"};
    test::ListingCapture capture;
    test::PrintListing(67, &ListingReportForm::Rep1);
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep1"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    const std::pair<const char*, QStringList> printed[] = {
        {"QRLabel17", {"Propositional logic"}},
        {"QRLabel11", {"F = f(A,B,C,D,E) =  A AND B"}},
        {"QRLabel18", {"A"}},
        {"QRLabel19", {"B"}},
        {"QRLabel23", {"F (result)"}},
        {"QRLabel12", {" 0", " 0", " 1", " 1"}},
        {"QRLabel13", {" 0", " 1", " 0", " 1"}},
        {"QRLabel25", {" 0", " 0", " 0", " 1"}},
        {"QRLabel16", {"Page : "}},
        {"QRSysData1", {"1"}},
    };
    for (const auto& [name, texts] : printed) EXPECT_EQ(doc.TextsOf(QString::fromLatin1(name)), texts) << name;
    // The headings and cells of the three unused variables.
    for (const char* name : {"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel14", "QRLabel15", "QRLabel24"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel25")), doc.TextsOf(QStringLiteral("QRLabel25")));
}

// The column report: its title follows the kind and the open result windows,
// the last test that holds deciding; its row count follows the kind.
struct ColumnCase {
    const char* Name;
    TReportKind Kind;
    std::function<void(ListingWindows&)> Arrange;
    QString Title;
    // Kinds 85 and 86 leave out the last entry and so print 11; the others print all 12.
    int Rows;          // rows printed from 12 entries per column
    int LastColumn;    // the last cell that prints, counted from 26
};

// Fills ten columns whose entries name their own place, counted from 1: k = 2 and r = 5 give
// "c3r5". A swapped column or shifted row is therefore visible in the text. As in Lists, `set`
// must outlive `w`.
void FillColumns(std::unique_ptr<PrintColumns10>& set, ListingWindows& w) {
    set = std::make_unique<PrintColumns10>();
    for (int k = 0; k < 10; ++k)
        for (int r = 1; r <= 12; ++r) (*set)[std::size_t(k)] << QStringLiteral("c%1r%2").arg(k + 1).arg(r);
    w.AtEnd([&set] { set.reset(); });
}

const ColumnCase kColumnCases[] = {
    {"matrices leave out the last line", 85,
     [](ListingWindows& w) {
         w.Open(gMatrixResultWindow);
         FillColumns(MatrixPrintColumns, w);
     },
     "Matrices", 11, 35},
    {"determinants without their window keep the design title", 86,
     [](ListingWindows& w) { FillColumns(DeterminantPrintColumns, w); }, "Matrices", 11, 35},
    {"linear system with no result window open", 87,
     [](ListingWindows& w) { FillColumns(LinSysPrintColumns, w); }, "Matrices", 12, 35},
    {"linear system under its equations window", 87,
     [](ListingWindows& w) {
         // Both windows are open, and the matrix window alone would leave the title "Matrices";
         // the linear system window has to win.
         w.Open(gMatrixResultWindow);
         w.Open(gLinearSystemWindow);
         FillColumns(LinSysPrintColumns, w);
     },
     "Linear set of equations", 12, 35},
    {"Gaussian algorithm: nine columns", 100,
     [](ListingWindows& w) {
         // This set has nine columns and its own type, so FillColumns cannot take it. The texts
         // follow the same scheme because the test body builds its expectation from them.
         GaussPrintColumns = std::make_unique<PrintColumns9>();
         for (int k = 0; k < 9; ++k)
             for (int r = 1; r <= 12; ++r) (*GaussPrintColumns)[std::size_t(k)] << QStringLiteral("c%1r%2").arg(k + 1).arg(r);
         w.AtEnd([] { GaussPrintColumns.reset(); });
     },
     "Gaussian algorithm", 12, 34},
    {"plane object values: one column, its own title over any open window", 72,
     [](ListingWindows& w) {
         // Opened to show that it does not affect the title of kind 72.
         w.Open(gMatrixResultWindow);
         ObjectAnalysisWindow& f = w.Open(gObjectAnalysisWindow);
         QStringList items;
         // Named like column 1 of the other sets, so the common expectation fits this list too.
         for (int r = 1; r <= 12; ++r) items << QStringLiteral("c1r%1").arg(r);
         f.Lb_Objekte->Items().Assign(items);
     },
     "Object properties", 12, 26},
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.Name; }

class ColumnReport : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnReport, PrintsItsTitleOnceAndItsColumnsRowByRow) {
    const ColumnCase& c = GetParam();
    ListingWindows windows;
    c.Arrange(windows);
    test::ListingCapture capture;
    test::PrintListing(c.Kind, &ListingReportForm::Rep2);
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.Orientation, PrinterOrientation::Landscape);
    // Checks the paper itself as well as the orientation flag: the sheet must really be wider than
    // tall.
    EXPECT_GT(doc.PaperSize.width(), doc.PaperSize.height());
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel36")), QStringList{c.Title});
    // Column k prints in label 26 + k. With LastColumn 34, k = 8 is the last to expect rows, and
    // for k = 9 the expected list stays empty, so that label must print nothing.
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        QStringList expected;
        if (26 + k <= c.LastColumn)
            for (int r = 1; r <= c.Rows; ++r) expected << QStringLiteral(" c%1r%2").arg(k + 1).arg(r);
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel%1").arg(26 + k)), expected);
    }
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel26")), doc.TextsOf(QStringLiteral("QRLabel26")));
    EXPECT_EQ(gListingReportForm, nullptr);
}

// Applies the same naming rule as the Rep cases, so these names must also stay unique once
// cleaned.
INSTANTIATE_TEST_SUITE_P(Rep2, ColumnReport, testing::ValuesIn(kColumnCases),
                         [](const testing::TestParamInfo<ColumnCase>& info) {
                             QString name = QString::fromLatin1(info.param.Name);
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber()) ch = u'_';
                             return name.toStdString();
                         });

// A driving count of 0 ends the data loop at the first request: no row and
// no page, in each of the three reports; the form is released all the same.
TEST(ListingReport, ACellPrintsItsRowNumberOrItsTextAsItStands) {
    // The added blank comes first in each result, even for an empty entry. An entry that is no
    // valid pattern is printed untouched as a whole: in "50 % of %d" the stray percent sign also
    // keeps the later %d from being replaced.
    const struct {
        const char* entry;
        const char* printed;
    } cases[] = {
        {"Row %d", " Row 7"},
        {"plain", " plain"},
        {"Interest rate: 10,00%", " Interest rate: 10,00%"},   // no valid pattern
        {"50 % of %d", " 50 % of %d"},
        {"", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListingCellText(QString::fromUtf8(c.entry), 7), QString::fromUtf8(c.printed)) << c.entry;
}

TEST(ListingReport, NothingToListGivesNoPage) {
    ListingWindows windows;
    MeasuredValuesWindow& stats = windows.Open(gMeasuredValuesWindow);
    stats.Lb_Werte = ListingWindows::Add<ListBox>(stats, "Lb_Werte");
    PropositionalLogicWindow& logic = windows.Open(gPropositionalLogicWindow);
    logic.Lb_Logik = ListingWindows::Add<ListBox>(logic, "Lb_Logik");
    logic.Ed_Formel = ListingWindows::Add<Edit>(logic, "Ed_Formel");
    LogicTableColumns = std::make_unique<std::array<QStringList, 6>>();
    // One entry, not zero: kind 85 leaves out the last line, so 1 - 1 = 0 rows remain.
    MatrixPrintColumns = std::make_unique<PrintColumns10>();
    (*MatrixPrintColumns)[0] << QStringLiteral("only the line that is never printed");
    windows.AtEnd([] {
        LogicTableColumns.reset();
        MatrixPrintColumns.reset();
    });
    test::ListingCapture capture;
    test::PrintListing(13, &ListingReportForm::Rep);
    test::PrintListing(67, &ListingReportForm::Rep1);
    test::PrintListing(85, &ListingReportForm::Rep2);
    // Each report still reaches the preview hook, only with a document that has no pages.
    ASSERT_EQ(capture.documents.size(), 3u);
    for (const ReportDocument& doc : capture.documents) EXPECT_EQ(doc.PageCount(), 0);
    EXPECT_EQ(gListingReportForm, nullptr);
}

// A source shorter than the driving count ends the generation; the failure
// is dropped without a message and the form is released.
TEST(ListingReport, AShortSourceEndsTheReportQuietly) {
    ListingWindows windows;
    windows.Open(gMeasurementSeriesWindow);
    // The x list sets the count of three rows; the third then asks for a y value that does not
    // exist, as the y list ends after two.
    Lists(windows, MeasureSeries1X, {"1", "2", "3"});
    Lists(windows, MeasureSeries1Y, {"1", "4"});
    test::MessageBoxScript boxes;
    test::ListingCapture capture;
    test::PrintListing(73, &ListingReportForm::Rep);
    // Nothing is handed over at all, not even the two rows that were complete.
    EXPECT_TRUE(capture.documents.empty());
    EXPECT_EQ(gListingReportForm, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(ListingReport, EscClosesTheForm) {
    CreateReportForm(gListingReportForm, 13);
    ASSERT_NE(gListingReportForm, nullptr);
    // Kept separately so the form can still be reached without relying on the global, which is
    // cleared when the form goes.
    ListingReportForm* form = gListingReportForm;
    form->Show();
    QTest::keyClick(form, Qt::Key_Escape);
    // Escape only hides the form; the object must still be alive here and is released explicitly
    // below.
    EXPECT_FALSE(form->isVisible());
    form->Free();
    // Pending deletions have to run before the global is checked.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gListingReportForm, nullptr);
}

}  // namespace
}  // namespace kv
