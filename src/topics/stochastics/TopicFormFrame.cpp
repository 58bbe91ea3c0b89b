// The stochastics and algebra topic frame: menus, form events and the shared
// handlers.
#include "topics/stochastics/TopicFormFrame.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/window/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr std::uint16_t kEscape = 27;
constexpr std::uint16_t kEnter = 13;

QStringList NamesOf(const char16_t* names) {
    if (!names) return {};
    return QString::fromUtf16(names).split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

NumberInput ReadNumberText(const QString& text) {
    const QString stripped = StripBlanks(text);
    if (stripped.isEmpty()) return {NumberInputState::Missing, 0};
    long double value = 0;
    if (!TryStrToFloat(stripped, value)) return {NumberInputState::Invalid, 0};
    const double d = static_cast<double>(value);
    if (!std::isfinite(d)) return {NumberInputState::Invalid, 0};
    return {NumberInputState::Valid, d};
}

TopicForm::TopicForm(QWidget* parent, const TopicWindowValues& values) : Form(parent), values_(values) {
    HelpContext = values_.HelpContext;
    KeyPreview = true;
    SetCaption(QString::fromUtf16(values_.Caption));
    SetPosition(FormPosition::ScreenCenter);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetColor(kTopicFaceColor);
}

void TopicForm::BuildStandardMenu(const TopicMenuOptions& options) {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    if (options.CloseItem) {
        Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
        Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    }
    if (options.AddMenus) options.AddMenus(MainMenu1);
    if (options.Examples) {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, options.ExamplesCaption);
        BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, options.ExamplesIICaption);
        if (options.GraphLayouts) {
            static constexpr const char* kLayoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31",
                                                           "GraphLayout41"};
            for (int k = 0; k < 4; ++k) {
                MenuItem* item = Make<MenuItem>(BeispieleII1, kLayoutNames[k], {},
                                                QStringLiteral("Graph - Layout &") + QChar(u'1' + k));
                item->OnClick = [this](QObject* Sender) { GraphLayout11Click(Sender); };
                GraphLayouts[static_cast<std::size_t>(k)] = item;
                graphicExampleItems_.push_back(item);
            }
        }
        if (options.AddExamples) options.AddExamples(Beispiele1, BeispieleII1);
    }

    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    if (options.AddPrintItems) options.AddPrintItems(Drucken1);
    for (const PrintCommand& command : values_.Print) {
        MenuItem* item = Make<MenuItem>(Drucken1, command.Name, {}, QString::fromUtf16(command.Caption));
        item->OnClick = [this](QObject* Sender) { PrintCommandClick(Sender); };
        // A kind the report form cannot print yet stays disabled.
        item->SetEnabled(ReportKindBuilt(command));
        PrintItems.push_back(item);
    }
    if (!values_.Print.empty() || options.AddPrintItems) N2 = Make<MenuItem>(Drucken1, "N2", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    Fensterausdrucken1 = Make<MenuItem>(Drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

void TopicForm::AddGraphicExampleItems(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) graphicExampleItems_.push_back(item);
}

bool TopicForm::IsGraphicExampleSender(const QObject* Sender) const {
    return Sender && std::find(graphicExampleItems_.begin(), graphicExampleItems_.end(), Sender) !=
                         graphicExampleItems_.end();
}

void TopicForm::BindNumberEdits(std::initializer_list<MaskEdit*> edits) {
    for (MaskEdit* edit : edits) {
        if (!edit) continue;
        edit->OnClick = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnEnter = [this](QObject* Sender) { NumberEditClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { NumberEditExit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    }
}

void TopicForm::BindCloseButton(QWidget* button) {
    if (auto* b = qobject_cast<Button*>(button)) b->OnClick = [this](QObject* Sender) { Btn_FertigClick(Sender); };
}

void TopicForm::BindHelpPicture(Image* image) {
    if (image) image->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

void TopicForm::BuildTopAndBottomPanels(Panel*& top, Panel*& bottom, int width, int topHeight, int bottomHeight) {
    SetClientSize(width, topHeight + bottomHeight);
    top = Make<Panel>(this, "Pan_Oben", {0, 0, width, topHeight});
    top->SetBevelOuter(BevelCut::None);
    top->SetColor(kTopicFaceColor);
    bottom = Make<Panel>(this, "Pan_Unten", {0, topHeight, width, bottomHeight});
    bottom->SetBevelOuter(BevelCut::None);
    bottom->SetColor(kTopicFaceColor);
    bottom->SetAlign(Align::Bottom);
    top->SetAlign(Align::Client);
}

void TopicForm::BuildBottomButtons(Panel* panel, int width, BitBtn*& calculate, BitBtn** graph, BitBtn*& close,
                                   Image*& help) {
    calculate = Make<BitBtn>(panel, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    if (graph) *graph = Make<BitBtn>(panel, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    close = Make<BitBtn>(panel, "Btn_Fertig", {width - 150, 10, 110, 28}, QStringLiteral("Cl&ose"));
    close->SetModalResult(mrCancel);
    help = Make<Image>(panel, "Image3", {width - 32, 13, 22, 22});
    help->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*help);
    BindHelpPicture(help);
}

// --- form events ------------------------------------------------------------------------------

void TopicForm::FormCreate() {
    if (values_.LayoutNames)
        LayoutTopicForm(this, values_.LayoutMode, values_.LayoutShift, values_.LayoutExtra,
                        NamesOf(values_.LayoutNames));
    if (values_.StyleIndex >= 0) {
        GraphStyleIndex = static_cast<std::uint8_t>(values_.StyleIndex);
        SaveTopicStyle();
    }
    if (values_.StatusWritten == TopicStatusMoment::FormCreate) WriteStatusText();
    EnableGraphLayouts();
}

void TopicForm::EnableGraphLayouts() {
    // The layouts run through the layout table, which finds a window's items
    // through its form variable: a window it does not list keeps them disabled.
    if (!GraphLayouts[0]) return;
    bool listed = false;
    for (const GraphLayoutTopic& topic : GraphLayoutTopics()) {
        if (topic.items && topic.items()[0] == GraphLayouts[0]) listed = true;
    }
    for (MenuItem* item : GraphLayouts) item->SetEnabled(listed);
}

void TopicForm::FormActivate() {
    FocusTopPanel();
    Busy = false;
    AbortRequested = false;
    if (values_.StatusWritten == TopicStatusMoment::FormActivate) WriteStatusText();
}

void TopicForm::FocusTopPanel() {
    if (!values_.FocusPanel) return;
    if (auto* panel = findChild<QWidget*>(QString::fromLatin1(values_.FocusPanel))) {
        if (panel->isVisible() && panel->isEnabled()) panel->setFocus(Qt::OtherFocusReason);
    }
}

void TopicForm::FormPaint() {
    if (values_.StatusWritten == TopicStatusMoment::FormPaint) WriteStatusText();
}

void TopicForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TopicForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (values_.HasBusy) {
        AbortRequested = true;
        SetScreenCursor(CursorShape::Default);
    }
    if (key == kEscape && !Busy) {
        key = 0;
        Close();
    }
}

void TopicForm::WriteStatusText() const {
    if (values_.StatusText) ShowTopicStatus(QString::fromUtf16(values_.StatusText));
}

// --- commands ---------------------------------------------------------------------------------

void TopicForm::Beenden1Click(QObject* Sender) {
    (void)Sender;
    AbortRequested = true;
    // A running calculation only stops: the window closes once it is idle.
    if (!Busy) Close();
}

void TopicForm::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    AbortRequested = true;
    SetScreenCursor(CursorShape::Default);
    if (!Busy) Close();
}

void TopicForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    HelpSystem::ShowContext(values_.HelpContext);
}

void TopicForm::PrintCommandClick(QObject* Sender) {
    if (Busy) return;
    for (std::size_t k = 0; k < PrintItems.size() && k < values_.Print.size(); ++k) {
        if (PrintItems[k] != Sender) continue;
        PreviewPrintCommand(values_.Print[k]);
        return;
    }
}

void TopicForm::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void TopicForm::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void TopicForm::GraphLayout11Click(QObject* Sender) {
    if (Busy) return;
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
}

void TopicForm::RunNumericExample(const std::function<void()>& fill) {
    if (Busy) return;
    fill();
    FocusTopPanel();
}

void TopicForm::RunGraphicExample(QObject* Sender, bool showText, const std::function<void()>& run) {
    if (Busy) return;
    ApplyExampleColours(Sender);
    ExampleRunning = 1;
    if (showText) GraphShowText = 1;
    run();
    ExampleRunning = 0;
    RestoreTopicStyle();
}

// --- number inputs ----------------------------------------------------------------------------

void TopicForm::NumberEditClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void TopicForm::NumberEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void TopicForm::NumberEditKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    auto* from = qobject_cast<QWidget*>(Sender);
    if (key != kEnter || !from) return;
    key = 0;
    SelectNext(from);
}

// --- long calculations ----------------------------------------------------------------------

bool TopicForm::AbortPolled() {
    ProcessMessages();
    return AbortRequested;
}

TopicForm::BusyScope::BusyScope(TopicForm& form, bool hourGlass) : form_(form) {
    form_.Busy = true;
    form_.AbortRequested = false;
    if (hourGlass) SetScreenCursor(CursorShape::HourGlass);
}

TopicForm::BusyScope::~BusyScope() {
    form_.Busy = false;
    SetScreenCursor(CursorShape::Default);
}

}  // namespace kv
