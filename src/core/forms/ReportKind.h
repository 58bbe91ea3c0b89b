// The number of the report the next report form produces.
#pragma once
#include <cstdint>

namespace kv {

using TReportKind = std::uint8_t;

// Set by CreateReportForm; the report forms read it while they prepare their
// pages. It keeps its value until the next CreateReportForm.
inline constinit TReportKind ReportTopic = 0;

}  // namespace kv
