// What the graph window's own commands, screen copy, mouse read-out and print
// consult of the open topic windows. The topics' records fill it
// (GraphTopicRecord::ReadWindowTopics); the window takes it where it decides,
// so its rules never read another window's controls.
#pragma once
#include <QString>
#include <optional>

namespace kv {

struct WindowTopics {
    // The parametric curves' window is open.
    bool ParametricOpen = false;
    // The derivative order a parametric curve starts with while that window
    // is open: 1 with its derivative box checked, 0 without; empty while the
    // window or the box is missing (the order then stays).
    std::optional<int> ParametricDerivativeOrder;
    // The curve family's window is open: it draws its curves without a
    // derivative.
    bool CurveFamilyOpen = false;
    // The circle angles' window is open: no scaling and no text commands.
    bool CircleAnglesOpen = false;
    // The curve discussion's window is open: no measuring command.
    bool CurveDiscussionOpen = false;
    // An open topic window hands its function over to the graph window (the
    // take-over command is offered).
    bool OffersFunctionTakeOver = false;
    // The hypothesis test's window is open: its graph sits higher.
    bool HypothesisTestOpen = false;
    // While a triangle window is open: one of its construction lines is
    // shown (the text toggle is offered). The right triangle's decides over
    // the general one's.
    std::optional<bool> GeneralTriangleLinesShown, RightTriangleLinesShown;
    // The defined pairs are drawn with arrows: no scaling command.
    bool PairsWithArrows = false;
    // One of the binomial, Poisson or hypergeometric windows is open.
    bool DistributionOpen = false;
    // The direction fields' window is open.
    bool DirectionFieldsOpen = false;
    // One of the two conics windows is open.
    bool ConicsOpen = false;
    // The ellipse / regular polygon window is open.
    bool EllipsePolygonOpen = false;
    // The measured values' window is open: its y axis counts tenths.
    bool MeasuredValuesOpen = false;
    // The tangent window analyses its function: the tangent - secant
    // parameter form opens.
    bool TangentSecantAnalysis = false;
    // The tangent window's function, as typed.
    QString TangentSecantFunction;

    friend bool operator==(const WindowTopics&, const WindowTopics&) = default;
};

// The snapshot of the open topic windows, read through the records.
WindowTopics CurrentWindowTopics();

}  // namespace kv
