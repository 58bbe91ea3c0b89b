// The frame the transformations of the plane construction share: the walk
// over the selected objects, the image objects they make (a new record of
// the same kind behind the kind's last object, with the style of the
// dialog or of its own source) and the provenance every image records: the
// operation, its parameters and the object it came from.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

#include "objects2d/editing/ObjectRecords.h"

namespace kv {

// The style a transformation gives its image objects.
struct ImageStyle {
    TColor Color = clBlack;
    std::uint8_t PenStyle = 0;
    std::uint8_t PenWidth = 1;
    TColor BrushColor = clRed;
    std::uint8_t BrushStyle = 1;
    TColor TextColor = clBlack;
    QString FontName = QStringLiteral("Arial");
    std::uint8_t FontSize = 8;
    std::uint8_t FontStyle = 0;
    std::uint8_t Filled = 0;   // the fill flag of the images
};

// The style fields of a record as the transformation dialogs read them.
// Flags tell which of the groups the record type has.
struct RecordStyle {
    bool HasBrushColor = false;   // fill or arrow-head colour
    bool HasBrushStyle = false;
    bool IsText = false;
    TColor Color = 0;             // pen colour, or the text colour of a text
    std::uint8_t PenStyle = 0;
    std::uint8_t PenWidth = 1;
    TColor BrushColor = 0;
    std::uint8_t BrushStyle = 0;
    std::uint8_t Filled = 0;
    QString FontName;
    std::uint8_t FontSize = 0;
    std::uint8_t FontStyle = 0;
};
// The style of record index of the kind (block order index); index must
// name an existing object.
RecordStyle RecordStyleOf(int kind, std::int32_t index);

// Copies the style of record index of the kind into the image style, by
// kind: line and fill, line and arrow-head fill (arrows), line only
// (segments, polylines, series of lines, straight lines) or text.
void TakeSourceStyleInto(ImageStyle& style, int kind, std::int32_t index);

// A label text as a value for a record field. The records are packed, so a
// text field is assigned a value made here rather than set through a member
// call on the (possibly misaligned) field.
RecordString LabelField(const QString& text);

// Whether the kind's records carry the provenance fields an operation writes.
bool CarriesProvenance(int kind);

// What an operation records in its images.
struct OperationProvenance {
    std::uint8_t Number = 0;   // 1 translation, 2 rotation, 3 point reflection, 4 line reflection
    QString Code;              // "V", "D", "P" or "G"
    double Param1 = 0;         // translation: the offsets
    double Param2 = 0;
};
// The provenance of a translation by (dx, dy).
OperationProvenance TranslationProvenance(double dx, double dy);

// Writes the provenance into record index of the kind, for the kinds that
// carry it: operation number and code, auxiliary lines on, not an origin
// object, parent and, for a translation, the two parameters and a translated
// circle's shift vector. Other kinds are left alone.
void WriteProvenance(int kind, std::int32_t index, std::int32_t parent, const OperationProvenance& op);

// Makes a new image of record source of the kind: a new name behind the
// last in ObjectNames, LastIndex<KIND> one higher, the live array one
// record longer, and the new record filled from the style and the source's
// defining values by the kind's copy rules. Returns the new index.
std::int32_t AppendImageObject(int kind, std::int32_t source, const ImageStyle& style);

// One run of a transformation's OK over ObjectSelectionKinds and
// ObjectSelectionIndices.
struct TransformationRun {
    bool KeepOriginal = false;        // images are new objects; else the objects change in place
    ImageStyle* Style = nullptr;      // the dialog's image style
    // With two or more selected objects each image takes the style of its
    // own source: called per object once SelectedObjectKind and
    // SelectedObjectIndex name it; it must set NewObjectIndex and *Style.
    std::function<void()> TakeSourceStyle;
    // Moves record (kind, index); the record is the image or the object itself.
    std::function<void(int kind, std::int32_t index)> Geometry;
    OperationProvenance Provenance;
    // Off for the operations whose kinds write all of their provenance
    // themselves in the geometry step (the stretching, the similarity
    // transformation and the shearings).
    bool CommonProvenance = true;
    // Told the name of every new image (the operations hub lists it).
    std::function<void(const QString& name)> OnNewImage;
};
// Walks the selection in list order: sets SelectedObjectKind,
// SelectedObjectIndex and NewObjectIndex per object, makes the image or
// takes the object itself, runs the geometry and writes the provenance.
// Entries that name no existing object are passed over.
void RunTransformation(const TransformationRun& run);

}  // namespace kv
