// The drawing window of "Mandelbrot and Julia sets": the picture of the set
// chosen in FractalsWindow, drawn pixel by pixel; zoom, save and load as a bitmap
// file, print. Any key or closing stops a drawing that runs.
#pragma once
#include <memory>

#include "core/forms/TopicFrame.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class FractalDrawingWindow : public TopicFrame {
public:
    explicit FractalDrawingWindow(QWidget* parent = nullptr);
    ~FractalDrawingWindow() override;

    Panel* Pan_Buttons = nullptr;
    PaintBox* PaintBox1 = nullptr;
    SpeedButton *Sp_Btn_Zoom_Groesser = nullptr, *Sp_Btn_Zoom_Kleiner = nullptr, *Sp_Btn_Zoom_Ursprung = nullptr,
                *Sp_Btn_Drucken = nullptr, *Sp_Btn_Hilfe = nullptr, *Btn_Beenden = nullptr;
    MenuItem *Datei1 = nullptr, *Speichern2 = nullptr, *Laden1 = nullptr, *M_Zoom = nullptr,
             *M_Zoom_Kleiner = nullptr, *M_Zoom_Groesser = nullptr, *M_Zoom_Ursprung = nullptr, *M_Drucken = nullptr,
             *Schlieen1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* Zoomin1 = nullptr;   // "Zoom in" of the popup menu

    // Minus the half height of the visible part of the plane.
    double ViewEdge = -2;
    // While set, a repaint of the window shows SavedPicture.
    bool RestoreOnPaint = false;
    std::unique_ptr<Bitmap> SavedPicture, BackgroundPicture;
    // The picture as drawn (or loaded): the paint box shows it.
    std::unique_ptr<Bitmap> Picture;

    // Draws the set of the parameter window; false when it was stopped.
    bool DrawPicture();
    bool Drawing() const { return drawing_; }
    // The view edge of the start view: minus the parameter window's resolution.
    double StartEdge() const;
    // Whether "Zoom in" still leaves a part of the plane to draw.
    bool CanZoomIn() const;

    void Sp_Btn_Zoom_KleinerClick(QObject* Sender);
    void Sp_Btn_Zoom_GroesserClick(QObject* Sender);
    void Sp_Btn_Zoom_UrsprungClick(QObject* Sender);
    void Speichern2Click(QObject* Sender);
    void Laden1Click(QObject* Sender);
    void M_DruckenClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void ShowPicture();
    void SetDrawingControls(bool enabled);
    void Zoomed();
    void UpdateZoomCommands();
    bool drawing_ = false;
    bool drawnOnce_ = false;
};

inline constinit FractalDrawingWindow* gFractalDrawingWindow = nullptr;

}  // namespace kv
