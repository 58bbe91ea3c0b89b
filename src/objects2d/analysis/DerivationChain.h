// The graphical analysis of an object's derivation: the chain from the
// object back to the object its dialog made, the line and fill properties
// the chain takes, and the picture that shows the chain alone with its
// auxiliary lines.
#pragma once
#include <cstdint>
#include <vector>

namespace kv {

// The line and fill properties the chain takes (those of the group
// properties dialog).
struct ChainProperties {
    std::int32_t LineColor = 0;
    std::uint8_t LineStyle = 0;
    std::uint8_t LineWidth = 1;
    std::int32_t FillColor = 0;
    std::uint8_t FillPattern = 0;
    std::uint8_t Filled = 0;
};

// The values the group properties dialog left.
ChainProperties GroupChainProperties();

// The chain of object index of the kind (block order index), the object
// first, the object made by its dialog last: the object (left out when it
// is object 0), then each ParentIndex in turn up to and including the first
// object marked as made by its dialog; a chain of exactly two such objects
// keeps only the first. An object made by its dialog thus has the chain
// [index]. A parent outside the kind's array ends the walk there, and a
// chain that runs in a circle ends after as many steps as the array has
// records.
std::vector<std::int32_t> DerivationChainOf(int kind, std::int32_t index);

// Gives object index of the kind the properties its kind takes: the pen
// and the whole fill for the closed figures and circles, the pen, fill
// colour and fill switch for points, arrows and series of points, the pen
// alone for lines, segments, arcs, series of lines and polylines.
void GiveChainProperties(int kind, std::int32_t index, const ChainProperties& properties);

// Every object but texts and text fields: black, solid, 1 pixel wide, and
// the kinds with a fill unfilled (fill colour and pattern stay).
void ResetPropertiesOfAllObjects();

// Hides every object (the analysable kinds and the lines through two points
// lose their auxiliary lines), then shows the chain of the kind, root first:
// each member again, and with auxiliary lines and the properties once more
// when the object at its ParentIndex is shown at that moment.
void ShowChainAlone(int kind, const std::vector<std::int32_t>& rootFirst, const ChainProperties& properties);

}  // namespace kv
