// The control panel of the filled surface view: contrast, view angles, zoom
// and stretching, the frame, the coordinates and their colours, the formula
// text, the automatic rotation, the picture saved to a file, and the end of
// the view.
#pragma once
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class SurfacePlot3D;

// The panel's place before it was faded out.
inline constinit std::int32_t FilledPanelSavedLeft = 0;
inline constinit std::int32_t FilledPanelSavedTop = 0;

class FilledSurfacePanel : public Form {
public:
    explicit FilledSurfacePanel(QWidget* parent = nullptr);

    ScrollBar *ScrBarColorHigh = nullptr, *ScrBarAngleX = nullptr, *ScrBarAngleZ = nullptr,
              *ScrBarMagnif = nullptr, *ScrBarSclY = nullptr, *ScrBarSclX = nullptr, *ScrBarSclZ = nullptr;
    RadioGroup* RGFrameMode = nullptr;
    CheckBox *CBoxYCoords = nullptr, *CBoxXCoords = nullptr, *CBoxZcoords = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    Button *Button4 = nullptr, *Button1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem *Ausblenden1 = nullptr, *Kontrastfarbe1 = nullptr, *Kontrastfarbe2 = nullptr,
             *Linienfarbe1 = nullptr, *Hintergrundfarbe1 = nullptr, *Speichern1 = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    void ScrBarChange(QObject* Sender);
    void RGFrameModeClick(QObject* Sender);
    void CoordBoxClick(QObject* Sender);
    void ShapeMouseDown(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void ColourItemClick(QObject* Sender);
    void Ausblenden1Click(QObject* Sender);
    void FadeIn();
    void Speichern1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BuildBars();
    void BuildChoices();
    void BuildMenu();
    void BindHandlers();
    // The plot of the open view, or nullptr.
    SurfacePlot3D* Plot() const;
    void Redraw() const;
};

inline constinit FilledSurfacePanel* gFilledSurfacePanel = nullptr;

}  // namespace kv
