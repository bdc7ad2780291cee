#pragma once

#include "engine/view/Widget.h"
#include "rules/stages/Road.h"

namespace varnok {

/// A chapter in the stage tab's list.
class Chapter : public Widget {
public:
    using Widget::Widget;

    void SetChapter(bool isSelected, bool isLock, std::vector<const StageTable*> liStageTables, const Road& road);

    bool isLock() const { return m_isLock; }
    /// Its furthest stage that is open; no pointer when none is.
    const StageTable* GetMaximumStage() const;

    Button chapterButton{this, "chapterButton"};

private:
    Picture mapImage{this, "mapImage"};
    Label chapterNumberText{this, "chapterNumberText"};
    Label chapterTitleText{this, "chapterTitleText"};
    Node lockImage{this, "lockImage"};

    Road m_road;
    bool m_isLock = false;
    std::vector<const StageTable*> m_liStageTables;
};

/// A stage in the stage tab's list.
class StageRow : public Widget {
public:
    using Widget::Widget;

    /// `onSelected` runs after a tap has made it the remembered stage.
    void SetStage(const StageTable& stageTable, const Road& stageRoad, Action onSelected, bool isSelected);
    void OnClickStage();

private:
    Button stageButton{this, "stageButton", [this] { OnClickStage(); }};
    Picture portraitImage{this, "portraitImage"};
    Picture attributeImage{this, "attributeImage"};
    Label stageNameText{this, "stageNameText"};
    Node lockState{this, "lockState"};
    Node bossState{this, "bossState"};
    Node clearState{this, "clearState"};

    Road road;
    int stageId = 1;
    Action actUpdateBattleView;
};

} // namespace varnok
