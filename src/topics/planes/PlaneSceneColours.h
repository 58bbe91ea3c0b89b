// The colours the plane windows write into the 3D settings before the Graph
// button opens the 3D window: their Graph.ini section, or their fixed set.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// Light blue to black on a high-colour display, dark blue otherwise.
void SetPlaneSceneBackground();

// Reads the frame, text, raster and (without fixed colours) the colour keys of
// `section` with FurtherKeys. With Graph3DFixedColors set: the fixed set with
// white planes on the blue background (black where `blackBackground`, the
// low-colour layout 3),
// the second and third object colours grey and white where `greySecondObject`
// (two planes, or the coordinate form whose plane is drawn with object 2),
// else the second white and the third left alone; unless Graph3DKeepLayout,
// the three-face frame with coordinate axes. Without fixed colours nor the
// kept layout, the frame is on where a frame style is set.
void LoadPlaneSceneColours(const QString& section, const QStringList& furtherKeys, bool blackBackground,
                           bool greySecondObject);

}  // namespace kv
