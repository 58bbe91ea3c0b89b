/*
 * Builds the panel from a table of three scroll bar rows and turns their positions into the
 * settings of the curve. A moved bar goes through one shared handler, which passes the change to
 * the graph window and then rewrites the value labels. The positions are the only state; labels
 * and settings are derived from them on demand.
 */
#include "topics/calculus/LogarithmPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

LogarithmPanel::LogarithmPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form272", QStringLiteral("Logarithmic functions"), 230, 166, Escape::EndsTopic) {
    ClearOnClose(gLogarithmPanel);

    // The last three numbers are minimum, maximum and start in hundredths: the base runs from 0.01
    // to 10.00 and starts at 0.20. Its minimum of 1 keeps the base above 0, where a logarithm
    // exists.
    const ScrollBarRow rows[] = {
        {&Scr_Param_Log_a, "Scr_Param_Log_a", &Label124, "Label124", u"Base:", &Label127, "Label127", 1, 1000, 20},
        {&Scr_Param_Log_b, "Scr_Param_Log_b", &Label125, "Label125", u"Parameter a:", &Label128, "Label128", -50, 50,
         10},
        {&Scr_Param_Log_c, "Scr_Param_Log_c", &Label126, "Label126", u"Parameter b:", &Label129, "Label129", -500, 500,
         10},
    };
    const int top = MakeScrollBarRows(Panel1, rows, 10);
    MakeHideButton({120, top + 6, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_Param_Log_a, Scr_Param_Log_b, Scr_Param_Log_c})
        bar->OnChange = [this](QObject* s) { Scr_Param_Log_aChange(s); };
}

void LogarithmPanel::FormCreate() { ShowValues(); }

LogarithmSettings LogarithmPanel::Settings() const {
    return {Scr_Param_Log_a->Position(), Scr_Param_Log_b->Position(), Scr_Param_Log_c->Position()};
}

void LogarithmPanel::ShowValues() {
    Label127->SetCaption(LogarithmValueText(Scr_Param_Log_a->Position()));
    Label128->SetCaption(LogarithmValueText(Scr_Param_Log_b->Position()));
    Label129->SetCaption(LogarithmValueText(Scr_Param_Log_c->Position()));
}

void LogarithmPanel::Scr_Param_Log_aChange(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
