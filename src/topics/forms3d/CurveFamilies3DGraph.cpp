// "3D - Curve families of parametric curves": the Graph command, its
// examples, layouts and simulation item.
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/CurveFamilyScene.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/CurveFamilies3DWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/builders/ParamCurves.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("Param");
constexpr TopicFixedColours kFixedColours{0xFFFFFF, 0x808040, 0x008000, 1};
constexpr std::size_t kMaxBoundText = 12;

// One menu example as field texts. Numbers are written with a decimal point and pass through
// Number() before they reach an edit; item is the object name ExampleClick compares, and fine
// selects Rb_2 instead of Rb_1.
struct Example {
    const char* item;
    bool fine;
    const char* range;
    const char* kFrom;
    const char* kTo;
    const char* pFrom;
    const char* pTo;
    const char* pStep;
    const char16_t* x;
    const char16_t* y;
    const char16_t* z;
};

// "Example &1 " .. "Example &4" in menu order.
constexpr Example kExamples[] = {
    {"Beispiel1", true, "1", "-3.14159", "12.56637", "-3", "3", "1", u"SIN(K)^3", u"COS(K)^3", u"SIN(P+K)"},
    {"Beispiel3", false, "3", "-3.14159", "3.14159", "-3", "3", "1", u"2*COS(K)-COS(P*K)", u"2*SIN(K)-SIN(P*K)", u"P"},
    {"Beispiel2", false, "3", "-3.14159", "3.14159", "-2", "2", "0.5", u"3*COS(K)", u"2*SIN(P+K)", u"SIN(2*K+P)-P"},
    {"Beispiel4", false, "4", "-3.14159", "3.14159", "-3", "3", "1", u"COS(K)+SIN(5*K)", u"P*COS(-3*K)",
     u"3*SIN(K)-SIN(3*K)"},
};
// Positions in kExamples, not the digits of the item names: kExample2 is row 1, whose item is
// "Beispiel3".
constexpr int kExample1 = 0, kExample2 = 1, kExample3 = 2;

// The look of a layout item; the background on a high-colour display, the
// frame fill by display.
// The example each layout item runs, and its look (the last keeps object colour 2).
constexpr int kLayoutExamples[8] = {kExample2, kExample2, kExample1, kExample1,
                                    kExample1, kExample2, kExample3, kExample3};
// Runs parallel to kLayoutExamples: LayoutClick uses one index for both, so a row added or moved
// here needs the same change there.
constexpr SpaceCurveLayout kLayouts[8] = {
    {5, 1, false, 0x008000, 0x4F4280, 0x800000, 0, 1, 0, 3, false},
    {6, 1, true, 0xFF8000, 0x0000FF, 0x0000FF, 0, 1, 0, 3, false},
    {2, 1, false, 0x808080, 0x808080, 0x800000, 0, 1, 0, 3, false},
    {2, 1, false, 0xFF8000, 0x808000, 0x800000, 0, 1, 0, 3, false},
    {3, 0, false, 0xC08080, 0xC08080, 0x008000, 0, 1, 1, 3, false},
    {4, 0, true, 0xFF8000, 0x800000, 0x800000, 0xFFFFFF, 1, 0, 2, false},
    {1, 1, true, 0xFF8000, 0xC08000, 0xFF0000, 0, 1, 1, 3, false},
    {1, 0, false, 0xFF8000, 0xFF0000, 0xFF0000, 0, 0, 0, 0, true},
};

QString Number(const char* s) { return DecimalToLocale(QString::fromLatin1(s)); }
// Throws ConvertError on text that is no number, so the calls belong inside the try block of
// Btn_GraphClick.
double NumberOf(const MaskEdit* e) { return static_cast<double>(StrToFloat(StripBlanks(e->Text()))); }

}  // namespace

// Reads and checks the whole form before it fills CurveFamilySceneInput, so a refused or
// unreadable entry leaves the previous family in place. The examples come through here as well,
// after filling the same edits.
void CurveFamilies3DWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    CurveFamilyInput family;
    try {
        // A range of 0 becomes 2 in the edit itself, ahead of the check, so that Input() and the
        // later read of Ed_Faktor both meet the replaced value.
        if (StrToFloat(StripBlanks(Ed_Faktor->Text())) == 0) {
            SetEditMasks({Ed_Faktor}, QStringLiteral("#9999,999;1; "));
            Ed_Faktor->SetText(QStringLiteral("2"));
            AlignMaskEditNumbers({Ed_Faktor});
        }
        const CurveRefusal refusal = CheckCurveFamilyGraph(Input());
        if (refusal.Message != 0) {
            ShowRefusal(refusal.Message, refusal.Args);
            return;
        }
        // The _Norm edits and Ed_SW hold the limits and step of the family parameter P; the limits
        // of the curve parameter K are in Ed_Von and Ed_Bis and are handled as text further down.
        family.From = NumberOf(Ed_Von_Norm);
        family.To = NumberOf(Ed_Bis_Norm);
        family.Step = NumberOf(Ed_SW);
        family.Range = NumberOf(Ed_Faktor);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // With neither button checked, Resolution3D keeps its last value.
    if (Rb_1->Checked()) Resolution3D = 1;
    else if (Rb_2->Checked()) Resolution3D = 2;
    const QString fromText = StripBlanks(Ed_Von->Text()).left(kMaxBoundText);
    const QString toText = StripBlanks(Ed_Bis->Text()).left(kMaxBoundText);
    family.X = Ed_X->Text();
    family.Y = Ed_Y->Text();
    family.Z = Ed_z->Text();
    try {
        // A failure here does not stop the command: Bounds keeps its default and the window is
        // still handed the family.
        family.Bounds = CurveRangeOfTexts(fromText, toText);
    } catch (const std::exception&) {
        // Bounds that are no numbers give no curve.
    }
    CurveFamilySceneInput = family;
    // The title gives the range of the cube the family is shown in, as its
    // frame is numbered.
    HandOverTo3DWindow(
        LayoutVariant, [this] { LoadSurfaceTopicSection(kSection, kFixedColours, ExampleScaling != 0); },
        family.Range * kFamilyFrameMargin, kSceneParametricCurves);
}

// Fills the form as a user would and presses Graph. ExampleScaling is 1 only during that call,
// because the section loader in Btn_GraphClick reads it to tell an example from manual input;
// Graph3DFixedColors is left at 1.
void CurveFamilies3DWindow::RunExample(int index) {
    const Example& e = kExamples[index];
    Graph3DFixedColors = 1;
    ExampleScaling = 1;
    (e.fine ? Rb_2 : Rb_1)->SetChecked(true);
    // Masks are set before the texts they have to hold. The K limits get five decimals because the
    // examples use values such as 12.56637, which three decimals would cut; range, P limits and
    // step manage with three.
    SetEditMasks({Ed_Faktor}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#9999,99999;1; "));
    SetEditMasks({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW}, QStringLiteral("#999,999;1; "));
    Ed_Faktor->SetText(Number(e.range));
    Ed_Von->SetText(Number(e.kFrom));
    Ed_Bis->SetText(Number(e.kTo));
    Ed_Von_Norm->SetText(Number(e.pFrom));
    Ed_Bis_Norm->SetText(Number(e.pTo));
    Ed_SW->SetText(Number(e.pStep));
    Ed_X->SetText(QString::fromUtf16(e.x));
    Ed_Y->SetText(QString::fromUtf16(e.y));
    Ed_z->SetText(QString::fromUtf16(e.z));
    AlignMaskEditNumbers(NumberEdits());
    Btn_GraphClick(Btn_Graph);
    ExampleScaling = 0;
}

// A sender whose name is not in the table runs nothing.
void CurveFamilies3DWindow::ExampleClick(QObject* Sender) {
    const QString name = Sender ? Sender->objectName() : QString();
    for (int k = 0; k < static_cast<int>(std::size(kExamples)); ++k) {
        if (name == QLatin1String(kExamples[k].item)) RunExample(k);
    }
}

// A negative index means the sender is no layout item and must not reach the tables. Index 0, for
// example, takes the first look and kLayoutExamples[0] = kExample2, which is row 1 of kExamples:
// range 3, with Rb_1 checked.
void CurveFamilies3DWindow::LayoutClick(QObject* Sender) {
    const int index = LayoutIndexOf(Sender);
    if (index < 0) return;
    RunCurveLayout(kLayouts[index], [this, index] { RunExample(kLayoutExamples[index]); });
}

void CurveFamilies3DWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    // Cleared before the simulation starts, so the example already runs with the function term
    // switched off; it is not restored here.
    Graph3DShowFunctionTerm = 0;
    RunSpaceSimulation([this] { RunExample(kExample3); });
}

}  // namespace kv
