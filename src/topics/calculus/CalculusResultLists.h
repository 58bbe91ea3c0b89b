// The calculus windows print their result lists under a title, a line that
// names the function and, for the zeros, the column headings.
#pragma once
#include <QString>

namespace kv {

class ReportSurface;

// "Integrals": the function lines and result lines of the page shown in the
// window. False (nothing added) when the page's function edits are empty.
bool IntegralsLines(ReportSurface& page);
void IntegralsHeader(ReportSurface& page);

// The method reports of the zeros and integration methods windows split
// their tables with SplitWorkList1AtFirstTab and share one step of their
// page header: on the first page the headings move down under a range line
// of `rangeSize` points below the function line, in a title band of
// `bandHeight`. The places are set, not shifted, so that printing from the
// preview puts every label where the first generation did.
void PlaceRangeLineOnFirstPage(ReportSurface& page, int bandHeight, int rangeSize);

// "Calculation of zeros": the zeros of the method of the printed kind, split
// into the number and x value and the y value, and their page header.
bool ZerosLines(ReportSurface& page);
void ZerosHeader(ReportSurface& page);

}  // namespace kv
