// "Parameters Sine - Cosine": the side panel of the sine and cosine curves
// y = a*sin(b*x+c)+d and y = a*cos(b*x+c)+d. Its radio buttons choose the
// curves, its four scroll bars set a, b, c and d; every change redraws the
// topic. Esc closes the panel and ends the topic, the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/SineCosineCurves.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class SineCosinePanel : public TopicSidePanel {
public:
    explicit SineCosinePanel(QWidget* parent = nullptr);

    RadioButton *Rb_Sinus = nullptr, *Rb_CoSinus = nullptr, *Rb_Beide = nullptr;
    ScrollBar *Scr_Param_a = nullptr, *Scr_Param_b = nullptr, *Scr_Param_c = nullptr, *Scr_Param_d = nullptr;
    // The captions "Parameter a:" .. "Parameter d:" of the scroll bars.
    Label *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    // The values "a = 2.00" .. "d = 0.00".
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;

    // The one handler of the radio buttons and the scroll bars.
    void Rb_SinusClick(QObject* Sender);

    // What the figure reads of the panel now.
    SineCosineSettings Settings() const;
    // Writes the four value labels from the scroll bars.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit SineCosinePanel* gSineCosinePanel = nullptr;

}  // namespace kv
