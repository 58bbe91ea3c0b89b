/*
 * Turns stored lattice points into a scene of segments running from each point to the origin, and
 * into a text listing of the same points. One type index selects entries in parallel tables of
 * names, points and size factors. BuildSpaceGrid takes the index from SolidIndex, fills the shared
 * SpaceGridSegments, sizes it and finishes the scene. ListSpaceGridPoints raises SpaceGridListing,
 * runs that same builder so that the sizing is skipped, formats the result and then clears flag
 * and array, so a scene has to be built again after a listing.
 */
#include "view3d/solids/SpaceGrids.h"

#include "platform/base/NumberText.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/PolyhedronVertices.h"

namespace kv {

// The position in this table is the type number that kGrids and kFactors share, so an entry moves
// in all three or in none. Items 6 and 8 carry the same text, so the index identifies a type and
// the name does not.
const std::array<const char16_t*, kSpaceGridTypeCount> kSpaceGridTypeNames{
    u"Hexagonal",
    u"Face centered cubic",
    u"Body centered cubic",
    u"Primitive cubic",
    u"B-Face-centered monoclinic",
    u"Simple monoclinic",
    u"Face centered orthorhombic",
    u"Primitive rhombohedral",
    u"Face centered orthorhombic",
    u"Body centered orthorhombic",
    u"Primitive orthorhombic",
    u"Body centered tetragonal",
    u"Primitive tetragonal",
    u"Triclinic",
};

namespace {

// The points as stored, three decimals in grid units; the corners of every
// cell are numbered P0, P0 + a, P0 + b, P0 + a + b, P0 + c, ... and the face
// centres follow them.
constexpr GridPoint kGrid0[] = {
     {-0.177, 0.102, -0.580}, {-0.403, -0.090, -0.407}, {-0.576, 0.009, -0.060}, {-0.523, 0.302, 0.113},
     {-0.297, 0.495, -0.060}, {-0.123, 0.395, -0.406}, {-0.350, 0.202, -0.233}, {0.523, -0.302, -0.113},
     {0.297, -0.495, 0.060}, {0.123, -0.395, 0.407}, {0.177, -0.102, 0.580}, {0.403, 0.090, 0.407},
     {0.577, -0.010, 0.060}, {0.350, -0.202, 0.233}};
// Eight corners, then six face centres in opposite pairs. Point 8 is the mean of corners 4 to 7,
// in X (-0.898 - 0.364 - 0.098 + 0.436) / 4 = -0.231, and point 9 is its mirror image through the
// origin.
constexpr GridPoint kGrid1[] = {
     {-0.436, -0.364, -0.729}, {0.098, 0.559, -0.729}, {0.364, -0.826, -0.195}, {0.898, 0.098, -0.195},
     {-0.898, -0.098, 0.195}, {-0.364, 0.826, 0.195}, {-0.098, -0.559, 0.729}, {0.436, 0.364, 0.729},
     {-0.231, 0.133, 0.462}, {0.231, -0.133, -0.462}, {0.400, -0.231, 0.267}, {-0.400, 0.231, -0.267},
     {0.267, 0.462, 0.000}, {-0.267, -0.462, 0.000}};
// The ninth point is the body centre. It is the origin itself, so both ends of its segment
// coincide.
constexpr GridPoint kGrid2[] = {
     {-0.436, -0.364, -0.729}, {0.098, 0.559, -0.729}, {0.364, -0.826, -0.195}, {0.898, 0.098, -0.195},
     {-0.898, -0.098, 0.195}, {-0.364, 0.826, 0.195}, {-0.098, -0.559, 0.729}, {0.436, 0.364, 0.729},
     {0.000, 0.000, 0.000}};
constexpr GridPoint kGrid3[] = {
     {-0.436, -0.364, -0.726}, {0.098, 0.559, -0.726}, {0.364, -0.826, -0.195}, {0.898, 0.098, -0.195},
     {-0.898, -0.098, 0.195}, {-0.364, 0.826, 0.195}, {-0.098, -0.559, 0.729}, {0.436, 0.363, 0.729}};
// Two face centres follow the corners: point 8 for corners 4 to 7 and point 9 for corners 0 to 3,
// in X (-0.330 + 0.203 + 0.057 + 0.590) / 4 = 0.130.
constexpr GridPoint kGrid4[] = {
     {-0.330, -0.425, -0.273}, {0.203, 0.498, -0.273}, {0.057, -0.648, -0.246}, {0.590, 0.275, -0.246},
     {-0.676, -0.225, 0.420}, {-0.143, 0.698, 0.420}, {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446},
     {-0.217, 0.125, 0.433}, {0.130, -0.075, -0.260}};
constexpr GridPoint kGrid5[] = {
     {-0.330, -0.425, -0.273}, {0.203, 0.498, -0.273}, {0.057, -0.648, -0.246}, {0.590, 0.275, -0.246},
     {-0.676, -0.225, 0.420}, {-0.143, 0.698, 0.420}, {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446}};
constexpr GridPoint kGrid6[] = {
     {-0.243, -0.475, -0.446}, {0.290, 0.448, -0.446}, {0.057, -0.648, -0.246}, {0.590, 0.275, -0.246},
     {-0.590, -0.275, 0.246}, {-0.057, 0.648, 0.246}, {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446},
     {-0.173, 0.100, 0.346}, {0.173, -0.100, -0.346}};
constexpr GridPoint kGrid7[] = {
     {-0.243, -0.475, -0.446}, {0.290, 0.448, -0.446}, {0.057, -0.648, -0.246}, {0.590, 0.275, -0.246},
     {-0.590, -0.275, 0.246}, {-0.057, 0.648, 0.246}, {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446}};
constexpr GridPoint kGrid8[] = {
     {-0.243, -0.475, -0.446}, {0.290, 0.448, -0.446}, {0.057, -0.648, -0.246}, {0.590, 0.275, -0.246},
     {-0.590, -0.275, 0.246}, {-0.057, 0.648, 0.246}, {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446},
     {-0.173, 0.100, 0.346}, {0.173, -0.100, -0.346}, {0.150, -0.087, 0.100}, {-0.150, 0.087, -0.100},
     {0.267, 0.462, 0.000}, {-0.267, -0.462, 0.000}};
constexpr GridPoint kGrid9[] = {
     {-0.243, -0.475, -0.446}, {0.290, 0.448, -0.446}, {0.057, -0.648, -0.246}, {0.590, 0.275, -0.246},
     {-0.590, -0.275, 0.246}, {-0.057, 0.648, 0.246}, {-0.290, -0.448, 0.446}, {0.243, 0.475, 0.446},
     {0.000, 0.000, 0.000}};
constexpr GridPoint kGrid10[] = {
     {-0.048, 0.028, -0.571}, {-0.297, -0.137, -0.340}, {-0.088, 0.359, -0.224}, {-0.337, 0.194, 0.007},
     {0.308, -0.178, 0.051}, {0.059, -0.342, 0.282}, {0.268, 0.153, 0.398}, {0.019, -0.011, 0.629}};
constexpr GridPoint kGrid11[] = {
     {-0.460, -0.504, -0.546}, {0.207, 0.651, -0.546}, {0.140, -0.851, -0.146}, {0.807, 0.304, -0.146},
     {-0.807, -0.304, 0.146}, {-0.140, 0.851, 0.146}, {-0.207, -0.651, 0.546}, {0.461, 0.504, 0.546},
     {0.000, 0.000, 0.000}};
constexpr GridPoint kGrid12[] = {
     {-0.460, -0.504, -0.546}, {0.207, 0.651, -0.546}, {0.140, -0.851, -0.146}, {0.807, 0.304, -0.146},
     {-0.807, -0.304, 0.146}, {-0.140, 0.851, 0.146}, {-0.207, -0.651, 0.546}, {0.460, 0.504, 0.546}};
constexpr GridPoint kGrid13[] = {
     {-0.230, -0.483, -0.207}, {0.203, 0.498, -0.273}, {0.157, -0.706, -0.180}, {0.590, 0.275, -0.246},
     {-0.576, -0.283, 0.486}, {-0.143, 0.698, 0.420}, {-0.190, -0.506, 0.513}, {0.243, 0.475, 0.446}};

// Each span carries its own length, between 8 and 14 points, so the builder needs no table of
// counts.
constexpr std::span<const GridPoint> kGrids[kSpaceGridTypeCount] = {
    kGrid0, kGrid1, kGrid2, kGrid3, kGrid4, kGrid5, kGrid6, kGrid7, kGrid8, kGrid9, kGrid10, kGrid11, kGrid12, kGrid13};
constexpr double kFactors[kSpaceGridTypeCount] = {1.5, 1.0, 1.0, 1.0, 1.3, 1.3, 1.4, 1.4, 1.4, 1.4, 1.4, 1.0, 1.0, 1.4};

}  // namespace

std::span<const GridPoint> SpaceGridPoints(int type) {
    // The empty span lets a caller loop without testing the type first; a valid span views static
    // data and does not expire.
    if (type < 0 || type >= kSpaceGridTypeCount) return {};
    return kGrids[type];
}

double SpaceGridFactor(int type) {
    if (type < 0 || type >= kSpaceGridTypeCount) return 1.0;
    return kFactors[type];
}

void BuildSpaceGrid(const ScenePicture& PaintBox, int StretchPosition) {
    BeginSceneBuild();
    long double factor = 1.0L;
    if (SolidIndex < kSpaceGridTypeCount) {
        factor = SpaceGridFactor(SolidIndex);
        const std::span<const GridPoint> points = SpaceGridPoints(SolidIndex);
        // One element more than there are points, for the spare: type 2 has 9 points and gets 10
        // elements. The assign also drops what an earlier grid left.
        SpaceGridSegments.assign(points.size() + 1, TSegment3D{});
        for (const GridPoint& p : points) AppendSegment(SpaceGridSegments, p.X, p.Y, p.Z, 0, 0, 0);
    }
    // A listing skips this step and the WorldFactor step below, so the table values reach the text
    // unchanged.
    if (SpaceGridListing != 1) {
        for (TSegment3D& s : SpaceGridSegments) {
            // The product is formed in long double and rounded to double once. With position 50
            // and type 0 (factor 1.5), X = -0.177 becomes 50 * -0.177 / 100 * 1.5 = -0.13275.
            for (double* c : {&s.X1, &s.Y1, &s.Z1, &s.X2, &s.Y2, &s.Z2})
                *c = static_cast<double>(static_cast<long double>(StretchPosition) * *c / 100 * factor);
        }
    }
    BuildRotationTables();
    if (SpaceGridListing != 1) ScaleSegments(SpaceGridSegments, WorldFactor);
    // the rotation tables are built above; the rest of the finish without scaling
    FinishSceneBuild(PaintBox, {});
}

QStringList ListSpaceGridPoints(const ScenePicture& PaintBox, int type) {
    SpaceGridListing = 1;
    QStringList lines{QStringLiteral("Points\tX\tY\tZ"), QString()};
    // The builder reads its type from SolidIndex, so the listing overwrites it and leaves it set
    // to the listed type.
    SolidIndex = static_cast<std::uint8_t>(type);
    // The position 100 has no effect here, because listing mode bypasses the stretch.
    BuildSpaceGrid(PaintBox, 100);
    const auto fixed = [](double v) { return FloatToStrF(static_cast<long double>(v), ffFixed, 12, 3); };
    // Stops before the spare. Writing k + 1 < size rather than k < size - 1 keeps an empty array
    // from wrapping the unsigned size.
    for (std::size_t k = 0; k + 1 < SpaceGridSegments.size(); ++k) {
        const TSegment3D& s = SpaceGridSegments[k];
        // The two lines already present are subtracted, so numbering starts at 0: the first point
        // is added when the size is 2.
        lines << QStringLiteral("Point ") + IntToStr(lines.size() - 2) + QStringLiteral(" :\t") + fixed(s.X1) +
                     QStringLiteral("\t") + fixed(s.Y1) + QStringLiteral("\t") + fixed(s.Z1);
    }
    // Without this reset the next BuildSpaceGrid would leave its scene unsized.
    SpaceGridListing = 0;
    SpaceGridSegments.clear();
    return lines;
}

}  // namespace kv
