/*
 * Side panel with two scroll bars that choose the radicand and the level of the nested intervals.
 * Moving either bar notifies the graph window, if there is one, and then refreshes the captions.
 */
#include "topics/numbers/SquareRootsPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

SquareRootsPanel::SquareRootsPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form300", QStringLiteral("Square roots"), 230, 120, Escape::EndsTopic) {
    ClearOnClose(gSquareRootsPanel);
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 100, 16}, QStringLiteral("Root from:"));
    Label4 = Make<Label>(Panel1, "Label4", {120, 10, 96, 16}, QString());
    Scr_Wurzel = Make<ScrollBar>(Panel1, "Scr_Wurzel", {14, 28, 202, 17});
    Scr_Wurzel->SetVertical(false);
    Scr_Wurzel->SetParams(2, 2, 99);
    Label3 = Make<Label>(Panel1, "Label3", {14, 54, 100, 16}, QStringLiteral("Interval:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 54, 96, 16}, QString());
    Scr_Zahl = Make<ScrollBar>(Panel1, "Scr_Zahl", {14, 72, 202, 17});
    Scr_Zahl->SetVertical(false);
    Scr_Zahl->SetParams(1, 1, 12);
    MakeHideButton({120, 94, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* b : {Scr_Wurzel, Scr_Zahl}) b->OnChange = [this](QObject* s) { Scr_ZahlChange(s); };
}

// Label1 and Label4 are created empty and the handlers are bound late, so the starting positions
// are written here.
void SquareRootsPanel::FormCreate() { ShowValues(); }

// Read directly from the bars on each call; the panel keeps no copy that could fall out of step.
NestedIntervalSettings SquareRootsPanel::Settings() const {
    NestedIntervalSettings s;
    s.radicand = Scr_Wurzel->Position();
    s.level = Scr_Zahl->Position();
    return s;
}

void SquareRootsPanel::ShowValues() {
    Label1->SetCaption(IntToStr(Scr_Zahl->Position()));
    Label4->SetCaption(IntToStr(Scr_Wurzel->Position()));
}

void SquareRootsPanel::Scr_ZahlChange(QObject* Sender) {
    // Both bars share this handler. The window pointer may be null, in which case only the
    // captions change.
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
