// The rules of the listing of object groups.
#include "objects2d/management/GroupRules.h"

#include "objects2d/editing/ObjectList.h"
#include "objects2d/management/OperationsHubRules.h"   // ChooseForHide

namespace kv {

// Rows are looked up by code and not by caption, because captions repeat: STR and GPE both read
// "Straight lines", PLY and VIE both "Polygons". The row order is the order GroupEntries returns.
// Only GTE has two different captions.
const GroupRow kGroupRows[kGroupCount] = {
    {"KRE", u"Circles ", u"Circles "},
    {"KRB", u"Circle arcs ", u"Circle arcs "},
    {"PUF", u"Series of points ", u"Series of points "},
    {"POL", u"Polylines ", u"Polylines "},
    {"PLY", u"Polygons ", u"Polygons "},
    {"LFO", u"Series of lines ", u"Series of lines "},
    {"PFO", u"Series of arrows ", u"Series of arrows "},
    {"TEE", u"Text ", u"Text "},
    {"TME", u"Text fields ", u"Text fields "},
    {"STR", u"Straight lines ", u"Straight lines "},
    {"KKO", u"Circles in Coord. Form", u"Circles in Coord. Form"},
    {"KDP", u"3-Point-Circles ", u"3-Point-Circles "},
    {"PFE", u"Arrows ", u"Arrows "},
    {"PFD", u"Double arrows ", u"Double arrows "},
    {"KRA", u"Circular sectors ", u"Circular sectors "},
    {"KRS", u"Circle segments ", u"Circle segments "},
    {"KRV", u"Circles in Vect. Form", u"Circles in Vect. Form"},
    {"PKT", u"Points ", u"Points "},
    {"ELL", u"Ellipses ", u"Ellipses "},
    {"GPE", u"Straight lines ", u"Straight lines "},
    {"GHE", u"Hor. lines ", u"Hor. lines "},
    {"GVE", u"Vert. lines ", u"Vert. lines "},
    {"GSE", u"Line segments ", u"Line segments "},
    {"GTE", u"Straight lines in Slope-Form", u"Lines in Slope-Form"},
    {"BHO", u"Hor. ranges ", u"Hor. ranges "},
    {"BVE", u"Vert. ranges ", u"Vert. ranges "},
    {"REC", u"Rectangles ", u"Rectangles "},
    {"DRE", u"Triangles ", u"Triangles "},
    {"VIE", u"Polygons ", u"Polygons "},
};

namespace {

// The kinds whose auxiliary-line byte the group commands leave alone.
bool KeepsAuxLines(int kind) {
    // HideGroup and ShowGroup both ask this. GSE is not in the set: hiding clears its byte, while
    // ShowGroup excludes it separately.
    return kind == kKindTEE || kind == kKindTME || kind == kKindBHO || kind == kKindBVE || kind == kKindGPE ||
           kind == kKindGHE || kind == kKindGVE || kind == kKindGTE;
}

// Runs f on every record of the kind code that ObjectNames names.
template <class F>
void ForEachNamedRecord(QStringView code, F&& f) {
    if (!ObjectNames) return;
    // An unknown code gives a negative kind and ends the walk before any name is parsed.
    const int wanted = ObjectKindOfCode(code);
    if (wanted < 0) return;
    for (const QString& name : *ObjectNames) {
        int kind = -1;
        std::int32_t index = 0;
        if (!ParseObjectEntry(name, kind, index) || kind != wanted) continue;
        // f gets the record by reference, so a caller can change it in place. The index is checked
        // against both LastIndex and the array length, since the array may hold a spare record
        // past the last object.
        WithObjectKind(kind, [&](auto store) {
            if (index < 0 || index > store.LastIndex || static_cast<std::size_t>(index) >= store.Live.size()) return;
            f(kind, store.Live[static_cast<std::size_t>(index)]);
        });
    }
}

}  // namespace

GroupMode CurrentGroupMode() {
    // The order decides when several flags are set: with ChooseGroupForDelete and ChooseForHide
    // both on, the mode is Delete. The flags are only read here, not cleared.
    if (ChooseGroupForDelete) return GroupMode::Delete;
    if (ChooseGroupForProperties) return GroupMode::Properties;
    if (ChooseForHide) return GroupMode::Hide;
    return GroupMode::Show;
}

const GroupRow* GroupRowOf(QStringView code) {
    for (const GroupRow& row : kGroupRows)
        if (code == QLatin1String(row.Code)) return &row;
    return nullptr;
}

QStringList GroupEntries(GroupMode mode) {
    QStringList listed;
    for (const GroupRow& row : kGroupRows) {
        const QString code = QString::fromLatin1(row.Code);
        const int kind = ObjectKindOfCode(code);
        bool listedKind = false;
        if (mode == GroupMode::Delete || mode == GroupMode::Properties) {
            // These two modes ask the store alone, so an object counts here whether it is hidden
            // or visible. A last index of -1 means the kind is empty.
            listedKind = WithObjectKind(kind, [](auto store) { return store.LastIndex >= 0; });
        } else {
            ForEachNamedRecord(code, [&](int, const auto& r) {
                // In Show mode a record with Hidden 1 matches (true == true); in Hide mode one
                // with Hidden 0 matches (false == false). A single match lists the kind.
                if ((r.Hidden != 0) == (mode == GroupMode::Show)) listedKind = true;
            });
        }
        if (listedKind) listed.append(code);
    }
    return listed;
}

void HideGroup(QStringView code) {
    ForEachNamedRecord(code, [](int kind, auto& r) {
        r.Hidden = 1;
        // Tested at compile time, because the lambda is instantiated for every record type and not
        // each of them has to have this member.
        if constexpr (requires { r.HasAuxLines; })
            if (!KeepsAuxLines(kind)) r.HasAuxLines = 0;
    });
}

void ShowGroup(QStringView code) {
    ForEachNamedRecord(code, [](int kind, auto& r) {
        r.Hidden = 0;
        if constexpr (requires { r.HasAuxLines; })
            if (!KeepsAuxLines(kind) && kind != kKindGSE) r.HasAuxLines = 1;
    });
}

void DeleteGroups(const QStringList& codes) {
    // Set before anything is looked up, so even an empty list of codes marks the objects as
    // modified.
    ObjectsModified = 1;
    if (!ObjectNames) return;
    QStringList kept;
    for (const QString& name : *ObjectNames) {
        // The first three characters of an entry are its kind code. An entry with an unknown code
        // is kept.
        const int kind = ObjectKindOfCode(QStringView(name).left(3));
        if (kind < 0 || !codes.contains(name.left(3))) {
            kept.append(name);
            continue;
        }
        // This runs again for every further name of the kind, which changes nothing once the store
        // is empty. Saved is emptied too, so RestoreObjectState cannot bring these records back
        // afterwards; a chooser must take its confirmation before calling.
        WithObjectKind(kind, [](auto store) {
            store.LastIndex = -1;
            store.Live.clear();
            store.Saved.clear();
        });
    }
    *ObjectNames = kept;
}

int GroupHelpContext(GroupMode mode) {
    switch (mode) {
    case GroupMode::Hide: return 1965;
    case GroupMode::Show: return 1966;
    case GroupMode::Delete: return 1967;
    case GroupMode::Properties: return 1968;
    }
    // Reached only by a value outside the four modes, which gets the topic of Show.
    return 1966;
}

}  // namespace kv
