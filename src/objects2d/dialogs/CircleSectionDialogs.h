// The circle section dialog (CircleSectionObjectDialog, kind KRA) and the circular arc dialog
// (CircularArcObjectDialog, kind KRB): twins that define the figure by its centre, radius,
// angle and self-rotation and store it in a TKreisAusschnitt with the arc's
// two end points. Only the section has fill controls.
#pragma once
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

enum class CircleSectionDialogKind : std::uint8_t { Section, Arc };

class TCircleSectionDialog : public TObjectDialogOf<TKreisAusschnitt> {
public:
    // Centre x and y, the section or arc angle, the radius, the self-rotation.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_Dreh = nullptr;

protected:
    TCircleSectionDialog(QWidget* parent, CircleSectionDialogKind kind);

    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;

private:
    CircleSectionDialogKind kind_;
};

class CircleSectionObjectDialog : public TCircleSectionDialog {
public:
    explicit CircleSectionObjectDialog(QWidget* parent = nullptr) : TCircleSectionDialog(parent, CircleSectionDialogKind::Section) {}
};
inline constinit CircleSectionObjectDialog* gCircleSectionObjectDialog = nullptr;

class CircularArcObjectDialog : public TCircleSectionDialog {
public:
    explicit CircularArcObjectDialog(QWidget* parent = nullptr) : TCircleSectionDialog(parent, CircleSectionDialogKind::Arc) {}
};
inline constinit CircularArcObjectDialog* gCircularArcObjectDialog = nullptr;

}  // namespace kv
