// The two relation dialogs of a straight line, typed in point-direction form
// (gPlaneLinePointDirectionWindow) or through two points (gPlaneLineTwoPointWindow), beside the plane of a plane window
// or beside the first line of a line window. The opening window sets
// RelationCase and the caption; every calculation reads the other object
// afresh from the opener's edits.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/lines-in-space/LineRelations.h"

namespace kv {

class LineRelationDialog : public TopicFrame {
public:
    LineRelationDialog(bool twoPoints, QWidget* parent);

    MenuItem *Details1 = nullptr, *Ausdrucken1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr, *Ed_9 = nullptr;
    Label *Lbl_Links_Ergebnis = nullptr, *Lbl_Ergebnis = nullptr, *Lbl_Links_SP = nullptr, *Lbl_SP = nullptr,
          *Lbl_Links_SW = nullptr, *Lbl_SW = nullptr;
    CheckBox *Chb_Hilfslinien = nullptr, *Chb_Werte = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    bool TwoPoints() const { return twoPoints_; }
    // The six edits of the line in tab order.
    std::vector<MaskEdit*> LineEdits() const;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    virtual void ResetFormVariable() = 0;

private:
    void BuildMenus();
    void BuildControls();
    std::vector<QWidget*> ResultLabels() const;
    void ShowRows(bool shown);
    // The plane tasks and the line tasks; false when the line was refused.
    bool Calculate();
    void CalculatePlaneTask(bool intersection);
    void CalculateLineTask();
    void BuildScene();
    QString Number(double x) const;
    bool twoPoints_;
    bool printing_ = false;
};

// The plane of the plane window RelationCase names, as normal and point;
// nothing when that window is not open or its plane is degenerate. Throws
// ConvertError for an edit that is not a number.
std::optional<PlaneNormalPoint> RelationCallerPlane();

}  // namespace kv
