// What the two conic-section topic windows (midpoint formula, axis-parallel
// position) have in common: the menu with twelve examples, the six pages,
// the inputs of the equation, the results and display groups, the buttons of
// the bottom panel, and the handlers every edit and command shares.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"

namespace kv {

class ConicSectionWindow : public Form {
public:
    using Form::Form;

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Beispiele1 = nullptr, *BeispieleII1 = nullptr, *Drucken = nullptr,
             *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr, *Fensterausdrucken1 = nullptr,
             *Hilfe1 = nullptr;
    std::array<MenuItem*, 12> Examples{};   // "Example &1" .. "Example &12"
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    PageControl* PageControl1 = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet5 = nullptr, *TabSheet3 = nullptr,
             *TabSheet4 = nullptr, *TabSheet6 = nullptr;

    // The conic: "Inputs - Midpoint formula".
    GroupBox* GroupBox2 = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_Zahl = nullptr;
    Label *Lbl_X = nullptr, *Lbl_X2 = nullptr, *Lbl_Add = nullptr, *Lbl_Y = nullptr, *Lbl_Y2 = nullptr,
          *Lbl_Gleich = nullptr, *Lbl_Ellipse = nullptr;
    Image *Image4 = nullptr, *Image16 = nullptr;   // the fraction bars
    RadioButton *Rb_Parab1 = nullptr, *Rb_Parab2 = nullptr;

    // The analysis position (X of Ed_P1X) stands in GroupBox1 or GroupBox6.
    GroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit* Ed_P1X = nullptr;

    // Results: captions and value labels.
    Label *Label10 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
          *Label20 = nullptr, *Lbl_Asympt = nullptr;
    Label *Lbl_Halb_a = nullptr, *Lbl_Halb_b = nullptr, *Lbl_Param = nullptr, *Lbl_Exz = nullptr,
          *Lbl_Num_Exz = nullptr, *Lbl_Asympt_1 = nullptr, *Lbl_Asympt_2 = nullptr;
    // Label1, Label3, Label4, Label5, Label6, Label13, Label29, Label15, Label30, Label31
    std::array<Label*, 10> AnalysisCaptions{};
    Label *Label32 = nullptr, *Label33 = nullptr, *Label49 = nullptr, *Label50 = nullptr;
    std::array<Label*, 12> Values{};   // Label36 .. Label47
    Label *Lbl_Punkt1 = nullptr, *Lbl_Punkt2 = nullptr;

    // Display.
    Label* Lbl_Darstell = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image7 = nullptr;
    CheckBox *Chb_Asypmptoten = nullptr, *Chb_Werte = nullptr, *Chb_Norm = nullptr, *Chb_Tang = nullptr,
             *Chb_Ubereich = nullptr, *Chb_PunktText = nullptr, *Chb_Sub = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // Label36 + k.
    Label* Value(int number) const { return Values[number - 36]; }

    virtual void PageControl1Change(QObject* Sender) = 0;
    virtual void Btn_BerechnenClick(QObject* Sender) = 0;
    virtual void Btn_GraphClick(QObject* Sender) = 0;
    virtual void ExampleClick(QObject* Sender) = 0;
    virtual void Hilfe1Click(QObject* Sender) = 0;

    virtual std::vector<MaskEdit*> Edits() const = 0;

protected:
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

    // The page control across the top panel with its six pages.
    void BuildPages(QWidget* top, int clientWidth);
    // The menu: "&Close", "&Examples I" with the twelve examples (a separator
    // before every `separatorEvery`-th), the examples II menu and the rest.
    void BuildExamplesMenu(const char* const (&names)[12], const char16_t* const (&captions)[12],
                           int separatorEvery, const QString& examplesIICaption);
    // "&Graph", "&Calculate", the close button (its caption given: the two
    // windows spell it differently) and the help glyph.
    void BuildButtons(QWidget* bottom, const QString& closeCaption);
    // Every edit aligns its number on leaving and passes the focus on with
    // Enter (from `wrapsToFirst` back to Ed_A); the pages, buttons, help
    // glyph, "&Close" and the examples run their handlers.
    void BindCommonHandlers(MaskEdit* wrapsToFirst);
    // The common start of FormCreate: the layout, the window's graph style
    // (from the graph mode, through `styles`: mode -> style), the pen
    // previews of the display group.
    void StartFormCreate(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> styles);
    // The captions of TabSheet1, 2, 5, 3, 4, 6.
    void CaptionPages(const std::array<const char16_t*, 6>& captions);
};

// Frees a window created hidden by the mouse-driven topics, with the point
// lists it filled.
template <class Window>
void ReleaseHiddenConicWindow(Window*& window, std::unique_ptr<QStringList>& xs, std::unique_ptr<QStringList>& ys) {
    if (!window) return;
    Window* form = window;
    window = nullptr;
    xs.reset();
    ys.reset();
    form->Release();
}

}  // namespace kv
