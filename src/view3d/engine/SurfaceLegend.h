// The formula lines the description block writes for the explicit-surface
// topic, centred below the middle of the picture in the surfaces' colours.
#pragma once
#include <QString>

namespace kv {

class SceneLegendPage;

// What the lines are made of, read from the topic form when the block is written.
struct ExplicitSurfaceLegendInput {
    QString Formula;             // the first formula edit
    QString Formula2;            // the second formula edit
    bool TwoSurfaces = false;    // SurfaceTwoSurfaces
    bool ParameterMode = false;  // z = f(p,x,y): the term is GraphFunctionTerm
};

// "Z1 = f(X,Y) = " and "Z2 = f(X,Y) = " as a block for two surfaces, else one
// line "Z = f(X,Y) = " or, with the parameter, "Z = f(P,X,Y) = " and the
// prepared term without its brackets.
void WriteExplicitSurfaceLegend(SceneLegendPage& Page, const ExplicitSurfaceLegendInput& Input);

}  // namespace kv
