// The point reflection's geometry and its own provenance fields.
#include "objects2d/transform/PointReflection.h"

#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/ReflectionGeometry.h"

namespace kv {

// Expresses the half turn about a point as the maps that ReflectObject applies to one record, and
// separately stores that point, its label and its mark in the record. The dialog runs both steps
// for each index, geometry first.
double PointReflectedAngle(double angle) {
    double a = angle + 180;
    // 270 gives 450 and so 90; 180 gives exactly 0. A sum below 0 stays negative: -270 gives -90.
    if (a >= 360) a = std::abs(360 - a);
    return a;
}

void ReflectObjectInPoint(int kind, std::int32_t index, double px, double py) {
    // SwapArcEnds stays false: a half turn keeps the turning sense, so arc ends keep their roles.
    ReflectionMap map;
    map.Point = [px, py](double& x, double& y) {
        x = ReflectCoordinate(x, px);
        y = ReflectCoordinate(y, py);
    };
    map.Angle = PointReflectedAngle;
    // With py = 3, the line y = 5 goes to y = 1.
    map.HorizontalLine = [py](double c) { return ReflectCoordinate(c, py); };
    map.VerticalLine = [px](double c) { return ReflectCoordinate(c, px); };
    ReflectObject(kind, index, map);
}

void WritePointReflectionProvenance(int kind, std::int32_t index, double px, double py, const QString& label,
                                    bool mark) {
    if (!CarriesProvenance(kind)) return;
    WithObjectKind(kind, [&](auto store) {
        using R = typename decltype(store)::Record;
        // The lambda is instantiated per record type; types without these fields compile to
        // nothing.
        if constexpr (requires(R r) { r.ReflectionPointX; r.ReflectionPointText; }) {
            if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
            R& r = store.Live[static_cast<std::size_t>(index)];
            r.ReflectionPointX = px;
            r.ReflectionPointY = py;
            r.ReflectionPointText = LabelField(label);
            r.MarkReflectionPoint = mark ? 1 : 0;
        }
    });
}

}  // namespace kv
