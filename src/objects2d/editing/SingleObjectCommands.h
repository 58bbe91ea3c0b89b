// The commands of the graph window that act on one construction object,
// named by its kind code and its index in the kind's array: delete, hide,
// edit its properties and create another object of its kind.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

class TForm2;

inline constinit std::uint8_t ChooseForHide = 0;     // 1 while a hide command runs
inline constinit std::uint8_t ChooseForDelete = 0;   // 1 until a deletion ends

// Removes the object for good: its entry leaves ObjectNames, the later
// entries of its kind move down one index, and so do their records.
void DeleteObject(TForm2& form, const QString& Kind, std::int32_t Index);

// Hides the object; in the construction with auxiliary lines the auxiliary
// lines to its parent and to the objects made from it go too.
void HideObject(TForm2& form, const QString& Kind, std::int32_t Index);

// Opens the kind's dialog on the object and redraws unless it was cancelled.
void EditObjectProperties(TForm2& form, const QString& Kind, std::int32_t Index);

// Runs the creation command of the kind; nothing for the kinds that have none.
void CreateObjectOfKind(TForm2& form, const QString& Kind);

}  // namespace kv
