/*
 * Assembles the frame that the interest windows share and leaves their differences to the values
 * and callbacks passed in. BuildWindow goes from the menu to the panels, then to the window's own
 * controls and the foot row. The foot buttons lead back into the window through its two virtual
 * click methods.
 */
#include "topics/numbers/InterestWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"

namespace kv {

TopicFrameValues InterestWindow::Values(int unit, const char16_t* caption, const char16_t* statusText, int helpContext,
                                        const char16_t* layoutNames, const char* name,
                                        std::span<const PrintCommand> print) {
    return {
        .Unit = unit,
        .Caption = caption,
        .StatusText = statusText,
        .StatusWritten = StatusMoment::FormPaint,
        .HelpContext = helpContext,
        .LayoutNames = layoutNames,
        .Print = print,
        .Name = name,
    };
}

Image* InterestWindow::BuildWindow(const Contents& contents) {
    FrameMenu menu;
    menu.AddMenus = [this, &contents](MainMenu* bar) {
        // Creates Beispiele1, which must exist before the next call hangs the examples under it.
        AddMenuEntries(bar, {{&Beispiele1, "Beispiele1", u"&Examples"}});
        AddMenuEntries(Beispiele1, contents.Examples);
        // FurtherMenus may be left empty and is tested here; BuildControls is called untested
        // below, so a window has to supply it.
        if (contents.FurtherMenus) contents.FurtherMenus(bar);
    };
    BuildFrameMenu(menu);
    BuildTopicPanels(*this, kClientWidth, contents.TopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    contents.BuildControls();
    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = contents.HelpName,
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); },
                                            .Clear = [this](QObject* s) { Btn_LoeschenClick(s); },
                                            .Gap = 20});
    Btn_Loeschen = foot.Delete;
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    return foot.Help;
}

}  // namespace kv
