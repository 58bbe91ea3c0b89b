// The packed records of the spatial construction, one type per object kind.
// They are the in-memory form of the objects and the layout of the records in
// scene and block files, so every field's offset and every record's size is
// pinned here. The file code (SceneFiles) writes and reads them field by
// field in little-endian order rather than as raw memory.
#pragma once
#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "view3d/engine/RecordText.h"

namespace kv {

static_assert(std::endian::native == std::endian::little);

#pragma pack(push, 1)

struct TObject3DSTR {            // line segment from A to B
    double AX, AY, AZ, BX, BY, BZ;
    std::int32_t Color;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DELL {            // ellipse with semi-axes A, B about its centre
    double A, B, X, Y, Z, Alpha, Beta, Gamma;
    std::int32_t Color;
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DKEG {            // cone: base radius, height, base centre
    double Radius, Height, X, Y, Z, Alpha, Beta, Gamma;
    std::int32_t Color;
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DKUG {            // sphere
    double Radius, X, Y, Z;
    std::int32_t Color;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DPKT {            // point or text (only the object's name tells them apart)
    double X, Y, Z;
    std::int32_t Color;
    RecordText<100> Text;
    RecordText<40> FontName;
    std::uint8_t FontSize;
    std::uint8_t FontStyle;      // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DZYL {            // cylinder or hollow cylinder: bottom centre, radius, height
    std::uint8_t Reserved;       // set by nothing, copied with the record
    double Height, Radius, X, Y, Z, Alpha, Beta, Gamma;
    std::int32_t Color;
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DKRE {            // circle
    double Radius, X, Y, Z, Alpha, Beta, Gamma;
    std::int32_t Color;
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DQUA {            // parallelepiped (box) about its centre
    double X, Y, Z, DeltaX, DeltaY, DeltaZ, Alpha, Beta, Gamma;
    std::int32_t Color;
    double CornerX[12], CornerY[12], CornerZ[12];   // placed corners, written by every scene build
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DDRE {            // triangle: the three x first, then the y, then the z
    double AX, BX, CX, AY, BY, CY, AZ, BZ, CZ;
    std::int32_t Color;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DPYR {            // right pyramid over a rectangle, centre of the base
    double A, B, Height, X, Y, Z, Alpha, Beta, Gamma;
    std::int32_t Color;
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

struct TObject3DVIE {            // rectangle with sides A, B about its centre
    double A, B, X, Y, Z, Alpha, Beta, Gamma;
    std::int32_t Color;
    double CornerX[4], CornerY[4], CornerZ[4];      // placed corners, written by every scene build
    double RotAlpha, RotBeta, RotGamma;
    std::uint8_t IsBlockMember;
    RecordText<100> BlockName;
    std::uint8_t PenStyle, PenWidth;
};

#pragma pack(pop)

static_assert(sizeof(RecordText<100>) == 101 && sizeof(RecordText<40>) == 41 && sizeof(RecordText<8>) == 9);

static_assert(sizeof(TObject3DSTR) == 156);
static_assert(offsetof(TObject3DSTR, Color) == 48 && offsetof(TObject3DSTR, IsBlockMember) == 52 &&
              offsetof(TObject3DSTR, BlockName) == 53 && offsetof(TObject3DSTR, PenStyle) == 154);
static_assert(sizeof(TObject3DELL) == 196);
static_assert(offsetof(TObject3DELL, Color) == 64 && offsetof(TObject3DELL, RotAlpha) == 68 &&
              offsetof(TObject3DELL, IsBlockMember) == 92 && offsetof(TObject3DELL, BlockName) == 93 &&
              offsetof(TObject3DELL, PenStyle) == 194);
static_assert(sizeof(TObject3DKEG) == 196 && offsetof(TObject3DKEG, Height) == 8 &&
              offsetof(TObject3DKEG, RotGamma) == 84);
static_assert(sizeof(TObject3DKUG) == 140);
static_assert(offsetof(TObject3DKUG, Color) == 32 && offsetof(TObject3DKUG, BlockName) == 37 &&
              offsetof(TObject3DKUG, PenWidth) == 139);
static_assert(sizeof(TObject3DPKT) == 276);
static_assert(offsetof(TObject3DPKT, Text) == 28 && offsetof(TObject3DPKT, FontName) == 129 &&
              offsetof(TObject3DPKT, FontSize) == 170 && offsetof(TObject3DPKT, FontStyle) == 171 &&
              offsetof(TObject3DPKT, IsBlockMember) == 172 && offsetof(TObject3DPKT, BlockName) == 173 &&
              offsetof(TObject3DPKT, PenStyle) == 274);
static_assert(sizeof(TObject3DZYL) == 197);
static_assert(offsetof(TObject3DZYL, Height) == 1 && offsetof(TObject3DZYL, Radius) == 9 &&
              offsetof(TObject3DZYL, Color) == 65 && offsetof(TObject3DZYL, RotAlpha) == 69 &&
              offsetof(TObject3DZYL, IsBlockMember) == 93 && offsetof(TObject3DZYL, PenStyle) == 195);
static_assert(sizeof(TObject3DKRE) == 188);
static_assert(offsetof(TObject3DKRE, Color) == 56 && offsetof(TObject3DKRE, RotAlpha) == 60 &&
              offsetof(TObject3DKRE, IsBlockMember) == 84 && offsetof(TObject3DKRE, PenStyle) == 186);
static_assert(sizeof(TObject3DQUA) == 492);
static_assert(offsetof(TObject3DQUA, Color) == 72 && offsetof(TObject3DQUA, CornerX) == 76 &&
              offsetof(TObject3DQUA, CornerY) == 172 && offsetof(TObject3DQUA, CornerZ) == 268 &&
              offsetof(TObject3DQUA, RotAlpha) == 364 && offsetof(TObject3DQUA, IsBlockMember) == 388 &&
              offsetof(TObject3DQUA, PenStyle) == 490);
static_assert(sizeof(TObject3DDRE) == 180);
static_assert(offsetof(TObject3DDRE, AY) == 24 && offsetof(TObject3DDRE, Color) == 72 &&
              offsetof(TObject3DDRE, BlockName) == 77 && offsetof(TObject3DDRE, PenStyle) == 178);
static_assert(sizeof(TObject3DPYR) == 204);
static_assert(offsetof(TObject3DPYR, Color) == 72 && offsetof(TObject3DPYR, RotAlpha) == 76 &&
              offsetof(TObject3DPYR, IsBlockMember) == 100 && offsetof(TObject3DPYR, PenStyle) == 202);
static_assert(sizeof(TObject3DVIE) == 292);
static_assert(offsetof(TObject3DVIE, CornerX) == 68 && offsetof(TObject3DVIE, CornerY) == 100 &&
              offsetof(TObject3DVIE, CornerZ) == 132 && offsetof(TObject3DVIE, RotAlpha) == 164 &&
              offsetof(TObject3DVIE, IsBlockMember) == 188 && offsetof(TObject3DVIE, PenStyle) == 290);

}  // namespace kv
