// The unit tables of the physical quantities window: thirteen kinds of
// quantity, each an ordered list of units with the number of that unit that
// make one base unit of the kind, and the relation between two units.
#pragma once
#include <QStringList>
#include <cstdint>
#include <span>

namespace kv {

struct PhysicalUnit {
    const char16_t* Text;   // the text both unit lists show
    long double Factor;     // units of this row per base unit of the kind
};

// The kinds, numbered from 1 in the order of their tables; 0 is no kind.
enum PhysicalQuantityKind : std::uint8_t {
    kNoQuantity = 0, kMass, kLengths, kTime, kSurface, kEnergy, kForce, kVolume, kPressure, kVelocity,
    kPower, kPrefixes, kAcceleration, kAmperage
};
inline constexpr int kQuantityKindCount = 13;

// The table of `kind`; empty for kNoQuantity or an unknown kind.
std::span<const PhysicalUnit> UnitTable(std::uint8_t kind);
// The list texts of the kind's table in table order.
QStringList UnitTexts(std::uint8_t kind);
// The amount in units of the left row that equals `value` units of the right
// row: value * left factor / right factor. Rows are 0-based; -1 (no
// selection) on either side, or a row outside the table, gives 0.
long double RelationValue(std::uint8_t kind, int leftRow, int rightRow, long double value);
// The number text the window shows for a relation: general format with 15
// significant digits below 0.00001 (0 included), with 5 otherwise.
QString RelationText(long double relation);

}  // namespace kv
