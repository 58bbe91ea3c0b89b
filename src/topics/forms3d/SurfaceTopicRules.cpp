/*
 * Filters formula lines, checks parametric surfaces and sets the shared Graph3D state for the 3D
 * topic windows. Formulas in U and V are rewritten in X and Y before CheckFormula sees them. The
 * look functions work on global settings: they write them first and then call `run`, which opens
 * the 3D window with these values. ShowVariantLayout builds on ShowSurfaceLayout and adds its own
 * steps just before `run`.
 */
#include "topics/forms3d/SurfaceTopicRules.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/NumberText.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

constexpr int kMsgIncorrect = 74, kMsgLimits = 85;

// Every P of the line is the first letter of PI.
bool PStartsPi(const QString& line) {
    // Compares in capitals, so "2*pi*u" passes like "2*PI*U", while "p*u" fails at its first
    // letter.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].toUpper() == u'P' && !(i + 1 < line.size() && line[i + 1].toUpper() == u'I')) return false;
    }
    return true;
}

bool HasLetter(const QString& line, char16_t letter) { return line.contains(QChar(letter), Qt::CaseInsensitive); }

SurfaceRefusal Incorrect(int component) {
    return {kMsgIncorrect, {ParametricFunctionName(component), QString()}};
}

double Bound(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

// Replaces in one direction only: a becomes b and c becomes d. The else keeps a letter just
// replaced from being replaced again in the same step. An X already in the text stays: "U*V+X"
// with U to X and V to Y gives "X*Y+X".
QString Swapped(const QString& formula, char16_t a, char16_t b, char16_t c, char16_t d) {
    QString result = formula;
    for (QChar& ch : result) {
        if (ch == a) ch = b;
        else if (ch == c) ch = d;
    }
    return result;
}

}  // namespace

// A letter counts wherever it stands in the line and in either case; the formula's syntax is not
// checked.
bool ParametricSurfaceLibraryLine(const QString& line) {
    return PStartsPi(line) && !HasLetter(line, u'W') && !HasLetter(line, u'X') && !HasLetter(line, u'Y');
}

bool ParametricSurfaceListLine(const QString& line) {
    return ParametricSurfaceLibraryLine(line) && !HasLetter(line, u'K');
}

// Shares the test of the explicit surfaces, so a change there changes this list as well. Its
// letter tests are case-sensitive, unlike those of the parametric lists above.
bool ImplicitFormulaFilter(const QString& line) { return ExplicitSurfaceListLine(line); }

QString ParametersAsXY(const QString& formula) { return Swapped(formula, u'U', u'X', u'V', u'Y'); }

QString XYAsParameters(const QString& formula) { return Swapped(formula, u'X', u'U', u'Y', u'V'); }

// `component` must be 0, 1 or 2; it indexes the table without a test.
QString ParametricFunctionName(int component) {
    static constexpr const char16_t* kNames[3] = {u"Function x(u,v)", u"Function y(u,v)", u"Function z(u,v)"};
    return QString::fromUtf16(kNames[component]);
}

// `values` may be used only when Message is 0: a refusal in the last loop leaves the formulas
// before it already stored and the extents unset.
SurfaceRefusal CheckParametricSurface(const ParametricSurfaceInput& input, ParametricSurfaceValues& values) {
    std::array<QString, 3> trimmed;
    for (int k = 0; k < 3; ++k) trimmed[static_cast<std::size_t>(k)] = input.Formulas[static_cast<std::size_t>(k)].trimmed();
    // Each test runs over all three formulas before the next one starts, so an empty z is reported
    // ahead of a wrong letter in x.
    for (int k = 0; k < 3; ++k) {
        if (trimmed[static_cast<std::size_t>(k)].isEmpty()) return Incorrect(k);
    }
    for (int k = 0; k < 3; ++k) {
        const QString& f = trimmed[static_cast<std::size_t>(k)];
        // Has to come before the conversion: afterwards a typed X could not be told from a
        // converted U.
        if (f.contains(u'X') || f.contains(u'Y')) return Incorrect(k);
    }
    const double uFrom = Bound(input.Bounds[0]), uTo = Bound(input.Bounds[1]);
    const double vFrom = Bound(input.Bounds[2]), vTo = Bound(input.Bounds[3]);
    // Equal bounds are refused too, as they would leave no span for u.
    if (uFrom >= uTo) return {kMsgLimits, {QStringLiteral("u"), QStringLiteral("u")}};
    if (vFrom >= vTo) return {kMsgLimits, {QStringLiteral("v"), QStringLiteral("v")}};
    const QStringList xy = {QStringLiteral("X"), QStringLiteral("Y")};
    for (int k = 0; k < 3; ++k) {
        const QString converted = ParametersAsXY(trimmed[static_cast<std::size_t>(k)]);
        if (!converted.isEmpty() && !CheckFormula(xy, converted)) return Incorrect(k);
        values.Formulas[static_cast<std::size_t>(k)] = converted;
    }
    // The extent is the largest distance from zero, not the length of the interval: u from -3 to 2
    // and v from 0 to 6 give ExtentU 3, ExtentV 6 and Extent 6.
    values.ExtentU = std::max(std::fabs(uFrom), std::fabs(uTo));
    values.ExtentV = std::max(std::fabs(vFrom), std::fabs(vTo));
    values.Extent = std::max(values.ExtentU, values.ExtentV);
    return {};
}

void LoadSurfaceTopicSection(const QString& section, const TopicFixedColours& own, bool exampleScaling,
                             const QStringList& furtherKeys) {
    // Both switches are read once, before the load, so the choice of keys and the branches below
    // rest on the same values.
    const bool fixed = Graph3DFixedColors != 0;
    const bool keep = Graph3DKeepLayout != 0;
    LoadGraph3DSettings(section, Graph3DTopicKeys(furtherKeys, false, fixed, keep));
    // Follows the load, so that the fixed set wins over whatever the section has brought in.
    if (fixed) {
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 0xC0C0C0;
        if (own.BlackBackground) {
            Graph3DBackColor1 = Graph3DBackColor2 = 0;
        } else if (HighColourDisplay) {
            Graph3DBackColor1 = 0xFF8000;
            Graph3DBackColor2 = 0;
        } else {
            Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
        }
        Graph3DObjectColor1 = 0xFFFFFF;
        Graph3DObjectColor2 = own.Object2;
        Graph3DFrameFillColor = HighColourDisplay ? own.FillHigh : own.FillLow;
        Graph3DFrameColor = 0;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = 0xFFFFFF;
        // With the kept layout, frame, axes and frame style stay as they are; only the colours
        // above are replaced.
        if (!keep) {
            Graph3DFrameOn = 1;
            Graph3DShowMainAxes = 0;
            Graph3DShowCoordAxes = own.CoordAxes;
            Graph3DFrameStyle = 3;
        }
    }
    // Switches scaling on but never off, and after the load, so an example shows its scaling
    // whatever the section says.
    if (exampleScaling) Graph3DShowScaling = 1;
    // Style 0 turns the frame off, any other style turns it on. The fixed set has already decided
    // on the frame, and a kept layout must not lose its own.
    if (own.FrameByStyle && !fixed && !keep) Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
}

void SetGraph3DBackground(TColor high) {
    if (HighColourDisplay) {
        Graph3DBackColor1 = high;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
}

// Apart from the two switches cleared at the end, the settings are not put back: colours, frame
// and axes remain in force after the item.
void ShowSurfaceLayout(const SurfaceLayoutLook& look, const std::function<void()>& run) {
    // The sign is tested before the cast, since -1 as an unsigned byte would become 255 and count
    // as switched on.
    if (look.Scaling >= 0) Graph3DShowScaling = static_cast<std::uint8_t>(look.Scaling);
    if (look.Term >= 0) Graph3DShowFunctionTerm = static_cast<std::uint8_t>(look.Term);
    Graph3DScaleColor = 0xFFFFFF;
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    SetGraph3DBackground(look.BackHigh);
    if (look.Object2 != kUnchangedColour) Graph3DObjectColor2 = look.Object2;
    Graph3DFrameFillColor = HighColourDisplay ? look.FillHigh : look.FillLow;
    Graph3DFrameColor = look.FrameColor;
    Graph3DFrameOn = look.FrameOn;
    Graph3DShowMainAxes = look.MainAxes;
    Graph3DShowCoordAxes = look.CoordAxes;
    Graph3DFrameStyle = look.FrameStyle;
    // The look must be complete by now, because the window is opened in here.
    run();
    if (look.ClearScaling) Graph3DShowScaling = 0;
    if (look.ClearTerm) Graph3DShowFunctionTerm = 0;
}

void ShowVariantLayout(const VariantLayoutLook& look, std::uint8_t& layoutVariant, const std::function<void()>& run) {
    // Object colour 2 becomes white only with BothObjects; object colour 1 is white either way,
    // set by ShowSurfaceLayout.
    const SurfaceLayoutLook surface{.Scaling = look.Scaling,
                                    .Term = look.Term,
                                    .BackHigh = look.BackHigh,
                                    .Object2 = look.BothObjects ? TColor{0xFFFFFF} : kUnchangedColour,
                                    .FillHigh = look.FillHigh,
                                    .FillLow = look.FillLow,
                                    .FrameColor = look.FrameColor,
                                    .FrameOn = look.FrameOn,
                                    .MainAxes = 0,
                                    .CoordAxes = look.CoordAxes,
                                    .FrameStyle = look.FrameStyle,
                                    .ClearScaling = look.ClearScaling,
                                    .ClearTerm = look.ClearTerm};
    // The wrapper runs after ShowSurfaceLayout has set the background, so BackLow replaces the
    // dark blue on a low-colour display. Set any earlier, it would be overwritten. The references
    // captured stay valid, as the wrapper is called before this function returns.
    ShowSurfaceLayout(surface, [&look, &layoutVariant, &run] {
        if (!HighColourDisplay) Graph3DBackColor1 = Graph3DBackColor2 = look.BackLow;
        layoutVariant = look.Variant;
        run();
        // Back to 0, so that a later press of the Graph button is not taken for a layout item.
        layoutVariant = 0;
    });
}

}  // namespace kv
