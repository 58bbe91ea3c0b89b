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

class TextDocumentWindow;

// The file types of the open and save dialogs, and the extension a typed name gets.
inline constexpr char16_t kDocumentFilter[] = u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
inline constexpr char16_t kDocumentExtension[] = u"txt";

// The current folder at program start; the help file lies below it.
inline constinit QString BaseFolder{};

class TextEditorWindow : public Form {
public:
    explicit TextEditorWindow(QWidget* parent = nullptr);
    ~TextEditorWindow() override;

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
    std::vector<TextDocumentWindow*> Documents() const;
    TextDocumentWindow* ActiveDocument() const;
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
    TextDocumentWindow* NewDocument();
    void AfterDocumentGone();
    void ShowMenuOf(TextDocumentWindow* document);

    QMdiArea* mdiArea_;
    QMenuBar* documentMenu_;       // carries the active document's menus
    TextDocumentWindow* menuOwner_ = nullptr;  // whose menus documentMenu_ shows
};

inline constinit TextEditorWindow* gTextEditorWindow = nullptr;

}  // namespace texteditor
}  // namespace kv
