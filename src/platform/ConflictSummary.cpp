/*
 * Asks for the other player's progress in a conflict and turns the reply into labelled lines. The
 * table kFields sets which values are shown, in what order and how; a value that is missing or
 * empty gets no line.
 */
#include "platform/ConflictSummary.h"

#include "base/Format.h"
#include "base/JsonValueExtention.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {

/// At the title the charts have not loaded, so each label comes with its own translations.
struct SummaryField {
    std::string_view key;
    // Amounts are parsed and formatted as numbers; the other values are shown as they came.
    bool isAmount;
    int labelText;
    std::string_view korean, simplified, traditional, english;
};

constexpr SummaryField kFields[] = {
    {"nickname", false, TextId::SettingsName, "이름", "名称", "大名", "Name"},
    {"level", true, TextId::StatusLevel, "레벨", "Lv.", "等級", "Level"},
    {"gem", true, TextId::Gem, "보석", "宝石", "寶石", "Gem"},
    {"trainingPoint", true, TextId::MartialMedal, "무술패", "武术牌", "武術幣", "Martial Medal"},
    {"gold", true, TextId::Coin, "금화", "金币", "金幣", "Coin"},
};

// The result points into the reply's rows, so it may be used only while the reply lives. Failed
// replies, empty rows and JSON errors all give null.
const Json* FirstRow(const BackendReturnObject& reply) {
    try {
        const Json* rows = reply.IsSuccess() ? reply.Rows() : nullptr;
        return rows && rows->Size() > 0 ? &(*rows)[size_t{0}] : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

} // namespace

Json ConflictSummaryRequest(int64_t otherPlayerId) {
    return Json::Object({{"hid", otherPlayerId}, {"level", 1}, {"trainingPoint", 1}, {"gold", 1}, {"gem", 1}});
}

std::vector<ConflictLine> ReadConflictSummary(const BackendReturnObject& reply) {
    const Json* row = FirstRow(reply);
    std::vector<ConflictLine> lines;
    for (const SummaryField& field : kFields) {
        const std::string value = row ? SafeGetString(*row, field.key) : std::string();
        if (value.empty()) {
            continue;
        }
        // An amount such as "1234567" becomes "1,234,567". One that does not parse is shown
        // unchanged instead of being dropped.
        const std::optional<int64_t> amount = field.isAmount ? ParseLong(value) : std::nullopt;
        lines.push_back({CDataManager::TryGetStrExTableLocale(field.labelText, field.korean, field.simplified,
                                                              field.traditional, field.english),
                         amount ? ToText(*amount, "N0") : value});
    }
    return lines;
}

} // namespace varnok
