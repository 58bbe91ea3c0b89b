/*
 * Turns one object, or its whole derivation, into lines of text. AnalysisLines maps the code to a
 * kind, finds its heading in a fixed table and asks AnalysisMembers for the indices to list, the
 * object first. It walks those indices backwards, so the text runs from the root to the object,
 * and between two members it writes the operation stored in the derived one. The record type
 * decides at compile time which data routine runs and where the operation parameters are found.
 */
#include "objects2d/analysis/ObjectAnalysis.h"

#include <algorithm>
#include <type_traits>

#include "objects2d/analysis/AnalysisText.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

// The index is written after each of the two texts and a bracket closes the line: index 3 of the
// first row gives "Object :  Triangle No. 3   (T-3)".
struct KindHeader {
    int Kind;
    const char* Header;
    const char* Code;
};

// The table is also the list of analysable kinds. A new row makes IsAnalysableKind true for its
// kind, which also makes ShowChainAlone drop the auxiliary lines of that kind.
const KindHeader kHeaders[] = {
    {kKindDRE, "Object :  Triangle No. ", "   (T-"},
    {kKindREC, "Object :  Rectangle No. ", "   (R-"},
    {kKindGSE, "Object :  Line No. ", "   (L-"},
    {kKindSTR, "Object :  Line segment No. ", "   (S-"},
    {kKindPFE, "Object :  Arrow No. ", "   (AR-"},
    {kKindPFD, "Object :  Double arrow No. ", "   (DA-"},
    {kKindPKT, "Object :  Point No. ", "   (P-"},
    {kKindKRA, "Object :  Circular section No. ", "   (CS-"},
    {kKindKRS, "Object :  Circle segment No. ", "   (CG-"},
    {kKindKRB, "Object :  Circle arc No. ", "   (CA-"},
    {kKindELL, "Object :  Ellipse No. ", "   (E-"},
    {kKindVIE, "Object :  Polygon No. ", "   (PG-"},
    {kKindKRE, "Object :  Circle No. ", "   (CM-"},
    {kKindKRV, "Object :  Circle (vect.) No. ", "   (CV-"},
    {kKindKKO, "Object :  Circle (coord.) No. ", "   (CC-"},
    {kKindKDP, "Object :  Circle (3 Pt.) No. ", "   (CP-"},
    {kKindLFO, "Object :  Series of lines No. ", "   (SL-"},
    {kKindPFO, "Object :  Series of arrows No. ", "   (SA-"},
    {kKindPLY, "Object :  Polygon No. ", "   (PO-"},
    {kKindPOL, "Object :  Polyline No. ", "   (PL-"},
    {kKindPUF, "Object :  Series of points No. ", "   (PS-"},
};

// The pointer refers to the static table, so it stays valid and needs no release; null means the
// kind has no row.
const KindHeader* HeaderOf(int kind) {
    for (const KindHeader& h : kHeaders)
        if (h.Kind == kind) return &h;
    return nullptr;
}

// The parameters an operation stored in a record. The record types keep them
// in different places; the offsets are those of the object files.
struct OperationValues {
    double Dx = 0, Dy = 0;
    double RotationAngle = 0;
    double StretchFactor = 0;
    double SimilarityFactor = 0, SimilarityAngle = 0;
    double ShearX = 0, ShearY = 0;
};

// The branch order matters: rectangles have an OperationAngle too, so they must be caught before
// the general test for that field, which would read their factors from the wrong slots.
template <class R>
OperationValues OperationValuesOf(const R& r) {
    OperationValues v;
    v.Dx = r.OperationParams[0];
    v.Dy = r.OperationParams[1];
    if constexpr (std::is_same_v<R, TKreis>) {
        v.SimilarityFactor = r.OperationParams[2];
        v.SimilarityAngle = r.OperationParams[3];
        v.ShearX = r.OperationParams[4];
        v.ShearY = r.OperationParams[5];
        v.StretchFactor = r.StretchFactor;
        v.RotationAngle = r.RotationAngle;
    } else if constexpr (std::is_same_v<R, TRechteck>) {
        // Parameter 2 is the rectangle's own turn.
        v.StretchFactor = r.OperationParams[3];
        v.SimilarityFactor = r.OperationParams[4];
        v.ShearX = r.OperationParams[6];
        v.ShearY = r.OperationParams[7];
        // One stored angle serves rotation and similarity alike; the operation code decides which
        // of the two is printed.
        v.RotationAngle = v.SimilarityAngle = r.OperationAngle;
    } else if constexpr (requires { r.OperationAngle; }) {
        // Sections, arcs, segments, ellipses and regular polygons.
        v.StretchFactor = r.OperationParams[2];
        v.SimilarityFactor = r.OperationParams[3];
        v.ShearX = r.OperationParams[5];
        v.ShearY = r.OperationParams[6];
        v.RotationAngle = v.SimilarityAngle = r.OperationAngle;
    } else {
        // Without a separate angle field both angles sit in the array. Slot 2 is the rotation
        // angle here, so the stretch factor is in slot 3, not in slot 2 as in the branch above.
        v.RotationAngle = r.OperationParams[2];
        v.StretchFactor = r.OperationParams[3];
        v.SimilarityFactor = r.OperationParams[4];
        v.SimilarityAngle = r.OperationParams[5];
        v.ShearX = r.OperationParams[6];
        v.ShearY = r.OperationParams[7];
    }
    return v;
}

// The line of the operation that made record r; none for an object made by
// its dialog or an unknown code.
template <class R>
    requires requires(const R& r) { r.OperationCode; r.OperationParams; r.SimilarityPointX; }
// The constraint makes this overload win for records that have the operation fields; other types
// fall to the empty overload below, so AnalysisLines can call it for any record.
void AppendOperationLine(QStringList& out, int kind, const R& r) {
    // The code is compared as a whole, so "DS" matches neither "D" nor "S" and the order of the
    // tests does not matter.
    const QString code = r.OperationCode.Value();
    const OperationValues v = OperationValuesOf(r);
    const QString op = QStringLiteral("Operation :   ");
    if (code == QLatin1String("V"))
        out << op + QStringLiteral("Translation by dx = ") + Num(v.Dx) + QStringLiteral(" and dy = ") + Num(v.Dy);
    else if (code == QLatin1String("D"))
        out << op + QStringLiteral("Rotation about point P ") + PointText(r.RotationPointX, r.RotationPointY) +
                   QStringLiteral("  Rotation angle alpha = ") + Num(v.RotationAngle) + QStringLiteral(" °");
    else if (code == QLatin1String("P"))
        out << op + QStringLiteral("Point reflection at point P ") + PointText(r.ReflectionPointX, r.ReflectionPointY);
    else if (code == QLatin1String("G"))
        out << op + QStringLiteral("Line reflection at line through P1 ") +
                   PointText(r.LinePoint1X, r.LinePoint1Y) + QStringLiteral("   and  P2 ") +
                   PointText(r.LinePoint2X, r.LinePoint2Y);
    else if (code == QLatin1String("S"))
        out << op + QStringLiteral("Stretching at point P ") + PointText(r.StretchingPointX, r.StretchingPointY) +
                   QStringLiteral("  Stretch factor : ") + Num(v.StretchFactor);
    else if (code == QLatin1String("DS"))
        out << op + QStringLiteral("Similarity transformation at point P ") +
                   PointText(r.SimilarityPointX, r.SimilarityPointY) + QStringLiteral("  Stretch factor : ") +
                   Num(v.SimilarityFactor) +
                   (kind == kKindSTR ? QStringLiteral("  Rotation angle alpha= ")
                                     : QStringLiteral("  Rotation angle alpha = ")) +
                   Num(v.SimilarityAngle) + QStringLiteral(" °");
    else if (code == QLatin1String("SX"))
        out << op + QStringLiteral("Shearing at x-axes Shearing factor : ") + Num(v.ShearX);
    else if (code == QLatin1String("SY"))
        out << op + QStringLiteral("Shearing at y-axes Shearing factor : ") + Num(v.ShearY);
}

// Texts and ranges record no operation.
template <class R>
void AppendOperationLine(QStringList&, int, const R&) {}

// Exactly one branch is compiled for each record type, and a type without a branch adds no lines.
// Rectangles and circles get the whole array and the member context, the others only their own
// record.
template <class R>
void AppendDataLines(QStringList& out, int kind, const std::vector<R>& all, const MemberContext& m) {
    // There is no range check here: the index must come from AnalysisMembers, which admits
    // existing objects only.
    const R& r = all[static_cast<std::size_t>(m.Members[m.Position])];
    const bool detailed = m.Detailed;
    if constexpr (std::is_same_v<R, TDreieck>) AppendTriangleLines(out, r, detailed);
    else if constexpr (std::is_same_v<R, TRechteck>) AppendRectangleLines(out, all, m);
    else if constexpr (std::is_same_v<R, TGerade>) AppendLineLines(out, kind, r.X1, r.Y1, r.X2, r.Y2, detailed);
    else if constexpr (std::is_same_v<R, TPfeil>) AppendLineLines(out, kind, r.X1, r.Y1, r.X2, r.Y2, detailed);
    else if constexpr (std::is_same_v<R, TPunkt>) AppendPointLines(out, r);
    else if constexpr (std::is_same_v<R, TKreis>) AppendCircleLines(out, kind, all, m);
    else if constexpr (std::is_same_v<R, TEllipse>) AppendEllipseLines(out, r, detailed);
    else if constexpr (std::is_same_v<R, TKreisAusschnitt>) AppendSectionLines(out, kind, r, detailed);
    else if constexpr (std::is_same_v<R, TKreisAbschnitt>) AppendSegmentLines(out, r, detailed);
    else if constexpr (std::is_same_v<R, TVieleck>) AppendRegularPolygonLines(out, r, detailed);
    else if constexpr (std::is_same_v<R, TLinienfolge> || std::is_same_v<R, TPfeilfolge>)
        AppendSegmentSeriesLines(out, r.X1, r.Y1, r.X2, r.Y2, r.LastSegmentIndex, detailed);
    else if constexpr (std::is_same_v<R, TPolygon>) AppendPolygonLines(out, r, detailed);
    else if constexpr (std::is_same_v<R, TPoly>) AppendPolylineLines(out, r, detailed);
    else if constexpr (std::is_same_v<R, TPunktFolge>) AppendPointSeriesLines(out, r);
}

}  // namespace

bool IsAnalysableKind(int kind) { return HeaderOf(kind) != nullptr; }

std::vector<std::int32_t> AnalysisMembers(int kind, std::int32_t index, bool auxMode) {
    if (!IsAnalysableKind(kind)) return {};
    return WithObjectKind(kind, [&](auto store) {
        std::vector<std::int32_t> members;
        // The sum is formed in 64 bits so that a large LastIndex cannot overflow. LastIndex 4 with
        // 3 records gives a count of 3, and LastIndex -1 gives 0.
        const auto count = std::min<std::int64_t>(static_cast<std::int64_t>(store.LastIndex) + 1,
                                                  static_cast<std::int64_t>(store.Live.size()));
        auto exists = [count](std::int32_t i) { return i >= 0 && i < count; };
        if (!exists(index)) return members;
        members.push_back(index);
        // Live[0] is only named inside the requires expression and not evaluated, so an empty
        // array does no harm. Types without both fields list the object alone.
        if constexpr (requires { store.Live[0].ParentIndex; store.Live[0].IsOriginObject; }) {
            if (!auxMode) return members;
            std::int32_t current = index;
            // An object made by its dialog is listed alone; a derived one
            // with its parents up to the first object made by a dialog.
            while (store.Live[static_cast<std::size_t>(current)].IsOriginObject != 1) {
                const std::int32_t parent = store.Live[static_cast<std::size_t>(current)].ParentIndex;
                // The search for a repeated index ends circles and self-parents, so each index is
                // listed once. With 7 derived from 4 and 4 made by its dialog, the result is [7,
                // 4].
                if (!exists(parent) || std::find(members.begin(), members.end(), parent) != members.end()) break;
                members.push_back(parent);
                current = parent;
            }
        }
        return members;
    });
}

QStringList AnalysisLines(const QString& code, std::int32_t index, bool detailed, bool auxMode) {
    QStringList out;
    const int kind = ObjectKindOfCode(QStringView(code).left(3));
    const KindHeader* header = HeaderOf(kind);
    // A kind without a heading ends here, before any store is opened.
    if (!header) return out;
    const std::vector<std::int32_t> members = AnalysisMembers(kind, index, auxMode);
    if (members.empty()) return out;
    WithObjectKind(kind, [&](auto store) {
        const auto& all = store.Live;
        // The test comes before the decrement, so the unsigned counter stops at 0 without
        // wrapping. For [7, 4] it takes r = 1, object 4, and then r = 0, object 7.
        for (std::size_t r = members.size(); r-- > 0;) {
            const std::int32_t i = members[r];
            // The blank line separates members, so the root, which comes first, has none before
            // it.
            if (r != members.size() - 1) out << QString();
            out << QLatin1String(header->Header) + QString::number(i) + QLatin1String(header->Code) +
                       QString::number(i) + QStringLiteral(")");
            out << QString();
            AppendDataLines(out, kind, all, MemberContext{members, r, detailed});
            out << QString() << QString();
            if (r > 0) {
                // A record holds the operation that made it, so the line after object 4 in [7, 4]
                // is read from object 7. The analysed object itself, at r = 0, has no successor
                // and no such line.
                AppendOperationLine(out, kind, all[static_cast<std::size_t>(members[r - 1])]);
                // Added even when the operation code is unknown and no operation line was written.
                out << QString();
            }
        }
    });
    return out;
}

}  // namespace kv
