// Frame window of the text editor.
#include "texteditor/TextEditorWindow.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "texteditor/TextDocumentWindow.h"

namespace kv::texteditor {

namespace {

// The document window that holds a widget, or nullptr.
TextDocumentWindow* DocumentOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* document = dynamic_cast<TextDocumentWindow*>(w)) return document;
    }
    return nullptr;
}

// The small picture in a document window's title bar: a page with lines of text.
QIcon DocumentIcon() {
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 0, 11, 15);
    painter.setPen(QColor(0, 0, 160));
    for (int y = 3; y <= 12; y += 3) painter.drawLine(4, y, 11, y);
    return QIcon(page);
}

}  // namespace

TextEditorWindow::TextEditorWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Kalvoria Text editor"));
    SetBounds(0, 0, 568, 451);
    SetPosition(FormPosition::ScreenCenter);
    HelpContext = 13100;
    KeyPreview = true;

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Datei1 = Make<MenuItem>(MainMenu1, "Datei1", {}, QStringLiteral("&File"));
    Neu1 = Make<MenuItem>(Datei1, "Neu1", {}, QStringLiteral("&New"));
    Oeffnen1 = Make<MenuItem>(Datei1, "Oeffnen1", {}, QStringLiteral("Open"));
    N1 = Make<MenuItem>(Datei1, "N1", {}, QStringLiteral("-"));
    Beenden1 = Make<MenuItem>(Datei1, "Beenden1", {}, QStringLiteral("Exit"));
    OpenDialog1 = Make<OpenDialog>(this, "OpenDialog1");
    Neu1->OnClick = [this](QObject* Sender) { Neu1Click(Sender); };
    Oeffnen1->OnClick = [this](QObject* Sender) { Oeffnen1Click(Sender); };
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };

    mdiArea_ = new QMdiArea(Client());
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    SetControlAlign(mdiArea_, Align::Client);
    mdiArea_->show();
    documentMenu_ = new QMenuBar(this);
    documentMenu_->setObjectName(QStringLiteral("DocumentMenu"));
    documentMenu_->setNativeMenuBar(false);
    documentMenu_->hide();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (TextDocumentWindow* document = window ? DocumentOf(window->widget()) : nullptr) ShowMenuOf(document);
    });
}

// The documents go before the frame, which their last signals still reach.
TextEditorWindow::~TextEditorWindow() {
    disconnect(mdiArea_, nullptr, this, nullptr);
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (window->widget() != nullptr) disconnect(window->widget(), nullptr, this, nullptr);
    }
    delete mdiArea_;
}

void TextEditorWindow::FormCreate() {
    BaseFolder = QDir::currentPath();
    const QString helpFile = BaseFolder + QStringLiteral("/Help/KVHelp.hlp");
    HelpSystem::SetHelpFile(helpFile);
    if (Application* app = App()) app->HelpFile = helpFile;
}

void TextEditorWindow::FormShow() { Neu1Click(this); }

void TextEditorWindow::Neu1Click(QObject*) { NewDocument(); }

void TextEditorWindow::Oeffnen1Click(QObject*) {
    OpenDialog1->Filter = QString::fromUtf16(kDocumentFilter);
    OpenDialog1->DefaultExt = QString::fromUtf16(kDocumentExtension);
    if (!OpenDialog1->Execute()) return;
    NewDocument()->LoadDocument(OpenDialog1->FileName);
}

void TextEditorWindow::Beenden1Click(QObject*) { Close(); }

TextDocumentWindow* TextEditorWindow::NewDocument() {
    auto* document = new TextDocumentWindow();
    document->RunCreate();
    const std::size_t earlier = Documents().size();
    QMdiSubWindow* window = mdiArea_->addSubWindow(document);
    window->resize(446, 370);
    // Each new window sits one title bar lower and further right than the one
    // before, so that every title stays in sight; after ten it starts again.
    const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int place = static_cast<int>(earlier % 10);
    window->move(place * step, place * step);
    window->setWindowIcon(DocumentIcon());
    connect(document, &QObject::destroyed, this, [this, document] {
        if (menuOwner_ == document) menuOwner_ = nullptr;
        QTimer::singleShot(0, this, [this] { AfterDocumentGone(); });
    });
    window->show();
    mdiArea_->setActiveSubWindow(window);
    ShowMenuOf(document);
    return document;
}

// The documents' windows outlive nothing: one whose document was freed
// directly goes too. The menu is then chosen afresh.
void TextEditorWindow::AfterDocumentGone() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (window->widget() == nullptr) delete window;
    }
    if (menuOwner_ != nullptr) return;
    TextDocumentWindow* next = ActiveDocument();
    if (next == nullptr && !Documents().empty()) next = Documents().back();
    ShowMenuOf(next);
}

std::vector<TextDocumentWindow*> TextEditorWindow::Documents() const {
    std::vector<TextDocumentWindow*> documents;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (TextDocumentWindow* document = DocumentOf(window->widget())) documents.push_back(document);
    }
    return documents;
}

TextDocumentWindow* TextEditorWindow::ActiveDocument() const {
    QMdiSubWindow* window = mdiArea_->currentSubWindow();
    return window ? DocumentOf(window->widget()) : nullptr;
}

QMenuBar* TextEditorWindow::ShownMenu() const { return Menu(); }

void TextEditorWindow::TileDocuments() { mdiArea_->tileSubWindows(); }

void TextEditorWindow::CascadeDocuments() { mdiArea_->cascadeSubWindows(); }

// The active document's menus take the place of the frame's own menu.
void TextEditorWindow::ShowMenuOf(TextDocumentWindow* document) {
    menuOwner_ = document;
    documentMenu_->clear();
    if (document != nullptr) {
        for (QAction* action : document->MainMenu1->actions()) documentMenu_->addAction(action);
        MainMenu1->hide();
        documentMenu_->show();
        SetMenu(documentMenu_);
    } else {
        documentMenu_->hide();
        MainMenu1->show();
        SetMenu(MainMenu1);
    }
}

// Closing the frame asks each document first, the front one first; one
// Cancel keeps the frame and every document open.
bool TextEditorWindow::FormCloseQuery() {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if (TextDocumentWindow* document = DocumentOf((*window)->widget()); document && !document->FormCloseQuery()) return false;
    }
    return true;
}

// Keys typed in a document window belong to that window's key handler.
void TextEditorWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    if (TextDocumentWindow* document = DocumentOf(QApplication::focusWidget())) {
        document->FormKeyDown(key, shift);
        return;
    }
    if (key == VK_ESCAPE) Close();
}

}  // namespace kv::texteditor
