#pragma once

#include "base/Language.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/popups/CIndicatorManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/Charts.h"
#include "engine/view/Inspector.h"
#include "tests/engine/EngineTest.h"

namespace varnok {

/// The built charts, in English. As a test's first base it outlives the engine.
struct WithCharts {
    WithCharts() {
        SetCurrentLanguage(LanguageState::English);
        LoadBuiltCharts();
    }

    CDataManager data;
};

/// A test in an empty scene with the core's managers, for what needs popups but no player.
class SceneTest : public WithCharts, public EngineTest {
protected:
    CSceneManager& scenes = engine.Scene().Add<CSceneManager>();
    CSpriteManager& sprites = engine.Scene().Add<CSpriteManager>();
    CSoundManager& sounds = engine.Scene().Add<CSoundManager>();
    CIndicatorManager& indicator = Spawn<CIndicatorManager>(Node::Of(Layer::Indicator));
    CPopupManager& popups = engine.Scene().Add<CPopupManager>();
    Inspector screen{engine.GetDisplay()};
};

} // namespace varnok
