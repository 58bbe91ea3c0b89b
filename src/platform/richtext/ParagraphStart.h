// The start of a paragraph: its first fragment, or its mark when it holds no
// text. The fragment is looked up only when first asked for, since a lookup
// walks the document's tree of fragments, and a text may hold millions of
// paragraphs whose format is known otherwise.
#pragma once
#include <QTextBlock>
#include <QTextCharFormat>

namespace kv {

class ParagraphStart {
public:
    explicit ParagraphStart(const QTextBlock& block) : block_(block) {}
    // Whether the paragraph starts with its mark: it holds no text.
    bool OfMark() {
        Look();
        return first_.atEnd();
    }
    // The first fragment (at its end for a paragraph without text).
    const QTextBlock::iterator& First() {
        Look();
        return first_;
    }
    // The index and the format of the characters the paragraph starts with.
    int FormatIndex() { return OfMark() ? block_.charFormatIndex() : first_.fragment().charFormatIndex(); }
    QTextCharFormat Format() { return OfMark() ? block_.charFormat() : first_.fragment().charFormat(); }

private:
    void Look() {
        // An empty paragraph has no fragments to look up.
        if (!looked_ && block_.length() > 1) first_ = block_.begin();
        looked_ = true;
    }
    QTextBlock block_;
    QTextBlock::iterator first_;
    bool looked_ = false;
};

}  // namespace kv
