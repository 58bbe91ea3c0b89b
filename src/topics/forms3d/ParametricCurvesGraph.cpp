// "3D - Parametric curves": the Graph command, its examples, layouts and
// simulation items.
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ParamCurveScene.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("Param");
constexpr TopicFixedColours kFixedColours{0xFFFFFF, 0x808040, 0x008000, 1};
// Longest k bound text kept, in characters: the example bound -3.14159 has 8 and fits, while a
// 13th character is cut off.
constexpr std::size_t kMaxBoundText = 12;

// The curve of "Example &2 " by layout variant: x, y, z.
struct Curve {
    const char16_t* x;
    const char16_t* y;
    const char16_t* z;
};
Curve SecondExampleCurve(std::uint8_t variant) {
    switch (variant) {
    case 1: return {u"3*SIN(K-2*COS(K)^2)", u"3*SIN(K)-SIN(3*K)", u"3*COS(K)-COS(7*K)"};
    case 2:
    case 4: return {u"3*SIN(K)-SIN(3*K)", u"3*SIN(K)-SIN(5*K)", u"2*COS(K)-COS(7*K)"};
    case 3: return {u"1", u"3*COS(3*K)", u"3*SIN(K)-SIN(3*K)"};
    case 5: return {u"2*COS(K+1)+SIN(3*K)", u"3*SIN(K)-SIN(6*K)", u"5*COS(K)*SIN(K)"};
    case 6: return {u"0", u"4*SIN(K)^3", u"4*COS(K)^3"};
    case 7: return {u"K*SIN(K)", u"4*SIN(3*K)*COS(K/2)", u"4*COS(K)*COS(3*K)"};
    default: return {u"3*SIN(K)-SIN(3*K)", u"3*SIN(K-2*COS(K)^2)", u"4*SIN(K+1)^2-2"};
    }
}

// One row of the examples menu. p from, to, step only for the parameter
// examples; viaPlain: the row passes through the plain mode first.
struct Example {
    const char* item;
    bool parameter;
    bool viaPlain;
    const char* kFrom;
    const char* kTo;
    const char* pFrom;
    const char* pTo;
    const char* pStep;
    Curve curve;   // x nullptr: by the layout variant
};

// ExampleClick finds a row by its item text, which must equal the menu item's object name. The
// index constants below point into this table, so moving or inserting a row means adjusting them.
constexpr Example kExamples[] = {
    {"Beispiel1", false, false, "-3.14159", "12.56639", nullptr, nullptr, nullptr, {u"2*COS(K)", u"2*SIN(K)", u"K/3"}},
    {"Beispiel2", false, false, "-3.14159", "3.14159", nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr}},
    {"Beispiel3", false, false, "-3.14159", "3.14159", nullptr, nullptr, nullptr,
     {u"(1+SIN(K))*2", u"(COS(3*K)-SIN(K)^3)*2", u"(SIN(3*K)-COS(K)^3)*2"}},
    {"Beispiel4", false, false, "-3.14159", "3.14159", nullptr, nullptr, nullptr,
     {u"2*(COS(K)-COS(5*K))", u"K*(1+SIN(K^2/2))", u"4*COS(-3*K)"}},
    {"Beispiel_Par1", true, false, "-3.14159", "3.14159", "-5", "5", "0.05",
     {u"2*COS(K)+SIN(3*K)", u"3*SIN(K-P)-SIN(6*K-P)", u"5*COS(P-K*P)*SIN(K)"}},
    {"Beispiel_Par2", true, true, "-3.14159", "3.14159", "-5", "5", "0.5", {u"0", u"4*SIN(K+P)^3", u"4*COS(K)^3"}},
    {"Beispiel_Par3", true, true, "-3.14159", "3.14159", "-10", "10", "0.05",
     {u"SIN(K*P)", u"(4*SIN(K)-SIN(P*K))", u"(4*COS(K)+COS(P*K))"}},
    {"BeispielFunktionswerte1", false, false, "-3.14159", "12.56637", nullptr, nullptr, nullptr,
     {u"2*COS(K)", u"2*SIN(K)", u"K/3"}},
};
constexpr int kFirstExample = 0, kSecondExample = 1, kValuesExample = 7;

// The look of a layout item; the background pair and the frame fill by display.
// The third item runs the simulation curve instead of "Example &2 ", on
// dark blue also on a high-colour display; the last keeps object colour 2.
constexpr SpaceCurveLayout kLayouts[8] = {
    {5, 1, false, 0xFF8000, 0x808080, 0x808080, 0, 1, 0, 3, false},
    {6, 1, true, 0xFF8000, 0x0000FF, 0x0000FF, 0, 1, 0, 3, false},
    {2, 1, false, 0x800000, 0x404080, 0x800000, 0, 1, 0, 3, false},
    {2, 1, false, 0xFF8000, 0x804000, 0x800000, 0, 1, 0, 3, false},
    {3, 1, false, 0xFF8000, 0x008000, 0x008000, 0, 1, 1, 3, false},
    {4, 0, true, 0xFF8000, 0x800000, 0x800000, 0xFFFFFF, 1, 0, 2, false},
    {1, 1, true, 0xFF8000, 0xC08000, 0xFF0000, 0, 1, 1, 3, false},
    {7, 0, false, 0xFF8000, 0xFF0000, 0xFF0000, 0, 0, 0, 0, true},
};
constexpr int kLayoutSimulation = 2;

QString Text(const char16_t* s) { return QString::fromUtf16(s); }
QString Number(const char* s) { return DecimalToLocale(QString::fromLatin1(s)); }

}  // namespace

// Works in three stages: check the edits, fill a local snapshot and the shared curve state, then
// hand over to the 3D window. A refusal or a conversion error returns before Resolution3D, the
// ParamCurve globals or ParamCurveSceneInput change, so the data of the previous scene stays in
// place.
void ParametricCurvesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    double range = 0;
    ParamCurveScene scene;
    try {
        // A coordinate range of 0 is replaced by 2 in the edit itself, so the later read of
        // Ed_Faktor yields 2. The test sits inside the try because a text that is no number throws
        // here.
        if (StrToFloat(StripBlanks(Ed_Faktor->Text())) == 0) {
            SetEditMasks({Ed_Faktor}, QStringLiteral("#9999,999;1; "));
            Ed_Faktor->SetText(QStringLiteral("2"));
            AlignMaskEditNumbers({Ed_Faktor});
        }
        const CurveRefusal refusal = CheckCurveGraphInput(Input());
        if (refusal.Message != 0) {
            ShowCatalogueMessage(refusal.Message, refusal.Args, MsgDlgType::Error);
            return;
        }
        range = static_cast<double>(StrToFloat(StripBlanks(Ed_Faktor->Text())));
        // Read only with p; in the plain mode these stay 0 and the p edits need not hold numbers.
        if (ParameterMode()) {
            scene.ParameterStep = static_cast<double>(StrToFloat(StripBlanks(Ed_Sw->Text())));
            scene.ParameterFrom = static_cast<double>(StrToFloat(StripBlanks(Ed_Von_Par->Text())));
            scene.ParameterTo = static_cast<double>(StrToFloat(StripBlanks(Ed_Bis_Par->Text())));
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // With none of the four buttons checked Resolution3D keeps its last value.
    if (Rb_1->Checked()) Resolution3D = 1;
    else if (Rb_2->Checked()) Resolution3D = 2;
    else if (Rb_3->Checked()) Resolution3D = 3;
    else if (Rb_4->Checked()) Resolution3D = 4;
    ParamCurveFactor = range;
    // The numeric range is converted below from these shortened texts, so both agree.
    ParamCurveFromText = StripBlanks(Ed_Von->Text()).left(kMaxBoundText);
    ParamCurveToText = StripBlanks(Ed_Bis->Text()).left(kMaxBoundText);
    scene.Curve.ParameterMode = ParameterMode();
    scene.Curve.X = Ed_X->Text();
    scene.Curve.Y = Ed_Y->Text();
    scene.Curve.Z = Ed_z->Text();
    scene.Curve.Range = range;
    // The plain mode has already parsed and ordered both k bounds; in the parameter mode the check
    // leaves them out, so an unreadable bound first shows up here.
    try {
        scene.Curve.Bounds = CurveRangeOfTexts(ParamCurveFromText, ParamCurveToText);
    } catch (const std::exception&) {
        // Bounds that are no numbers give an empty curve.
    }
    scene.PlainMode = RadioButton1->Checked();
    scene.ParameterFromText = StripBlanks(Ed_Von_Par->Text());
    // The scene record builds from this global, so it must be filled before the 3D window is
    // opened.
    ParamCurveSceneInput = scene;
    HandOverTo3DWindow(
        LayoutVariant, [this] { LoadSurfaceTopicSection(kSection, kFixedColours, ExampleScaling != 0); }, range,
        kSceneParametricCurves);
}

// Fills the controls as a user would and then calls the click handler, which reads everything back
// from the edits. The index must be a valid row of kExamples, 0 to 7.
void ParametricCurvesWindow::RunExample(int index) {
    const Example& e = kExamples[index];
    if (e.viaPlain) RadioButton1->SetChecked(true);
    (e.parameter ? RadioButton2 : RadioButton1)->SetChecked(true);
    // Three places after the comma suffice for a step such as 0.05, while the k bounds need five
    // for 3.14159.
    SetEditMasks({Ed_Faktor, Ed_Von_Par, Ed_Bis_Par, Ed_Sw}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#9999,99999;1; "));
    Ed_Faktor->SetText(QStringLiteral("5"));
    Ed_Von->SetText(Number(e.kFrom));
    Ed_Bis->SetText(Number(e.kTo));
    if (e.parameter) {
        Ed_Von_Par->SetText(Number(e.pFrom));
        Ed_Bis_Par->SetText(Number(e.pTo));
        Ed_Sw->SetText(Number(e.pStep));
    }
    // A null x marks the row whose curve follows LayoutVariant, so that variable must hold the
    // wanted variant before this call.
    const Curve curve = e.curve.x ? e.curve : SecondExampleCurve(LayoutVariant);
    Ed_X->SetText(Text(curve.x));
    Ed_Y->SetText(Text(curve.y));
    Ed_z->SetText(Text(curve.z));
    AlignMaskEditNumbers(NumberEdits());
    // This row shows function values instead of a picture. The flag is 1 only during the call, and
    // the return skips the colour, resolution and Graph steps below.
    if (index == kValuesExample) {
        ParamCurveValueExample = 1;
        M_WerteClick(M_Werte);
        ParamCurveValueExample = 0;
        return;
    }
    Graph3DFixedColors = 1;
    // Btn_GraphClick passes this flag on when the topic section is loaded, so it is raised before
    // the call and cleared after it; a later Graph click by the user then runs with 0.
    ExampleScaling = 1;
    Rb_2->SetChecked(true);
    Btn_GraphClick(Btn_Graph);
    ExampleScaling = 0;
}

// One handler serves the example items: the sender's object name picks the row, so Beispiel_Par1
// runs index 4. A name that is not in the table does nothing.
void ParametricCurvesWindow::ExampleClick(QObject* Sender) {
    const QString name = Sender ? Sender->objectName() : QString();
    for (int k = 0; k < static_cast<int>(std::size(kExamples)); ++k) {
        if (name == QLatin1String(kExamples[k].item)) RunExample(k);
    }
}

// Unlike RunExample it leaves the mode buttons, the p texts and ExampleScaling alone, so the mode
// is up to the caller; Simulation1Click checks RadioButton1 beforehand.
void ParametricCurvesWindow::ShowSimulationExample() {
    Graph3DFixedColors = 1;
    Rb_2->SetChecked(true);
    SetEditMasks({Ed_Faktor, Ed_Von_Par, Ed_Bis_Par, Ed_Sw}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#9999,99999;1; "));
    Ed_Faktor->SetText(QStringLiteral("5"));
    Ed_Von->SetText(Number("-3.14159"));
    Ed_Bis->SetText(Number("3.14159"));
    Ed_X->SetText(QStringLiteral("SIN(K*3)*3"));
    Ed_Y->SetText(QStringLiteral("3*SIN(K)-SIN(10*K)"));
    Ed_z->SetText(QStringLiteral("3*COS(K)-COS(10*K)"));
    AlignMaskEditNumbers(NumberEdits());
    Btn_GraphClick(Btn_Graph);
}

void ParametricCurvesWindow::LayoutClick(QObject* Sender) {
    const int index = LayoutIndexOf(Sender);
    if (index < 0) return;
    // Index 2 draws the simulation curve; the other seven run row 1 of kExamples, whose formulas
    // depend on LayoutVariant.
    RunCurveLayout(kLayouts[index], [this, index] {
        if (index == kLayoutSimulation) ShowSimulationExample();
        else RunExample(kSecondExample);
    });
}

void ParametricCurvesWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    RadioButton1->SetChecked(true);
    Graph3DShowFunctionTerm = 0;
    RunSpaceSimulation([this] { ShowSimulationExample(); });
}

void ParametricCurvesWindow::RelRotation1Click(QObject* Sender) {
    (void)Sender;
    // Row 0 is a plain-mode helix: k runs from -3.14159 to 12.56639, about 15.708 in all, which
    // makes two and a half turns of radius 2.
    RunRelativeRotation([this] { RunExample(kFirstExample); });
}

}  // namespace kv
