// The material constants table: the 32 physical quantities with their unit
// texts, and the list file that holds their materials. After unscrambling
// the file is a run of sections in ascending order, each a header line "["
// followed by its number 1..32 (the rest of the line is free) and then
// pairs of lines, material name and value; section N holds the materials of
// the quantity at list position N - 1.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

inline constexpr int kMaterialQuantityCount = 32;

// The quantity list in its sorted order and the unit text each one shows
// (empty: the quantity has no unit).
struct MaterialQuantity {
    const char16_t* Name;
    const char16_t* Unit;
};
const std::array<MaterialQuantity, kMaterialQuantityCount>& MaterialQuantities();

// The table rows of one section as read from the file (the header line
// first): each following pair of lines joined as name, tab, value; an odd
// line left over is dropped. The rows come back sorted by their text as a
// sorted list shows them.
QStringList MaterialRows(const QStringList& section);

// Whether the unscrambled lines of a list file are whole: the first line is
// a header and the headers are those of sections 1 to 32, each once, in
// ascending order. A file that is not would take an added material into the
// section of another quantity, so it is refused.
bool MaterialFileIsWhole(const QStringList& lines);

// The place of the header of section `section` in `lines`, sought from the
// top: the first line whose first character is "[" and whose next one or
// two characters give the section number; -1 when there is none.
qsizetype MaterialSectionHeader(const QStringList& lines, int section);

// Puts a material into the section of the quantity at position `quantity`:
// its two lines go before the header of the next section, or at the end of
// the file when no such header follows.
void AddMaterialLines(QStringList& lines, int quantity, const QString& name, const QString& value);

// Takes the pair of the table row `row` (name, tab, value) out of the section
// of the quantity at position `quantity`: from the line after the section's
// header on, the first line whose trimmed text is the trimmed name and whose
// next line's trimmed text is the trimmed value goes, with that next line.
// False when the section or the pair is not found; the lines are then kept.
bool DeleteMaterialLines(QStringList& lines, int quantity, const QString& row);

}  // namespace kv
