/*
 * Shows one waiting post and pays it out. SetMail fills the row according to the kind of post and
 * sets its remaining time; in the last hour a routine counts down and retires the row when the
 * post runs out. The row's button and the claim-all both pay through Claim, but the button looks
 * for a refusal, opens the save scope and follows up with popups itself, while the claim-all
 * leaves these to its caller. Claim and expiry share isReceiveMail: once it is set the row pays
 * nothing more, and the next list refresh drops it.
 */
#include "lobby/mail/Mail.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/rewards/RewardGains.h"
#include "net/Backend.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"

namespace varnok {
namespace {

constexpr double kSecondsPerHour = 60 * 60;
constexpr float kListNoticeSeconds = 1.5f;

/// Opens the boxes and select boxes of a grant. It runs on when the row and the mailbox have gone.
void FollowGrant(const PostGrant& grant, PostKind kind) {
    for (const Refusal& notice : grant.notices) {
        ShowToast(notice.GetMessage(), kListNoticeSeconds);
    }
    if (grant.isTitleOpened) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces(
            eLobbyContentStateType_Once::VarnokTitle);
    }
    for (const auto& [gradeWord, title] : grant.selectBoxes) {
        OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup(gradeWord, title);
    }
    // A list's summary waits for the items of its box, and then shows them with everything else it gave. A box
    // post's items are shown by the box alone.
    const auto gathered = std::make_shared<Gains>(grant.gains);
    const bool isSummarised = kind == PostKind::RewardList;
    // The boxes share one gathered list, and the callback holds it by shared pointer because the
    // grant belongs to the caller. For a list that gave 2 gains and a box of 3 items, the summary
    // shows 5 entries. With two boxes, a summary shows whatever had been gathered by the time it
    // runs.
    for (const BoxDraw& draw : grant.draws) {
        DrawForPost(CDataManager::userData(), draw, [gathered, isSummarised, box = draw.box](const ItemList& items) {
            gathered->insert(gathered->end(), items.begin(), items.end());
            Action showSummary = isSummarised ? Action([gathered] { ShowGains(*gathered); }) : Action();
            OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(box->gachaBoxImageResName, *box, items, {}, {}, false,
                                                                  std::move(showSummary));
        });
    }
    // Without a box no callback will run to show the gains, so they are shown here, whatever the
    // kind of post.
    if (grant.draws.empty()) {
        ShowGains(grant.gains);
    }
}

} // namespace

void Mail::SetMail(Post mailPost, Action refresh) {
    post = std::move(mailPost);
    actRefreshMailList = std::move(refresh);
    mailExplainText.SetText(CDataManager::GetStrTableLocale(post.content));
    // An item uses its own group of views and the other kinds use the plain picture with a number,
    // so exactly one of the two is switched on before the kinds are told apart.
    const bool isItem = post.kind == PostKind::Item;
    itemRoot.SetActive(isItem);
    mailRewardImage.SetActive(!isItem);
    mailRewardValueText.SetActive(!isItem);
    switch (post.kind) {
    case PostKind::Coin:
        mailRewardImage.SetSprite(CSpriteManager::GetDynamicSprites(post.coinType));
        mailRewardValueText.SetText(Define::GetThousandCutValue(post.count));
        break;
    case PostKind::Item: {
        // Two lookups in a row: the post's drop box id leads to the equipment row, and that row's
        // equipment id to the picture's name. The background follows minGrade, but the stars
        // follow grade.
        const EquipmentStatTable& row = CDataManager::dicDropBoxToEquipmentTable.At(post.dropBoxId);
        itemGradeImage.SetSprite(Define::GetGradeBg(row.minGrade, -1));
        itemImage.SetSprite(
            CSpriteManager::GetDynamicSprites(CDataManager::dicEquipmentNameTable.At(row.equipment_Id).resourceName));
        mingradeStarView->SetStar(row.grade);
        break;
    }
    case PostKind::GachaBox:
        mailRewardImage.SetSprite(CSpriteManager::GetDynamicSprites(post.resName));
        mailRewardValueText.SetText(Define::GetThousandCutValue(post.count));
        // A single box shows no number; from 2 up the count appears.
        mailRewardValueText.SetActive(post.count != 1);
        break;
    case PostKind::RewardList: {
        constexpr Color kTicketTint = Color::Rgb(0xFF6949);
        mailRewardImage.SetSprite(CSpriteManager::GetDynamicSprites(post.resName));
        // One ticket among the rewards is enough to tint the picture for the whole list.
        const bool isTicket = std::ranges::any_of(
            post.rewards, [](const PostReward& reward) { return reward.subType == "BossStageTicket"; });
        mailRewardImage.SetColor(isTicket ? kTicketTint : kWhite);
        mailRewardValueText.SetActive(false);
        break;
    }
    }
    SetRemainTime();
}

// Picks the coarsest unit that fits. Exactly 24 hours still takes the day text, 5.5 hours is cut
// to 5, and 40 minutes starts the ticking countdown. A post already past its expiry also lands in
// the last branch, where the routine's first pass retires it.
void Mail::SetRemainTime() {
    const TimeSpan span = post.expiry - CTimeManager::Now();
    if (span.TotalHours() >= 24) {
        mailPossibleReceiveTimeText.SetText(
            Format(CDataManager::GetStrExTableLocale(TextId::MailDaysLeft), span.Days()));
    } else if (span.TotalHours() >= 1) {
        mailPossibleReceiveTimeText.SetText(
            Format(CDataManager::GetStrExTableLocale(TextId::MailHoursLeft), static_cast<int>(span.TotalHours())));
    } else {
        // The former countdown is stopped first, so that two routines never write the same label.
        countdown.Stop();
        countdown = Start(RemainTimeAsync());
    }
}

// Read from the clock at every step, so that a pause in the background is caught up at once.
Routine Mail::RemainTimeAsync() {
    for (;;) {
        const double remain = (post.expiry - CTimeManager::Now()).TotalSeconds();
        if (remain <= 0) {
            // The flag must be set before the refresh, since the list drops just the rows that
            // report it. It also turns away a later tap on the button.
            isReceiveMail = true;
            SetActive(false);
            actRefreshMailList();
            co_return;
        }
        mailPossibleReceiveTimeText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::MailMinutesLeft),
                                                   Define::GetClockTimeString_WithoutHour(remain)));
        co_await Seconds(1);
    }
}

PostGrant Mail::Claim() {
    UserData& user = CDataManager::userData();
    // Neither this scope nor GrantPost's result is finished here: the callers hold an outer scope
    // around the claim and call Finish on that one.
    SaveTogether together(user);
    together.AddPost({.msn = post.inDate, .isRank = post.isRank});
    // Marked at once: a claim that was not stored is offered again only after the restart.
    isReceiveMail = true;
    return GrantPost(user, post);
}

void Mail::EndMail() {
    isReceiveMail = true;
    const Action refresh = actRefreshMailList; // It may hide this row.
    refresh();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void Mail::SetMailGain(Gains& gains) {
    if (isReceiveMail) {
        return;
    }
    // Checks no refusal and refreshes no list, as the claim-all does both once for its rows.
    const PostGrant grant = Claim();
    gains.insert(gains.end(), grant.gains.begin(), grant.gains.end());
}

void Mail::OnClickMailGain() {
    if (isReceiveMail) {
        return;
    }
    // Asked before Claim, because Claim marks the row and pays at once.
    if (const std::optional<Refusal> refusal = FindPostRefusal(CDataManager::userData(), post)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    PostGrant grant;
    {
        // The post is claimed with the tables that it pays into, in one request.
        SaveTogether together(CDataManager::userData());
        grant = Claim();
        // A failed save ends here, so no popup announces gains that were not stored.
        if (!together.Finish()) {
            return;
        }
    }
    // The list and the coins are brought up to date before the reward popups open over them.
    EndMail();
    FollowGrant(grant, post.kind);
}

} // namespace varnok
