#pragma once

namespace varnok {

/// The look shown beside the player's chat lines. The title is also the badge above his hero.
struct ChatData {
    static constexpr int kNoCostumeId = 100;

    void UpdateCostumeId(int id) { costumeId = id; }
    void UpdateVarnokTitleId(int id) { varnokTitleId = id; }

    int costumeId = kNoCostumeId;
    int varnokTitleId = 0; ///< 0 for none.
};

} // namespace varnok
