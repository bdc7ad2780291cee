/*
 * Animates the dots by keeping the same message in three labels, with one, two and three dots, and
 * showing one label at a time. RunDots switches the labels from creation on, while SetLoadingText
 * rewrites all three, so the text can change without disturbing the rhythm. FollowCharts feeds it
 * the loaded share again and again.
 */
#include "core/popups/LoadingPopup.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {

constexpr float kDotSeconds = 0.3f;
constexpr float kRefreshSeconds = 0.1f;

int LoadedChartPercent() {
    const CDataManager& data = *CDataManager::Instance();
    // Divides as float, since whole numbers would give 0 until the end: 45 of 120 charts give
    // 37.5, shown as 37.
    return static_cast<int>(static_cast<float>(data.loadedTableCount()) / data.tableMaxCount() * 100);
}

} // namespace

void LoadingPopup::SetLoadingText(std::string_view text, int completePercent) {
    const bool hasPercent = completePercent != kNoPercent;
    std::string dotted(text);
    // The dots pile up from label to label, and the percentage comes after them, as in
    // "Loading..(37%)".
    for (const Label& frame : loadingTexts) {
        dotted += '.';
        frame.SetText(hasPercent ? Format("{0}({1}%)", dotted, completePercent) : dotted);
    }
    progressBar.SetActive(hasPercent);
    progressBar.SetFill(completePercent / 100.0f);
}

void LoadingPopup::SetTableLoadingPopup(std::string_view text) {
    SetLoadingText(text);
    Start(FollowCharts());
}

Routine LoadingPopup::RunDots() {
    for (size_t shown = 0;; shown = (shown + 1) % loadingTexts.size()) {
        for (size_t frame = 0; frame < loadingTexts.size(); ++frame) {
            loadingTexts[frame].SetActive(frame == shown);
        }
        co_await RealSeconds(kDotSeconds);
    }
}

Routine LoadingPopup::FollowCharts() {
    while (true) {
        SetLoadingText(CDataManager::GetStrDefTableLocale(BuiltinId::LoadingData), LoadedChartPercent());
        co_await Seconds(kRefreshSeconds);
    }
}

} // namespace varnok
