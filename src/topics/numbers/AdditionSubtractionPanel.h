// "Addition - Subtraction": the side panel of the number line. Its scroll
// bars set the numbers a and b, its radio buttons which operations are shown;
// every change redraws the topic. Esc closes the panel and ends the topic,
// the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/NumberLineMath.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class AdditionSubtractionPanel : public TopicSidePanel {
public:
    explicit AdditionSubtractionPanel(QWidget* parent = nullptr);

    ScrollBar *Scr_Zahl_A = nullptr, *Scr_Zahl_B = nullptr;
    RadioButton *Rb_Rational_alles = nullptr, *Rb_Rational_add = nullptr, *Rb_Rational_sub = nullptr;
    // The captions "Number A:", "Number B:" of the scroll bars.
    Label *Label3 = nullptr, *Label4 = nullptr;
    // a and b, position / 10 with one decimal.
    Label *Label1 = nullptr, *Label2 = nullptr;

    // The one handler of the scroll bars and the radio buttons.
    void Scr_Zahl_AChange(QObject* Sender);

    NumberLineSettings Settings() const;
    // Writes the two value labels from the scroll bars.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit AdditionSubtractionPanel* gAdditionSubtractionPanel = nullptr;

}  // namespace kv
