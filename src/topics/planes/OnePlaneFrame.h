// The family of the four one-plane windows (point-direction, three-point,
// normal and coordinate form) on the topic frame (core/forms/TopicFrame.h),
// which gives them the window shape, "&Close", "&Print" with "Copy to
// clipboard" and "Print window", "&Help", Esc, the status text and the
// number edits. The family adds the same controls, examples, plane test,
// details sheet and 3D picture; a member only says how its plane is entered.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/planes/PlaneGeometry.h"

namespace kv {

// How a member enters its plane.
enum class PlaneInputForm : std::uint8_t { PointDirection, ThreePoints, Normal, Coordinate };

// What distinguishes the members.
struct OnePlaneMember {
    const char* FormName;            // "Form47"
    PlaneInputForm Input;
    const char16_t* Caption;
    const char16_t* StatusText;
    const char16_t* InputGroupCaption;
    int HelpContext;
    int SceneKind;
    std::array<double, 9> ExamplePlane;   // in edit order
};

class OnePlaneFrame : public TopicFrame {
public:
    OnePlaneFrame(const OnePlaneMember& member, QWidget* parent);

    // --- controls -------------------------------------------------------------------------
    MenuItem *Beispiele1 = nullptr, *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr,
             *Beispiel4 = nullptr, *Beispiel5 = nullptr, *Beispiel6 = nullptr, *Beispiel7 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *GraphAutosimulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // GraphLayout11, 21, 51, 61, 71, 81, 91, 101
    MenuItem*& Drucken12 = PrintMenu;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr,
             *Ed_6 = nullptr, *Ed_7 = nullptr, *Ed_8 = nullptr, *Ed_9 = nullptr;
    BitBtn *Btn_Abst_P_E = nullptr, *Btn_SP = nullptr, *Btn_Abst_G_E = nullptr;
    RadioGroup *Rg_Form1 = nullptr, *Rg_Form2 = nullptr;
    CheckBox *Chb_Werte = nullptr, *Chb_Normvektor = nullptr, *Chb_Vektoren = nullptr;
    Image* Image3 = nullptr;
    BitBtn *Btn_Sonstiges = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    std::uint8_t ExampleDialogGraph = 0;
    std::uint8_t LayoutActive = 0;
    std::uint8_t LayoutBlackBackground = 0;

    const OnePlaneMember& Member() const { return member_; }
    // The input edits in edit order (9, 6 or 4 of them).
    std::vector<MaskEdit*> InputEdits() const;
    // The plane test of the member; normalises the edits where the member does.
    bool PlaneDefined();
    // PlaneDefined, saying why not: message 61 where the values give no
    // plane, the conversion error where an edit holds no number.
    bool CheckPlaneDefined();
    // The plane as the Graph button computes it: normal, point and raw extent.
    OnePlaneScene SceneOfPlane() const;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_SonstigesClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Chb_VektorenClick(QObject* Sender);
    void Beispiel6Click(QObject* Sender);
    void Beispiel7Click(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);
    // "&Line" of the intersection box and of the distance box: the relation
    // dialog of the line type chosen beside them; the examples that run them.
    void Btn_SPClick(QObject* Sender);
    void Btn_Abst_G_EClick(QObject* Sender);
    void LineExampleClick(QObject* Sender);
    // "&Point" of the distance box: the point distance dialog for this
    // plane; "Example &Point" runs it with the example plane and point.
    void Btn_Abst_P_EClick(QObject* Sender);
    void Beispiel1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    // Resets the member's form variable when the window closes.
    virtual void ResetFormVariable() = 0;

private:
    void BuildMenus();
    void BuildControls();
    void BuildInputEdits();
    void BindHandlers();
    void WriteExamplePlane();
    void OpenLineDialog(bool intersection);
    void LoadPlaneColours();
    double ReadEdit(MaskEdit* edit) const;
    const OnePlaneMember& member_;
};

}  // namespace kv
