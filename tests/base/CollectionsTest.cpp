/*
 * Checks the order, addresses and error messages of OrderedMap, and the popping of a stack of
 * pointers with gaps.
 */
#include <gmock/gmock.h>

#include "base/CommonExtention.h"
#include "base/OrderedMap.h"

namespace varnok {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsInsertionOrderAndAddressesThroughAStableSort) {
    OrderedMap<std::string, int> map{{"c", 2}, {"a", 2}, {"x", 0}};
    const int* address = map.Find("a");
    map.Set("c", 2);
    map["b"] = 1;
    map.Remove("x");
    EXPECT_THAT(map.Keys(), ElementsAre("c", "a", "b"));
    // Both c and a hold 2, so only a stable sort is sure to keep c before a, while b with 1 moves
    // to the front.
    map.Sort([](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_THAT(map.Keys(), ElementsAre("b", "c", "a"));
    EXPECT_EQ(&map.At("a"), address);

    auto copy = map;
    copy.At("a") = 9;
    EXPECT_EQ(map.At("a"), 2);
}

TEST(OrderedMap, NamesAKeyThatIsMissingOrTaken) {
    OrderedMap<int, int> map{{17, 1}};
    EXPECT_THAT([&] { map.At(42); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("42")));
    EXPECT_THAT([&] { map.Add(17, 2); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("17")));
}

TEST(HandleStack, SkipsEntriesThatAreGone) {
    int popup = 0;
    std::vector<int*> stack{nullptr, &popup, nullptr};
    EXPECT_EQ(TryPop(stack), &popup);
    // The first pop skipped the null at the back; this one drops the null at the front and finds
    // nothing left.
    EXPECT_EQ(TryPop(stack), nullptr);
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace varnok
