// "3D - Integrals": the numeric and graphic examples, the preset layouts of
// the 3D picture and the simulation items.
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/StartupSettings.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/TopicFrame3D.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Axis and function choice of a preset.
enum class Axis : std::uint8_t { X, Y };

// One function y = f(X), or two, to be rotated about the chosen axis. The texts use a decimal
// comma and go through Localised before they reach an edit.
struct ExplicitPreset {
    int number;
    Axis axis;
    const char16_t* f1;
    const char16_t* f2;   // nullptr: one function
};

// Rows are found by number and not by position: 4 and 15 do not occur. Number 12 is the one row
// with a second function.
constexpr ExplicitPreset kExplicitPresets[] = {
    {1, Axis::X, u"X-SIN(-COS(X))-3", nullptr},        {2, Axis::X, u"2*COS(SIN(1-X))", nullptr},
    {3, Axis::X, u"SIN(X)/(COS(X)-1,5)", nullptr},     {5, Axis::X, u"2^COS(X/2+SIN(X))", nullptr},
    {6, Axis::X, u"SQRT(2^SIN(X+3))", nullptr},        {7, Axis::X, u"COS(X)*SQR(SIN(X/2))+1", nullptr},
    {8, Axis::X, u"2-SIN(2+COS(X/2))", nullptr},       {9, Axis::X, u"2^COS(X+PI/2)", nullptr},
    {10, Axis::Y, u"X+SIN(X-2)^3", nullptr},           {11, Axis::Y, u"SIN(X)/(COS(X/3+X/8)-1,5)", nullptr},
    {12, Axis::X, u"0,7", u"1,5*SQRT(2^SIN(X))"},      {13, Axis::Y, u"2*X", nullptr},
    {14, Axis::Y, u"SQR(-COS(X)-1)-1,5", nullptr},     {16, Axis::X, u"1", nullptr},
};

// A curve given by x and y as functions of the parameter K. The fineness runs from 1 to 4, because
// RunRotationExample uses fineness - 1 as an index into four radio buttons.
struct ParametricPreset {
    int number;
    Axis axis;
    const char16_t* x;
    const char16_t* y;
    std::uint8_t fineness;
};

// Numbered independently of the explicit table: number 5 there and number 5 here are different
// curves. RunPresetItem picks the number that fits the current function form.
constexpr ParametricPreset kParametricPresets[] = {
    {1, Axis::X, u"5*K/6+COS(K)/2", u"1,4*(1+COS(K))", 2},
    {3, Axis::X, u"2*SIN(3-K)", u"1,4*(1+COS(K))", 2},
    {4, Axis::X, u"(-COS(K+1))*2", u"1-SIN(K/2)", 2},
    {5, Axis::X, u"2*COS(K)", u"K*SIN(1-SIN(K)/3)", 2},
    {6, Axis::X, u"2*SIN(2-K)", u"2*COS(2+K/2-SIN(K))", 4},
    {9, Axis::X, u"2*SIN(2-K)", u"2*COS(2-SIN(K))", 3},
    {10, Axis::Y, u"1+COS(K)", u"3*(1-SIN(1-K/3))-1", 2},
    {11, Axis::Y, u"K*SIN(1-K/3)", u"COS(K)", 2},
    {12, Axis::X, u"(K*(1+COS(K)))*1,5", u"K*SIN(K)", 3},
    {14, Axis::X, u"2,2*COS(K-3)", u"0,5*SIN(2*K-3)+1", 3},
    {15, Axis::Y, u"K*COS(K-1)", u"-COS(2*K-3)+K", 3},
    {16, Axis::Y, u"(K-SIN(K/2))*1,2", u"(K*(1+COS(K)))*1,2", 2},
};

// A switch of a preset item: off, on, left as it is, or forced on through
// the Graph click (ForceScaling).
enum Switch : std::int8_t { Off = 0, On = 1, Keep = 2, Forced = 3 };

// Lies outside the colour values in the table. Zero could not serve as the mark, since it is black
// and is used as a real colour.
constexpr TColor kKeepColor = -1;

// The look of one preset item in one function form.
struct PresetLook {
    // A number in kExplicitPresets or kParametricPresets, depending on which of the two looks this
    // is.
    int preset;
    Switch fill, scaling, term, coordAxes;
    std::uint8_t frameStyle;
    // TColor holds red in its lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    TColor fillHigh, fillLow;              // fill colour on a high-colour display / otherwise
    TColor scale;
    TColor backHigh1, backHigh2;           // background on a high-colour display
    TColor backLow;                        // both background colours otherwise
    TColor object1, object2;
    TColor frameFillHigh, frameFillLow;
};

// One preset item: its explicit and its parametric look.
struct PresetItem {
    // Index 0 is the explicit and index 1 the parametric look, matching the choice in
    // RunPresetItem.
    PresetLook look[2];
};

// Items 0..7: "Graph - Layout &1" .. "&8"; items 8..14: graphic examples 2 .. 8.
constexpr int kLayoutTwo = 1, kLayoutThree = 2, kLayoutFour = 3, kLayoutSix = 5, kLayoutEight = 7;
// The position of a row is its item number. The layout constants above, kFirstGraphicPreset and
// the menu handlers depend on it, so a row added in the middle shifts the meaning of those after
// it.
constexpr PresetItem kPresetItems[] = {
    {{{5, Off, Off, Off, Off, 3, 0x800000, 0x800000, 0xFFFFFF, 0x008000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808040, 0x800000},
      {5, Off, Off, Off, Off, 3, 0x800000, 0x800000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808040, 0x800000}}},
    {{{6, Off, Off, On, Off, 3, 0x000080, 0x800000, 0xFFFFFF, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000080, 0x800000},
      {4, Off, Off, On, Off, 3, 0x800000, 0x800000, 0xFFFFFF, 0x0000FF, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0xC08000, 0x808080}}},
    {{{7, On, On, On, On, 3, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080},
      {6, Off, On, On, On, 3, 0x800000, 0x800000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x0000FF, 0x0000FF}}},
    {{{8, Off, On, Off, Off, 3, 0x800000, 0x800000, 0xFFFFFF, 0x008000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080},
      {1, Off, On, Off, Off, 3, 0x800000, 0x800000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}}},
    {{{2, On, On, Off, Off, 3, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x008000, 0x008000},
      {1, On, On, Off, Off, 2, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x008000, 0x008000}}},
    {{{3, Off, Off, Off, Off, 3, kKeepColor, kKeepColor, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808040, 0x0000FF},
      {3, Off, On, Off, Off, 3, kKeepColor, kKeepColor, 0xFFFFFF, 0x808040, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}}},
    {{{1, On, On, Off, On, 3, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFF00, 0xFFFFFF, 0x808040, 0x0000FF},
      {1, On, On, Off, On, 3, 0x008000, 0x008000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFF00, 0xFFFFFF, 0xFF00FF, 0xFF00FF}}},
    {{{1, On, Keep, Off, Off, 0, 0x0000FF, 0x0000FF, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFF00, 0xFFFFFF, 0x0000FF, 0x0000FF},
      {1, On, Keep, Off, Off, 0, 0x0000FF, 0x0000FF, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFF00, 0xFFFFFF, 0x0000FF, 0x0000FF}}},
    // Example 2 .. 8 graphically.
    {{{12, On, On, On, Off, 3, 0x0000FF, 0x0000FF, 0xC0C0C0, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x0000FF, 0x0000FF},
      {12, On, On, On, On, 3, 0x0000FF, 0x0000FF, 0xC0C0C0, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080}}},
    {{{9, On, On, On, On, 3, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0},
      {9, Off, Off, On, On, 3, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}}},
    {{{16, On, Forced, On, On, 3, 0x00FFFF, 0x00FFFF, 0xFFFFFF, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0},
      {14, On, Forced, On, Off, 3, 0x808080, 0x808080, 0xC0C0C0, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}},
    {{{10, On, On, On, On, 3, 0x08FF8000, 0xFF0000, 0xC0C0C0, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080},
      {10, On, On, On, On, 3, 0xFF0000, 0xFF0000, 0xC0C0C0, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}}},
    {{{13, On, Keep, On, On, 3, 0xFF0000, 0xFF0000, 0xC0C0C0, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080},
      {16, On, Keep, On, On, 3, 0xFF0000, 0xFF0000, 0xC0C0C0, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}}},
    {{{11, On, On, On, Off, 3, 0x808040, 0xFF0000, 0xC0C0C0, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
      {11, On, On, On, Off, 3, 0xFF0000, 0xFF0000, 0xC0C0C0, 0xFF8000, 0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0}}},
    {{{14, On, Forced, On, Off, 3, 0x8080FF, 0x808080, 0xC0C0C0, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
      {15, On, Forced, On, Off, 3, 0x808080, 0x808080, 0xC0C0C0, 0xFF8000, 0, 0x800000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}},
};
// The eight layouts fill rows 0 to 7, so the graphic examples start at row 8.
constexpr int kFirstGraphicPreset = 8;

// A formula or number text with the decimal point where the locale has none.
QString Localised(const char16_t* text) {
    QString s = QString::fromUtf16(text);
    // Each comma in the preset texts is a decimal one and none separates arguments, so they can be
    // replaced together: "1,4*(1+COS(K))" becomes "1.4*(1+COS(K))".
    if (!DecimalComma) s.replace(u',', u'.');
    return s;
}

}  // namespace

// Fills the input controls from the preset whose number is in ExampleNumber and then runs the
// window's own button handlers, as if a user had typed the values. RunPresetItem sets the number
// before the call and clears it afterwards.
void Integrals3DWindow::RunRotationExample() {
    SetExplicitMasks();
    // First come common start values: limits of -3 and 3, rotation about x and one function. The
    // preset found below then changes just what differs.
    Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
    for (MaskEdit* e : {Ed_X_Von, Ed_Y_Von, Ed_Von}) e->SetText(QStringLiteral("-3"));
    for (MaskEdit* e : {Ed_X_Bis, Ed_Y_Bis, Ed_Bis}) e->SetText(QStringLiteral("3"));
    Rb_X->SetChecked(true);
    // The click handler is called directly, so that its effects take place even if the button was
    // already checked.
    Rb_XClick(Rb_X);
    Rb_1->SetChecked(true);
    FunctionChoiceClick(Rb_1);
    if (!Parametric()) {
        for (const ExplicitPreset& p : kExplicitPresets) {
            if (p.number != ExampleNumber) continue;
            Ed_Oben->SetText(Localised(p.f1));
            // Without a second function the lower edit is emptied, so that nothing is left over
            // from an earlier input.
            Ed_Unten->SetText(p.f2 ? Localised(p.f2) : QString());
            if (p.axis == Axis::Y) {
                Rb_Y->SetChecked(true);
                Rb_YClick(Rb_Y);
            }
            // Both functions are needed here, so the choice moves from the first function to the
            // third button.
            if (p.f2) {
                Rb_3->SetChecked(true);
                FunctionChoiceClick(Rb_3);
            }
        }
        AlignMaskEditNumbers(RangeEdits());
        // The stored fineness and the radio button are set as a pair; 2 belongs to Rb_Mittel.
        IntegralGridFineness = 2;
        Rb_Mittel->SetChecked(true);
        Btn_BerechnenClick(this);
        Btn_GraphClick(this);
        return;
    }
    // Replaces the explicit masks set at the top. Five decimals are needed to hold 3,14159, and
    // the leading # leaves room for the minus sign.
    SetEditMasks({Ed_Y_Bis, Ed_X_Von, Ed_X_Bis, Ed_Von, Ed_Bis}, QStringLiteral("#9999,99999;1; "));
    SetEditMasks({Ed_Y_Von}, QStringLiteral("9999,999;1; "));
    const QString pi = Localised(u"3,14159");
    Ed_X_Von->SetText(u'-' + pi);
    Ed_Von->SetText(u'-' + pi);
    Ed_X_Bis->SetText(pi);
    Ed_Bis->SetText(pi);
    Ed_Y_Von->SetText(QStringLiteral("3"));
    Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
    for (const ParametricPreset& p : kParametricPresets) {
        if (p.number != ExampleNumber) continue;
        Ed_Oben->SetText(Localised(p.x));
        Ed_Unten->SetText(Localised(p.y));
        if (p.axis == Axis::Y) {
            Rb_Y->SetChecked(true);
            Rb_YClick(Rb_Y);
        }
        IntegralGridFineness = p.fineness;
        RadioButton* const fineness[] = {Rb_Grob, Rb_Mittel, Rb_Fein, Rb_SehrFein};
        // Fineness 1 to 4 maps to index 0 to 3: preset 6 has fineness 4 and checks Rb_SehrFein.
        fineness[p.fineness - 1]->SetChecked(true);
    }
    AlignMaskEditNumbers(RangeEdits());
    // The parametric form goes straight to the graph, while the explicit form above runs the
    // numeric calculation first.
    Btn_GraphClick(this);
}

// Sets the global 3D settings from one table row, draws the matching example and then takes back
// the changes meant for this picture alone. Item must be a row of kPresetItems, 0 to 14; it is not
// checked here.
void Integrals3DWindow::RunPresetItem(int item) {
    const PresetLook& look = kPresetItems[item].look[Parametric() ? 1 : 0];
    Graph3DFixedColors = 1;
    // Layout 4 alone leaves the interval box as the user set it.
    if (item != kLayoutFour) Chb_Intervall->SetChecked(false);
    if (look.term != Keep) Graph3DShowFunctionTerm = look.term == On ? 1 : 0;
    if (look.fill != Keep) Chb_Fuellen->SetChecked(look.fill == On);
    ExampleNumber = static_cast<std::uint8_t>(look.preset);
    // Forced leaves Graph3DShowScaling untouched and raises ForceScaling for the duration of the
    // Graph click; it is lowered again after the run.
    if (look.scaling == Forced) ForceScaling = 1;
    else if (look.scaling != Keep) Graph3DShowScaling = look.scaling == On ? 1 : 0;

    // The fill colours are the user's own choice. They are saved before the preset replaces them
    // and restored once the picture is drawn.
    const TColor savedFill = Graph3DFillColor, savedFillLine = Graph3DFillLineColor;
    const TColor fill = HighColourDisplay ? look.fillHigh : look.fillLow;
    // With kKeepColor, as in layout 6, the picture is drawn in the user's current fill colour.
    if (fill != kKeepColor) Graph3DFillColor = fill;
    Graph3DFillLineColor = 0;
    Graph3DScaleColor = look.scale;
    if (HighColourDisplay) {
        Graph3DBackColor1 = look.backHigh1;
        Graph3DBackColor2 = look.backHigh2;
    } else {
        // Without high colour both background values are the same, so the background has one
        // colour.
        Graph3DBackColor1 = Graph3DBackColor2 = look.backLow;
    }
    Graph3DObjectColor1 = look.object1;
    Graph3DObjectColor2 = look.object2;
    Graph3DFrameFillColor = HighColourDisplay ? look.frameFillHigh : look.frameFillLow;
    // Layout 8 is drawn without a frame: its colour is 0 and the frame switch is off.
    const bool frameOff = item == kLayoutEight;
    Graph3DFrameColor = frameOff ? 0 : 0xFFFFFF;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameOn = frameOff ? 0 : 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = look.coordAxes == On ? 1 : 0;
    Graph3DFrameStyle = look.frameStyle;

    // The settings have to be complete by now, because this call ends with the Graph click.
    RunRotationExample();

    Graph3DFillColor = savedFill;
    Graph3DFillLineColor = savedFillLine;
    // Back to 0, so that a later graph is not taken for a preset.
    ExampleNumber = 0;
    if (look.scaling == Forced) ForceScaling = 0;
    // These two layouts may have switched scaling and function term on for their own picture. Both
    // go off afterwards, so that they do not appear in the next graph.
    if (item == kLayoutTwo || item == kLayoutThree) {
        Graph3DShowScaling = 0;
        Graph3DShowFunctionTerm = 0;
    }
}

// The first graphic example. It does not use the preset tables, but follows the same course:
// change the settings, fill the inputs, draw, restore the fill colours.
void Integrals3DWindow::RunOwnExample() {
    ForceScaling = 1;
    Graph3DFixedColors = 1;
    Chb_Intervall->SetChecked(false);
    Chb_Fuellen->SetChecked(false);
    const TColor savedFill = Graph3DFillColor, savedFillLine = Graph3DFillLineColor;
    for (MaskEdit* e : {Ed_X_Von, Ed_Y_Von, Ed_Von}) e->SetText(QStringLiteral("-3"));
    for (MaskEdit* e : {Ed_X_Bis, Ed_Y_Bis, Ed_Bis, Ed_Y_Von_Rot_X}) e->SetText(QStringLiteral("3"));
    // The explicit form shows one function at the finest grid, 4; the parametric form shows a
    // filled red body at fineness 2.
    if (!Parametric()) {
        Ed_Oben->SetText(QStringLiteral("2*X*SIN(X)/3"));
        Ed_Unten->Clear();
        IntegralGridFineness = 4;
        Rb_SehrFein->SetChecked(true);
    } else {
        Chb_Fuellen->SetChecked(true);
        Graph3DFillColor = 0x0000FF;
        // Has to come before the limits, so that the decimals of 3,14159 are entered under the
        // right mask.
        SetParametricMasks();
        const QString pi = Localised(u"3,14159");
        Ed_X_Von->SetText(u'-' + pi);
        Ed_Von->SetText(u'-' + pi);
        Ed_X_Bis->SetText(pi);
        Ed_Bis->SetText(pi);
        Ed_Oben->SetText(QStringLiteral("COS(K)"));
        Ed_Unten->SetText(QStringLiteral("K*SIN(1-K/3)"));
        IntegralGridFineness = 2;
        Rb_Mittel->SetChecked(true);
    }
    AlignMaskEditNumbers(RangeEdits());
    // Set after the texts and limits, and still before the Graph click that uses them.
    Rb_X->SetChecked(true);
    Rb_XClick(Rb_X);
    Rb_1->SetChecked(true);
    FunctionChoiceClick(Rb_1);
    ExampleNumber = 0;
    Btn_GraphClick(this);
    Graph3DFillColor = savedFill;
    Graph3DFillLineColor = savedFillLine;
    // ForceScaling applies to this one Graph click, as it does for a Forced preset.
    ForceScaling = 0;
}

void Integrals3DWindow::GraphicExampleClick(QObject* Sender) {
    // A preset overwrites input fields and global settings that a running calculation may still be
    // using, so the click is ignored during a run.
    if (Busy) return;
    if (Sender == GraphicExamples[0]) return RunOwnExample();
    for (std::size_t k = 1; k < GraphicExamples.size(); ++k) {
        // Menu entry 1 maps to row 8 + 1 - 1 = 8 and entry 7 to row 14, the last of the table. A
        // further menu entry needs a further row.
        if (Sender == GraphicExamples[k]) RunPresetItem(kFirstGraphicPreset + static_cast<int>(k) - 1);
    }
}

void Integrals3DWindow::LayoutClick(QObject* Sender) {
    if (Busy) return;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        // The position in the menu is the row of the table, so GraphLayouts must keep the order of
        // the first eight rows.
        if (Sender == GraphLayouts[k]) RunPresetItem(static_cast<int>(k));
    }
}

// Fills the inputs and calculates without drawing a graph. The preset tables and ExampleNumber are
// not involved.
void Integrals3DWindow::NumericExampleClick(QObject* Sender) {
    if (Busy) return;
    // Any other sender counts as the first example.
    const bool second = Sender == BeispielNum2;
    if (!Parametric()) {
        SetExplicitMasks();
        for (MaskEdit* e : {Ed_X_Von, Ed_Y_Von, Ed_Von}) e->SetText(QStringLiteral("-3"));
        for (MaskEdit* e : {Ed_X_Bis, Ed_Y_Bis, Ed_Bis}) e->SetText(QStringLiteral("3"));
        // Localised is needed just for the text with a decimal number in it; the other formulas
        // hold whole numbers.
        Ed_Oben->SetText(second ? Localised(u"3*SIN(X/1,1)") : QStringLiteral("2*ARCTAN(X)^2"));
        Ed_Unten->SetText(second ? QStringLiteral("COS(X)") : QString());
    } else {
        SetParametricMasks();
        const QString pi = Localised(u"3,14159");
        Ed_X_Von->SetText(u'-' + pi);
        Ed_Von->SetText(u'-' + pi);
        Ed_X_Bis->SetText(pi);
        Ed_Bis->SetText(pi);
        Ed_Y_Von->SetText(QStringLiteral("3"));
        Ed_Y_Bis->SetText(pi);
        Ed_Oben->SetText(second ? QStringLiteral("SIN(-2+K)*3") : QStringLiteral("2*SIN(K)"));
        Ed_Unten->SetText(second ? QStringLiteral("COS(SIN(K-7))*2") : QStringLiteral("3*COS(K)"));
    }
    AlignMaskEditNumbers(RangeEdits());
    IntegralGridFineness = 2;
    Rb_Mittel->SetChecked(true);
    Rb_1->SetChecked(true);
    FunctionChoiceClick(Rb_1);
    Rb_X->SetChecked(true);
    Rb_XClick(Rb_X);
    // Comes last, since it works with the limits, fineness, axis and function choice set above.
    Btn_BerechnenClick(this);
}

void Integrals3DWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    Chb_Fuellen->SetChecked(false);
    Graph3DShowFunctionTerm = 0;
    // The layout is handed over as a callback, and the function form is tested when it runs.
    // Explicit takes layout 2 and parametric layout 3; with the table above both draw number 6 of
    // their own form.
    RunSpaceSimulation([this] { RunPresetItem(Parametric() ? kLayoutThree : kLayoutTwo); });
}

void Integrals3DWindow::RelRotation1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // Explicit takes layout 6, which draws explicit number 3; parametric takes row 0, which draws
    // parametric number 5.
    RunRelativeRotation([this] { RunPresetItem(Parametric() ? 0 : kLayoutSix); });
}

}  // namespace kv
