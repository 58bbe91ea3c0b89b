/*
 * Describes the side panel to ConicKindPanel as a table of three conic kinds, each with its
 * starting points and the page of the driven window it belongs to.
 */
#include "topics/conics/AxisParallelConicPanel.h"

#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

namespace {

// Reads the global at each call, so a window created or closed later is noticed.
QWidget* DrivenWindow() { return gAxisParallelConicWindow; }

}  // namespace

AxisParallelConicPanel::AxisParallelConicPanel(QWidget* parent)
    : ConicKindPanel(parent, "Form310", QStringLiteral("Conic sections in axis-parallel position"),
      {{{4, {QPointF(0, 5), QPointF(-4, 0), QPointF(0, 0), QPointF(2, 2)}, "TabSheet4", nullptr},
      {4, {QPointF(-2, 5), QPointF(-6, 2), QPointF(-2, 2), QPointF(7, 2)}, "TabSheet3", nullptr},
      {3, {QPointF(-3, 1), QPointF(0, 1), QPointF(-4, 4)}, "TabSheet6", "Rb_Parab1"}}},
      DrivenWindow) {
    ClearOnClose(gAxisParallelConicPanel);
}

}  // namespace kv
