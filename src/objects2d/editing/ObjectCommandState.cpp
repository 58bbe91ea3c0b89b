// The enabled states of the graph window's object commands.
#include "objects2d/editing/ObjectCommandState.h"

#include <initializer_list>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

// Calls f(kind, record state) for every record 0..LastIndex of the kinds that
// pass the filter, until f returns true; true when it did.
template <class Filter, class F>
bool AnyRecord(Filter filter, F f) {
    // Kinds are visited in index order and rejected ones are skipped before their store is
    // touched.
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        if (!filter(kind)) continue;
        // The lambda's return leaves just this kind's loop, so its result is passed on through
        // hit, which ends the outer loop as well.
        const bool hit = WithObjectKind(kind, [&](auto store) {
            // LastIndex is inclusive: with -1 the body never runs, with 2 it visits records 0, 1
            // and 2.
            for (std::int32_t i = 0; i <= store.LastIndex; ++i) {
                if (f(kind, RecordStateOf(store.Live.at(static_cast<std::size_t>(i))))) return true;
            }
            return false;
        });
        if (hit) return true;
    }
    return false;
}

bool AllKinds(int) { return true; }
bool ImageKinds(int kind) { return kObjectKinds[kind].Image; }

bool IsLineOrRange(int kind) {
    return kind == kKindGHE || kind == kKindGVE || kind == kKindBHO || kind == kKindBVE;
}

}  // namespace

// Searches for one visible record and negates the answer, so it stops at the first record with
// Hidden equal to 0.
bool AllObjectsHidden() {
    return !AnyRecord(AllKinds, [](int, const ObjectRecordState& r) { return r.Hidden == 0; });
}

// Walks the name list rather than the records, so an object counts here only if ObjectNames has an
// entry for it.
bool AnyOperableObject() {
    if (!ObjectNames) return false;
    for (const QString& entry : *ObjectNames) {
        int kind = 0;
        std::int32_t index = 0;
        // The order of the two tests matters: kind still holds its initial 0 until
        // ParseObjectEntry has accepted the entry, so it must not index the table earlier.
        if (!ParseObjectEntry(entry, kind, index) || !kObjectKinds[kind].Operable) continue;
        if (AuxObjectsMode && IsLineOrRange(kind)) continue;
        // An entry can name an index beyond the kind's last record. Such entries are dropped
        // before ObjectRecordStateAt is asked for that index.
        const bool exists = WithObjectKind(kind, [index](auto store) { return index <= store.LastIndex; });
        if (!exists) continue;
        const ObjectRecordState r = ObjectRecordStateAt(kind, index);
        if (r.Hidden == 0 && r.BlockMember == 0) return true;
    }
    return false;
}

bool AnyAuxiliaryLineObject() {
    return AnyRecord(ImageKinds, [](int, const ObjectRecordState& r) { return r.IsOriginObject == 0 && r.Hidden == 0; });
}

// The flag tests come first, so operation codes are compared just for visible transformation
// results that have auxiliary lines. Returning false moves the search on to the next record.
bool AnyReferencePointObject() {
    return AnyRecord(ImageKinds, [](int, const ObjectRecordState& r) {
        if (r.IsOriginObject != 0 || r.Hidden != 0 || r.HasAuxLines == 0) return false;
        for (const char* code : {"D", "P", "DS", "G", "S"}) {
            if (r.OperationCode == QLatin1String(code)) return true;
        }
        return false;
    });
}

// Goes by the block name, whereas GetBlockMembershipState goes by the BlockMember flag.
bool NoObjectInBlock() {
    return !AnyRecord(AllKinds, [](int, const ObjectRecordState& r) { return !r.BlockNameEmpty; });
}

// Hidden records count too. One image object outside a block plus one member of any kind gives 3;
// a lone non-member of a kind without the Image flag gives 0.
std::uint8_t GetBlockMembershipState() {
    bool members = false, others = false;
    AnyRecord(AllKinds, [&](int kind, const ObjectRecordState& r) {
        if (r.BlockMember != 0) members = true;
        else if (kObjectKinds[kind].Image) others = true;
        // AnyRecord serves as a plain loop here: never returning true makes it visit every record.
        return false;
    });
    if (members && others) return 3;
    if (members) return 2;
    return others ? 1 : 0;
}

// Leaves ConstructionStyle and ObjectsAtOpen at false, since neither is read from the store; a
// caller that needs them sets them on the result.
ObjectCommandInputs GatherObjectCommandInputs(int LastListIndex) {
    ObjectCommandInputs in;
    if (ObjectNames) {
        // Bounded by both the given index and the list size, so -1 examines nothing and too large
        // a value stops at the end of the list.
        for (int i = 0; i <= LastListIndex && i < ObjectNames->size(); ++i) {
            if (HiddenOfEntry(ObjectNames->at(i)) > 0) {
                in.HiddenInList = true;
                break;
            }
        }
    }
    in.AllHidden = AllObjectsHidden();
    in.AnyOperable = AnyOperableObject();
    in.AnyAuxLine = AnyAuxiliaryLineObject();
    in.AnyReferencePoint = AnyReferencePointObject();
    in.NoBlock = NoObjectInBlock();
    in.AuxConstructionMode = AuxConstructionMode != 0;
    return in;
}

// The order of the result matters: M_Optionen can occur several times, so the switches have to be
// applied from front to back.
std::vector<CommandSwitch> ObjectCommandSwitches(const ObjectCommandInputs& in) {
    std::vector<CommandSwitch> out;
    auto set = [&out](std::initializer_list<const char*> controls, bool on) {
        // The switch keeps the bare pointer. That works because the names are string literals,
        // which live as long as the program.
        for (const char* c : controls) out.push_back({c, on});
    };
    const std::initializer_list<const char*> hideButtons = {"Btn_Loesch_Best", "Btn_Loesch_Zuletzt",
                                                            "Btn_Loesch_Alle_Art", "Btn_Loesch_Alle"};
    const std::initializer_list<const char*> showButtons = {"Btn_Holen_Best", "Btn_Holen_Zuletzt",
                                                            "Btn_Holen_Alle_Art", "Btn_Holen_Alle"};
    const std::initializer_list<const char*> hideItems = {"M_Loesch_Best", "M_Loesch_Zuletzt", "M_Loesch_Alle_Art",
                                                          "M_Loesch_Alle"};
    const std::initializer_list<const char*> showItems = {"M_Holen_Best", "M_Holen_Zuletzt", "M_Holen_Alle_Art",
                                                          "M_Holen_Alle"};
    // Delete and the two properties items stay usable whenever objects exist.
    const std::initializer_list<const char*> alwaysButtons = {"Btn_Loesch_Endguelt", "Btn_Nr_Loeschen",
                                                              "Btn_Gruppe_Loeschen"};
    const std::initializer_list<const char*> alwaysItems = {"M_Loeschen_Holen",  "M_Eigenschaft_Best",
                                                            "M_Eigenschaft_Zuletzt", "M_Loesch_Endguelt",
                                                            "M_Best_Objekt_Loeschen", "M_Gruppe_Loeschen"};
    // Need a visible object.
    const std::initializer_list<const char*> visibleButtons = {"Btn_Eigenschaft_Best", "Btn_Eigenschaft_Zuletzt",
                                                               "Btn_Grupp_Eigen", "Btn_Beschrift"};
    const std::initializer_list<const char*> visibleItems = {"M_Eigenschaft", "M_Optionen", "M_Hilfslinienzeigen",
                                                             "M_Beschrift"};
    // Case A is some listed objects hidden while others are visible, B is hidden entries with
    // nothing visible, C is no hidden entry. An empty store has AllHidden true but HiddenInList
    // false, so it falls under C: the hide commands are on and the show commands off.
    const bool caseB = in.HiddenInList && in.AllHidden;
    const bool showOn = in.HiddenInList;   // cases A and B
    const bool hideOn = !caseB;            // cases A and C
    set(hideButtons, hideOn);
    set(hideItems, hideOn);
    set(showButtons, showOn);
    set(showItems, showOn);
    set(alwaysButtons, true);
    set(alwaysItems, true);
    set(visibleButtons, hideOn);
    set(visibleItems, hideOn);
    if (in.ConstructionStyle) set({"M_Drucken", "M_Optionen", "Sp_Btn_Drucken"}, hideOn);
    set({"Btn_Operationen", "M_Operationen", "Btn_Analyse", "M_Analyse"}, in.AnyOperable);
    set({"M_Objektdateispeichernunter", "M_Blockspeichern", "M_Zeichnungspeichern"}, true);
    // Only ever switches the button off. Without objects at opening no switch is issued and the
    // button keeps its state.
    if (in.ObjectsAtOpen) set({"Btn_letzte_OP"}, false);
    set({"Btn_Hilfslinien", "M_Hilfslinien"}, in.AnyAuxLine);
    set({"Btn_Referenz", "M_Referenz"}, in.AnyReferencePoint);
    // Hides the item instead of disabling it, and comes last, after the enabled states set for the
    // same item above. No switch here makes it visible again.
    if (!in.AuxConstructionMode && in.NoBlock) out.push_back({"M_Optionen", false, true});
    return out;
}

}  // namespace kv
