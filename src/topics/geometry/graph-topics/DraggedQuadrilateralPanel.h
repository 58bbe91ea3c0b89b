// "Quadrilateral graphically": the side panel of the quadrilateral dragged
// with the mouse. Its boxes switch the diagonals, the corner labels, the fill
// and the values of the figure; every change lists the keyed lines for the
// legend and redraws the topic. "&Points" opens the typed point coordinates.
#pragma once

#include "topics/graph-topic-frame/TopicSidePanel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct MouseQuadrilateralOptions;

class DraggedQuadrilateralPanel : public TopicSidePanel {
public:
    explicit DraggedQuadrilateralPanel(QWidget* parent = nullptr);

    Label* Label1 = nullptr;   // "Quadrilateral"
    CheckBox *Chb_Diag = nullptr, *Chb_Koord = nullptr, *Chb_Punkte = nullptr, *Chb_Fuell = nullptr,
             *Chb_Werte = nullptr;
    // Pen samples beside the label (the outline) and "Diagonals".
    Image *Image17 = nullptr, *Image18 = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // The one handler of the five boxes.
    void Chb_DiagClick(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);

    // What the boxes switch on now.
    MouseQuadrilateralOptions Options() const;

protected:
    void FormCreate() override;
};

inline constinit DraggedQuadrilateralPanel* gDraggedQuadrilateralPanel = nullptr;

}  // namespace kv
