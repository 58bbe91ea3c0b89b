// "Polynomial functions": the window, the calculation, the graph hand-off,
// the coefficient files, the sheet and the examples.
#include "topics/algebra/PolynomialFunctionsWindow.h"

#include <QFontMetrics>
#include <cmath>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Make.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/ExampleMenuItems.h"
#include "topics/calculus/FormulaListGraph.h"

namespace kv {

namespace {

constexpr int kClientWidth = 700;
constexpr int kTopHeight = 372;
constexpr int kBottomHeight = 44;
constexpr int kMessageTooLong = 159;
// The same mask text stands in kMasks87, so a change has to be made in both places.
const QString kCoefficientMask = QStringLiteral("#9999,999;1; ");

constexpr EditMaskRow kMasks87[] = {
    {u"Ed_A_8 Ed_A_7 Ed_A_6 Ed_A_5 Ed_A_4 Ed_A_3 Ed_A_2 Ed_A_1 Ed_A_0 Ed_B_8 Ed_B_7 Ed_B_6 Ed_B_5 Ed_B_4 Ed_B_3 "
     u"Ed_B_2 Ed_B_1 Ed_B_0",
     u"#9999,999;1; "}};
// Closes the circle of the edits: the last coefficient, b0, leads back to the first, a8.
constexpr EnterJump kJumps87[] = {{"Ed_B_0", "Ed_A_8"}};

constexpr TopicWindowValues kValues87{
    .Unit = 87,
    .Caption = u"Polynomial functions",
    .StatusText = u" Polynomials",
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 2700,
    .StyleIndex = 8,
    .FocusPanel = "Pan_Oben",
    .Masks = kMasks87,
    .EnterJumps = kJumps87,
};

// A coefficient as typed; empty reads as 0. A text that is no number, or
// one beyond what the edit's mask holds, throws ConvertError.
double Coefficient(const MaskEdit* edit) {
    const QString text = StripBlanks(edit->Text());
    // A field without digits can still hold its decimal separator once the blanks are gone, so the
    // separator alone also counts as empty.
    if (text.isEmpty() || text == QString(FormatSettings.DecimalSeparator)) return 0;
    const long double v = StrToFloat(text);
    // Written as a negated "less than" so that NaN is rejected too: every comparison with NaN is
    // false, and "v >= limit" would let it through.
    if (!(std::fabs(v) < kPolyCoefficientLimit))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return static_cast<double>(v);
}

// The first five lines of a memo, each trimmed, joined.
QString FirstLines(const Memo* memo) {
    const QStringList lines = memo->Text().split(u'\n');
    QString text;
    // The lines are joined without a separator, which turns a wrapped polynomial back into one run
    // of terms. An empty memo splits into a single empty line and gives an empty text.
    for (int i = 0; i < 5 && i < lines.size(); ++i) text += Trim(lines[i]);
    return text;
}

// The coefficients stand in the order of the edits, highest power first, so entry i belongs to
// Ed_A[i] or Ed_B[i].
struct Example {
    const char* a[9];   // a8 .. a0; nullptr stays empty
    const char* b[9];
};

// Read from a8 down, the first pair is -4*X^4 + 2*X^3 + 2*X + 1 and 3*X^3 + 4*X^2 - 5*X - 2. In
// the second pair A has degree 3 and B degree 4.
constexpr Example kExamples[] = {
    {{nullptr, nullptr, nullptr, nullptr, "-4", "2", "0", "2", "1"},
     {nullptr, nullptr, nullptr, nullptr, nullptr, "3", "4", "-5", "-2"}},
    {{nullptr, nullptr, nullptr, nullptr, nullptr, "2", "-4", "1", "0"},
     {nullptr, nullptr, nullptr, nullptr, "-3", "-1", "-2", "-3", "1"}},
};

}  // namespace

PolynomialFunctionsWindow::PolynomialFunctionsWindow(QWidget* parent) : TopicForm(parent, kValues87) {
    setObjectName(QStringLiteral("Form87"));
    TopicMenuOptions menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        ffnen1 = Make<MenuItem>(Datei1, "ffnen1", {}, QStringLiteral("&Open"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("&Save"));
        ffnen1->OnClick = [this](QObject* s) { ffnen1Click(s); };
        Speichern1->OnClick = [this](QObject* s) { Speichern1Click(s); };
    };
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // The pointers are passed in the order 1, 3, 2, 4: Beispiel1 and Beispiel3 are the numeric
        // items, Beispiel2 and Beispiel4 the graphic items for the same two examples.
        AddNumericAndGraphicExamples(examples, Beispiel1, Beispiel3, Beispiel2, Beispiel4);
        Beispiel1->OnClick = [this](QObject* s) { Beispiel1Click(s); };
        Beispiel3->OnClick = [this](QObject* s) { Beispiel3Click(s); };
        Beispiel2->OnClick = [this](QObject* s) { Beispiel2Click(s); };
        Beispiel4->OnClick = [this](QObject* s) { Beispiel4Click(s); };
    };
    menu.AddPrintItems = [this](MenuItem* print) {
        Drucken11 = Make<MenuItem>(print, "Drucken11", {}, QStringLiteral("Print preview"));
        Drucken11->OnClick = [this](QObject* s) { Drucken1Click(s); };
    };
    BuildStandardMenu(menu);
    // Only possible once BuildStandardMenu is through, as both pointers are set by the AddExamples
    // callback.
    AddGraphicExampleItems({Beispiel2, Beispiel4});

    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox* inputs = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 116},
                                      QStringLiteral("Polynomials of form A(x) = a8*X^8+a7*X^7+a6*X^6+a5*X^5+a4*X^4+"
                                                     "a3*X^3+a2*X^2+a1*X+a0"));
    Make<Label>(inputs, "Label1", {10, 42, 136, 16}, QStringLiteral("Polynomial 1: A(x) ="));
    Make<Label>(inputs, "Label2", {10, 90, 136, 16}, QStringLiteral("Polynomial 2: B(x) ="));
    // Label1 and Label2 are taken by the row headings. The numbers then run column by column:
    // Label3 is a8, Label4 is b8, Label5 is a7, and the last, Label20, is b0.
    int labelNumber = 3;
    for (int i = 0; i < 9; ++i) {
        // The column i counts from the left while k is the power of X, so Ed_A[0] is the edit
        // named Ed_A_8. Code that moves between edits and coefficient arrays has to turn the index
        // round in the same way.
        const int k = 8 - i;
        const int left = 146 + i * 59;
        for (int row = 0; row < 2; ++row) {
            const QString letter = row == 0 ? QStringLiteral("a") : QStringLiteral("b");
            Make<Label>(inputs, ("Label" + std::to_string(labelNumber++)).c_str(), {left + 18, 20 + 48 * row, 30, 16},
                        letter + IntToStr(k));
            const QString name = (row == 0 ? QStringLiteral("Ed_A_") : QStringLiteral("Ed_B_")) + IntToStr(k);
            MaskEdit* edit = Make<MaskEdit>(inputs, name.toLatin1().constData(), {left, 38 + 48 * row, 56, 22});
            // Numbers the edits 1 to 9 for A and 10 to 18 for B: a8 gets 1, b8 gets 10 and b0 gets
            // 9 + 8 + 1 = 18.
            edit->SetTag(row * 9 + i + 1);
            (row == 0 ? Ed_A : Ed_B)[static_cast<std::size_t>(i)] = edit;
        }
    }

    GroupBox* results = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 124, kClientWidth - 16, 176}, QStringLiteral("Results"));
    const struct {
        Memo** memo;
        const char* name;
        const char* label;
        const char* caption;
        QRect bounds;
    } memos[] = {
        {&Memo5, "Memo5", "Label30", "Sum:", {10, 36, 321, 52}},
        {&Memo6, "Memo6", "Label31", "Product:", {350, 36, 289, 52}},
        {&Memo8, "Memo8", "Label32", "Quotient:", {10, 114, 321, 52}},
        {&Memo7, "Memo7", "Label33", "Remainder:", {350, 114, 289, 52}},
    };
    // The memos are for display only: they cannot be edited, and entering one sends the focus back
    // to the top panel. Word wrap is off because ShowMemo breaks the lines itself, between terms.
    for (const auto& m : memos) {
        Make<Label>(results, m.label, {m.bounds.left(), m.bounds.top() - 18, 100, 16}, QString::fromLatin1(m.caption));
        *m.memo = Make<Memo>(results, m.name, m.bounds);
        (*m.memo)->SetReadOnly(true);
        (*m.memo)->SetWordWrap(false);
        (*m.memo)->OnEnter = [this](QObject*) { FocusTopPanel(); };
    }

    GroupBox* display = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 304, kClientWidth - 16, 62}, QStringLiteral("Display"));
    // The position in this table is also the graph item number: 0 and 1 for the polynomials, then
    // product, quotient, remainder and, as 5, the sum. Images[i] shows the matching pen i + 1, and
    // the item table in Btn_GraphClick uses the same numbers, so the three must be changed
    // together.
    const struct {
        CheckBox** box;
        const char* name;
        const char* caption;
    } boxes[] = {
        {&Chb_Polynom1, "Chb_Polynom1", "Polyn. 1"}, {&Chb_Polynom2, "Chb_Polynom2", "Polyn. 2"},
        {&Chb_Produkt, "Chb_Produkt", "Product"},    {&Chb_Quotient, "Chb_Quotient", "Quotient"},
        {&Chb_Rest, "Chb_Rest", "Remainder"},        {&Chb_Summe, "Chb_Summe", "Sum"},
    };
    for (int i = 0; i < 6; ++i) {
        const int left = 10 + i * 112;
        const QString image = QStringLiteral("Image") + IntToStr(i + 1);
        Images[static_cast<std::size_t>(i)] = Make<Image>(display, image.toLatin1().constData(), {left + 20, 20, 36, 10});
        *boxes[i].box = Make<CheckBox>(display, boxes[i].name, {left, 34, 100, 18}, QString::fromLatin1(boxes[i].caption));
        (*boxes[i].box)->SetEnabled(false);
    }

    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {16, 9, 100, 27}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {124, 9, 100, 27}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {232, 9, 100, 27}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 9, 100, 27}, QStringLiteral("Cl&ose"));
    // The seventh picture is the help button. It shares the array with the six pen previews, which
    // is why loops over the previews stop at 6.
    Images[6] = Make<Image>(Pan_Unten, "Image7", {kClientWidth - 40, 9, 27, 27});
    DrawTopicHelpGlyph(*Images[6]);
    Btn_Graph->SetEnabled(false);
    Btn_Loeschen->OnClick = [this](QObject*) {
        if (Busy) return;
        // Loeschen leaves this button alone, so each caller disables it; there are no results to
        // draw until the next calculation.
        Btn_Graph->SetEnabled(false);
        Loeschen();
    };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };

    // Both rows joined, a8 to a0 followed by b8 to b0, because the helpers for number edits take
    // one list.
    std::vector<MaskEdit*> numbers(Ed_A.begin(), Ed_A.end());
    numbers.insert(numbers.end(), Ed_B.begin(), Ed_B.end());
    BindNumberEdits(std::span<MaskEdit* const>(numbers.data(), numbers.size()));
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Images[6]);

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.pnm|*.pnm");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.pnm|*.pnm");
    SaveDialog1->FileName = QStringLiteral("*.pnm");
}

void PolynomialFunctionsWindow::FormCreate() {
    TopicForm::FormCreate();
    // Lines from a file opened in an earlier window do not belong to this one.
    PolyFuncFileLines.clear();
    // The pens of the graph items 0 .. 5 in the order of the boxes.
    for (std::uint8_t i = 0; i < 6; ++i) DrawPenPreview(*Images[i], static_cast<std::uint8_t>(i + 1));
    std::vector<MaskEdit*> numbers(Ed_A.begin(), Ed_A.end());
    numbers.insert(numbers.end(), Ed_B.begin(), Ed_B.end());
    SetEditMasks(numbers, kCoefficientMask);
    AlignMaskEditNumbers(numbers);
}

void PolynomialFunctionsWindow::FormClose(CloseAction& action) {
    PolyFuncFileLines.clear();
    TopicForm::FormClose(action);
    // Left alone when it already points to another window.
    if (gPolynomialFunctionsWindow == this) gPolynomialFunctionsWindow = nullptr;
}

// Turns the order round: the edits run from the highest power down, while the arrays are indexed
// by the power, so Ed_A[0] (a8) goes to a[8] and Ed_A[8] (a0) to a[0]. On a bad text the message
// is shown here and false is returned; a and b may then be partly filled, so callers have to
// return without using them.
bool PolynomialFunctionsWindow::ReadCoefficients(PolyCoefficients9& a, PolyCoefficients9& b) {
    try {
        for (int i = 0; i < 9; ++i) {
            a[static_cast<std::size_t>(8 - i)] = Coefficient(Ed_A[static_cast<std::size_t>(i)]);
            b[static_cast<std::size_t>(8 - i)] = Coefficient(Ed_B[static_cast<std::size_t>(i)]);
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    return true;
}

// A result is either a fixed text, shown as it stands, or a list of terms that is broken into
// lines by its measured width. Terms are ignored when Fixed is not empty.
void PolynomialFunctionsWindow::ShowMemo(Memo* memo, const PolyMemo& content) {
    if (!content.Fixed.isEmpty()) {
        memo->SetText(content.Fixed);
        return;
    }
    // The width is measured in the bold form of the memo's font, so the break points follow that
    // face even if the memo itself is set in a lighter one.
    QFont bold = memo->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // 8 pixels are held back from the memo's width: lines of the sum get 321 - 8 = 313, those of
    // the product 289 - 8 = 281.
    const int room = memo->width() - 8;
    const QStringList lines =
        WrapTerms(content.Terms, [&metrics, room](const QString& line) { return metrics.horizontalAdvance(line) <= room; });
    memo->SetText(lines.join(u'\n'));
}

// Reads both polynomials, fills the four memos, enables the boxes that have something to draw and
// stores the results where the graph picks them up. The input polynomials themselves are stored
// only by Btn_GraphClick.
void PolynomialFunctionsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // Withdrawn before anything can fail and set again as the very last step. Every early return,
    // and an exception in between, therefore leaves it false, and Btn_GraphClick goes no further.
    calculated_ = false;
    PolyCoefficients9 a{}, b{};
    // Emptied before the coefficients are read, so that old results do not remain beside an input
    // that was refused.
    for (Memo* memo : {Memo5, Memo6, Memo8, Memo7}) memo->Clear();
    if (!ReadCoefficients(a, b)) {
        // Nothing typed is lost; no result stands for the graph.
        for (CheckBox* box : ResultBoxes()) box->SetEnabled(false);
        Btn_Graph->SetEnabled(false);
        return;
    }
    std::vector<MaskEdit*> numbers(Ed_A.begin(), Ed_A.end());
    numbers.insert(numbers.end(), Ed_B.begin(), Ed_B.end());
    AlignMaskEditNumbers(numbers);
    const PolyArithmeticResult r = CalculatePolynomials(a, b);
    ShowMemo(Memo5, r.Sum);
    ShowMemo(Memo6, r.Product);
    ShowMemo(Memo8, r.Quotient);
    ShowMemo(Memo7, r.Remainder);
    const std::array<CheckBox*, 6> boxes = ResultBoxes();
    for (std::size_t i = 0; i < 6; ++i) boxes[i]->SetEnabled(r.Enabled[i]);
    Btn_Graph->SetEnabled(r.GraphEnabled);
    // The sum goes to C and the product to D; A and B are kept for the two input polynomials.
    PolyFuncCoeffsC = r.SumCoefficients;
    PolyFuncCoeffsD = r.ProductCoefficients;
    // Both tables are reset because the loop writes only the entries 0 to 7. Entry i of table A
    // holds a power of the quotient and entry i of table B the coefficient that belongs to it.
    PolyFuncTableA = {};
    PolyFuncTableB = {};
    for (std::size_t i = 0; i < 8; ++i) {
        PolyFuncTableA[i] = r.QuotientPowers[i];
        PolyFuncTableB[i] = r.QuotientCoefficients[i];
    }
    // Despite their names these two arrays receive the remainder and not the sum: entry k holds
    // the exponent k and the remainder's coefficient of X^k, for k = 0 to 8.
    for (std::size_t k = 0; k < 9; ++k) {
        PolyFuncSumExponents[k] = static_cast<double>(k);
        PolyFuncSumFactors[k] = r.RemainderCoefficients[k];
    }
    calculated_ = true;
}

// Empties the input and the results and disables the boxes, but leaves their ticks alone, so the
// choice of curves survives. Btn_Graph is left to the caller.
void PolynomialFunctionsWindow::Loeschen() {
    std::vector<MaskEdit*> numbers(Ed_A.begin(), Ed_A.end());
    numbers.insert(numbers.end(), Ed_B.begin(), Ed_B.end());
    for (MaskEdit* edit : numbers) edit->SetText(QString());
    AlignMaskEditNumbers(numbers);
    for (Memo* memo : {Memo5, Memo6, Memo8, Memo7}) memo->Clear();
    for (CheckBox* box : ResultBoxes()) box->SetEnabled(false);
}

// The texts of the two polynomials come from the edits, highest power first, and the other four
// from the memos. It must therefore run after a calculation has filled the memos.
void PolynomialFunctionsWindow::BuildLegendTexts() {
    std::array<QString, 9> a, b;
    for (std::size_t i = 0; i < 9; ++i) {
        a[i] = Ed_A[i]->Text();
        b[i] = Ed_B[i]->Text();
    }
    LegendPoly1Text = PolynomialLegendText(a);
    LegendPoly2Text = PolynomialLegendText(b);
    LegendSumText = FirstLines(Memo5);
    LegendQuotientText = FirstLines(Memo8);
    LegendProductText = FirstLines(Memo6);
    LegendRemainderText = FirstLines(Memo7);
}

void PolynomialFunctionsWindow::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    // Always calculates again, so that the curves fit the coefficients now in the edits.
    Btn_BerechnenClick(Sender);
    // The pointer is compared first: if the window was closed in the meantime, FormClose has
    // cleared it and the member calculated_ is not read at all.
    if (gPolynomialFunctionsWindow != this || !calculated_) return;
    const QString no = QString::fromUtf16(kPolyNotPossible);
    // If sum and product begin with 0 and neither quotient nor remainder was possible, no graph is
    // opened. All four conditions are needed, since a sum such as that of X and -X can be 0 while
    // the polynomials themselves can still be drawn.
    if (Memo5->Text().startsWith(u'0') && Memo6->Text().startsWith(u'0') && Memo8->Text().startsWith(no) &&
        Memo7->Text().startsWith(no))
        return;
    bool any = false;
    for (CheckBox* box : ResultBoxes()) any = any || box->Checked();
    if (!any) {
        // With no box ticked, one of the two input polynomials is chosen, the first if it is
        // enabled, otherwise the second.
        if (Chb_Polynom1->isEnabled()) Chb_Polynom1->SetChecked(true);
        else if (Chb_Polynom2->isEnabled()) Chb_Polynom2->SetChecked(true);
    }
    // Read once more because the calculation keeps its arrays to itself. The shared A and B are
    // written only after both rows have been read without a fault.
    PolyCoefficients9 a{}, b{};
    if (!ReadCoefficients(a, b)) return;
    PolyFuncCoeffsA = a;
    PolyFuncCoeffsB = b;
    // New lists replace those of the previous graph, so no curve chosen earlier is left in them.
    GraphFormulaList = std::make_unique<QStringList>();
    GraphItemList = std::make_unique<QStringList>();
    // Ties each box to its formula word and its graph item. The words count the sum as third,
    // whereas its item number is 5, so the two columns do not run in step: ticking Polyn. 1 and
    // Sum gives the words X1 and X3 with the items 0 and 5.
    const struct {
        CheckBox* box;
        const char* word;
        const char* item;
    } items[] = {{Chb_Polynom1, "X1", "0"}, {Chb_Polynom2, "X2", "1"}, {Chb_Summe, "X3", "5"},
                 {Chb_Produkt, "X4", "2"},  {Chb_Quotient, "X5", "3"}, {Chb_Rest, "X6", "4"}};
    for (const auto& item : items) {
        // A tick outlives a calculation that disables its box, so both states are tested; a
        // disabled box stands for a curve that is not available.
        if (!item.box->Checked() || !item.box->isEnabled()) continue;
        GraphFormulaList->append(QString::fromLatin1(item.word));
        GraphItemList->append(QString::fromLatin1(item.item));
    }
    BuildLegendTexts();
    ShowFormulaListGraph();
}

// Loads the coefficients only. Results stay empty and the graph button disabled until Calculate is
// pressed.
void PolynomialFunctionsWindow::ffnen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    QString file;
    if (!ExecuteInFilesFolder(*OpenDialog1, file)) return;
    QStringList lines;
    // 18 lines are asked for: nine coefficients for each of the two polynomials.
    if (!ReadSystemFile(file, 18, true, lines)) return;
    // The file is first read into local arrays; the edits are touched only after every line has
    // proved readable.
    PolyCoefficients9 a{}, b{};
    const QString error = ReadPolynomialFileLines(lines, a, b);
    // A damaged file changes nothing.
    if (!error.isEmpty()) {
        ShowSystemFileFault(file, lines.size() < 18, error);
        return;
    }
    Btn_Graph->SetEnabled(false);
    Loeschen();
    PolyFuncFileLines = lines;
    for (int i = 0; i < 9; ++i) {
        // The arrays are indexed by the power, so the first edit, a8, takes a[8] and the last
        // takes a[0].
        Ed_A[static_cast<std::size_t>(i)]->SetText(FloatToStr(a[static_cast<std::size_t>(8 - i)]));
        Ed_B[static_cast<std::size_t>(i)]->SetText(FloatToStr(b[static_cast<std::size_t>(8 - i)]));
    }
    std::vector<MaskEdit*> numbers(Ed_A.begin(), Ed_A.end());
    numbers.insert(numbers.end(), Ed_B.begin(), Ed_B.end());
    AlignMaskEditNumbers(numbers);
}

void PolynomialFunctionsWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    PolyCoefficients9 a{}, b{};
    // Done before the dialog, so a coefficient that cannot be read stops the saving before a file
    // name is asked for. Empty edits arrive here as 0.
    if (!ReadCoefficients(a, b)) return;
    QString file;
    if (!ChooseResultsFile(*SaveDialog1, file, MsgDlgType::Warning)) return;
    PolyFuncFileLines = PolynomialFileLines(a, b);
    SaveListFileChecked(file, PolyFuncFileLines);
}

void PolynomialFunctionsWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // PolynomialSheet has five rows for the product, so five lines still print and a sixth brings
    // the message. An empty memo splits into one empty line and passes this test.
    if (Memo6->Text().split(u'\n').size() < 6) {
        PrintReport({ReportForm::Results, kReportPolynomialFunctions, 2});
    } else {
        ShowCatalogueMessage(kMessageTooLong, {}, MsgDlgType::Error, 0);
    }
}

// n counts from 0 here, so the first example is SetExample(0). Nothing is calculated; the callers
// do that afterwards.
void PolynomialFunctionsWindow::SetExample(int n) {
    Btn_Graph->SetEnabled(false);
    Loeschen();
    const Example& e = kExamples[n];
    for (std::size_t i = 0; i < 9; ++i) {
        // A nullptr entry is skipped and its edit stays empty, which reads as 0. This relies on
        // the call of Loeschen above, without which old digits would remain.
        if (e.a[i]) Ed_A[i]->SetText(QString::fromLatin1(e.a[i]));
        if (e.b[i]) Ed_B[i]->SetText(QString::fromLatin1(e.b[i]));
    }
    std::vector<MaskEdit*> numbers(Ed_A.begin(), Ed_A.end());
    numbers.insert(numbers.end(), Ed_B.begin(), Ed_B.end());
    AlignMaskEditNumbers(numbers);
}

void PolynomialFunctionsWindow::Beispiel1Click(QObject* Sender) {
    RunNumericExample([this, Sender] {
        SetExample(0);
        Btn_BerechnenClick(Sender);
    });
}

void PolynomialFunctionsWindow::Beispiel3Click(QObject* Sender) {
    RunNumericExample([this, Sender] {
        SetExample(1);
        Btn_BerechnenClick(Sender);
    });
}

// The ticks are set after the calculation and before the graph is opened, because Btn_GraphClick
// collects the curves from the boxes. It calculates a second time itself, which leaves the ticks
// as they are.
void PolynomialFunctionsWindow::Beispiel2Click(QObject* Sender) {
    RunGraphicExample(Sender, false, [this, Sender] {
        SetExample(0);
        Btn_BerechnenClick(Sender);
        const std::array<bool, 6> on{true, true, true, false, false, false};
        const std::array<CheckBox*, 6> boxes = ResultBoxes();
        for (std::size_t i = 0; i < 6; ++i) boxes[i]->SetChecked(on[i]);
        // Raised only for the duration of the call below and put back to 0 afterwards, so a later
        // press of the graph button does not run with the example's setting.
        ExampleGraphView = 1;
        Btn_GraphClick(Sender);
        ExampleGraphView = 0;
    });
}

void PolynomialFunctionsWindow::Beispiel4Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        SetExample(1);
        Btn_BerechnenClick(Sender);
        // Differs from the first graphic example in one place: the fourth box is ticked in place
        // of the third.
        const std::array<bool, 6> on{true, true, false, true, false, false};
        const std::array<CheckBox*, 6> boxes = ResultBoxes();
        for (std::size_t i = 0; i < 6; ++i) boxes[i]->SetChecked(on[i]);
        ExampleGraphView = 1;
        Btn_GraphClick(Sender);
        ExampleGraphView = 0;
    });
    GraphShowText = 0;
}

}  // namespace kv
