// "Conic sections": the side panel of the conic about the origin set by a
// vertex on each axis. Its check boxes choose the point labels, their
// coordinates and the labels of the foci the figure writes.
#pragma once
#include "topics/conics/ConicModePanels.h"

namespace kv {

class ConicSectionsPanel : public ConicModePanel {
public:
    explicit ConicSectionsPanel(QWidget* parent = nullptr);

    CheckBox *Chb_Koord = nullptr;     // "Coordinates"
    CheckBox *Chb_BrennPkt = nullptr;  // "Focuses"

    // The one handler of the three check boxes: the figure reads them.
    void Chb_PunkteClick(QObject* Sender);
};

inline constinit ConicSectionsPanel* gConicSectionsPanel = nullptr;

}  // namespace kv
