// The programs' style sheet. It is stored zlib-compressed in the resources,
// inflated at start and applied to the whole application, on top of the Fusion
// style and the palette; it holds only what those two do not give.
#pragma once
#include <QByteArray>
#include <QString>

class QApplication;

namespace kv {

// Where the build stores the compressed sheet.
inline constexpr char kSkinResourcePath[] = ":/kv/skin/Kalvoria.qss.z";

// Inflates a zlib stream into text. A damaged, truncated or oversized stream,
// or bytes after the stream's end, give an empty text.
QString InflateStyleSheet(const QByteArray& compressed);

// Reads the compressed sheet at `path` (a resource or a file) and inflates it;
// empty when it cannot be read or is damaged.
QString LoadSkinStyleSheet(const QString& path = QString::fromLatin1(kSkinResourcePath));

// Applies the sheet at `path` to the application. A missing or damaged sheet
// leaves the application without one; returns whether a sheet was applied.
bool ApplySkin(QApplication& application, const QString& path = QString::fromLatin1(kSkinResourcePath));

}  // namespace kv
