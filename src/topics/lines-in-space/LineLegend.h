// The description that the 3D picture writes for a straight line: the line
// block of the details column, from the hidden labels of a line details sheet.
#pragma once
#include <QString>

namespace kv {

class SceneLegendPage;
class TForm180;

// The line block with its header ("Straight line:", "Straight line 1:" ...)
// underlined at `base`, the line's name ("s: ", "s1: ", "s2: ") before its
// vector form, its two-point form, angles, trace points and origin distance.
void WriteLineBlock(SceneLegendPage& page, const TForm180& sheet, const QString& header, int underline,
                    const QString& name, int base);

// Sets the description writers of the two line windows.
void RegisterLineLegends();

}  // namespace kv
