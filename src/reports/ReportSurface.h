// The page surface of the results report form that a topic draws on: the
// sheet of a kind that lays out its own page, and the page header and
// content block of a list report that moves or fills the form's labels.
// The form implements it (reports/ResultsReportForm.h); a topic knows the labels only
// by their numbers (QRLabel21 is label 21) and never sees the form.
//
// Positions are layout units (1/96 inch) from the top left corner of the
// label's band. Numbers that name no label are left alone.
#pragma once
#include <QPoint>
#include <QString>
#include <initializer_list>

#include "platform/gfx/Canvas.h"

namespace kv {

class ReportSurface {
public:
    // Moves label `number` to (left, top), gives it `text` and shows it.
    virtual void PlaceLabel(int number, int left, int top, const QString& text) = 0;
    // Moves label `number` to (left, top) and shows it with the text it has.
    virtual void MoveLabel(int number, int left, int top) = 0;
    virtual void SetLabelText(int number, const QString& text) = 0;
    // Shows (enabled) or hides the labels of the given numbers.
    virtual void SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) = 0;
    // Centres label `number` on its band, whatever its left.
    virtual void CentreLabel(int number) = 0;
    // Moves label `number` across or down alone; it stays shown or hidden.
    virtual void SetLabelLeft(int number, int left) = 0;
    virtual void SetLabelTop(int number, int top) = 0;
    // Adds `style` (fsBold, fsUnderline ...) to the font of label `number`.
    virtual void AddLabelFontStyle(int number, FontStyles style) = 0;
    // The size in points of the font of label `number`.
    virtual void SetLabelFontSize(int number, int size) = 0;
    // Where label `number` stands: its left and top.
    virtual QPoint LabelPosition(int number) const = 0;
    // The height of the page header band of the list report and of the wide
    // list report.
    virtual void SetPageHeaderHeight(int height) = 0;
    virtual void SetWidePageHeaderHeight(int height) = 0;
    // The number of the list report's page being made: 1 on the first page.
    virtual int ListPageNumber() const = 0;

protected:
    ReportSurface() = default;
    ~ReportSurface() = default;
    ReportSurface(const ReportSurface&) = default;
    ReportSurface& operator=(const ReportSurface&) = default;
};

}  // namespace kv
