// The row counter and the seven work lists of the results report form. The
// form's creation fills the lists from the open topic windows; the data loop
// and the detail cells read them; closing the preview frees them.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kv {

// 0 when a generation starts, one more after every data request: row r of a
// list report prints while ReportRow is r.
inline constinit std::int32_t ReportRow = 0;

inline constinit std::unique_ptr<QStringList> ReportList1{}, ReportList2{}, ReportList3{}, ReportList4{},
    ReportList5{}, ReportList6{}, ReportList7{};

// Entry `index` of a work list. A list that does not exist or is too short
// throws kv::Error, which ends the report generation.
QString WorkListEntry(const std::unique_ptr<QStringList>& list, int index);

// The number of entries of a work list; 0 when it does not exist.
int WorkListCount(const std::unique_ptr<QStringList>& list);

}  // namespace kv
