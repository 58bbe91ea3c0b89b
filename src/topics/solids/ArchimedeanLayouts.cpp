/*
 * Supplies the constant data behind the example and layout menu items of the polyhedra windows.
 * Each layout table is built from rows in a short form, and the few entries that differ from the
 * common pattern are then patched by index. The position of an entry is its meaning: the window
 * frame looks up the clicked item's index in these arrays, so reordering rows changes what a menu
 * item does.
 */
#include "topics/solids/ArchimedeanLayouts.h"

namespace kv {

namespace {

constexpr TColor kBlueHigh = 0xFF8000, kBlack = 0x000000, kNavy = 0x800000, kGray = 0x808080;

// Fills the fields of PolyhedronLayout by position. The one fill value serves both colour depths,
// the frame is shown, the function term is off and the backgrounds are the common ones.
constexpr PolyhedronLayout Row(bool scaling, std::array<TColor, 6> objects, TColor fill, TColor frame,
                               std::uint8_t axes, std::uint8_t style) {
    return {scaling, objects, fill, fill, frame, axes, style, 1, false, kBlueHigh, kBlack, kNavy, kNavy};
}

// Seven of the eight rows in SpecialRows use this set; the third has its own.
constexpr std::array<TColor, 6> kStandard{0xC080FF, 0xC08080, 0xC0C0C0, 0xC0C0C0, 0xFFFFFF, 0x808080};

constexpr std::array<PolyhedronLayout, 8> ArchimedeanRows() {
    std::array<PolyhedronLayout, 8> r{
        Row(true, {0xFFFFFF, 0x800000, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0x808080}, 0x808080, 0, 0, 3),
        Row(true, {0xFFFFFF, 0x008000, 0xFFFFFF, 0xFF0000, 0xFFFFFF, 0x808080}, 0xFFFFFF, 0, 0, 3),
        Row(true, {0xFFFFFF, 0x808080, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0x0000FF}, 0xFF0000, 0, 0, 3),
        Row(true, {0xFFFFFF, 0xFF0000, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0xFFFFFF}, 0x800000, 0, 0, 3),
        Row(false, {0xFFFFFF, 0x0000FF, 0xFFFFFF, 0x008000, 0xFFFFFF, 0x00FFFF}, 0x008000, 0, 1, 3),
        Row(false, {0xFFFFFF, 0x000080, 0xFFFFFF, 0x00FF00, 0xFFFFFF, 0x0000FF}, 0x800000, 0xFFFFFF, 0, 2),
        Row(false, {0xFFFFFF, 0x800000, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0x808080}, 0xFF0000, 0, 1, 3),
        Row(false, {0xFFFFFF, 0x808080, 0xFFFFFF, 0x7048D8, 0xFFFFFF, 0x808080}, 0xFF0000, 0, 0, 0),
    };
    // The second layout changes only its low-colour background; the high-colour pair stays blue
    // and black.
    r[1].BackLow1 = r[1].BackLow2 = kGray;
    r[5].TermDuring = true;
    r[7].FrameOn = 0;
    return r;
}

constexpr std::array<PolyhedronLayout, 8> SpecialRows() {
    std::array<PolyhedronLayout, 8> r{
        Row(true, kStandard, 0x808080, 0, 0, 3),
        Row(true, kStandard, 0xFFFFFF, 0, 0, 3),
        Row(true, {0xC08000, 0x808080, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC080FF}, 0xFF0000, 0, 0, 3),
        Row(true, kStandard, 0x808040, 0, 0, 3),
        Row(false, kStandard, 0x008000, 0, 1, 3),
        Row(false, kStandard, 0x800000, 0xFFFFFF, 0, 2),
        Row(false, kStandard, 0x404080, 0, 1, 3),
        Row(false, kStandard, 0xFF0000, 0, 0, 0),
    };
    r[1].BackLow1 = r[1].BackLow2 = kGray;
    // Here the two depths differ: 0x808040 from the row for high colour, 0x800000 for low.
    r[3].FrameFillLow = 0x800000;
    r[5].TermDuring = true;
    r[6].FrameFillLow = 0xFF0000;
    r[6].BackHigh1 = 0x0000FF;
    r[7].FrameOn = 0;
    return r;
}

}  // namespace

// The row functions are constexpr, so these tables can be filled before any run-time
// initialisation reads them.
const std::array<PolyhedronLayout, 8> kArchimedeanLayouts = ArchimedeanRows();
const std::array<PolyhedronLayout, 8> kSpecialPolyhedronLayouts = SpecialRows();

// Entries 0 to 2 are lattice models, 3 to 5 are filled. The simulation and the layout items run
// entry 5, so solids[5] also decides which solid they show.
std::array<PolyhedronExample, 6> PolyhedronExamples(const std::array<int, 6>& solids) {
    return {{
        {"BeispielGitter1", u"Example Lattice model with hidden lines", false, true, false, solids[0]},
        {"BeispielGitter2", u"Example Lattice model without hidden lines", false, false, false, solids[1]},
        {"BeispielGitter3", u"Example Lattice model with points", false, true, true, solids[2]},
        {"Beispiel11", u"Example &1", true, false, false, solids[3]},
        {"Beispiel21", u"Example &2", true, false, false, solids[4]},
        {"Beispiel31", u"Example &3", true, false, false, solids[5]},
    }};
}

}  // namespace kv
