// "Cryptography": encrypts and decrypts the lines of a text with the Caesar
// shift on letters or on character codes, or with the Vigenere cipher
// (Cryptography computes); both texts load from and save to text files.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/Cryptography.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

// "For %s a %s is required ! "
inline constexpr int kMsgCodeRequired = 219;

class CryptographyWindow : public TopicWindow {
public:
    explicit CryptographyWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen2 = nullptr, *ffnen1 = nullptr, *Speichern2 = nullptr, *Speichern1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    MaskEdit* Ed_CODE = nullptr;
    Memo *Memo1 = nullptr, *Memo2 = nullptr;   // the plain text, the encrypted text
    Button *Btn_Berechnen = nullptr, *BitBtn1 = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    CipherMethod Method() const;
    // The code: the text of Ed_CODE without blanks at either end.
    QString Code() const;

    // The method set-up, on a method button and on entering the code edit.
    void Rb_1Click(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    // "Load text" and "Load encrypted text", told apart by Sender.
    void ffnen2Click(QObject* Sender);
    // "Save text" and "Save encrypted text", told apart by Sender.
    void Speichern1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildControls();
    void RunExample(RadioButton* method, const QString& code, const QString& sentence);
};

inline constinit CryptographyWindow* gCryptographyWindow = nullptr;

}  // namespace kv
