// The frame the two interest windows share ("Interest calculation" and
// "Annual interest calculation"): 768 pixels wide, the menu "&Examples"
// (and the window's further menus), the top panel taking the focus over the
// bottom one, the window's three group boxes, and the foot row "&Delete",
// "&Calculate", "Cl&ose" with the help picture.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

class InterestWindow : public TopicFrame {
public:
    static constexpr int kClientWidth = 768;
    static constexpr int kBottomHeight = 48;

    MenuItem* Beispiele1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Button *Btn_Loeschen = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // The frame values of an interest window: written to the status bar when
    // it paints, and moved down by the layout pass where `layoutNames` say.
    static TopicFrameValues Values(int unit, const char16_t* caption, const char16_t* statusText, int helpContext,
                                   const char16_t* layoutNames, const char* name,
                                   std::span<const PrintCommand> print = {});

    virtual void Btn_BerechnenClick(QObject* Sender) = 0;
    virtual void Btn_LoeschenClick(QObject* Sender) = 0;

protected:
    using TopicFrame::TopicFrame;

    // What a window adds to the frame: the items of "&Examples", the menus
    // that follow it, and the controls of the top panel.
    struct Contents {
        std::vector<MenuEntry> Examples;
        std::function<void(MainMenu* bar)> FurtherMenus = {};
        int TopHeight;
        std::function<void()> BuildControls;
        const char* HelpName;
    };
    // Builds the menu, the panels, the window's controls and the foot row in
    // this order; returns the help picture.
    Image* BuildWindow(const Contents& contents);
};

}  // namespace kv
