// What the display switches of the construction change in the records.
#include "objects2d/editing/DisplaySwitches.h"

#include <algorithm>

#include "graph2d/state/GraphWorkState.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Hiding and showing share this filter, so both reach the same kinds.
bool AuxLineKind(int kind) {
    return kind != kKindTEE && kind != kKindTME && kind != kKindBHO && kind != kKindBVE;
}

// GPE and GTE pass for their mark flags only; the callers return before the label texts when Image
// is not set.
bool ReferenceKind(int kind) {
    return kObjectKinds[kind].Image || kind == kKindGPE || kind == kKindGTE;
}

// The label prefix of an image kind's operation points.
QString LabelPrefix(int kind) {
    // VIE, LFO and PFO get the same prefixes here as their painters put before the point labels,
    // so a change to one belongs in both places.
    switch (kind) {
    case kKindKRE: return QStringLiteral("CM-");
    case kKindKRV: return QStringLiteral("CV-");
    case kKindKDP: return QStringLiteral("CP-");
    case kKindKKO: return QStringLiteral("CC-");
    case kKindKRA: return QStringLiteral("CS-");
    case kKindKRS: return QStringLiteral("CG-");
    case kKindKRB: return QStringLiteral("CA-");
    case kKindELL: return QStringLiteral("E-");
    case kKindPKT: return QStringLiteral("P-");
    case kKindPUF: return QStringLiteral("PS-");
    case kKindPFE: return QStringLiteral("AR-");
    case kKindPFD: return QStringLiteral("DA-");
    case kKindSTR: return QStringLiteral("S-");
    case kKindPFO: return QStringLiteral("SA-");
    case kKindPOL: return QStringLiteral("PL-");
    case kKindPLY: return QStringLiteral("PO-");
    case kKindGSE: return QStringLiteral("L-");
    case kKindREC: return QStringLiteral("R-");
    case kKindDRE: return QStringLiteral("T-");
    case kKindVIE: return QStringLiteral("PG-");
    case kKindLFO: return QStringLiteral("SL-");
    default: return QString();
    }
}

// The records 0..LastIndex<KIND> of every kind that passes the filter.
template <class Filter, class F>
void ForEachRecord(Filter filter, F f) {
    ForEachObjectKind([&](auto store) {
        // The filter runs at run time, yet f is still compiled for the kinds it rejects. That is
        // why the callbacks test for their fields with if constexpr.
        if (!filter(store.Kind)) return;
        // The smaller bound wins, and both are -1 when the kind is empty, so the loop does not
        // run.
        const std::int32_t last = std::min<std::int32_t>(store.LastIndex, static_cast<std::int32_t>(store.Live.size()) - 1);
        for (std::int32_t i = 0; i <= last; ++i) f(store, i);
    });
}

template <class R>
void SetMarks(R& r, std::uint8_t on) {
    // One field stands for the whole group: a record type with MarkSimilarityPoint must have the
    // other four flags as well, and for a type without it the function does nothing.
    if constexpr (requires { r.MarkSimilarityPoint; }) {
        r.MarkRotationPoint = on;
        r.MarkReflectionPoint = on;
        r.MarkLinePoints = on;
        r.MarkStretchingPoint = on;
        r.MarkSimilarityPoint = on;
    }
}

}  // namespace

void HideAllAuxLines() {
    // The global switch and the flags in the records are changed together. The earlier flag of
    // each record is not kept, so ShowAllAuxLines works out anew which records get lines.
    AuxLinesHidden = 1;
    ForEachRecord(AuxLineKind, [](auto store, std::int32_t i) {
        auto& r = store.Live[static_cast<std::size_t>(i)];
        if constexpr (requires { r.HasAuxLines; }) r.HasAuxLines = 0;
    });
}

void ShowAllAuxLines() {
    AuxLinesHidden = 0;
    ForEachRecord(AuxLineKind, [](auto store, std::int32_t i) {
        auto& r = store.Live[static_cast<std::size_t>(i)];
        if constexpr (requires { r.HasAuxLines; r.ParentIndex; }) {
            const std::int32_t parent = r.ParentIndex;
            // The negative test comes before the cast to size_t. The return ends only the call for
            // this record; the loop goes on with the next one.
            if (parent < 0 || parent > store.LastIndex || static_cast<std::size_t>(parent) >= store.Live.size()) return;
            // The parent is looked up in the same store, as ParentIndex counts within the record's
            // own kind.
            if (store.Live[static_cast<std::size_t>(parent)].Hidden == 0) r.HasAuxLines = 1;
        }
    });
}

void ShowAllReferencePoints() {
    ReferencePointsHidden = 0;
    ForEachRecord(ReferenceKind, [](auto store, std::int32_t i) {
        auto& r = store.Live[static_cast<std::size_t>(i)];
        // The marks are set before the Image test so that GPE and GTE receive them too.
        SetMarks(r, 1);
        if (!kObjectKinds[store.Kind].Image) return;
        if constexpr (requires { r.SimilarityPointText; r.ParentIndex; }) {
            // For a VIE record 5 with parent 2 the stem is "PG-2\5", and the rotation point's
            // label becomes "PG-2\5-RP". The texts hold both indices as they are now and do not
            // follow a later renumbering by themselves.
            const QString stem = LabelPrefix(store.Kind) + IntToStr(r.ParentIndex) + QLatin1Char('\\') + IntToStr(i);
            r.RotationPointText.Set(stem + QStringLiteral("-RP"));
            r.ReflectionPointText.Set(stem + QStringLiteral("-IP"));
            r.LinePoint1Text.Set(stem + QStringLiteral("-GP1"));
            r.LinePoint2Text.Set(stem + QStringLiteral("-GP2"));
            r.StretchingPointText.Set(stem + QStringLiteral("-SHP"));
            r.SimilarityPointText.Set(stem + QStringLiteral("-DS"));
        }
    });
}

void HideAllReferencePoints() {
    ReferencePointsHidden = 1;
    ForEachRecord(ReferenceKind, [](auto store, std::int32_t i) {
        auto& r = store.Live[static_cast<std::size_t>(i)];
        SetMarks(r, 0);
        // The same split as in ShowAllReferencePoints: the texts of GPE and GTE records are not
        // touched.
        if (!kObjectKinds[store.Kind].Image) return;
        // SimilarityPointText stands for all six texts. ParentIndex is not asked for here, since
        // clearing needs no stem.
        if constexpr (requires { r.SimilarityPointText; }) {
            r.RotationPointText.Clear();
            r.ReflectionPointText.Clear();
            r.LinePoint1Text.Clear();
            r.LinePoint2Text.Clear();
            r.StretchingPointText.Clear();
            r.SimilarityPointText.Clear();
        }
    });
}

}  // namespace kv
