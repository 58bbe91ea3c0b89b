// Main menu commands of the two section topics: the graph window opened
// modally with the cutting line over the triangle.
#pragma once

namespace kv {

class MainWindow;

// "Conic section graphically".
void RunConicSectionGraph(MainWindow& mainWindow);
// "Pyramid section graphically".
void RunPyramidSectionGraph(MainWindow& mainWindow);

}  // namespace kv
