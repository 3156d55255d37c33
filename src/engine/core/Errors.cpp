/*
 * Writes messages to standard error and keeps the counts, the last error and the log switch in the
 * current runtime's journal. Errors and notices are written before the journal is touched, and
 * only if a runtime exists, so they can be reported without one.
 */
#include "engine/core/Errors.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

void Write(std::string_view level, std::string_view message) {
    // Not fmt::print, which throws when standard error lies on a full disk.
    std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
}

Runtime::Journal& Journal() {
    return Runtime::Current().journal;
}

} // namespace

void Errors::Report(std::string_view message) {
    Write("error", message);
    if (!Runtime::Exists()) return;
    ++Journal().errors;
    Journal().lastError = message;
}

int Errors::Count() {
    return Journal().errors;
}

const std::string& Errors::Last() {
    return Journal().lastError;
}

void Log::SetEnabled(bool enabled) {
    Journal().logEnabled = enabled;
}

bool Log::SwitchedOn() {
    return Journal().logEnabled;
}

bool Log::Enabled() {
    // Looks at the start option alone; the flag from SetEnabled is stored and read back but does
    // not affect what is written.
    return Runtime::Options().log;
}

void Log::Info(std::string_view message) {
    if (Enabled()) Write("info", message);
}

void Log::Warning(std::string_view message) {
    if (Enabled()) Write("warning", message);
}

void Log::Problem(std::string_view message) {
    if (Enabled()) Write("problem", message);
}

void Log::Notice(std::string_view message) {
    Write("notice", message);
    if (Runtime::Exists()) ++Journal().notices;
}

int Log::NoticeCount() {
    return Journal().notices;
}

} // namespace Engine
