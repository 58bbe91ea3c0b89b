// The layout of a text taller than the toolkit's own layout can place. That
// layout keeps the places of its paragraphs in coordinates of 1/64 pixel in
// 32 bits and cannot reach past about 33.5 million pixels (two million empty
// paragraphs). This one places paragraphs at any height: each paragraph is
// laid out on its own, as the toolkit's layout lays it out, and its place is
// the sum of the heights above it. Paragraphs are laid out when they are
// shown or asked for; until then an empty one takes the height of an empty
// line in its format, found once for each format, and another the height of
// one line, or of the lines its characters fill when wrapped. In between
// events every paragraph is measured, so that the heights become exact.
//
// It lays out paragraphs only: alignment, margins and character formats. Tables,
// lists and frames of a pasted text show as paragraphs one below the other,
// pictures not at all.
#pragma once
#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QFont>
#include <QTextBlock>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QTimerEvent;

namespace kv {

class TallTextLayout final : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    // firstFormats, when given, holds for each paragraph of the document as
    // it stands the index of the character format it starts with (an empty
    // paragraph: its own character format), as the caller has just looked
    // them up: the first heights of a text of millions of paragraphs then
    // need no second look through the text for them.
    explicit TallTextLayout(QTextDocument* document, std::vector<int> firstFormats = {});
    ~TallTextLayout() override;

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Whether every paragraph has been measured.
    bool Measured() const { return unmeasured_ == 0; }
    // Measures every paragraph not measured yet, at once.
    void MeasureAll();

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Sums of the paragraph heights, by paragraph number.
    class HeightSums {
    public:
        void Assign(const std::vector<double>& heights);
        void Add(std::size_t index, double delta);
        double Before(std::size_t index) const;   // the heights of paragraphs 0..index-1
        // The paragraph whose span holds y (y measured from the first
        // paragraph's top; a span without its top, with its bottom); the
        // last one below the end.
        std::size_t Find(double y) const;

    private:
        std::vector<double> tree_;
        std::size_t mask_ = 0;
    };

    struct Settings {
        double Width = 0;        // the page width; 0 or less: unlimited
        bool Wrap = false;
        double Margin = 0;
        QFont Font;              // of text without a font of its own
        double TabStop = 0;
        bool operator==(const Settings&) const = default;
    };

    Settings CurrentSettings() const;
    void Reset(bool keepEmpty = false);
    // firstFormat: the index of the format the paragraph starts with, or
    // kUnknownFormat to look it up.
    double Estimate(const QTextBlock& block, int firstFormat) const;
    // Gives the paragraph a first height: exact for an empty one, a guess
    // counted as not measured for another.
    void Guess(std::size_t number, const QTextBlock& block, int firstFormat = kUnknownFormat) const;
    double EmptyHeight(const QTextBlock& block, int charFormat) const;
    static constexpr int kUnknownFormat = -1;
    double LayOut(QTextLayout& layout, const QTextBlock& block) const;
    void SetHeight(std::size_t number, double height, bool exact) const;
    // Lays out the paragraph's own layout for the current settings, if it
    // was not, and places it; gives its top.
    double Place(const QTextBlock& block) const;
    double Top(std::size_t number) const;
    double ContentHeight() const;
    void ScheduleMeasuring() const;
    void MeasureSome(int budgetMs);
    void Announce() const;

    Settings settings_;
    mutable std::vector<double> heights_;            // by paragraph number
    mutable std::vector<std::uint8_t> exact_;        // 1 where heights_ is measured
    mutable std::vector<std::uint32_t> laidOut_;     // the generation of each paragraph's own layout
    mutable HeightSums sums_;
    mutable std::size_t unmeasured_ = 0;
    mutable std::size_t nextToMeasure_ = 0;
    mutable double widest_ = 0;                      // the widest line laid out or measured
    mutable std::unordered_map<std::uint64_t, double> emptyHeights_;   // by format pair
    // The height of a line in a character format, and the average width of
    // its characters, found once for each format.
    struct LineMetrics {
        double Height = 0;
        double AverageCharWidth = 0;
    };
    mutable std::unordered_map<int, LineMetrics> lineMetrics_;         // by character format
    std::vector<int> firstFormats_;   // as given, until the first heights are guessed
    int firstFormatsRevision_ = -1;   // the document's revision they belong to
    mutable bool announcePending_ = false;
    mutable QBasicTimer measuring_;
    std::uint32_t generation_ = 1;
};

}  // namespace kv
