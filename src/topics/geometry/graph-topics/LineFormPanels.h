// The parameter forms of the forms of a straight line: "Slope intersection
// form " (A on the x axis, B on the y axis), "Point slope form" (A and the
// slope of its scroll bar) and "Two point form" (A and B).
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class InterceptFormPanel : public PointsParameterForm {
public:
    explicit InterceptFormPanel(QWidget* parent = nullptr);
};

class PointSlopeFormPanel : public PointsParameterForm {
public:
    explicit PointSlopeFormPanel(QWidget* parent = nullptr);

    Label* Label120 = nullptr;          // "Slope m:"
    Label* Label1 = nullptr;            // the slope
    ScrollBar* Scr_Steigung = nullptr;  // a hundred times the slope, -500 to 500

    void Scr_SteigungChange(QObject* Sender);

protected:
    void Changed(QObject* Sender) override { Scr_SteigungChange(Sender); }
};

class TwoPointFormPanel : public PointsParameterForm {
public:
    explicit TwoPointFormPanel(QWidget* parent = nullptr);
};

inline constinit InterceptFormPanel* gInterceptFormPanel = nullptr;
inline constinit PointSlopeFormPanel* gPointSlopeFormPanel = nullptr;
inline constinit TwoPointFormPanel* gTwoPointFormPanel = nullptr;

}  // namespace kv
