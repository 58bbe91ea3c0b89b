// "Cryptography" window: the method, the code, the two texts, the examples,
// the text files and the print preview.
#include "topics/numbers/CryptographyWindow.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/ReportKind.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 575;
constexpr int kClientHeight = 456;
constexpr int kBottomHeight = 48;
// Rb_1Click picks one of these two masks together with a maximum length, 1 for a letter and 26 for
// a word; a change to a mask needs the same change there.
constexpr char16_t kLetterMask[] = u"l;1; ";
constexpr char16_t kWordMask[] = u"llllllllllllllllllllllllll;1; ";

QStringList MemoLines(Memo& memo) {
    QStringList lines;
    for (int i = 0; i < memo.Lines().Count(); ++i) lines << memo.Lines()[i];
    return lines;
}

// The lines go in as one text, so what stood in the memo before is replaced as a whole; an empty
// list leaves it empty.
void SetMemoLines(Memo& memo, const QStringList& lines) { memo.SetText(lines.join(u'\n')); }

}  // namespace

// The order matters: BuildTopicPanels creates the two panels that BuildControls uses as parents.
// The dialogs have this window as owner and serve both texts, the plain and the encrypted one.
CryptographyWindow::CryptographyWindow(QWidget* parent) : TopicWindow(parent, 8200, u" Cryptography") {
    setObjectName(QStringLiteral("Form230"));
    SetCaption(QStringLiteral("Cryptography"));
    BuildMenu();
    BuildTopicPanels(*this, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    // The upper panel must be able to take the focus because RunExample moves it there, away from
    // the code edit.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    BuildControls();
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.txt|*.txt");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.txt|*.txt");
    SaveDialog1->FileName = QStringLiteral("*.txt");
}

// Several entries share one handler, which compares Sender with the member pointers filled here.
// An entry that is added to a group therefore also needs its own branch in Beispiel11Click,
// ffnen2Click or Speichern1Click.
void CryptographyWindow::BuildMenu() {
    BuildStandardMenu(
        [this] {
            const auto example = [this](QObject* s) { Beispiel11Click(s); };
            const auto load = [this](QObject* s) { ffnen2Click(s); };
            const auto save = [this](QObject* s) { Speichern1Click(s); };
            // The entry table needs a place to store each item, but nothing refers to the
            // separator later, so a local pointer is enough.
            MenuItem* separator = nullptr;
            AddMenuEntries(MainMenu1, {{&Beispiele1, "Beispiele1", u"&Examples"}});
            AddMenuEntries(Beispiele1, {{&Beispiel11, "Beispiel11", u"Example &1", example},
                                        {&Beispiel21, "Beispiel21", u"Example &2", example},
                                        {&Beispiel31, "Beispiel31", u"Example &3", example}});
            AddMenuEntries(MainMenu1, {{&Datei1, "Datei1", u"&File"}});
            AddMenuEntries(Datei1, {{&ffnen2, "ffnen2", u"Load text", load},
                                    {&ffnen1, "ffnen1", u"Load encrypted text", load},
                                    {&separator, "N3", u"-"},
                                    {&Speichern2, "Speichern2", u"Save text", save},
                                    {&Speichern1, "Speichern1", u"Save encrypted text", save}});
        },
        [](MenuItem* print) {
            MenuItem* preview = Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
            preview->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportCryptography, 1}); };
            Make<MenuItem>(print, "N1", {}, QStringLiteral("-"));
        });
}

void CryptographyWindow::BuildControls() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 300, 92}, QStringLiteral("Method"));
    // The radio buttons and the code edit are children of the panel, not of the group boxes they
    // appear in, so their places count from the panel's corner. They are made after their box so
    // that they lie on top of it.
    Rb_1 = Make<RadioButton>(Pan_Oben, "Rb_1", {20, 24, 270, 20}, QStringLiteral("Caesar-Code (letters)"));
    Rb_2 = Make<RadioButton>(Pan_Oben, "Rb_2", {20, 46, 270, 20}, QStringLiteral("Caesar-Code (ASCII)"));
    Rb_3 = Make<RadioButton>(Pan_Oben, "Rb_3", {20, 68, 270, 20}, QString::fromUtf16(u"Vigen\u00E8re-Code"));
    // Checked before the click handlers are bound, because Rb_1Click uses Label2 and Ed_CODE,
    // which are still null at this point.
    Rb_1->SetChecked(true);
    for (RadioButton* rb : {Rb_1, Rb_2, Rb_3}) rb->OnClick = [this](QObject* s) { Rb_1Click(s); };

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {316, 4, kClientWidth - 324, 92}, QStringLiteral("Code"));
    Label2 = Make<Label>(GroupBox2, "Label2", {12, 28, 60, 16}, QStringLiteral("Letter"));
    // The first summand is the corner of GroupBox2, the second the distance inside it: 316 + 12
    // and 4 + 50. If the box moves, these numbers must move with it.
    Ed_CODE = Make<MaskEdit>(Pan_Oben, "Ed_CODE", {316 + 12, 4 + 50, kClientWidth - 324 - 24, 24});
    // Entering the edit runs the full method set-up, which also empties the old code, so each
    // entry starts with a blank field.
    Ed_CODE->OnEnter = [this](QObject* s) { Rb_1Click(s); };
    Ed_CODE->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 102, kClientWidth - 16, 282}, QStringLiteral("Texts"));
    Label3 = Make<Label>(GroupBox3, "Label3", {12, 20, 200, 16}, QStringLiteral("Text"));
    Label4 = Make<Label>(GroupBox3, "Label4", {12, 150, 200, 16}, QStringLiteral("Encrypted text"));
    Memo1 = Make<Memo>(GroupBox3, "Memo1", {12, 38, kClientWidth - 40, 106});
    Memo2 = Make<Memo>(GroupBox3, "Memo2", {12, 168, kClientWidth - 40, 106});
    for (Memo* memo : {Memo1, Memo2}) {
        // Without wrapping, each row shown is one line of the text, matching the line by line work
        // of the ciphers.
        memo->SetWordWrap(false);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {60, 10, 100, 28}, QStringLiteral("&Encrypt"));
    BitBtn1 = Make<Button>(Pan_Unten, "BitBtn1", {176, 10, 100, 28}, QStringLiteral("&Decrypt"));
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {292, 10, 100, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Btn_Fertig->OnClick = [this](QObject*) {
        // shown modally, the button's cancel result closes the window
        if (!Modal()) Close();
    };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 36, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void CryptographyWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Rb_1"), QStringLiteral("Rb_2"), QStringLiteral("Rb_3"), QStringLiteral("Ed_CODE")});
    // Mask and length for a single letter, which fit the method Rb_1 checked in BuildControls.
    // Rb_1Click sets them anew when the method changes.
    Ed_CODE->SetEditMask(QString::fromUtf16(kLetterMask));
    Ed_CODE->setMaxLength(1);
}

void CryptographyWindow::FormPaint() { WriteStatusText(); }

void CryptographyWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Cleared only if it points to this window, so closing one window does not lose the pointer to
    // another.
    if (gCryptographyWindow == this) gCryptographyWindow = nullptr;
}

// Rb_1 is not asked: when neither of the other two is checked, the letter shift applies.
CipherMethod CryptographyWindow::Method() const {
    if (Rb_3->Checked()) return CipherMethod::Vigenere;
    if (Rb_2->Checked()) return CipherMethod::CaesarAscii;
    return CipherMethod::CaesarLetters;
}

// Without the trimming, a field with nothing but blanks would pass the empty test of the two
// buttons and be used as a code.
QString CryptographyWindow::Code() const { return Trim(Ed_CODE->Text()); }

void CryptographyWindow::Rb_1Click(QObject*) {
    const bool word = Rb_3->Checked();
    // The old mask goes first, so that the text is emptied and the length changed without it; the
    // mask of the new method comes last. The code typed so far is lost, so a caller that wants to
    // set one must do so after this call.
    Ed_CODE->SetEditMask(QString());
    Ed_CODE->SetText(QString());
    Label2->SetCaption(word ? QStringLiteral("Word") : QStringLiteral("Letter"));
    Ed_CODE->setMaxLength(word ? 26 : 1);
    Ed_CODE->SetEditMask(QString::fromUtf16(word ? kWordMask : kLetterMask));
}

// Encrypts Memo1 into Memo2 and leaves Memo1 as it is. With the code D each letter moves on by 3,
// so THIS becomes WKLV.
void CryptographyWindow::Btn_BerechnenClick(QObject*) {
    // Emptied before the code is checked, so no earlier result stays beside the message about a
    // missing code.
    Memo2->Clear();
    const QString code = Code();
    if (code.isEmpty()) {
        ShowCatalogueMessage(kMsgCodeRequired,
                             {QStringLiteral("Encryption"),
                              Method() == CipherMethod::Vigenere ? QStringLiteral("code word") : QStringLiteral("code letter")},
                             MsgDlgType::Error);
        return;
    }
    SetMemoLines(*Memo2, EncryptLines(MemoLines(*Memo1), Method(), code));
}

// The reverse of Btn_BerechnenClick: it reads Memo2 and writes Memo1, which is emptied first and
// stays empty if the code is missing. The result is in capitals, since encrypting on letters does
// not keep lower case.
void CryptographyWindow::BitBtn1Click(QObject*) {
    Memo1->Clear();
    const QString code = Code();
    if (code.isEmpty()) {
        ShowCatalogueMessage(kMsgCodeRequired,
                             {QStringLiteral("Decryption"),
                              Method() == CipherMethod::Vigenere ? QStringLiteral("code word") : QStringLiteral("code letter")},
                             MsgDlgType::Error);
        return;
    }
    SetMemoLines(*Memo1, DecryptLines(MemoLines(*Memo2), Method(), code));
}

// Plays the user's steps in order: choose the method, fill in code and text, press the encrypt
// button. The result therefore comes from the same path as for typed input.
void CryptographyWindow::RunExample(RadioButton* method, const QString& code, const QString& sentence) {
    method->SetChecked(true);
    // Must come before the code is set, because it empties Ed_CODE and allows 26 characters for a
    // word; under the length for one letter QUAFT would not fit.
    Rb_1Click(method);
    Memo1->Clear();
    Memo2->Clear();
    Ed_CODE->SetText(code);
    Memo1->SetText(sentence);
    Btn_BerechnenClick(Btn_Berechnen);
    // Keeps the focus out of Ed_CODE, whose OnEnter would empty the code just shown. A hidden or
    // disabled panel is skipped, as it cannot take the focus.
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// In the third example the shifts of QUAFT are 16, 20, 0, 5 and 19. THIS becomes JBIX, the blank
// uses no key letter, and the T of TEXT moves by 19 to M.
void CryptographyWindow::Beispiel11Click(QObject* Sender) {
    if (Sender == Beispiel11) RunExample(Rb_1, QStringLiteral("D"), QStringLiteral("THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE"));
    else if (Sender == Beispiel21)
        RunExample(Rb_2, QStringLiteral("K"), QStringLiteral("THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE IN ASCII FORM"));
    else if (Sender == Beispiel31)
        RunExample(Rb_3, QStringLiteral("QUAFT"), QStringLiteral("THIS TEXT WAS ENCRYPTED WITH VIGENERE-CODE"));
}

void CryptographyWindow::ffnen2Click(QObject* Sender) {
    QString file;
    if (!ExecuteInFilesFolder(*OpenDialog1, file)) return;
    QStringList lines;
    // A file that cannot be read is named in a message and leaves both
    // texts as they were; one that is read replaces both.
    if (!LoadListFile(file, lines)) return;
    // Both are emptied, since the other text would no longer belong to the one just loaded; the
    // user gets it by encrypting or decrypting.
    Memo1->Clear();
    Memo2->Clear();
    // Only the entry for encrypted text fills Memo2; a different sender fills Memo1.
    SetMemoLines(Sender == ffnen1 ? *Memo2 : *Memo1, lines);
}

void CryptographyWindow::Speichern1Click(QObject* Sender) {
    QString file;
    // Without a chosen file nothing is written.
    if (!ChooseResultsFile(*SaveDialog1, file)) return;
    SaveListFileChecked(file, MemoLines(Sender == Speichern1 ? *Memo2 : *Memo1));
}

}  // namespace kv
