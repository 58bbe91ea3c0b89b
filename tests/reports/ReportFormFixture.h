// Helpers for the results report form: the pages a preview would show, and
// the real preview window driven as a user would.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/print/report/Report.h"
#include "reports/ResultsReportState.h"
#include "reports/ResultsReportForm.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv::test {

// The texts a report label printed, page by page.
inline QStringList TextsOf(const ReportDocument& doc, const char* name) {
    QStringList texts;
    for (const ReportPage& page : doc.Pages)
        for (const PlacedText& t : page.Texts)
            if (t.Name == QString::fromLatin1(name)) texts << t.Text;
    return texts;
}

// Takes the place of the preview window: keeps the pages of every preview and
// checks that the form and its work lists exist while the preview runs.
class PreviewCapture {
public:
    PreviewCapture() {
        previous_ = SetReportPreviewHook([this](Report& report, const ReportDocument& document) {
            EXPECT_NE(gResultsReportForm, nullptr);
            EXPECT_NE(ReportList1, nullptr);
            reports.push_back(report.objectName());
            documents.push_back(document);
            // Printing from the preview generates the pages again.
            reprints.push_back(report.Generate());
        });
    }
    ~PreviewCapture() { SetReportPreviewHook(std::move(previous_)); }
    PreviewCapture(const PreviewCapture&) = delete;
    PreviewCapture& operator=(const PreviewCapture&) = delete;

    std::vector<QString> reports;
    std::vector<ReportDocument> documents;
    std::vector<ReportDocument> reprints;

private:
    ReportPreviewHook previous_;
};

// Waits for the preview window, runs `action` on it once it has painted its
// pages, then closes it as the user would.
class PreviewWindowScript {
public:
    explicit PreviewWindowScript(std::function<void(QPrintPreviewDialog&)> action = {}) : action_(std::move(action)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Give the window a few turns of the loop to lay out and paint.
            if (++turns_ < 5) return;
            timer_.stop();
            ++shown;
            if (action_) action_(*dialog);
            dialog->close();
        });
        timer_.start();
    }
    int shown = 0;

private:
    std::function<void(QPrintPreviewDialog&)> action_;
    QTimer timer_;
    int turns_ = 0;
};

// What a print command showed in the real preview window.
struct PreviewShown {
    int Windows = 0;   // preview windows opened
    int Pages = 0;     // pages the last of them lets the user page through
};

// Runs a print command whose report opens the real preview window, and prints
// the pages from that window into a PDF file as the user would. With
// KV_SHOTS set the window is kept as the screenshot `shot` first.
inline PreviewShown PrintPreviewToPdf(const std::function<void()>& printCommand, const QString& path,
                                      const QString& shot = {}) {
    PreviewShown shown;
    PreviewWindowScript script([&](QPrintPreviewDialog& preview) {
        if (!shot.isEmpty() && qEnvironmentVariableIsSet("KV_SHOTS")) {
            // A window manager would show the preview maximised.
            preview.resize(900, 1000);
            QApplication::processEvents();
            Snapshot(preview, shot);
        }
        if (const auto* pages = preview.findChild<QPrintPreviewWidget*>()) shown.Pages = pages->pageCount();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        emit preview.paintRequested(&printer);
    });
    printCommand();
    shown.Windows = script.shown;
    return shown;
}

// Whether poppler's pdftotext is there to read printed pages back.
inline bool HavePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The lines of text on one page (counted from 1) of a PDF file, top to
// bottom, as pdftotext reads them in layout mode, each with its runs of
// blanks made one; blank lines are left out.
inline QStringList PdfPageLines(const QString& path, int page) {
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                   QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on page " << page << " of " << path.toStdString();
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const QString text = line.simplified();
        if (!text.isEmpty()) lines << text;
    }
    return lines;
}

// One word printed on a PDF page and the box it takes, in points from the
// page's top left corner, as pdftotext reads it.
struct PdfWord {
    QString Text;
    QRectF Box;
};

// The words of one page (counted from 1) of a PDF file with their boxes;
// `pageSize` gets the page's size in points.
inline std::vector<PdfWord> PdfPageWords(const QString& path, int page, QSizeF* pageSize = nullptr) {
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                 QStringLiteral("-l"), number, path, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on page " << page << " of " << path.toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageTag(QString::fromLatin1("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (const QRegularExpressionMatch m = pageTag.match(html); m.hasMatch() && pageSize)
        *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    static const QRegularExpression wordTag(
        QString::fromLatin1("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                            "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : wordTag.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.push_back({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

// `lines` must hold every line of `expected`, in this order (other lines may
// stand between them).
inline void ExpectInOrder(const QStringList& lines, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = lines.indexOf(line, at);
        EXPECT_GE(found, at) << "missing or out of order: " << line.toStdString() << "\n"
                             << lines.join(u'\n').toStdString();
        if (found >= 0) at = found + 1;
    }
}

// Removes the report form and the work lists a failed test may leave behind.
inline void DropReportForm() {
    if (gResultsReportForm) gResultsReportForm->Free();
    ProcessDeferredDeletes();
    for (auto* list : {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6,
                       &ReportList7})
        list->reset();
}

}  // namespace kv::test
