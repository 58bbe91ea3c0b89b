// Paint program main window: menus, the upper tool bar with file, clipboard,
// colour, pen style, grid and zoom controls, the left tool bar of the nine
// drawing tools, and the view of the picture with its scroll bars.
#pragma once
#include <QString>

#include "paint/PaintState.h"
#include "platform/ui/Form.h"

namespace kv {

class ComboBox;
class MainMenu;
class MenuItem;
class PaintBox;
class Panel;
class SaveDialog;
class ScrollBar;
class Shape;
class SpeedButton;

namespace paint {

class THauptformular : public Form {
public:
    explicit THauptformular(QWidget* parent = nullptr);

    MainMenu* MainMenu1;
    MenuItem *Datei1, *Neu1, *Laden1, *Sichern1, *Sichernals1, *Beenden1;
    MenuItem *Bearbeiten1, *Rueckgaengig1, *Ausschneiden1, *Kopieren1, *Einfuegen1, *Loeschen1, *Kopierennach1,
        *Einfuegenaus1, *Allesmarkieren1;
    MenuItem *Extras1, *Invertieren1, *HorizontalSpiegeln1, *VertikalSpiegeln1, *Vergroessern1, *Verkleinern1;
    MenuItem* Hilfe1;
    Panel* bsSkinPanel1;
    SpeedButton *SpeedButton1, *SpeedButton7, *SpeedButton2, *SpeedButton3, *SpeedButton6, *SpeedButton5,
        *SpeedButton9;
    Shape* hintergrund;   // background colour swatch
    Shape* vordergrund;   // pen colour swatch on top of it
    ComboBox* gitter;
    ComboBox* zoom;
    Panel* anzeige;
    Panel* toolbar;
    SpeedButton *tool_schere, *tool_freihand, *tool_linie, *tool_kreis, *tool_rechteck, *tool_RndRect, *tool_spray,
        *tool_radiergummi, *Tool_gText;
    PaintBox* blatt;
    ScrollBar* Vscroll;
    ScrollBar* hscroll;
    SaveDialog* SaveDialog1;

    // The view: lays it out for the picture and zoom, and paints it.
    void FormResize() override;
    void blattPaint(QObject* Sender);
    // The canvas of the view, drawing on the window's pixels at the view's place.
    Canvas& ViewCanvas();
    // Draws the floating selection at its place (or at a given view point).
    void ShowSelection();
    void ShowSelectionAt(int x, int y);
    // Shows the picture on the view from the scroll position, stretched by
    // the zoom; with a clip rectangle (view pixels) leaves its inside alone.
    void PaintPictureOnView(const QRect& keepOut = {});
    int HPos() const;
    int VPos() const;

    // Tools and mouse.
    void tool_schereClick(QObject* Sender);
    void SetToolCursor();
    void blattMouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);
    void blattMouseMove(QObject* Sender, ShiftState Shift, int X, int Y);
    void blattMouseUp(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);

    // Files.
    void Neu1Click(QObject* Sender);
    void Laden1Click(QObject* Sender);
    void Sichern1Click(QObject* Sender);
    void Sichernals1Click(QObject* Sender);
    // Reads a bitmap file into a picture; on failure shows why and returns nullptr.
    static std::unique_ptr<Bitmap> ReadPictureFile(const QString& path);
    // Writes a bitmap file; on failure shows why and returns false.
    static bool WritePictureFile(const Bitmap& picture, const QString& path);

    // Edit and Extras menus.
    void Bearbeiten1Click(QObject* Sender);
    void Rueckgaengig1Click(QObject* Sender);
    void Ausschneiden1Click(QObject* Sender);
    void Kopieren1Click(QObject* Sender);
    void Einfuegen1Click(QObject* Sender);
    void Loeschen1Click(QObject* Sender);
    void Kopierennach1Click(QObject* Sender);
    void Einfuegenaus1Click(QObject* Sender);
    void Allesmarkieren1Click(QObject* Sender);
    void Invertieren1Click(QObject* Sender);
    void HorizontalSpiegeln1Click(QObject* Sender);
    void VertikalSpiegeln1Click(QObject* Sender);
    void Vergroessern1Click(QObject* Sender);
    void Verkleinern1Click(QObject* Sender);

    // Colours, pen style, grid and zoom.
    void FarbeMouseUp(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);
    void gitterChange(QObject* Sender);
    void gitterKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void zoomChange(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Beenden1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenu();
    void BuildToolBars();
    void BuildView();
    void ReadGridSize();
    // The view's repaint places a floating selection into the picture first.
    void CommitByRepaint();
    void AskToSaveChanges(const QString& caption);

    bool sizeAllCursor_ = false;
};

inline constinit THauptformular* Hauptformular = nullptr;

// A question with Yes and No: true when the user answers Yes (AskYes) or No (AskNo).
bool AskYes(const QString& text, const QString& caption = QStringLiteral("Question"));
bool AskNo(const QString& text, const QString& caption = QStringLiteral("Question"));

// Gives the labels, panels, group boxes and check boxes of a window the face
// colour.
void LayoutPaintForms(Form& form);

}  // namespace paint
}  // namespace kv
