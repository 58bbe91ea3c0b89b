// Windows metafile import: plays the records of a metafile into a picture.
// It understands our own files and the common records: pens, brushes, fonts,
// lines, polygons, rectangles, ellipses, arcs, text, bitmaps and the window
// origin and extent. Unknown records are skipped.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kv {

class WmfReader {
public:
    // The picture of the metafile on white, one pixel per 1/96 inch for a
    // placeable file, else one pixel per window unit. A damaged or truncated
    // file throws InOutError.
    static QImage Decode(const QByteArray& data);
    static QImage Load(const QString& path);
    // The size of the picture Decode makes, read from the headers and the
    // window records without playing them. A damaged file throws InOutError.
    static QSize PictureSize(const QByteArray& data);
};

}  // namespace kv
