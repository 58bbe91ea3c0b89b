// The packed records of the plane construction, one type per object kind.
// They are the objects in memory and the record images of the object, block
// and drawing files, so every named field's offset and every record's size is
// pinned here. Files are written and read field by field in little-endian
// order through the layout tables at the end (ObjectFile), never as raw
// memory. Bytes no command reads are kept as Reserve arrays so that a record
// comes back from a file byte for byte.
#pragma once
#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/ShortString.h"

namespace kv {

// Refuses to build on a big-endian machine. The packed records double as record images, so an
// Int32 of 1 has to lie in memory as the bytes 1, 0, 0, 0, the order in which PutU32 writes it to
// a file.
static_assert(std::endian::native == std::endian::little);

// A label text of a record: in memory a handle into the program's table of
// such texts (0 = empty), four bytes like the reference the files reserve for
// it. Files store 0 in its place and readers clear it, so these texts never
// travel with a file.
// Packed itself, so that its member functions may be called on a field of a
// packed record.
#pragma pack(push, 1)
struct RecordString {
    // Index into the text table. 0 reads as the empty text, and Value gives an empty text for a
    // handle past the table's end as well. There is no default initializer, so a record has to be
    // made with R{} or have its handles cleared before its texts are read; a leftover number could
    // pick out the text of another record.
    std::uint32_t Handle;
    // Looks the handle up at each call and returns the text by value. Copying a record copies only
    // the number, so both copies show the same text until one of them is Set anew.
    QString Value() const;
    // Appends s to the table and keeps the new index, without looking for an equal text already
    // there. The first text set after ClearRecordStrings gets handle 1, and the same text set
    // again gets handle 2. The old entry stays, since a copy of the record may still refer to it.
    // An empty s takes no entry and stores 0.
    void Set(const QString& s);
    // Lets go of the text for this record alone. The table entry remains until ClearRecordStrings,
    // so other records holding the same handle still read their text.
    void Clear() { Handle = 0; }
};
#pragma pack(pop)
// The layout tables count a Text slot as four bytes, and both PutRecord and GetRecord rely on
// that. Six slots make 24 bytes in a record; a larger member here would shift every field behind
// them.
static_assert(sizeof(RecordString) == 4);

// Forgets every label text; only for an emptied store, whose records hold no handle any more.
void ClearRecordStrings();

#pragma pack(push, 1)

// Point (PKT), 406 bytes.
struct TPunkt {
    // Color stands at offset 0 in every record type of this header, which is why each layout table
    // opens with a single Int32 at 0.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    // Offset 6 is no multiple of four. Without the one-byte packing in force here the compiler
    // would put two bytes of padding in front, and this field and those behind it would move. Code
    // that needs such a field through a pointer has to copy its bytes, as PutRecord does with
    // memcpy, instead of dereferencing a misaligned address.
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    // First of three doubles at 11, 19 and 27, which the layout table takes as one run of 24 bytes
    // ending at 35.
    double X;
    double Y;
    double Radius;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // The main point is a pair of doubles (bytes 37 to 52), while the MainPicker pair behind it is
    // two Int32 values (53 to 60). The change of type is what splits them into two runs of the
    // layout table.
    double MainPointX;
    double MainPointY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // The same pattern as above: two doubles at 61 and 69, then the pixel pair as Int32 at 77 and
    // 81, so the next field starts at 85.
    double DragOffsetX;
    double DragOffsetY;
    std::int32_t DragOffsetPixelX;
    std::int32_t DragOffsetPixelY;
    // Begins a run of seven bytes: the four single-byte fields up to SnapRangeMark and the three
    // bytes of OperationCode, 85 + 7 = 92.
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    // A ShortString<2> fills three bytes, its length and two characters, so a code can have at
    // most two characters. The files store it as plain bytes, length included.
    ShortString<2> OperationCode;
    // The number of parameters depends on the type: eight here, six in TKreis, seven in the circle
    // section, circle segment, ellipse and regular polygon. Code that serves several kinds has to
    // take the bound from the array of the type at hand.
    double OperationParams[8];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    // Five marks stand against six operation points, because LinePoint1 and LinePoint2 share
    // MarkLinePoints. An index into the marks is therefore no index into the points.
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    // Starts at the odd offset 163, directly behind seven single bytes (156 to 162). Together with
    // TransformKind it takes five bytes, so the operation points begin at 168.
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // The turned points follow the operation points in the same run of doubles. One pair here
    // makes that run 12 + 2 = 14 values long; other types have more pairs and so a longer run.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    // The texts are not in the order of the points: the reflection text is second here, while the
    // reflection point is fourth among the points. A loop over both groups by one common index
    // would put labels at the wrong points.
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    // This byte and the 101 bytes of BlockName close every record type in this header, always 102
    // bytes together, so a record's block fields can be found by counting back from its end.
    std::uint8_t BlockMember;                // 1 = member of a block
    // The name lies inside the record, one length byte and up to 100 characters. Copying a record
    // copies the name with it, and renaming a block means changing the name in each of its
    // members.
    ShortString<100> BlockName;              // name of its block, empty = none
};
// The last field starts at 305 and takes 101 bytes, 305 + 101 = 406. ReadObjectFileBytes moves
// through a block in steps of sizeof(R), so a size that is off by one would misread all records
// after the first.
static_assert(sizeof(TPunkt) == 406);
// The size check alone would not notice two fields of equal size changing places, for example X
// and Y. The offset checks do, and they name the field that has moved.
static_assert(offsetof(TPunkt, Color) == 0);
static_assert(offsetof(TPunkt, PenStyle) == 4);
static_assert(offsetof(TPunkt, PenWidth) == 5);
static_assert(offsetof(TPunkt, FillColor) == 6);
static_assert(offsetof(TPunkt, FillStyle) == 10);
// 10 + 1 = 11: from here on the doubles lie at odd offsets, which only the one-byte packing
// allows.
static_assert(offsetof(TPunkt, X) == 11);
static_assert(offsetof(TPunkt, Y) == 19);
static_assert(offsetof(TPunkt, Radius) == 27);
static_assert(offsetof(TPunkt, Hidden) == 35);
static_assert(offsetof(TPunkt, Filled) == 36);
static_assert(offsetof(TPunkt, MainPointX) == 37);
static_assert(offsetof(TPunkt, MainPointY) == 45);
static_assert(offsetof(TPunkt, MainPickerX) == 53);
static_assert(offsetof(TPunkt, MainPickerY) == 57);
static_assert(offsetof(TPunkt, DragOffsetX) == 61);
static_assert(offsetof(TPunkt, DragOffsetY) == 69);
static_assert(offsetof(TPunkt, DragOffsetPixelX) == 77);
static_assert(offsetof(TPunkt, DragOffsetPixelY) == 81);
static_assert(offsetof(TPunkt, ShowCoordinates) == 85);
static_assert(offsetof(TPunkt, FrontMark) == 86);
static_assert(offsetof(TPunkt, BackMark) == 87);
static_assert(offsetof(TPunkt, SnapRangeMark) == 88);
static_assert(offsetof(TPunkt, OperationCode) == 89);
// 89 + 3 = 92, and eight parameters of eight bytes lead to 92 + 64 = 156, where the single bytes
// begin.
static_assert(offsetof(TPunkt, OperationParams) == 92);
static_assert(offsetof(TPunkt, IsOriginObject) == 156);
static_assert(offsetof(TPunkt, HasAuxLines) == 157);
static_assert(offsetof(TPunkt, MarkRotationPoint) == 158);
static_assert(offsetof(TPunkt, MarkReflectionPoint) == 159);
static_assert(offsetof(TPunkt, MarkLinePoints) == 160);
static_assert(offsetof(TPunkt, MarkStretchingPoint) == 161);
static_assert(offsetof(TPunkt, MarkSimilarityPoint) == 162);
static_assert(offsetof(TPunkt, ParentIndex) == 163);
static_assert(offsetof(TPunkt, TransformKind) == 167);
static_assert(offsetof(TPunkt, RotationPointX) == 168);
static_assert(offsetof(TPunkt, RotationPointY) == 176);
static_assert(offsetof(TPunkt, LinePoint1X) == 184);
static_assert(offsetof(TPunkt, LinePoint1Y) == 192);
static_assert(offsetof(TPunkt, LinePoint2X) == 200);
static_assert(offsetof(TPunkt, LinePoint2Y) == 208);
static_assert(offsetof(TPunkt, ReflectionPointX) == 216);
static_assert(offsetof(TPunkt, ReflectionPointY) == 224);
static_assert(offsetof(TPunkt, StretchingPointX) == 232);
static_assert(offsetof(TPunkt, StretchingPointY) == 240);
static_assert(offsetof(TPunkt, SimilarityPointX) == 248);
static_assert(offsetof(TPunkt, SimilarityPointY) == 256);
static_assert(offsetof(TPunkt, TurnedPoint1X) == 264);
static_assert(offsetof(TPunkt, TurnedPoint1Y) == 272);
// 168 + 14 * 8 = 280. The six slots behind it, four bytes each, end at 304, where the block fields
// start.
static_assert(offsetof(TPunkt, RotationPointText) == 280);
static_assert(offsetof(TPunkt, ReflectionPointText) == 284);
static_assert(offsetof(TPunkt, LinePoint1Text) == 288);
static_assert(offsetof(TPunkt, LinePoint2Text) == 292);
static_assert(offsetof(TPunkt, StretchingPointText) == 296);
static_assert(offsetof(TPunkt, SimilarityPointText) == 300);
static_assert(offsetof(TPunkt, BlockMember) == 304);
static_assert(offsetof(TPunkt, BlockName) == 305);

// Circle (KRE, KRV, KDP, KKO), 935 bytes.
struct TKreis {
    // The first five fields, up to FillStyle, lie as in TPunkt, so the first doubles start at 11
    // here too.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    double CentreX;
    double CentreY;
    double Radius;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // Coordinates are grouped by axis, three X values and then three Y values. Point i is
    // DragRefPointX[i] with DragRefPointY[i], and its Y value lies 24 bytes behind its X value. i
    // runs from 0 to 2.
    double DragRefPointX[3];
    double DragRefPointY[3];
    // The drag references, the main point and the side points are all doubles without a gap
    // between them: 6 + 3 + 2 + 8 = 19 values from 37 to 188, one run in the layout table.
    double DragRefRadius;
    double DragRefCentreX;
    double DragRefCentreY;
    double MainPointX;
    double MainPointY;
    // Four side points, again X values first: the Y value of a point lies 32 bytes behind its X
    // value.
    double SidePointsX[4];
    double SidePointsY[4];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // Eight Int32 values, twice the number of side points. With the two MainPicker values before
    // them they form a run of ten, 189 + 40 = 229.
    std::int32_t SidePickers[8];
    // Declared as plain bytes, so the files carry it unchanged, whatever is written into it. Its
    // length is part of the record size and differs from type to type; TPunkt, TGerade and the two
    // text types have no such area.
    std::uint8_t GroupDragArea[240];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    // Stands behind the marks here, but in front of IsOriginObject in the circle section. Both
    // places lie inside one run of bytes, so the layout table would not show a mix-up; only the
    // offset checks do.
    std::uint8_t CentreLines;
    // Three points in X-then-Y order. Their six doubles and the four Equation values form one run
    // of ten from 481 to 560.
    double PassPointX[3];
    double PassPointY[3];
    double EquationCentreX;
    double EquationCentreY;
    double EquationRadiusSquare;
    double EquationC;
    ShortString<2> OperationCode;
    // Only six values: index 6 or 7, valid in TPunkt, would reach into ParentIndex and the fields
    // behind it here.
    double OperationParams[6];
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // Two turned points, so the doubles from RotationPointX on number 12 + 4 = 16 and end at 617 +
    // 128 = 745.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    // Unlike in TPunkt, doubles follow the text slots again here. The slots therefore split the
    // doubles into two runs, one ending at 745 and one starting at 769.
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    // First of eight doubles behind the text slots: the factor, two translation values, the angle
    // and two tangent points. They end at 769 + 64 = 833.
    double StretchFactor;
    double TranslationX;
    double TranslationY;
    double RotationAngle;
    double TangentPoint1X;
    double TangentPoint1Y;
    double TangentPoint2X;
    double TangentPoint2Y;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 834 + 101 = 935. The four kinds named above share this type, so one changed field alters the
// stored blocks of all four.
static_assert(sizeof(TKreis) == 935);
static_assert(offsetof(TKreis, Color) == 0);
static_assert(offsetof(TKreis, PenStyle) == 4);
static_assert(offsetof(TKreis, PenWidth) == 5);
static_assert(offsetof(TKreis, FillColor) == 6);
static_assert(offsetof(TKreis, FillStyle) == 10);
static_assert(offsetof(TKreis, CentreX) == 11);
static_assert(offsetof(TKreis, CentreY) == 19);
static_assert(offsetof(TKreis, Radius) == 27);
static_assert(offsetof(TKreis, Hidden) == 35);
static_assert(offsetof(TKreis, Filled) == 36);
// Six doubles of drag points follow, 37 + 48 = 85, where DragRefRadius has to stand.
static_assert(offsetof(TKreis, DragRefPointX) == 37);
static_assert(offsetof(TKreis, DragRefPointY) == 61);
static_assert(offsetof(TKreis, DragRefRadius) == 85);
static_assert(offsetof(TKreis, DragRefCentreX) == 93);
static_assert(offsetof(TKreis, DragRefCentreY) == 101);
static_assert(offsetof(TKreis, MainPointX) == 109);
static_assert(offsetof(TKreis, MainPointY) == 117);
// Two arrays of four doubles: 125 + 32 = 157 for the Y values, then 157 + 32 = 189 for the
// pickers.
static_assert(offsetof(TKreis, SidePointsX) == 125);
static_assert(offsetof(TKreis, SidePointsY) == 157);
static_assert(offsetof(TKreis, MainPickerX) == 189);
static_assert(offsetof(TKreis, MainPickerY) == 193);
static_assert(offsetof(TKreis, SidePickers) == 197);
static_assert(offsetof(TKreis, GroupDragArea) == 229);
// 229 + 240 = 469. A changed length of GroupDragArea shows up first at this line.
static_assert(offsetof(TKreis, ShowCoordinates) == 469);
static_assert(offsetof(TKreis, FrontMark) == 470);
static_assert(offsetof(TKreis, BackMark) == 471);
static_assert(offsetof(TKreis, SnapRangeMark) == 472);
static_assert(offsetof(TKreis, IsOriginObject) == 473);
static_assert(offsetof(TKreis, HasAuxLines) == 474);
static_assert(offsetof(TKreis, MarkRotationPoint) == 475);
static_assert(offsetof(TKreis, MarkReflectionPoint) == 476);
static_assert(offsetof(TKreis, MarkLinePoints) == 477);
static_assert(offsetof(TKreis, MarkStretchingPoint) == 478);
static_assert(offsetof(TKreis, MarkSimilarityPoint) == 479);
static_assert(offsetof(TKreis, CentreLines) == 480);
// The twelve single bytes from 469 end at 481. From here 24 bytes of X values and 24 bytes of Y
// values lead to 529.
static_assert(offsetof(TKreis, PassPointX) == 481);
static_assert(offsetof(TKreis, PassPointY) == 505);
static_assert(offsetof(TKreis, EquationCentreX) == 529);
static_assert(offsetof(TKreis, EquationCentreY) == 537);
static_assert(offsetof(TKreis, EquationRadiusSquare) == 545);
static_assert(offsetof(TKreis, EquationC) == 553);
static_assert(offsetof(TKreis, OperationCode) == 561);
static_assert(offsetof(TKreis, OperationParams) == 564);
// Six parameters: 564 + 48 = 612. With eight, as in TPunkt, the index would stand at 628.
static_assert(offsetof(TKreis, ParentIndex) == 612);
static_assert(offsetof(TKreis, TransformKind) == 616);
static_assert(offsetof(TKreis, RotationPointX) == 617);
static_assert(offsetof(TKreis, RotationPointY) == 625);
static_assert(offsetof(TKreis, LinePoint1X) == 633);
static_assert(offsetof(TKreis, LinePoint1Y) == 641);
static_assert(offsetof(TKreis, LinePoint2X) == 649);
static_assert(offsetof(TKreis, LinePoint2Y) == 657);
static_assert(offsetof(TKreis, ReflectionPointX) == 665);
static_assert(offsetof(TKreis, ReflectionPointY) == 673);
static_assert(offsetof(TKreis, StretchingPointX) == 681);
static_assert(offsetof(TKreis, StretchingPointY) == 689);
static_assert(offsetof(TKreis, SimilarityPointX) == 697);
static_assert(offsetof(TKreis, SimilarityPointY) == 705);
static_assert(offsetof(TKreis, TurnedPoint1X) == 713);
static_assert(offsetof(TKreis, TurnedPoint1Y) == 721);
static_assert(offsetof(TKreis, TurnedPoint2X) == 729);
static_assert(offsetof(TKreis, TurnedPoint2Y) == 737);
static_assert(offsetof(TKreis, RotationPointText) == 745);
static_assert(offsetof(TKreis, ReflectionPointText) == 749);
static_assert(offsetof(TKreis, LinePoint1Text) == 753);
static_assert(offsetof(TKreis, LinePoint2Text) == 757);
static_assert(offsetof(TKreis, StretchingPointText) == 761);
static_assert(offsetof(TKreis, SimilarityPointText) == 765);
// 745 + 24 = 769: the doubles go on directly behind the sixth text slot.
static_assert(offsetof(TKreis, StretchFactor) == 769);
static_assert(offsetof(TKreis, TranslationX) == 777);
static_assert(offsetof(TKreis, TranslationY) == 785);
static_assert(offsetof(TKreis, RotationAngle) == 793);
static_assert(offsetof(TKreis, TangentPoint1X) == 801);
static_assert(offsetof(TKreis, TangentPoint1Y) == 809);
static_assert(offsetof(TKreis, TangentPoint2X) == 817);
static_assert(offsetof(TKreis, TangentPoint2Y) == 825);
static_assert(offsetof(TKreis, BlockMember) == 833);
static_assert(offsetof(TKreis, BlockName) == 834);

// Circle section and circular arc (KRA, KRB), 615 bytes.
struct TKreisAusschnitt {
    // Both kinds of this type use the same fields; the record itself holds no field telling which
    // of the two it is. The kind follows from the array and the file block it lies in.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    double CentreX;
    double CentreY;
    double Radius;
    // Fourth of nine doubles from 11 to 82: centre, radius and this angle, then four values for T1
    // and T2, and RotationAngle as the last.
    double SectionAngle;
    double T1X;
    double T1Y;
    double T2X;
    double T2Y;
    double RotationAngle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // A single double between two groups of bytes, at 85 to 92, so it needs a layout entry of its
    // own with count 1.
    double OperationAngle;
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    // The code and its parameters come before the main point here; in TKreis they come behind the
    // drag area and the equation. The order of fields has to be looked up for each type and cannot
    // be carried over from another.
    ShortString<2> OperationCode;
    // Seven parameters, the main point and two side points make one run of 7 + 2 + 4 = 13 doubles,
    // 100 + 104 = 204.
    double OperationParams[7];
    double MainPointX;
    double MainPointY;
    double SidePointsX[2];
    double SidePointsY[2];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // Two side points with four Int32 values; with MainPickerX and MainPickerY that is a run of
    // six, 204 + 24 = 228.
    std::int32_t SidePickers[4];
    std::uint8_t GroupDragArea[104];
    // In front of IsOriginObject here. The drag area, this byte, the two flags and the five marks
    // make 104 + 8 = 112 bytes, ending at 340.
    std::uint8_t CentreLines;
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // Three turned points of two doubles each, so the run that starts with the operation points
    // has 12 + 6 = 18 values.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    double TurnedPoint3X;
    double TurnedPoint3Y;
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 514 + 101 = 615. PutRecord has to append just this many bytes for each record, or the block
// behind it starts at the wrong place.
static_assert(sizeof(TKreisAusschnitt) == 615);
static_assert(offsetof(TKreisAusschnitt, Color) == 0);
static_assert(offsetof(TKreisAusschnitt, PenStyle) == 4);
static_assert(offsetof(TKreisAusschnitt, PenWidth) == 5);
static_assert(offsetof(TKreisAusschnitt, FillColor) == 6);
static_assert(offsetof(TKreisAusschnitt, FillStyle) == 10);
static_assert(offsetof(TKreisAusschnitt, CentreX) == 11);
static_assert(offsetof(TKreisAusschnitt, CentreY) == 19);
static_assert(offsetof(TKreisAusschnitt, Radius) == 27);
// 11 + 3 * 8 = 35: the angle follows the radius at once, where TKreis has its Hidden byte. Reading
// one type through a pointer to the other would thus fail from this offset on.
static_assert(offsetof(TKreisAusschnitt, SectionAngle) == 35);
static_assert(offsetof(TKreisAusschnitt, T1X) == 43);
static_assert(offsetof(TKreisAusschnitt, T1Y) == 51);
static_assert(offsetof(TKreisAusschnitt, T2X) == 59);
static_assert(offsetof(TKreisAusschnitt, T2Y) == 67);
static_assert(offsetof(TKreisAusschnitt, RotationAngle) == 75);
static_assert(offsetof(TKreisAusschnitt, Hidden) == 83);
static_assert(offsetof(TKreisAusschnitt, Filled) == 84);
static_assert(offsetof(TKreisAusschnitt, OperationAngle) == 85);
static_assert(offsetof(TKreisAusschnitt, ShowCoordinates) == 93);
static_assert(offsetof(TKreisAusschnitt, FrontMark) == 94);
static_assert(offsetof(TKreisAusschnitt, BackMark) == 95);
static_assert(offsetof(TKreisAusschnitt, SnapRangeMark) == 96);
static_assert(offsetof(TKreisAusschnitt, OperationCode) == 97);
// Four single bytes from 93 and the three bytes of the code lead to 100, and seven parameters lead
// on to 156.
static_assert(offsetof(TKreisAusschnitt, OperationParams) == 100);
static_assert(offsetof(TKreisAusschnitt, MainPointX) == 156);
static_assert(offsetof(TKreisAusschnitt, MainPointY) == 164);
static_assert(offsetof(TKreisAusschnitt, SidePointsX) == 172);
static_assert(offsetof(TKreisAusschnitt, SidePointsY) == 188);
static_assert(offsetof(TKreisAusschnitt, MainPickerX) == 204);
static_assert(offsetof(TKreisAusschnitt, MainPickerY) == 208);
static_assert(offsetof(TKreisAusschnitt, SidePickers) == 212);
static_assert(offsetof(TKreisAusschnitt, GroupDragArea) == 228);
static_assert(offsetof(TKreisAusschnitt, CentreLines) == 332);
static_assert(offsetof(TKreisAusschnitt, IsOriginObject) == 333);
static_assert(offsetof(TKreisAusschnitt, HasAuxLines) == 334);
static_assert(offsetof(TKreisAusschnitt, MarkRotationPoint) == 335);
static_assert(offsetof(TKreisAusschnitt, MarkReflectionPoint) == 336);
static_assert(offsetof(TKreisAusschnitt, MarkLinePoints) == 337);
static_assert(offsetof(TKreisAusschnitt, MarkStretchingPoint) == 338);
static_assert(offsetof(TKreisAusschnitt, MarkSimilarityPoint) == 339);
// 228 + 112 = 340, the only place in this type where a lone Int32 stands between bytes.
static_assert(offsetof(TKreisAusschnitt, ParentIndex) == 340);
static_assert(offsetof(TKreisAusschnitt, TransformKind) == 344);
static_assert(offsetof(TKreisAusschnitt, RotationPointX) == 345);
static_assert(offsetof(TKreisAusschnitt, RotationPointY) == 353);
static_assert(offsetof(TKreisAusschnitt, LinePoint1X) == 361);
static_assert(offsetof(TKreisAusschnitt, LinePoint1Y) == 369);
static_assert(offsetof(TKreisAusschnitt, LinePoint2X) == 377);
static_assert(offsetof(TKreisAusschnitt, LinePoint2Y) == 385);
static_assert(offsetof(TKreisAusschnitt, ReflectionPointX) == 393);
static_assert(offsetof(TKreisAusschnitt, ReflectionPointY) == 401);
static_assert(offsetof(TKreisAusschnitt, StretchingPointX) == 409);
static_assert(offsetof(TKreisAusschnitt, StretchingPointY) == 417);
static_assert(offsetof(TKreisAusschnitt, SimilarityPointX) == 425);
static_assert(offsetof(TKreisAusschnitt, SimilarityPointY) == 433);
static_assert(offsetof(TKreisAusschnitt, TurnedPoint1X) == 441);
static_assert(offsetof(TKreisAusschnitt, TurnedPoint1Y) == 449);
static_assert(offsetof(TKreisAusschnitt, TurnedPoint2X) == 457);
static_assert(offsetof(TKreisAusschnitt, TurnedPoint2Y) == 465);
static_assert(offsetof(TKreisAusschnitt, TurnedPoint3X) == 473);
static_assert(offsetof(TKreisAusschnitt, TurnedPoint3Y) == 481);
// 345 + 18 * 8 = 489, so the three turned points are counted in before the first text slot.
static_assert(offsetof(TKreisAusschnitt, RotationPointText) == 489);
static_assert(offsetof(TKreisAusschnitt, ReflectionPointText) == 493);
static_assert(offsetof(TKreisAusschnitt, LinePoint1Text) == 497);
static_assert(offsetof(TKreisAusschnitt, LinePoint2Text) == 501);
static_assert(offsetof(TKreisAusschnitt, StretchingPointText) == 505);
static_assert(offsetof(TKreisAusschnitt, SimilarityPointText) == 509);
static_assert(offsetof(TKreisAusschnitt, BlockMember) == 513);
static_assert(offsetof(TKreisAusschnitt, BlockName) == 514);

// Circle segment (KRS), 623 bytes.
struct TKreisAbschnitt {
    // Agrees with the circle section in its types up to offset 92, then goes its own way: the
    // operation code, its parameters and OperationAngle stand further back here.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    double CentreX;
    double CentreY;
    double Radius;
    double SegmentAngle;
    double T1X;
    double T1Y;
    double T2X;
    double T2Y;
    double RotationAngle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // Stands at offset 85, where the circle section has OperationAngle. Both tables have the same
    // entry there, one double at 85, so a table copied from the other type looks right at this
    // point although the value means something else.
    double SegmentHeight;
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    // The main point follows the four display bytes at once, since the operation code comes only
    // behind the drag area. Main and side points are six doubles, 97 + 48 = 145.
    double MainPointX;
    double MainPointY;
    double SidePointsX[2];
    double SidePointsY[2];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    std::int32_t SidePickers[4];
    std::uint8_t GroupDragArea[104];
    std::uint8_t CentreLines;
    // Joins the bytes in front of it: 104 for the drag area, one for CentreLines and three for the
    // code give a run of 108 from 169 to 276.
    ShortString<2> OperationCode;
    double OperationParams[7];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    // A lone double behind the marks, at 340. It pushes ParentIndex to 348, eight bytes further
    // than in the circle section.
    double OperationAngle;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // As in the circle section three pairs, but the group starts at 353 + 96 = 449.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    double TurnedPoint3X;
    double TurnedPoint3Y;
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// Eight bytes more than the 615 of the circle section. SegmentHeight is the one double this type
// has in addition; the other fields are the same in number and size and differ in order.
static_assert(sizeof(TKreisAbschnitt) == 623);
static_assert(offsetof(TKreisAbschnitt, Color) == 0);
static_assert(offsetof(TKreisAbschnitt, PenStyle) == 4);
static_assert(offsetof(TKreisAbschnitt, PenWidth) == 5);
static_assert(offsetof(TKreisAbschnitt, FillColor) == 6);
static_assert(offsetof(TKreisAbschnitt, FillStyle) == 10);
static_assert(offsetof(TKreisAbschnitt, CentreX) == 11);
static_assert(offsetof(TKreisAbschnitt, CentreY) == 19);
static_assert(offsetof(TKreisAbschnitt, Radius) == 27);
static_assert(offsetof(TKreisAbschnitt, SegmentAngle) == 35);
static_assert(offsetof(TKreisAbschnitt, T1X) == 43);
static_assert(offsetof(TKreisAbschnitt, T1Y) == 51);
static_assert(offsetof(TKreisAbschnitt, T2X) == 59);
static_assert(offsetof(TKreisAbschnitt, T2Y) == 67);
static_assert(offsetof(TKreisAbschnitt, RotationAngle) == 75);
static_assert(offsetof(TKreisAbschnitt, Hidden) == 83);
static_assert(offsetof(TKreisAbschnitt, Filled) == 84);
// 75 + 8 + 2 = 85: RotationAngle ends at 83, and Hidden and Filled take the two bytes in between.
static_assert(offsetof(TKreisAbschnitt, SegmentHeight) == 85);
static_assert(offsetof(TKreisAbschnitt, ShowCoordinates) == 93);
static_assert(offsetof(TKreisAbschnitt, FrontMark) == 94);
static_assert(offsetof(TKreisAbschnitt, BackMark) == 95);
static_assert(offsetof(TKreisAbschnitt, SnapRangeMark) == 96);
static_assert(offsetof(TKreisAbschnitt, MainPointX) == 97);
static_assert(offsetof(TKreisAbschnitt, MainPointY) == 105);
static_assert(offsetof(TKreisAbschnitt, SidePointsX) == 113);
static_assert(offsetof(TKreisAbschnitt, SidePointsY) == 129);
static_assert(offsetof(TKreisAbschnitt, MainPickerX) == 145);
static_assert(offsetof(TKreisAbschnitt, MainPickerY) == 149);
static_assert(offsetof(TKreisAbschnitt, SidePickers) == 153);
static_assert(offsetof(TKreisAbschnitt, GroupDragArea) == 169);
static_assert(offsetof(TKreisAbschnitt, CentreLines) == 273);
// 169 + 104 + 1 = 274, then three bytes for the code put the parameters at 277.
static_assert(offsetof(TKreisAbschnitt, OperationCode) == 274);
static_assert(offsetof(TKreisAbschnitt, OperationParams) == 277);
// 277 + 7 * 8 = 333, the start of the seven flags and marks, which end at 340.
static_assert(offsetof(TKreisAbschnitt, IsOriginObject) == 333);
static_assert(offsetof(TKreisAbschnitt, HasAuxLines) == 334);
static_assert(offsetof(TKreisAbschnitt, MarkRotationPoint) == 335);
static_assert(offsetof(TKreisAbschnitt, MarkReflectionPoint) == 336);
static_assert(offsetof(TKreisAbschnitt, MarkLinePoints) == 337);
static_assert(offsetof(TKreisAbschnitt, MarkStretchingPoint) == 338);
static_assert(offsetof(TKreisAbschnitt, MarkSimilarityPoint) == 339);
static_assert(offsetof(TKreisAbschnitt, OperationAngle) == 340);
static_assert(offsetof(TKreisAbschnitt, ParentIndex) == 348);
static_assert(offsetof(TKreisAbschnitt, TransformKind) == 352);
static_assert(offsetof(TKreisAbschnitt, RotationPointX) == 353);
static_assert(offsetof(TKreisAbschnitt, RotationPointY) == 361);
static_assert(offsetof(TKreisAbschnitt, LinePoint1X) == 369);
static_assert(offsetof(TKreisAbschnitt, LinePoint1Y) == 377);
static_assert(offsetof(TKreisAbschnitt, LinePoint2X) == 385);
static_assert(offsetof(TKreisAbschnitt, LinePoint2Y) == 393);
static_assert(offsetof(TKreisAbschnitt, ReflectionPointX) == 401);
static_assert(offsetof(TKreisAbschnitt, ReflectionPointY) == 409);
static_assert(offsetof(TKreisAbschnitt, StretchingPointX) == 417);
static_assert(offsetof(TKreisAbschnitt, StretchingPointY) == 425);
static_assert(offsetof(TKreisAbschnitt, SimilarityPointX) == 433);
static_assert(offsetof(TKreisAbschnitt, SimilarityPointY) == 441);
static_assert(offsetof(TKreisAbschnitt, TurnedPoint1X) == 449);
static_assert(offsetof(TKreisAbschnitt, TurnedPoint1Y) == 457);
static_assert(offsetof(TKreisAbschnitt, TurnedPoint2X) == 465);
static_assert(offsetof(TKreisAbschnitt, TurnedPoint2Y) == 473);
static_assert(offsetof(TKreisAbschnitt, TurnedPoint3X) == 481);
static_assert(offsetof(TKreisAbschnitt, TurnedPoint3Y) == 489);
// 353 + 18 * 8 = 497, and six slots further the block fields begin at 521.
static_assert(offsetof(TKreisAbschnitt, RotationPointText) == 497);
static_assert(offsetof(TKreisAbschnitt, ReflectionPointText) == 501);
static_assert(offsetof(TKreisAbschnitt, LinePoint1Text) == 505);
static_assert(offsetof(TKreisAbschnitt, LinePoint2Text) == 509);
static_assert(offsetof(TKreisAbschnitt, StretchingPointText) == 513);
static_assert(offsetof(TKreisAbschnitt, SimilarityPointText) == 517);
static_assert(offsetof(TKreisAbschnitt, BlockMember) == 521);
static_assert(offsetof(TKreisAbschnitt, BlockName) == 522);

// Ellipse (ELL), 743 bytes.
struct TEllipse {
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    double CentreX;
    double CentreY;
    // Two half axes take the place of the one Radius of the circle types, so RotationAngle stands
    // at 43 and the run from CentreX holds five doubles.
    double HalfAxisA;
    double HalfAxisB;
    double RotationAngle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    double MainPointX;
    double MainPointY;
    // Four side points: with the main point they make ten doubles from 53 to 132.
    double SidePointsX[4];
    double SidePointsY[4];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // Together with the two MainPicker values ten Int32 values follow the points, 133 + 40 = 173.
    std::int32_t SidePickers[8];
    // Half the length of the area in TKreis, though both types have four side points. The length
    // cannot be worked out from the number of points and has to be kept as it is.
    std::uint8_t GroupDragArea[120];
    std::uint8_t CentreLines;
    // A lone double behind the 121 bytes of the drag area and CentreLines: 173 + 121 = 294.
    double OperationAngle;
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    ShortString<2> OperationCode;
    // Seven parameters behind the code; 309 + 56 = 365 is where the flags start.
    double OperationParams[7];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // First of five turned points, the most among the types that name them singly. With the
    // operation points they give a run of 12 + 10 = 22 doubles.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    double TurnedPoint3X;
    double TurnedPoint3Y;
    double TurnedPoint4X;
    double TurnedPoint4Y;
    double TurnedPoint5X;
    double TurnedPoint5Y;
    // Doubles stand on both sides of the six slots here, as in TKreis, so the table needs one run
    // before and one behind them.
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    // The four vertices are stored pair by pair, X and Y in turn, while SidePointsX and
    // SidePointsY above keep each axis together. A loop over the vertices steps 16 bytes from one
    // to the next.
    double Vertex1X;
    double Vertex1Y;
    double Vertex2X;
    double Vertex2Y;
    double Vertex3X;
    double Vertex3Y;
    double Vertex4X;
    double Vertex4Y;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 642 + 101 = 743.
static_assert(sizeof(TEllipse) == 743);
static_assert(offsetof(TEllipse, Color) == 0);
static_assert(offsetof(TEllipse, PenStyle) == 4);
static_assert(offsetof(TEllipse, PenWidth) == 5);
static_assert(offsetof(TEllipse, FillColor) == 6);
static_assert(offsetof(TEllipse, FillStyle) == 10);
static_assert(offsetof(TEllipse, CentreX) == 11);
static_assert(offsetof(TEllipse, CentreY) == 19);
static_assert(offsetof(TEllipse, HalfAxisA) == 27);
static_assert(offsetof(TEllipse, HalfAxisB) == 35);
// 11 + 4 * 8 = 43: centre and both half axes lie in front.
static_assert(offsetof(TEllipse, RotationAngle) == 43);
static_assert(offsetof(TEllipse, Hidden) == 51);
static_assert(offsetof(TEllipse, Filled) == 52);
static_assert(offsetof(TEllipse, MainPointX) == 53);
static_assert(offsetof(TEllipse, MainPointY) == 61);
static_assert(offsetof(TEllipse, SidePointsX) == 69);
static_assert(offsetof(TEllipse, SidePointsY) == 101);
static_assert(offsetof(TEllipse, MainPickerX) == 133);
static_assert(offsetof(TEllipse, MainPickerY) == 137);
static_assert(offsetof(TEllipse, SidePickers) == 141);
static_assert(offsetof(TEllipse, GroupDragArea) == 173);
static_assert(offsetof(TEllipse, CentreLines) == 293);
static_assert(offsetof(TEllipse, OperationAngle) == 294);
static_assert(offsetof(TEllipse, ShowCoordinates) == 302);
static_assert(offsetof(TEllipse, FrontMark) == 303);
static_assert(offsetof(TEllipse, BackMark) == 304);
static_assert(offsetof(TEllipse, SnapRangeMark) == 305);
// OperationAngle ends at 302; four display bytes lead to 306, and the three code bytes to 309.
static_assert(offsetof(TEllipse, OperationCode) == 306);
static_assert(offsetof(TEllipse, OperationParams) == 309);
static_assert(offsetof(TEllipse, IsOriginObject) == 365);
static_assert(offsetof(TEllipse, HasAuxLines) == 366);
static_assert(offsetof(TEllipse, MarkRotationPoint) == 367);
static_assert(offsetof(TEllipse, MarkReflectionPoint) == 368);
static_assert(offsetof(TEllipse, MarkLinePoints) == 369);
static_assert(offsetof(TEllipse, MarkStretchingPoint) == 370);
static_assert(offsetof(TEllipse, MarkSimilarityPoint) == 371);
static_assert(offsetof(TEllipse, ParentIndex) == 372);
static_assert(offsetof(TEllipse, TransformKind) == 376);
static_assert(offsetof(TEllipse, RotationPointX) == 377);
static_assert(offsetof(TEllipse, RotationPointY) == 385);
static_assert(offsetof(TEllipse, LinePoint1X) == 393);
static_assert(offsetof(TEllipse, LinePoint1Y) == 401);
static_assert(offsetof(TEllipse, LinePoint2X) == 409);
static_assert(offsetof(TEllipse, LinePoint2Y) == 417);
static_assert(offsetof(TEllipse, ReflectionPointX) == 425);
static_assert(offsetof(TEllipse, ReflectionPointY) == 433);
static_assert(offsetof(TEllipse, StretchingPointX) == 441);
static_assert(offsetof(TEllipse, StretchingPointY) == 449);
static_assert(offsetof(TEllipse, SimilarityPointX) == 457);
static_assert(offsetof(TEllipse, SimilarityPointY) == 465);
static_assert(offsetof(TEllipse, TurnedPoint1X) == 473);
static_assert(offsetof(TEllipse, TurnedPoint1Y) == 481);
static_assert(offsetof(TEllipse, TurnedPoint2X) == 489);
static_assert(offsetof(TEllipse, TurnedPoint2Y) == 497);
static_assert(offsetof(TEllipse, TurnedPoint3X) == 505);
static_assert(offsetof(TEllipse, TurnedPoint3Y) == 513);
static_assert(offsetof(TEllipse, TurnedPoint4X) == 521);
static_assert(offsetof(TEllipse, TurnedPoint4Y) == 529);
static_assert(offsetof(TEllipse, TurnedPoint5X) == 537);
static_assert(offsetof(TEllipse, TurnedPoint5Y) == 545);
// 377 + 22 * 8 = 553, and the slots end at 577, where the eight vertex values begin.
static_assert(offsetof(TEllipse, RotationPointText) == 553);
static_assert(offsetof(TEllipse, ReflectionPointText) == 557);
static_assert(offsetof(TEllipse, LinePoint1Text) == 561);
static_assert(offsetof(TEllipse, LinePoint2Text) == 565);
static_assert(offsetof(TEllipse, StretchingPointText) == 569);
static_assert(offsetof(TEllipse, SimilarityPointText) == 573);
static_assert(offsetof(TEllipse, Vertex1X) == 577);
static_assert(offsetof(TEllipse, Vertex1Y) == 585);
static_assert(offsetof(TEllipse, Vertex2X) == 593);
static_assert(offsetof(TEllipse, Vertex2Y) == 601);
static_assert(offsetof(TEllipse, Vertex3X) == 609);
static_assert(offsetof(TEllipse, Vertex3Y) == 617);
static_assert(offsetof(TEllipse, Vertex4X) == 625);
static_assert(offsetof(TEllipse, Vertex4Y) == 633);
// 577 + 64 = 641, so the vertices reach right up to the block fields.
static_assert(offsetof(TEllipse, BlockMember) == 641);
static_assert(offsetof(TEllipse, BlockName) == 642);

// Straight line (GHE, GVE, GPE, GTE, GSE), 489 bytes.
struct TGerade {
    // Lines have no fill fields. The first doubles therefore start at 6, five bytes earlier than
    // in the types with FillColor and FillStyle.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    // The four values are kept in the order X1, X2, Y1, Y2. Code that copies them as pairs has to
    // pick X1 with Y1, which lie 16 bytes apart.
    double X1;
    double X2;
    double Y1;
    double Y2;
    std::uint8_t Hidden;
    // One byte at offset 39, as its name says. It belongs to the run of seven bytes from Hidden to
    // the last mark, so it is written and read back with them. Without it the marks and the fields
    // behind them would move one byte forward.
    std::uint8_t Reserve39[1];
    // The marks stand near the front in this type, directly behind the reserve byte, and not
    // beside IsOriginObject and HasAuxLines as in the circle types.
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    // Slope and Intercept are a run of two doubles at 45, between the last mark and the operation
    // code.
    double Slope;
    double Intercept;
    ShortString<2> OperationCode;
    // The eight parameters run on into the picker coordinates: 8 + 4 = 12 doubles from 64 to 159.
    double OperationParams[8];
    // Two points, X values first; the Y value of a point lies 16 bytes behind its X value.
    double PickerX[2];
    double PickerY[2];
    std::int32_t PickerPixels[4];
    // Doubles and Int32 values alternate here: picker doubles, picker pixels, drag doubles, drag
    // pixels. Each change opens a new run in the layout table, at 128 (within the parameter run),
    // 160, 176 and 208.
    double DragOffsetX[2];
    double DragOffsetY[2];
    std::int32_t DragOffsetPixels[4];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    // Stands behind the display bytes; these four and the two flags are a run of six bytes, 224 +
    // 6 = 230.
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // Two turned points for the two ends, giving 12 + 4 = 16 doubles up to 363.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 388 + 101 = 489. This one type serves five kinds of line, each with an array and a file block of
// its own.
static_assert(sizeof(TGerade) == 489);
static_assert(offsetof(TGerade, Color) == 0);
static_assert(offsetof(TGerade, PenStyle) == 4);
static_assert(offsetof(TGerade, PenWidth) == 5);
static_assert(offsetof(TGerade, X1) == 6);
static_assert(offsetof(TGerade, X2) == 14);
static_assert(offsetof(TGerade, Y1) == 22);
static_assert(offsetof(TGerade, Y2) == 30);
static_assert(offsetof(TGerade, Hidden) == 38);
// Hidden at 38 and this mark at 40 enclose the reserve byte at 39, which has no check of its own.
// If its length changed, this line would fail.
static_assert(offsetof(TGerade, MarkRotationPoint) == 40);
static_assert(offsetof(TGerade, MarkReflectionPoint) == 41);
static_assert(offsetof(TGerade, MarkLinePoints) == 42);
static_assert(offsetof(TGerade, MarkStretchingPoint) == 43);
static_assert(offsetof(TGerade, MarkSimilarityPoint) == 44);
static_assert(offsetof(TGerade, Slope) == 45);
static_assert(offsetof(TGerade, Intercept) == 53);
static_assert(offsetof(TGerade, OperationCode) == 61);
static_assert(offsetof(TGerade, OperationParams) == 64);
// 64 + 8 * 8 = 128. The two arrays behind it are 16 bytes each, so the pixels start at 160.
static_assert(offsetof(TGerade, PickerX) == 128);
static_assert(offsetof(TGerade, PickerY) == 144);
static_assert(offsetof(TGerade, PickerPixels) == 160);
static_assert(offsetof(TGerade, DragOffsetX) == 176);
static_assert(offsetof(TGerade, DragOffsetY) == 192);
static_assert(offsetof(TGerade, DragOffsetPixels) == 208);
static_assert(offsetof(TGerade, ShowCoordinates) == 224);
static_assert(offsetof(TGerade, FrontMark) == 225);
static_assert(offsetof(TGerade, BackMark) == 226);
static_assert(offsetof(TGerade, SnapRangeMark) == 227);
static_assert(offsetof(TGerade, IsOriginObject) == 228);
static_assert(offsetof(TGerade, HasAuxLines) == 229);
// 224 + 6 = 230. The 16 doubles of the operation group then begin at 235, behind TransformKind.
static_assert(offsetof(TGerade, ParentIndex) == 230);
static_assert(offsetof(TGerade, TransformKind) == 234);
static_assert(offsetof(TGerade, RotationPointX) == 235);
static_assert(offsetof(TGerade, RotationPointY) == 243);
static_assert(offsetof(TGerade, LinePoint1X) == 251);
static_assert(offsetof(TGerade, LinePoint1Y) == 259);
static_assert(offsetof(TGerade, LinePoint2X) == 267);
static_assert(offsetof(TGerade, LinePoint2Y) == 275);
static_assert(offsetof(TGerade, ReflectionPointX) == 283);
static_assert(offsetof(TGerade, ReflectionPointY) == 291);
static_assert(offsetof(TGerade, StretchingPointX) == 299);
static_assert(offsetof(TGerade, StretchingPointY) == 307);
static_assert(offsetof(TGerade, SimilarityPointX) == 315);
static_assert(offsetof(TGerade, SimilarityPointY) == 323);
static_assert(offsetof(TGerade, TurnedPoint1X) == 331);
static_assert(offsetof(TGerade, TurnedPoint1Y) == 339);
static_assert(offsetof(TGerade, TurnedPoint2X) == 347);
static_assert(offsetof(TGerade, TurnedPoint2Y) == 355);
static_assert(offsetof(TGerade, RotationPointText) == 363);
static_assert(offsetof(TGerade, ReflectionPointText) == 367);
static_assert(offsetof(TGerade, LinePoint1Text) == 371);
static_assert(offsetof(TGerade, LinePoint2Text) == 375);
static_assert(offsetof(TGerade, StretchingPointText) == 379);
static_assert(offsetof(TGerade, SimilarityPointText) == 383);
static_assert(offsetof(TGerade, BlockMember) == 387);
static_assert(offsetof(TGerade, BlockName) == 388);

// Arrow, double arrow and line segment (PFE, PFD, STR), 477 bytes.
struct TPfeil {
    // Has a fill colour but no FillStyle and no Filled byte; HeadFilled stands in the place where
    // other types go on with their fill fields.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    // Hidden and HeadFilled are the two bytes between the fill colour and the first double, 10 + 2
    // = 12.
    std::uint8_t Hidden;
    std::uint8_t HeadFilled;
    // Four doubles in the order X1, X2, Y1, Y2, as in TGerade, ending at 44.
    double X1;
    double X2;
    double Y1;
    double Y2;
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    // Four picker doubles and four pixel values follow the two flags: 46 + 32 = 78 and 78 + 16 =
    // 94.
    double PickerX[2];
    double PickerY[2];
    std::int32_t PickerPixels[4];
    // The drag area, the four display bytes and the operation code are all bytes, 48 + 4 + 3 = 55,
    // so the parameters start at 94 + 55 = 149.
    std::uint8_t GroupDragArea[48];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    ShortString<2> OperationCode;
    // Behind the eight parameters come only the five marks, since IsOriginObject and HasAuxLines
    // stand further up in this type. ParentIndex follows at 149 + 64 + 5 = 218.
    double OperationParams[8];
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    // 223 + 16 * 8 = 351 is the offset of this slot. Here, unlike in TKreis, only the block fields
    // come behind the six slots.
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 376 + 101 = 477. Three kinds share this type, among them the line segment, whose records thus
// carry the HeadFilled byte too.
static_assert(sizeof(TPfeil) == 477);
static_assert(offsetof(TPfeil, Color) == 0);
static_assert(offsetof(TPfeil, PenStyle) == 4);
static_assert(offsetof(TPfeil, PenWidth) == 5);
static_assert(offsetof(TPfeil, FillColor) == 6);
static_assert(offsetof(TPfeil, Hidden) == 10);
static_assert(offsetof(TPfeil, HeadFilled) == 11);
static_assert(offsetof(TPfeil, X1) == 12);
static_assert(offsetof(TPfeil, X2) == 20);
static_assert(offsetof(TPfeil, Y1) == 28);
static_assert(offsetof(TPfeil, Y2) == 36);
static_assert(offsetof(TPfeil, IsOriginObject) == 44);
static_assert(offsetof(TPfeil, HasAuxLines) == 45);
// The two flags at 44 and 45 push the picker coordinates to 46; TGerade has its flags elsewhere,
// so the offsets of the two types do not match although the field names do.
static_assert(offsetof(TPfeil, PickerX) == 46);
static_assert(offsetof(TPfeil, PickerY) == 62);
static_assert(offsetof(TPfeil, PickerPixels) == 78);
static_assert(offsetof(TPfeil, GroupDragArea) == 94);
static_assert(offsetof(TPfeil, ShowCoordinates) == 142);
static_assert(offsetof(TPfeil, FrontMark) == 143);
static_assert(offsetof(TPfeil, BackMark) == 144);
static_assert(offsetof(TPfeil, SnapRangeMark) == 145);
static_assert(offsetof(TPfeil, OperationCode) == 146);
// 142 + 4 + 3 = 149, an odd offset for eight doubles in a row.
static_assert(offsetof(TPfeil, OperationParams) == 149);
static_assert(offsetof(TPfeil, MarkRotationPoint) == 213);
static_assert(offsetof(TPfeil, MarkReflectionPoint) == 214);
static_assert(offsetof(TPfeil, MarkLinePoints) == 215);
static_assert(offsetof(TPfeil, MarkStretchingPoint) == 216);
static_assert(offsetof(TPfeil, MarkSimilarityPoint) == 217);
static_assert(offsetof(TPfeil, ParentIndex) == 218);
static_assert(offsetof(TPfeil, TransformKind) == 222);
static_assert(offsetof(TPfeil, RotationPointX) == 223);
static_assert(offsetof(TPfeil, RotationPointY) == 231);
static_assert(offsetof(TPfeil, LinePoint1X) == 239);
static_assert(offsetof(TPfeil, LinePoint1Y) == 247);
static_assert(offsetof(TPfeil, LinePoint2X) == 255);
static_assert(offsetof(TPfeil, LinePoint2Y) == 263);
static_assert(offsetof(TPfeil, ReflectionPointX) == 271);
static_assert(offsetof(TPfeil, ReflectionPointY) == 279);
static_assert(offsetof(TPfeil, StretchingPointX) == 287);
static_assert(offsetof(TPfeil, StretchingPointY) == 295);
static_assert(offsetof(TPfeil, SimilarityPointX) == 303);
static_assert(offsetof(TPfeil, SimilarityPointY) == 311);
static_assert(offsetof(TPfeil, TurnedPoint1X) == 319);
static_assert(offsetof(TPfeil, TurnedPoint1Y) == 327);
static_assert(offsetof(TPfeil, TurnedPoint2X) == 335);
static_assert(offsetof(TPfeil, TurnedPoint2Y) == 343);
static_assert(offsetof(TPfeil, RotationPointText) == 351);
static_assert(offsetof(TPfeil, ReflectionPointText) == 355);
static_assert(offsetof(TPfeil, LinePoint1Text) == 359);
static_assert(offsetof(TPfeil, LinePoint2Text) == 363);
static_assert(offsetof(TPfeil, StretchingPointText) == 367);
static_assert(offsetof(TPfeil, SimilarityPointText) == 371);
static_assert(offsetof(TPfeil, BlockMember) == 375);
static_assert(offsetof(TPfeil, BlockName) == 376);

// Rectangle (REC), 823 bytes.
struct TRechteck {
    // Hidden stands behind FillStyle here, while in the point, circle and ellipse types the
    // geometry comes between the two. The first double therefore starts at 13 and not at 11.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // The corner values come in two groups, X1, X2, Y1, Y2 and then X3, X4, Y3, Y4. Taking the
    // eight doubles in memory order as X-Y pairs would give wrong points.
    double X1;
    double X2;
    double Y1;
    double Y2;
    double X3;
    double X4;
    double Y3;
    double Y4;
    double MainPointX;
    double MainPointY;
    // Four X and four Y values. Corners, main point, these and the side points make 8 + 2 + 8 + 8
    // = 26 doubles in a single run from 13 to 220.
    double RelX[4];
    double RelY[4];
    double SidePointsX[4];
    double SidePointsY[4];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // With the main picker a run of ten Int32 values, 221 + 40 = 261.
    std::int32_t SidePickers[8];
    // With CentreLines and the three code bytes the run is 184 + 1 + 3 = 188 bytes long and ends
    // at 449.
    std::uint8_t GroupDragArea[184];
    std::uint8_t CentreLines;
    ShortString<2> OperationCode;
    double OperationParams[8];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    // Alone between the four display bytes and the seven flags and marks, at 517 to 524.
    double OperationAngle;
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // Four turned points, so the double run has 12 + 8 = 20 values.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    double TurnedPoint3X;
    double TurnedPoint3Y;
    double TurnedPoint4X;
    double TurnedPoint4Y;
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 722 + 101 = 823.
static_assert(sizeof(TRechteck) == 823);
static_assert(offsetof(TRechteck, Color) == 0);
static_assert(offsetof(TRechteck, PenStyle) == 4);
static_assert(offsetof(TRechteck, PenWidth) == 5);
static_assert(offsetof(TRechteck, FillColor) == 6);
static_assert(offsetof(TRechteck, FillStyle) == 10);
static_assert(offsetof(TRechteck, Hidden) == 11);
static_assert(offsetof(TRechteck, Filled) == 12);
static_assert(offsetof(TRechteck, X1) == 13);
static_assert(offsetof(TRechteck, X2) == 21);
static_assert(offsetof(TRechteck, Y1) == 29);
static_assert(offsetof(TRechteck, Y2) == 37);
// 13 + 32 = 45: the second group of corner values starts here and ends at 77.
static_assert(offsetof(TRechteck, X3) == 45);
static_assert(offsetof(TRechteck, X4) == 53);
static_assert(offsetof(TRechteck, Y3) == 61);
static_assert(offsetof(TRechteck, Y4) == 69);
static_assert(offsetof(TRechteck, MainPointX) == 77);
static_assert(offsetof(TRechteck, MainPointY) == 85);
// The main point ends at 93. Four arrays of 32 bytes follow, at 93, 125, 157 and 189, and end at
// 221.
static_assert(offsetof(TRechteck, RelX) == 93);
static_assert(offsetof(TRechteck, RelY) == 125);
static_assert(offsetof(TRechteck, SidePointsX) == 157);
static_assert(offsetof(TRechteck, SidePointsY) == 189);
static_assert(offsetof(TRechteck, MainPickerX) == 221);
static_assert(offsetof(TRechteck, MainPickerY) == 225);
static_assert(offsetof(TRechteck, SidePickers) == 229);
static_assert(offsetof(TRechteck, GroupDragArea) == 261);
static_assert(offsetof(TRechteck, CentreLines) == 445);
static_assert(offsetof(TRechteck, OperationCode) == 446);
static_assert(offsetof(TRechteck, OperationParams) == 449);
// 449 + 8 * 8 = 513. The display bytes come behind the parameters in this type, and OperationAngle
// follows at 517.
static_assert(offsetof(TRechteck, ShowCoordinates) == 513);
static_assert(offsetof(TRechteck, FrontMark) == 514);
static_assert(offsetof(TRechteck, BackMark) == 515);
static_assert(offsetof(TRechteck, SnapRangeMark) == 516);
static_assert(offsetof(TRechteck, OperationAngle) == 517);
static_assert(offsetof(TRechteck, IsOriginObject) == 525);
static_assert(offsetof(TRechteck, HasAuxLines) == 526);
static_assert(offsetof(TRechteck, MarkRotationPoint) == 527);
static_assert(offsetof(TRechteck, MarkReflectionPoint) == 528);
static_assert(offsetof(TRechteck, MarkLinePoints) == 529);
static_assert(offsetof(TRechteck, MarkStretchingPoint) == 530);
static_assert(offsetof(TRechteck, MarkSimilarityPoint) == 531);
static_assert(offsetof(TRechteck, ParentIndex) == 532);
static_assert(offsetof(TRechteck, TransformKind) == 536);
static_assert(offsetof(TRechteck, RotationPointX) == 537);
static_assert(offsetof(TRechteck, RotationPointY) == 545);
static_assert(offsetof(TRechteck, LinePoint1X) == 553);
static_assert(offsetof(TRechteck, LinePoint1Y) == 561);
static_assert(offsetof(TRechteck, LinePoint2X) == 569);
static_assert(offsetof(TRechteck, LinePoint2Y) == 577);
static_assert(offsetof(TRechteck, ReflectionPointX) == 585);
static_assert(offsetof(TRechteck, ReflectionPointY) == 593);
static_assert(offsetof(TRechteck, StretchingPointX) == 601);
static_assert(offsetof(TRechteck, StretchingPointY) == 609);
static_assert(offsetof(TRechteck, SimilarityPointX) == 617);
static_assert(offsetof(TRechteck, SimilarityPointY) == 625);
static_assert(offsetof(TRechteck, TurnedPoint1X) == 633);
static_assert(offsetof(TRechteck, TurnedPoint1Y) == 641);
static_assert(offsetof(TRechteck, TurnedPoint2X) == 649);
static_assert(offsetof(TRechteck, TurnedPoint2Y) == 657);
static_assert(offsetof(TRechteck, TurnedPoint3X) == 665);
static_assert(offsetof(TRechteck, TurnedPoint3Y) == 673);
static_assert(offsetof(TRechteck, TurnedPoint4X) == 681);
static_assert(offsetof(TRechteck, TurnedPoint4Y) == 689);
// 537 + 20 * 8 = 697.
static_assert(offsetof(TRechteck, RotationPointText) == 697);
static_assert(offsetof(TRechteck, ReflectionPointText) == 701);
static_assert(offsetof(TRechteck, LinePoint1Text) == 705);
static_assert(offsetof(TRechteck, LinePoint2Text) == 709);
static_assert(offsetof(TRechteck, StretchingPointText) == 713);
static_assert(offsetof(TRechteck, SimilarityPointText) == 717);
static_assert(offsetof(TRechteck, BlockMember) == 721);
static_assert(offsetof(TRechteck, BlockName) == 722);

// Triangle (DRE), 734 bytes.
struct TDreieck {
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // Corners are stored pair by pair, X1, Y1, X2, Y2, X3, Y3, and not in the X1, X2, Y1, Y2 order
    // of TRechteck and TPfeil. Copying code written for those types would swap coordinates here.
    double X1;
    double Y1;
    double X2;
    double Y2;
    double X3;
    double Y3;
    // The copies of the main point and the corners come before the main point itself. The corner
    // copies are grouped by axis, so CornerCopyX[0], CornerCopyX[1] and CornerCopyX[2] line up
    // with X1, X2 and X3 only by index and not by position.
    double MainPointCopyX;
    double MainPointCopyY;
    double CornerCopyX[3];
    double CornerCopyY[3];
    double MainPointX;
    double MainPointY;
    // Three side points. All doubles from X1 on count 6 + 2 + 6 + 2 + 6 = 22 and end at 13 + 176 =
    // 189.
    double SidePointsX[3];
    double SidePointsY[3];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // Six values for three side points; with the main picker that makes eight Int32 values up to
    // 221.
    std::int32_t SidePickers[6];
    // 160 bytes, then the four display bytes and the three code bytes: a run of 167 that ends at
    // 388.
    std::uint8_t GroupDragArea[160];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    ShortString<2> OperationCode;
    double OperationParams[8];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // Three turned points, 12 + 6 = 18 doubles in the group from 464 to 607.
    double TurnedPoint1X;
    double TurnedPoint1Y;
    double TurnedPoint2X;
    double TurnedPoint2Y;
    double TurnedPoint3X;
    double TurnedPoint3Y;
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 633 + 101 = 734. The type has neither CentreLines nor OperationAngle, which the rectangle has.
static_assert(sizeof(TDreieck) == 734);
static_assert(offsetof(TDreieck, Color) == 0);
static_assert(offsetof(TDreieck, PenStyle) == 4);
static_assert(offsetof(TDreieck, PenWidth) == 5);
static_assert(offsetof(TDreieck, FillColor) == 6);
static_assert(offsetof(TDreieck, FillStyle) == 10);
static_assert(offsetof(TDreieck, Hidden) == 11);
static_assert(offsetof(TDreieck, Filled) == 12);
static_assert(offsetof(TDreieck, X1) == 13);
static_assert(offsetof(TDreieck, Y1) == 21);
static_assert(offsetof(TDreieck, X2) == 29);
static_assert(offsetof(TDreieck, Y2) == 37);
static_assert(offsetof(TDreieck, X3) == 45);
static_assert(offsetof(TDreieck, Y3) == 53);
static_assert(offsetof(TDreieck, MainPointCopyX) == 61);
static_assert(offsetof(TDreieck, MainPointCopyY) == 69);
// 61 + 16 = 77. The X copies and the Y copies take 24 bytes each, so the main point stands at 125.
static_assert(offsetof(TDreieck, CornerCopyX) == 77);
static_assert(offsetof(TDreieck, CornerCopyY) == 101);
static_assert(offsetof(TDreieck, MainPointX) == 125);
static_assert(offsetof(TDreieck, MainPointY) == 133);
static_assert(offsetof(TDreieck, SidePointsX) == 141);
static_assert(offsetof(TDreieck, SidePointsY) == 165);
static_assert(offsetof(TDreieck, MainPickerX) == 189);
static_assert(offsetof(TDreieck, MainPickerY) == 193);
static_assert(offsetof(TDreieck, SidePickers) == 197);
static_assert(offsetof(TDreieck, GroupDragArea) == 221);
static_assert(offsetof(TDreieck, ShowCoordinates) == 381);
static_assert(offsetof(TDreieck, FrontMark) == 382);
static_assert(offsetof(TDreieck, BackMark) == 383);
static_assert(offsetof(TDreieck, SnapRangeMark) == 384);
static_assert(offsetof(TDreieck, OperationCode) == 385);
// 221 + 160 + 4 + 3 = 388.
static_assert(offsetof(TDreieck, OperationParams) == 388);
static_assert(offsetof(TDreieck, IsOriginObject) == 452);
static_assert(offsetof(TDreieck, HasAuxLines) == 453);
static_assert(offsetof(TDreieck, MarkRotationPoint) == 454);
static_assert(offsetof(TDreieck, MarkReflectionPoint) == 455);
static_assert(offsetof(TDreieck, MarkLinePoints) == 456);
static_assert(offsetof(TDreieck, MarkStretchingPoint) == 457);
static_assert(offsetof(TDreieck, MarkSimilarityPoint) == 458);
static_assert(offsetof(TDreieck, ParentIndex) == 459);
static_assert(offsetof(TDreieck, TransformKind) == 463);
static_assert(offsetof(TDreieck, RotationPointX) == 464);
static_assert(offsetof(TDreieck, RotationPointY) == 472);
static_assert(offsetof(TDreieck, LinePoint1X) == 480);
static_assert(offsetof(TDreieck, LinePoint1Y) == 488);
static_assert(offsetof(TDreieck, LinePoint2X) == 496);
static_assert(offsetof(TDreieck, LinePoint2Y) == 504);
static_assert(offsetof(TDreieck, ReflectionPointX) == 512);
static_assert(offsetof(TDreieck, ReflectionPointY) == 520);
static_assert(offsetof(TDreieck, StretchingPointX) == 528);
static_assert(offsetof(TDreieck, StretchingPointY) == 536);
static_assert(offsetof(TDreieck, SimilarityPointX) == 544);
static_assert(offsetof(TDreieck, SimilarityPointY) == 552);
static_assert(offsetof(TDreieck, TurnedPoint1X) == 560);
static_assert(offsetof(TDreieck, TurnedPoint1Y) == 568);
static_assert(offsetof(TDreieck, TurnedPoint2X) == 576);
static_assert(offsetof(TDreieck, TurnedPoint2Y) == 584);
static_assert(offsetof(TDreieck, TurnedPoint3X) == 592);
static_assert(offsetof(TDreieck, TurnedPoint3Y) == 600);
// 464 + 18 * 8 = 608.
static_assert(offsetof(TDreieck, RotationPointText) == 608);
static_assert(offsetof(TDreieck, ReflectionPointText) == 612);
static_assert(offsetof(TDreieck, LinePoint1Text) == 616);
static_assert(offsetof(TDreieck, LinePoint2Text) == 620);
static_assert(offsetof(TDreieck, StretchingPointText) == 624);
static_assert(offsetof(TDreieck, SimilarityPointText) == 628);
static_assert(offsetof(TDreieck, BlockMember) == 632);
static_assert(offsetof(TDreieck, BlockName) == 633);

// Regular polygon (VIE), 162247 bytes.
struct TVieleck {
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // A count kept as a double, so it is part of the double run and not of an Int32 run. It has to
    // be converted before it can bound a loop or index an array.
    double CornerCount;
    double Circumradius;
    double CentreX;
    double CentreY;
    // A second pair right behind the centre. With CornerCount, Circumradius and RotationAngle
    // there are seven single doubles before the corner arrays, 13 + 56 = 69.
    double CentreCopyX;
    double CentreCopyY;
    double RotationAngle;
    // Room for 101 values per axis, indices 0 to 100. CornerX[i] and CornerY[i] belong together
    // and lie 808 bytes apart.
    double CornerX[101];
    double CornerY[101];
    double MainPointX;
    double MainPointY;
    // The corner arrays, main point and side points go on in the same run: 7 + 202 + 2 + 8 = 219
    // doubles from 13 to 1764.
    double SidePointsX[4];
    double SidePointsY[4];
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    std::int32_t SidePickers[8];
    // Followed by CentreLines and the code, 120 + 1 + 3 = 124 bytes from 1805 to 1928.
    std::uint8_t GroupDragArea[120];
    std::uint8_t CentreLines;
    ShortString<2> OperationCode;
    // Seven values, the same number as in the circle section, segment and ellipse; they end at
    // 1929 + 56 = 1985.
    double OperationParams[7];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    double OperationAngle;
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // By far the largest part of the record: two arrays of 10001 doubles take 160016 of its 162247
    // bytes. Each record copied by value moves them all. The valid indices are 0 to 10000, while
    // CornerX ends at 100.
    double TurnedCornerX[10001];
    double TurnedCornerY[10001];
    // The slots lie behind the large arrays, at 162121. Setting or clearing one text touches only
    // its four bytes.
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// The same number stands in kMaxObjectFileBytes, so a change of this size calls for a change
// there. In ReadObjectFileBytes even a file without regular polygons allots one such record in
// Live and one in Saved, 324494 bytes.
static_assert(sizeof(TVieleck) == 162247);
static_assert(offsetof(TVieleck, Color) == 0);
static_assert(offsetof(TVieleck, PenStyle) == 4);
static_assert(offsetof(TVieleck, PenWidth) == 5);
static_assert(offsetof(TVieleck, FillColor) == 6);
static_assert(offsetof(TVieleck, FillStyle) == 10);
static_assert(offsetof(TVieleck, Hidden) == 11);
static_assert(offsetof(TVieleck, Filled) == 12);
static_assert(offsetof(TVieleck, CornerCount) == 13);
static_assert(offsetof(TVieleck, Circumradius) == 21);
static_assert(offsetof(TVieleck, CentreX) == 29);
static_assert(offsetof(TVieleck, CentreY) == 37);
static_assert(offsetof(TVieleck, CentreCopyX) == 45);
static_assert(offsetof(TVieleck, CentreCopyY) == 53);
static_assert(offsetof(TVieleck, RotationAngle) == 61);
static_assert(offsetof(TVieleck, CornerX) == 69);
// 69 + 101 * 8 = 877, and the same step again gives 1685 for the main point.
static_assert(offsetof(TVieleck, CornerY) == 877);
static_assert(offsetof(TVieleck, MainPointX) == 1685);
static_assert(offsetof(TVieleck, MainPointY) == 1693);
static_assert(offsetof(TVieleck, SidePointsX) == 1701);
static_assert(offsetof(TVieleck, SidePointsY) == 1733);
static_assert(offsetof(TVieleck, MainPickerX) == 1765);
static_assert(offsetof(TVieleck, MainPickerY) == 1769);
static_assert(offsetof(TVieleck, SidePickers) == 1773);
static_assert(offsetof(TVieleck, GroupDragArea) == 1805);
static_assert(offsetof(TVieleck, CentreLines) == 1925);
// 1805 + 120 + 1 = 1926; the three bytes of the code end at 1929.
static_assert(offsetof(TVieleck, OperationCode) == 1926);
static_assert(offsetof(TVieleck, OperationParams) == 1929);
static_assert(offsetof(TVieleck, ShowCoordinates) == 1985);
static_assert(offsetof(TVieleck, FrontMark) == 1986);
static_assert(offsetof(TVieleck, BackMark) == 1987);
static_assert(offsetof(TVieleck, SnapRangeMark) == 1988);
static_assert(offsetof(TVieleck, OperationAngle) == 1989);
static_assert(offsetof(TVieleck, IsOriginObject) == 1997);
static_assert(offsetof(TVieleck, HasAuxLines) == 1998);
static_assert(offsetof(TVieleck, MarkRotationPoint) == 1999);
static_assert(offsetof(TVieleck, MarkReflectionPoint) == 2000);
static_assert(offsetof(TVieleck, MarkLinePoints) == 2001);
static_assert(offsetof(TVieleck, MarkStretchingPoint) == 2002);
static_assert(offsetof(TVieleck, MarkSimilarityPoint) == 2003);
static_assert(offsetof(TVieleck, ParentIndex) == 2004);
static_assert(offsetof(TVieleck, TransformKind) == 2008);
static_assert(offsetof(TVieleck, RotationPointX) == 2009);
static_assert(offsetof(TVieleck, RotationPointY) == 2017);
static_assert(offsetof(TVieleck, LinePoint1X) == 2025);
static_assert(offsetof(TVieleck, LinePoint1Y) == 2033);
static_assert(offsetof(TVieleck, LinePoint2X) == 2041);
static_assert(offsetof(TVieleck, LinePoint2Y) == 2049);
static_assert(offsetof(TVieleck, ReflectionPointX) == 2057);
static_assert(offsetof(TVieleck, ReflectionPointY) == 2065);
static_assert(offsetof(TVieleck, StretchingPointX) == 2073);
static_assert(offsetof(TVieleck, StretchingPointY) == 2081);
static_assert(offsetof(TVieleck, SimilarityPointX) == 2089);
static_assert(offsetof(TVieleck, SimilarityPointY) == 2097);
static_assert(offsetof(TVieleck, TurnedCornerX) == 2105);
// 2105 + 10001 * 8 = 82113. A second step of 80008 bytes leads to the first text slot at 162121.
static_assert(offsetof(TVieleck, TurnedCornerY) == 82113);
static_assert(offsetof(TVieleck, RotationPointText) == 162121);
static_assert(offsetof(TVieleck, ReflectionPointText) == 162125);
static_assert(offsetof(TVieleck, LinePoint1Text) == 162129);
static_assert(offsetof(TVieleck, LinePoint2Text) == 162133);
static_assert(offsetof(TVieleck, StretchingPointText) == 162137);
static_assert(offsetof(TVieleck, SimilarityPointText) == 162141);
static_assert(offsetof(TVieleck, BlockMember) == 162145);
static_assert(offsetof(TVieleck, BlockName) == 162146);

// Polyline (POL), 13324 bytes.
struct TPoly {
    // Has neither a fill colour nor FillStyle nor Filled. Three bytes follow the colour, so the
    // point arrays start at 7.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::uint8_t Hidden;
    // Fixed room for 101 points, indices 0 to 100. The arrays are stored at full length whatever
    // CountOfPoints says, so records of this type all have the same size in a file.
    double PointsX[101];
    double PointsY[101];
    // Stands directly behind the point arrays here, at 7 + 1616 = 1623. In the polygon and the
    // point series it comes much later, behind IsOriginObject and HasAuxLines.
    std::int32_t CountOfPoints;
    ShortString<2> OperationCode;
    double OperationParams[8];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    double MainPointX;
    double MainPointY;
    double DragRefX;
    double DragRefY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // Four arrays of 101 doubles, picker X and Y and drag X and Y, 404 values and 3232 bytes from
    // 1738 to 4969.
    double PointPickerX[101];
    double PointPickerY[101];
    double PointDragRefX[101];
    double PointDragRefY[101];
    // 202 values, two for each of the 101 places, 808 bytes in all; the drag area starts at 4970 +
    // 808 = 5778.
    std::int32_t PointPickerPixels[202];
    // The flags and marks follow at once, so this run is 4080 + 7 = 4087 bytes long and ends at
    // 9865.
    std::uint8_t GroupDragArea[4080];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // The similarity points come before the turned points here. In the point series the two pairs
    // of arrays stand the other way round. As all of them are doubles in one run, only the offset
    // checks tell the two orders apart.
    double SimilarityPointsX[101];
    double SimilarityPointsY[101];
    // Arrays in place of the single turned points of the simpler types: 12 operation values and
    // 404 array values make a run of 416 doubles.
    double TurnedPointsX[101];
    double TurnedPointsY[101];
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 13223 + 101 = 13324.
static_assert(sizeof(TPoly) == 13324);
static_assert(offsetof(TPoly, Color) == 0);
static_assert(offsetof(TPoly, PenStyle) == 4);
static_assert(offsetof(TPoly, PenWidth) == 5);
static_assert(offsetof(TPoly, Hidden) == 6);
static_assert(offsetof(TPoly, PointsX) == 7);
// 7 + 808 = 815, the step of one array of 101 doubles. The same distance separates each X array
// from its Y array in this type.
static_assert(offsetof(TPoly, PointsY) == 815);
static_assert(offsetof(TPoly, CountOfPoints) == 1623);
static_assert(offsetof(TPoly, OperationCode) == 1627);
static_assert(offsetof(TPoly, OperationParams) == 1630);
static_assert(offsetof(TPoly, ShowCoordinates) == 1694);
static_assert(offsetof(TPoly, FrontMark) == 1695);
static_assert(offsetof(TPoly, BackMark) == 1696);
static_assert(offsetof(TPoly, SnapRangeMark) == 1697);
static_assert(offsetof(TPoly, MainPointX) == 1698);
static_assert(offsetof(TPoly, MainPointY) == 1706);
static_assert(offsetof(TPoly, DragRefX) == 1714);
static_assert(offsetof(TPoly, DragRefY) == 1722);
static_assert(offsetof(TPoly, MainPickerX) == 1730);
static_assert(offsetof(TPoly, MainPickerY) == 1734);
static_assert(offsetof(TPoly, PointPickerX) == 1738);
static_assert(offsetof(TPoly, PointPickerY) == 2546);
static_assert(offsetof(TPoly, PointDragRefX) == 3354);
static_assert(offsetof(TPoly, PointDragRefY) == 4162);
// 1738 + 4 * 808 = 4970, where the Int32 pixels replace the doubles.
static_assert(offsetof(TPoly, PointPickerPixels) == 4970);
static_assert(offsetof(TPoly, GroupDragArea) == 5778);
// 5778 + 4080 = 9858.
static_assert(offsetof(TPoly, IsOriginObject) == 9858);
static_assert(offsetof(TPoly, HasAuxLines) == 9859);
static_assert(offsetof(TPoly, MarkRotationPoint) == 9860);
static_assert(offsetof(TPoly, MarkReflectionPoint) == 9861);
static_assert(offsetof(TPoly, MarkLinePoints) == 9862);
static_assert(offsetof(TPoly, MarkStretchingPoint) == 9863);
static_assert(offsetof(TPoly, MarkSimilarityPoint) == 9864);
static_assert(offsetof(TPoly, ParentIndex) == 9865);
static_assert(offsetof(TPoly, TransformKind) == 9869);
static_assert(offsetof(TPoly, RotationPointX) == 9870);
static_assert(offsetof(TPoly, RotationPointY) == 9878);
static_assert(offsetof(TPoly, LinePoint1X) == 9886);
static_assert(offsetof(TPoly, LinePoint1Y) == 9894);
static_assert(offsetof(TPoly, LinePoint2X) == 9902);
static_assert(offsetof(TPoly, LinePoint2Y) == 9910);
static_assert(offsetof(TPoly, ReflectionPointX) == 9918);
static_assert(offsetof(TPoly, ReflectionPointY) == 9926);
static_assert(offsetof(TPoly, StretchingPointX) == 9934);
static_assert(offsetof(TPoly, StretchingPointY) == 9942);
static_assert(offsetof(TPoly, SimilarityPointX) == 9950);
static_assert(offsetof(TPoly, SimilarityPointY) == 9958);
static_assert(offsetof(TPoly, SimilarityPointsX) == 9966);
static_assert(offsetof(TPoly, SimilarityPointsY) == 10774);
static_assert(offsetof(TPoly, TurnedPointsX) == 11582);
static_assert(offsetof(TPoly, TurnedPointsY) == 12390);
// 9870 + 416 * 8 = 13198.
static_assert(offsetof(TPoly, RotationPointText) == 13198);
static_assert(offsetof(TPoly, ReflectionPointText) == 13202);
static_assert(offsetof(TPoly, LinePoint1Text) == 13206);
static_assert(offsetof(TPoly, LinePoint2Text) == 13210);
static_assert(offsetof(TPoly, StretchingPointText) == 13214);
static_assert(offsetof(TPoly, SimilarityPointText) == 13218);
static_assert(offsetof(TPoly, BlockMember) == 13222);
static_assert(offsetof(TPoly, BlockName) == 13223);

// Polygon (PLY), 13330 bytes.
struct TPolygon {
    // Differs from the polyline in its fill fields: FillColor, FillStyle and Filled add six bytes,
    // and the point arrays start at 13.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    double PointsX[101];
    double PointsY[101];
    // The display bytes follow the point arrays at once, 13 + 1616 = 1629; the code and its
    // parameters come only behind the drag area.
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    double MainPointX;
    double MainPointY;
    // Main point and drag reference are four doubles in a row, 1633 + 32 = 1665.
    double DragRefX;
    double DragRefY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    double PointPickerX[101];
    double PointPickerY[101];
    double PointDragRefX[101];
    double PointDragRefY[101];
    std::int32_t PointPickerPixels[202];
    // Here the code joins the drag area, 4080 + 3 = 4083 bytes, and the run ends at 9796 with the
    // parameters.
    std::uint8_t GroupDragArea[4080];
    ShortString<2> OperationCode;
    double OperationParams[8];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    // An Int32 between two groups of bytes. It cuts the seven flags and marks, which are one run
    // in the polyline, into two flags before it and five marks behind it.
    std::int32_t CountOfPoints;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // Similarity arrays first and turned arrays second, as in the polyline, each 808 bytes long.
    double SimilarityPointsX[101];
    double SimilarityPointsY[101];
    double TurnedPointsX[101];
    double TurnedPointsY[101];
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 13330 - 13324 = 6 bytes more than the polyline, the size of the three fill fields. The remaining
// fields are the same but partly in another order, so a polyline cannot be turned into a polygon
// by copying its bytes; it takes a copy field by field.
static_assert(sizeof(TPolygon) == 13330);
static_assert(offsetof(TPolygon, Color) == 0);
static_assert(offsetof(TPolygon, PenStyle) == 4);
static_assert(offsetof(TPolygon, PenWidth) == 5);
static_assert(offsetof(TPolygon, FillColor) == 6);
static_assert(offsetof(TPolygon, FillStyle) == 10);
static_assert(offsetof(TPolygon, Hidden) == 11);
static_assert(offsetof(TPolygon, Filled) == 12);
static_assert(offsetof(TPolygon, PointsX) == 13);
static_assert(offsetof(TPolygon, PointsY) == 821);
// 821 + 808 = 1629.
static_assert(offsetof(TPolygon, ShowCoordinates) == 1629);
static_assert(offsetof(TPolygon, FrontMark) == 1630);
static_assert(offsetof(TPolygon, BackMark) == 1631);
static_assert(offsetof(TPolygon, SnapRangeMark) == 1632);
static_assert(offsetof(TPolygon, MainPointX) == 1633);
static_assert(offsetof(TPolygon, MainPointY) == 1641);
static_assert(offsetof(TPolygon, DragRefX) == 1649);
static_assert(offsetof(TPolygon, DragRefY) == 1657);
static_assert(offsetof(TPolygon, MainPickerX) == 1665);
static_assert(offsetof(TPolygon, MainPickerY) == 1669);
static_assert(offsetof(TPolygon, PointPickerX) == 1673);
static_assert(offsetof(TPolygon, PointPickerY) == 2481);
static_assert(offsetof(TPolygon, PointDragRefX) == 3289);
static_assert(offsetof(TPolygon, PointDragRefY) == 4097);
static_assert(offsetof(TPolygon, PointPickerPixels) == 4905);
static_assert(offsetof(TPolygon, GroupDragArea) == 5713);
static_assert(offsetof(TPolygon, OperationCode) == 9793);
// 5713 + 4080 + 3 = 9796.
static_assert(offsetof(TPolygon, OperationParams) == 9796);
static_assert(offsetof(TPolygon, IsOriginObject) == 9860);
static_assert(offsetof(TPolygon, HasAuxLines) == 9861);
// Parameters end at 9860, the two flags at 9862. The count then pushes the marks to 9866.
static_assert(offsetof(TPolygon, CountOfPoints) == 9862);
static_assert(offsetof(TPolygon, MarkRotationPoint) == 9866);
static_assert(offsetof(TPolygon, MarkReflectionPoint) == 9867);
static_assert(offsetof(TPolygon, MarkLinePoints) == 9868);
static_assert(offsetof(TPolygon, MarkStretchingPoint) == 9869);
static_assert(offsetof(TPolygon, MarkSimilarityPoint) == 9870);
static_assert(offsetof(TPolygon, ParentIndex) == 9871);
static_assert(offsetof(TPolygon, TransformKind) == 9875);
static_assert(offsetof(TPolygon, RotationPointX) == 9876);
static_assert(offsetof(TPolygon, RotationPointY) == 9884);
static_assert(offsetof(TPolygon, LinePoint1X) == 9892);
static_assert(offsetof(TPolygon, LinePoint1Y) == 9900);
static_assert(offsetof(TPolygon, LinePoint2X) == 9908);
static_assert(offsetof(TPolygon, LinePoint2Y) == 9916);
static_assert(offsetof(TPolygon, ReflectionPointX) == 9924);
static_assert(offsetof(TPolygon, ReflectionPointY) == 9932);
static_assert(offsetof(TPolygon, StretchingPointX) == 9940);
static_assert(offsetof(TPolygon, StretchingPointY) == 9948);
static_assert(offsetof(TPolygon, SimilarityPointX) == 9956);
static_assert(offsetof(TPolygon, SimilarityPointY) == 9964);
static_assert(offsetof(TPolygon, SimilarityPointsX) == 9972);
static_assert(offsetof(TPolygon, SimilarityPointsY) == 10780);
static_assert(offsetof(TPolygon, TurnedPointsX) == 11588);
static_assert(offsetof(TPolygon, TurnedPointsY) == 12396);
// 9876 + 416 * 8 = 13204.
static_assert(offsetof(TPolygon, RotationPointText) == 13204);
static_assert(offsetof(TPolygon, ReflectionPointText) == 13208);
static_assert(offsetof(TPolygon, LinePoint1Text) == 13212);
static_assert(offsetof(TPolygon, LinePoint2Text) == 13216);
static_assert(offsetof(TPolygon, StretchingPointText) == 13220);
static_assert(offsetof(TPolygon, SimilarityPointText) == 13224);
static_assert(offsetof(TPolygon, BlockMember) == 13228);
static_assert(offsetof(TPolygon, BlockName) == 13229);

// Series of points (PUF), 13338 bytes.
struct TPunktFolge {
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // Comes before the point arrays and moves them from 13 to 21. Being a double itself, it only
    // lengthens the run that follows: 1 + 202 + 4 = 207 values up to 1669.
    double PointSize;
    double PointsX[101];
    double PointsY[101];
    double MainPointX;
    double MainPointY;
    double DragRefX;
    double DragRefY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // The same four arrays as in the polyline and the polygon, here from 1677 to 4908.
    double PointPickerX[101];
    double PointPickerY[101];
    double PointDragRefX[101];
    double PointDragRefY[101];
    std::int32_t PointPickerPixels[202];
    // Followed by the display bytes and the code, 4080 + 4 + 3 = 4087 bytes. The polyline has a
    // run of the same length made of other fields, so equal counts in the tables do not mean equal
    // fields.
    std::uint8_t GroupDragArea[4080];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    ShortString<2> OperationCode;
    double OperationParams[8];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    // Between the flags and the marks, as in the polygon, at 9870.
    std::int32_t CountOfPoints;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // The turned points stand before the similarity points, the reverse of the polyline and the
    // polygon. Copying this group as one block from those types would exchange the two sets of
    // points.
    double TurnedPointsX[101];
    double TurnedPointsY[101];
    double SimilarityPointsX[101];
    double SimilarityPointsY[101];
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// Eight bytes more than the polygon's 13330, for PointSize.
static_assert(sizeof(TPunktFolge) == 13338);
static_assert(offsetof(TPunktFolge, Color) == 0);
static_assert(offsetof(TPunktFolge, PenStyle) == 4);
static_assert(offsetof(TPunktFolge, PenWidth) == 5);
static_assert(offsetof(TPunktFolge, FillColor) == 6);
static_assert(offsetof(TPunktFolge, FillStyle) == 10);
static_assert(offsetof(TPunktFolge, Hidden) == 11);
static_assert(offsetof(TPunktFolge, Filled) == 12);
static_assert(offsetof(TPunktFolge, PointSize) == 13);
static_assert(offsetof(TPunktFolge, PointsX) == 21);
// 21 + 808 = 829, and another 808 lead to the main point at 1637.
static_assert(offsetof(TPunktFolge, PointsY) == 829);
static_assert(offsetof(TPunktFolge, MainPointX) == 1637);
static_assert(offsetof(TPunktFolge, MainPointY) == 1645);
static_assert(offsetof(TPunktFolge, DragRefX) == 1653);
static_assert(offsetof(TPunktFolge, DragRefY) == 1661);
static_assert(offsetof(TPunktFolge, MainPickerX) == 1669);
static_assert(offsetof(TPunktFolge, MainPickerY) == 1673);
static_assert(offsetof(TPunktFolge, PointPickerX) == 1677);
static_assert(offsetof(TPunktFolge, PointPickerY) == 2485);
static_assert(offsetof(TPunktFolge, PointDragRefX) == 3293);
static_assert(offsetof(TPunktFolge, PointDragRefY) == 4101);
static_assert(offsetof(TPunktFolge, PointPickerPixels) == 4909);
static_assert(offsetof(TPunktFolge, GroupDragArea) == 5717);
// 5717 + 4080 = 9797; the code follows at 9801 and the parameters at 9804.
static_assert(offsetof(TPunktFolge, ShowCoordinates) == 9797);
static_assert(offsetof(TPunktFolge, FrontMark) == 9798);
static_assert(offsetof(TPunktFolge, BackMark) == 9799);
static_assert(offsetof(TPunktFolge, SnapRangeMark) == 9800);
static_assert(offsetof(TPunktFolge, OperationCode) == 9801);
static_assert(offsetof(TPunktFolge, OperationParams) == 9804);
static_assert(offsetof(TPunktFolge, IsOriginObject) == 9868);
static_assert(offsetof(TPunktFolge, HasAuxLines) == 9869);
static_assert(offsetof(TPunktFolge, CountOfPoints) == 9870);
static_assert(offsetof(TPunktFolge, MarkRotationPoint) == 9874);
static_assert(offsetof(TPunktFolge, MarkReflectionPoint) == 9875);
static_assert(offsetof(TPunktFolge, MarkLinePoints) == 9876);
static_assert(offsetof(TPunktFolge, MarkStretchingPoint) == 9877);
static_assert(offsetof(TPunktFolge, MarkSimilarityPoint) == 9878);
static_assert(offsetof(TPunktFolge, ParentIndex) == 9879);
static_assert(offsetof(TPunktFolge, TransformKind) == 9883);
static_assert(offsetof(TPunktFolge, RotationPointX) == 9884);
static_assert(offsetof(TPunktFolge, RotationPointY) == 9892);
static_assert(offsetof(TPunktFolge, LinePoint1X) == 9900);
static_assert(offsetof(TPunktFolge, LinePoint1Y) == 9908);
static_assert(offsetof(TPunktFolge, LinePoint2X) == 9916);
static_assert(offsetof(TPunktFolge, LinePoint2Y) == 9924);
static_assert(offsetof(TPunktFolge, ReflectionPointX) == 9932);
static_assert(offsetof(TPunktFolge, ReflectionPointY) == 9940);
static_assert(offsetof(TPunktFolge, StretchingPointX) == 9948);
static_assert(offsetof(TPunktFolge, StretchingPointY) == 9956);
static_assert(offsetof(TPunktFolge, SimilarityPointX) == 9964);
static_assert(offsetof(TPunktFolge, SimilarityPointY) == 9972);
static_assert(offsetof(TPunktFolge, TurnedPointsX) == 9980);
static_assert(offsetof(TPunktFolge, TurnedPointsY) == 10788);
// 9980 + 2 * 808 = 11596. This line fails if the two pairs of arrays are brought into the order of
// the polygon.
static_assert(offsetof(TPunktFolge, SimilarityPointsX) == 11596);
static_assert(offsetof(TPunktFolge, SimilarityPointsY) == 12404);
static_assert(offsetof(TPunktFolge, RotationPointText) == 13212);
static_assert(offsetof(TPunktFolge, ReflectionPointText) == 13216);
static_assert(offsetof(TPunktFolge, LinePoint1Text) == 13220);
static_assert(offsetof(TPunktFolge, LinePoint2Text) == 13224);
static_assert(offsetof(TPunktFolge, StretchingPointText) == 13228);
static_assert(offsetof(TPunktFolge, SimilarityPointText) == 13232);
static_assert(offsetof(TPunktFolge, BlockMember) == 13236);
static_assert(offsetof(TPunktFolge, BlockName) == 13237);

// Series of lines (LFO), 23020 bytes.
struct TLinienfolge {
    // Three bytes follow the colour, as in the polyline, since this type has no fill fields
    // either.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::uint8_t Hidden;
    // Four arrays of 101 doubles, in the order X1, Y1, X2, Y2. The order differs from that of the
    // single values in TPfeil and TGerade. Entry i of all four arrays together describes one
    // element, with i from 0 to 100.
    double X1[101];
    double Y1[101];
    double X2[101];
    double Y2[101];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    ShortString<2> OperationCode;
    // Eight parameters, the main point and the drag reference are 8 + 4 = 12 doubles, 3246 + 96 =
    // 3342.
    double OperationParams[8];
    double MainPointX;
    double MainPointY;
    double DragRefX;
    double DragRefY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    // Start and end have arrays of their own, for pickers and for drag references: eight arrays of
    // 101 doubles, 808 values and 6464 bytes from 3350 to 9813.
    double StartPickerX[101];
    double StartPickerY[101];
    double EndPickerX[101];
    double EndPickerY[101];
    double StartDragRefX[101];
    double StartDragRefY[101];
    double EndDragRefX[101];
    double EndDragRefY[101];
    // Two arrays of 202 Int32 values, start and end, together a run of 404 values or 1616 bytes.
    std::int32_t StartPickerPixels[202];
    std::int32_t EndPickerPixels[202];
    // 8120 bytes plus the two flags give a run of 8122, which ends at 19552 with an Int32.
    std::uint8_t GroupDragArea[8120];
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    // Placed between the flags and the marks here; in the arrow series it follows the coordinate
    // arrays at 3244. The position has to be taken from the type, not from its sibling.
    std::int32_t LastSegmentIndex;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    // The names are those of the single turned points elsewhere, but each is an array of 101 here.
    // TurnedPoint1X needs an index in this type and in the arrow series, and none in the others.
    double TurnedPoint1X[101];
    double TurnedPoint1Y[101];
    double TurnedPoint2X[101];
    double TurnedPoint2Y[101];
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 22919 + 101 = 23020.
static_assert(sizeof(TLinienfolge) == 23020);
static_assert(offsetof(TLinienfolge, Color) == 0);
static_assert(offsetof(TLinienfolge, PenStyle) == 4);
static_assert(offsetof(TLinienfolge, PenWidth) == 5);
static_assert(offsetof(TLinienfolge, Hidden) == 6);
static_assert(offsetof(TLinienfolge, X1) == 7);
static_assert(offsetof(TLinienfolge, Y1) == 815);
static_assert(offsetof(TLinienfolge, X2) == 1623);
static_assert(offsetof(TLinienfolge, Y2) == 2431);
// 7 + 4 * 808 = 3239, behind the four coordinate arrays.
static_assert(offsetof(TLinienfolge, ShowCoordinates) == 3239);
static_assert(offsetof(TLinienfolge, FrontMark) == 3240);
static_assert(offsetof(TLinienfolge, BackMark) == 3241);
static_assert(offsetof(TLinienfolge, SnapRangeMark) == 3242);
static_assert(offsetof(TLinienfolge, OperationCode) == 3243);
static_assert(offsetof(TLinienfolge, OperationParams) == 3246);
static_assert(offsetof(TLinienfolge, MainPointX) == 3310);
static_assert(offsetof(TLinienfolge, MainPointY) == 3318);
static_assert(offsetof(TLinienfolge, DragRefX) == 3326);
static_assert(offsetof(TLinienfolge, DragRefY) == 3334);
static_assert(offsetof(TLinienfolge, MainPickerX) == 3342);
static_assert(offsetof(TLinienfolge, MainPickerY) == 3346);
static_assert(offsetof(TLinienfolge, StartPickerX) == 3350);
static_assert(offsetof(TLinienfolge, StartPickerY) == 4158);
static_assert(offsetof(TLinienfolge, EndPickerX) == 4966);
static_assert(offsetof(TLinienfolge, EndPickerY) == 5774);
static_assert(offsetof(TLinienfolge, StartDragRefX) == 6582);
static_assert(offsetof(TLinienfolge, StartDragRefY) == 7390);
static_assert(offsetof(TLinienfolge, EndDragRefX) == 8198);
static_assert(offsetof(TLinienfolge, EndDragRefY) == 9006);
// 3350 + 8 * 808 = 9814.
static_assert(offsetof(TLinienfolge, StartPickerPixels) == 9814);
static_assert(offsetof(TLinienfolge, EndPickerPixels) == 10622);
// 9814 + 2 * 808 = 11430: an array of 202 Int32 values is as long as one of 101 doubles.
static_assert(offsetof(TLinienfolge, GroupDragArea) == 11430);
static_assert(offsetof(TLinienfolge, IsOriginObject) == 19550);
static_assert(offsetof(TLinienfolge, HasAuxLines) == 19551);
static_assert(offsetof(TLinienfolge, LastSegmentIndex) == 19552);
static_assert(offsetof(TLinienfolge, MarkRotationPoint) == 19556);
static_assert(offsetof(TLinienfolge, MarkReflectionPoint) == 19557);
static_assert(offsetof(TLinienfolge, MarkLinePoints) == 19558);
static_assert(offsetof(TLinienfolge, MarkStretchingPoint) == 19559);
static_assert(offsetof(TLinienfolge, MarkSimilarityPoint) == 19560);
static_assert(offsetof(TLinienfolge, ParentIndex) == 19561);
static_assert(offsetof(TLinienfolge, TransformKind) == 19565);
static_assert(offsetof(TLinienfolge, RotationPointX) == 19566);
static_assert(offsetof(TLinienfolge, RotationPointY) == 19574);
static_assert(offsetof(TLinienfolge, LinePoint1X) == 19582);
static_assert(offsetof(TLinienfolge, LinePoint1Y) == 19590);
static_assert(offsetof(TLinienfolge, LinePoint2X) == 19598);
static_assert(offsetof(TLinienfolge, LinePoint2Y) == 19606);
static_assert(offsetof(TLinienfolge, ReflectionPointX) == 19614);
static_assert(offsetof(TLinienfolge, ReflectionPointY) == 19622);
static_assert(offsetof(TLinienfolge, StretchingPointX) == 19630);
static_assert(offsetof(TLinienfolge, StretchingPointY) == 19638);
static_assert(offsetof(TLinienfolge, SimilarityPointX) == 19646);
static_assert(offsetof(TLinienfolge, SimilarityPointY) == 19654);
static_assert(offsetof(TLinienfolge, TurnedPoint1X) == 19662);
static_assert(offsetof(TLinienfolge, TurnedPoint1Y) == 20470);
static_assert(offsetof(TLinienfolge, TurnedPoint2X) == 21278);
static_assert(offsetof(TLinienfolge, TurnedPoint2Y) == 22086);
// 19566 + 416 * 8 = 22894.
static_assert(offsetof(TLinienfolge, RotationPointText) == 22894);
static_assert(offsetof(TLinienfolge, ReflectionPointText) == 22898);
static_assert(offsetof(TLinienfolge, LinePoint1Text) == 22902);
static_assert(offsetof(TLinienfolge, LinePoint2Text) == 22906);
static_assert(offsetof(TLinienfolge, StretchingPointText) == 22910);
static_assert(offsetof(TLinienfolge, SimilarityPointText) == 22914);
static_assert(offsetof(TLinienfolge, BlockMember) == 22918);
static_assert(offsetof(TLinienfolge, BlockName) == 22919);

// Series of arrows (PFO), 23025 bytes.
struct TPfeilfolge {
    // The fields of the line series with FillColor and HeadFilled added, five bytes that move the
    // coordinate arrays from 7 to 12.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t Hidden;
    std::uint8_t HeadFilled;
    // In the order X1, Y1, X2, Y2 as in the line series; together 3232 bytes, ending at 3244.
    double X1[101];
    double Y1[101];
    double X2[101];
    double Y2[101];
    // A lone Int32 between the coordinate doubles and the display bytes, with a table entry of its
    // own.
    std::int32_t LastSegmentIndex;
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    // Only four doubles in this run, as the parameters stand behind the drag area in this type.
    double MainPointX;
    double MainPointY;
    double DragRefX;
    double DragRefY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    double StartPickerX[101];
    double StartPickerY[101];
    double EndPickerX[101];
    double EndPickerY[101];
    double StartDragRefX[101];
    double StartDragRefY[101];
    double EndDragRefX[101];
    double EndDragRefY[101];
    std::int32_t StartPickerPixels[202];
    std::int32_t EndPickerPixels[202];
    // The area and the three code bytes are one run, 8120 + 3 = 8123, up to 19495.
    std::uint8_t GroupDragArea[8120];
    ShortString<2> OperationCode;
    double OperationParams[8];
    // Without the Int32 that parts them in the line series, the flags and marks are one run of
    // seven bytes here, 19559 to 19565.
    std::uint8_t IsOriginObject;
    std::uint8_t HasAuxLines;
    std::uint8_t MarkRotationPoint;          // mark check box of the transformation
    std::uint8_t MarkReflectionPoint;
    std::uint8_t MarkLinePoints;
    std::uint8_t MarkStretchingPoint;
    std::uint8_t MarkSimilarityPoint;
    std::int32_t ParentIndex;
    std::uint8_t TransformKind;
    double RotationPointX;                   // operation points (world units)
    double RotationPointY;
    double LinePoint1X;
    double LinePoint1Y;
    double LinePoint2X;
    double LinePoint2Y;
    double ReflectionPointX;
    double ReflectionPointY;
    double StretchingPointX;
    double StretchingPointY;
    double SimilarityPointX;
    double SimilarityPointY;
    double TurnedPoint1X[101];
    double TurnedPoint1Y[101];
    double TurnedPoint2X[101];
    double TurnedPoint2Y[101];
    RecordString RotationPointText;          // label texts of the operation points; never stored in files
    RecordString ReflectionPointText;
    RecordString LinePoint1Text;
    RecordString LinePoint2Text;
    RecordString StretchingPointText;
    RecordString SimilarityPointText;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 23025 - 23020 = 5: the four bytes of FillColor and the one of HeadFilled.
static_assert(sizeof(TPfeilfolge) == 23025);
static_assert(offsetof(TPfeilfolge, Color) == 0);
static_assert(offsetof(TPfeilfolge, PenStyle) == 4);
static_assert(offsetof(TPfeilfolge, PenWidth) == 5);
static_assert(offsetof(TPfeilfolge, FillColor) == 6);
static_assert(offsetof(TPfeilfolge, Hidden) == 10);
static_assert(offsetof(TPfeilfolge, HeadFilled) == 11);
static_assert(offsetof(TPfeilfolge, X1) == 12);
static_assert(offsetof(TPfeilfolge, Y1) == 820);
static_assert(offsetof(TPfeilfolge, X2) == 1628);
static_assert(offsetof(TPfeilfolge, Y2) == 2436);
static_assert(offsetof(TPfeilfolge, LastSegmentIndex) == 3244);
static_assert(offsetof(TPfeilfolge, ShowCoordinates) == 3248);
static_assert(offsetof(TPfeilfolge, FrontMark) == 3249);
static_assert(offsetof(TPfeilfolge, BackMark) == 3250);
static_assert(offsetof(TPfeilfolge, SnapRangeMark) == 3251);
static_assert(offsetof(TPfeilfolge, MainPointX) == 3252);
static_assert(offsetof(TPfeilfolge, MainPointY) == 3260);
static_assert(offsetof(TPfeilfolge, DragRefX) == 3268);
static_assert(offsetof(TPfeilfolge, DragRefY) == 3276);
static_assert(offsetof(TPfeilfolge, MainPickerX) == 3284);
static_assert(offsetof(TPfeilfolge, MainPickerY) == 3288);
// 3252 + 32 + 8 = 3292: the main point, the drag reference and the main picker lie between the
// display bytes and the picker arrays.
static_assert(offsetof(TPfeilfolge, StartPickerX) == 3292);
static_assert(offsetof(TPfeilfolge, StartPickerY) == 4100);
static_assert(offsetof(TPfeilfolge, EndPickerX) == 4908);
static_assert(offsetof(TPfeilfolge, EndPickerY) == 5716);
static_assert(offsetof(TPfeilfolge, StartDragRefX) == 6524);
static_assert(offsetof(TPfeilfolge, StartDragRefY) == 7332);
static_assert(offsetof(TPfeilfolge, EndDragRefX) == 8140);
static_assert(offsetof(TPfeilfolge, EndDragRefY) == 8948);
static_assert(offsetof(TPfeilfolge, StartPickerPixels) == 9756);
static_assert(offsetof(TPfeilfolge, EndPickerPixels) == 10564);
static_assert(offsetof(TPfeilfolge, GroupDragArea) == 11372);
// 11372 + 8120 = 19492.
static_assert(offsetof(TPfeilfolge, OperationCode) == 19492);
static_assert(offsetof(TPfeilfolge, OperationParams) == 19495);
static_assert(offsetof(TPfeilfolge, IsOriginObject) == 19559);
static_assert(offsetof(TPfeilfolge, HasAuxLines) == 19560);
static_assert(offsetof(TPfeilfolge, MarkRotationPoint) == 19561);
static_assert(offsetof(TPfeilfolge, MarkReflectionPoint) == 19562);
static_assert(offsetof(TPfeilfolge, MarkLinePoints) == 19563);
static_assert(offsetof(TPfeilfolge, MarkStretchingPoint) == 19564);
static_assert(offsetof(TPfeilfolge, MarkSimilarityPoint) == 19565);
static_assert(offsetof(TPfeilfolge, ParentIndex) == 19566);
static_assert(offsetof(TPfeilfolge, TransformKind) == 19570);
static_assert(offsetof(TPfeilfolge, RotationPointX) == 19571);
static_assert(offsetof(TPfeilfolge, RotationPointY) == 19579);
static_assert(offsetof(TPfeilfolge, LinePoint1X) == 19587);
static_assert(offsetof(TPfeilfolge, LinePoint1Y) == 19595);
static_assert(offsetof(TPfeilfolge, LinePoint2X) == 19603);
static_assert(offsetof(TPfeilfolge, LinePoint2Y) == 19611);
static_assert(offsetof(TPfeilfolge, ReflectionPointX) == 19619);
static_assert(offsetof(TPfeilfolge, ReflectionPointY) == 19627);
static_assert(offsetof(TPfeilfolge, StretchingPointX) == 19635);
static_assert(offsetof(TPfeilfolge, StretchingPointY) == 19643);
static_assert(offsetof(TPfeilfolge, SimilarityPointX) == 19651);
static_assert(offsetof(TPfeilfolge, SimilarityPointY) == 19659);
static_assert(offsetof(TPfeilfolge, TurnedPoint1X) == 19667);
static_assert(offsetof(TPfeilfolge, TurnedPoint1Y) == 20475);
static_assert(offsetof(TPfeilfolge, TurnedPoint2X) == 21283);
static_assert(offsetof(TPfeilfolge, TurnedPoint2Y) == 22091);
// 19571 + 416 * 8 = 22899.
static_assert(offsetof(TPfeilfolge, RotationPointText) == 22899);
static_assert(offsetof(TPfeilfolge, ReflectionPointText) == 22903);
static_assert(offsetof(TPfeilfolge, LinePoint1Text) == 22907);
static_assert(offsetof(TPfeilfolge, LinePoint2Text) == 22911);
static_assert(offsetof(TPfeilfolge, StretchingPointText) == 22915);
static_assert(offsetof(TPfeilfolge, SimilarityPointText) == 22919);
static_assert(offsetof(TPfeilfolge, BlockMember) == 22923);
static_assert(offsetof(TPfeilfolge, BlockName) == 22924);

// Horizontal and vertical range (BHO, BVE), 248 bytes.
struct TBereich {
    // The only type with a fill that has no operation fields: no code, no parameters, no
    // ParentIndex and no text slots. Code that handles these for other kinds has to leave ranges
    // and texts out.
    std::int32_t Color;
    std::uint8_t PenStyle;
    std::uint8_t PenWidth;
    std::int32_t FillColor;
    std::uint8_t FillStyle;
    std::uint8_t Hidden;
    std::uint8_t Filled;
    // Four doubles in the order X1, X2, Y1, Y2, from 13 to 44.
    double X1;
    double X2;
    double Y1;
    double Y2;
    // A single byte between two groups of doubles; it puts the pickers at 46.
    std::uint8_t IsOriginObject;             // 1 = made by its dialog
    double PickerX[2];
    double PickerY[2];
    std::int32_t PickerPixels[4];
    // The drag area, the display bytes and the block fields are bytes up to the record's end: 48 +
    // 4 + 102 = 154.
    std::uint8_t GroupDragArea[48];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 147 + 101 = 248, the smallest record of this header.
static_assert(sizeof(TBereich) == 248);
static_assert(offsetof(TBereich, Color) == 0);
static_assert(offsetof(TBereich, PenStyle) == 4);
static_assert(offsetof(TBereich, PenWidth) == 5);
static_assert(offsetof(TBereich, FillColor) == 6);
static_assert(offsetof(TBereich, FillStyle) == 10);
static_assert(offsetof(TBereich, Hidden) == 11);
static_assert(offsetof(TBereich, Filled) == 12);
static_assert(offsetof(TBereich, X1) == 13);
static_assert(offsetof(TBereich, X2) == 21);
static_assert(offsetof(TBereich, Y1) == 29);
static_assert(offsetof(TBereich, Y2) == 37);
static_assert(offsetof(TBereich, IsOriginObject) == 45);
static_assert(offsetof(TBereich, PickerX) == 46);
static_assert(offsetof(TBereich, PickerY) == 62);
static_assert(offsetof(TBereich, PickerPixels) == 78);
// 46 + 32 + 16 = 94, the same offset as in TPfeil, as both have 46 bytes in front of the pickers.
static_assert(offsetof(TBereich, GroupDragArea) == 94);
static_assert(offsetof(TBereich, ShowCoordinates) == 142);
static_assert(offsetof(TBereich, FrontMark) == 143);
static_assert(offsetof(TBereich, BackMark) == 144);
static_assert(offsetof(TBereich, SnapRangeMark) == 145);
static_assert(offsetof(TBereich, BlockMember) == 146);
static_assert(offsetof(TBereich, BlockName) == 147);

// Text line (TEE), 327 bytes.
struct TTextzeile {
    // Behind the colour come font fields in place of the pen fields, so PenStyle and PenWidth do
    // not exist in the two text types.
    std::int32_t Color;
    // A length byte and up to 40 characters, 41 bytes. The font name lies in the record itself and
    // needs no handle like the label texts.
    ShortString<40> FontName;
    // One byte, so the size is a whole number from 0 to 255.
    std::uint8_t FontSize;
    std::uint8_t FontStyle;
    std::uint8_t Hidden;
    // At most 100 characters. Unlike a RecordString this text is part of the record's bytes and is
    // therefore kept in files.
    ShortString<100> Text;
    double X;
    double Y;
    // Third double of the run at 149; the text field has no such value.
    double Angle;
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    double MainPointX;
    double MainPointY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    double DragOffsetX;
    double DragOffsetY;
    std::int32_t DragOffsetPixelX;
    std::int32_t DragOffsetPixelY;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 226 + 101 = 327.
static_assert(sizeof(TTextzeile) == 327);
static_assert(offsetof(TTextzeile, Color) == 0);
static_assert(offsetof(TTextzeile, FontName) == 4);
static_assert(offsetof(TTextzeile, FontSize) == 45);
static_assert(offsetof(TTextzeile, FontStyle) == 46);
static_assert(offsetof(TTextzeile, Hidden) == 47);
static_assert(offsetof(TTextzeile, Text) == 48);
// 4 + 41 + 3 + 101 = 149: the font name, three single bytes and the text make one run of 145 bytes
// behind the colour.
static_assert(offsetof(TTextzeile, X) == 149);
static_assert(offsetof(TTextzeile, Y) == 157);
static_assert(offsetof(TTextzeile, Angle) == 165);
static_assert(offsetof(TTextzeile, ShowCoordinates) == 173);
static_assert(offsetof(TTextzeile, FrontMark) == 174);
static_assert(offsetof(TTextzeile, BackMark) == 175);
static_assert(offsetof(TTextzeile, SnapRangeMark) == 176);
static_assert(offsetof(TTextzeile, MainPointX) == 177);
static_assert(offsetof(TTextzeile, MainPointY) == 185);
static_assert(offsetof(TTextzeile, MainPickerX) == 193);
static_assert(offsetof(TTextzeile, MainPickerY) == 197);
// Doubles at 177, Int32 at 193, doubles at 201 and Int32 at 217: the main point group and the drag
// offset group have the same shape of 24 bytes.
static_assert(offsetof(TTextzeile, DragOffsetX) == 201);
static_assert(offsetof(TTextzeile, DragOffsetY) == 209);
static_assert(offsetof(TTextzeile, DragOffsetPixelX) == 217);
static_assert(offsetof(TTextzeile, DragOffsetPixelY) == 221);
static_assert(offsetof(TTextzeile, BlockMember) == 225);
static_assert(offsetof(TTextzeile, BlockName) == 226);

// Text field (TME), 2339 bytes.
struct TTextfeld {
    std::int32_t Color;
    ShortString<40> FontName;
    std::uint8_t FontSize;
    std::uint8_t FontStyle;
    std::uint8_t Hidden;
    // Stands before the lines here, while the text line has its text first. The bytes in front are
    // 41 + 3 = 44, so this offset is 4 + 44 = 48.
    double X;
    double Y;
    // 21 lines, indices 0 to 20, each a length byte and up to 100 characters. They are stored at
    // full length, 21 * 101 = 2121 bytes, however many are in use.
    ShortString<100> Lines[21];
    std::uint8_t ShowCoordinates;            // coordinate values shown
    std::uint8_t FrontMark;                  // draw-order mark, always 0
    std::uint8_t BackMark;                   // draw-order mark, always 0
    std::uint8_t SnapRangeMark;              // inside the marked object snap range
    double MainPointX;
    double MainPointY;
    std::int32_t MainPickerX;
    std::int32_t MainPickerY;
    double DragOffsetX;
    double DragOffsetY;
    std::int32_t DragOffsetPixelX;
    std::int32_t DragOffsetPixelY;
    std::uint8_t BlockMember;                // 1 = member of a block
    ShortString<100> BlockName;              // name of its block, empty = none
};
// 2238 + 101 = 2339.
static_assert(sizeof(TTextfeld) == 2339);
static_assert(offsetof(TTextfeld, Color) == 0);
static_assert(offsetof(TTextfeld, FontName) == 4);
static_assert(offsetof(TTextfeld, FontSize) == 45);
static_assert(offsetof(TTextfeld, FontStyle) == 46);
static_assert(offsetof(TTextfeld, Hidden) == 47);
static_assert(offsetof(TTextfeld, X) == 48);
static_assert(offsetof(TTextfeld, Y) == 56);
static_assert(offsetof(TTextfeld, Lines) == 64);
// 64 + 2121 = 2185, right behind the last line.
static_assert(offsetof(TTextfeld, ShowCoordinates) == 2185);
static_assert(offsetof(TTextfeld, FrontMark) == 2186);
static_assert(offsetof(TTextfeld, BackMark) == 2187);
static_assert(offsetof(TTextfeld, SnapRangeMark) == 2188);
static_assert(offsetof(TTextfeld, MainPointX) == 2189);
static_assert(offsetof(TTextfeld, MainPointY) == 2197);
static_assert(offsetof(TTextfeld, MainPickerX) == 2205);
static_assert(offsetof(TTextfeld, MainPickerY) == 2209);
static_assert(offsetof(TTextfeld, DragOffsetX) == 2213);
static_assert(offsetof(TTextfeld, DragOffsetY) == 2221);
static_assert(offsetof(TTextfeld, DragOffsetPixelX) == 2229);
static_assert(offsetof(TTextfeld, DragOffsetPixelY) == 2233);
static_assert(offsetof(TTextfeld, BlockMember) == 2237);
static_assert(offsetof(TTextfeld, BlockName) == 2238);

#pragma pack(pop)

// The layout of each record type as the files store it: runs of fields of one
// kind, in offset order, covering the record without gap.
enum class RecordFieldKind : std::uint8_t { Byte, Int32, Double, Text };
// One entry stands for Count neighbouring values of one kind, which need not belong to one field:
// {Double, 11, 3} in the point table covers three separate fields. A swap of two fields inside a
// run leaves the table as it is, while a change of type, number or order across runs has to be
// carried over by hand.
struct RecordField {
    // Chooses the way of copying: bytes as they are, Int32 and Double through a value in
    // little-endian order, Text as four zero bytes on writing and an empty handle on reading.
    RecordFieldKind Kind;
    // Offset in the record and in its image alike. GetRecord reads at this place, but PutRecord
    // just appends run after run. The two agree only as long as the entries stand in rising order
    // and leave no gap; otherwise a written record would not be read back the same.
    std::int32_t Offset;
    // Not a size in bytes for the wider kinds: {Int32, 53, 2} covers 2 * 4 = 8 bytes, so the next
    // entry has to start at 61.
    std::int32_t Count;   // bytes for Byte, values for the others
};
// RecordLayoutOf(static_cast<const TKreis*>(nullptr)) gives the layout of TKreis.

inline constexpr RecordField kLayoutTPunkt[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 1}, {RecordFieldKind::Double, 11, 3}, {RecordFieldKind::Byte, 35, 2},
    {RecordFieldKind::Double, 37, 2}, {RecordFieldKind::Int32, 53, 2}, {RecordFieldKind::Double, 61, 2},
    {RecordFieldKind::Int32, 77, 2}, {RecordFieldKind::Byte, 85, 7}, {RecordFieldKind::Double, 92, 8},
    {RecordFieldKind::Byte, 156, 7}, {RecordFieldKind::Int32, 163, 1}, {RecordFieldKind::Byte, 167, 1},
    {RecordFieldKind::Double, 168, 14}, {RecordFieldKind::Text, 280, 6}, {RecordFieldKind::Byte, 304, 102},
};
// The argument serves only to choose the overload by its type; callers pass a null pointer and it
// is never dereferenced. A record type without an overload fails to compile in PutRecord and
// GetRecord. The span refers to an array that lives as long as the program, so it may be kept.
constexpr std::span<const RecordField> RecordLayoutOf(const TPunkt*) { return kLayoutTPunkt; }
// Sum of the runs: 13 Int32 values (52), 363 bytes, 62 doubles (496) and six Text slots (24) give
// 935, the size of the record. Adding up the runs like this is a quick test after an edit.
inline constexpr RecordField kLayoutTKreis[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 1}, {RecordFieldKind::Double, 11, 3}, {RecordFieldKind::Byte, 35, 2},
    {RecordFieldKind::Double, 37, 19}, {RecordFieldKind::Int32, 189, 10}, {RecordFieldKind::Byte, 229, 252},
    {RecordFieldKind::Double, 481, 10}, {RecordFieldKind::Byte, 561, 3}, {RecordFieldKind::Double, 564, 6},
    {RecordFieldKind::Int32, 612, 1}, {RecordFieldKind::Byte, 616, 1}, {RecordFieldKind::Double, 617, 16},
    {RecordFieldKind::Text, 745, 6}, {RecordFieldKind::Double, 769, 8}, {RecordFieldKind::Byte, 833, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TKreis*) { return kLayoutTKreis; }
// 9 Int32 values, 227 bytes, 41 doubles and the text slots: 36 + 227 + 328 + 24 = 615. The entry
// {Double, 100, 13} spans four field groups, from the parameters to the side points.
inline constexpr RecordField kLayoutTKreisAusschnitt[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 1}, {RecordFieldKind::Double, 11, 9}, {RecordFieldKind::Byte, 83, 2},
    {RecordFieldKind::Double, 85, 1}, {RecordFieldKind::Byte, 93, 7}, {RecordFieldKind::Double, 100, 13},
    {RecordFieldKind::Int32, 204, 6}, {RecordFieldKind::Byte, 228, 112}, {RecordFieldKind::Int32, 340, 1},
    {RecordFieldKind::Byte, 344, 1}, {RecordFieldKind::Double, 345, 18}, {RecordFieldKind::Text, 489, 6},
    {RecordFieldKind::Byte, 513, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TKreisAusschnitt*) { return kLayoutTKreisAusschnitt; }
// 36 + 227 + 336 + 24 = 623. Against the circle section only the doubles grow, from 41 to 42; the
// runs are cut differently because the code and OperationAngle have other places.
inline constexpr RecordField kLayoutTKreisAbschnitt[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 1}, {RecordFieldKind::Double, 11, 9}, {RecordFieldKind::Byte, 83, 2},
    {RecordFieldKind::Double, 85, 1}, {RecordFieldKind::Byte, 93, 4}, {RecordFieldKind::Double, 97, 6},
    {RecordFieldKind::Int32, 145, 6}, {RecordFieldKind::Byte, 169, 108}, {RecordFieldKind::Double, 277, 7},
    {RecordFieldKind::Byte, 333, 7}, {RecordFieldKind::Double, 340, 1}, {RecordFieldKind::Int32, 348, 1},
    {RecordFieldKind::Byte, 352, 1}, {RecordFieldKind::Double, 353, 18}, {RecordFieldKind::Text, 497, 6},
    {RecordFieldKind::Byte, 521, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TKreisAbschnitt*) { return kLayoutTKreisAbschnitt; }
// 52 + 243 + 424 + 24 = 743. The doubles behind the Text entry are the vertices, so the entry at
// 577 must not be merged with the one at 377.
inline constexpr RecordField kLayoutTEllipse[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 1}, {RecordFieldKind::Double, 11, 5}, {RecordFieldKind::Byte, 51, 2},
    {RecordFieldKind::Double, 53, 10}, {RecordFieldKind::Int32, 133, 10}, {RecordFieldKind::Byte, 173, 121},
    {RecordFieldKind::Double, 294, 1}, {RecordFieldKind::Byte, 302, 7}, {RecordFieldKind::Double, 309, 7},
    {RecordFieldKind::Byte, 365, 7}, {RecordFieldKind::Int32, 372, 1}, {RecordFieldKind::Byte, 376, 1},
    {RecordFieldKind::Double, 377, 22}, {RecordFieldKind::Text, 553, 6}, {RecordFieldKind::Double, 577, 8},
    {RecordFieldKind::Byte, 641, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TEllipse*) { return kLayoutTEllipse; }
// 40 + 121 + 304 + 24 = 489. The entry {Byte, 38, 7} includes the reserve byte at 39, which is how
// it keeps its value through a file.
inline constexpr RecordField kLayoutTGerade[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Double, 6, 4},
    {RecordFieldKind::Byte, 38, 7}, {RecordFieldKind::Double, 45, 2}, {RecordFieldKind::Byte, 61, 3},
    {RecordFieldKind::Double, 64, 12}, {RecordFieldKind::Int32, 160, 4}, {RecordFieldKind::Double, 176, 4},
    {RecordFieldKind::Int32, 208, 4}, {RecordFieldKind::Byte, 224, 6}, {RecordFieldKind::Int32, 230, 1},
    {RecordFieldKind::Byte, 234, 1}, {RecordFieldKind::Double, 235, 16}, {RecordFieldKind::Text, 363, 6},
    {RecordFieldKind::Byte, 387, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TGerade*) { return kLayoutTGerade; }
// 28 + 169 + 256 + 24 = 477. The 55 bytes at 94 reach over the drag area, the display bytes and
// the operation code.
inline constexpr RecordField kLayoutTPfeil[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 2}, {RecordFieldKind::Double, 12, 4}, {RecordFieldKind::Byte, 44, 2},
    {RecordFieldKind::Double, 46, 4}, {RecordFieldKind::Int32, 78, 4}, {RecordFieldKind::Byte, 94, 55},
    {RecordFieldKind::Double, 149, 8}, {RecordFieldKind::Byte, 213, 5}, {RecordFieldKind::Int32, 218, 1},
    {RecordFieldKind::Byte, 222, 1}, {RecordFieldKind::Double, 223, 16}, {RecordFieldKind::Text, 351, 6},
    {RecordFieldKind::Byte, 375, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TPfeil*) { return kLayoutTPfeil; }
// 52 + 307 + 440 + 24 = 823. OperationAngle needs the entry {Double, 517, 1}, since bytes stand on
// both sides of it.
inline constexpr RecordField kLayoutTRechteck[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 3}, {RecordFieldKind::Double, 13, 26}, {RecordFieldKind::Int32, 221, 10},
    {RecordFieldKind::Byte, 261, 188}, {RecordFieldKind::Double, 449, 8}, {RecordFieldKind::Byte, 513, 4},
    {RecordFieldKind::Double, 517, 1}, {RecordFieldKind::Byte, 525, 7}, {RecordFieldKind::Int32, 532, 1},
    {RecordFieldKind::Byte, 536, 1}, {RecordFieldKind::Double, 537, 20}, {RecordFieldKind::Text, 697, 6},
    {RecordFieldKind::Byte, 721, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TRechteck*) { return kLayoutTRechteck; }
// 44 + 282 + 384 + 24 = 734. The first double run of 22 takes in the corners, their copies, the
// main point and the side points.
inline constexpr RecordField kLayoutTDreieck[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 3}, {RecordFieldKind::Double, 13, 22}, {RecordFieldKind::Int32, 189, 8},
    {RecordFieldKind::Byte, 221, 167}, {RecordFieldKind::Double, 388, 8}, {RecordFieldKind::Byte, 452, 7},
    {RecordFieldKind::Int32, 459, 1}, {RecordFieldKind::Byte, 463, 1}, {RecordFieldKind::Double, 464, 18},
    {RecordFieldKind::Text, 608, 6}, {RecordFieldKind::Byte, 632, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TDreieck*) { return kLayoutTDreieck; }
// 52 + 243 + 161928 + 24 = 162247. The run of 20014 doubles at 2009 is 12 operation values and the
// two arrays of 10001, so PutRecord appends them one value at a time.
inline constexpr RecordField kLayoutTVieleck[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 3}, {RecordFieldKind::Double, 13, 219}, {RecordFieldKind::Int32, 1765, 10},
    {RecordFieldKind::Byte, 1805, 124}, {RecordFieldKind::Double, 1929, 7}, {RecordFieldKind::Byte, 1985, 4},
    {RecordFieldKind::Double, 1989, 1}, {RecordFieldKind::Byte, 1997, 7}, {RecordFieldKind::Int32, 2004, 1},
    {RecordFieldKind::Byte, 2008, 1}, {RecordFieldKind::Double, 2009, 20014},
    {RecordFieldKind::Text, 162121, 6}, {RecordFieldKind::Byte, 162145, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TVieleck*) { return kLayoutTVieleck; }
// 828 + 4200 + 8272 + 24 = 13324. CountOfPoints is the lone Int32 at 1623, between the point
// arrays and the operation code.
inline constexpr RecordField kLayoutTPoly[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 3}, {RecordFieldKind::Double, 7, 202},
    {RecordFieldKind::Int32, 1623, 1}, {RecordFieldKind::Byte, 1627, 3}, {RecordFieldKind::Double, 1630, 8},
    {RecordFieldKind::Byte, 1694, 4}, {RecordFieldKind::Double, 1698, 4}, {RecordFieldKind::Int32, 1730, 2},
    {RecordFieldKind::Double, 1738, 404}, {RecordFieldKind::Int32, 4970, 202},
    {RecordFieldKind::Byte, 5778, 4087}, {RecordFieldKind::Int32, 9865, 1}, {RecordFieldKind::Byte, 9869, 1},
    {RecordFieldKind::Double, 9870, 416}, {RecordFieldKind::Text, 13198, 6},
    {RecordFieldKind::Byte, 13222, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TPoly*) { return kLayoutTPoly; }
// 832 + 4202 + 8272 + 24 = 13330. The doubles are as many as in the polyline, 1034; the six
// additional bytes are one Int32 and two single bytes.
inline constexpr RecordField kLayoutTPolygon[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 3}, {RecordFieldKind::Double, 13, 202}, {RecordFieldKind::Byte, 1629, 4},
    {RecordFieldKind::Double, 1633, 4}, {RecordFieldKind::Int32, 1665, 2}, {RecordFieldKind::Double, 1673, 404},
    {RecordFieldKind::Int32, 4905, 202}, {RecordFieldKind::Byte, 5713, 4083},
    {RecordFieldKind::Double, 9796, 8}, {RecordFieldKind::Byte, 9860, 2}, {RecordFieldKind::Int32, 9862, 1},
    {RecordFieldKind::Byte, 9866, 5}, {RecordFieldKind::Int32, 9871, 1}, {RecordFieldKind::Byte, 9875, 1},
    {RecordFieldKind::Double, 9876, 416}, {RecordFieldKind::Text, 13204, 6},
    {RecordFieldKind::Byte, 13228, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TPolygon*) { return kLayoutTPolygon; }
// 832 + 4202 + 8280 + 24 = 13338. The one double more than in the polygon is PointSize, counted in
// the run {Double, 13, 207}.
inline constexpr RecordField kLayoutTPunktFolge[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 3}, {RecordFieldKind::Double, 13, 207}, {RecordFieldKind::Int32, 1669, 2},
    {RecordFieldKind::Double, 1677, 404}, {RecordFieldKind::Int32, 4909, 202},
    {RecordFieldKind::Byte, 5717, 4087}, {RecordFieldKind::Double, 9804, 8}, {RecordFieldKind::Byte, 9868, 2},
    {RecordFieldKind::Int32, 9870, 1}, {RecordFieldKind::Byte, 9874, 5}, {RecordFieldKind::Int32, 9879, 1},
    {RecordFieldKind::Byte, 9883, 1}, {RecordFieldKind::Double, 9884, 416}, {RecordFieldKind::Text, 13212, 6},
    {RecordFieldKind::Byte, 13236, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TPunktFolge*) { return kLayoutTPunktFolge; }
// 1636 + 8240 + 13120 + 24 = 23020. The picker and drag arrays for start and end are the 808
// doubles at 3350, and their pixels the 404 Int32 values at 9814.
inline constexpr RecordField kLayoutTLinienfolge[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 3}, {RecordFieldKind::Double, 7, 404},
    {RecordFieldKind::Byte, 3239, 7}, {RecordFieldKind::Double, 3246, 12}, {RecordFieldKind::Int32, 3342, 2},
    {RecordFieldKind::Double, 3350, 808}, {RecordFieldKind::Int32, 9814, 404},
    {RecordFieldKind::Byte, 11430, 8122}, {RecordFieldKind::Int32, 19552, 1}, {RecordFieldKind::Byte, 19556, 5},
    {RecordFieldKind::Int32, 19561, 1}, {RecordFieldKind::Byte, 19565, 1},
    {RecordFieldKind::Double, 19566, 416}, {RecordFieldKind::Text, 22894, 6},
    {RecordFieldKind::Byte, 22918, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TLinienfolge*) { return kLayoutTLinienfolge; }
// 1640 + 8241 + 13120 + 24 = 23025. The number of doubles, 1640, equals that of the line series;
// one more Int32 and one more byte make the difference.
inline constexpr RecordField kLayoutTPfeilfolge[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 2}, {RecordFieldKind::Double, 12, 404}, {RecordFieldKind::Int32, 3244, 1},
    {RecordFieldKind::Byte, 3248, 4}, {RecordFieldKind::Double, 3252, 4}, {RecordFieldKind::Int32, 3284, 2},
    {RecordFieldKind::Double, 3292, 808}, {RecordFieldKind::Int32, 9756, 404},
    {RecordFieldKind::Byte, 11372, 8123}, {RecordFieldKind::Double, 19495, 8},
    {RecordFieldKind::Byte, 19559, 7}, {RecordFieldKind::Int32, 19566, 1}, {RecordFieldKind::Byte, 19570, 1},
    {RecordFieldKind::Double, 19571, 416}, {RecordFieldKind::Text, 22899, 6},
    {RecordFieldKind::Byte, 22923, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TPfeilfolge*) { return kLayoutTPfeilfolge; }
// 24 + 160 + 64 = 248. There is no Text entry, so GetRecord has no label slot to clear in this
// type.
inline constexpr RecordField kLayoutTBereich[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 2}, {RecordFieldKind::Int32, 6, 1},
    {RecordFieldKind::Byte, 10, 3}, {RecordFieldKind::Double, 13, 4}, {RecordFieldKind::Byte, 45, 1},
    {RecordFieldKind::Double, 46, 4}, {RecordFieldKind::Int32, 78, 4}, {RecordFieldKind::Byte, 94, 154},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TBereich*) { return kLayoutTBereich; }
// 20 + 251 + 56 = 327. The 145 bytes at 4 hold two ShortStrings and three single bytes; the
// strings are copied with their length bytes and unused characters.
inline constexpr RecordField kLayoutTTextzeile[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 145}, {RecordFieldKind::Double, 149, 3},
    {RecordFieldKind::Byte, 173, 4}, {RecordFieldKind::Double, 177, 2}, {RecordFieldKind::Int32, 193, 2},
    {RecordFieldKind::Double, 201, 2}, {RecordFieldKind::Int32, 217, 2}, {RecordFieldKind::Byte, 225, 102},
};
constexpr std::span<const RecordField> RecordLayoutOf(const TTextzeile*) { return kLayoutTTextzeile; }
// 20 + 2271 + 48 = 2339. Nearly all of it is the run of 2125 bytes at 64, the 21 lines and the
// four display bytes.
inline constexpr RecordField kLayoutTTextfeld[] = {
    {RecordFieldKind::Int32, 0, 1}, {RecordFieldKind::Byte, 4, 44}, {RecordFieldKind::Double, 48, 2},
    {RecordFieldKind::Byte, 64, 2125}, {RecordFieldKind::Double, 2189, 2}, {RecordFieldKind::Int32, 2205, 2},
    {RecordFieldKind::Double, 2213, 2}, {RecordFieldKind::Int32, 2229, 2}, {RecordFieldKind::Byte, 2237, 102},
};
// Overloads are picked by exact record type, as the types are unrelated and their pointers do not
// convert into one another. A new record type needs its struct, its size and offset checks, its
// table and an overload like this one.
constexpr std::span<const RecordField> RecordLayoutOf(const TTextfeld*) { return kLayoutTTextfeld; }

}  // namespace kv
