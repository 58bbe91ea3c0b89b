// Highest used index of each object kind of the plane construction (-1: the
// kind has no object) and the same value before the last object operation,
// which tells the records an operation made.
#pragma once
#include <cstdint>

namespace kv {

#define KV_OBJECT_KIND_INDEX(code)                        \
    inline constinit std::int32_t LastIndex##code = -1;   \
    inline constinit std::int32_t LastIndex##code##Undo = -1;
KV_OBJECT_KIND_INDEX(PLY)
KV_OBJECT_KIND_INDEX(PUF)
KV_OBJECT_KIND_INDEX(PKT)
KV_OBJECT_KIND_INDEX(TEE)
KV_OBJECT_KIND_INDEX(TME)
KV_OBJECT_KIND_INDEX(POL)
KV_OBJECT_KIND_INDEX(LFO)
KV_OBJECT_KIND_INDEX(PFO)
KV_OBJECT_KIND_INDEX(GSE)
KV_OBJECT_KIND_INDEX(STR)
KV_OBJECT_KIND_INDEX(GPE)
KV_OBJECT_KIND_INDEX(GTE)
KV_OBJECT_KIND_INDEX(BHO)
KV_OBJECT_KIND_INDEX(GHE)
KV_OBJECT_KIND_INDEX(GVE)
KV_OBJECT_KIND_INDEX(BVE)
KV_OBJECT_KIND_INDEX(PFD)
KV_OBJECT_KIND_INDEX(PFE)
KV_OBJECT_KIND_INDEX(KRE)
KV_OBJECT_KIND_INDEX(VIE)
KV_OBJECT_KIND_INDEX(REC)
KV_OBJECT_KIND_INDEX(ELL)
KV_OBJECT_KIND_INDEX(DRE)
KV_OBJECT_KIND_INDEX(KKO)
KV_OBJECT_KIND_INDEX(KDP)
KV_OBJECT_KIND_INDEX(KRV)
KV_OBJECT_KIND_INDEX(KRS)
KV_OBJECT_KIND_INDEX(KRA)
KV_OBJECT_KIND_INDEX(KRB)
#undef KV_OBJECT_KIND_INDEX

// The last indices of the 29 kinds, in kind number order (1 PLY .. 29 KRB),
// with their undo counterparts.
struct ObjectKindIndex {
    std::int32_t* last;
    std::int32_t* undo;
};
inline constexpr ObjectKindIndex kObjectKindIndices[29] = {
    {&LastIndexPLY, &LastIndexPLYUndo}, {&LastIndexPUF, &LastIndexPUFUndo}, {&LastIndexPKT, &LastIndexPKTUndo},
    {&LastIndexTEE, &LastIndexTEEUndo}, {&LastIndexTME, &LastIndexTMEUndo}, {&LastIndexPOL, &LastIndexPOLUndo},
    {&LastIndexLFO, &LastIndexLFOUndo}, {&LastIndexPFO, &LastIndexPFOUndo}, {&LastIndexGSE, &LastIndexGSEUndo},
    {&LastIndexSTR, &LastIndexSTRUndo}, {&LastIndexGPE, &LastIndexGPEUndo}, {&LastIndexGTE, &LastIndexGTEUndo},
    {&LastIndexBHO, &LastIndexBHOUndo}, {&LastIndexGHE, &LastIndexGHEUndo}, {&LastIndexGVE, &LastIndexGVEUndo},
    {&LastIndexBVE, &LastIndexBVEUndo}, {&LastIndexPFD, &LastIndexPFDUndo}, {&LastIndexPFE, &LastIndexPFEUndo},
    {&LastIndexKRE, &LastIndexKREUndo}, {&LastIndexVIE, &LastIndexVIEUndo}, {&LastIndexREC, &LastIndexRECUndo},
    {&LastIndexELL, &LastIndexELLUndo}, {&LastIndexDRE, &LastIndexDREUndo}, {&LastIndexKKO, &LastIndexKKOUndo},
    {&LastIndexKDP, &LastIndexKDPUndo}, {&LastIndexKRV, &LastIndexKRVUndo}, {&LastIndexKRS, &LastIndexKRSUndo},
    {&LastIndexKRA, &LastIndexKRAUndo}, {&LastIndexKRB, &LastIndexKRBUndo},
};

// 1: the transformation forms may take several objects at once.
inline constinit std::uint8_t TransformMultiSelect = 1;

}  // namespace kv
