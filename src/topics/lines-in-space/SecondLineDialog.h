// The dialog of a second straight line in point-direction form, opened by
// "&2. Line" of the two line windows: how the second line lies to the first
// (identical, parallel, skew, meeting), their distance, point and angle of
// intersection, and the hand-off of both lines to the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/space-parts/LinePairMath.h"
#include "topics/lines-in-space/LineDetailsWindow.h"

namespace kv {

// LineIntersectionPoint (LineDetailsWindow.h) holds the common point of the two lines
// of the last calculation that found one; in the scene hand-off the foot of
// the common perpendicular on the first line.
// 1 after the calculation accepted the second line, 0 after it refused it.
inline constinit std::uint8_t SecondLineValid = 0;
// 1 from the dialog's creation until "&Graph": activation then clears the results.
inline constinit std::uint8_t SecondLineClearOnActivate = 0;

// The RelationCase of the dialog opened from the point-direction window and
// from the two-point window.
inline constexpr std::int32_t kRelationSecondLineOfPointDirection = 3;
inline constexpr std::int32_t kRelationSecondLineOfTwoPoints = 7;

// A line of a calculation: a point and a direction.
struct SpaceLine {
    Vec3 Point{}, Direction{};
};

class SecondLineDialog : public TopicFrame {
public:
    explicit SecondLineDialog(QWidget* parent = nullptr);

    MenuItem *Details1 = nullptr, *Ausdrucken1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr;
    Label *Lbl_Links_Ergebnis = nullptr, *Lbl_Ergebnis = nullptr, *Lbl_Links_SP = nullptr, *Lbl_SP = nullptr,
          *Lbl_Links_SW = nullptr, *Lbl_SW = nullptr;
    CheckBox* Chb_Hilfslinien = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // "&Calculate": the relation of the two lines into the result labels.
    void Btn_BerechnenClick(QObject* Sender);
    // "&Graph": the calculation, then both lines in the 3D window.
    void Btn_GraphClick(QObject* Sender);

    std::vector<MaskEdit*> LineEdits() const { return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6}; }
    // The dialog's line: Q from Ed_1..Ed_3, v from Ed_4..Ed_6 (throws ConvertError).
    SpaceLine SecondLine() const;
    // The line of the window that opened the dialog, by RelationCase; none
    // when that window is not open (throws ConvertError).
    static std::optional<SpaceLine> FirstLine();
    // The second point of the first line: P + u, or P2 of the two-point window.
    static std::optional<Vec3> FirstLineSecondPoint();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void ClearResults();
    void ShowRelation(const LinePairOutcome& out);
    bool printing_ = false;
};

inline constinit SecondLineDialog* gSecondLineDialog = nullptr;

}  // namespace kv
