// The rules of the parametric surfaces and implicit functions windows apart
// from the windows: the filters of their formula lists, the checks of the
// parametric surface, and the section load of their Graph commands.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"
#include "topics/forms3d/SurfaceFormChecks.h"

namespace kv {

// A line of "Formulas\forpar.fpd" shown in the parametric surfaces list:
// every P starts PI, and none of the letters W, X, Y and K. The example
// library is filtered without the K test.
bool ParametricSurfaceListLine(const QString& line);
bool ParametricSurfaceLibraryLine(const QString& line);

// A line of the shared formula file shown in the implicit functions list:
// a constant (P only as part of PI), or a formula without the letters K, W
// and P that is valid with none of them.
bool ImplicitFormulaFilter(const QString& line);

// Every U becomes X and every V becomes Y, and back.
QString ParametersAsXY(const QString& formula);
QString XYAsParameters(const QString& formula);

// The edits of the parametric surface as typed: x, y, z and the bounds
// u from, u to, v from, v to.
struct ParametricSurfaceInput {
    std::array<QString, 3> Formulas;
    std::array<QString, 4> Bounds;
};

// What the Graph command stores when the input passes.
struct ParametricSurfaceValues {
    std::array<QString, 3> Formulas;   // trimmed, in X and Y
    double ExtentU = 0, ExtentV = 0, Extent = 0;
};

// The checks in the window's order: empty formulas, formulas with X or Y,
// the order of the bounds, then each formula in X and Y. A bound that is no
// number throws ConvertError.
SurfaceRefusal CheckParametricSurface(const ParametricSurfaceInput& input, ParametricSurfaceValues& values);

// The function names of the three components, "Function x(u,v)" ...
QString ParametricFunctionName(int component);

// The section load of the 3D topic windows' Graph commands: the frame keys,
// then either the fixed colour set with the window's own values or the
// section's colours with ObjektColor1 and the window's `furtherKeys`, the
// scaling of an example, and the axes and frame style. A missing or broken
// colour key throws ConvertError.
struct TopicFixedColours {
    TColor Object2 = 0;
    TColor FillHigh = 0, FillLow = 0;   // frame fill on a high-colour display / otherwise
    std::uint8_t CoordAxes = 1;
    bool BlackBackground = false;       // both background colours black
    // Without fixed colours or the kept layout the frame is on where the
    // section sets a frame style; false leaves it as it was.
    bool FrameByStyle = true;
};
void LoadSurfaceTopicSection(const QString& section, const TopicFixedColours& fixed, bool exampleScaling,
                             const QStringList& furtherKeys = {});

// The 3D window's background: `high` over black on a high-colour display,
// dark blue throughout otherwise.
void SetGraph3DBackground(TColor high);

// The look a layout item of the explicit or parametric surfaces window gives
// the 3D window; a negative switch or kUnchangedColour leaves it as it is.
constexpr TColor kUnchangedColour = -1;
struct SurfaceLayoutLook {
    int Scaling, Term;
    TColor BackHigh;                 // the background, see SetGraph3DBackground
    TColor Object2;
    TColor FillHigh, FillLow;        // frame fill on a high-colour display / otherwise
    TColor FrameColor;
    std::uint8_t FrameOn, MainAxes, CoordAxes, FrameStyle;
    bool ClearScaling, ClearTerm;    // switched off again once the item ran
};
// Sets the look (with white scale, object 1 and text), lets `run` open the
// 3D window and clears what the look asks to clear.
void ShowSurfaceLayout(const SurfaceLayoutLook& look, const std::function<void()>& run);

// The look a layout item of the implicit functions or second-order surfaces
// window gives the 3D window: a layout variant the window's Graph button
// reads while the item runs, and its own background on a low-colour display.
struct VariantLayoutLook {
    std::uint8_t Variant;
    int Scaling, Term;               // -1: left as it is
    TColor BackHigh;                 // the background, see SetGraph3DBackground
    TColor BackLow;                  // both background colours on a low-colour display
    TColor FillHigh, FillLow;        // frame fill on a high-colour display / otherwise
    TColor FrameColor;
    std::uint8_t FrameOn, FrameStyle, CoordAxes;
    bool BothObjects;                // object colours 1 and 2, else only 1
    bool ClearScaling, ClearTerm;    // switched off again once the item ran
};
// Shows the look as ShowSurfaceLayout does (no main axes), `run` opening the
// 3D window with `layoutVariant` set to the look's variant (0 afterwards).
void ShowVariantLayout(const VariantLayoutLook& look, std::uint8_t& layoutVariant, const std::function<void()>& run);

}  // namespace kv
