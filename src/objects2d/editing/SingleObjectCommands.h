// The commands of the graph window that act on one construction object,
// named by its kind code and its index in the kind's array: delete, hide,
// edit its properties, analyse it, create another object of its kind and
// transform it.
#pragma once
#include <QString>
#include <cstdint>

#include "objects2d/management/OperationsHubRules.h"   // ChooseForHide

namespace kv {

class GraphWindow;

inline constinit std::uint8_t ChooseForDelete = 0;   // 1 until a deletion ends

// Removes the object for good: its entry leaves ObjectNames, the later
// entries of its kind move down one index, and so do their records.
void DeleteObject(GraphWindow& form, const QString& Kind, std::int32_t Index);

// Hides the object; in the construction with auxiliary lines the auxiliary
// lines to its parent and to the objects made from it go too.
void HideObject(GraphWindow& form, const QString& Kind, std::int32_t Index);

// Opens the kind's dialog on the object and redraws unless it was cancelled.
void EditObjectProperties(GraphWindow& form, const QString& Kind, std::int32_t Index);

// Opens the numerical analysis of the object, with its characteristics, modally.
void AnalyseObject(GraphWindow& form, const QString& Kind, std::int32_t Index);

// Runs the creation command of the kind; nothing for the kinds that have none.
void CreateObjectOfKind(GraphWindow& form, const QString& Kind);

// The transformations of one object, numbered as the context menu lists them.
enum TransformOperation : int {
    kTransformTranslation = 1, kTransformRotation, kTransformPointReflection, kTransformLineReflection,
    kTransformStretching, kTransformSimilarity, kTransformShearingX, kTransformShearingY,
};

// Opens the transformation dialog of Operation for the object alone and
// redraws the graph afterwards. Only the translation has a dialog so far;
// the other operations open nothing (their menu items are disabled).
void TransformObject(GraphWindow& form, const QString& Kind, std::int32_t Index, int Operation);

}  // namespace kv
