// Frame window of the text editor: holds the document windows and shows the
// active one's menu; while no document is open it shows its own small menu.
#pragma once
#include <QString>
#include <vector>

#include "platform/ui/Form.h"

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;

namespace kv {

class MainMenu;
class MenuItem;
class OpenDialog;

namespace texteditor {

class TForm2;

// The file types of the open and save dialogs, and the extension a typed name gets.
inline constexpr char16_t kDocumentFilter[] = u"Text Files (*.txt)|*.txt|Alle Files(*.*)|*.*";
inline constexpr char16_t kDocumentExtension[] = u"txt";

// The current folder at program start; the help file lies below it.
inline constinit QString BaseFolder{};

class TForm1 : public Form {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    MainMenu* MainMenu1;
    MenuItem* Datei1;
    MenuItem* Neu1;
    MenuItem* Oeffnen1;
    MenuItem* N1;
    MenuItem* Beenden1;
    OpenDialog* OpenDialog1;

    void Neu1Click(QObject* Sender);
    void Oeffnen1Click(QObject* Sender);
    void Beenden1Click(QObject* Sender);

    // The document windows, oldest first, and the active one (nullptr: none).
    std::vector<TForm2*> Documents() const;
    TForm2* ActiveDocument() const;
    // The menu bar shown now: the active document's menus, or the frame's own.
    QMenuBar* ShownMenu() const;
    void TileDocuments();
    void CascadeDocuments();

protected:
    void FormCreate() override;
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    TForm2* NewDocument();
    void AfterDocumentGone();
    void ShowMenuOf(TForm2* document);

    QMdiArea* mdiArea_;
    QMenuBar* documentMenu_;       // carries the active document's menus
    TForm2* menuOwner_ = nullptr;  // whose menus documentMenu_ shows
};

inline constinit TForm1* Form1 = nullptr;

}  // namespace texteditor
}  // namespace kv
