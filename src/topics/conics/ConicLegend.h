// The legend blocks of the two conic-section windows: the curve's equation
// with its colour key, the straight line and the asymptotes, the keys of the
// tangents and normals and, with "Show values", the conic's characteristics
// and the results at the analysed position.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the blocks take from the window, read where the legend is collected.
struct ConicLegendValues {
    bool Open = false;
    // 0: midpoint formula with a straight line, 1: midpoint formula analysed
    // at a position, 2: axis-parallel position.
    int Variant = 0;
    int Page = 0;                 // the number of the active tab sheet, 1 .. 6
    QString A, B, Zahl, C, D;     // the texts of Ed_A, Ed_B, Ed_Zahl and the shifts Ed_C, Ed_D
    int Parabola = 0;             // the checked Rb_ParabN, 0 for none
    bool Line = false, SlopeForm = false, TwoPoints = false;
    QString LineM, LineB, P1X, P1Y, P2X, P2Y;   // Ed_Ger_X, Ed_Ger_B and the two points
    bool Asymptotes = false, Values = false, Tangents = false, Normals = false, Subs = false;
    QString HalfA, HalfB, Param, Exz, NumExz, Asymptote1, Asymptote2;
    QString Cut1, Cut2;
    bool Cut2Shown = false;
    bool AnalysisValid = false;
    QString Point1, Point2;
    std::array<QString, 12> Results{};   // Label36 .. Label47
    std::array<int, 3> Slots{0, 1, 2};   // the slots of GraphItemList lines 0 .. 2
    bool TextBold = false;
};

// The block's lines from line 0 on.
void AddConicLegend(std::vector<LegendItem>& items, const ConicLegendValues& window);

}  // namespace kv
