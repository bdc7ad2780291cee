#pragma once

#include <string>

#include "engine/view/Widget.h"
#include "rules/passes/StagePasses.h"
#include "widgets/ContentsLock.h"

namespace varnok {

struct StagePassTable;

/// One reward of a step: locked while the step is ahead, then claimable once.
class StagePassBase : public Widget {
public:
    StagePassBase(const WidgetSource& source, PassTrack track) : Widget(source), track(track) {}

    void SetStagePass(const StagePassTable& row, bool locked);
    void UpdateGainState();
    void OnClickGainReward();

private:
    Label gemValueText{this, "gemValueText"};
    Child<ContentsLock> contentsLock{this, "contentsLock"};
    Node gainCheckRoot{this, "gainCheckRoot"};
    Button gainButton{this, "gainButton", [this] { OnClickGainReward(); }};

    PassTrack track;
    const StagePassTable* stagePassTable = nullptr;
    bool isLock = false;
};

class StagePassFree : public StagePassBase {
public:
    explicit StagePassFree(const WidgetSource& source) : StagePassBase(source, PassTrack::Free) {}
};

class StagePassPurchase : public StagePassBase {
public:
    explicit StagePassPurchase(const WidgetSource& source) : StagePassBase(source, PassTrack::Purchase) {}
};

/// One step of a pass: its number, its free reward and its paid one.
class StagePassGroup : public Widget {
public:
    using Widget::Widget;

    void SetStagePassGroup(const StagePassTable& row);

private:
    /// Its two rewards, locked while the step is ahead.
    void SetStagePassValue();
    /// Lit once the step is reached, or the whole pass is.
    void SetStagePassLineImage();

    Picture stageLineBgImage{this, "stageLineBgImage"};
    Picture stageNumberBgImage{this, "stageNumberBgImage"};
    Label stageNumberText{this, "stageNumberText"};
    Child<StagePassFree> stagePassFree{this, "stagePassFree"};
    Child<StagePassPurchase> stagePassPurchase{this, "stagePassPurchase"};

    const StagePassTable* stagePassTable = nullptr;
    bool isOpen = false;
};

} // namespace varnok
