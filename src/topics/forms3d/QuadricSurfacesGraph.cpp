// "3D - Second order surfaces": the Graph command, the examples, the layouts
// and the simulation item.
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/QuadricScene.h"
#include "topics/forms3d/QuadricState.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/TopicFrame3D.h"
#include "topics/forms3d/QuadricSurfacesWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Turns the window's edits into a scene for the 3D window. Btn_GraphClick has Classify name the
// surface, rereads the edits into the builders' slot order, fills QuadricSceneInput and hands
// over. Examples, layouts and the simulation item take the same path: they end in RunExample,
// which fills the edits as a user would and then calls Btn_GraphClick. ExampleScaling and
// BlackBackground are flags that tell the hand-over who started it.
const QString kSection = QStringLiteral("FlaechOrd");
constexpr int kMsgNotRepresentable = 140;   // "This surface is not representable !"
const QString kCoefficientMask = QStringLiteral("#99999,999;1; ");

// A number of an edit as the Graph command reads it: blanks removed, in the
// doubles' range. Throws ConvertError for a text that is no such number.
double NumberOf(const QString& text) {
    const QString stripped = StripBlanks(text);
    // The finite test comes after the narrowing to double, so a text like 1e400 is refused rather
    // than passed on as infinity.
    const auto value = static_cast<double>(StrToFloat(stripped));
    if (!std::isfinite(value))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(stripped));
    return value;
}

// The values stand in edit order, a, b, c, d or e, f, g, h, written with a decimal point that
// RunExample converts to the locale.
struct Example {
    bool firstForm;
    const char16_t* values[4];
};

// By their signs these classify as a two-sheeted hyperboloid, a one-sheeted hyperboloid, an
// elliptic paraboloid and a parabolic cylinder. The first has one negative denominator and d < 0,
// so Central counts 3 - 1 = 2. All four are drawable; a replacement must be too, or the Graph
// command refuses it.
constexpr Example kExamples[4] = {
    {true, {u"1", u"2", u"-1", u"-2"}},
    {true, {u"-1", u"-1", u"1", u"-1"}},
    {false, {u"1", u"1", u"1", u"2"}},
    {false, {u"-2", u"0", u"1", u"-1"}},
};

struct Layout {
    VariantLayoutLook Look;             // variant 0: layout 3, black background with fixed colours
    int Example;                        // 0 .. 3
};

constexpr TColor kStandardHigh = 0xFF8000, kStandardLow = 0x800000;
// Indexed by the position of the clicked item in GraphLayouts, so the entries must keep the order
// of the menu items.
constexpr Layout kLayouts[8] = {
    {{1, 1, -1, 0x8080FF, 0x808080, 0x8080FF, 0x800000, 0, 1, 3, 0, true, true, false}, 0},
    {{1, 0, -1, kStandardHigh, kStandardLow, 0x0000FF, 0x0000FF, 0, 1, 3, 0, true, true, false}, 2},
    {{0, 0, -1, 0, 0, 0, 0, 0, 1, 3, 1, true, false, false}, 0},   // layout 3: black background, fixed colours
    {{2, 1, -1, 0x808040, kStandardLow, 0x808040, 0x800000, 0, 1, 3, 0, true, true, false}, 2},
    {{3, 0, -1, kStandardHigh, kStandardLow, 0x008000, 0x008000, 0, 1, 3, 1, true, false, false}, 1},
    {{3, 0, 1, kStandardHigh, kStandardLow, 0x800000, 0x800000, 0xFFFFFF, 1, 2, 0, true, false, true}, 2},
    {{4, 0, 1, kStandardHigh, kStandardLow, 0xFF0000, 0xFF0000, 0, 1, 3, 1, true, false, true}, 2},
    {{1, 0, -1, kStandardHigh, kStandardLow, 0xFF0000, 0xFF0000, 0, 0, 0, 0, false, false, false}, 0},
};

}  // namespace

void QuadricSurfacesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // Runs on each Graph command, even right after Calculate, as the edits may have changed since.
    // On false the message has already been shown.
    if (!Classify()) return;
    if (QuadricDrawable == 0) {
        ShowCatalogueMessage(kMsgNotRepresentable, {}, MsgDlgType::Error);
        return;
    }
    const std::array<MaskEdit*, 8> edits = CoefficientEdits();
    // The builders' order of the stored: b, a, c, d, f, e, g, h.
    constexpr std::size_t kEditOfSlot[8] = {1, 0, 2, 3, 5, 4, 6, 7};
    // An empty edit leaves its slot at 0, which stands for a missing term.
    std::array<double, 8> stored{};
    double range = 0, labelRange = 0;
    // All texts are read before any scene variable is set, so a bad coordinate range leaves the
    // previous snapshot in place.
    try {
        range = NumberOf(Ed_Auslenk->Text());
        for (std::size_t slot = 0; slot < stored.size(); ++slot) {
            const MaskEdit* e = edits[kEditOfSlot[slot]];
            if (!StripBlanks(e->Text()).isEmpty()) stored[slot] = NumberOf(e->Text());
        }
        labelRange = NumberOf(Ed_Auslenk->Text().trimmed());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    SceneExtent = 0;
    SceneScaleBase = 2;
    SceneScale = SceneScaleBase;
    // The cylinders of form 1 with a negative c are drawn from -a, -b and -d.
    const QString c = StripBlanks(Ed_Z_1->Text());
    // Among drawable surfaces just the hyperbolic cylinder with a > 0, b = 0, c < 0 and d > 0 gets
    // here, since the elliptic one needs c > 0. Entered as a = 4, c = -1, d = 1 it is stored as
    // -4, -1, -1; c keeps its sign.
    if (!c.isEmpty() && c != QStringLiteral(",") && c != QStringLiteral(".") && stored[kC1] < 0 && QuadricVariant == 3) {
        for (std::size_t slot : {kA1, kB1, kD1}) stored[slot] = -stored[slot];
    }
    // From here on the array is in slot order, no longer in edit order; the next Classify refills
    // it.
    QuadricCoefficients = stored;
    QuadricRange = range;
    QuadricSceneInput = {.Coefficients = stored, .Variant = QuadricVariant, .Range = range,
                         .Fine = Chb_Aufloes->Checked()};
    const TopicFixedColours fixed{0xFFFFFF, 0xC08000, 0x808080, 1, BlackBackground != 0};
    // ExampleScaling is read when the lambda runs, not when it is made, so RunExample keeps the
    // flag set around the whole command.
    HandOverTo3DWindow(
        LayoutVariant, [this, fixed] { LoadSurfaceTopicSection(kSection, fixed, ExampleScaling != 0); }, labelRange,
        kSceneSecondOrderSurfaces);
}

void QuadricSurfacesWindow::RunExample(int index) {
    const Example& ex = kExamples[index];
    ExampleScaling = 1;
    Graph3DFixedColors = 1;
    (ex.firstForm ? Rb_Oben : Rb_Unten)->SetChecked(true);
    Chb_Aufloes->SetChecked(false);
    const std::array<MaskEdit*, 8> all = CoefficientEdits();
    const std::vector<MaskEdit*> edits(all.begin(), all.end());
    ClearFields(this, std::vector<QWidget*>(all.begin(), all.end()));
    // The masks go on before the values, as leaving an empty edit takes its mask away.
    SetEditMasks(edits, kCoefficientMask);
    const std::size_t at = ex.firstForm ? 0 : 4;
    for (std::size_t k = 0; k < 4; ++k) all[at + k]->SetText(DecimalToLocale(QString::fromUtf16(ex.values[k])));
    AlignMaskEditNumbers(edits);
    SetEditMasks({Ed_Auslenk}, QStringLiteral("9999,999;1; "));
    Ed_Auslenk->SetText(QStringLiteral("2"));
    AlignMaskEditNumbers({Ed_Auslenk});
    Btn_GraphClick(Btn_Graph);
    // The other form's Z and number edits are emptied.
    const std::array<MaskEdit*, 2> other =
        ex.firstForm ? std::array<MaskEdit*, 2>{Ed_Z_2, Ed_Num_2} : std::array<MaskEdit*, 2>{Ed_Z_1, Ed_Num_1};
    for (MaskEdit* e : other) {
        e->SetEditMask(QString());
        e->SetText(QString());
    }
    FocusTopPanel();
    ExampleScaling = 0;
}

void QuadricSurfacesWindow::ExampleClick(QObject* Sender) {
    const MenuItem* items[4] = {Beispiel11, Beispiel21, Beispiel31, Beispiel41};
    for (int k = 0; k < 4; ++k) {
        if (Sender == items[k]) RunExample(k);
    }
}

void QuadricSurfacesWindow::LayoutClick(QObject* Sender) {
    int index = -1;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        if (Sender == GraphLayouts[k]) index = static_cast<int>(k);
    }
    if (index < 0) return;
    const Layout& l = kLayouts[index];
    if (l.Look.Variant == 0) {
        RunBlackBackgroundLayout(BlackBackground, l.Look.CoordAxes, [this, &l] { RunExample(l.Example); });
        return;
    }
    // The lambda may hold l by reference because it refers to an entry of the static table, not to
    // a local copy.
    ShowVariantLayout(l.Look, LayoutVariant, [this, &l] { RunExample(l.Example); });
}

void QuadricSurfacesWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    RunSpaceSimulation([this] { RunExample(0); });
}

}  // namespace kv
