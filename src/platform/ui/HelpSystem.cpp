#include "platform/ui/HelpSystem.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/FramePlacement.h"
#include "platform/ui/InputFilter.h"

namespace kv {

namespace {

// The largest help page searched: far beyond the program's own pages.
constexpr qint64 kMaxHelpPageBytes = 4 * 1024 * 1024;
// The narrowest the help window gets to stand beside the window that asked:
// the pictures of windows on the pages, at most 560 pixels wide, still show
// whole beside the page's scroll bar.
constexpr int kNarrowestHelpFrame = 640;
struct HelpState {
    QString helpFile;
    HelpHook hook;
    std::uint32_t requests = 0;
};

HelpState& State() {
    static HelpState state;
    return state;
}

// The title of a help page: its <title>, else its first heading, else the
// file's name.
QString HelpPageTitle(const QString& html, const QString& fileName) {
    for (const QString& pattern : {QStringLiteral("<title[^>]*>(.*?)</title>"), QStringLiteral("<h[1-6][^>]*>(.*?)</h[1-6]>")}) {
        const QRegularExpressionMatch m =
            QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption)
                .match(html);
        if (!m.hasMatch()) continue;
        const QString title = QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
        if (!title.isEmpty()) return title;
    }
    return fileName;
}

// The words a page names for its subject: the content of its
// <meta name="keywords" content="..."> tag (the attributes in either order,
// their values in double, single or no quotes), entities decoded; several
// such tags add up.
QString HelpPageKeywords(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<meta\\b((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        QStringLiteral("([^\\s=\"'/>]+)\\s*(?:=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+)))?"));
    QStringList keywords;
    for (auto tags = tag.globalMatch(html); tags.hasNext();) {
        QString name, content;
        const QString attributes = tags.next().captured(1);
        for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString value;
            for (int i = 2; i <= 4; ++i)
                if (m.capturedStart(i) >= 0) value = m.captured(i);
            if (m.captured(1).compare(QStringLiteral("name"), Qt::CaseInsensitive) == 0) name = value.trimmed();
            if (m.captured(1).compare(QStringLiteral("content"), Qt::CaseInsensitive) == 0) content = value;
        }
        if (name.compare(QStringLiteral("keywords"), Qt::CaseInsensitive) != 0) continue;
        const QString words = QTextDocumentFragment::fromHtml(content).toPlainText().simplified();
        if (!words.isEmpty()) keywords << words;
    }
    return keywords.join(QStringLiteral(", "));
}

// The text of the help window. A page a link leads to and a picture a page
// shows are read through the reading layer, as the pages are: a folder or a
// pipe in their place is refused unopened (the browser's own reader would
// wait on a pipe for ever). A page that cannot be read says so; a picture
// that cannot be read is left out.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() && source().isValid() ? source().resolved(name) : name;
        if (url.scheme() == QLatin1String("qrc") || url.scheme() == QLatin1String("data"))
            return QTextBrowser::loadResource(type, name);
        const bool picture = type == QTextDocument::ImageResource;
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.scheme().isEmpty() ? url.path() : QString();
        if (!path.isEmpty()) {
            try {
                return ReadFileBytes(path, picture ? kMaxPictureFileBytes : kMaxHelpPageBytes);
            } catch (const InOutError&) {
                // told below
            }
        }
        // Never a null value: the document would then open the file itself.
        if (picture || type == QTextDocument::StyleSheetResource) return QByteArray();
        return QStringLiteral("The help pages were not found.");
    }
};

// The widths of a window's frame around its client area; all zero while the
// window manager has not framed it yet.
QMargins FrameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// How a page stands to the words searched for.
struct PageMatch {
    bool found = false;     // every word is on the page
    bool byTitle = false;   // every word is in its title or its keywords
    int occurrences = 0;    // how often the words stand on the page, all together
};

PageMatch MatchPage(const QStringList& words, const QString& title, const QString& keywords, const QString& text) {
    const QString strong = title + u'\n' + keywords;
    const QString all = strong + u'\n' + text;
    PageMatch match{true, true, 0};
    for (const QString& w : words) {
        const qsizetype times = all.count(w, Qt::CaseInsensitive);
        if (times == 0) return {};
        match.occurrences += static_cast<int>(times);
        if (!strong.contains(w, Qt::CaseInsensitive)) match.byTitle = false;
    }
    return match;
}

// The help window: a window of its own that stays until the user closes it.
class HelpViewer : public QWidget {
public:
    HelpViewer() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("HelpViewer"));
        setWindowTitle(QStringLiteral("Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        // Wide enough for a page with a picture of a window, and never
        // larger than the screen it opens on.
        QSize size(780, 680);
        if (const QScreen* shown = screen()) {
            const QRect area = shown->availableGeometry();
            size = size.boundedTo(QSize(area.width() - 40, area.height() - 60));
        }
        resize(size);
        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        auto* back = new QPushButton(QStringLiteral("&Back"), this);
        search_ = new QLineEdit(this);
        search_->setPlaceholderText(QStringLiteral("Search"));
        auto* find = new QPushButton(QStringLiteral("&Find"), this);
        browser_ = new HelpBrowser(this);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        auto* bar = new QHBoxLayout;
        bar->addWidget(contents);
        bar->addWidget(back);
        bar->addWidget(search_, 1);
        bar->addWidget(find);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(browser_, 1);
        connect(contents, &QPushButton::clicked, this, [this] { ShowPage(QStringLiteral("index")); });
        connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(find, &QPushButton::clicked, this, [this] { Find(search_->text()); });
        connect(search_, &QLineEdit::returnPressed, this, [this] { Find(search_->text()); });
        // Esc closes the help, wherever the focus is in it.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, &QWidget::close);
    }

    // The window that asked for the help: a viewer not yet shown opens
    // beside it.
    void SetAsker(QWidget* asker) { asker_ = asker; }
    QWidget* Asker() const { return asker_; }

    void ShowPage(const QString& page, int context = -1) {
        const QString path = HelpSystem::PageFolder() + u'/' + page + QStringLiteral(".html");
        // Only a regular file is shown: the viewer would wait on a pipe.
        if (QFileInfo(path).isFile()) {
            browser_->setSource(QUrl::fromLocalFile(path));
        } else {
            browser_->setPlainText(context >= 0 ? NoHelpPageText(context)
                                                : QStringLiteral("The help pages were not found."));
        }
        Raise();
    }

    // Lists the topic pages that hold every word typed, as links named by
    // their titles: first the pages whose title or keywords hold every
    // word, then those whose text does; each group by how often the words
    // stand on the page, most first, then by title. Without a word to look
    // for it asks for one.
    void Find(const QString& keyword) {
        search_->setText(keyword);
        const QString word = keyword.simplified();
        if (word.isEmpty()) {
            browser_->setHtml(QStringLiteral("<h3>Search</h3><p>") + SearchPromptText() + QStringLiteral("</p>"));
            Raise();
            search_->setFocus(Qt::OtherFocusReason);
            return;
        }
        const QStringList words = word.split(u' ', Qt::SkipEmptyParts);
        struct Hit {
            QString title;
            QString path;
            PageMatch match;
        };
        std::vector<Hit> hits;
        const QDir folder(HelpSystem::PageFolder());
        for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
            if (name.compare(QStringLiteral("index.html"), Qt::CaseInsensitive) == 0) continue;   // the contents
            const Indexed* page = Index(folder.filePath(name));
            if (!page) continue;   // no page that can be read
            const PageMatch match = MatchPage(words, page->title, page->keywords, page->text);
            if (match.found) hits.push_back({page->title.isEmpty() ? name : page->title, folder.filePath(name), match});
        }
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.match.byTitle != b.match.byTitle) return a.match.byTitle;
            if (a.match.occurrences != b.match.occurrences) return a.match.occurrences > b.match.occurrences;
            return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
        });
        QString list = QStringLiteral("<h3>Pages with \"%1\"</h3><ul>").arg(word.toHtmlEscaped());
        for (const Hit& hit : hits) {
            list += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                        .arg(QUrl::fromLocalFile(hit.path).toString(), hit.title.toHtmlEscaped());
        }
        if (hits.empty()) list += QStringLiteral("<li>No page found.</li>");
        browser_->setHtml(list + QStringLiteral("</ul>"));
        Raise();
    }

    // A modal window blocks every window but itself and the windows that
    // stand on it. The viewer stays a window of its own (it is not closed
    // with the modal window) and only stands on the innermost modal window
    // while that runs, so that it takes the user's input; once no window is
    // modal it stands on none.
    void KeepUsable() {
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* wanted = modal && modal != this ? modal->window()->windowHandle() : nullptr;
        if (!windowHandle()) winId();   // makes the window
        QWindow* own = windowHandle();
        // A modal window that stands on the viewer itself cannot carry it:
        // each would stand on the other.
        for (const QWindow* w = wanted; w; w = w->transientParent()) {
            if (w != own) continue;
            wanted = nullptr;
            break;
        }
        if (!own || own->transientParent() == wanted) return;
        own->setTransientParent(wanted);
        // A modal window that goes while another one still runs leaves the
        // viewer standing on nothing: it then stands on the one that runs.
        disconnect(standsOn_);
        if (wanted) {
            standsOn_ = connect(wanted, &QObject::destroyed, this, [this] {
                QMetaObject::invokeMethod(this, [this] { KeepUsable(); }, Qt::QueuedConnection);
            });
        }
    }

protected:
    bool event(QEvent* event) override {
        // A window shown modal after the viewer: the viewer stands on it.
        if (event->type() == QEvent::WindowBlocked) KeepUsable();
        return QWidget::event(event);
    }

private:
    // A page's title, keywords and the text a reader sees, kept while the
    // file stays as it was: a search reads each page once.
    struct Indexed {
        QDateTime modified;
        qint64 size = 0;
        QString title, keywords, text;
    };
    const Indexed* Index(const QString& path) {
        const QFileInfo info(path);
        const auto it = index_.find(path);
        if (it != index_.end() && it->second.modified == info.lastModified() && it->second.size == info.size())
            return &it->second;
        QString html;
        try {
            html = QString::fromUtf8(ReadFileBytes(path, kMaxHelpPageBytes));
        } catch (const InOutError&) {
            index_.erase(path);
            return nullptr;
        }
        Indexed& page = index_[path];
        page = {info.lastModified(), info.size(), HelpPageTitle(html, QString()), HelpPageKeywords(html),
                QTextDocumentFragment::fromHtml(html).toPlainText()};
        return &page;
    }
    std::map<QString, Indexed> index_;

    // A viewer not yet shown opens beside the window that asked, whole on
    // that window's screen; without one, in the middle of the screen.
    void Place() {
        QWidget* asker = asker_ && asker_->isVisible() ? asker_->window() : nullptr;
        const QScreen* shown = asker && asker->screen() ? asker->screen() : QGuiApplication::primaryScreen();
        if (!shown) return;
        const QRect area = shown->availableGeometry();
        // Until the window manager has framed the viewer, the asking
        // window's frame stands in for its frame.
        QMargins margins = FrameMarginsOf(*this);
        if (margins.isNull() && asker) margins = FrameMarginsOf(*asker);
        const QSize room(area.width() - margins.left() - margins.right(),
                         area.height() - margins.top() - margins.bottom());
        if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
        const QSize frame = size().grownBy(margins);
        if (!asker) {
            move(FramePositionInside(area.center() - QPoint(frame.width() / 2, frame.height() / 2), frame, area));
            return;
        }
        const QRect placed = HelpWindowFrame(asker->frameGeometry(), frame, kNarrowestHelpFrame, area);
        if (placed.width() < frame.width()) resize(placed.width() - margins.left() - margins.right(), height());
        PlaceFrameOnScreen(*this, placed.topLeft(), *asker);
    }

    void Raise() {
        // Placed before its window is made, so that the position set is that
        // of the frame the window manager puts around it.
        if (!isVisible()) Place();
        KeepUsable();
        show();
        raise();
        activateWindow();
    }
    QTextBrowser* browser_;
    QLineEdit* search_;
    QPointer<QWidget> asker_;
    QMetaObject::Connection standsOn_;
};

bool IsViewer(const QWidget* window) { return dynamic_cast<const HelpViewer*>(window) != nullptr; }

// The window the user asked for help in: the active window, else the modal
// one, else the main window.
QWidget* AskingWindow() {
    if (QWidget* active = QApplication::activeWindow(); active && !IsViewer(active)) return active;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !IsViewer(modal)) return modal;
    if (App() && App()->MainForm && App()->MainForm->isVisible()) return App()->MainForm;
    return nullptr;
}

HelpViewer* Viewer() {
    static QPointer<HelpViewer> viewer;
    if (!viewer) viewer = new HelpViewer;
    viewer->SetAsker(AskingWindow());
    return viewer;
}

void Request(HelpRequest request) {
    ++State().requests;
    request.HelpFile = HelpSystem::HelpFile();
    if (State().hook) return State().hook(request);
    switch (request.What) {
    case HelpRequest::Kind::Context: Viewer()->ShowPage(IntToStr(request.Context), request.Context); break;
    case HelpRequest::Kind::Contents: Viewer()->ShowPage(QStringLiteral("index")); break;
    case HelpRequest::Kind::Search: Viewer()->Find(request.Keyword); break;
    }
}

// The name of the property that holds a dialog's help context.
constexpr char kDialogHelpContext[] = "HelpContext";
}  // namespace

QWidget* DialogParent() {
    QWidget* active = QApplication::activeWindow();
    if (auto* viewer = dynamic_cast<HelpViewer*>(active)) {
        if (QWidget* asker = viewer->Asker(); asker && asker->isVisible()) return asker->window();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != viewer) return modal;
        if (App() && App()->MainForm && App()->MainForm->isVisible()) return App()->MainForm;
        return nullptr;
    }
    // A dialog of the toolkit's running modally (a file dialog that asks a
    // question) has the box over it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !dynamic_cast<Form*>(modal)) return modal;
    // Else the window that opens a window now, as a form opened now would
    // have it: the modal window, or the window over it the user works in,
    // also while the window manager has not told yet that it is active.
    if (Form* opener = OpeningWindow()) return opener;
    return active;
}

QString SearchPromptText() { return QStringLiteral("Type a word into the search box and press Enter."); }

QString NoHelpPageText(int context) {
    return QStringLiteral("There is no help page for this topic (context ") + IntToStr(context) + QStringLiteral(").");
}

void HelpSystem::SetHelpFile(const QString& path) { State().helpFile = path; }

QString HelpSystem::HelpFile() {
    if (State().helpFile.isEmpty() && App()) return App()->HelpFile;
    return State().helpFile;
}

QString HelpSystem::PageFolder() {
    const QFileInfo info(HelpFile());
    return info.path() + u'/' + info.completeBaseName();
}

void HelpSystem::ShowContext(int context) { Request({HelpRequest::Kind::Context, context, {}, {}}); }
void HelpSystem::ShowContents() { Request({HelpRequest::Kind::Contents, 0, {}, {}}); }
void HelpSystem::Search(const QString& keyword) { Request({HelpRequest::Kind::Search, 0, keyword, {}}); }

std::uint32_t HelpRequestCount() { return State().requests; }

QRect HelpWindowFrame(const QRect& askingFrame, const QSize& helpFrame, int narrowest, const QRect& area) {
    const int w = helpFrame.width(), h = helpFrame.height();
    const auto at = [&](int x, int y, int width = -1) {
        const QSize size(width < 0 ? w : width, h);
        return QRect(FramePositionInside({x, y}, size, area), size);
    };
    // The room the area leaves on each side of the asking window.
    const int right = area.right() - askingFrame.right();
    const int left = askingFrame.left() - area.left();
    const int below = area.bottom() - askingFrame.bottom();
    const int above = askingFrame.top() - area.top();
    if (right >= w) return at(askingFrame.right() + 1, askingFrame.top());
    if (left >= w) return at(askingFrame.left() - w, askingFrame.top());
    if (below >= h) return at(askingFrame.left(), askingFrame.bottom() + 1);
    if (above >= h) return at(askingFrame.left(), askingFrame.top() - h);
    // Narrower, on the side with the more room, where that is wide enough.
    if (std::max(right, left) >= narrowest) {
        if (right >= left) return at(askingFrame.right() + 1, askingFrame.top(), right);
        return at(area.left(), askingFrame.top(), left);
    }
    // Nowhere whole beside it: against the edge of the widest room, covering
    // as little of the asking window as the area allows.
    const int most = std::max({right, left, below, above});
    if (most == right) return at(area.right() + 1 - w, askingFrame.top());
    if (most == left) return at(area.left(), askingFrame.top());
    if (most == below) return at(askingFrame.left(), area.bottom() + 1 - h);
    return at(askingFrame.left(), area.top());
}

void SetDialogHelpContext(QWidget& dialog, int context) {
    dialog.setProperty(kDialogHelpContext, context);
    // F1 reaches the dialog's help through the application's key filter,
    // which the first form sets up; a box shown before any form sets it up.
    EnsureInputFilter();
}

void ShowDialogHelp(QWidget& dialog) {
    const std::uint32_t before = HelpRequestCount();
    bool answered = false;
    // The dialog's own page, else the help of the window it stands on: a
    // form, or another dialog (a question asked over a file dialog).
    for (QWidget* w = dialog.window(); w && !answered; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (auto* form = dynamic_cast<Form*>(w)) {
            form->ShowHelp();
            answered = true;
        } else if (const int context = w->property(kDialogHelpContext).toInt()) {
            HelpSystem::ShowContext(context);
            answered = true;
        }
    }
    if (!answered) {
        Form* behind = ParentForNewForm();
        if (!behind && App()) behind = dynamic_cast<Form*>(App()->MainForm);
        if (behind) behind->ShowHelp();
    }
    // A window without help of its own still answers F1.
    if (HelpRequestCount() == before) HelpSystem::ShowContents();
}

HelpHook SetHelpHook(HelpHook hook) {
    HelpHook previous = std::move(State().hook);
    State().hook = std::move(hook);
    return previous;
}

}  // namespace kv
