#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace varnok {

/// Keeps a test out of the real user's folders.
class TemporaryUserFolders {
public:
    TemporaryUserFolders() { Paths::SetUserRoot(root.Path()); }
    ~TemporaryUserFolders() { Paths::SetUserRoot({}); }

private:
    TemporaryFolder root;
};

/// A test with an engine on virtual time. Any error that the game reports and the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { EXPECT_THAT(TakeReportedErrors(), testing::IsEmpty()); }

    void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            engine.Step();
        }
    }

    TemporaryUserFolders userFolders;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2026, 3, 4, 12));
    Engine engine{{.clock = clock}};
};

} // namespace varnok
