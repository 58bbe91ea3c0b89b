// "Square roots": the side panel of the nested decimal intervals of the
// square root of N. Its scroll bars set N and the level of the top row;
// every change redraws the topic. Esc closes the panel and ends the topic.
#pragma once
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/NumberFigures.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class SquareRootsPanel : public TopicSidePanel {
public:
    explicit SquareRootsPanel(QWidget* parent = nullptr);

    ScrollBar *Scr_Wurzel = nullptr, *Scr_Zahl = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr;   // "Root from:", "Interval:"
    Label *Label4 = nullptr, *Label1 = nullptr;   // N and the level

    void Scr_ZahlChange(QObject* Sender);

    NestedIntervalSettings Settings() const;
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit SquareRootsPanel* gSquareRootsPanel = nullptr;

}  // namespace kv
