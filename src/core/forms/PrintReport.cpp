/*
 * Forwards print requests to the registered engine through two function pointers, each tested
 * before its call.
 */
#include "core/forms/PrintReport.h"

namespace kv {

namespace {

// Constant initialization comes before any registration object at namespace scope is constructed,
// so start-up order cannot reset a registered engine.
constinit ReportEngine Engine{nullptr, nullptr};

}  // namespace

ReportEngineRegistration::ReportEngineRegistration(const ReportEngine& engine) { Engine = engine; }

bool ReportBuilt(const ReportRequest& request) { return Engine.Built && Engine.Built(request); }

void PrintReport(const ReportRequest& request) {
    if (Engine.Print) Engine.Print(request);
}

bool ReportKindBuilt(const PrintCommand& command) { return ReportBuilt(command.Request()); }

void PreviewPrintCommand(const PrintCommand& command) { PrintReport(command.Request()); }

}  // namespace kv
