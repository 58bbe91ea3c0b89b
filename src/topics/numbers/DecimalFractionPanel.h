// "Decimal fraction": the side panel of the nested decimal intervals of a
// fraction Z / D. Its scroll bars set the numerator, the denominator and the
// level of the top row; every change redraws the topic. Esc closes the panel
// and ends the topic.
#pragma once
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/NumberFigures.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class DecimalFractionPanel : public TopicSidePanel {
public:
    explicit DecimalFractionPanel(QWidget* parent = nullptr);

    ScrollBar *Scr_Zaehler = nullptr, *Scr_Nenner = nullptr, *Scr_Zahl = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr, *Label6 = nullptr;  // the captions
    Label *Label4 = nullptr, *Label5 = nullptr, *Label1 = nullptr;  // Z, D and the level

    void Scr_ZaehlerChange(QObject* Sender);

    NestedIntervalSettings Settings() const;
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit DecimalFractionPanel* gDecimalFractionPanel = nullptr;

}  // namespace kv
