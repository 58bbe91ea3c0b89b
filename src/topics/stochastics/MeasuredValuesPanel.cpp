/*
 * Builds the small tool window and passes its input on to the graph window, which does the
 * drawing. The scroll bar and the first box share one handler, and the second box stores its state
 * in GraphShowText before it goes the same way. Hiding the panel leaves the graph mode as it is;
 * closing it resets the mode and frees the form.
 */
#include "topics/stochastics/MeasuredValuesPanel.h"

#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

MeasuredValuesPanel::MeasuredValuesPanel(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form292"));
    SetCaption(QStringLiteral("Statistical analysis of measured values"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the panel with its lower edge below its
    // horizontal scroll bar: the controls keep clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    SetClientSize(230, 150 + kPlacedBelowScrollBar);
    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
    Label2 = Make<Label>(Panel1, "Label2", {16, 14, 100, 16}, QStringLiteral("Class width:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QStringLiteral("0.50"));
    Scr_Klassenbreite = Make<ScrollBar>(Panel1, "Scr_Klassenbreite", {16, 36, 198, 17});
    Scr_Klassenbreite->SetVertical(false);
    // Position 50 is a class width of 0.50, matching Label1's first text; the range 1 to 999 gives
    // 0.01 to 9.99, so the width cannot reach zero.
    Scr_Klassenbreite->SetParams(50, 1, 999);
    Scr_Klassenbreite->SetSmallChange(1);
    Scr_Klassenbreite->SetLargeChange(10);
    Chb_Werte = Make<CheckBox>(Panel1, "Chb_Werte", {16, 66, 200, 18}, QStringLiteral("Mark bars"));
    CheckBox1 = Make<CheckBox>(Panel1, "CheckBox1", {16, 88, 200, 18}, QStringLiteral("Show values"));
    CheckBox1->SetChecked(GraphShowText != 0);
    Btn_Hide = Make<SpeedButton>(Panel1, "Btn_Hide", {118, 114, 96, 25}, QStringLiteral("&Hide"));

    // Bound after the design state is set, so that building the panel draws nothing.
    Scr_Klassenbreite->OnChange = [this](QObject* s) { Scr_KlassenbreiteChange(s); };
    Chb_Werte->OnClick = [this](QObject* s) { Scr_KlassenbreiteChange(s); };
    CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    Btn_Hide->OnClick = [this](QObject* s) { Btn_HideClick(s); };
}

void MeasuredValuesPanel::Scr_KlassenbreiteChange(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

void MeasuredValuesPanel::CheckBox1Click(QObject* Sender) {
    // Stored before the redraw is requested, since the drawing would otherwise still find the old
    // setting.
    GraphShowText = CheckBox1->Checked() ? 1 : 0;
    Scr_KlassenbreiteChange(Sender);
}

void MeasuredValuesPanel::Btn_HideClick(QObject* Sender) {
    (void)Sender;
    // The graph window's button is enabled again here because hiding does not run FormClose.
    if (gGraphWindow) gGraphWindow->Btn_Operationsformular->SetEnabled(true);
    Hide();
}

void MeasuredValuesPanel::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Escape takes the closing path, so unlike Hide it also ends the variable-width mode.
    if (key == VK_ESCAPE) Close();
}

void MeasuredValuesPanel::FormClose(CloseAction& action) {
    // Without the panel the graph window is back in its plain mode.
    TopicFormOpen = 0;
    GraphMode = kModeNone;
    action = CloseAction::Free;
}

}  // namespace kv
