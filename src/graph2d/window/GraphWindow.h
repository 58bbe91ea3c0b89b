// Shared 2D graph window: every 2D topic draws into it. The window carries
// only its controls; the graph state lives in GraphState.h and the topic
// forms' globals.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

#include "graph2d/window/PaintBoxCanvas.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"

class QWheelEvent;

namespace kv {

class OpenDialog;
class SaveDialog;
struct ViewPresetForms;
struct RunningPointStep;

class GraphWindow : public Form {
public:
    explicit GraphWindow(QWidget* parent = nullptr);
    ~GraphWindow() override;

    // --- menu -------------------------------------------------------------------
    MainMenu* M_Menue = nullptr;
    MenuItem *Speichern1 = nullptr, *M_Funktionholen = nullptr, *N_Funktionholen = nullptr,
             *M_Objektdateispeichernunter = nullptr, *M_Blockspeichern = nullptr, *N_Dateien = nullptr,
             *M_Bildeinfuegen = nullptr, *M_Schliessen = nullptr;
    MenuItem *M_Einstellungen = nullptr, *Optionen1 = nullptr, *M_Aufloes = nullptr, *N_Aufloes = nullptr,
             *M_MausZoom = nullptr, *M_Text = nullptr, *N_Text = nullptr, *M_Fang = nullptr, *N_Fang = nullptr;
    MenuItem *M_Zoom = nullptr, *M_Zoom_Kleiner = nullptr, *M_Zoom_Groesser = nullptr, *M_Zoom_Ursprung = nullptr;
    MenuItem *M_Objekte = nullptr, *M_Objekte2 = nullptr, *M_Messen = nullptr, *N_Messen = nullptr;
    MenuItem *M_Operationen = nullptr, *M_Letzte_OP = nullptr, *M_Loeschen_Holen = nullptr;
    MenuItem *M_Eigenschaft = nullptr, *M_Analyse = nullptr;
    MenuItem *M_Hilfslinienzeigen = nullptr, *M_Hilfslinien = nullptr, *N_Hilfslinien = nullptr,
             *M_Referenz = nullptr, *N_Referenz = nullptr, *M_Beschrift = nullptr;
    MenuItem *M_Optionen = nullptr, *M_Hilfslinien_Option = nullptr, *N_Block = nullptr, *M_Blockloesen = nullptr,
             *M_BlockOperation = nullptr, *M_Blockloeschen = nullptr;
    MenuItem *M_OptionenAnfasser = nullptr, *N_OptionenAnfasser = nullptr, *M_Anfasser = nullptr,
             *N_Anfasser = nullptr, *M_Anfass_Fuell = nullptr, *M_AnfasserRechteck = nullptr,
             *M_AnfasserKreis = nullptr, *M_AlleAnfasser = nullptr;
    MenuItem *M_Objektfang2 = nullptr, *M_Objektfangbereich = nullptr, *N_Objektfang = nullptr,
             *M_Koord = nullptr, *N_Koord = nullptr;
    MenuItem *M_Drucken = nullptr, *Hilfe1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* PopMenu27 = nullptr;

    // --- tool bar ----------------------------------------------------------------
    Panel* pan_buttons = nullptr;
    SpeedButton *Sp_Btn_Schliessen = nullptr, *Sp_Btn_Zoom_Kleiner = nullptr, *Sp_Btn_Zoom_Groesser = nullptr,
                *Sp_Btn_Zoom_Ursprung = nullptr, *Sp_Btn_Einstellungen = nullptr, *Sp_Btn_Hilfe = nullptr,
                *Sp_Btn_Drucken = nullptr;
    SpeedButton *Btn_Text = nullptr, *Btn_Operationsformular = nullptr, *Btn_Einblenden = nullptr;
    SpeedButton *Btn_Anfasser = nullptr, *Btn_Fang = nullptr, *Btn_Beschrift = nullptr, *Btn_Referenz = nullptr,
                *Btn_Hilfslinien = nullptr, *Btn_letzte_OP = nullptr, *Btn_Gruppe_Loeschen = nullptr;

    // --- object commands (objects2d/window/GraphWindowObjects.cpp) ------------------------
    MenuItem *M_Objekteladen = nullptr, *M_Zeichnungspeichern = nullptr;
    MenuItem *M_Blockladen = nullptr, *M_Zeichnungladen = nullptr, *N20 = nullptr;
    MenuItem *M_Loesch_Best = nullptr, *M_Loesch_Zuletzt = nullptr, *M_Loesch_Alle_Art = nullptr,
             *M_Loesch_Alle = nullptr, *M_Holen_Best = nullptr, *M_Holen_Zuletzt = nullptr,
             *M_Holen_Alle_Art = nullptr, *M_Holen_Alle = nullptr, *M_Best_Objekt_Loeschen = nullptr,
             *M_Gruppe_Loeschen = nullptr, *M_Loesch_Endguelt = nullptr;
    MenuItem *M_Eigenschaft_Best = nullptr, *M_Eigenschaft_Zuletzt = nullptr, *M_Grupp_Eigen = nullptr,
             *M_Operation_Ausfuehren = nullptr;
    // The creation commands of the 29 kinds, in the menus "Objects I" and "Objects II".
    MenuItem *M1 = nullptr, *M2 = nullptr, *M3 = nullptr, *M4 = nullptr, *M6 = nullptr, *M7 = nullptr,
             *M9 = nullptr, *M10 = nullptr, *Regularpolygon1 = nullptr, *M15 = nullptr, *M13 = nullptr,
             *M14 = nullptr, *N561 = nullptr, *M19 = nullptr, *M20 = nullptr, *x1 = nullptr, *M22 = nullptr,
             *M23 = nullptr, *M25 = nullptr, *M26 = nullptr, *M_Textzeile = nullptr;
    MenuItem *Polylinie2 = nullptr, *Polygon3 = nullptr, *Linienfolge1 = nullptr, *Serieofpoints1 = nullptr,
             *M_Pfeilfolge = nullptr, *HorizontalRange1 = nullptr, *Verticalrange1 = nullptr,
             *Textzeile2 = nullptr, *Textfeld2 = nullptr;
    SpeedButton *Btn_Loesch_Best = nullptr, *Btn_Loesch_Zuletzt = nullptr, *Btn_Loesch_Alle_Art = nullptr,
                *Btn_Loesch_Alle = nullptr, *Btn_Holen_Best = nullptr, *Btn_Holen_Zuletzt = nullptr,
                *Btn_Holen_Alle_Art = nullptr, *Btn_Holen_Alle = nullptr, *Btn_Eigenschaft_Best = nullptr,
                *Btn_Eigenschaft_Zuletzt = nullptr, *Btn_Operationen = nullptr, *Btn_Loesch_Endguelt = nullptr,
                *Btn_Analyse = nullptr, *Btn_Grupp_Eigen = nullptr, *Btn_Nr_Loeschen = nullptr;
    // The creation commands: each opens its kind's dialog and, unless it was
    // cancelled, updates the object commands and commits the undo marks.
    void M1Click(QObject* Sender);
    void M2Click(QObject* Sender);
    void M3Click(QObject* Sender);
    void M4Click(QObject* Sender);
    void M6Click(QObject* Sender);
    void M7Click(QObject* Sender);
    void M9Click(QObject* Sender);
    void M10Click(QObject* Sender);
    void Regularpolygon1Click(QObject* Sender);
    void M15Click(QObject* Sender);
    void M13Click(QObject* Sender);
    void M14Click(QObject* Sender);
    void N561Click(QObject* Sender);
    void M19Click(QObject* Sender);
    void M20Click(QObject* Sender);
    void x1Click(QObject* Sender);
    void M22Click(QObject* Sender);
    void M23Click(QObject* Sender);
    void M25Click(QObject* Sender);
    void M26Click(QObject* Sender);
    void Textzeile2Click(QObject* Sender);
    void Polylinie2Click(QObject* Sender);
    void Polygon3Click(QObject* Sender);
    void Linienfolge1Click(QObject* Sender);
    void Serieofpoints1Click(QObject* Sender);
    void M_PfeilfolgeClick(QObject* Sender);
    void HorizontalRange1Click(QObject* Sender);
    void Verticalrange1Click(QObject* Sender);
    void Textfeld2Click(QObject* Sender);
    // Commits the undo marks and disables "Undo last executed operation".
    void ObjektHolenDeaktivieren();
    // The no-object command state.
    void DisableObjectCommands();
    // Sets the object commands after a change of the object set or of their
    // visibility; LastListIndex is the index of the last entry of ObjectNames.
    void UpdateObjectCommands(int LastListIndex);

    // --- object files (objects2d/window/GraphWindowObjectFiles.cpp) -------------------------
    OpenDialog* OpenDialog2 = nullptr;
    SaveDialog* SaveDialog2 = nullptr;
    // Replaces the construction by the file's and sets the three display
    // switches from it; false (and nothing changed) when it cannot be read.
    bool LoadObjectFile(const QString& FileName);
    // False when the file cannot be written, with the reason when asked.
    bool SaveObjectFile(const QString& FileName, QString* Reason = nullptr);
    void M_ObjekteladenClick(QObject* Sender);                 // "Load object file"
    void M_ObjektdateispeichernunterClick(QObject* Sender);    // "Save object file"
    void ShowBlockMenu();                                      // the block items of "Optio&n"

    // --- block and drawing files, the block forms (objects2d/window/GraphWindowBlocks.cpp) -----
    OpenDialog *OpenDialog3 = nullptr, *OpenDialog4 = nullptr;
    SaveDialog *SaveDialog3 = nullptr, *SaveDialog4 = nullptr;
    // Makes every object a member of the block named after the file and
    // writes the block file; false when it cannot be written, the reason in
    // Reason (when given).
    bool SaveBlockFile(const QString& FileName, QString* Reason = nullptr);
    // Appends the file's objects to the construction; false (nothing
    // appended) when it cannot be read or is damaged.
    bool LoadBlockFile(const QString& FileName);
    // Dissolves every block and writes the drawing file; false as
    // SaveBlockFile.
    bool ZeichnungSpeichern(const QString& FileName, QString* Reason = nullptr);
    // Appends the drawing's objects, as LoadBlockFile does.
    bool ZeichnungLaden(const QString& FileName);
    void M_BlockladenClick(QObject* Sender);          // "Load block"
    void M_BlockspeichernClick(QObject* Sender);      // "Save block"
    void M_BlockloesenClick(QObject* Sender);         // "Extract block"
    void M_BlockloeschenClick(QObject* Sender);       // "Delete block"
    void M_BlockOperationClick(QObject* Sender);      // "Blo&ck operation"
    void M_ZeichnungladenClick(QObject* Sender);      // loading a drawing
    void M_ZeichnungspeichernClick(QObject* Sender);  // saving a drawing

    // --- the operations hub (objects2d/window/GraphWindowOperations.cpp) ---------------------
    // "Select operation for objects": opens the operations hub and, after an
    // operation that was not cancelled, repaints the construction.
    void M_OperationenClick(QObject* Sender);
    // "Undo last executed operation": the store back to the copy the hub took
    // for the last operation, the added objects gone, the commands updated.
    void Btn_letzte_OPClick(QObject* Sender);

    // --- the property analysis (objects2d/window/GraphWindowAnalysis.cpp) ---------------------
    // "Property analysis": opens the property analysis window modally and,
    // unless it was cancelled, brings the object commands up to date.
    void M_AnalyseClick(QObject* Sender);
    void Button3Click(QObject* Sender);
    void M_FunktionholenClick(QObject* Sender);   // "Get function": the chooser "Functions"   // "Auxiliary lines": the options of the construction's auxiliary graphics

    // --- the display switches (objects2d/window/GraphWindowSwitches.cpp) ---------------------
    // Auxiliary lines, object labels and reference points: each click flips
    // its flag, names the next click's action in caption and hint, redraws.
    void BindDisplaySwitches();
    void Btn_HilfslinienClick(QObject* Sender);
    void Btn_BeschriftClick(QObject* Sender);
    void Btn_ReferenzClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);     // hide the auxiliary lines of every object
    void BitBtn2Click(QObject* Sender);     // show them where the parent is visible
    void Button103Click(QObject* Sender);   // show the reference points (no redraw)
    void Button105Click(QObject* Sender);   // hide the reference points (no redraw)
    // After an object file set the three flags: the captions and hints name
    // what the next click of each switch does.
    void ShowDisplaySwitchActions();

    // --- the listing of visible objects (objects2d/window/GraphWindowListing.cpp) ------------
    // "Hide selected object", "Show selected object", "Delete selected
    // object" and "Object properties": open the listing in its mode and,
    // unless it was cancelled, update the object commands or redraw the
    // edited construction.
    void Button1Click(QObject* Sender);
    void Button8Click(QObject* Sender);
    void Button13Click(QObject* Sender);
    void Button17Click(QObject* Sender);
    // "Properties of last created object": the dialog of the object of the
    // last entry of ObjectNames, hidden or not, in edit mode.
    void Button19Click(QObject* Sender);

    // --- hiding, showing and deleting without the listing of visible objects
    // (objects2d/window/GraphWindowListing.cpp): "Hide last created object", "Hide
    // all objects", "Show last hidden object", "Show all objects", "Delete
    // all objects" and the three commands that open the listing of object
    // groups (hide, show, delete a group).
    void Button2Click(QObject* Sender);
    // "Change group properties": the listing of object groups in its
    // properties mode (objects2d/window/GraphWindowListing.cpp).
    void M_Grupp_EigenClick(QObject* Sender);
    void Button9Click(QObject* Sender);
    void Button10Click(QObject* Sender);
    void Button11Click(QObject* Sender);
    void Button12Click(QObject* Sender);
    void Button14Click(QObject* Sender);
    void Button15Click(QObject* Sender);
    void Button16Click(QObject* Sender);

    // --- picture, scroll bars and panels ------------------------------------------------
    Panel* Pan_Koordinaten = nullptr;
    ScrollBar *Scb_ScrollBar_Hor = nullptr, *Scb_ScrollBar_Ver = nullptr;
    Panel* Shape1 = nullptr;
    PaintBox *Pb_PaintBox1 = nullptr, *Pb_PaintBox2 = nullptr;
    Panel* Pan_Trigon = nullptr;
    ScrollBar* Scroll_1 = nullptr;
    Label *Label24 = nullptr, *Label43 = nullptr, *Lbl_Keg_Winkel = nullptr, *Lbl_Schnitt_Winkel = nullptr,
          *Label44 = nullptr, *Lbl_Art = nullptr;
    // The read-outs of the sine-cosine topic and the colour keys of its graphs.
    Label *Label34 = nullptr, *Lbl_Grad = nullptr, *Label35 = nullptr, *Lbl_Bogen = nullptr, *Label10 = nullptr,
          *Lbl_Sinus = nullptr, *Label11 = nullptr, *Lbl_Cosinus = nullptr, *Label18 = nullptr, *Lbl_Tangens = nullptr,
          *Label21 = nullptr, *Lbl_Cotangens = nullptr, *Label69 = nullptr, *Label70 = nullptr;
    Panel *Image25 = nullptr, *Image26 = nullptr;
    CheckBox* Chb_Fuell = nullptr;
    Button* Btn_Einblend = nullptr;
    Panel* Pan_Bedien = nullptr;
    ScrollBar *ScrollBar100 = nullptr, *ScrollBar200 = nullptr;
    Label *Lbl_Ereignis = nullptr, *Lbl_SW = nullptr, *Lbl_Wahrsch = nullptr;

    // --- canvases of the two paint boxes -----------------------------------------------
    Canvas& PaintBox1Canvas() { return box1Canvas_.Of(Pb_PaintBox1); }
    Canvas& PaintBox2Canvas() { return box2Canvas_.Of(Pb_PaintBox2); }
    // Ends the painters of both canvases, so the client surface can resize its pixels.
    void EndPaintBoxCanvases();

    // --- commands and handlers -------------------------------------------------------
    void FormResize() override;                          // the layout pass
    void UpdateGraphCaption();
    void UpdateResetViewState();
    void Sp_Btn_SchliessenClick(QObject* Sender);
    void Sp_Btn_Zoom_GroesserClick(QObject* Sender);     // zoom in
    void Sp_Btn_Zoom_KleinerClick(QObject* Sender);      // zoom out
    void Sp_Btn_Zoom_UrsprungClick(QObject* Sender);     // reset view
    void Scb_ScrollBar_HorChange(QObject* Sender);
    void Scb_ScrollBar_VerChange(QObject* Sender);
    void M_AufloesClick(QObject* Sender);
    void M_MausZoomClick(QObject* Sender);
    void M_MenueChange(QObject* Sender);
    void bsSkinMainMenuBar1MouseEnter(QObject* Sender);
    void bsSkinMainMenuBar1MouseLeave(QObject* Sender);
    void Btn_EinblendClick(QObject* Sender);     // "&Hide" on the topic panel
    void Scroll_1Change(QObject* Sender);        // the angle of the sine-cosine topic: read-outs and construction
    void Btn_EinblendenClick(QObject* Sender);   // "Show operation form"
    void Btn_OperationsformularClick(QObject* Sender);   // "Show operation form": the hidden parameter form
    void Chb_FuellClick(QObject* Sender);        // "Fill cone" / "Fill pyramid": redraw

    // --- picture files, clipboard, printing, help and text (GraphWindowExport.cpp, GraphWindowHelp.cpp)
    MenuItem *M_Bildspeichern = nullptr, *M_Ges_Bmp = nullptr, *M_Darst_BMP = nullptr, *M_Bildkopieren = nullptr,
             *M_kopieren_Ges = nullptr, *M_kopieren_Darst = nullptr, *M_Bmp_Voll = nullptr, *M_Bmp_Trans = nullptr,
             *M_Bildladen = nullptr, *Bmp1 = nullptr, *WMF = nullptr, *DruckenmitVorschau1 = nullptr,
             *Drucken1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;
    OpenDialog *OpenDialog1 = nullptr, *OpenDialog5 = nullptr;
    void M_Ges_BmpClick(QObject* Sender);          // "Save image": "Complete" and "Graphic"
    void M_BildkopierenClick(QObject* Sender);     // "Copy image"
    void M_Bmp_VollClick(QObject* Sender);         // "Implement image": "solid" and "transparent"
    void Bmp1Click(QObject* Sender);               // "Load image" as bitmap
    void WMFClick(QObject* Sender);                // "Load image" as metafile
    void DruckenmitVorschau1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    // The pages of the topics on show; without one, the help of the window
    // that opened the graph window.
    void ShowHelp() override;
    void Btn_TextClick(QObject* Sender);

    // --- drawing ---------------------------------------------------------------------
    // Move and line to floating pixel positions on the composite picture while
    // a parameter form is open, else on the plot box.
    void MovetoLn(long double X, long double Y);
    void LinetoLn(long double X, long double Y);
    Canvas& OverlayCanvas();
    void EllipseZeichnen(Canvas& canvas, long double X1, long double Y1, long double X2, long double Y2);
    void Pfeil(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
               double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
               std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo);
    void Pfeil2(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
                double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
                std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo);
    void ResetTopicPoints();

    // --- the mouse over the graph (GraphMouse.cpp) ---------------------------------------
    void Pb_PaintBox1MouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);
    void Pb_PaintBox1MouseMove(QObject* Sender, ShiftState Shift, int X, int Y);
    void Pb_PaintBox1MouseUp(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);

    // --- the painters and topic redraws the frame calls ------------------------------
    void PaintGraph(PaintBox* box);
    void PaintCurveGraph(PaintBox* box);
    // Redraws of the topic picture over the finished function picture.
    void MausOperation(QObject* Sender);
    void Scr_ZyklBewegungChangeChange(QObject* Sender);
    // Redraw for the "Tangent - Secant" panel; its "Tangent" box shows or
    // hides the box of the tangent's triangle.
    void Scr_PunkteChange(QObject* Sender);
    // One frame of the running-point animation over the finished picture:
    // the red point at the step's pixel and the topics' lines and values,
    // drawn on the cleared object layer and shown over the curves.
    void ShowRunningPointFrame(const RunningPointStep& step);
    void Btn_Vekt_DarstClick(QObject* Sender);
    // The painter of the four panel topics (graph2d/painters PanelPainter.h),
    // with the control that moved; the second factor's slider forwards to it.
    void Scr_Faktor_SChange(QObject* Sender);
    void Scr_Faktor_RChange(QObject* Sender);
    // The "Show point" box of the slope of a straight line: the panel painter
    // once for the slope's and once for the intercept's scroll bar, then the
    // point's caption shown exactly while the box is on. The slope form hands
    // in its controls, since the graph window names no topic window.
    void Chb_PktClick(QObject* slopeBar, QObject* interceptBar, Label* pointCaption, const CheckBox* showPoint);
    // The scroll bars of the probability panel: the position into its label,
    // then the function picture painted again (it reads both positions).
    void ScrollBar100Change(QObject* Sender);
    void ScrollBar200Change(QObject* Sender);
    // The working picture of those redraws, kept from one to the next.
    std::unique_ptr<Bitmap> RedrawPicture;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormCanResize(int& newWidth, int& newHeight, bool& resize) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The wheel over the graph scrolls the view a step per notch through the
    // scroll bars; with Shift, or tilted, it scrolls sideways.
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildPictureControls();
    void BuildTopicPanels();
    void BuildPictureMenu();           // File: save, copy, implement and load image
    void BuildPrintMenu();
    void BuildObjectMenus();           // Objects I and II, Operation, Show, Properties, Auxiliary lines
    void BuildObjectButtons(int& x);   // the object speed buttons, from x on
    void BuildObjectFileDialogs();
    void BuildBlockCommands();         // the block and drawing dialogs and commands
    void OpenBlockFile();              // loads OpenDialog3's file and sets the window after it
    void OpenDrawingFile();            // loads OpenDialog4's file and repaints
    // The block forms' common follow-up: commands updated, the block menu
    // disabled once no block is left.
    void AfterBlockForm();
    void BindOperationCommands();      // the button and the menu item of the operations hub
    void BindListingCommands();        // the buttons and menu items that open the listing
    void BindAnalysisCommand();        // the button and the menu item of the property analysis, the options item
    // The steps every creation command takes around its kind's dialog.
    void RunCreationCommand(QStringView kind, bool topicForms);
    bool OpenObjectFile();             // loads OpenDialog2's file and sets the window after it
    // The object commands whose forms are not part of the program yet stay disabled.
    void DisableObjectCommandsNotBuilt();
    void BindPictureAndHelpCommands();
    void DisableCommandsNotBuilt();    // after the command rules, which may enable them
    void ApplyCommandVisibility();     // creation step 6
    void ApplyFurtherCommandRules();   // creation steps 10 to 17
    void LoadConstructionExample();    // creation step 22
    void RepaintGraph();               // the painter of the current drawing
    void SetZoomGroup(bool zoomIn, bool zoomOut, bool reset);
    void LayoutFrame();                // layout step 1
    // The width of the main paint box from its left edge (at
    // PaintBoxReserve2, or the client's edge where that is negative) to the
    // vertical scroll bar.
    int ShownPaintBoxWidth() const;
    // Layout steps 3 to 11, with what they need of the topic forms.
    void LayoutTopicRanges(const ViewPresetForms& forms, int screenWidth, int screenHeight);
    // Layout step 7: places the open parameter forms and, where `show` is
    // set, shows them: a form at the top of the plot at once, one that ends
    // on the plot box's last row once the drawing has given the plot box its
    // size and the form its place (ShowPlacedParameterForms), so that it
    // appears where it stays.
    void PlaceParameterForms(bool show);
    // Shows the forms placed to be shown after the drawing.
    void ShowPlacedParameterForms();
    // Places a topic's floating panel: at the lower right corner of the
    // plot, reaching 10 pixels past the window's right edge as far as the
    // screen lets it, and ending above the x axis numbers (or at the top of
    // the plot, where its row asks for that).
    void PlaceTopicPanel(Form& form);
    void ResizeLayers();               // layout step 14
    void ShowMousePosition(int X, int Y);   // world position in Pan_Koordinaten
    void DrawZoomRectangle();               // the rubber band, in not-xor
    // Zooms to the rectangle from the press to (X, Y); false when the release
    // ends there (too small, or a range put back).
    bool ZoomToRectangle(int X, int Y, double xMin0, double xMax0, double yMin0, double yMax0);
    // The cutting line of the section topics (GraphMouseSection.cpp): a press
    // on one of its two points grabs it; a move drags it and returns true
    // when the free end was put back under the solid's top; the release
    // fixes the line's world points for the repaint.
    bool GrabCuttingLinePoint(int X, int Y);
    bool DragCuttingLine(int X, int Y);
    void ReleaseCuttingLine(int Y);

    PaintBoxCanvas box1Canvas_;
    PaintBoxCanvas box2Canvas_;
    std::vector<QPointer<Form>> formsToShow_;   // placed, shown after the drawing
    QPoint wheelRest_;   // wheel turn not yet a whole notch
};

inline constinit GraphWindow* gGraphWindow = nullptr;

// Copies or composes the finished picture into the back-buffer bitmaps, so
// that later partial redraws start from it.
void CaptureGraphToBuffer();

}  // namespace kv
