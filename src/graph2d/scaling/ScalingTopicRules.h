// What the topics' rules of the scaling settings dialogs work with: the
// layout actions of a dialog, which a rule calls to show or fold its groups,
// choosers and swatches, and the helpers of the line captions. The rules sit
// in the topics' records (GraphTopicRecord::Scaling); the dialogs run them in
// the order of their places.
#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

namespace kv {

struct GraphTopicRecord;

class ScalingDialogLayout {
public:
    // Single controls a rule shows or hides.
    enum class Part {
        ColourList,        // the line colour list
        ColourCaption,     // its caption "Colour"
        LineTypeList,      // the line type list
        LineTypeCaption,   // its caption "Line type"
        FillButton,        // the fill colour button and its swatch
    };

    // No lines to style and no brush row: only the range, axis and save
    // groups stay.
    virtual void Compact() = 0;
    // The lines group at its full height with the colour and line type lists.
    virtual void LinesOn() = 0;
    // The lines group at its full height; the lists stay as they are.
    virtual void LinesGroupOn() = 0;
    // The brush row below the lines, and the dialog height that fits it.
    virtual void BrushRowOn() = 0;
    virtual void BrushRowOff() = 0;
    // No lines; the brush row in their place with the object brush.
    virtual void BrushAtTop() = 0;
    // The object brush button and its swatch.
    virtual void ObjectBrushShown() = 0;
    // The fill chooser in place of the object brush, with these entries, the
    // first chosen.
    virtual void FillChooser(const QStringList& entries) = 0;
    // The object brush swatch, the fill swatch: fill colour `slot` of
    // FillColours.
    virtual void ShowObjectSlot(int slot) = 0;
    virtual void ShowFillSlot(int slot) = 0;
    virtual void SetObjectBrushCaption(const QString& caption) = 0;
    virtual void ShowPart(Part part, bool shown) = 0;

protected:
    ~ScalingDialogLayout() = default;
};

// The caption of item `item` of a topic's list of captions; an empty text
// for an item the list does not have.
inline QString NthCaption(std::initializer_list<const char16_t*> texts, int item) {
    if (item < 0 || item >= static_cast<int>(texts.size())) return {};
    return QString::fromUtf16(*(texts.begin() + item));
}

// Adds a caption to a line row; an empty text adds none.
inline void PutCaption(QStringList& captions, const QString& text) {
    if (!text.isEmpty()) captions << text;
}

// The records of each ordered cascade of the scaling settings dialogs
// (GraphTopicScaling), in the order of their places there.
std::span<const GraphTopicRecord* const> ScalingLayoutTopics();
std::span<const GraphTopicRecord* const> ScalingBrushLayoutTopics();
std::span<const GraphTopicRecord* const> ScalingListLayoutTopics();
std::span<const GraphTopicRecord* const> LineCaptionTopics();
std::span<const GraphTopicRecord* const> FillEntryTopics();

}  // namespace kv
