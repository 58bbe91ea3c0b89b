/*
 * Decides from the open panel, the motion and the point counts how many of the twelve rows appear
 * and what they are called, and supplies the frame height and the parabola check. It touches no
 * widget or global state, so the results depend on the arguments alone.
 */
#include "topics/geometry/graph-topics/PolygonPointRows.h"

#include <cmath>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Reference points take the first rows and vertex numbering starts afresh after them: with "RP:"
// row 1 is RP, row 2 is P1 and row 12 is P11. At most twelve references fit the array.
void NameFrom(PolygonPointRows& rows, std::initializer_list<const char*> references) {
    int k = 0;
    for (const char* reference : references) rows.labels[static_cast<std::size_t>(k++)] = QString::fromLatin1(reference);
    for (int vertex = 1; k < 12; ++k, ++vertex)
        rows.labels[static_cast<std::size_t>(k)] = QStringLiteral("P") + IntToStr(vertex) + QStringLiteral(":");
}

// Both bounds are inclusive; a count outside them falls back to all twelve rows.
int Within(int count, int low, int high, int rows) { return count >= low && count <= high ? rows : 12; }

}  // namespace

PolygonPointRows PolygonPointRowsFor(PolygonPanel panel, PlaneMotion motion, int count, int pointCount) {
    PolygonPointRows rows;
    // Plain names first, so cases without reference points need not set any.
    NameFrom(rows, {});
    switch (panel) {
        case PolygonPanel::ParabolaThreePoints: rows.rows = Within(pointCount, 3, 5, pointCount); break;
        case PolygonPanel::VectorAddition: rows.rows = Within(pointCount, 1, 9, pointCount); break;
        case PolygonPanel::AffineMaps: rows.rows = Within(count, 3, 10, count); break;
        case PolygonPanel::PlaneMotions:
            switch (motion) {
                case PlaneMotion::Translation:
                case PlaneMotion::TranslationStretching: rows.rows = Within(count, 3, 10, count); break;
                case PlaneMotion::Rotation:
                case PlaneMotion::Similarity:
                    rows.rows = Within(count, 3, 10, count + 1);
                    NameFrom(rows, {"RP:"});
                    break;
                case PlaneMotion::CentralStretching:
                case PlaneMotion::PointReflection:
                    rows.rows = Within(count, 3, 10, count + 1);
                    NameFrom(rows, {"IP:"});
                    break;
                case PlaneMotion::ParallelStretching:
                    // Four reference points precede the vertices: 5 vertices give 9 rows, and the
                    // limit of 7 gives 11.
                    rows.rows = Within(count, 3, 7, count + 4);
                    NameFrom(rows, {"IP1:", "IP2:", "IP3:", "IP4:"});
                    rows.firstRowFixed = true;
                    break;
                case PlaneMotion::LineReflection:
                    rows.rows = Within(count, 3, 9, count + 2);
                    NameFrom(rows, {"IP1:", "IP2:"});
                    break;
            }
            break;
        case PolygonPanel::None: break;
    }
    return rows;
}

// Five rows give 177. The heights for one, two and twelve rows do not follow the formula, so they
// are tested first.
int PolygonPointBevelHeight(int rows) {
    if (rows <= 1) return 43;
    if (rows == 2) return 78;
    if (rows >= 12) return 397;
    return 17 + 32 * rows;
}

bool ParabolaAbscissasDistinct(double x1, double x2, double x3) {
    // Both lines are the product of the three differences, once multiplied out. The limit applies
    // to the product, so close values fail too: 0, 0.01 and 0.02 give 0.000002 in size and count
    // as not distinct.
    const double expanded = -x1 * x1 * x3 + x1 * x1 * x2 - x1 * x2 * x2 + x1 * x3 * x3 - x2 * x3 * x3 + x3 * x2 * x2;
    const double factored = (x1 * x1 + x3 * x2 - x1 * x2 - x1 * x3) * (x2 - x3);
    return !(std::fabs(expanded) < 1e-5 || std::fabs(factored) < 1e-5);
}

}  // namespace kv
