// The flow the three discrete distribution windows share.
#include "topics/stochastics/DistributionWindow.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Events.h"
#include "topics/geometry/PlaneGeometryFrame.h"
#include "topics/stochastics/DiscreteDistributions.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/DiscreteResultsWindow.h"

namespace kv {

namespace {

// Builds the window shared by the discrete distributions and runs its calculation, its graphs and
// its examples. What differs between them comes from the values in dv_ and from Compute, which
// delivers the results or nothing. Calculate passes the results on to the results window; the two
// graph buttons run the same calculation with the graph flag set, which suppresses that window,
// and then hand over to the graph window. The flag, the bar shift and ShowDensity are shared state
// outside this class, so the order in which they are set and reset matters. The text lists for the
// graph exist from FormCreate to FormClose.
constexpr int kClientWidth = 470;
constexpr int kClientHeight = 270;
constexpr int kMessageMissing = 79;

}  // namespace

DistributionWindow::DistributionWindow(QWidget* parent, const DistributionWindowValues& values)
    : TopicForm(parent, values.Frame), dv_(values) {
    TopicMenuOptions menu;
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        for (int i = 0; i < 3; ++i) {
            MenuItem* item = Make<MenuItem>(examples, dv_.ExampleNames[i], {}, QString::fromUtf16(dv_.ExampleCaptions[i]));
            // All three examples share one handler, which tells them apart by the caption of the
            // item clicked.
            item->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
            // Sorted by name, so the entries may come in any order in dv_. A name that is neither
            // of the first two lands in BeispielDichte1.
            const QString name = QString::fromLatin1(dv_.ExampleNames[i]);
            if (name == QStringLiteral("Beispiell11")) Beispiell11 = item;
            else if (name == QStringLiteral("Beispiel21")) Beispiel21 = item;
            else BeispielDichte1 = item;
        }
        AddGraphicExampleItems({Beispiel21, BeispielDichte1});
    };
    BuildStandardMenu(menu);
    SetClientSize(kClientWidth, kClientHeight);

    // The lower panel is 48 high, which leaves 222 of the 270 pixels for this one.
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kClientWidth, kClientHeight - 48});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 6, 300, 136}, QString::fromUtf16(dv_.GroupCaption));
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {316, 6, 146, 136}, QStringLiteral("Display"));
    Chb_Linie = Make<CheckBox>(GroupBox3, "Chb_Linie", {12, 22, 80, 20}, QStringLiteral("Contour"));
    Chb_Text = Make<CheckBox>(GroupBox3, "Chb_Text", {12, 50, 80, 20}, QStringLiteral("Text"));
    Chb_Balken = Make<CheckBox>(GroupBox3, "Chb_Balken", {12, 78, 80, 20}, QString::fromUtf16(dv_.BarsCaption));
    Chb_Linie->SetChecked(true);
    Chb_Balken->SetChecked(true);
    Image2 = Make<Image>(GroupBox3, "Image2", {96, 26, 42, 12});
    Image1 = Make<Image>(GroupBox3, "Image1", {106, 80, 22, 14});
    Btn_Berechnen = Make<BitBtn>(Pan_Oben, "Btn_Berechnen", {8, 176, 140, 28}, QStringLiteral("&Calculate"));
    // Mind the names: Btn_Graph_Vert carries the density caption and Btn_Graph_Dichte the
    // distribution caption. The click handler follows the captions, not the names.
    Btn_Graph_Vert =
        Make<BitBtn>(Pan_Oben, "Btn_Graph_Vert", {164, 176, 140, 28}, QString::fromUtf16(dv_.DensityButton));
    Btn_Graph_Dichte =
        Make<BitBtn>(Pan_Oben, "Btn_Graph_Dichte", {320, 176, 140, 28}, QString::fromUtf16(dv_.DistributionButton));

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 0, kClientWidth, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    bsSkinButton2 = Make<BitBtn>(Pan_Unten, "bsSkinButton2", {320, 10, 110, 28}, QStringLiteral("Cl&ose"));
    bsSkinButton2->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {438, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);

    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph_Vert->OnClick = [this](QObject* Sender) { Btn_Graph_VertClick(Sender); };
    Btn_Graph_Dichte->OnClick = [this](QObject* Sender) { Btn_Graph_VertClick(Sender); };
    BindCloseButton(bsSkinButton2);
    BindHelpPicture(Image3);
}

MaskEdit* DistributionWindow::AddInput(const char* name, int row, const QString& symbol, const QString& text,
                                       const QString& mask) {
    // Rows are 34 pixels apart. Row 1 gives top = 58: its labels sit at 61 and its edit is created
    // at 38, which the layout pass moves to 58.
    const int top = 24 + 34 * row;
    Make<Label>(Groupbox1, QByteArray(name).append("_Symbol").constData(), {12, top + 3, 26, 16}, symbol);
    Make<Label>(Groupbox1, QByteArray(name).append("_Text").constData(), {40, top + 3, 184, 16}, text);
    // The layout pass moves the edits 20 pixels further down than the group.
    auto* edit = Make<MaskEdit>(Groupbox1, name, {228, top - 20, 62, 22});
    if (!mask.isEmpty()) edit->SetEditMask(mask);
    return edit;
}

// Enter in the last edit returns to the first one; other keys, and Enter elsewhere, go to the
// common number field handler. Both pointers are captured by value, so the edits must live as long
// as these handlers can run.
void DistributionWindow::BindEnterCycle(std::initializer_list<MaskEdit*> edits, MaskEdit* last, MaskEdit* first) {
    for (MaskEdit* edit : edits) {
        edit->OnClick = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnKeyDown = [this, last, first](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            if (key == VK_RETURN && Sender == last) {
                // Consumed even when the first edit cannot take the focus, in which case the focus
                // stays where it is.
                key = 0;
                if (first->isVisible() && first->isEnabled()) first->SetFocus();
                return;
            }
            NumberEditKeyDown(Sender, key, shift);
        };
    }
}

void DistributionWindow::FormCreate() {
    TopicForm::FormCreate();
    // StoreGraphValues writes through these pointers without a test, so it may run only between
    // this point and FormClose.
    DensityList = std::make_unique<QStringList>();
    DistributionList = std::make_unique<QStringList>();
    DrawPenPreview(*Image2, 1);
    Canvas& swatch = Image1->Canvas();
    swatch.Brush.SetColor(FillColours[static_cast<std::size_t>(dv_.FillEntry)]);
    // One pixel beyond each side, so that no unpainted edge remains around the swatch.
    swatch.FillRect(-1, -1, Image1->Width() + 1, Image1->Height() + 1);
}

void DistributionWindow::FormClose(CloseAction& action) {
    DensityList.reset();
    DistributionList.reset();
    TopicForm::FormClose(action);
}

// Stops at the first empty edit, so several gaps give one message. An edit holding nothing but
// blanks counts as empty.
bool DistributionWindow::InputMissing(std::initializer_list<MaskEdit*> edits) const {
    for (MaskEdit* edit : edits) {
        if (StripBlanks(edit->Text()).isEmpty()) {
            ShowCatalogueMessage(kMessageMissing, {}, MsgDlgType::Warning);
            return true;
        }
    }
    return false;
}

void DistributionWindow::StoreGraphValues(const std::vector<long double>& P, const std::vector<long double>& F) {
    *DensityList = ValueTexts(P);
    *DistributionList = ValueTexts(F);
}

void DistributionWindow::Btn_BerechnenClick(QObject*) {
    // Calculated tells the graph handler whether the computation succeeded, as a click handler has
    // no return value. An empty result from Compute turns it back to false.
    Calculated = true;
    const std::optional<std::vector<long double>> F = Compute();
    if (!F) {
        Calculated = false;
        return;
    }
    // Set when the call comes from a graph button: the computation is wanted then, but not the
    // results window.
    if (*dv_.GraphFlag) return;
    // The results window gets each value back from its text.
    std::vector<long double> values;
    for (const QString& text : ValueTexts(*F)) values.push_back(StrToFloat(text));
    ShowDistributionResults(dv_.ResultsCaption ? QString::fromUtf16(dv_.ResultsCaption) : QString(), values);
}

void DistributionWindow::Btn_Graph_VertClick(QObject* Sender) {
    *dv_.GraphFlag = 1;
    Btn_BerechnenClick(Sender);
    // Either failure takes the flag back before leaving; if it stayed set, the next Calculate
    // would show no results.
    if (!Calculated || GraphRefused()) {
        *dv_.GraphFlag = 0;
        return;
    }
    // Decides the graph by the button passed as Sender, so the examples must pass one of the two
    // buttons and not their menu item.
    ShowDensity = Sender == Btn_Graph_Vert ? 1 : 0;
    *dv_.BarShift = -0.5;
    // The text switch does not count here: with neither bars nor contour there would be no figure,
    // so the bars go on.
    if (!Chb_Balken->Checked() && !Chb_Linie->Checked()) Chb_Balken->SetChecked(true);
    GraphHandOff handOff;
    handOff.Flag = dv_.GraphFlag;
    handOff.FormulaListMode = 0;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
    // Reset after the graph call returns, so the next plain calculation starts with the flag and
    // the density choice cleared.
    ShowDensity = 0;
    *dv_.GraphFlag = 0;
}

void DistributionWindow::Beispiell11Click(QObject* Sender) {
    auto* item = qobject_cast<MenuItem*>(Sender);
    // A sender that is no menu item gives an empty caption and so ends in the plain calculation
    // below.
    const QString caption = item ? item->Caption() : QString();
    RunGraphicExample(Sender, true, [this, caption, Sender] {
        Chb_Text->SetChecked(true);
        FillExample();
        // Compared with the whole caption including the ampersand. A changed wording in dv_
        // without the same change here would send the example to Calculate and open no graph.
        if (caption == QStringLiteral("Example &Density")) Btn_Graph_VertClick(Btn_Graph_Vert);
        else if (caption == QStringLiteral("Example D&istribution")) Btn_Graph_VertClick(Btn_Graph_Dichte);
        else Btn_BerechnenClick(Sender);
        FocusTopPanel();
    });
}

}  // namespace kv
