#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line a message, on standard error. Any thread may call these.

namespace varnok {

/// Printed only while the log is verbose, which it is at first when VARNOK_VERBOSE is set.
void LogInfo(std::string_view text);
void SetVerboseLog(bool verbose);

/// Trouble from outside that the program copes with: a damaged file, a lost connection.
void LogWarning(std::string_view text);

/// A fault in our own code or content, such as an unknown sprite. The game goes on; a test or play script fails.
void ReportError(std::string_view text);
/// The errors reported since the last call, oldest first.
std::vector<std::string> TakeReportedErrors();

} // namespace varnok
