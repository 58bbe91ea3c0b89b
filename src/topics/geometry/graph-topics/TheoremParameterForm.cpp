/*
 * Builds one parameter form from a design record, so that several theorems share the same controls
 * and handlers. The constructor lays out the controls, sets their start state and then binds the
 * events; a change of the scroll bar or a switch goes to the graph window, and the size label
 * follows. The scroll bar counts in tenths of the displayed length, and SizeText() is the place
 * where they are converted.
 */
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

#include "topics/graph-topic-frame/TopicFormSteps.h"

#include "core/formula/FormulaEngine.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

TheoremParameterForm::TheoremParameterForm(QWidget* parent, const TheoremFormDesign& design)
    : Form(parent), diameter_(design.diameter) {
    setObjectName(QString::fromLatin1(design.name));
    SetCaption(QString::fromUtf16(design.caption));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the form with its lower edge well below its
    // horizontal scroll bar, where a maximised window ends: the controls keep
    // clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    // With a sides box the height is 176 + 44 = 220, otherwise 156 + 44 = 200; the 20 extra pixels
    // match the button row moving from 118 to 138.
    SetClientSize(230, (design.sides ? 176 : 156) + kPlacedBelowScrollBar);

    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 214, 56});
    Label1 = Make<Label>(Panel1, "Label1", {16, 14, 100, 16}, QString::fromUtf16(design.sizeLabel));
    Label2 = Make<Label>(Panel1, "Label2", {130, 14, 84, 16}, QString());
    Scr_Radius = Make<ScrollBar>(Panel1, "Scr_Radius", {16, 36, 198, 17});
    Scr_Radius->SetVertical(false);
    Scr_Radius->SetParams(design.position, design.min, design.max);
    Scr_Radius->SetSmallChange(1);
    Scr_Radius->SetLargeChange(1);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 72, 200, 18}, QStringLiteral("Mark points"));
    Chb_Punkte->SetChecked(true);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 92, 200, 18}, QString::fromUtf16(design.coordinates));
    int buttonsTop = 118;
    if (design.sides) {
        Chb_Seiten = Make<CheckBox>(Panel1, "Chb_Seiten", {16, 112, 200, 18}, QString::fromUtf16(design.sides));
        Chb_Seiten->SetChecked(true);
        buttonsTop = 138;
    }
    bsSkinSpeedButton1 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton1", {16, buttonsTop, 96, 25}, QStringLiteral("&Point"));
    bsSkinSpeedButton2 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton2", {118, buttonsTop, 96, 25}, QStringLiteral("&Hide"));

    // One handler for the scroll bar and the switches, bound after the design
    // state is set so that building the form draws nothing.
    Scr_Radius->OnChange = [this](QObject* s) { Scr_RadiusChange(s); };
    // Chb_Seiten stays null when the design has no text for it, so this loop and any reader
    // outside must test it first.
    for (CheckBox* box : {Chb_Punkte, Chb_Koord, Chb_Seiten}) {
        if (box) box->OnClick = [this](QObject* s) { Scr_RadiusChange(s); };
    }
    bsSkinSpeedButton1->OnClick = [this](QObject* s) { Button1Click(s); };
    bsSkinSpeedButton2->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
}

// Position 80 gives 80 / 10 = 8.0 for r, or 2 * 80 / 10 = 16.0 for AB. The illustration code of
// the topic uses the same text, so both writers of Label2 agree.
QString TheoremParameterForm::SizeText() const {
    // The doubling is done on the integer position.
    if (diameter_) return QStringLiteral("AB = ") + FixedText((2 * Scr_Radius->Position()) / 10.0L, 12, 1);
    return QStringLiteral("r = ") + FixedText(Scr_Radius->Position() / 10.0L, 12, 1);
}

// Label2 is built empty and the constructor triggers no handler, so the start size has to be
// written here.
void TheoremParameterForm::FormCreate() {
    Label2->SetCaption(SizeText());
}

void TheoremParameterForm::Scr_RadiusChange(QObject* Sender) {
    // The label is written even when there is no graph window to redraw.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    Label2->SetCaption(SizeText());
}

void TheoremParameterForm::SpeedButton1Click(QObject*) { HideTopicForm(*this); }

void TheoremParameterForm::Button1Click(QObject*) { ShowTypedPointsForm(); }

void TheoremParameterForm::FormClose(CloseAction& action) { EndTopicWithItsForm(action); }

void TheoremParameterForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Escape closes the form, whereas the hide button goes through HideTopicForm.
    if (key == VK_ESCAPE) Close();
}

}  // namespace kv
