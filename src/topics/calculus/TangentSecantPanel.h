// "Tangent - Secant": the side panel of the tangent window's interactive
// graph. Its scroll bars place the points P and Q on the graph (x in
// thousandths); its boxes switch the tangent at P, the slope triangles of the
// tangent and the secant and the auxiliary lines to the axes. Every change
// redraws the graph window.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/TangentSecantFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class TangentSecantPanel : public TopicSidePanel {
public:
    explicit TangentSecantPanel(QWidget* parent = nullptr);

    Label *Label1 = nullptr, *Label2 = nullptr;   // "Point P", "Point Q"
    ScrollBar* Scr_Punkte = nullptr;              // x of P, in thousandths
    ScrollBar* Scr_Sekante = nullptr;             // x of Q, in thousandths
    CheckBox* Chb_Tang = nullptr;                 // "Tangent"
    CheckBox* Chb_Dreieck_Tang = nullptr;         // "Tangent triangle", shown while "Tangent" is on
    CheckBox* Chb_Dreieck_Sekante = nullptr;      // "Secant triangle"
    CheckBox* Chb_Hilfslinien = nullptr;          // "Auxiliary lines"

    // The one handler of every control: the graph window redraws.
    void Chb_TangClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit TangentSecantPanel* gTangentSecantPanel = nullptr;

// The panel's controls at this moment (the function is left to the tangent
// window).
TangentSecantOptions CurrentTangentSecantOptions();

}  // namespace kv
