// The construction pass of the illustration painter.
#include "objects2d/drawing/ConstructionPass.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The records 0..LastIndex of a kind's live array.
template <class R>
std::span<R> Records(std::vector<R>& live, std::int32_t last) {
    // The count is raised to at least 0 before the cast. A last index of -2 would otherwise become
    // a huge unsigned number, and min would then return the whole vector. With last 5 and four
    // records the result is 4.
    const std::size_t n = std::min(live.size(), static_cast<std::size_t>(std::max<std::int32_t>(last + 1, 0)));
    // The span refers to the vector's own storage, so writes reach the live records, and it is
    // valid only while the vector is not resized.
    return std::span<R>(live.data(), n);
}

// A series' element count as its arrays can hold it.
int SeriesCount(std::int32_t count) {
    // A negative count gives no pass, and 150 is cut to 101, so the highest index used is 100.
    return std::clamp<std::int32_t>(count, 0, 101);
}

// The records are packed: their fields are assigned directly, never bound to
// double references.
void CentreFromMainPoint(auto& r) {
    // Only the centre moves. The radius, angles and arc end points of the record are not touched
    // here.
    r.CentreX = r.MainPointX;
    r.CentreY = r.MainPointY;
}

// The counterpart of CentreFromMainPoint for the kinds placed by a single X and Y.
void AnchorFromMainPoint(auto& r) {
    r.X = r.MainPointX;
    r.Y = r.MainPointY;
}

// Picker 0 becomes the first point and picker 1 the second, so the direction of a line or an arrow
// is kept.
void TwoPickers(auto& g) {
    g.X1 = g.PickerX[0];
    g.Y1 = g.PickerY[0];
    g.X2 = g.PickerX[1];
    g.Y2 = g.PickerY[1];
}

// The corners of a triangle, and of a rectangle its fourth as well, from the
// side points.
void CornersFromSidePoints(auto& r) {
    // Side point k becomes corner k + 1, in record order; the order in which a rectangle's outline
    // is drawn is left to its painter.
    r.X1 = r.SidePointsX[0];
    r.Y1 = r.SidePointsY[0];
    r.X2 = r.SidePointsX[1];
    r.Y2 = r.SidePointsY[1];
    r.X3 = r.SidePointsX[2];
    r.Y3 = r.SidePointsY[2];
    // The test is made at compile time on the record type: a rectangle has X4 and gets the copy,
    // while for a triangle the branch is dropped and its missing fields cause no error.
    if constexpr (requires { r.X4; }) {
        r.X4 = r.SidePointsX[3];
        r.Y4 = r.SidePointsY[3];
    }
}

// --- coordinate values -----------------------------------------------------------------

QString Fixed3(long double v) {
    // The one place that sets the number format, shared by the coordinate pairs and the bounds of
    // the ranges.
    return FixedText(v, 12, 3);
}

QString CoordinateText(double x, double y) {
    return Fixed3(x) + QStringLiteral(" / ") + Fixed3(y);
}

// The offset is in pixels and is added before rounding, so a text keeps its distance from the
// point at every zoom. The value must be finite, as an infinity or NaN has no integer pixel.
int PixelX(double x, int dx) {
    return static_cast<int>(Round(ObjectPixelX(x) + dx));
}

// A positive offset moves the text down the screen, a negative one up: -22 stands above the point,
// 10 below it.
int PixelY(double y, int dy) {
    return static_cast<int>(Round(ObjectPixelY(y) + dy));
}

// The text (x, y) at (PixelX(x) + dx, PixelY(y) + dy).
void CoordinateAt(Canvas& layer, double x, double y, int dx, int dy) {
    // One coordinate that is not finite is enough to drop the whole text, because no pixel
    // position can be computed for it.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    layer.TextOut(PixelX(x, dx), PixelY(y, dy), CoordinateText(x, y));
}

// Hidden must be exactly 0. After that either switch is enough: the record's own flag or the
// global one for all objects.
template <class R>
bool ShowsCoordinates(const R& r) {
    return r.Hidden == 0 && (r.ShowCoordinates != 0 || ShowAllCoordinates != 0);
}

// Writes the coordinate texts of every shown record of a kind.
template <class R, class F>
void CoordinatesOf(Canvas& layer, std::vector<R>& live, std::int32_t last, F texts) {
    for (R& r : Records(live, last)) {
        if (!ShowsCoordinates(r)) continue;
        // Bold is switched on for each shown record and off again after its texts, so the texts
        // callable need not care about the font.
        layer.Font.Style |= fsBold;
        texts(r);
        // The mask clears only the bold bit and leaves the other styles as they are.
        layer.Font.Style &= static_cast<FontStyles>(~fsBold);
    }
}

// Each kind hands CoordinatesOf a callable that knows where its defining points lie, and kinds
// with the same record type and layout share one. The positions come mostly from the pickers.
// ObjectsPKT, ObjectsTEE and ObjectsTME follow their pickers too but get no coordinate text here.
void WriteCoordinates(Canvas& layer) {
    // The clear brush leaves the drawing visible behind the texts.
    layer.Brush.SetStyle(BrushStyle::Clear);
    auto circle = [&layer](TKreis& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 0, -22);
        // The offset alternates with the index: side points 0 and 2 get their text at (5, 10),
        // right and below, side points 1 and 3 at (15, -5), right and slightly above.
        for (int k = 0; k < 4; ++k)
            CoordinateAt(layer, r.SidePointsX[k], r.SidePointsY[k], k % 2 == 0 ? 5 : 15, k % 2 == 0 ? 10 : -5);
    };
    CoordinatesOf(layer, ObjectsKRE, LastIndexKRE, circle);
    CoordinatesOf(layer, ObjectsKKO, LastIndexKKO, circle);
    CoordinatesOf(layer, ObjectsKDP, LastIndexKDP, circle);
    CoordinatesOf(layer, ObjectsKRV, LastIndexKRV, circle);
    auto twoPoints = [&layer](TGerade& r) {
        CoordinateAt(layer, r.PickerX[0], r.PickerY[0], 15, -5);
        CoordinateAt(layer, r.PickerX[1], r.PickerY[1], 15, -5);
    };
    CoordinatesOf(layer, ObjectsGPE, LastIndexGPE, twoPoints);
    CoordinatesOf(layer, ObjectsGTE, LastIndexGTE, twoPoints);
    // A horizontal line keeps its y where the others keep x.
    CoordinatesOf(layer, ObjectsGHE, LastIndexGHE,
                  [&layer](TGerade& r) { CoordinateAt(layer, r.PickerY[0], r.PickerX[0], 15, -5); });
    CoordinatesOf(layer, ObjectsGVE, LastIndexGVE,
                  [&layer](TGerade& r) { CoordinateAt(layer, r.PickerX[0], r.PickerY[0], 15, -5); });
    CoordinatesOf(layer, ObjectsGSE, LastIndexGSE, twoPoints);
    auto arrow = [&layer](TPfeil& r) {
        CoordinateAt(layer, r.PickerX[0], r.PickerY[0], 15, -5);
        CoordinateAt(layer, r.PickerX[1], r.PickerY[1], 15, -5);
    };
    CoordinatesOf(layer, ObjectsSTR, LastIndexSTR, arrow);
    CoordinatesOf(layer, ObjectsREC, LastIndexREC, [&layer](TRechteck& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 0, -22);
        // Each side point supplies one coordinate and the main point the other: 0 and 2 give x, 1
        // and 3 give y. With the main point (2, 3) and side point 0 at x = 5, the text shows 5 and
        // 3. The values are thus those of points on the axes through the centre, not of the
        // corners.
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0) CoordinateAt(layer, r.SidePointsX[k], r.MainPointY, 5, 10);
            else CoordinateAt(layer, r.MainPointX, r.SidePointsY[k], 15, -5);
        }
    });
    CoordinatesOf(layer, ObjectsDRE, LastIndexDRE, [&layer](TDreieck& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 0, -22);
        for (int k = 0; k < 3; ++k) CoordinateAt(layer, r.SidePointsX[k], r.SidePointsY[k], 5, 10);
    });
    CoordinatesOf(layer, ObjectsVIE, LastIndexVIE, [&layer](TVieleck& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 0, -22);
        for (int k = 0; k < 4; ++k) CoordinateAt(layer, r.SidePointsX[k], r.SidePointsY[k], 5, 10);
    });
    // Shared by ObjectsKRA and ObjectsKRB, which hold the same record type. ObjectsKRS has a type
    // of its own, so its callable repeats the same rules.
    auto section = [&layer](TKreisAusschnitt& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 15, -5);
        // The side points are written only for an object that is not turned; with any other angle
        // the main point alone gets a text.
        if (r.RotationAngle == 0)
            for (int k = 0; k < 2; ++k) CoordinateAt(layer, r.SidePointsX[k], r.SidePointsY[k], 15, -5);
    };
    CoordinatesOf(layer, ObjectsKRA, LastIndexKRA, section);
    CoordinatesOf(layer, ObjectsKRS, LastIndexKRS, [&layer](TKreisAbschnitt& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 15, -5);
        if (r.RotationAngle == 0)
            for (int k = 0; k < 2; ++k) CoordinateAt(layer, r.SidePointsX[k], r.SidePointsY[k], 15, -5);
    });
    CoordinatesOf(layer, ObjectsKRB, LastIndexKRB, section);
    CoordinatesOf(layer, ObjectsELL, LastIndexELL, [&layer](TEllipse& r) {
        CoordinateAt(layer, r.MainPointX, r.MainPointY, 15, -5);
        // The vertices are read from the record's geometry, which MoveObjectsToPickers does not
        // write; only the main point above is a picker.
        CoordinateAt(layer, r.Vertex4X, r.Vertex4Y, 15, -5);
        CoordinateAt(layer, r.Vertex3X, r.Vertex3Y, 15, -5);
        CoordinateAt(layer, r.Vertex1X, r.Vertex1Y, 15, -5);
        CoordinateAt(layer, r.Vertex2X, r.Vertex2Y, 15, -5);
    });
    CoordinatesOf(layer, ObjectsPFE, LastIndexPFE, arrow);
    CoordinatesOf(layer, ObjectsPFD, LastIndexPFD, arrow);
    CoordinatesOf(layer, ObjectsLFO, LastIndexLFO, [&layer](TLinienfolge& r) {
        // LastSegmentIndex is an index, so 1 is added to get a count: -1 gives no segment, 2 gives
        // three. CountOfPoints in the point series below is already a count and is used as it
        // stands.
        for (int j = 0; j < SeriesCount(r.LastSegmentIndex + 1); ++j) {
            CoordinateAt(layer, r.StartPickerX[j], r.StartPickerY[j], 10, 0);
            CoordinateAt(layer, r.EndPickerX[j], r.EndPickerY[j], 10, 0);
        }
    });
    CoordinatesOf(layer, ObjectsPOL, LastIndexPOL, [&layer](TPoly& r) {
        for (int j = 0; j < SeriesCount(r.CountOfPoints); ++j)
            CoordinateAt(layer, r.PointPickerX[j], r.PointPickerY[j], 10, 0);
    });
    CoordinatesOf(layer, ObjectsPLY, LastIndexPLY, [&layer](TPolygon& r) {
        for (int j = 0; j < SeriesCount(r.CountOfPoints); ++j)
            CoordinateAt(layer, r.PointPickerX[j], r.PointPickerY[j], 10, 0);
    });
    CoordinatesOf(layer, ObjectsPUF, LastIndexPUF, [&layer](TPunktFolge& r) {
        for (int j = 0; j < SeriesCount(r.CountOfPoints); ++j)
            CoordinateAt(layer, r.PointPickerX[j], r.PointPickerY[j], 10, 0);
    });
    CoordinatesOf(layer, ObjectsPFO, LastIndexPFO, [&layer](TPfeilfolge& r) {
        for (int j = 0; j < SeriesCount(r.LastSegmentIndex + 1); ++j) {
            CoordinateAt(layer, r.StartPickerX[j], r.StartPickerY[j], 10, 0);
            CoordinateAt(layer, r.EndPickerX[j], r.EndPickerY[j], 10, 0);
        }
    });
    // A range shows only the values that bound it.
    auto range = [&layer](const TBereich& r, double first, double second) {
        // Both texts stand 15 pixels to the right of and above their picker. The caller chooses
        // the value, while the position always uses both picker coordinates.
        layer.TextOut(PixelX(r.PickerX[0], 15), PixelY(r.PickerY[0], -15), Fixed3(first));
        layer.TextOut(PixelX(r.PickerX[1], 15), PixelY(r.PickerY[1], -15), Fixed3(second));
    };
    // ObjectsBHO is bounded by two y values and ObjectsBVE by two x values, so each passes only
    // that coordinate of its two pickers.
    CoordinatesOf(layer, ObjectsBHO, LastIndexBHO, [&range](TBereich& r) { range(r, r.PickerY[0], r.PickerY[1]); });
    CoordinatesOf(layer, ObjectsBVE, LastIndexBVE, [&range](TBereich& r) { range(r, r.PickerX[0], r.PickerX[1]); });
}

}  // namespace

// The copy goes one way, from pickers to geometry, and reads nothing but the record's own fields.
// The order of the kinds therefore does not matter, and a second run without picker changes gives
// the same result.
void MoveObjectsToPickers() {
    for (TKreisAbschnitt& r : Records(ObjectsKRS, LastIndexKRS)) CentreFromMainPoint(r);
    for (auto* kind : {&ObjectsKRA, &ObjectsKRB}) {
        // Both lists have the same type, so the address of the vector decides which last index
        // belongs to it. A further kind in this loop needs its own case here.
        const std::int32_t last = kind == &ObjectsKRA ? LastIndexKRA : LastIndexKRB;
        for (TKreisAusschnitt& r : Records(*kind, last)) CentreFromMainPoint(r);
    }
    for (TEllipse& r : Records(ObjectsELL, LastIndexELL)) {
        CentreFromMainPoint(r);
        // The half axes can be read from one coordinate each only while the ellipse lies parallel
        // to the axes; a turned one keeps its stored values. With the main point (2, 1), side
        // point 0 at x = -3 and side point 1 at y = 4, A becomes 5 and B becomes 3.
        if (r.RotationAngle == 0) {
            r.HalfAxisA = std::abs(r.SidePointsX[0] - r.MainPointX);
            r.HalfAxisB = std::abs(r.SidePointsY[1] - r.MainPointY);
        }
    }
    // Each vector is paired with its own last index, so the loop cannot mix up the kinds. The
    // index is copied here, which is enough because nothing in this function changes it.
    const std::pair<std::vector<TKreis>*, std::int32_t> circles[] = {
        {&ObjectsKRE, LastIndexKRE}, {&ObjectsKKO, LastIndexKKO}, {&ObjectsKRV, LastIndexKRV}, {&ObjectsKDP, LastIndexKDP}};
    for (const auto& [kind, last] : circles) {
        for (TKreis& r : Records(*kind, last)) CentreFromMainPoint(r);
    }
    // Only the centre follows the picker for this kind; the side points are not copied into
    // corners as they are for rectangles and triangles.
    for (TVieleck& r : Records(ObjectsVIE, LastIndexVIE)) CentreFromMainPoint(r);
    for (TRechteck& r : Records(ObjectsREC, LastIndexREC)) CornersFromSidePoints(r);
    for (TDreieck& r : Records(ObjectsDRE, LastIndexDRE)) CornersFromSidePoints(r);
    for (TGerade& r : Records(ObjectsGSE, LastIndexGSE)) TwoPickers(r);
    const std::pair<std::vector<TPfeil>*, std::int32_t> arrows[] = {
        {&ObjectsSTR, LastIndexSTR}, {&ObjectsPFE, LastIndexPFE}, {&ObjectsPFD, LastIndexPFD}};
    for (const auto& [kind, last] : arrows) {
        for (TPfeil& r : Records(*kind, last)) TwoPickers(r);
    }
    for (TLinienfolge& r : Records(ObjectsLFO, LastIndexLFO)) {
        // The same bound as in WriteCoordinates, so exactly the segments that can get a coordinate
        // text are moved.
        for (int j = 0; j < SeriesCount(r.LastSegmentIndex + 1); ++j) {
            r.X1[j] = r.StartPickerX[j];
            r.Y1[j] = r.StartPickerY[j];
            r.X2[j] = r.EndPickerX[j];
            r.Y2[j] = r.EndPickerY[j];
        }
    }
    for (TPfeilfolge& r : Records(ObjectsPFO, LastIndexPFO)) {
        for (int j = 0; j < SeriesCount(r.LastSegmentIndex + 1); ++j) {
            r.X1[j] = r.StartPickerX[j];
            r.Y1[j] = r.StartPickerY[j];
            r.X2[j] = r.EndPickerX[j];
            r.Y2[j] = r.EndPickerY[j];
        }
    }
    for (TPoly& r : Records(ObjectsPOL, LastIndexPOL)) {
        for (int j = 0; j < SeriesCount(r.CountOfPoints); ++j) {
            r.PointsX[j] = r.PointPickerX[j];
            r.PointsY[j] = r.PointPickerY[j];
        }
    }
    for (TPolygon& r : Records(ObjectsPLY, LastIndexPLY)) {
        for (int j = 0; j < SeriesCount(r.CountOfPoints); ++j) {
            r.PointsX[j] = r.PointPickerX[j];
            r.PointsY[j] = r.PointPickerY[j];
        }
    }
    for (TPunktFolge& r : Records(ObjectsPUF, LastIndexPUF)) {
        for (int j = 0; j < SeriesCount(r.CountOfPoints); ++j) {
            r.PointsX[j] = r.PointPickerX[j];
            r.PointsY[j] = r.PointPickerY[j];
        }
    }
    for (TPunkt& r : Records(ObjectsPKT, LastIndexPKT)) AnchorFromMainPoint(r);
    for (TTextzeile& r : Records(ObjectsTEE, LastIndexTEE)) AnchorFromMainPoint(r);
    for (TTextfeld& r : Records(ObjectsTME, LastIndexTME)) AnchorFromMainPoint(r);
    for (auto* kind : {&ObjectsGHE, &ObjectsGVE}) {
        const std::int32_t last = kind == &ObjectsGHE ? LastIndexGHE : LastIndexGVE;
        for (TGerade& r : Records(*kind, last)) {
            // One point fixes such a line, so X2 and Y2 stay untouched. For ObjectsGHE the first
            // picker value is the line's y, and X1 takes it over in that role.
            r.X1 = r.PickerX[0];
            r.Y1 = r.PickerY[0];
        }
    }
    for (auto* kind : {&ObjectsBHO, &ObjectsBVE}) {
        const std::int32_t last = kind == &ObjectsBHO ? LastIndexBHO : LastIndexBVE;
        for (TBereich& r : Records(*kind, last)) {
            r.X1 = r.PickerX[0];
            r.Y1 = r.PickerY[0];
            r.X2 = r.PickerX[1];
            r.Y2 = r.PickerY[1];
        }
    }
    for (auto* kind : {&ObjectsGPE, &ObjectsGTE}) {
        const std::int32_t last = kind == &ObjectsGPE ? LastIndexGPE : LastIndexGTE;
        for (TGerade& r : Records(*kind, last)) TwoPickers(r);
    }
}

void PaintConstruction(Canvas& layer) {
    // Has to come first: the painters read the geometry fields, so drawing before this step would
    // show the objects at their old places.
    MoveObjectsToPickers();
    // The six label lists exist only while objects and point labels are drawn. Each pass starts
    // with empty ones, and the assignment frees any list still held from before.
    LabelListX = std::make_unique<QStringList>();
    LabelListY = std::make_unique<QStringList>();
    LabelListText = std::make_unique<QStringList>();
    MergedLabelX = std::make_unique<QStringList>();
    MergedLabelY = std::make_unique<QStringList>();
    MergedLabelText = std::make_unique<QStringList>();
    DrawObjects(layer);
    // Follows the drawing of all objects, so that the queued labels are complete and their texts
    // lie over the shapes.
    DrawPointLabels(layer);
    // From here on the list pointers are null, so anything that uses the lists must stay above
    // this line.
    LabelListX.reset();
    LabelListY.reset();
    LabelListText.reset();
    MergedLabelX.reset();
    MergedLabelY.reset();
    MergedLabelText.reset();
    // Needs none of the label lists and runs last, so the coordinate values lie on top of shapes
    // and labels.
    WriteCoordinates(layer);
}

}  // namespace kv
