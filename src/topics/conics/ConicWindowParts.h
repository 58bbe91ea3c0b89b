// What the two conic-section windows share: their bold value labels, the
// fraction bars of the equations, the rows of captions and edits that form an
// equation, and the labels of the analysis at a position.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "topics/conics/ConicSectionMath.h"

class QWidget;

namespace kv {

class Image;
class Label;

// A hidden bold label for a result.
Label* ConicValueLabel(QWidget* parent, const char* name, QRect bounds);

// A horizontal line across the image on the face colour.
void DrawConicFractionBar(Image& image);

// One element of an equation row: a caption (with its text) or an edit.
struct ConicRowItem {
    QWidget* Widget;
    QString Text;    // a caption's text; empty for an edit
    int Raise = 0;   // exponents stand a little higher
};

// Places the items left to right at the given top and shows them.
void PlaceConicRow(int left, int top, const std::vector<ConicRowItem>& items);

// The result labels of the analysis: Label36 .. Label47 (tangents, normals,
// lengths, curvature, area, perimeter) and the two curve points.
struct ConicAnalysisLabels {
    const std::array<Label*, 12>& Values;
    Label* Point1;
    Label* Point2;
};

// Writes and shows the labels of an analysis that found a curve point
// (Regular, Vertex or VerticalNormal): the lines, lengths, curvature, the
// ellipse's area and perimeter, and the points "IP1 (" and "IP2 (" (the
// second only where it differs from the first). cx, cy: the centre.
void ShowConicAnalysis(const ConicAnalysisLabels& labels, const ConicAnalysis& analysis, double x0, double cx,
                       double cy, bool ellipse);

// Where the second point is hidden while the first is a point: point 2,
// tangent 2 and normal 2 show "-----".
void MarkMissingSecondPoint(const ConicAnalysisLabels& labels);

}  // namespace kv
