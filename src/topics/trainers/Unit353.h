// "Roman numbers": converts between Roman numerals and whole numbers in both
// directions, refusing numerals that break the writing rules.
#pragma once
#include "platform/ui/Controls.h"

namespace kv {

// A form whose controls are plain pointers that start as null, so they must not be used until they
// have been assigned.
class TForm353 : public Form {
public:
    explicit TForm353(QWidget* parent = nullptr);

    MainMenu* bsSkinMainMenu1 = nullptr;
    MenuItem *Schlieen1 = nullptr, *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr;
    MenuItem *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr, *Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;

    GroupBox *GroupBox4 = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    MaskEdit *ED_1 = nullptr, *Ed_2 = nullptr;
    BitBtn *bsSkinButton1 = nullptr, *Btn_Fertig = nullptr;

    // The handlers share one signature, with the sending object as the argument, which lets them
    // be attached to menu items, buttons and edits alike.
    void Button1Click(QObject* Sender);
    void ED_1Click(QObject* Sender);
    void Ed_2Click(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Schlieen1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    // The key arrives by reference, so an override can change it for whoever looks at it
    // afterwards.
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenu();
    void BuildControls();
};

// Being inline, this is one pointer shared by all sources that include the header, and constinit
// guarantees it is null before any dynamic initialisation runs.
inline constinit TForm353* Form353 = nullptr;

}  // namespace kv
