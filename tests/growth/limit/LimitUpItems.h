#pragma once

namespace varnok::limit_up_items {

// Chart items that limit up: an epic sword without a set, and a legendary one of set 1.
constexpr int kEpicSword = 1300;
constexpr int kSetSword = 1501;
/// The top item level of grade 12, above the full level of every grade.
constexpr int kTopLevel = 100;

} // namespace varnok::limit_up_items
