// "Display formats of complex numbers": the panel that chooses the
// conversion and takes the number, as r and the angle or as x and y. The
// radio buttons, the check boxes and "&Calculate" redraw the topic.
#pragma once
#include <optional>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/ComplexFormatsFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class ComplexFormatsPanel : public TopicSidePanel {
public:
    explicit ComplexFormatsPanel(QWidget* parent = nullptr);

    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;   // "r =", "j =" (phi), "°"
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr;
    CheckBox *Chb_Kreis = nullptr, *Chb_Hilfslinien = nullptr, *Chb_Pfeil = nullptr;
    SpeedButton* SpeedButton2 = nullptr;   // "&Calculate"

    void RadioButton1Click(QObject* Sender);
    void Ed_1Click(QObject* Sender);
    void Ed_1Exit(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);

    // The figure's settings; none while an edit holds no number.
    std::optional<ComplexFormatsSettings> Settings() const;

protected:
    void FormCreate() override;

private:
    std::vector<MaskEdit*> Edits() const { return {Ed_1, Ed_2}; }
    ComplexConversion Conversion() const;
};

inline constinit ComplexFormatsPanel* gComplexFormatsPanel = nullptr;

}  // namespace kv
