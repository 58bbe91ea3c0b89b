// Windows printed into a PDF file in a temporary folder, and the size of the
// picture the file holds.
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/print/Printer.h"
#include "support/TestHooks.h"

namespace kv {

// The first picture of a PDF file: its width and height in pixels, or an
// empty size when the file holds none.
inline QSize PdfImageSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image\\b([^>]*)"));
    const QRegularExpressionMatch match = image.match(text);
    if (!match.hasMatch()) return {};
    static const QRegularExpression width(QStringLiteral("/Width\\s+(\\d+)"));
    static const QRegularExpression height(QStringLiteral("/Height\\s+(\\d+)"));
    const QString dict = match.captured(1);
    return {width.match(dict).captured(1).toInt(), height.match(dict).captured(1).toInt()};
}

class PrintWindowTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = SetPrintOutputHook([this] { return Pdf(); });
    }
    void TearDown() override { SetPrintOutputHook(previous_); }
    QString Pdf() const { return dir_.filePath(QStringLiteral("window.pdf")); }
    QTemporaryDir dir_;
    PrintOutputHook previous_;
    test::MessageBoxScript boxes_;
};

}  // namespace kv
