#pragma once

#include <cstdlib>

#include "core/popups/CommonTextPopup.h"
#include "engine/view/Inspector.h"
#include "tests/state/PlayerTest.h"

namespace varnok {

/// A logged-in player in front of an empty scene that can show popups, in English.
class PlayerScreenTest : public PlayerTest {
protected:
    PlayerScreenTest() { EnablePopups(); }

    /// Checks that every text fits. With VARNOK_PICTURES set to a folder, also leaves a picture there.
    void Inspect(const std::string& pictureName) {
        for (const NodeReport& node : screen.Dump()) {
            EXPECT_FALSE(node.overflows) << pictureName << ": " << node.path;
        }
        if (const char* folder = std::getenv("VARNOK_PICTURES")) {
            screen.Screenshot(std::filesystem::path(folder) / (pictureName + ".png"));
        }
    }

    /// The last toast's text. The toasts are then dismissed, since they hold back taps.
    std::string Toast() {
        const std::string text =
            CommonTextPopup::Instances().empty() ? "" : CommonTextPopup::Instances().back()->text();
        for (CommonTextPopup* toast : std::vector(CommonTextPopup::Instances())) {
            toast->Destroy();
        }
        Step();
        return text;
    }

    /// Every equipment draw comes back empty, as a server with nothing to give would answer.
    void AnswerEmptyDraws() {
        engine.Http().interceptor = [](const HttpRequest& request) {
            return request.Field("request") == "DB_PROBABILITYS"
                       ? HttpInterception::Answer(
                             R"({"statusCode":200,"message":"Success","returnValue":{"elements":[]}})")
                       : HttpInterception();
        };
    }

    Inspector screen{engine.GetDisplay()};
};

} // namespace varnok
