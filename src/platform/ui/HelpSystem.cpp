#include "platform/ui/HelpSystem.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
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
#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/ui/Application.h"

namespace kv {

namespace {

// The largest help page searched: far beyond the program's own pages.
constexpr qint64 kMaxHelpPageBytes = 4 * 1024 * 1024;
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

// The modeless help window.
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

    // Lists the topic pages whose text contains every word typed, by their
    // titles, as links. Without a word to look for it asks for one.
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
        };
        std::vector<Hit> hits;
        const QDir folder(HelpSystem::PageFolder());
        for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
            if (name.compare(QStringLiteral("index.html"), Qt::CaseInsensitive) == 0) continue;   // the contents
            const Indexed* page = Index(folder.filePath(name));
            if (!page) continue;   // no page that can be read
            const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) {
                return page->text.contains(w, Qt::CaseInsensitive);
            });
            if (all) hits.push_back({page->title.isEmpty() ? name : page->title, folder.filePath(name)});
        }
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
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

private:
    // A page's title and the text a reader sees, kept while the file stays
    // as it was: a search reads each page once.
    struct Indexed {
        QDateTime modified;
        qint64 size = 0;
        QString title, text;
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
        const QString title = HelpPageTitle(html, QString());
        Indexed& page = index_[path];
        page = {info.lastModified(), info.size(), title, title + u'\n' + QTextDocumentFragment::fromHtml(html).toPlainText()};
        return &page;
    }
    std::map<QString, Indexed> index_;

    void Raise() {
        // A viewer shown for the first time opens in the middle of the
        // window it belongs to, or of the screen.
        if (!isVisible() && !placed_) {
            const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry()
                                              : (screen() ? screen()->availableGeometry() : QRect());
            if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
            placed_ = true;
        }
        show();
        raise();
        activateWindow();
    }
    QTextBrowser* browser_;
    QLineEdit* search_;
    bool placed_ = false;
};

HelpViewer* Viewer() {
    static QPointer<HelpViewer> viewer;
    if (!viewer) viewer = new HelpViewer;
    // A modal window blocks every other window but its own: the viewer
    // becomes a window of the modal one, so that it can be used on top of it,
    // and a window of its own again once no window is modal.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != viewer && viewer->parentWidget() != modal) {
        const bool shown = viewer->isVisible();
        const QRect geometry = viewer->geometry();
        viewer->setParent(modal, Qt::Window);
        if (shown) {
            viewer->setGeometry(geometry);
            viewer->show();
        }
    }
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
}  // namespace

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

HelpHook SetHelpHook(HelpHook hook) {
    HelpHook previous = std::move(State().hook);
    State().hook = std::move(hook);
    return previous;
}

}  // namespace kv
