// "Other plane forms": the plane of "Sphere - Plane" given by a point and two
// directions, by three points or by a coordinate equation, converted into
// the normal vector and point that window works with.
#pragma once
#include <array>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class OtherPlaneFormsDialog : public TopicFrame {
public:
    explicit OtherPlaneFormsDialog(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr, *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    RadioButton *Rb_PR = nullptr, *Rb_3P = nullptr, *Rb_Koord = nullptr;
    std::array<MaskEdit*, 18> Edits{};   // Ed_1 .. Ed_18: r1, a, b; P1, P2, P3
    MaskEdit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_Z = nullptr, *Ed_Zahl = nullptr;
    BitBtn *BtnOK = nullptr, *Btn_Fertig = nullptr;

    void Btn_UebernehmenClick(QObject* Sender);
    void ExampleClick(int number);

protected:
    void FormCreate() override;

private:
    std::vector<MaskEdit*> AllEdits() const;
    // Writes n and r1 into the sphere-plane window; false: no plane (message 61 shown).
    bool Convert();
    void Refuse(MaskEdit* field);
};

inline constinit OtherPlaneFormsDialog* gOtherPlaneFormsDialog = nullptr;

}  // namespace kv
