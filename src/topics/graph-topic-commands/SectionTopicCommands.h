// Main menu commands of the two section topics: the graph window opened
// modally with the cutting line over the triangle.
#pragma once

namespace kv {

class TForm106;

// "Conic section graphically".
void RunConicSectionGraph(TForm106& mainWindow);
// "Pyramid section graphically".
void RunPyramidSectionGraph(TForm106& mainWindow);

}  // namespace kv
