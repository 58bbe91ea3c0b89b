// 3D window: the control panel that a topic opens modally to show its scene.
// It creates the picture window, builds and paints the scene, and keeps it
// turning, moving and zooming while a view command is held or a simulation
// runs. The rotation loop is driven by a timer, so the panel stays usable.
#pragma once
#include <QObject>
#include <cstdint>

#include "platform/ui/Form.h"

namespace kv {

class Bevel;
class BitBtn;
class Button;
class CheckBox;
class Edit;
class Label;
class MenuItem;
class PopupMenu;
class SaveDialog;
class ScrollBar;
class Timer;
class Bitmap;
struct ScenePanelRequest;

class View3DWindow : public Form {
public:
    explicit View3DWindow(QWidget* parent = nullptr);
    ~View3DWindow() override;

    // --- controls ------------------------------------------------------------------------
    BitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr;                         // enlarge, shrink
    BitBtn *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,     // rotation rows 3, 2, 1
           *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;
    BitBtn *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr,   // up, left, right, down
           *BitBtn12 = nullptr, *BitBtn15 = nullptr, *BitBtn16 = nullptr;  // nearer, farther
    BitBtn *BitBtn17 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr,  // relative rotation
           *BitBtn20 = nullptr, *BitBtn21 = nullptr, *BitBtn22 = nullptr;
    BitBtn* BitBtn14 = nullptr;   // "Close"
    Button* Button1 = nullptr;    // "Original state"
    Button *Btn_Sim = nullptr, *Btn_Option = nullptr, *Btn_Tool = nullptr, *Btn_Funktion = nullptr;
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr, *Lbl_5 = nullptr, *Lbl_6 = nullptr,
          *Lbl_7 = nullptr;
    CheckBox *Chb_Auswahl = nullptr, *Chb_Text = nullptr, *Chb_AutoSim = nullptr, *Chb_Scal = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Lbl_Stat = nullptr;
    ScrollBar* Scr_Winkel = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    ScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr;
    Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Ed_X_Zoom = nullptr, *Ed_Y_Zoom = nullptr;
    Bevel *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr, *Bevel5 = nullptr,
          *Bevel6 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem *Kopieren1 = nullptr, *Speichern1 = nullptr, *Ausblenden1 = nullptr;
    Timer* LoopTimer = nullptr;   // one pass of the rotation loop per tick

    // --- operations other windows call ----------------------------------------------------
    // The redraw: a full one (rebuild) with Button1 as sender, else a repaint of the arrays.
    void Button1Click(QObject* Sender);
    // "f": opens the function picker of the open topic.
    void Button2Click(QObject* Sender);
    // Enters the rotation loop: its entry steps, then the passes run from the
    // timer until closing clears LoopRunning3D. A call while it runs does the
    // entry steps only.
    void BitBtn13Click(QObject* Sender);
    void UpdateGraph3DCaptions();
    void BitBtn14Click(QObject* Sender);   // "Close"

    // --- handlers ---------------------------------------------------------------------------
    void ViewButtonMouseDown(QObject* Sender);
    void ViewButtonMouseUp(QObject* Sender);
    void MoveButtonClick(QObject* Sender);       // BitBtn1, 2, 9..12, 15, 16
    void RotateButtonClick(QObject* Sender);     // BitBtn3..8, 17..22
    void Chb_AuswahlClick(QObject* Sender);
    void Btn_SimClick(QObject* Sender);
    void Chb_TextClick(QObject* Sender);
    void ScrollBar1Change(QObject* Sender);
    void ScrollBar2Change(QObject* Sender);
    void ScrollBar4Change(QObject* Sender);
    void Kopieren1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Ausblenden1Click(QObject* Sender);
    void FormKeyUp(std::uint16_t& key, ShiftState shift);

    // One pass of the rotation loop: the step tables, the held commands on
    // the scene arrays, and a new frame when a command is set.
    void RotationPass();
    // The frame of a loop pass: the arrays as they are, painted off screen
    // and copied to the picture window and the kept picture.
    void PaintLoopFrame();

    double InitialSceneExtent = 0;   // SceneExtent as the topic left it

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildLowerControls();
    void BindHandlers();
    void ApplyLayout();
    void FitWidthToControlsAndTitle();
    QString OwnCaption() const;   // the panel's caption for the open scene
    void CoordinatesLayout();
    void RangeLayout();
    void StretchingLayout();
    void HideStretchBars();
    void CylindersLayout();
    void ParameterLayout(const ScenePanelRequest& request);
    void SetUpParameterBar(const ScenePanelRequest& request);
    void StretchChange(ScrollBar* bar, Edit* zoomEdit, double& scale);
    void ShowSimulationState(bool active);
    void StopSimulation();
    // Runs the timer at full speed while a command is held, slowly otherwise.
    void WakeLoop();
    void BuildScene();
    void PaintScene(Bitmap& picture);
    void ApplyStartView();
    bool loopActive_ = false;
};

inline constinit View3DWindow* gView3DWindow = nullptr;

}  // namespace kv
