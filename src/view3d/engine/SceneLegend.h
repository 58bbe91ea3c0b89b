// The description block that every line renderer writes into the 3D picture
// as its last step: formulas, points and results of the open topics.
//
// The engine cannot see the topic windows, so each topic's block is a writer
// set into its slot by the code that owns the topic. The slots are visited in
// the fixed order of the enumeration; a writer first tests whether its topic
// is open and writes nothing when it is not.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/gfx/Color.h"

namespace kv {

class Bitmap;
class Canvas;

enum class SceneLegendSlot : std::uint8_t {
    // Font size 8, bold; written only when Graph3DShowFunctionTerm is set.
    LinesTwoPoint,          // lines in 2-point form
    LinesPointDirection,    // lines in point-direction form
    Planes,                 // plane topics with the plane details
    TwoPlanes,              // two-plane topics; may end the whole call
    SphereLine,             // sphere and straight line
    SpherePlane,            // sphere and plane
    SphereSphere,           // two spheres
    SpaceFigures,           // triangle, pyramid, parallelepiped
    // Font size 10, bold; written only when Graph3DShowFunctionTerm is set.
    ExplicitSurfaces,
    SecondOrderSurfaces,
    ParametricSurfaces,
    ImplicitFunctions,
    ParametricCurves,
    CurveFamilies,
    Integrals,
    // Written for scene kind 114 whatever Graph3DShowFunctionTerm says.
    RotationParaboloid,
    Count
};

// One line of a centred block: its text, colour and offset below the middle.
struct SceneLegendLine {
    QString Text;
    TColor Color = 0;
    int Offset = 0;
};

// The picture a writer works on, with the layout rules shared by all blocks.
class SceneLegendPage {
public:
    explicit SceneLegendPage(Bitmap& bitmap);
    kv::Canvas& Canvas();
    double CentreX() const { return centreX_; }   // width / 2, read once per call
    int Height() const;                          // read anew for every centred line

    // One line centred on its own width at round(H / 2) + offset.
    void WriteCentred(const QString& text, int offset);
    // Lines starting at one x: XC - wmax / 2 with wmax the widest line's width.
    void WriteCentredBlock(std::span<const SceneLegendLine> lines);
    // Lines starting at one x: XC - w1 / 2 with w1 the first line's width.
    void WriteAlignedOnFirst(std::span<const SceneLegendLine> lines);
    // A header at (x, y - 15), underlined from (x, y) to (x + length, y) in white.
    void WriteUnderlinedHeader(int x, int y, const QString& text, int length);

private:
    Bitmap& bitmap_;
    double centreX_ = 0;
};

// A topic's block. Returns false to end the description at once (nothing
// further is written and the font is left as it is).
using SceneLegendWriter = std::function<bool(SceneLegendPage&)>;

// Sets (or with an empty writer clears) the writer of a slot.
void SetSceneLegendWriter(SceneLegendSlot slot, SceneLegendWriter writer);

// Writes the description block on the bitmap's canvas. Afterwards the font
// is size 8 and not bold (unless a writer ended the call early).
void DrawSceneLegend(Bitmap& Bitmap);

}  // namespace kv
