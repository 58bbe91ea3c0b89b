// The five transformations of construction objects (translation, rotation
// about the origin, point reflection, central stretching, similarity about the
// origin) as record changes, and the loop the transformation dialogs share:
// each selected object is copied to a new object (keep origin) or changed in
// place, and the last one processed takes the colour of the current object.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "construction3d/ObjectsScene.h"
#include "objects2d/transform/TransformSelection.h"

namespace kv {

// The counter of the kind in SelectedObjectKind (PKT and TXT: the point array's).
void InitNewObjectIndex3D();

// --- point maps ----------------------------------------------------------------------------
// Turns about z by alpha, then about x by beta, then in the x-z plane by gamma
// (x towards z); degrees.
Point3D RotateAboutOrigin(Point3D p, double alpha, double beta, double gamma);

// Which operations the operation windows offer for the kinds of the objects
// chosen: a text allows only the translation; a circle, ellipse, rectangle,
// parallelepiped, pyramid, cylinder, hollow cylinder or cone also the
// stretching; any other mix all five.
struct OperationsOffered3D {
    bool Translation = true;
    bool Stretching = true;
    bool Others = true;   // point reflection, rotation, similarity
};
OperationsOffered3D OperationsForCodes3D(const QStringList& codes);

// --- what the dialogs accept ---------------------------------------------------------------
bool TranslationAccepted(double dx, double dy, double dz);               // not the zero vector
// One angle, tested in order, is not 0 and at most 360 in magnitude.
bool RotationAngleCounts(double alpha, double beta, double gamma);

// --- record changes, applied to record `index` of the kind's array -------------------------
void TranslateObject3D(const QString& code, std::int32_t index, double dx, double dy, double dz);
void RotateObject3D(const QString& code, std::int32_t index, double alpha, double beta, double gamma);
void ReflectObject3D(const QString& code, std::int32_t index, Point3D centre);
void StretchObject3D(const QString& code, std::int32_t index, Point3D centre, double factor);
void SimilarityObject3D(const QString& code, std::int32_t index, double alpha, double beta, double gamma,
                        double factor);

// The colour of a record (a text's from the point array); 0 when it does not exist.
std::int32_t ObjectColor3D(const QString& code, std::int32_t index);
void SetObjectColor3D(const QString& code, std::int32_t index, std::int32_t color);

// The loop over ObjectSelectionKinds/Indices. With keepOrigin a copy of the
// whole record is made under a new name (reported to onNewName) and
// transformed; without, the origin is. The last record processed takes
// newObjectColor.
void RunTransformationLoop(bool keepOrigin, std::int32_t newObjectColor,
                           const std::function<void(const QString& code, std::int32_t index)>& transform,
                           const std::function<void(const QString& name)>& onNewName);

}  // namespace kv
