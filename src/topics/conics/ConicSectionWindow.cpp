// The parts the two conic-section topic windows share.
#include "topics/conics/ConicSectionWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Make.h"
#include "topics/conics/ConicWindowParts.h"

namespace kv {

namespace {

constexpr int kEscape = 27;
constexpr int kF1 = 112;
constexpr int kEnter = 13;

}  // namespace

// The pages are created in the order 1, 2, 5, 3, 4, 6, so a page's index does not follow the
// number in its name. CaptionPages lists them in the same order. Until it runs, each page shows
// its object name as caption.
void ConicSectionWindow::BuildPages(QWidget* top, int clientWidth) {
    PageControl1 = Make<PageControl>(top, "PageControl1", {4, 2, clientWidth - 8, 26});
    const std::pair<TabSheet**, const char*> pages[] = {{&TabSheet1, "TabSheet1"}, {&TabSheet2, "TabSheet2"},
                                                        {&TabSheet5, "TabSheet5"}, {&TabSheet3, "TabSheet3"},
                                                        {&TabSheet4, "TabSheet4"}, {&TabSheet6, "TabSheet6"}};
    for (const auto& [page, name] : pages) *page = Make<TabSheet>(PageControl1, name, {}, QString::fromLatin1(name));
}

void ConicSectionWindow::BuildExamplesMenu(const char* const (&names)[12], const char16_t* const (&captions)[12],
                                           int separatorEvery, const QString& examplesIICaption) {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    for (int k = 0; k < 12; ++k) {
        // No separator stands before the first example. With separatorEvery 4, lines come before k
        // = 4 and k = 8 and are named N1 and N2.
        if (k > 0 && k % separatorEvery == 0)
            Make<MenuItem>(Beispiele1, QStringLiteral("N%1").arg(k / separatorEvery).toLatin1().constData(), {},
                           QStringLiteral("-"));
        Examples[k] = Make<MenuItem>(Beispiele1, names[k], {}, QString::fromUtf16(captions[k]));
    }
    // The tied members must stand in the order Items() delivers them. They are all MenuItem
    // pointers, so a swapped pair would still compile and only show up as a wrong command.
    std::tie(BeispieleII1, GraphLayout11, GraphLayout21, GraphLayout31, GraphLayout41, Drucken, Drucken1,
             InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1) =
        AddConicMenuTail(*this, MainMenu1, examplesIICaption, [this](QObject* Sender) { Hilfe1Click(Sender); })
            .Items();
}

void ConicSectionWindow::BuildButtons(QWidget* bottom, const QString& closeCaption) {
    Btn_Graph = Make<BitBtn>(bottom, "Btn_Graph", {8, 12, 110, 28}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(bottom, "Btn_Berechnen", {126, 12, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(bottom, "Btn_Fertig", {600, 12, 110, 28}, closeCaption);
    // The modal result ends a modal showing of the window; BindCommonHandlers gives this button no
    // click handler.
    Btn_Fertig->SetModalResult(mrCancel);
    Image7 = Make<Image>(bottom, "Image7", {720, 15, 22, 22});
    DrawTopicHelpGlyph(*Image7);
}

// Runs only after the pages, menu, buttons and edits exist, because it dereferences them without a
// check. The handlers go through the virtual methods, so the derived window's versions answer.
// wrapsToFirst may be null; then Enter moves to the next child from every edit.
void ConicSectionWindow::BindCommonHandlers(MaskEdit* wrapsToFirst) {
    for (MaskEdit* edit : Edits()) {
        // The handler works on Sender alone, so leaving one edit realigns that edit and not its
        // neighbours.
        edit->OnExit = [](QObject* Sender) {
            if (auto* e = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({e});
        };
        edit->OnKeyDown = [this, wrapsToFirst](QObject* Sender, std::uint16_t& Key, ShiftState) {
            if (Key != kEnter) return;
            if (wrapsToFirst && Sender == wrapsToFirst) Ed_A->setFocus(Qt::TabFocusReason);
            else focusNextChild();
        };
    }
    PageControl1->OnChange = [this](QObject* Sender) { PageControl1Change(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Image7->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    Beenden1->OnClick = [this](QObject*) { Close(); };
    for (MenuItem* item : Examples) item->OnClick = [this](QObject* Sender) { ExampleClick(Sender); };
}

// The display images must exist before this runs. With no graph mode the conic-section style
// applies; otherwise the pair whose mode matches decides, the last one if a mode is listed twice.
// A mode without a pair leaves GraphStyleIndex as it was.
void ConicSectionWindow::StartFormCreate(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> styles) {
    LayoutTopicForm(this, 0, 0, 0, {});
    if (GraphMode == kModeNone) GraphStyleIndex = kStyleConicSections;
    for (const auto& [mode, style] : styles)
        if (GraphMode == mode) GraphStyleIndex = style;
    // Saved only after the style index is chosen, since the menu's layout commands call
    // RestoreTopicStyle later.
    SaveTopicStyle();
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    DrawPenPreview(*Image3, 3);
}

void ConicSectionWindow::CaptionPages(const std::array<const char16_t*, 6>& captions) {
    // The same order as in BuildPages; captions[2] therefore belongs to TabSheet5, not to
    // TabSheet3.
    const std::array<TabSheet*, 6> pages{TabSheet1, TabSheet2, TabSheet5, TabSheet3, TabSheet4, TabSheet6};
    for (std::size_t k = 0; k < pages.size(); ++k) pages[k]->SetCaption(QString::fromUtf16(captions[k]));
}

void ConicSectionWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // The help handler gets the window itself as Sender here, not a menu item or image, so an
    // override must not rely on the sender's type.
    if (key == kF1) Hilfe1Click(this);
    if (key == kEscape) Close();
}

}  // namespace kv
