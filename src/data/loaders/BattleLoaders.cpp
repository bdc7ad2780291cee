/*
 * Turns chart rows for enemies, flying moves, demon souls, in-game events and stage passes into
 * records and stores them in the static registries of CDataManager. Each loader walks its chart
 * once, builds a complete record from the row's named columns, and only then hands it to Register,
 * so a column that throws leaves nothing of that row behind. The loaders here use no state of one
 * another and can run in any order.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {

void SetEnemyTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const EnemyTable enemy{
            .enemy_TableId = row.Int("EnemyTable_Id"),
            .speed = row.Float("Speed"),
            .enemyType = row.Text("Type"),
            .attribute = row.Text("Force_Attribute"),
            .resourceName = row.Text("Res_Name"),
        };
        // The key column is named twice, here and where the id field is filled, so a renamed
        // column must be changed in both places.
        row.Register(CDataManager::dicEnemyTable, "EnemyTable_Id", enemy);
    }
}

void SetFlyMoveTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const FlyMoveTable flyMove{
            .flyMoveTableId = row.Int("FlyMoveTable_Id"),
            .moveSpeed = row.Int("Move_Speed"),
            .consumeMp = row.Int("Consume_Mp"),
            .flyMoveSpeed = row.Float("FlyMove_Speed"),
            .flyMoveTitleId = row.Text("FlyMove_Title"),
            .flyMoveSubTitleId = row.Text("FlyMove_Sub"),
            .flyMoveInGameTitleId = row.Text("FlyMove_Ingame_Title"),
        };
        row.Register(CDataManager::dicFlyMoveTable, "FlyMoveTable_Id", flyMove);
    }
}

void SetDemonSoulTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const DemonSoulTable demonSoul{
            .demonSoulStepId = row.Int("DemonSoulTable_Id"),
            .demonSoulPer_RiftStageTicket = row.Int("DemonSoul_Per_RiftStageTicket"),
        };
        row.Register(CDataManager::dicDemonSoulTable, "DemonSoulTable_Id", demonSoul);
    }
}

void SetInGameEventTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const InGameEventTable inGameEvent{
            .eventID = row.Int("Event_ID"),
            .eventStage = row.Text("Event_Stage"),
            .eventType = row.Text("Event_Type"),
            .eventValue = row.Int("Event_Value"),
            .eventStartTime = row.Date("Event_Start_Date"),
            .eventEndTime = row.Date("Event_End_Date"),
            .isEvent = row.Flag("IsEvent"),
        };
        row.Register(CDataManager::dicInGameEventTable, "Event_ID", inGameEvent);
    }
}

void SetStagePassTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const StagePassTable step{
            .stageNumberId = row.Int("Stage_Id"),
            .purchaseType = row.Text("PurchasePass_Type"),
            .stagePassType = row.Text("StagePass_Type"),
            .freeRewardValue = row.Int("Normal_Reward"),
            .purchaseRewardValue = row.Int("Purchase_Reward"),
        };
        // Stage numbers are keyed within a purchase type: rows for stage 5 under two types go to
        // two inner tables and do not meet. The index operator makes the inner table when a type
        // first appears.
        row.Register(CDataManager::dicStagePassTable[step.purchaseType], "Stage_Id", step);
    }
}

} // namespace varnok::loaders
