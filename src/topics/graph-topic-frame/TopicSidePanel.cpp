#include "topics/graph-topic-frame/TopicSidePanel.h"

#include "topics/graph-topic-frame/TopicFormSteps.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

TopicSidePanel::TopicSidePanel(QWidget* parent, const char* name, const QString& caption, int clientWidth,
                               int controlsHeight, Escape escape)
    : Form(parent), escape_(escape) {
    setObjectName(QString::fromLatin1(name));
    SetCaption(caption);
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the panel with its lower edge below its
    // horizontal scroll bar: the controls keep clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    SetClientSize(clientWidth, controlsHeight + kPlacedBelowScrollBar);
    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
}

void TopicSidePanel::MakeHideButton(const QRect& bounds, const QString& caption) {
    Btn_Hide = Make<SpeedButton>(Panel1, "Btn_Hide", bounds, caption);
    Btn_Hide->OnClick = [this](QObject* s) { Btn_HideClick(s); };
}

void TopicSidePanel::Btn_HideClick(QObject* Sender) {
    (void)Sender;
    if (gGraphWindow) gGraphWindow->Btn_Operationsformular->SetEnabled(true);
    Hide();
}

void TopicSidePanel::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    if (escape_ == Escape::EndsTopic) Close();
    else if (gGraphWindow) gGraphWindow->Close();   // the graph window releases the panel
}

void TopicSidePanel::FormClose(CloseAction& action) {
    if (escape_ == Escape::EndsTopic) {
        // The topic ends; the graph window stays open without it.
        TopicFormOpen = 0;
        GraphMode = 0;
        TakeBackTopicFormula();
    }
    action = CloseAction::Free;
    if (clearVariable_) clearVariable_();
}

}  // namespace kv
