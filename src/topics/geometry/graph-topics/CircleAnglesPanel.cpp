/*
 * Builds the side panel with four position bars and a radius bar, and hands their positions to the
 * figure as one settings struct. A moved bar is passed on to the graph window. ShowValues and
 * NarrowRanges then bring the labels and the bar ranges into line with the current positions. The
 * global panel pointer tells readers whether a panel exists to be asked.
 */
#include "topics/geometry/graph-topics/CircleAnglesPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

ScrollBar* MakeBar(Panel* panel, const char* name, int top, int position, int min, int max) {
    ScrollBar* bar = Make<ScrollBar>(panel, name, {16, top, 198, 17});
    bar->SetVertical(false);
    bar->SetParams(position, min, max);
    bar->SetSmallChange(1);
    bar->SetLargeChange(1);
    return bar;
}

}  // namespace

CircleAnglesPanel::CircleAnglesPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form287", QStringLiteral("Angles in a circle"), 230, 250, Escape::EndsTopic) {
    ClearOnClose(gCircleAnglesPanel);

    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 214, 206});
    // The label members are held by reference, so the loop below assigns the panel's own pointers
    // through the table.
    struct Row {
        Label*& caption;
        const char* captionName;
        const char16_t* text;
        Label*& value;
        const char* valueName;
    };
    const Row rows[] = {
        {Label1, "Label1", u"Position A:", Label4, "Label4"},
        {Label2, "Label2", u"Position B:", Label5, "Label5"},
        {Label3, "Label3", u"Position C:", Label6, "Label6"},
        {Label9, "Label9", u"Position D:", Label7, "Label7"},
        {Label10, "Label10", u"Radius:", Label8, "Label8"},
    };
    // Rows are 40 pixels apart, and each bar below sits 18 pixels under its caption.
    int top = 12;
    for (const Row& row : rows) {
        row.caption = Make<Label>(Panel1, row.captionName, {16, top, 110, 16}, QString::fromUtf16(row.text));
        row.value = Make<Label>(Panel1, row.valueName, {130, top, 84, 16}, QString());
        top += 40;
    }
    // The start positions already keep the order B, A, C, D: 60, 210, 260, 320.
    Scr_A = MakeBar(Panel1, "Scr_A", 30, 210, 0, 210);
    Scr_B = MakeBar(Panel1, "Scr_B", 70, 60, 0, 210);
    Scr_C = MakeBar(Panel1, "Scr_C", 110, 260, 210, 320);
    Scr_d = MakeBar(Panel1, "Scr_d", 150, 320, 260, 360);
    Scr_Rad_Winkelkreis = MakeBar(Panel1, "Scr_Rad_Winkelkreis", 190, 50, 50, 200);
    MakeHideButton({118, 222, 96, 25});

    // Bound after the start positions, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_A, Scr_B, Scr_C, Scr_d, Scr_Rad_Winkelkreis})
        bar->OnChange = [this](QObject* s) { Scr_Rad_WinkelkreisChange(s); };
}

CircleAngleSettings CircleAnglesPanel::Settings() const {
    return {Scr_A->Position(), Scr_B->Position(), Scr_C->Position(), Scr_d->Position(),
            Scr_Rad_Winkelkreis->Position()};
}

void CircleAnglesPanel::ShowValues() {
    const CircleAngleSettings s = Settings();
    Label4->SetCaption(PositionText(s.a));
    Label5->SetCaption(PositionText(s.b));
    Label6->SetCaption(PositionText(s.c));
    Label7->SetCaption(PositionText(s.d));
    Label8->SetCaption(RadiusText(s.radiusTenths));
}

void CircleAnglesPanel::NarrowRanges() {
    // Should a limit move a bar after all, its change is not a redraw of its
    // own: the figure being drawn reads the positions afterwards.
    narrowing_ = true;
    // All limits come from one reading of the bars, before the first setter can move one. The
    // lower end of B and the upper end of D stay as built.
    const CircleAngleLimits limits = OrderingLimits(Settings());
    Scr_B->SetMax(limits.bMax);
    Scr_A->SetMin(limits.aMin);
    Scr_A->SetMax(limits.aMax);
    Scr_C->SetMin(limits.cMin);
    Scr_C->SetMax(limits.cMax);
    Scr_d->SetMin(limits.dMin);
    narrowing_ = false;
}

void CircleAnglesPanel::Scr_Rad_WinkelkreisChange(QObject* Sender) {
    // Range changes made by NarrowRanges stop here; otherwise they would ask for another redraw
    // during the current one.
    if (narrowing_) return;
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

// With no panel the default settings apply, so callers need no null test.
CircleAngleSettings CurrentCircleAngleSettings() {
    return gCircleAnglesPanel ? gCircleAnglesPanel->Settings() : CircleAngleSettings{};
}

}  // namespace kv
