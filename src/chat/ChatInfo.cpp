/*
 * Fills one chat row from a line's record and handles its block button. SetChatInfo lays out the
 * whole row and keeps the record, which the later clicks and language changes work from. The block
 * state itself is not kept here but asked of the hub each time.
 */
#include "chat/ChatInfo.h"

#include "chat/CChatManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Colors.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {

constexpr float kContentPadding = 60;
constexpr float kContentMaxWidth = 810;

} // namespace

void ChatInfo::SetChatInfo(ChatItemContents contents, std::function<void(ChatInfo&)> actBlockButtonRefresh) {
    m_contents = std::move(contents);
    m_actBlockButtonRefresh = std::move(actBlockButtonRefresh);
    m_varnokTitleImage.SetActive(true);
    const CostumeTable* costume = CDataManager::dicCostumeTable.Find(m_contents.costumeId());
    m_costumeImage.SetSprite(costume ? CSpriteManager::GetCostumeSprites(costume->costumeSetTitleId) : "");
    m_rankText.SetText(CChatManager::RankLabel(m_contents.isAnnounce(), m_contents.rank()));
    // What other players typed is shown as it stands: no tag of theirs takes effect.
    m_nickNameText.SetText(m_contents.nickname());
    m_chatContent.SetText(m_contents.message());
    ResetVarnokTitle();
    // A level below 1 counts as none and hides the level display.
    const bool hasLevel = m_contents.level() >= 1;
    m_levelText.SetText(hasLevel ? std::to_string(m_contents.level()) : "");
    m_levelRoot.SetActive(hasLevel);
    m_chatContent.SetColor(m_contents.isAnnounce() ? m_announceChatColor : m_normalChatColor);
    // The background follows the text up to a limit: a preferred width of 300 gives 360, while 900
    // would give 960 and is held at 810. The height is kept.
    const Vec2 size = m_contentBgSize.Size();
    m_contentBgSize.SetSize({std::min(m_chatContent.PreferredWidth() + kContentPadding, kContentMaxWidth), size.y});
    // Announcements and the player's own lines offer nobody to block.
    const bool isOther = !m_contents.isAnnounce() && m_contents.nickname() != CDataManager::nickName();
    m_profileButton.SetInteractable(isOther);
    CloseBlockButton();
}

void ChatInfo::ResetLanguage() {
    // An announcement's text can come from the language tables, so the row is built again. What a
    // player typed stays the same in any language, and only the title picture is fetched anew.
    // SetChatInfo takes its arguments by value, so the row's own members can be passed to it.
    if (m_contents.isAnnounce()) {
        SetChatInfo(m_contents, m_actBlockButtonRefresh);
    } else {
        ResetVarnokTitle();
    }
}

void ChatInfo::ResetVarnokTitle() {
    const VarnokTitleTable* title = CDataManager::dicVarnokTitleTable.Find(m_contents.varnokTitleId());
    m_varnokTitleImage.SetSprite(title ? CSpriteManager::GetVarnokTitleSprites(title->varnokTitleResName)
                                       : CSpriteManager::GetDynamicSprites(CSpriteManager::kNoneImage));
}

// True labels the button with the offer to block, so it is passed for a player who is not blocked
// yet.
void ChatInfo::SetBlockState(bool isBlockText) {
    m_blockButton.SetText(CDataManager::GetStrExTableLocale(isBlockText ? TextId::ChatBlock : TextId::ChatUnblock));
}

void ChatInfo::CloseBlockButton() {
    m_blockButton.SetActive(false);
}

/// Another player's name opens the choice to block him.
void ChatInfo::OnClickProfile() {
    if (m_contents.isAnnounce() || m_contents.nickname() == CDataManager::nickName()) {
        return;
    }
    // Read before the callback, which is given this row and may close its button. Read afterwards,
    // a second click could open the button again instead of closing it.
    const bool opens = !m_blockButton.IsActiveSelf();
    if (m_actBlockButtonRefresh) {
        m_actBlockButtonRefresh(*this);
    }
    SetBlockState(!CChatManager::IsUserBlocked(m_contents.nickname()));
    m_blockButton.SetActive(opens);
}

void ChatInfo::OnClickUserBlock() {
    const std::string nickname = m_contents.nickname();
    CloseBlockButton();
    // Asked again at the click, so the action follows the present block list even if it changed
    // after the label was set.
    if (CChatManager::IsUserBlocked(nickname)) {
        CChatManager::UnBlockUser(nickname, {});
    } else {
        CChatManager::BlockUser(nickname);
    }
}

} // namespace varnok
