// Circle segment dialog (CircleSegmentObjectDialog, kind KRS): the part of a disc cut off by a
// chord, given by its centre, radius, either its height or its angle, and its
// self-rotation, stored in a TKreisAbschnitt with the chord's end points.
#pragma once
#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

class RadioButton;

class CircleSegmentObjectDialog : public TObjectDialogOf<TKreisAbschnitt> {
public:
    explicit CircleSegmentObjectDialog(QWidget* parent = nullptr);

    // Centre x and y, radius, height, angle and self-rotation, in tab order
    // Ed_A, Ed_B, Ed_D, Ed_E, Ed_C, Ed_Dreh.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_E = nullptr,
             *Ed_Dreh = nullptr;
    // Which of height and angle defines the segment; the angle at first.
    RadioButton *Rb_Hoehe = nullptr, *Rb_Winkel = nullptr;

protected:
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};

inline constinit CircleSegmentObjectDialog* gCircleSegmentObjectDialog = nullptr;

}  // namespace kv
