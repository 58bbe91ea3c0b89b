// Legend blocks of the triangle topics: the keys of the triangle and of each
// special line switched on, and the value lists of "General triangle" and
// "Right-angled triangle".
#pragma once
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// One triangle window as the legend reads it where the legend is collected
// (the triangle topics' records): its switches and the texts of its value
// fields by control name (an edit's text, a label's caption; a control the
// window lacks gives an empty text).
struct TriangleLegendWindow {
    bool Open = false;
    bool Fill = false;        // "Fill triangle"
    bool Values = false;      // "Show values"
    bool Excircles = false;   // "Excircles"
    bool ThreePoints = false;    // general triangle given by three points
    bool ByElements = false;     // general triangle given by three elements
    // Bisectors, Medians, Incircle, Circumcircle, Altitudes, Perpendiculars.
    std::array<bool, 6> Lines{};
    QMap<QString, QString> Texts{};
    QString Text(const char* name) const { return Texts.value(QString::fromLatin1(name)); }
};

// What the blocks of one triangle topic take: its window and the excircle
// centres.
struct TriangleLegendValues {
    TriangleLegendWindow Window{};
    // The excircle centres "MPA1", "MPA2", "MPA3" with their y as stored
    // (the lists show it negated).
    std::array<double, 3> ExcentreX{}, ExcentreY{};
};

// The value lists from line Start on, in black, while the window's "Show
// values" box is checked.
void PaintGeneralTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& values,
                                std::int32_t Start);
void PaintRightTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& values,
                              std::int32_t Start);

// The value list of an open triangle window from the line after its keys;
// run before the topic blocks.
void AddGeneralTriangleValueList(std::vector<LegendItem>& items, const TriangleLegendValues& values);
void AddRightTriangleValueList(std::vector<LegendItem>& items, const TriangleLegendValues& values);
// The block of an open triangle window: the triangle key on line 0 and the
// keys of the lines switched on from line 1, over its value list.
void AddGeneralTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& values);
void AddRightTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& values);

}  // namespace kv
