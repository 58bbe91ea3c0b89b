// The rules of the listing of visible objects apart from its window: which
// objects each of its modes lists, what its OK does to the ticked objects in
// the hide and show modes, what its Delete does to the ticked objects in the
// delete mode, and the snapshot it takes when it opens, which its Cancel
// puts back (edits and deletions made through it included).
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/OperationsHubRules.h"   // ChooseForHide

namespace kv {

inline constinit std::uint8_t ChooseForShow = 0;   // the listing form was opened to show hidden objects

// The modes of the listing, chosen by the flag the opener set.
enum class ListingMode : std::uint8_t { Hide, Show, Properties, Delete };
// Hide, show or delete by the first of ChooseForHide, ChooseForShow and
// ChooseForDelete that is set; properties otherwise.
ListingMode CurrentListingMode();

// The entries of ObjectNames the mode lists, in creation order: the visible
// objects in hide and properties mode, the hidden ones in show mode, of all
// 29 kinds, block members too. Names of no existing object are passed over.
QStringList ListingEntries(ListingMode mode);

// Hides the object name names, when ObjectNames holds it. In the
// construction with auxiliary lines a kind with auxiliary lines also
// switches off the lines of the object and of its direct images. False
// when nothing was changed.
bool HideListedObject(const QString& name);
// Shows the object name names, when ObjectNames holds it. In the
// construction with auxiliary lines a kind with auxiliary lines switches on
// its own lines when its parent is visible, and those of its direct images
// whether they are visible or not.
bool ShowListedObject(const QString& name);

// The entries of ObjectNames the delete mode offers in the construction
// with auxiliary lines, in creation order: every text, text field, line in
// two-point, slope, horizontal or vertical form and range, and of every
// other kind only its object with the highest index.
QStringList NewestObjectEntries();

// Deletes the objects named by ticked (ObjectNames entries, in list order)
// for good: within each kind the records behind a deleted one move down,
// the deleted names leave ObjectNames, the other names of the kind are
// renumbered in place, and the kind's last index and array shrink. Sets
// ObjectsModified. Names of no existing object are passed over. Nothing
// else changes: backup and undo arrays, undo marks, grabbed objects and
// the provenance and block fields of the remaining objects keep their
// values.
void DeleteListedObjects(const QStringList& ticked);

// The four commands of the graph window that hide or show objects without
// a chooser, walking ObjectNames.
// Hides the visible object that comes last in ObjectNames and switches off
// its auxiliary lines; false when every object is hidden already.
bool HideLastCreatedObject();
// Hides every object and switches off its auxiliary lines.
void HideAllObjects();
// Shows the hidden object that comes first in ObjectNames. In the
// construction with auxiliary lines it gets its auxiliary lines back when
// the object it was made from is visible, and the objects made from it get
// theirs whether they are visible or not. False when no object is hidden.
bool ShowFirstHiddenObject();
// Shows every object; in the construction with auxiliary lines every
// object also gets its auxiliary lines back.
void ShowAllObjects();

// What the listing keeps of the construction when it opens.
struct ListingSnapshot {
    QStringList Names;
    std::array<std::int32_t, kObjectKindCount> LastIndices{};
};
// Copies ObjectNames and the last indices into snapshot and every live
// array, with its spare record, into its backup array.
void SaveObjectState(ListingSnapshot& snapshot);
// Puts the last indices and ObjectNames back and every live array from its
// backup array.
void RestoreObjectState(const ListingSnapshot& snapshot);
// OK: every backup array gets the length of its kind's last index + 2, its
// contents kept.
void SizeBackupArrays();

// The help topic of the mode.
int ListingHelpContext(ListingMode mode);

}  // namespace kv
