// "Functions" of the graph window's "Get function".
#include "topics/calculus/GetFunctionDialog.h"

#include <algorithm>

#include "core/formula/FormulaCheck.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/FunctionPicker.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/TangentTopicState.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {

namespace {

// The topic window the dialog serves.
enum Served : int { kNone, kFunctionsI, kFunctionsII, kSums, kTangent, kIntegralOne, kIntegralTwo };

Served ServedTopic() {
    if (gFunctionsIIWindow) return kFunctionsII;
    if (gUpperLowerSumsWindow) return kSums;
    if (gTangentNormalWindow) return RunningPointMode == 0 ? kTangent : kNone;
    if (gIntegralsWindow) return GraphFormulaListMode == 1 ? kIntegralTwo : kIntegralOne;
    if (gFunctionsIWindow) return kFunctionsI;
    return kNone;
}

// Indexed by the 0-based function number, f1 at 0. The window pointer is used unchecked, so this
// is called only where served_ is kFunctionsI.
std::array<Edit*, 8> FunctionsIEdits() {
    return {gFunctionsIWindow->Ed_1, gFunctionsIWindow->Ed_2, gFunctionsIWindow->Ed_3, gFunctionsIWindow->Ed_4, gFunctionsIWindow->Ed_5, gFunctionsIWindow->Ed_6, gFunctionsIWindow->Ed_7, gFunctionsIWindow->Ed_8};
}

// An entry outside the list is dropped silently. That covers a list that does not exist and the -1
// of FormulaListEntry.
void PutFormula(int entry, const QString& text) {
    if (GraphFormulaList && entry >= 0 && entry < GraphFormulaList->size()) (*GraphFormulaList)[entry] = text;
}

QString Formula(int entry) {
    return GraphFormulaList && entry >= 0 && entry < GraphFormulaList->size() ? GraphFormulaList->at(entry) : QString();
}

// Closing frees the form and its destructor clears gGetFunctionDialog, so a later call starts with
// a new form whose FormCreate reads the topic afresh.
void OpenFunctionPicker() {
    CreateFormIfNeeded(gGetFunctionDialog);
    ShowFormModal(gGetFunctionDialog, 1);
}

const FunctionPickerRegistration kFunctionPicker{&OpenFunctionPicker};

constexpr int kWidth = 330;

}  // namespace

GetFunctionDialog::GetFunctionDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form328"));
    SetCaption(QStringLiteral("Functions"));
    SetBorderStyle(BorderStyle::Dialog);
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;
    SetClientSize(kWidth, 362);
    Lb_Formeln = Make<ListBox>(this, "Lb_Formeln", {8, 8, kWidth - 16, 214});
    Lb_Formeln->setToolTip(QStringLiteral("Double-click to take the formula"));
    QFont bold = Lb_Formeln->font();
    bold.setBold(true);
    Lb_Formeln->setFont(bold);
    for (int k = 0; k < 8; ++k) {
        RadioButtons[static_cast<std::size_t>(k)] =
            Make<RadioButton>(this, QByteArray("RadioButton" + QByteArray::number(k + 1)).constData(),
                              {8 + 40 * k, 232, 40, 20}, QStringLiteral("f%1(x)").arg(k + 1));
        RadioButtons[static_cast<std::size_t>(k)]->hide();
    }
    // Each radio button keeps its place in the row, as wide as its caption
    // needs; the dialog is widened where the eight do not fit.
    int radioWidth = 40;
    for (const RadioButton* b : RadioButtons) radioWidth = std::max(radioWidth, b->sizeHint().width());
    // A button takes radioWidth + 2 pixels. Even at the minimum of 40 the row needs 8 + 8*42 + 8 =
    // 352, more than kWidth, so the controls are placed by width from here on.
    const int width = std::max(kWidth, 8 + 8 * (radioWidth + 2) + 8);
    for (int k = 0; k < 8; ++k)
        RadioButtons[static_cast<std::size_t>(k)]->setGeometry(8 + (radioWidth + 2) * k, 232, radioWidth, 20);
    SetClientSize(width, 362);
    Lb_Formeln->resize(width - 16, Lb_Formeln->height());
    Label1 = Make<Label>(this, "Label1", {8, 246, 50, 18}, QStringLiteral("f(x) ="));
    Edit1 = Make<Edit>(this, "Edit1", {60, 242, width - 68, 24});
    Edit1->SetText(QStringLiteral("SIN(X)"));
    // Acts on typed characters; a text set from the formula list is shown as it is stored.
    Edit1->OnKeyPress = [](QObject*, char16_t& key) { key = QChar(key).toUpper().unicode(); };
    BtnOK = Make<Button>(this, "BtnOK", {width - 200, 318, 90, 28}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(this, "Btn_Abbruch", {width - 100, 318, 90, 28}, QStringLiteral("&Cancel"));
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Lb_Formeln->OnClick = [this](QObject* s) { Lb_FormelnClick(s); };
    Lb_Formeln->OnDblClick = [this](QObject* s) { Lb_FormelnDblClick(s); };
}

GetFunctionDialog::~GetFunctionDialog() {
    if (gGetFunctionDialog == this) gGetFunctionDialog = nullptr;
}

void GetFunctionDialog::FormCreate() {
    // Chosen once for the life of the dialog. Apply and Btn_AbbruchClick switch on this value, and
    // Btn_AbbruchClick reads the texts back in the order in which they are saved below.
    served_ = ServedTopic();
    SavedFunctionTexts.clear();
    const int entries = GraphFormulaList ? static_cast<int>(GraphFormulaList->size()) : 0;
    switch (served_) {
    case kFunctionsII:
        // The one formula is saved once for each list entry, so that Cancel can give entry k the
        // text saved(k).
        for (int k = 0; k < entries; ++k) SavedFunctionTexts << gFunctionsIIWindow->Ed_1->Text().trimmed();
        break;
    case kSums: SavedFunctionTexts << gUpperLowerSumsWindow->Ed_Oben->Text().trimmed(); break;
    case kTangent:
        // Four copies, for the four places Cancel restores: TangentFormula, GraphFunctionTerm and
        // the list entries 0 and 3.
        for (int k = 0; k < 4; ++k) SavedFunctionTexts << gTangentNormalWindow->Ed_Formel->Text().trimmed();
        break;
    case kIntegralOne:
    case kIntegralTwo:
        // With one function only the edits that hold a text are saved.
        savedUpper_ = served_ == kIntegralTwo || !gIntegralsWindow->Ed_Oben->Text().trimmed().isEmpty();
        savedLower_ = served_ == kIntegralTwo || !gIntegralsWindow->Ed_Unten->Text().trimmed().isEmpty();
        if (savedUpper_) SavedFunctionTexts << gIntegralsWindow->Ed_Oben->Text().trimmed();
        if (savedLower_) SavedFunctionTexts << gIntegralsWindow->Ed_Unten->Text().trimmed();
        break;
    case kFunctionsI:
        for (Edit* e : FunctionsIEdits()) SavedFunctionTexts << e->Text().trimmed();
        break;
    default: break;
    }

    // The radio area is open only where the dialog chooses between functions.
    const bool choice = served_ == kFunctionsI || served_ == kIntegralTwo;
    // Without the choice the client height is 332 and the controls move up; with it the height is
    // 363 and the radio row at 232 stays free.
    const int shift = choice ? 31 : 0;
    SetClientSize(ClientWidth(), 362 - 30 + shift);
    Label1->move(8, 236 + shift);
    Edit1->move(60, 232 + shift);
    BtnOK->move(BtnOK->x(), 276 + shift);
    Btn_Abbruch->move(Btn_Abbruch->x(), 276 + shift);
    if (served_ == kIntegralTwo) {
        RadioButtons[0]->show();
        RadioButtons[1]->show();
        RadioButtons[0]->SetChecked(true);
    } else if (served_ == kFunctionsI && GraphItemList) {
        bool first = true;
        for (const QString& item : *GraphItemList) {
            bool ok = false;
            const int k = item.toInt(&ok);
            // Item "2" shows the button f3(x). Anything that is not a number from 0 to 7 is
            // skipped, which also keeps both array accesses below in range.
            if (!ok || k < 0 || k > 7) continue;
            RadioButton* b = RadioButtons[static_cast<std::size_t>(k)];
            b->show();
            QPalette palette = b->palette();
            palette.setColor(QPalette::WindowText, ToQColor(TColor{GraphStyles[0].Colors[k]}));
            b->setPalette(palette);
            // The first function shown starts checked, which goes with Edit1 starting on entry 0
            // of the formula list.
            if (first) b->SetChecked(true);
            first = false;
        }
    }

    for (const QString& line : LinesOfClass(ReadFormulaFileOrCreate(FormulaStorePath()), FormulaLineClass::Explicit))
        Lb_Formeln->Items().Add(line);
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    SetListBoxScrollWidth(true, {Lb_Formeln});

    // Topics with a single term take it from GraphFunctionTerm, the others from the first list
    // entry. With kNone the SIN(X) of the constructor stays.
    if (served_ == kSums || served_ == kIntegralOne) Edit1->SetText(GraphFunctionTerm);
    else if (served_ != kNone) Edit1->SetText(Formula(0));
}

int GetFunctionDialog::CheckedFunction() const {
    // isVisibleTo asks whether a button would show once the dialog does, so the answer is right
    // even while the dialog itself is not on screen. A hidden button never counts, and -1 means
    // that none is checked.
    for (int k = 0; k < 8; ++k)
        if (RadioButtons[static_cast<std::size_t>(k)]->isVisibleTo(this) && RadioButtons[static_cast<std::size_t>(k)]->Checked())
            return k;
    return -1;
}

int GetFunctionDialog::FormulaListEntry(int function) const {
    // The shown functions from f1 up to the chosen one, counted from 0.
    int j = -1;
    // The graph's list has entries for the shown functions only. With f1, f3 and f4 shown, f3
    // (function 2) counts f1 and f3 and gives entry 1.
    for (int k = 0; k <= function; ++k)
        if (RadioButtons[static_cast<std::size_t>(k)]->isVisibleTo(this)) ++j;
    return j;
}

void GetFunctionDialog::Apply(const QString& text, bool handOver) {
    switch (served_) {
    case kFunctionsI: {
        const int k = CheckedFunction();
        // With no button checked there is no target, and the topic stays as it is.
        if (k < 0) return;
        FunctionsIEdits()[static_cast<std::size_t>(k)]->SetText(text);
        if (handOver) PutFormula(FormulaListEntry(k), text);
        break;
    }
    case kFunctionsII:
        gFunctionsIIWindow->Ed_1->SetText(text);
        if (handOver && GraphFormulaList)
            for (QString& line : *GraphFormulaList) line = text;
        break;
    case kSums:
        gUpperLowerSumsWindow->Ed_Oben->SetText(text);
        if (handOver) GraphFunctionTerm = text;
        break;
    case kTangent:
        // The tangent's graph follows every change at once.
        gTangentNormalWindow->Ed_Formel->SetText(text);
        TangentFormula = text;
        GraphFunctionTerm = text;
        PutFormula(0, text);
        if (GraphFormulaList && GraphFormulaList->size() > 3) PutFormula(3, text);
        // Has to come last, when the edit, both terms and the list already hold the new text. This
        // case does all its work whatever handOver says.
        gTangentNormalWindow->Btn_OkClick(gTangentNormalWindow);
        break;
    case kIntegralOne:
        // Only an edit that already holds a text is replaced; filling the empty one would turn one
        // function into two.
        if (!gIntegralsWindow->Ed_Oben->Text().trimmed().isEmpty()) gIntegralsWindow->Ed_Oben->SetText(text);
        if (!gIntegralsWindow->Ed_Unten->Text().trimmed().isEmpty()) gIntegralsWindow->Ed_Unten->SetText(text);
        if (handOver) GraphFunctionTerm = text;
        break;
    case kIntegralTwo: {
        // f1 stands for Ed_Oben and list entry 0, f2 for Ed_Unten and entry 1.
        const bool first = RadioButtons[0]->Checked();
        (first ? gIntegralsWindow->Ed_Oben : gIntegralsWindow->Ed_Unten)->SetText(text);
        if (handOver) PutFormula(first ? 0 : 1, text);
        break;
    }
    default: break;
    }
}

void GetFunctionDialog::BtnOKClick(QObject*) {
    const QString text = Edit1->Text().trimmed();
    // Both checks return before Apply, so after a message the dialog is still open and the topic
    // unchanged.
    if (text.isEmpty()) {
        ShowCatalogueMessage(133, {}, MsgDlgType::Error);
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, text)) {
        ShowCatalogueMessage(74, {QStringLiteral("Function"), QString()}, MsgDlgType::Error);
        return;
    }
    Apply(text, true);
    SetModalResult(mrOk);
}

void GetFunctionDialog::Lb_FormelnClick(QObject*) {
    const int i = Lb_Formeln->ItemIndex();
    if (i < 0) return;
    const QString item = Lb_Formeln->Items()[i];
    Edit1->SetText(item);
    // A click writes into the topic's edits only; the tangent follows at once.
    Apply(item.trimmed(), served_ == kTangent);
}

void GetFunctionDialog::Lb_FormelnDblClick(QObject*) {
    const int i = Lb_Formeln->ItemIndex();
    if (i < 0) return;
    // Hands the formula over but sets no modal result: the dialog stays open, and the graph behind
    // it is repainted here to show the new function.
    Apply(Lb_Formeln->Items()[i].trimmed(), true);
    if (gGraphWindow) {
        gGraphWindow->UpdateGraphCaption();
        gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
    }
}

void GetFunctionDialog::Btn_AbbruchClick(QObject*) {
    // An index past the saved texts gives an empty string instead of an invalid access.
    const auto saved = [this](int k) { return k < SavedFunctionTexts.size() ? SavedFunctionTexts[k] : QString(); };
    switch (served_) {
    case kFunctionsI: {
        const std::array<Edit*, 8> edits = FunctionsIEdits();
        for (int k = 0; k < 8; ++k) {
            edits[static_cast<std::size_t>(k)]->SetText(saved(k));
            // All eight edits get their text back, but only a shown function has an entry in the
            // graph's list.
            if (RadioButtons[static_cast<std::size_t>(k)]->isVisibleTo(this)) PutFormula(FormulaListEntry(k), saved(k));
        }
        break;
    }
    case kFunctionsII:
        gFunctionsIIWindow->Ed_1->SetText(saved(0));
        for (int k = 0; GraphFormulaList && k < GraphFormulaList->size(); ++k) PutFormula(k, saved(k));
        break;
    case kSums:
        gUpperLowerSumsWindow->Ed_Oben->SetText(saved(0));
        GraphFunctionTerm = saved(0);
        break;
    case kTangent:
        TangentFormula = saved(0);
        GraphFunctionTerm = saved(1);
        PutFormula(0, saved(2));
        if (GraphFormulaList && GraphFormulaList->size() > 3) PutFormula(3, saved(3));
        gTangentNormalWindow->Ed_Formel->SetText(saved(0));
        gTangentNormalWindow->Btn_OkClick(gTangentNormalWindow);
        break;
    case kIntegralOne:
    case kIntegralTwo: {
        int k = 0;
        // k moves on only when the upper text was saved. If only Ed_Unten held a text, that text
        // lies at index 0 and is read from there.
        if (savedUpper_) gIntegralsWindow->Ed_Oben->SetText(saved(k++));
        if (savedLower_) gIntegralsWindow->Ed_Unten->SetText(saved(k));
        if (served_ == kIntegralOne && !SavedFunctionTexts.isEmpty()) GraphFunctionTerm = saved(0);
        break;
    }
    default: break;
    }
    SetModalResult(mrCancel);
}

void GetFunctionDialog::FormKeyDown(std::uint16_t& key, ShiftState) {
    if (key == VK_ESCAPE) {
        key = 0;
        SetModalResult(mrOk);   // closes keeping what the clicks changed
    }
}

void GetFunctionDialog::FormClose(CloseAction& action) {
    // Closing is the last use of the saved texts; Btn_AbbruchClick has read them before it sets
    // its modal result.
    SavedFunctionTexts.clear();
    action = CloseAction::Free;
}

}  // namespace kv
