// "Roman numbers" window.
#include "topics/trainers/RomanNumeralsWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/trainers/RomanNumeralsMath.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

namespace {

constexpr int kInvalidRoman = 238;
constexpr int kHelpContext = 30080;

}  // namespace

RomanNumeralsWindow::RomanNumeralsWindow(QWidget* parent)
    : TrainerForm(parent, "Form353", u"Roman numbers", u" Roman numbers", kHelpContext) {
    BuildMenu();
    SetClientSize(472, 300);
    BuildControls();
    FinishTrainerGroups(this);
}

void RomanNumeralsWindow::BuildMenu() {
    BuildTrainerMenu([this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("&Example Decimal - Roman"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("E&xample Roman - Decimal"));
    });
    // The handlers are attached after BuildTrainerMenu, whose callback must have created both
    // items by then.
    Beispiel11->OnClick = [this](QObject* Sender) { Beispiel11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
}

void RomanNumeralsWindow::BuildControls() {
    GroupBox4 = MakeTrainerGroup(this, "GroupBox4", {8, 8, 456, 284},
                                 QStringLiteral("Conversion Roman numbers - Arabian numbers"));
    RadioButton1 = Make<RadioButton>(GroupBox4, "RadioButton1", {16, 24, 150, 20}, QStringLiteral("Roman - Arabian"));
    RadioButton2 = Make<RadioButton>(GroupBox4, "RadioButton2", {180, 24, 150, 20}, QStringLiteral("Arabian - Roman"));
    // The window starts with the direction Arabian to Roman; Button1Click goes by these two
    // buttons.
    RadioButton2->SetChecked(true);

    GroupBox1 = MakeTrainerGroup(GroupBox4, "GroupBox1", {16, 52, 210, 100}, QStringLiteral("Input - Result"));
    Label1 = Make<Label>(GroupBox1, "Label1", {10, 22, 100, 16}, QStringLiteral("Roman number:"));
    ED_1 = Make<MaskEdit>(GroupBox1, "ED_1", {10, 40, 150, 22});
    ED_1->SetEditMask(QStringLiteral(">aaaaaaaaaaaaa;1; "));
    Label2 = Make<Label>(GroupBox1, "Label2", {10, 72, 190, 16});

    GroupBox2 = MakeTrainerGroup(GroupBox4, "GroupBox2", {234, 52, 210, 100}, QStringLiteral("Input - Result"));
    Label3 = Make<Label>(GroupBox2, "Label3", {10, 22, 100, 16}, QStringLiteral("Arabian number:"));
    Ed_2 = Make<MaskEdit>(GroupBox2, "Ed_2", {10, 40, 80, 22});
    Ed_2->SetEditMask(QStringLiteral("9999;1; "));
    Label4 = Make<Label>(GroupBox2, "Label4", {10, 72, 190, 16});
    for (Label* l : {Label2, Label4}) l->SetFont(TrainerLineFont());

    GroupBox3 = MakeTrainerGroup(GroupBox4, "GroupBox3", {16, 160, 428, 70}, QStringLiteral("Number symbols"));
    Make<Label>(GroupBox3, "Label5", {10, 22, 60, 16}, QStringLiteral("Roman"));
    Make<Label>(GroupBox3, "Label6", {10, 44, 60, 16}, QStringLiteral("Arabian"));
    static constexpr const char* kSymbols[] = {"I", "V", "X", "L", "C", "D", "M"};
    static constexpr const char* kValues[] = {"1", "5", "10", "50", "100", "500", "1000"};
    // The columns stand 48 apart from x = 80, so the seventh starts at 368 and ends at 408, inside
    // the group's width of 428. An eighth would end at 456, past the edge.
    for (int i = 0; i < 7; ++i) {
        // The names are held in local strings so that the pointers from c_str stay valid during
        // the calls that use them.
        const std::string symbolName = "Lbl_Symbol" + std::to_string(i + 1);
        const std::string valueName = "Lbl_Wert" + std::to_string(i + 1);
        Label* symbol = Make<Label>(GroupBox3, symbolName.c_str(), {80 + 48 * i, 22, 40, 16},
                                    QString::fromLatin1(kSymbols[i]));
        symbol->SetFont(TrainerLineFont());
        Make<Label>(GroupBox3, valueName.c_str(), {80 + 48 * i, 44, 40, 16}, QString::fromLatin1(kValues[i]));
    }

    bsSkinButton1 = Make<BitBtn>(GroupBox4, "bsSkinButton1", {16, 242, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(GroupBox4, "Btn_Fertig", {334, 242, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    bsSkinButton1->OnClick = [this](QObject* Sender) { Button1Click(Sender); };
    ED_1->OnClick = [this](QObject* Sender) { ED_1Click(Sender); };
    Ed_2->OnClick = [this](QObject* Sender) { Ed_2Click(Sender); };
}

void RomanNumeralsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox4")});
    // Both result lines stay blank until the first calculation.
    Label2->SetCaption(QString());
    Label4->SetCaption(QString());
}

void RomanNumeralsWindow::FormClose(CloseAction& action) {
    TrainerForm::FormClose(action);
    // The pointer is cleared only when it names this window, so closing one window does not
    // unregister another.
    if (gRomanNumeralsWindow == this) gRomanNumeralsWindow = nullptr;
}

// Converts in the direction that the radio buttons choose and writes the result below the field it
// came from. The two examples end here too, after setting the direction and the input.
void RomanNumeralsWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    // An empty field for the chosen direction gets a sample value first; an empty numeral would
    // otherwise pass IsValidRoman and read as 0.
    if (RadioButton2->Checked() && Trim(Ed_2->Text()).isEmpty()) Ed_2->SetText(QStringLiteral("1"));
    if (RadioButton1->Checked() && Trim(ED_1->Text()).isEmpty()) ED_1->SetText(QStringLiteral("X"));
    // Both results are cleared before any check, so refused input does not leave an earlier answer
    // standing beside it.
    Label2->SetCaption(QString());
    Label4->SetCaption(QString());
    if (RadioButton1->Checked()) {
        const QString roman = Trim(ED_1->Text());
        // RomanToArabic adds up whatever symbols it finds and refuses nothing, so the check must
        // come first: IIX would read as 9 + 1 = 10.
        if (!IsValidRoman(roman)) {
            ShowCatalogueMessage(kInvalidRoman, {}, MsgDlgType::Information);
            return;
        }
        Label2->SetCaption(QStringLiteral("Arabian: ") + IntToStr(RomanToArabic(roman)));
        return;
    }
    try {
        // Text that is no whole number ends in the ConvertError branch, which shows the message
        // and leaves the result line empty. An input of 0 is accepted and shows the prefix with no
        // letters after it.
        const std::int32_t n = StrToInt(Trim(Ed_2->Text()));
        Label4->SetCaption(QStringLiteral("Roman: ") + ArabicToRoman(n));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// A click into a field also picks its direction, so that the text about to be typed is the one
// converted.
void RomanNumeralsWindow::ED_1Click(QObject* Sender) {
    RadioButton1->SetChecked(true);
    SelectAllMaskEdit(Sender);
}

void RomanNumeralsWindow::Ed_2Click(QObject* Sender) {
    RadioButton2->SetChecked(true);
    SelectAllMaskEdit(Sender);
}

void RomanNumeralsWindow::Beispiel11Click(QObject* Sender) {
    // The direction must be set before Button1Click, which reads it. 125 then gives C, X, X and V
    // in turn, so the result is CXXV.
    RadioButton2->SetChecked(true);
    // The other field is emptied, so that only the example's own input and result are seen.
    ED_1->SetText(QString());
    Ed_2->SetText(QStringLiteral("125"));
    Button1Click(Sender);
}

void RomanNumeralsWindow::Beispiel21Click(QObject* Sender) {
    RadioButton1->SetChecked(true);
    Ed_2->SetText(QString());
    // XVII holds no pair, so the single letters add up to 10 + 5 + 1 + 1 = 17.
    ED_1->SetText(QStringLiteral("XVII"));
    Button1Click(Sender);
}

}  // namespace kv
