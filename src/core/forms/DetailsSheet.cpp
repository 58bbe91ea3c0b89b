#include "core/forms/DetailsSheet.h"

#include <QFont>

#include "core/forms/WindowCapture.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEscape = 27;
constexpr int kBottomHeight = 55;

}  // namespace

DetailsSheet::DetailsSheet(QWidget* parent, const QString& name, const QString& caption, int width, int topHeight)
    : Form(parent) {
    setObjectName(name);
    SetCaption(caption);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    Ausdrucken1 = Make<MenuItem>(Drucken12, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    N1 = Make<MenuItem>(Drucken12, "N1", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject* s) { InZwischenablagekopieren1Click(s); };
    Fensterausdrucken1->OnClick = [this](QObject* s) { Fensterausdrucken1Click(s); };
    // Sized once the menu bar stands: the window then grows by the bar's
    // height, and the client area below it holds both panels whole.
    SetClientSize(width, topHeight + kBottomHeight);

    QWidget* c = Client();
    Pan_Oben = Make<Panel>(c, "Pan_Oben", {0, 0, width, topHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    QFont bold = Pan_Oben->font();
    bold.setFamily(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(11);
    bold.setBold(true);
    Pan_Oben->setFont(bold);
    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, topHeight, width, kBottomHeight});
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {(width - 110) / 2, 14, 110, 25}, QStringLiteral("&OK"));
    Btn_Fertig->SetModalResult(mrOk);
}

void DetailsSheet::BracketColumn(QWidget* parent, int x, int top, bool left) {
    static constexpr char16_t kLeft[] = u"\u23A1\u23A2\u23A3", kRight[] = u"\u23A4\u23A5\u23A6";
    for (int r = 0; r < 3; ++r) {
        Label* piece = Make<Label>(parent, "", {x, top + 24 * r - 4, 8, 24}, QString(QChar((left ? kLeft : kRight)[r])));
        QFont f = piece->font();
        f.setPixelSize(24);
        f.setBold(false);
        piece->setFont(f);
        piece->SetAutoSize(false);
        piece->setGeometry(x, top + 24 * r - 4, 8, 24);
    }
}

void DetailsSheet::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    key = 0;
    Close();
}

void DetailsSheet::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

void DetailsSheet::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void DetailsSheet::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

}  // namespace kv
