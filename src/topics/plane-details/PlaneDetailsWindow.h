// Plane details sheet "Details of plane": every representation of the plane
// of the open plane topic, read from that window's edits when the sheet is
// created. Shown modally it is the Details view of a plane; created and never
// shown it holds the value texts that the 3D picture's description reads.
#pragma once
#include <cstdint>
#include <memory>

#include "core/forms/DetailsSheet.h"
#include "topics/plane-details/PlanePanel.h"

namespace kv {

class GroupBox;
class Label;

// Which plane of a pair the sheet shows: 1 the first, 0 the second.
inline constinit std::uint8_t DetailsFirstPlane = 0;

class PlaneDetailsWindow : public DetailsSheet {
public:
    explicit PlaneDetailsWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;

    // The visible value labels by the panel's label order.
    Label* Visible(PlaneLabel label) const { return labels_[static_cast<std::size_t>(label)]; }
    // The hidden value panels: Panel1 (names ending in Graph) holds the plane
    // the sheet is about, Panel2 (Graph2) the second plane of a pair.
    const PlanePanel& Panel1() const { return panel1_; }
    const PlanePanel& Panel2() const { return panel2_; }
    // The caption of a value label of any panel by its name ("Lbl_SXGraph"),
    // or the empty text for a name the sheet does not have.
    QString LabelText(const QString& name) const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void BuildPointDirectionGroup();
    void BuildNormalGroups();
    Label* ValueLabel(QWidget* parent, PlaneLabel label, QRect bounds);
    void ShowVisible(const PlanePanel& panel);
    std::array<Label*, kPlaneLabelCount> labels_{};
    PlanePanel panel1_{PlanePanelKind::Hidden, QStringLiteral("Graph")};
    PlanePanel panel2_{PlanePanelKind::Hidden, QStringLiteral("Graph2")};
};

inline constinit PlaneDetailsWindow* gPlaneDetailsWindow = nullptr;

// Releases a sheet that a topic created unseen and sets gPlaneDetailsWindow to nil.
void ReleasePlaneDetails();

}  // namespace kv
