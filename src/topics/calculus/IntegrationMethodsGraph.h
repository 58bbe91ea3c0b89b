// What the 2D graph window reads of the "Integration methods" window: the
// strips under its function, its graph layouts and its examples.
#pragma once
#include <QObject>
#include <array>

namespace kv {

struct CurveTopics;

// The strips' snapshot: the window's page, switches, interval, step count and method.
void ReadIntegrationMethodsCurves(CurveTopics& topics);
// The window's four graph layout items; all null while it is closed.
std::array<const QObject*, 4> IntegrationMethodsLayoutItems();
// Every layout shows the Simpson example with the layout item's values.
void RunIntegrationMethodsLayoutExample(int layout, QObject* Sender);
// Repaints the window's pen sample and fill swatch.
void RedrawIntegrationMethodsSwatches();
// The window's example items that start with the example colours.
bool IsIntegrationMethodsColourExample(const QObject* item);

}  // namespace kv
