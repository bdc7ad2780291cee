/*
 * Shows an enemy's health as a stack of lines, with a front bar for the present line and a rear
 * bar in the colour of the next. SetMonsterHpState starts a new enemy and must come first, since
 * updates are ignored while isDead is set, as it is at the start. Each update either drains the
 * front bar within its line or, when the line count has changed, empties it and then shows the new
 * line. At zero health a timed routine closes the display.
 */
#include "battle/overlay/MonsterHpBar.h"

namespace varnok {
namespace {

constexpr std::array<Color, 6> monsterHpColors = {{
    {162, 42, 163},
    {239, 8, 105},
    {226, 122, 0},
    {230, 222, 11},
    {0, 202, 33},
    {42, 96, 163},
}};
constexpr int kColorCount = monsterHpColors.size();
constexpr Color kLastLineColor = monsterHpColors[1];
constexpr float kDrainSeconds = 0.2f;

} // namespace

void MonsterHpBar::SetMonsterHpState(std::string_view monsterName, int hpLineCount) {
    // Whatever still runs for the previous enemy is ended first; a death routine left alive would
    // hide the bar of the new one.
    drain.Kill();
    lineBreak.Kill();
    death.Stop();
    isDead = false;
    prevLineCount = hpLineCount;
    // Starting from the remainder lets the colours count down to index 1, the last line's colour:
    // 7 lines start at index 1 and go on with 0, 5, 4, 3, 2 and 1.
    monsterHpIndex = hpLineCount % kColorCount;

    currentMonsterHpRoot.SetActive(true);
    monsterHpDirectionRoot.SetActive(false);
    monsterNameText.SetText(monsterName);
    ShowLine(hpLineCount, 1);
}

void MonsterHpBar::UpdateMonsterHpState(const EnemyHealth& health) {
    if (isDead) {
        return;
    }
    // One change at a time, so that a flurry of hits moves the colour only once for each break.
    drain.Kill();
    // A pending break has to end through ShowLine, which steps the colour index; simply dropping
    // it would leave the colours one step behind.
    lineBreak.Complete();

    isDead = health.currentHp <= 0;
    const float fill = isDead ? 0 : health.fill;
    const int lineCount = health.remainHpLine;
    // Any change of the count is played as one break: a hit that takes 10 lines to 7 empties the
    // bar once, then shows x7 with the colour moved by one step.
    if (std::exchange(prevLineCount, lineCount) == lineCount) {
        drain = tween::Fill(*this, monsterHpFillAmount_Front, fill, kDrainSeconds);
    } else {
        monsterHpFillAmount_Front.SetFill(1);
        lineBreak = tween::Fill(*this, monsterHpFillAmount_Front, 0, kDrainSeconds);
        lineBreak.OnComplete([this, lineCount, fill] { ShowLine(lineCount, fill); });
    }
    if (isDead) {
        death = Start(ShowDeath());
    }
}

void MonsterHpBar::ShowLine(int lineCount, float fill) {
    monsterHpLineCountText.SetText(fmt::format("x{}", lineCount));
    monsterHpFillAmount_Front.SetFill(fill);
    SetMonsterHpColor(lineCount);
}

// Steps the index back by one per call while more than one line is left, so that the front takes
// the colour the rear had. With index 3 and 3 lines, the front gets colour 3 and the rear colour
// 2; at 2 lines the front gets 2 and the rear the last line's colour.
void MonsterHpBar::SetMonsterHpColor(int lineCount) {
    monsterHpFillAmount_Rear.SetActive(lineCount > 1);
    if (lineCount <= 1) {
        monsterHpFillAmount_Front.SetColor(kLastLineColor);
        return;
    }
    monsterHpFillAmount_Front.SetColor(monsterHpColors[monsterHpIndex]);
    // Adding kColorCount before the modulo keeps the index from going negative: 0 becomes 5.
    monsterHpIndex = (monsterHpIndex + kColorCount - 1) % kColorCount;
    // The last colour is set outright because hits that skip lines leave the index out of step
    // with the count.
    monsterHpFillAmount_Rear.SetColor(lineCount == 2 ? kLastLineColor : monsterHpColors[monsterHpIndex]);
}

Routine MonsterHpBar::ShowDeath() {
    constexpr float kBreakEffectSeconds = 0.55f;
    monsterHpFillAmount_Rear.SetActive(false);
    monsterHpDirectionRoot.SetActive(true);
    // Leaves the front bar time to run empty before the health root goes; the effect stays for the
    // rest of its 0.55 seconds, another 0.35.
    co_await Seconds(kDrainSeconds);
    currentMonsterHpRoot.SetActive(false);
    co_await Seconds(kBreakEffectSeconds - kDrainSeconds);
    monsterHpDirectionRoot.SetActive(false);
}

} // namespace varnok
