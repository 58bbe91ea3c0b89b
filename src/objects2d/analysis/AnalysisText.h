// What the lines of the numerical analysis share: the number format and the
// line writers of each family of object kinds.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "objects2d/editing/ObjectRecords.h"

namespace kv {

// A number of the analysis: three decimals, twelve significant digits and
// the decimal separator of the number format; "-" for a value that does not
// exist (a division by zero of a degenerate shape).
QString Num(long double v, int decimals = 3);
// "(x/y)" with both numbers as Num writes them.
QString PointText(long double x, long double y);
// The inclination of the line from (x1, y1) to (x2, y2) in degrees, between
// -90 and 90; exactly 90 when both x are equal.
long double Inclination(long double x1, long double y1, long double x2, long double y2);
long double Distance(long double x1, long double y1, long double x2, long double y2);

// The listed members of one kind, analysed object first, for the lines that
// look at other members.
struct MemberContext {
    const std::vector<std::int32_t>& Members;
    std::size_t Position;   // the member being written
    bool Detailed;
};

void AppendTriangleLines(QStringList& out, const TDreieck& r, bool detailed);
// The sides start from the relation points of the first listed member (the
// root of the chain) and follow the stretchings and similarities down to the
// member being written.
void AppendRectangleLines(QStringList& out, const std::vector<TRechteck>& all, const MemberContext& m);
void AppendLineLines(QStringList& out, int kind, long double x1, long double y1, long double x2, long double y2,
                     bool detailed);
void AppendPointLines(QStringList& out, const TPunkt& r);
void AppendCircleLines(QStringList& out, int kind, const std::vector<TKreis>& all, const MemberContext& m);
void AppendEllipseLines(QStringList& out, const TEllipse& r, bool detailed);
void AppendSectionLines(QStringList& out, int kind, const TKreisAusschnitt& r, bool detailed);
void AppendSegmentLines(QStringList& out, const TKreisAbschnitt& r, bool detailed);
void AppendRegularPolygonLines(QStringList& out, const TVieleck& r, bool detailed);
// The four arrays are a packed record's coordinate arrays, passed by address.
void AppendSegmentSeriesLines(QStringList& out, const void* x1, const void* y1, const void* x2, const void* y2,
                              std::int32_t lastIndex, bool detailed);
void AppendPolygonLines(QStringList& out, const TPolygon& r, bool detailed);
void AppendPolylineLines(QStringList& out, const TPoly& r, bool detailed);
void AppendPointSeriesLines(QStringList& out, const TPunktFolge& r);

}  // namespace kv
