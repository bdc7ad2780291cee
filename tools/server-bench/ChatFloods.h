#pragma once

#include <chrono>

namespace varnok::server {

/// What the chat holds, and how soon its players hear their lines, beside links that sign in, join two channels and
/// never read, while a talker posts lines of the longest size to those channels and private texts to their accounts.
/// The links come in `waves` over `span`; each time all of them close and come again.
void MeasureChatBesideNonReaders(int nonReaders, std::chrono::seconds span, int waves);

} // namespace varnok::server
