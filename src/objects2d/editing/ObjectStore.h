// The object store of the plane construction: the 29 object kinds, their
// live, backup and undo arrays, and the flags the object commands share.
// Element i of Objects<KIND> is the object named "<KIND>-i" in ObjectNames;
// while a kind has objects its live and backup arrays hold one spare record
// past LastIndex<KIND>.
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "objects2d/editing/ConstructionState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

// --- the kinds, in the block order of the object file --------------------------------
enum ObjectKindId : std::uint8_t {
    kKindKRE, kKindDRE, kKindPFE, kKindTEE, kKindTME, kKindSTR, kKindLFO, kKindGHE, kKindGVE, kKindGPE,
    kKindGTE, kKindGSE, kKindBHO, kKindBVE, kKindREC, kKindVIE, kKindKRV, kKindELL, kKindPKT, kKindKRA,
    kKindKRS, kKindKDP, kKindKKO, kKindPOL, kKindPFO, kKindPFD, kKindPLY, kKindPUF, kKindKRB,
};
inline constexpr int kObjectKindCount = 29;

struct ObjectKindInfo {
    const char* Code;          // three letters, the first part of every object name
    std::uint8_t KindNumber;   // 1..29, the draw-order commands' numbering
    std::int32_t RecordSize;   // bytes of one record in the files
    bool Operable;             // takes part in object operations and their undo
    bool Image;                // a transformation can make objects of this kind
};
inline constexpr ObjectKindInfo kObjectKinds[kObjectKindCount] = {
    {"KRE", 19, 935, true, true},     {"DRE", 23, 734, true, true},       {"PFE", 18, 477, true, true},
    {"TEE", 4, 327, false, false},    {"TME", 5, 2339, false, false},     {"STR", 10, 477, true, true},
    {"LFO", 7, 23020, true, true},    {"GHE", 14, 489, true, false},      {"GVE", 15, 489, true, false},
    {"GPE", 11, 489, false, false},   {"GTE", 12, 489, false, false},     {"GSE", 9, 489, true, true},
    {"BHO", 13, 248, true, false},    {"BVE", 16, 248, true, false},      {"REC", 21, 823, true, true},
    {"VIE", 20, 162247, true, true},  {"KRV", 26, 935, true, true},       {"ELL", 22, 743, true, true},
    {"PKT", 3, 406, true, true},      {"KRA", 28, 615, true, true},       {"KRS", 27, 623, true, true},
    {"KDP", 25, 935, true, true},     {"KKO", 24, 935, true, true},       {"POL", 6, 13324, true, true},
    {"PFO", 8, 23025, true, true},    {"PFD", 17, 477, true, true},       {"PLY", 1, 13330, true, true},
    {"PUF", 2, 13338, true, true},    {"KRB", 29, 615, true, true},
};

// The kind of a three-letter code (block order index), or -1 for none of the 29.
int ObjectKindOfCode(QStringView code);
// An ObjectNames entry: the kind code, a hyphen and the index in decimal.
QString ObjectEntry(int kind, std::int32_t index);
// Takes an entry apart: the kind from its first three characters, the index
// from the characters after the first hyphen up to the end. False when the
// code is none of the 29 or the index is no decimal number.
bool ParseObjectEntry(const QString& entry, int& kind, std::int32_t& index);

// --- the arrays ----------------------------------------------------------------------
#define KV_OBJECT_ARRAYS(code, Record)                                                         \
    inline constinit std::vector<Record> Objects##code{}, Objects##code##Saved{}, Objects##code##Undo{}; \
    inline constinit std::int32_t GrabbedObject##code = -1;   /* whose picker the mouse hit last */
KV_OBJECT_ARRAYS(KRE, TKreis)
KV_OBJECT_ARRAYS(DRE, TDreieck)
KV_OBJECT_ARRAYS(PFE, TPfeil)
KV_OBJECT_ARRAYS(TEE, TTextzeile)
KV_OBJECT_ARRAYS(TME, TTextfeld)
KV_OBJECT_ARRAYS(STR, TPfeil)
KV_OBJECT_ARRAYS(LFO, TLinienfolge)
KV_OBJECT_ARRAYS(GHE, TGerade)
KV_OBJECT_ARRAYS(GVE, TGerade)
KV_OBJECT_ARRAYS(GPE, TGerade)
KV_OBJECT_ARRAYS(GTE, TGerade)
KV_OBJECT_ARRAYS(GSE, TGerade)
KV_OBJECT_ARRAYS(BHO, TBereich)
KV_OBJECT_ARRAYS(BVE, TBereich)
KV_OBJECT_ARRAYS(REC, TRechteck)
KV_OBJECT_ARRAYS(VIE, TVieleck)
KV_OBJECT_ARRAYS(KRV, TKreis)
KV_OBJECT_ARRAYS(ELL, TEllipse)
KV_OBJECT_ARRAYS(PKT, TPunkt)
KV_OBJECT_ARRAYS(KRA, TKreisAusschnitt)
KV_OBJECT_ARRAYS(KRS, TKreisAbschnitt)
KV_OBJECT_ARRAYS(KDP, TKreis)
KV_OBJECT_ARRAYS(KKO, TKreis)
KV_OBJECT_ARRAYS(POL, TPoly)
KV_OBJECT_ARRAYS(PFO, TPfeilfolge)
KV_OBJECT_ARRAYS(PFD, TPfeil)
KV_OBJECT_ARRAYS(PLY, TPolygon)
KV_OBJECT_ARRAYS(PUF, TPunktFolge)
KV_OBJECT_ARRAYS(KRB, TKreisAusschnitt)
#undef KV_OBJECT_ARRAYS

// The arrays and indices of one kind, for code that handles every kind alike.
template <class R>
struct ObjectKindStore {
    using Record = R;
    int Kind;
    std::vector<R>& Live;
    std::vector<R>& Saved;
    std::vector<R>& Undo;
    std::int32_t& LastIndex;
    std::int32_t& LastIndexUndo;
    std::int32_t& Grabbed;
};

// Calls f with the ObjectKindStore of the kind (block order index 0..28).
template <class F>
decltype(auto) WithObjectKind(int kind, F&& f) {
#define KV_KIND_CASE(code, Record)                                                                               \
    case kKind##code:                                                                                            \
        return f(ObjectKindStore<Record>{kKind##code, Objects##code, Objects##code##Saved, Objects##code##Undo, \
                                         LastIndex##code, LastIndex##code##Undo, GrabbedObject##code});
    switch (kind) {
        KV_KIND_CASE(KRE, TKreis) KV_KIND_CASE(DRE, TDreieck) KV_KIND_CASE(PFE, TPfeil)
        KV_KIND_CASE(TEE, TTextzeile) KV_KIND_CASE(TME, TTextfeld) KV_KIND_CASE(STR, TPfeil)
        KV_KIND_CASE(LFO, TLinienfolge) KV_KIND_CASE(GHE, TGerade) KV_KIND_CASE(GVE, TGerade)
        KV_KIND_CASE(GPE, TGerade) KV_KIND_CASE(GTE, TGerade) KV_KIND_CASE(GSE, TGerade)
        KV_KIND_CASE(BHO, TBereich) KV_KIND_CASE(BVE, TBereich) KV_KIND_CASE(REC, TRechteck)
        KV_KIND_CASE(VIE, TVieleck) KV_KIND_CASE(KRV, TKreis) KV_KIND_CASE(ELL, TEllipse)
        KV_KIND_CASE(PKT, TPunkt) KV_KIND_CASE(KRA, TKreisAusschnitt) KV_KIND_CASE(KRS, TKreisAbschnitt)
        KV_KIND_CASE(KDP, TKreis) KV_KIND_CASE(KKO, TKreis) KV_KIND_CASE(POL, TPoly)
        KV_KIND_CASE(PFO, TPfeilfolge) KV_KIND_CASE(PFD, TPfeil) KV_KIND_CASE(PLY, TPolygon)
        KV_KIND_CASE(PUF, TPunktFolge)
    default:
        KV_KIND_CASE(KRB, TKreisAusschnitt)
    }
#undef KV_KIND_CASE
}

// Calls f with the ObjectKindStore of each kind in block order.
template <class F>
void ForEachObjectKind(F&& f) {
    for (int kind = 0; kind < kObjectKindCount; ++kind) WithObjectKind(kind, f);
}

// --- what the commands read of every record --------------------------------------------
// The fields the store's commands read, whatever the record type; the four
// derivation fields are 0 and empty for the kinds that have none.
struct ObjectRecordState {
    std::uint8_t Hidden = 0;
    std::uint8_t BlockMember = 0;
    bool BlockNameEmpty = true;
    bool HasDerivation = false;   // the record type has the four fields below
    std::uint8_t IsOriginObject = 0;
    std::uint8_t HasAuxLines = 0;
    std::int32_t ParentIndex = 0;
    QString OperationCode;
};

template <class R>
ObjectRecordState RecordStateOf(const R& r) {
    ObjectRecordState s;
    s.Hidden = r.Hidden;
    s.BlockMember = r.BlockMember;
    s.BlockNameEmpty = r.BlockName.IsEmpty();
    if constexpr (requires { r.IsOriginObject; r.OperationCode; }) {
        s.HasDerivation = true;
        s.IsOriginObject = r.IsOriginObject;
        s.HasAuxLines = r.HasAuxLines;
        s.ParentIndex = r.ParentIndex;
        s.OperationCode = r.OperationCode.Value();
    }
    return s;
}

// The state of record index of the kind; index must lie in 0..LastIndex<KIND>.
ObjectRecordState ObjectRecordStateAt(int kind, std::int32_t index);
// The Hidden byte of the object an ObjectNames entry names, or -1 when the entry
// names no existing object.
int HiddenOfEntry(const QString& entry);

// --- shared flags of the object commands and forms ----------------------------------
inline constinit std::uint8_t ObjectDialogCancelled = 0;   // set by the Cancel of every object dialog and chooser
inline constinit std::uint8_t ObjectEditMode = 0;          // 0 the dialogs create an object, 1 they edit one
inline constinit std::int32_t EditSavedLastIndex = 0;      // the kind's last index while a dialog edits an object
inline constinit std::uint8_t ObjectDataChanged = 0;       // an edit changed the object's defining values

// --- store operations ----------------------------------------------------------------
// Empties the 87 arrays, sets every LastIndex<KIND> to -1 and clears
// ObjectNames. The undo marks and the grabbed objects stay as they are.
void ClearObjectStore();
// Commits the undo marks: every LastIndex<KIND>Undo takes LastIndex<KIND>.
void CommitUndoMarks();

// The sizing rule: a new object of the kind. Raises LastIndex<KIND>, gives the
// live and backup arrays LastIndex<KIND> + 2 zero records and starts the new
// record as a dialog-made object. Returns the new index.
std::int32_t BeginNewObject(int kind);
// Takes back BeginNewObject: lowers LastIndex<KIND> and sizes the arrays again.
void CancelNewObject(int kind);

}  // namespace kv
