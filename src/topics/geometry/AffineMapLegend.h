// The legend block of the affine-map windows: the keys of the origin object
// and its image (or of each image of the composition), the map as matrix and
// column vector, and the computed coordinates.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kv {

struct LegendItem;

// What the block reads of the windows, in the legend's snapshot.
struct AffineLegendValues {
    bool Composition = false;   // the composition window is open
    int Steps = 0;              // the steps it shows
    bool Filled = false;        // a fill box of the window that decides
    bool Rotation = false;      // the rotation entry of the standard maps is selected
    std::array<QString, 6> Entries;   // the edit texts a11, a12, a21, a22, c1, c2
    QStringList Lines;          // the result list
};

void AddAffineMapLegend(std::vector<LegendItem>& items, const AffineLegendValues& values);

}  // namespace kv
