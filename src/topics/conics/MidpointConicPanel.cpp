/*
 * Sets up the side panel as plain data for ConicKindPanel: three entries with their preset points
 * and a tab sheet name, plus DrivenWindow, a function that reads the window pointer anew at each
 * call.
 */
#include "topics/conics/MidpointConicPanel.h"

#include "topics/conics/MidpointConicWindow.h"

namespace kv {

namespace {

QWidget* DrivenWindow() { return gMidpointConicWindow; }

}  // namespace

MidpointConicPanel::MidpointConicPanel(QWidget* parent)
    : ConicKindPanel(parent, "Form309", QStringLiteral("Conic section with midpoint formula"),
      {{{3, {QPointF(0, 5), QPointF(-4, 0), QPointF(-2, -3)}, "TabSheet4", nullptr},
      {3, {QPointF(0, 5), QPointF(-4, 0), QPointF(6, -3)}, "TabSheet3", nullptr},
      {2, {QPointF(-2, 0), QPointF(-2, -4)}, "TabSheet6", "Rb_Parab2"}}},
      DrivenWindow) {
    // Passes the global pointer to this panel, the one other code reaches it by, so that it does
    // not outlive the panel.
    ClearOnClose(gMidpointConicPanel);
}

}  // namespace kv
