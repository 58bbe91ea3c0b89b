// The page surface of the listing report form that a topic's page headers
// draw on: the headings and title of a listing, truth table or column
// report. The form implements it (reports/ListingReportForm.h); a topic knows the labels
// only by their numbers (QRLabel6 is label 6) and never sees the form.
// Numbers that name no label are left alone.
#pragma once
#include <QString>
#include <initializer_list>

#include "platform/gfx/Canvas.h"

namespace kv {

class ListingSurface {
public:
    virtual void SetLabelText(int number, const QString& text) = 0;
    // Shows (enabled) or hides the labels of the given numbers.
    virtual void SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) = 0;
    // Takes `style` (fsBold, fsUnderline ...) out of the font of label `number`.
    virtual void RemoveLabelFontStyle(int number, FontStyles style) = 0;

protected:
    ListingSurface() = default;
    ~ListingSurface() = default;
    ListingSurface(const ListingSurface&) = default;
    ListingSurface& operator=(const ListingSurface&) = default;
};

}  // namespace kv
