#pragma once

#include <iosfwd>
#include <string>

namespace varnok {

class Playtest;

/// Plays a script of one verb a line; blank lines and those that begin with '#' are skipped. What a verb prints goes
/// to `output`. Throws PlaytestFailure, naming the line, at the first that fails.
void RunScript(Playtest& playtest, std::istream& script, std::ostream& output);

/// A line for each verb, for the command's help.
std::string DescribeVerbs();

} // namespace varnok
