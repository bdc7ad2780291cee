/*
 * Checks where tweens stand after an exact number of steps, and when their completion runs. A step
 * is 1/60 second, so a move of 0.1 seconds takes six. Tweens belong to an owner and may move a
 * target, here the dot that starts at (1, 1).
 */
#include "engine/Tween.h"
#include "tests/engine/EngineTest.h"

namespace varnok {
namespace {

class Dot : public Object {
public:
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 newPosition) { position = newPosition; }

private:
    Vec2 position{1, 1};
};

class Tweens : public EngineTest {
protected:
    Object& owner = engine.Scene().Add<Object>();
    Dot& dot = engine.Scene().Add<Dot>();
    int completions = 0;
    const Action countCompletion = [this] { ++completions; };
};

TEST_F(Tweens, LandExactlyOnTheirEndValueAfterTheirDelay) {
    float size = 7;
    int64_t coins = 0;
    // This is 2^53 + 1, which not even a double can hold, so the end value has to be delivered as
    // an integer.
    constexpr int64_t kBeyondFloat = 9'007'199'254'740'993;
    tween::Value(owner, 7, 5.5f, 0.6f, [&](float value) { size = value; }).SetDelay(0.1f).OnComplete(countCompletion);
    tween::Count(owner, 0, kBeyondFloat, 0.5f, [&](int64_t value) { coins = value; });
    // Delay and duration make 0.7 seconds, or 42 steps, so one is still left.
    Step(41);
    EXPECT_GT(size, 5.5f);
    Step();
    EXPECT_EQ(size, 5.5f);
    EXPECT_EQ(coins, kBeyondFloat);
    Step(9);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AChainedTweenStartsFromWhereTheFirstEnded) {
    tween::Move(owner, dot, {5, 1}, 0.1f).Then(tween::Move(owner, dot, {5, 7}, 0.1f).SetEase(Ease::Linear));
    Step(9);
    // Three of the second tween's six steps take y from 1 to 4. Had its start been read when it
    // was made, x would be 3 here.
    EXPECT_EQ(dot.Position(), (Vec2{5, 4}));
}

TEST_F(Tweens, YoyosAndShakesComeBack) {
    tween::Move(owner, dot, {5, 1}, 0.1f).SetLoops(2, LoopType::Yoyo).Then(tween::Shake(owner, dot, {2, 0}, 5, 0.2f));
    Step(6);
    EXPECT_EQ(dot.Position(), (Vec2{5, 1}));
    // Twelve steps bring the dot out and back, and the thirteenth is the first of the shake.
    Step(7);
    EXPECT_GT(dot.Position().x, 1);
    Step(11);
    EXPECT_EQ(dot.Position(), (Vec2{1, 1}));
}

TEST_F(Tweens, KillingSkipsTheCompletionAndCompletingDoesNot) {
    tween::Move(owner, dot, {9, 9}, 1).Then(tween::Delay(owner, 0.1f)).OnComplete(countCompletion);
    tween::Kill(dot);
    // Enough for the move and the delay together, which need 66 steps.
    Step(90);
    EXPECT_EQ(completions, 0);
    tween::Move(owner, dot, {9, 9}, 1).OnComplete(countCompletion).Complete();
    EXPECT_EQ(dot.Position(), (Vec2{9, 9}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, StandStillAtTimeScaleZeroAndOutliveNeitherOwnerNorTarget) {
    tween::Move(owner, dot, {9, 9}, 0.1f).OnComplete(countCompletion);
    engine.SetTimeScale(0);
    Step(30);
    EXPECT_EQ(dot.Position(), (Vec2{1, 1}));
    engine.SetTimeScale(1);
    dot.Destroy();
    // The dot goes while its move, which needs six steps, is still under way.
    Step(2);
    owner.Destroy();
    Step(30);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace varnok
