#pragma once

#include <chrono>

namespace varnok::server {

/// Players on a slow mobile network who each save a row of 200 KB to 1 MB, pausing for 0.6 to 2 s within the body, all
/// at once, beside uploads that announce 8 MB and send 1 KB every 0.3 s: how many were refused once and how many
/// twice, as the game would show its popup, and the memory's peak.
void MeasureSlowSavesBesideTricklers(int saverCount, int tricklerCount);

/// A player who reads his own rows, of 20 KB to 1 MB, one after another, beside players who keep reading their own 7 MB
/// rows each at some 12 MB a second, never standing still: the slowest read of each size.
void MeasureRowsBesideLargeReaders(int largeReaderCount, std::chrono::seconds span);

/// Newcomers who each read the largest chart, and others who each link to the chat, sign in and join a channel, one of
/// each every half second, beside sockets that only connect, more than the server's descriptors, and come again as
/// soon as they are closed: the median and the slowest of each.
void MeasureChartNewcomersBesideSilentSockets(std::chrono::seconds span);

} // namespace varnok::server
