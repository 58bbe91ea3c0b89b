// "Triangle graphically": the side panel of the triangle dragged with the
// mouse. Its boxes switch the special lines, circles, labels and values of
// the figure; every change lists the keyed lines for the legend and redraws
// the topic. "&Points" opens the typed point coordinates.
#pragma once
#include <array>

#include "topics/graph-topic-frame/TopicSidePanel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct MouseTriangleOptions;

class DraggedTrianglePanel : public TopicSidePanel {
public:
    explicit DraggedTrianglePanel(QWidget* parent = nullptr);

    Label* Label1 = nullptr;   // "Triangle"
    CheckBox *Chb_SH = nullptr, *Chb_WH = nullptr, *Chb_Kreise = nullptr, *Chb_Hoehen = nullptr,
             *Chb_Mittel = nullptr, *Chb_Inkreis = nullptr, *Chb_Ankreise = nullptr, *Chb_HL = nullptr,
             *Chb_Koord = nullptr, *Chb_Punkte = nullptr, *Chb_Werte = nullptr, *Chb_Fuell = nullptr;
    // Pen samples beside the label and the seven line boxes.
    Image *Image11 = nullptr, *Image12 = nullptr, *Image13 = nullptr, *Image14 = nullptr, *Image1 = nullptr,
          *Image15 = nullptr, *Image16 = nullptr, *Image2 = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // The one handler of the twelve boxes.
    void Chb_SHClick(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);

    // What the boxes switch on now.
    MouseTriangleOptions Options() const;

protected:
    void FormCreate() override;
};

inline constinit DraggedTrianglePanel* gDraggedTrianglePanel = nullptr;

}  // namespace kv
