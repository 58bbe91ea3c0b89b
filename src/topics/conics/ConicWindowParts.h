// What the two conic-section windows share: their bold value labels, the
// fraction bars of the equations, the rows of captions and edits that form an
// equation, and the labels of the analysis at a position.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "topics/conics/ConicSectionMath.h"

class QWidget;

namespace kv {

class Form;
class Image;
class Label;
class MainMenu;
class MenuItem;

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

// The menus both conic windows end with: the layouts menu (its caption
// given) with "Graph - Layout &1" .. "&4", "&Print" with "Print preview",
// "Copy to clipboard" and "Print window", and "&Help".
struct ConicMenuTail {
    MenuItem *Layouts = nullptr, *Layout1 = nullptr, *Layout2 = nullptr, *Layout3 = nullptr, *Layout4 = nullptr;
    MenuItem *Print = nullptr, *Preview = nullptr, *Copy = nullptr, *PrintWindow = nullptr, *Help = nullptr;
    auto Items() const {
        return std::tuple(Layouts, Layout1, Layout2, Layout3, Layout4, Print, Preview, Copy, PrintWindow, Help);
    }
};

// Appends those menus to the form's menu and binds them: a layout applies
// itself and puts the window's style back, the preview (enabled while the
// conic-section sheet is registered) prints the sheet, the copy and print
// commands take the form, and help runs `help`.
ConicMenuTail AddConicMenuTail(Form& form, MainMenu* menu, const QString& layoutsCaption,
                               std::function<void(QObject*)> help);

// The curve parameter K of the handed-over conic runs from -pi to pi through
// the curve painter of parameter curves.
void SetConicParameterRange();

}  // namespace kv
