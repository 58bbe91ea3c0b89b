// "3D - Implicit functions": the Graph command, the lattice examples, the
// layouts and the simulation item.
#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ImplicitFunctionScene.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/ImplicitLattice.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("Implizit");
constexpr TopicFixedColours kFixedColours{0xFFFFFF, 0xFF8000, 0xFF8000, 1};
constexpr int kMsgIncorrect = 74;

// The formula of "Example &3 Lattice model" by layout variant 0 .. 7.
constexpr const char16_t* kThirdExample[8] = {
    u"SIN(SIN(X+Y)^2+COS(X-Y))", u"(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))", u"ABS(X)+ABS(Y)-3",
    u"2*SIN(ABS(X)+ABS(Y))",     u"(X^2+Y^2)-2",                    u"LOG(SIN(2*X)+2*Y^2)",
    u"ABS(X-Y)+SIN(X+Y)",        u"2*SIN(X+ABS(Y))",
};

// A row is chosen by the position of the clicked item in GraphLayouts. The rows run parallel to
// kThirdExample, so a new layout needs an entry in both tables.
constexpr VariantLayoutLook kLayouts[8] = {
    {6, 1, -1, 0xFF8000, 0x800000, 0x808080, 0x808080, 0, 1, 3, 0, true, true, false},
    {7, 0, -1, 0xFF8000, 0x800000, 0x0000FF, 0x0000FF, 0, 1, 3, 0, true, true, false},
    {2, 1, -1, 0x000080, 0x800000, 0x4F4280, 0x800000, 0, 1, 3, 0, true, true, false},
    {2, 1, -1, 0xFF8000, 0x800000, 0x800000, 0x800000, 0, 1, 3, 0, true, true, false},
    {3, 0, -1, 0xFF8000, 0x800000, 0x008000, 0x008000, 0, 1, 3, 1, true, false, false},
    {4, 0, 1, 0xFF8000, 0x800000, 0x800000, 0x800000, 0xFFFFFF, 1, 2, 0, true, false, true},
    {5, 0, 1, 0xFF8000, 0x800000, 0xFF0000, 0xFF0000, 0, 1, 3, 1, true, false, true},
    {1, 0, -1, 0xFF8000, 0x800000, 0xFF0000, 0xFF0000, 0, 0, 0, 0, false, false, false},
};

}  // namespace

void ImplicitFunctionsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    const QString formula = Ed_Formel->Text().trimmed();
    // The blank test catches an empty field before the parser is asked. X and Y are the sole
    // variables allowed, so a formula in K is refused here, before any scene setting changes.
    if (StripBlanks(Ed_Formel->Text()).isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function z = f(x,y)"), QString()}, MsgDlgType::Error);
        return;
    }
    double range = 0, labelRange = 0;
    ImplicitHatchOneSided = Chb_Einfach->Checked() ? 1 : 0;
    // Values 1 to 3 follow the buttons; 4 applies when none of the three is checked.
    ImplicitResolution = Rb_1->Checked() ? 1 : Rb_2->Checked() ? 2 : Rb_3->Checked() ? 3 : 4;
    try {
        // The range is read with all blanks removed, the label range from the trimmed text. If
        // either conversion fails, the command ends before the former range and formula are
        // replaced.
        range = static_cast<double>(StrToFloat(StripBlanks(Ed_1->Text())));
        labelRange = static_cast<double>(StrToFloat(Ed_1->Text().trimmed()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    const bool filled = RadioButton1->Checked();
    // The filled view reads its ranges as it opens: one that is no number
    // stops the command here with the conversion error.
    if (filled) {
        try {
            for (MaskEdit* e : {Edit2, Edit3}) (void)StrToFloat(StripBlanks(e->Text()));
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    // Range and formula must be in place before the hand-over, because the scene topic builds its
    // lattice from this snapshot. They are written after all checks, so rejected input leaves the
    // former formula standing.
    ImplicitRange = range;
    GraphFunctionTerm = formula;
    ImplicitFunctionSceneInput.Formula = formula;
    // The callback reads ExampleScaling when it runs, not when it is made, so the flag must still
    // be set at that moment.
    const bool handedOver = HandOverTo3DWindow(
        LayoutVariant, [this] { LoadSurfaceTopicSection(kSection, kFixedColours, ExampleScaling != 0); }, labelRange,
        kSceneImplicitFunction, !filled);
    // The filled view opens on top of a successful hand-over; if that fails, nothing more happens.
    if (filled && handedOver) {
        CreateFormIfNeeded(gFilledSurfaceView);
        ShowFormModal(gFilledSurfaceView, 1);
    }
}

void ImplicitFunctionsWindow::RunFilledExample(int index) {
    // The index is not checked, so callers must pass 0 to 2.
    static constexpr const char16_t* kFilled[] = {u"X^2/2+Y^2/2-1", u"2*SIN(5*TANH(X^2/10+Y^2/10))+X/2+Y/2",
                                                  u"COS(X-SIN(Y)+SIN(X)^2)"};
    RadioButton1->SetChecked(true);
    // The handler is called directly, so the example does not depend on SetChecked to run it.
    RadioButton1Click(RadioButton1);
    // The masks come before the texts and the alignment after them, since it works on the numbers
    // just entered.
    SetEditMasks({Edit3, Edit2}, QStringLiteral("9999,999;1; "));
    Ed_Formel->SetText(QString::fromUtf16(kFilled[index]));
    Edit3->SetText(QStringLiteral("3"));
    Edit2->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers({Edit3, Edit2});
    Btn_GraphClick(Btn_Graph);
}

void ImplicitFunctionsWindow::FilledExampleClick(QObject* Sender) {
    if (Sender == BeispielGefuellt1) RunFilledExample(0);
    else if (Sender == BeispielGefuellt2) RunFilledExample(1);
    else if (Sender == BeispielGefuellt3) RunFilledExample(2);
}

void ImplicitFunctionsWindow::RunLatticeExample(int index) {
    RadioButton2->SetChecked(true);
    Graph3DFixedColors = 1;
    ExampleScaling = 1;
    SetEditMasks({Ed_1}, QStringLiteral("9999,999;1; "));
    Chb_Einfach->SetChecked(false);
    Rb_2->SetChecked(true);
    switch (index) {
    case 0: Ed_Formel->SetText(QStringLiteral("X^2+Y^2-1")); break;
    case 1: Ed_Formel->SetText(QStringLiteral("LOG(SIN(2*X)+2*Y^2)")); break;
    // The third example alone depends on the layout: variant 4 gives (X^2+Y^2)-2, and a variant of
    // 8 or more falls back to entry 0.
    default: Ed_Formel->SetText(QString::fromUtf16(kThirdExample[LayoutVariant < 8 ? LayoutVariant : 0])); break;
    }
    Ed_1->SetText(QStringLiteral("5"));
    AlignMaskEditNumbers({Ed_1});
    Btn_GraphClick(Btn_Graph);
    // The flag covers the graph command above and nothing else, so a graph the user starts later
    // is not treated as an example.
    ExampleScaling = 0;
}

void ImplicitFunctionsWindow::LatticeExampleClick(QObject* Sender) {
    if (Sender == BeispielGitter1) RunLatticeExample(0);
    else if (Sender == BeispielGitter2) RunLatticeExample(1);
    else if (Sender == BeispielGitter3) RunLatticeExample(2);
}

void ImplicitFunctionsWindow::LayoutClick(QObject* Sender) {
    // Stays -1 for a sender that is no layout item, and the click is then ignored.
    int index = -1;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        if (Sender == GraphLayouts[k]) index = static_cast<int>(k);
    }
    if (index < 0) return;
    RadioButton2->SetChecked(true);
    // The callback draws the third lattice example, whose formula is looked up by LayoutVariant at
    // the time it runs.
    ShowVariantLayout(kLayouts[index], LayoutVariant, [this] { RunLatticeExample(2); });
}

void ImplicitFunctionsWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    RadioButton2->SetChecked(true);
    Graph3DShowFunctionTerm = 0;
    RunSpaceSimulation([this] {
        // Set inside the callback, so each run starts from variant 0 and its formula
        // SIN(SIN(X+Y)^2+COS(X-Y)), whatever layout was chosen before.
        LayoutVariant = 0;
        RunLatticeExample(2);
    });
}

}  // namespace kv
