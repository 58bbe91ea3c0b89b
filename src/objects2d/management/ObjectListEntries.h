// One line of the object lists of the management windows: a pictogram of
// the object's kind in its own pen and fill, its display name (for example
// "Circle No. 3  (CM-3)"), the origin mark of the construction with
// auxiliary lines and its defining values. The visible lists hold empty
// items; each line is drawn from the record named at the same position of
// a parallel list of object names.
#pragma once
#include <QRect>
#include <QString>
#include <cstdint>

namespace kv {

class Canvas;

// The layouts: the operations hub's check list (pictograms 15 px further
// right, names at 90 px, full labels) and plain list (names at 75 px, short
// labels); the listing of visible objects' plain list (names at 90 px, with
// three labels of its own) and check list (names at 90 px, full labels, the
// pictograms 15 px further right and the mark " a" before the names of
// hidden objects). The listing's two layouts draw every kind, texts and all
// kinds of lines included, whatever the construction mode. The property
// analysis list (names at 90 px, full labels) draws every kind as well.
enum class ObjectListVariant : std::uint8_t { Check, Plain, Listing, ListingCheck, Analysis };

// What one entry shows.
struct ObjectListEntry {
    bool Drawn = false;        // the kind has a line of its own; else the line stays empty
    QString Name;              // label, number, tag, number and ")"
    QString Values;            // the defining values
    bool OriginMark = false;   // an origin object: the mark is drawn
    bool HiddenMark = false;   // the listing's check list marks a hidden object with " a"
};

// The entry of an ObjectNames name. In the hub's layouts kinds without a
// line (texts, text fields, lines in two-point and slope form, and
// horizontal and vertical lines and ranges in the construction with
// auxiliary lines) give an entry that is not drawn; in every layout so do
// names of no existing object.
ObjectListEntry ObjectListEntryOf(const QString& name, ObjectListVariant variant);

// The origin mark text: " U" in the construction with auxiliary lines, else a blank.
QString ObjectListOriginMark();

// Paints the entry of name into item on the canvas: fills the item with
// the canvas's current brush, draws the pictogram, the name, the origin
// mark and the values, and leaves the pen solid with width 1.
void DrawObjectListEntry(Canvas& canvas, const QRect& item, const QString& name, ObjectListVariant variant);

}  // namespace kv
