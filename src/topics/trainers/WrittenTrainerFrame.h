// The family of the written-arithmetic trainer windows on the topic frame
// (core/forms/TopicFrame.h), which gives them the fixed border, centred,
// Esc, the menu (close, print, help), the status text and release on close.
// The family adds the digit keys acting as the number pad, the examples
// menu, the bottom panel with New task, Result and Close, the ten-key number
// pad, answer cells that never keep the focus and the clean-up of
// self-defined numbers.
#pragma once
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/forms/TopicFrame.h"
#include "platform/ui/Controls.h"

namespace kv {

// The digit font of the schemes and the 8 point bold font of the text lines.
QFont TrainerDigitFont();
QFont TrainerLineFont();
// A group box with the navy, bold caption of the trainer windows.
GroupBox* MakeTrainerGroup(QObject* parent, const char* name, QRect bounds, const QString& caption);
// Gives the controls inside the window's group boxes black text in the
// window's font, unless they have a font of their own: only the group
// captions are navy and bold. A group whose topmost control would stand on
// or above its frame line has all its controls moved down together below it.
void FinishTrainerGroups(QWidget* window);
// A read-only, flat answer cell in the digit font, 25 by 30 pixels.
Edit* MakeAnswerCell(QObject* parent, const char* name, int left, int top);

// The trainer windows of the arithmetic topics on the topic frame: the menu
// bar "bsSkinMainMenu1" with "Schlieen1" "&Close", the window's menus,
// "Drucken1" "&Print" (copy to clipboard, print window) and "&Help"; the
// status text written when the window paints.
class TrainerForm : public TopicFrame {
public:
    // `name` and `caption` nullptr: the window sets them.
    TrainerForm(QWidget* parent, const char* name, const char16_t* caption, const char16_t* statusText,
                int helpContext);

    MainMenu*& bsSkinMainMenu1 = MainMenu1;
    MenuItem*& Schlieen1 = Beenden1;
    MenuItem*& Drucken1 = PrintMenu;

protected:
    // The menu bar; `addMenus` adds the window's menus after "&Close".
    void BuildTrainerMenu(const std::function<void(MainMenu* bar)>& addMenus = {});
};

class WrittenTrainerForm : public TrainerForm {
public:
    WrittenTrainerForm(QWidget* parent, const char16_t* statusText, int helpContext);

    // --- menu ---------------------------------------------------------------------
    MenuItem* Beispiele1 = nullptr;
    MenuItem *Beispiel11 = nullptr, *Beispiel21 = nullptr, *N1 = nullptr, *BeispielZuflligmitLsung1 = nullptr,
             *BeispielSelbstdefiniertmitLsung1 = nullptr;

    // --- frame controls -----------------------------------------------------------
    Panel* Panel1 = nullptr;      // the client panel above the buttons
    Panel* Pan_Unten = nullptr;
    BitBtn* BitBtn1 = nullptr;          // "&New task"
    BitBtn* bsSkinButton1 = nullptr;    // "&Result"
    BitBtn* Btn_Fertig = nullptr;       // "&Close"
    std::array<SpeedButton*, 10> Btn_Zahl{};   // Btn_Zahl_0 .. Btn_Zahl_9

    // --- frame handlers -------------------------------------------------------------
    // Every number button: the digit comes from the clicked button's caption.
    void Btn_Zahl_7Click(QObject* Sender);
    // Mouse down on an answer cell: the focus goes to the client panel.
    void Edit3MouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);

    virtual void Button1Click(QObject* Sender) = 0;   // new task
    virtual void Button5Click(QObject* Sender) = 0;   // result
    virtual void Beispiel11Click(QObject* Sender) = 0;
    virtual void Beispiel21Click(QObject* Sender) = 0;
    void BeispielZuflligmitLsung1Click(QObject* Sender);
    void BeispielSelbstdefiniertmitLsung1Click(QObject* Sender);

    // --- the self-defined task: two number edits -------------------------------------
    MaskEdit *Ed_Wert1 = nullptr, *Ed_Wert2 = nullptr;
    // A click on either edit gives both the typing mask and selects the clicked one.
    void Ed_Wert1Click(QObject* Sender);
    // Leaving an edit normalises it (NormalizeTaskEdit).
    void Ed_Wert1Exit(QObject* Sender);
    void Ed_Wert2Exit(QObject* Sender);

protected:
    // One accepted or refused digit of the number pad or the keyboard.
    virtual void EnterDigit(int Digit) = 0;
    // Builds menu, client panel, bottom panel and their handlers; the window
    // adds its own groups to Panel1 afterwards.
    void BuildFrame(int clientWidth, int clientHeight, const QString& examplesCaption);
    // The ten number buttons in the group, the first at (left, top).
    void BuildNumberPad(QWidget* group, int left, int top);
    // Binds the cell's mouse-down handler.
    void BindAnswerCell(Edit* cell);
    // Binds the click and exit handlers of Ed_Wert1 and Ed_Wert2: `typingMask`
    // while they are typed into, `default1` and `default2` for an empty entry.
    void BindTaskEdits(const QString& typingMask, const QString& default1, const QString& default2);
    // What leaving a task edit does with its entry; a window whose numbers
    // follow other rules replaces it.
    virtual void NormalizeTaskEdit(MaskEdit* edit, const QString& defaultText) {
        NormalizeNumberEdit(edit, defaultText);
    }
    // Normalises a self-defined number edit when it is left (default for an
    // empty entry, no leading zeros, zeros only become "1", mask by length).
    static void NormalizeNumberEdit(MaskEdit* edit, const QString& defaultText);
    // Reads a number edit: blanks removed; 0 when it holds no number.
    static std::int32_t ReadNumberEdit(const MaskEdit* edit);
    // Gives the edit a mask wide enough for the text, then the text, aligned.
    static void WriteNumberEdit(MaskEdit* edit, const QString& text);

    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    QString taskTypingMask_, taskDefault1_, taskDefault2_;
};

}  // namespace kv
