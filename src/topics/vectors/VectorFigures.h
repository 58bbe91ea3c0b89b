// The figures of "Perpendicular form", "Circle in vector form" and
// "Vectorial relation" on the graph window's object layer.
#pragma once
#include "topics/vectors/VectorFiguresMath.h"

namespace kv {

class Canvas;

struct VectorFigureOptions {
    bool points = true;        // Chb_Punkte
    bool coordinates = false;  // Chb_Koord ("Show angles" in the perpendicular form)
    bool texts = true;         // GraphShowText
};

void PaintPerpendicularForm(Canvas& layer, const PerpendicularFormFigure& figure, const VectorFigureOptions& options);
void PaintCircleVectorForm(Canvas& layer, const CircleVectorFigure& figure, const VectorFigureOptions& options);
void PaintVectorRelation(Canvas& layer, const VectorRelationFigure& figure, const VectorFigureOptions& options);

}  // namespace kv
