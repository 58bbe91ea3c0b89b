// Saving a picture of a 3D view as the kind chosen in a save dialog whose
// list is bitmap, GIF, JPEG, metafile (in this order).
#pragma once
#include <QImage>
#include <QString>

namespace kv {

// Writes `picture` to `path` as kind 1 (bitmap), 2 (GIF), 3 (JPEG, quality
// 100) or 4 (metafile); a name without an extension gets the kind's. An
// existing file is overwritten only when the user says yes to the question.
// A write that fails is reported, and the file that was there stays.
// Returns whether the file was written.
bool SavePictureFile(const QImage& picture, int kind, QString path);

}  // namespace kv
