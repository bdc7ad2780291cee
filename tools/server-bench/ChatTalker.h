#pragma once

#include <chrono>

namespace varnok::server {

/// How soon newcomers link, sign in, join and hear their own line, whether every prompt listener hears every line that
/// the chat passed on, in order, and whether a slow reader is kept, beside one player who posts the longest lines into
/// a channel of `listeners`, back to back, or at `linesPerSecond` when it is not 0.
void MeasureChatBesideFastTalker(int listeners, int linesPerSecond, std::chrono::seconds span);

} // namespace varnok::server
