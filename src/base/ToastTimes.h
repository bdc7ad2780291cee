#pragma once

namespace varnok {

/// How long a toast shows: the usual refusal, and one that says a content is closed while it resets for the week.
constexpr float kToastSeconds = 0.7f;
constexpr float kClosedToastSeconds = 1.2f;

} // namespace varnok
