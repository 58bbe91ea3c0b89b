// Transformations of construction objects.
#include "construction3d/ObjectTransforms.h"

#include <cmath>
#include <numbers>

#include "construction3d/ObjectStore.h"
#include "core/numeric/GeometryRoutines.h"

namespace kv {

namespace {

// Maps every point of a record: both ends of a line, the three vertices of a
// triangle, the centre or reference point of every other kind.
template <class R, class F>
void MapPoints(R& r, F&& map) {
    // CX has to be tested before BX: a triangle has both, and in the two-point branch its third
    // vertex would stay where it was.
    if constexpr (requires { r.CX; }) {
        Point3D a = map(Point3D{r.AX, r.AY, r.AZ}), b = map(Point3D{r.BX, r.BY, r.BZ}),
                c = map(Point3D{r.CX, r.CY, r.CZ});
        r.AX = a.X, r.AY = a.Y, r.AZ = a.Z, r.BX = b.X, r.BY = b.Y, r.BZ = b.Z, r.CX = c.X, r.CY = c.Y, r.CZ = c.Z;
    } else if constexpr (requires { r.BX; }) {
        Point3D a = map(Point3D{r.AX, r.AY, r.AZ}), b = map(Point3D{r.BX, r.BY, r.BZ});
        r.AX = a.X, r.AY = a.Y, r.AZ = a.Z, r.BX = b.X, r.BY = b.Y, r.BZ = b.Z;
    } else {
        Point3D p = map(Point3D{r.X, r.Y, r.Z});
        r.X = p.X, r.Y = p.Y, r.Z = p.Z;
    }
}

// Multiplies every length of a record (radii, heights, sides, semi-axes, edges).
template <class R>
void ScaleLengths(R& r, double k) {
    // These tests do not exclude one another, so a record with both a radius and a height gets
    // both scaled. A length stored under any other member name is left unscaled without an error,
    // so a new kind may need its own test here.
    if constexpr (requires { r.Radius; }) r.Radius = r.Radius * k;
    if constexpr (requires { r.Height; }) r.Height = r.Height * k;
    if constexpr (requires { r.DeltaX; }) {
        r.DeltaX = r.DeltaX * k;
        r.DeltaY = r.DeltaY * k;
        r.DeltaZ = r.DeltaZ * k;
    }
    if constexpr (requires { r.A; }) {
        r.A = r.A * k;
        r.B = r.B * k;
    }
}

template <class R>
void SetRotationAngles(R& r, double alpha, double beta, double gamma) {
    // For a kind without these members the body compiles to nothing, so callers need not check the
    // kind. The values replace the stored ones and are not added to them.
    if constexpr (requires { r.RotAlpha; }) {
        r.RotAlpha = alpha;
        r.RotBeta = beta;
        r.RotGamma = gamma;
    }
}

template <class F>
void WithRecord(const QString& code, std::int32_t index, F&& f) {
    WithObjectArray3D(code, [&](auto& array, std::int32_t&) {
        // An unknown code or an index outside the array makes the call do nothing. The limit is
        // the array size, not the counter, so the spare record is reachable too; callers that need
        // a real object ask ObjectExists3D first, as PaintObjectListEntry does.
        if (index >= 0 && static_cast<std::size_t>(index) < array.size()) f(array[static_cast<std::size_t>(index)]);
    });
}

}  // namespace

OperationsOffered3D OperationsForCodes3D(const QStringList& codes) {
    bool text = false, oriented = false;
    // One restricting code is enough for the whole selection. STR with KUG keeps all operations,
    // STR with KEG loses the Others group, and STR with TXT is left with translation. An empty
    // list restricts nothing.
    for (const QString& code : codes) {
        if (code == QLatin1String("TXT")) text = true;
        for (const char* c : {"KRE", "ELL", "QUA", "PYR", "VIE", "ZYL", "HOH", "KEG"})
            if (code == QLatin1String(c)) oriented = true;
    }
    OperationsOffered3D offered;
    offered.Stretching = !text;
    offered.Others = !text && !oriented;
    return offered;
}

// Needed before RunTransformationLoop copies a single object, because that loop merely adds 1 to
// NewObjectIndex. With the counter of KUG at 4 the copy becomes KUG-5.
void InitNewObjectIndex3D() { NewObjectIndex = LastIndexOf3D(SelectedObjectKind); }

Point3D RotateAboutOrigin(Point3D p, double alpha, double beta, double gamma) {
    constexpr long double kRad = std::numbers::pi_v<long double> / 180.0L;
    const long double a = alpha * kRad, b = beta * kRad, g = gamma * kRad;
    // Each turn works on the result of the one before, so the order matters. With three angles of
    // 90, (1, 0, 0) goes to (0, 1, 0), then (0, 0, 1), then (-1, 0, 0), apart from rounding. The
    // long double steps are narrowed to double once, at the end.
    const long double x1 = p.X * std::cos(a) - p.Y * std::sin(a);
    const long double y1 = p.X * std::sin(a) + p.Y * std::cos(a);
    const long double z1 = p.Z;
    const long double y2 = y1 * std::cos(b) - z1 * std::sin(b);
    const long double z2 = y1 * std::sin(b) + z1 * std::cos(b);
    const long double x2 = x1;
    const long double x3 = x2 * std::cos(g) - z2 * std::sin(g);
    const long double z3 = x2 * std::sin(g) + z2 * std::cos(g);
    return {static_cast<double>(x3), static_cast<double>(y2), static_cast<double>(z3)};
}

bool TranslationAccepted(double dx, double dy, double dz) { return !(dx == 0 && dy == 0 && dz == 0); }

bool RotationAngleCounts(double alpha, double beta, double gamma) {
    // An angle of 0 or beyond 360 is passed over and the next one is tried: (0, -360, 0) counts,
    // (0, 400, 0) does not.
    for (double angle : {alpha, beta, gamma})
        if (angle != 0 && std::fabs(angle) <= 360) return true;
    return false;
}

void TranslateObject3D(const QString& code, std::int32_t index, double dx, double dy, double dz) {
    WithRecord(code, index, [&](auto& r) {
        MapPoints(r, [&](Point3D p) { return Point3D{p.X + dx, p.Y + dy, p.Z + dz}; });
    });
}

void RotateObject3D(const QString& code, std::int32_t index, double alpha, double beta, double gamma) {
    WithRecord(code, index, [&](auto& r) {
        MapPoints(r, [&](Point3D p) { return RotateAboutOrigin(p, alpha, beta, gamma); });
        // The points are already turned; this stores the angles for kinds that keep an orientation
        // in the record.
        SetRotationAngles(r, alpha, beta, gamma);
    });
}

void ReflectObject3D(const QString& code, std::int32_t index, Point3D c) {
    WithRecord(code, index, [&](auto& r) {
        MapPoints(r, [&](Point3D p) {
            return Point3D{ReflectCoordinate(p.X, c.X), ReflectCoordinate(p.Y, c.Y), ReflectCoordinate(p.Z, c.Z)};
        });
    });
    // Pyramids, cylinders and hollow cylinders turn upside down; a cone keeps its height.
    if (code == QLatin1String("PYR") || code == QLatin1String("ZYL") || code == QLatin1String("HOH")) {
        // The code test picks the kinds at run time, but the lambda is compiled for every record
        // type, so the member test is still needed.
        WithRecord(code, index, [](auto& r) {
            if constexpr (requires { r.Height; }) r.Height = -r.Height;
        });
    }
}

void StretchObject3D(const QString& code, std::int32_t index, Point3D c, double k) {
    WithRecord(code, index, [&](auto& r) {
        // The centre c stays fixed and distances from it grow by k: with c.X = 1 and k = 2, a
        // point at X = 3 moves to 1 + 2 * 2 = 5. ScaleLengths uses the same k, so the sizes keep
        // pace with the positions.
        MapPoints(r, [&](Point3D p) {
            return Point3D{c.X + (p.X - c.X) * k, c.Y + (p.Y - c.Y) * k, c.Z + (p.Z - c.Z) * k};
        });
        ScaleLengths(r, k);
    });
}

void SimilarityObject3D(const QString& code, std::int32_t index, double alpha, double beta, double gamma,
                        double k) {
    WithRecord(code, index, [&](auto& r) {
        // The origin is the fixed point of both the turn and the scaling, so no centre is passed.
        MapPoints(r, [&](Point3D p) {
            const Point3D q = RotateAboutOrigin(p, alpha, beta, gamma);
            return Point3D{k * q.X, k * q.Y, k * q.Z};
        });
        ScaleLengths(r, k);
        SetRotationAngles(r, alpha, beta, gamma);
    });
}

std::int32_t ObjectColor3D(const QString& code, std::int32_t index) {
    std::int32_t color = 0;
    WithRecord(code, index, [&](auto& r) { color = r.Color; });
    return color;
}

void SetObjectColor3D(const QString& code, std::int32_t index, std::int32_t color) {
    WithRecord(code, index, [&](auto& r) { r.Color = color; });
}

void RunTransformationLoop(bool keepOrigin, std::int32_t newObjectColor,
                           const std::function<void(const QString&, std::int32_t)>& transform,
                           const std::function<void(const QString&)>& onNewName) {
    const qsizetype count = ObjectSelectionKinds.size();
    for (qsizetype i = 0; i < count; ++i) {
        SelectedObjectKind = ObjectSelectionKinds.at(i).left(3);
        SelectedObjectIndex = ObjectSelectionIndices.value(i).toInt();
        if (keepOrigin) {
            // A single object continues from the value InitNewObjectIndex3D set. With several, the
            // kind can change from pass to pass, so the number is taken afresh from that kind's
            // counter: KUG-1 and PKT-0 with counters 4 and 2 give KUG-5 and PKT-3.
            if (count < 2) ++NewObjectIndex;
            else NewObjectIndex = LastIndexOf3D(SelectedObjectKind) + 1;
            const QString name = SelectedObjectKind + QLatin1Char('-') + QString::number(NewObjectIndex);
            ObjectNames3D.append(name);
            WithObjectArray3D(SelectedObjectKind, [&](auto& array, std::int32_t& last) {
                // The raised counter has to equal NewObjectIndex, since the name already carries
                // that number. The array grows before the copy, so that the target and a new spare
                // exist.
                ++last;
                array.resize(static_cast<std::size_t>(last) + 2);
                if (static_cast<std::size_t>(SelectedObjectIndex) < array.size() &&
                    static_cast<std::size_t>(NewObjectIndex) < array.size()) {
                    // The whole record is copied, block fields included; just the colour differs
                    // from the origin.
                    array[static_cast<std::size_t>(NewObjectIndex)] = array[static_cast<std::size_t>(SelectedObjectIndex)];
                    array[static_cast<std::size_t>(NewObjectIndex)].Color = newObjectColor;
                }
            });
            // The callback runs before the transformation, so it sees the copy still in the place
            // of the origin.
            if (onNewName) onNewName(name);
        } else {
            // Lets the transform call and the colouring after the loop use the same index variable
            // in both modes.
            NewObjectIndex = SelectedObjectIndex;
        }
        transform(SelectedObjectKind, NewObjectIndex);
    }
    // Relies on the kind and index the last pass left in the globals, hence the test for an empty
    // selection. It matters when objects are changed in place, where the earlier ones keep their
    // colours.
    if (count > 0) SetObjectColor3D(SelectedObjectKind, NewObjectIndex, newObjectColor);
}

}  // namespace kv
