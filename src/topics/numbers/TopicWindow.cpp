#include "topics/numbers/TopicWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/TopicStatus.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

TopicWindow::TopicWindow(QWidget* parent, int helpContext, const char16_t* statusText)
    : Form(parent), statusText_(QString::fromUtf16(statusText)) {
    SetUpTopicWindow(*this, helpContext);
}

void TopicWindow::BuildStandardMenu(const std::function<void()>& afterClose) {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    if (afterClose) afterClose();
    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };
}

void TopicWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

void TopicWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(HelpContext);
}

void TopicWindow::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void TopicWindow::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void TopicWindow::WriteStatusText() const {
    ShowTopicStatus(statusText_);
}

void TopicWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != 27) return;
    key = 0;
    Close();
}

void TopicWindow::FormClose(CloseAction& action) { action = CloseAction::Free; }

}  // namespace kv
