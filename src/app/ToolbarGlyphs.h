// The pictures of the main window's tool bar buttons, drawn in code.
#pragma once
#include <QIcon>

namespace kv {

enum : int {
    kGlyphFunctions1 = 1, kGlyphFunctions2, kGlyphPolar, kGlyphDerivative, kGlyphIntegral, kGlyphAffine,
    kGlyphPolygon, kGlyphSolid, kGlyphCone, kGlyphConic, kGlyphCircleLine, kGlyphConstruction,
    kGlyphHypocycloid, kGlyphEquations, kGlyphStatistics, kGlyphNormal, kGlyphBinomial, kGlyphIntegral3D,
    kGlyphIntegral3DParam, kGlyphSurface, kGlyphSpaceCurve, kGlyphSelfbuild, kGlyphParabola, kGlyphSums,
    kGlyphDiagram, kGlyphHelp,
};

// A 20 x 20 picture for a button; an unknown number gives an empty icon.
QIcon ToolbarGlyph(int glyph);

}  // namespace kv
