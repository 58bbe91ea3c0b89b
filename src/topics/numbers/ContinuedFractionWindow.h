// "Fraction - Decimal number - Continued fraction": a periodic or
// terminating decimal number into a fraction, a number or fraction into a
// continued fraction and back (ContinuedFraction computes them).
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/ContinuedFraction.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class ContinuedFractionWindow : public TopicWindow {
public:
    explicit ContinuedFractionWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr,
             *BeispielMultiplikation1 = nullptr, *BeispielDivision1 = nullptr,
             *BeispielKettenbruchDezaimalzahl1 = nullptr;
    Panel *Panel1 = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
          *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Lbl_Dezi = nullptr;
    MaskEdit *Ed_Vorne = nullptr, *Ed_Zaehler = nullptr, *Ed_Nenner = nullptr;
    Edit *Ed_Periode = nullptr, *Ed_DezBruch = nullptr, *Ed_Dezi = nullptr, *Edit5 = nullptr, *Edit4 = nullptr;
    BitBtn *Btn_Per_Bruch = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *ImageBar = nullptr, *Image3 = nullptr;
    Button* Btn_Fertig = nullptr;

    void Button1Click(QObject* Sender);   // period -> fraction
    void Button2Click(QObject* Sender);   // decimal number -> fraction
    void Button3Click(QObject* Sender);   // number -> continued fraction
    void Button4Click(QObject* Sender);   // continued fraction -> decimal number
    void Ed_ZaehlerClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void BeispielMultiplikation1Click(QObject* Sender);
    void BeispielDivision1Click(QObject* Sender);
    void BeispielKettenbruchDezaimalzahl1Click(QObject* Sender);

    // What the two pictures show now (for the tests and the redraw).
    const FractionPicture& ResultPicture() const { return resultPicture_; }
    const FractionPicture& DecimalPicture() const { return decimalPicture_; }

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildControls();
    void ClearPicture(Image* image, FractionPicture& picture);
    void Draw(Image* image, FractionPicture& target, const FractionPicture& picture);
    int PictureTextWidth(const QString& text) const;
    void StartExample();

    FractionPicture resultPicture_, decimalPicture_;
};

inline constinit ContinuedFractionWindow* gContinuedFractionWindow = nullptr;

}  // namespace kv
