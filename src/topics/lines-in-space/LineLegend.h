// The description that the 3D picture writes for a straight line: the line
// block of the details column, from the hidden labels of a line details sheet.
#pragma once
#include <QString>
#include <vector>

namespace kv {

class MaskEdit;
class SceneLegendPage;
class LineDetailsWindow;

// The line block with its header ("Straight line:", "Straight line 1:" ...)
// underlined at `base`, the line's name ("s: ", "s1: ", "s2: ") before its
// vector form, its two-point form, angles, trace points and origin distance.
void WriteLineBlock(SceneLegendPage& page, const LineDetailsWindow& sheet, const QString& header, int underline,
                    const QString& name, int base);

// Make the unseen details sheet (gLineDetailsWindow), or the first line's sheet
// (gFirstLineDetailsWindow), whose hidden labels the description reads, when the line
// window's six edits hold numbers. A sheet that cannot read its line would
// show a message in the middle of opening a dialog, and the description does
// without its block.
void MakeUnseenLineSheet(const std::vector<MaskEdit*>& lineEdits);
void MakeUnseenFirstLineSheet(const std::vector<MaskEdit*>& lineEdits);

// Sets the description writers of the two line windows.
void RegisterLineLegends();

}  // namespace kv
