/*
 * Asks the server for the player's posts and lights or puts out the mail badge when the reply
 * comes, provided the badge still exists and the lobby is still the scene. A reply without a post
 * list puts it out.
 */
#include "lobby/mail/MailUpdate_Period.h"

#include "core/scenes/CSceneManager.h"
#include "net/Backend.h"

namespace varnok {

void MailUpdate_Period::SetContentUpdateState() {
    Backend::Social.Post.GetPostListV2([weak = std::weak_ptr(self)](const BackendReturnObject& reply) {
        const std::shared_ptr<MailUpdate_Period*> badge = weak.lock();
        if (!badge || CSceneManager::eNowScene() != eScene::LobbyScene) {
            return;
        }
        const Json* posts = reply.GetReturnValuetoJSON() ? reply.GetReturnValuetoJSON()->Find("fromAdmin") : nullptr;
        (*badge)->isWaiting = posts && posts->Size() > 0;
        (*badge)->ContentUpdateState_Period::SetContentUpdateState();
    });
}

} // namespace varnok
