// The figures of "Vector addition in plane" (a chain of vectors through the
// topic points with the resultant) and "Resultant" (two vectors from the
// origin, their sum and the parallelogram) on the graph window's object layer.
#pragma once

namespace kv {

class Canvas;

struct VectorChainSettings {
    bool auxLines = true;     // "Aux. lines": component arrows and guide lines
    bool points = false;      // "Points"
    bool coordinates = false; // "Coordinates"
};

struct ResultantSettings {
    bool points = true;       // "Mark points"
    bool coordinates = true;  // "Coordinates"
};

// Both figures draw through the topic points P1..P(PointCount).
void PaintVectorChain(Canvas& c, const VectorChainSettings& s);
void PaintResultant(Canvas& c, const ResultantSettings& s);

}  // namespace kv
