// The panels of the topic window frame: the top and bottom panel, their
// buttons and the help picture.
#include "core/forms/TopicFormLayout.h"
#include "core/forms/TopicFrame.h"
#include "platform/ui/Controls.h"

namespace kv {

// The panel shares the look of the topic windows through kTopicFaceColor. Alignment comes last and
// is left untouched for Align::None, so such a panel is given no alignment here.
Panel* MakeTopicPanel(QObject* parent, const char* name, QRect bounds, Align align, bool bevel) {
    Panel* panel = Make<Panel>(parent, name, bounds);
    if (!bevel) panel->SetBevelOuter(BevelCut::None);
    panel->SetColor(kTopicFaceColor);
    if (align != Align::None) panel->SetAlign(align);
    return panel;
}

void TopicFrame::BuildTopAndBottomPanels(Panel*& top, Panel*& bottom, int width, int topHeight, int bottomHeight) {
    BuildTopicPanels(*this, width, topHeight, bottomHeight, top, bottom);
}

Panel* TopicFrame::BuildBottomPanel(int height) {
    // The top edge is measured from the client height at the time of the call: with 400 rows and a
    // height of 40 the panel starts at row 360. Size the client area first.
    return MakeTopicPanel(Client(), "Pan_Unten", {0, ClientHeight() - height, ClientWidth(), height}, Align::Bottom);
}

std::vector<BitBtn*> TopicFrame::BuildPanelButtons(Panel* panel, int width, std::span<const FrameButton> buttons,
                                                   const FrameHelpPicture& help, Image** picture) {
    // With a width of 600, a Left of -90 gives 510 and a Left of 10 stays 10. Zero counts from the
    // left edge.
    const auto left = [width](int x) { return x < 0 ? width + x : x; };
    std::vector<BitBtn*> made;
    for (const FrameButton& b : buttons) {
        BitBtn* button = Make<BitBtn>(panel, b.Name, {left(b.Left), b.Top, b.Width, b.Height},
                                      QString::fromUtf16(b.Caption));
        if (b.ModalResult != mrNone) button->SetModalResult(b.ModalResult);
        made.push_back(button);
    }
    if (help.Name) {
        Image* image = Make<Image>(panel, help.Name, {left(help.Left), help.Top, help.Width, help.Height});
        if (help.Hint) image->SetHint(QStringLiteral("Help"));
        if (help.Glyph) DrawTopicHelpGlyph(*image);
        BindHelpPicture(image);
        // Written only when there is a help picture. Without one the caller's pointer keeps its
        // old value, so it should be initialised before the call.
        if (picture) *picture = image;
    }
    return made;
}

}  // namespace kv
