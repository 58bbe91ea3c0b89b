// Scene files (.ddo) and block files (.blo) of the spatial construction. Both
// hold: int32 N, the N object names from the last to the first as 9-byte
// texts, then the twelve arrays in file-block order (ELL, STR, KUG, PKT, ZYL,
// HOH, KRE, KEG, QUA, DRE, PYR, VIE), each its int32 counter T and the records
// T down to 0. Records are written and read field by field, little-endian.
//
// Reading checks the whole file before the store changes: a file that ends
// early, holds a counter below -1, more data than it can hold, a name longer
// than 8 characters or a name without a record is refused and the construction
// stays as it was. Saving writes a temporary file and renames it over the old
// one, so a failed save never destroys the previous file.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <tuple>
#include <vector>

#include "construction3d/ObjectRecords.h"

namespace kv {

// The content of a scene or block file, in the store's terms.
struct SceneFileContent {
    QStringList Names;   // in drawing order (the file holds them reversed)
    std::tuple<std::vector<TObject3DELL>, std::vector<TObject3DSTR>, std::vector<TObject3DKUG>,
               std::vector<TObject3DPKT>, std::vector<TObject3DZYL>, std::vector<TObject3DZYL>,
               std::vector<TObject3DKRE>, std::vector<TObject3DKEG>, std::vector<TObject3DQUA>,
               std::vector<TObject3DDRE>, std::vector<TObject3DPYR>, std::vector<TObject3DVIE>>
        Arrays;           // records 0..T of each kind, in file-block order
};

// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxSceneFileBytes = 64LL * 1024 * 1024;

// The bytes of the current construction (names cut to 8 characters).
QByteArray SerializeScene3D();
// Parses a file's bytes; false (content untouched) for a damaged file.
bool ParseSceneFile3D(const QByteArray& bytes, SceneFileContent& content);

// The four file methods of the tools window; each takes a full path. A save
// that fails gives false and, when asked, the reason in words.
bool ObjekteSpeichern(const QString& path, QString* reason = nullptr);   // writes the construction as a scene file
bool ObjekteLaden(const QString& path);       // replaces the construction by the file's
bool BlockSpeichern(const QString& path, QString* reason = nullptr);     // marks everything as one block, then writes it
bool BlockLaden(const QString& path);         // appends the file's objects, renumbered

// ObjekteLaden and BlockLaden on the bytes of a file.
bool LoadSceneBytes3D(const QByteArray& bytes);
bool AppendBlockBytes3D(const QByteArray& bytes);

// The block name of a file: its name without folder up to the first point.
QString BlockNameOfFile(const QString& path);
// Whether some record 0..counter of an array carries exactly this BlockName.
bool BlockPresent3D(const QString& blockName);

}  // namespace kv
