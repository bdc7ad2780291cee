#pragma once

#include "core/popups/CommonTextPopup.h"
#include "engine/services/Preferences.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/time/CPeriodManager.h"
#include "stages/StageSlots.h"
#include "stages/entry/BattleEntryPopup.h"
#include "stages/normal/Battle_NormalStage.h"
#include "stages/normal/RoadContinuation.h"
#include "stages/normal/StageClearPopup.h"
#include "tests/battle/BattleTest.h"

namespace varnok {

/// The real battle with its banner and results, between visits to an empty lobby.
class StageFlowTest : public BattleTest {
protected:
    using Lines = std::vector<std::string>;

    class EmptyLobby : public SceneBase {
    public:
        using SceneBase::SceneBase;
        eScene scene() const override { return eScene::LobbyScene; }
    };

    StageFlowTest() {
        engine.Kept().Add<CGuideMissionManager>();
        engine.RegisterScene(ToDesc(eScene::LobbyScene), [this] {
            engine.Scene().Add<CPopupManager>();
            Spawn<EmptyLobby>(Node::Of(Layer::Scene), "Rule");
            ++lobbyVisits;
        });
        FillStageResultSlots(*this);
    }

    /// Every stage before `stageId` was cleared in 55 seconds, and the guide and the tutorial's drop are behind him.
    static void Reach(int stageId, const Road& road = Road()) {
        user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user().userFirstActionData.isFirstStageClear = true;
        road.kind().PossibleStage(user()) = std::min(stageId, road.StageCount());
        StageFirstClearData& record = user().stageFirstClearData;
        auto& clears = road.IsHard() ? record.liIsHardStageFirstClear : record.liIsNormalStageFirstClear;
        auto& times = road.IsHard() ? record.liHardStageClearTime : record.liNormalStageClearTime;
        clears.assign(stageId - 1, true);
        times.assign(stageId - 1, 55);
        clears.resize(road.kind().PossibleStage(user()), false);
        times.resize(road.kind().PossibleStage(user()), StageFirstClearData::kNoClearTime);
    }

    /// Fights a stage that is laid out to be won with one blow, up to its result.
    void Win(int stageId, eStageBattleType type = eStageBattleType::NormalStage) {
        LayOut({{7}},
               (Road(type).IsHard() ? CDataManager::dicHardStageTable : CDataManager::dicStageTable).At(stageId));
        Enter(type, stageId);
        AwaitResult();
    }

    void VisitLobby() {
        engine.LoadScene(ToDesc(eScene::LobbyScene));
        Step(2);
    }

    void AwaitResult() { StepUntil(IsResultOpen); }
    void AwaitLeavingResult() { StepUntil(std::not_fn(IsResultOpen), 15); }
    void AwaitLobby() {
        StepUntil([this] { return lobbyVisits > 0; }, 15);
    }

    static bool IsResultOpen() {
        const CPopupManager* popups = CPopupManager::FindInstance();
        return popups && popups->IsOpenPopup<StageClearBase>();
    }

    void OpenTab(int stageId) {
        OpenPopup<Battle_NormalStage>().SetBattleStage(eStageBattleType::NormalStage, stageId);
        Step();
    }

    /// The toast that a tap brings, which has gone when this returns.
    std::string ToastOf(std::string_view path) {
        screen.Tap(path);
        const std::string text =
            CommonTextPopup::Instances().empty() ? "" : CommonTextPopup::Instances().back()->text();
        Step(kStepsPerSecond);
        return text;
    }

    /// The tables saved since the last call, but for those that missions, titles and the item book save by themselves.
    Lines TakeSaves() {
        Lines tables;
        for (const Request& request : std::exchange(requests, {})) {
            const std::string& table = request.table;
            if (!table.empty() && table != "MissionData" && table != "VarnokTitleData" && table != "ItemBookData") {
                tables.push_back(table);
            }
        }
        return tables;
    }

    /// Moves the clock over a day, a Monday and a month start in turn, each from the reset just before it, and runs
    /// the period resets after `arrange` has emptied what they refill.
    void CrossEachPeriod(const std::function<void()>& arrange, const std::function<void()>& check) {
        CPeriodManager& periods = engine.Kept().Add<CPeriodManager>();
        const struct {
            DateTime marker, now;
        } turns[] = {
            {{2026, 3, 4, 12}, {2026, 3, 5}},  // a day
            {{2026, 3, 8, 23}, {2026, 3, 9}},  // a Monday
            {{2026, 3, 31, 12}, {2026, 4, 1}}, // a month
        };
        for (const auto& [marker, now] : turns) {
            SCOPED_TRACE(now.ToIsoString());
            arrange();
            user().timeData.dailyDateTime = marker;
            SetNow(now);
            periods.CheckPeriodResets(now);
            check();
        }
    }

    static int& repeatsLeft() { return Road().kind().Limit(user()).currentCount; }
    static int currentStage() { return BattleSelection::Instance().currentStage; }

    int lobbyVisits = 0;
};

} // namespace varnok
