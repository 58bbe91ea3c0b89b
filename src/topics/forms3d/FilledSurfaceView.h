// The filled surface view: the surface of the explicit surfaces form or the
// positive region of the implicit functions form, sampled on a grid and
// shown as a filled, colour-coded mesh that the user turns, moves and zooms.
#pragma once
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"
#include "topics/forms3d/FilledSurfaceGrid.h"

class QPainter;

namespace kv {

class SurfacePlot3D;

class FilledSurfaceView : public Form {
public:
    explicit FilledSurfaceView(QWidget* parent = nullptr);

    SurfacePlot3D* Plot3D1 = nullptr;
    Timer* Timer1 = nullptr;
    PopupMenu* popMenMouse = nullptr;
    MenuItem *Rotate1 = nullptr, *Transform1 = nullptr, *Zoom1 = nullptr, *RotateX1 = nullptr, *RotateY1 = nullptr;

    int GridCountX = 40, GridCountY = 40;
    FilledSurfaceGridValues Grid;
    QString ShownFormula;           // the formula of the last fill   // the values, hidden marks, ranges and caption of the last fill

    // Fills the grid from the open topic's formula and ranges and hands it to
    // the plot. A range that is no number throws ConvertError.
    void FillSurfaceGrid();
    // The automatic rotation: one degree less about the vertical axis.
    void Timer1Timer(QObject* Sender);

protected:
    // "Z = f(X,Y) = " and the formula under the middle of the plot while the
    // panel's "Text" is checked.
    void WriteFormulaText(QPainter& painter) const;
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;
    void FormResize() override;
};

inline constinit FilledSurfaceView* gFilledSurfaceView = nullptr;

// What the view reads of the open topic: formula, ranges and grid size.
// Throws ConvertError for a range that is no number.
FilledSurfaceInput FilledSurfaceInputOfTopic();

}  // namespace kv
