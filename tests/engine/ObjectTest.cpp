/*
 * Checks the order in which objects get their hooks, and what ends when an object is disabled,
 * destroyed or left behind by its scene. Witness objects write their hooks into one shared diary,
 * and Taken returns the entries so far and empties it, so each check sees only what came since the
 * last one. Loading and destruction take effect during a step, while enabling and disabling show
 * in the diary at once.
 */
#include "engine/Object.h"
#include "tests/engine/EngineTest.h"

namespace varnok {
namespace {

using Diary = std::vector<std::string>;
using testing::ElementsAre;

/// Writes each hook that it gets into a diary.
class Witness : public Object {
public:
    Witness(Diary& diary, std::string name) : diary(diary) { SetName(std::move(name)); }

    bool OnKey() { return true; }
    bool OnOtherKey() { return false; }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstShown() override { Note("shown"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const std::string& hook) { diary.push_back(Name() + " " + hook); }

    Diary& diary;
};

struct DiaryHolder {
    Diary diary; // Outlives the engine, which runs last hooks as it goes.
};

// DiaryHolder must stay the first base: bases are built in order and destroyed in reverse, so the
// diary is still there when the engine's last hooks write into it.
class Objects : public DiaryHolder, public EngineTest {
protected:
    Diary Taken() { return std::exchange(diary, {}); }
};

TEST_F(Objects, ASceneIsWhollyCreatedBeforeAnyOfItIsShown) {
    engine.RegisterScene("title", [this] {
        engine.Scene().Add<Witness>(diary, "a");
        engine.Scene().Add<Witness>(diary, "b");
    });
    engine.LoadScene("title");
    // LoadScene only asks for the scene, which is built during a later step.
    EXPECT_TRUE(diary.empty());
    Step(2);
    EXPECT_THAT(Taken(), ElementsAre("a created", "a enabled", "b created", "b enabled", "a shown", "b shown",
                                     "a frame", "b frame", "a late", "b late"));
}

TEST_F(Objects, AChildIsEnabledOnlyWhileItsParentIs) {
    Object& parent = engine.Scene().Add<Object>();
    Witness& child = parent.Add<Witness>(diary, "child");
    Taken();
    parent.SetActive(false);
    Step();
    // The child's own flag stays on while its parent is off, so moving it under an active parent
    // enables it again without a call to SetActive.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_THAT(Taken(), ElementsAre("child disabled"));
    child.SetParent(engine.Scene());
    EXPECT_THAT(Taken(), ElementsAre("child enabled"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Witness& parent = engine.Scene().Add<Witness>(diary, "parent");
    const Weak<Witness> child = parent.Add<Witness>(diary, "child");
    parent.Destroy();
    // The child now goes both by itself and with its parent, yet its hooks must run only once.
    child->Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    // Earlier entries come from creation and from the frame itself, so only the last four are
    // compared.
    const Diary last(diary.end() - 4, diary.end());
    EXPECT_THAT(last, ElementsAre("parent disabled", "child disabled", "parent destroyed", "child destroyed"));
}

TEST_F(Objects, OnlyKeptObjectsOutliveTheirScene) {
    engine.RegisterScene("empty", [] {});
    const Weak<Object> passing = engine.Scene().Add<Object>();
    const Weak<Object> kept = engine.Scene().Add<Object>();
    kept->KeepAcrossScenes();
    engine.LoadScene("empty");
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
}

TEST_F(Objects, CallbacksFallSilentWithTheirOwner) {
    Witness& owner = engine.Scene().Add<Witness>(diary, "owner");
    int calls = 0;
    Slot<int()> slot;
    slot.Set(owner, [&] { return ++calls; });
    Signal<> signal;
    signal.Add(owner, [&] { ++calls; });
    const auto reply = owner.WhileAlive([&] { ++calls; });
    const auto key = Delegate<bool()>::Of<&Witness::OnKey>(owner);
    // Delegates are equal when both object and method are the same.
    EXPECT_EQ(key, Delegate<bool()>::Of<&Witness::OnKey>(owner));
    EXPECT_NE(key, Delegate<bool()>::Of<&Witness::OnOtherKey>(owner));
    EXPECT_EQ(slot(), 1);

    owner.Destroy();
    Step();
    signal();
    reply();
    // With its owner gone, a slot returns a default value, 0 here, and the delegate below returns
    // false. The one counted call is the one made before the destruction.
    EXPECT_EQ(slot(), 0);
    EXPECT_FALSE(key());
    EXPECT_EQ(calls, 1);
}

TEST_F(Objects, InputStaysLockedUntilEveryLockIsDropped) {
    auto first = engine.LockInput();
    auto second = engine.LockInput();
    first.reset();
    EXPECT_TRUE(engine.IsInputLocked());
    second.reset();
    EXPECT_FALSE(engine.IsInputLocked());
}

} // namespace
} // namespace varnok
