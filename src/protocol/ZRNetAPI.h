/*
 * Gives each server command a typed constant, so that callers pass a ZRNetAPI instead of a loose
 * text. The constants are declared inside the class and defined below it, because a class cannot
 * hold complete objects of its own type while it is still being defined. A new command needs both
 * lines. The text in the definition is what goes to the server, so it must match the server's
 * spelling exactly.
 */
#pragma once

#include "base/ReservedStringParameter.h"

namespace varnok {

/// A command of the game server. Its text is what the form field "request" carries.
class ZRNetAPI : public ReservedStringParameter {
public:
    using ReservedStringParameter::ReservedStringParameter;

    static const ZRNetAPI GM_LOGIN;
    static const ZRNetAPI GM_USERACNT;
    static const ZRNetAPI GM_HEARTBEAT;
    static const ZRNetAPI GM_LEAVE;
    static const ZRNetAPI DB_CHART_LIST;
    static const ZRNetAPI DB_CHART_CONTENTS;
    static const ZRNetAPI DB_PRIVATE_CONTENTS;
    static const ZRNetAPI DB_INSERT;
    static const ZRNetAPI DB_INSERT_DEFAULT;
    // Its "token" comes from MakeWriteToken, over the same "curtime" and "field_data" that are
    // sent.
    static const ZRNetAPI DB_UPDATE;
    // Carries the fields of several DB_UPDATE commands in one transaction, along with the posts
    // and the coupon that the action spends. SaveTerms.h names its fields.
    static const ZRNetAPI DB_UPDATE_BATCH;
    static const ZRNetAPI DB_PROBABILITY_LIST;
    static const ZRNetAPI DB_PROBABILITYS;
    static const ZRNetAPI DB_USER_INFO;
    static const ZRNetAPI DB_CREATE_NICKNAME;
    static const ZRNetAPI DB_GET_SERVERTIME;
    static const ZRNetAPI DB_RANK_LIST;
    static const ZRNetAPI DB_RANK_TABLE_LIST;
    static const ZRNetAPI DB_MY_RANK;
    static const ZRNetAPI DB_RANK_REWARD_LIST;
    static const ZRNetAPI DB_UPDATE_USER_SCORE;
    static const ZRNetAPI DB_MAIL_GET_LIST;
    static const ZRNetAPI DB_MAIL_RECEIVE;
    // Spends the coupon unless the field kCouponPeekField is "1", which only asks what it would
    // give.
    static const ZRNetAPI DB_COUPON_USE;
};

// `inline` lets many source files include this header and still share one object for each command;
// without it the linker would find duplicate definitions.
inline const ZRNetAPI ZRNetAPI::GM_LOGIN{"GM_LOGIN"};
inline const ZRNetAPI ZRNetAPI::GM_USERACNT{"GM_USERACNT"};
inline const ZRNetAPI ZRNetAPI::GM_HEARTBEAT{"GM_HEARTBEAT"};
inline const ZRNetAPI ZRNetAPI::GM_LEAVE{"GM_LEAVE"};
inline const ZRNetAPI ZRNetAPI::DB_CHART_LIST{"DB_CHART_LIST"};
inline const ZRNetAPI ZRNetAPI::DB_CHART_CONTENTS{"DB_CHART_CONTENTS"};
inline const ZRNetAPI ZRNetAPI::DB_PRIVATE_CONTENTS{"DB_PRIVATE_CONTENTS"};
inline const ZRNetAPI ZRNetAPI::DB_INSERT{"DB_INSERT"};
inline const ZRNetAPI ZRNetAPI::DB_INSERT_DEFAULT{"DB_INSERT_DEFAULT"};
inline const ZRNetAPI ZRNetAPI::DB_UPDATE{"DB_UPDATE"};
inline const ZRNetAPI ZRNetAPI::DB_UPDATE_BATCH{"DB_UPDATE_BATCH"};
inline const ZRNetAPI ZRNetAPI::DB_PROBABILITY_LIST{"DB_PROBABILITY_LIST"};
// The spelling is part of the protocol: a tidier plural would be a different command.
inline const ZRNetAPI ZRNetAPI::DB_PROBABILITYS{"DB_PROBABILITYS"};
inline const ZRNetAPI ZRNetAPI::DB_USER_INFO{"DB_USER_INFO"};
inline const ZRNetAPI ZRNetAPI::DB_CREATE_NICKNAME{"DB_CREATE_NICKNAME"};
inline const ZRNetAPI ZRNetAPI::DB_GET_SERVERTIME{"DB_GET_SERVERTIME"};
inline const ZRNetAPI ZRNetAPI::DB_RANK_LIST{"DB_RANK_LIST"};
inline const ZRNetAPI ZRNetAPI::DB_RANK_TABLE_LIST{"DB_RANK_TABLE_LIST"};
inline const ZRNetAPI ZRNetAPI::DB_MY_RANK{"DB_MY_RANK"};
inline const ZRNetAPI ZRNetAPI::DB_RANK_REWARD_LIST{"DB_RANK_REWARD_LIST"};
inline const ZRNetAPI ZRNetAPI::DB_UPDATE_USER_SCORE{"DB_UPDATE_USER_SCORE"};
inline const ZRNetAPI ZRNetAPI::DB_MAIL_GET_LIST{"DB_MAIL_GET_LIST"};
inline const ZRNetAPI ZRNetAPI::DB_MAIL_RECEIVE{"DB_MAIL_RECEIVE"};
inline const ZRNetAPI ZRNetAPI::DB_COUPON_USE{"DB_COUPON_USE"};

} // namespace varnok
