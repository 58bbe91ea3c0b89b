// The values of the "Polygons" topic that outlive its window: the polygon and
// the chain of maps the window last accepted, which its calculation, the
// graph window's polygon figure and the polygon sheet read. Index 0 is the
// first vertex and the first map.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "topics/geometry/PolygonMapMath.h"

namespace kv {

inline constinit std::array<double, kPolygonMaxVertices> PolygonVertexX{}, PolygonVertexY{};
inline constinit std::uint8_t PolygonVertexCount = 3;   // n, 3..12
inline constinit std::uint8_t PolygonMapCount = 0;      // maps in the chain, 0..4
inline constinit std::array<std::uint8_t, kPolygonMaxMaps> PolygonMapKinds{};   // PolygonMapKind, 0 none
// Per map: the translation vector, first line point or centre; the point
// reflection's centre; the second line point; angle in degrees; factor.
inline constinit std::array<double, kPolygonMaxMaps> PolygonMapPointXs{}, PolygonMapPointYs{};
inline constinit std::array<double, kPolygonMaxMaps> PolygonMapCentreXs{}, PolygonMapCentreYs{};
inline constinit std::array<double, kPolygonMaxMaps> PolygonMapPoint2Xs{}, PolygonMapPoint2Ys{};
inline constinit std::array<double, kPolygonMaxMaps> PolygonMapAngles{}, PolygonMapFactors{};
inline constinit std::uint8_t PolygonAuxLines = 0;           // "Show auxiliary lines"
// 1 while the map lines of the window's coordinate list are still to be written.
inline constinit std::uint8_t PolygonCoordListPending = 0;
// The entered points as text: points 1-4, 5-8 and 9-12.
inline constinit std::array<QString, 3> PolygonOriginPoints{};

// The first PolygonVertexCount vertices.
inline std::vector<PolygonPoint> PolygonVertices() {
    std::vector<PolygonPoint> v;
    for (int k = 0; k < PolygonVertexCount && k < kPolygonMaxVertices; ++k)
        v.push_back({PolygonVertexX[static_cast<std::size_t>(k)], PolygonVertexY[static_cast<std::size_t>(k)]});
    return v;
}

// The first PolygonMapCount maps of the chain.
inline std::vector<PolygonMap> PolygonChainMaps() {
    std::vector<PolygonMap> maps;
    for (std::size_t t = 0; t < PolygonMapCount && t < kPolygonMaxMaps; ++t) {
        maps.push_back({.Kind = PolygonMapKinds[t],
                        .Point = {PolygonMapPointXs[t], PolygonMapPointYs[t]},
                        .Centre = {PolygonMapCentreXs[t], PolygonMapCentreYs[t]},
                        .Point2 = {PolygonMapPoint2Xs[t], PolygonMapPoint2Ys[t]},
                        .Angle = PolygonMapAngles[t],
                        .Factor = PolygonMapFactors[t]});
    }
    return maps;
}

}  // namespace kv
