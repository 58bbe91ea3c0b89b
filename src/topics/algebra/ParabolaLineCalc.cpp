// "Parabola - Straight line": the calculation, the hand-off to the graph
// window, the examples and the equation texts the graph window and the
// report read. The analysis itself is in ParabolaLineMath.
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/ParabolaLineMath.h"
#include "topics/algebra/ParabolaLineResults.h"
#include "topics/algebra/ParabolaLineWindow.h"

namespace kv {

namespace {

constexpr int kMessageNoQuadraticEquation = 111;
constexpr char16_t kCoefficientMask[] = u"#9999,999;1; ";

// The six coefficients of an example, written with a decimal point, and its
// display options when shown graphically.
struct ParabolaLineExample {
    const char16_t* values[6];
    bool showValues;   // "Show values"
    bool markZeros;    // "Mark zeros"
};
constexpr ParabolaLineExample kExamples[] = {
    {{u"0", u"-0.4", u"1", u"-0.4", u"1", u"3"}, false, false},
    {{u"1", u"4", u"0", u"0.2", u"1", u"-2"}, true, true},
    {{u"0", u"-1", u"4", u"0", u"0", u"0"}, true, false},
    {{u"0.5", u"2", u"-2", u"0", u"0", u"0"}, true, true},
};

// Throws ConvertError for a text that is no number; both click handlers that read coefficients
// catch it and show its message.
long double EditValue(const MaskEdit* edit) { return StrToFloat(Trim(edit->Text())); }

QString EquationOf(QuadraticForm form, const MaskEdit* a, const MaskEdit* b, const MaskEdit* c) {
    return QuadraticEquationText(form, Trim(a->Text()), Trim(b->Text()), Trim(c->Text()));
}

// Overwrites the contents and keeps the list object, so a pointer to the list stays valid. A list
// that does not exist is skipped, not created.
void ReplaceList(std::unique_ptr<QStringList>& list, const QStringList& lines) {
    if (list) *list = lines;
}

void AppendEmptyLine(std::unique_ptr<QStringList>& list) {
    if (list) list->append(QString());
}

}  // namespace

// Builds the text from the edits as they stand at the moment of the call, not from the stored
// coefficients; without a window the text is empty.
void FormatFirstQuadratic(QString& Text) {
    Text = gParabolaLineWindow ? EquationOf(gParabolaLineWindow->FirstForm(), gParabolaLineWindow->Ed_A_1, gParabolaLineWindow->Ed_B_1, gParabolaLineWindow->Ed_C_1) : QString();
}

void FormatSecondQuadratic(QString& Text) {
    Text = gParabolaLineWindow ? EquationOf(gParabolaLineWindow->SecondForm(), gParabolaLineWindow->Ed_A_2, gParabolaLineWindow->Ed_B_2, gParabolaLineWindow->Ed_C_2) : QString();
}

// Works on the coefficients stored last, so they must be set before the call. Btn_GraphClick
// leaves out the first function on 1 and the second on 2.
std::uint8_t ParabolaLineWindow::UndefinedFunction() const {
    return UndefinedFunctionOf({Coef1A, Coef1B, Coef1C}, {Coef2A, Coef2B, Coef2C});
}

// When an edit of the second function fails to convert, first has already been assigned. The
// callers therefore use neither result after an exception.
void ParabolaLineWindow::ReadCoefficients(QuadraticCoefficients& first, QuadraticCoefficients& second) const {
    first = QuadraticFromInput(FirstForm(), EditValue(Ed_A_1), EditValue(Ed_B_1), EditValue(Ed_C_1));
    second = QuadraticFromInput(SecondForm(), EditValue(Ed_A_2), EditValue(Ed_B_2), EditValue(Ed_C_2));
}

void ParabolaLineWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The old roots, marks and legends go first, so a calculation that stops early leaves none of
    // them behind to be drawn with new input.
    ParabolaLineRoots = {};
    for (auto& list : ParabolaLineMarks)
        if (list) list->clear();
    for (auto* list : {&ParabolaLineLegend1, &ParabolaLineLegend2, &ParabolaLineLegend3})
        if (*list) (*list)->clear();
    AlignMaskEditNumbers(SixEdits());

    QuadraticCoefficients first, second;
    QString firstText, secondText;
    try {
        // While a graph mode is set, the coefficients come from the shared Quadratic values and
        // not from the edits. The two equation texts below are taken from the edits in either
        // case.
        if (GraphMode != kModeNone) {
            first = {Quadratic1A, Quadratic1B, Quadratic1C};
            second = {Quadratic2A, Quadratic2B, Quadratic2C};
        } else {
            ReadCoefficients(first, second);
        }
        FormatFirstQuadratic(firstText);
        FormatSecondQuadratic(secondText);
    } catch (const ConvertError& error) {
        // An edit whose text the alignment could not make a number of.
        ShowErrorMessage(error.Message());
        return;
    }
    // Stored before the check for empty input, so UndefinedFunction answers for the current
    // coefficients even when the calculation ends there.
    Coef1A = first.A, Coef1B = first.B, Coef1C = first.C;
    Coef2A = second.A, Coef2B = second.B, Coef2C = second.C;
    const QuadraticCoefficients none{};
    // Refuses only when both functions are without any coefficient. One empty function passes, as
    // in the third example, whose second function is 0, 0, 0.
    if (GraphMode == kModeNone && first == none && second == none) {
        Btn_Graph->SetEnabled(false);
        Memo1->Clear();
        ShowCatalogueMessage(kMessageNoQuadraticEquation, {}, MsgDlgType::Error);
        return;
    }
    // Takes back the disabling from an earlier calculation without coefficients.
    Btn_Graph->SetEnabled(true);

    const ParabolaLineResult result = AnalyseParabolaLine(first, second, firstText, secondText);
    Memo1->SetText(result.Memo.join(u'\n'));
    ParabolaLineRoots = result.Roots;
    // Copies by index, so the analysis has to deliver its mark lists in the same order as
    // ParabolaLineMarks.
    for (std::size_t k = 0; k < ParabolaLineMarks.size(); ++k) ReplaceList(ParabolaLineMarks[k], result.Marks[k]);
    ReplaceList(ParabolaLineLegend1, result.Legend1);
    ReplaceList(ParabolaLineLegend2, result.Legend2);
    ReplaceList(ParabolaLineLegend3, result.Legend3);
    if (GraphMode != kModeNone) {
        // The figure painter prints every list line by line.
        AppendEmptyLine(ParabolaLineLegend1);
        AppendEmptyLine(ParabolaLineLegend2);
        AppendEmptyLine(ParabolaLineLegend3);
    }
}

// Runs the calculation to fill the mark and legend lists, then hands the functions to the graph
// window. The coefficients are read again from the edits, since the calculation may have taken
// them from the shared Quadratic values.
void ParabolaLineWindow::Btn_GraphClick(QObject* Sender) {
    // The outcome is not looked at: without a coefficient the graph shows Y = 0 twice.
    Btn_BerechnenClick(Sender);
    AlignMaskEditNumbers(SixEdits());
    QuadraticCoefficients first, second;
    try {
        ReadCoefficients(first, second);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    Coef1A = first.A, Coef1B = first.B, Coef1C = first.C;
    Coef2A = second.A, Coef2B = second.B, Coef2C = second.C;
    // The graph gets its coefficients as double, so the long double values are narrowed here.
    ParabolaLineCoefficients = {static_cast<double>(Coef1A), static_cast<double>(Coef1B),
                                static_cast<double>(Coef1C), static_cast<double>(Coef2A),
                                static_cast<double>(Coef2B), static_cast<double>(Coef2C)};
    // The legend prints every list and needs a line in each.
    AppendEmptyLine(ParabolaLineLegend1);
    AppendEmptyLine(ParabolaLineLegend2);
    AppendEmptyLine(ParabolaLineLegend3);

    GraphHandOff handOff;
    handOff.Items.clear();
    // Puts an empty list in place first; the appends below go through -> and need one to exist.
    handOff.Formulas = QStringList();
    const std::uint8_t undefined = UndefinedFunction();
    // Formulas and Items grow in step, one entry in each per function. When UndefinedFunction
    // gives 2, only "Fall1" with "0" is handed over.
    if (undefined != 1) {
        handOff.Formulas->append(QStringLiteral("Fall1"));
        handOff.Items.append(QStringLiteral("0"));
    }
    if (undefined != 2) {
        handOff.Formulas->append(QStringLiteral("Fall2"));
        handOff.Items.append(QStringLiteral("1"));
    }
    handOff.FormulaListMode = 1;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

// Expects n from 1 to 4, the row of kExamples counted from 1. The sequence is fixed: display
// options, masks, texts, alignment, then the calculation that reads the edits, and the graph last.
void ParabolaLineWindow::FillExample(int n, QObject* Sender, bool graph) {
    const ParabolaLineExample& e = kExamples[n - 1];
    if (graph) {
        Chb_Werte->SetChecked(e.showValues);
        Chb_NP->SetChecked(e.markZeros);
    }
    SetEditMasks(SixEdits(), QString::fromUtf16(kCoefficientMask));
    const std::vector<MaskEdit*> edits = SixEdits();
    // The table uses a decimal point, so each text is converted to the locale's form before it
    // goes into an edit that is later read as a number.
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(DecimalToLocale(QString::fromUtf16(e.values[i])));
    AlignMaskEditNumbers(edits);
    Btn_BerechnenClick(Sender);
    if (graph) Btn_GraphClick(Sender);
}

void ParabolaLineWindow::Beispiel1Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(1, Sender, false); });
}

// Fills example 2: the number in a handler's name is not always the row it uses.
// Beispiel3numerisch1Click takes row 3, and Beispiel4Click draws row 2.
void ParabolaLineWindow::Beispiel3Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(2, Sender, false); });
}

void ParabolaLineWindow::Beispiel3numerisch1Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(3, Sender, false); });
}

void ParabolaLineWindow::Beispiel4numerisch1Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(4, Sender, false); });
}

// The graphic examples; example 1 leaves the text switch of the graph as it is.
void ParabolaLineWindow::Beispiel2Click(QObject* Sender) {
    // The false passed here is what leaves the text switch alone; the other three graphic examples
    // pass true. The focus goes to the top panel after the graph has been handed over.
    RunGraphicExample(Sender, false, [this, Sender] {
        FillExample(1, Sender, true);
        FocusTopPanel();
    });
}

void ParabolaLineWindow::Beispiel4Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        FillExample(2, Sender, true);
        FocusTopPanel();
    });
}

void ParabolaLineWindow::Beispiel3graphisch1Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        FillExample(3, Sender, true);
        FocusTopPanel();
    });
}

void ParabolaLineWindow::Beispiel4graphisch1Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        FillExample(4, Sender, true);
        FocusTopPanel();
    });
}

}  // namespace kv
