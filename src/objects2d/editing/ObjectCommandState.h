// Which object commands of the graph window are enabled: six questions about
// the store, and the rules that turn the answers into enabled states.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

// No record of any kind is visible (also true for an empty store).
bool AllObjectsHidden();
// ObjectNames names a visible object of an operable kind outside every block;
// in the auxiliary-lines topic the horizontal and vertical lines and ranges do not count.
bool AnyOperableObject();
// A visible object of an image kind was made by a transformation.
bool AnyAuxiliaryLineObject();
// A visible transformation result with auxiliary lines whose operation has a
// reference point or line ("D", "P", "DS", "G", "S").
bool AnyReferencePointObject();
// No record of any kind names a block.
bool NoObjectInBlock();
// 3 block members and others, 2 only block members, 1 only others, 0 no
// object; the eight kinds that are no image kinds count only as members.
std::uint8_t GetBlockMembershipState();

// What the command rules read, gathered from the store and the window.
struct ObjectCommandInputs {
    bool HiddenInList = false;        // ObjectNames 0..LastListIndex names a hidden object
    bool AllHidden = false;           // AllObjectsHidden
    bool AnyOperable = false;         // AnyOperableObject
    bool AnyAuxLine = false;          // AnyAuxiliaryLineObject
    bool AnyReferencePoint = false;   // AnyReferencePointObject
    bool NoBlock = true;              // NoObjectInBlock
    bool ConstructionStyle = false;   // the current graph style is one of the two construction styles
    bool ObjectsAtOpen = false;       // objects existed when the window opened
    bool AuxConstructionMode = false; // the topic "Construction with objects and auxiliary lines"
};
// Reads the store: the first hidden object among the entries 0..LastListIndex.
ObjectCommandInputs GatherObjectCommandInputs(int LastListIndex);

// One control whose enabled state (or visibility) a rule sets.
struct CommandSwitch {
    const char* Control;   // object name of the speed button or menu item
    bool On;
    bool Visibility = false;   // On is the visibility, not the enabled state
};
// The switches of the command update, in the order the rules set them.
std::vector<CommandSwitch> ObjectCommandSwitches(const ObjectCommandInputs& in);

}  // namespace kv
