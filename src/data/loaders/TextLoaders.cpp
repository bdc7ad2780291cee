/*
 * Loads the localized texts and the forbidden words into CDataManager. Texts are registered by
 * string key or by number, with one entry per language. Forbidden words are spread over several
 * registries, chosen from the word's type and match mode, so both must be settled before a word is
 * registered.
 */
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {
namespace {

template <typename Table>
void LoadNumberedTexts(const ChartReader& chart, OrderedMap<int, Table>& registry) {
    for (const ChartRow& row : chart) {
        const int number = row.Int("Idx");
        // The languages are passed by position, so the order KO, EN, CN, TW must match the members
        // of LocaleTexts; swapping two would still compile.
        LocaleTexts texts{row.LanguageText("KO"), row.LanguageText("EN"), row.LanguageText("CN"),
                          row.LanguageText("TW")};
        row.Register(registry, "Idx", Table{std::move(texts), number});
    }
}

OrderedMap<int, ForbiddenWordTable>& RegistryOf(const ForbiddenWordTable& word) {
    // Whatever is not a chat word, ignoring case, counts as a nickname word, and its match mode
    // then plays no part. Exact chat words are further divided by GetIndex, so a search must
    // compute the index the same way to reach the right group.
    if (!EqualsIgnoreCase(word.type, ForbiddenWordTable::ChatType)) {
        return CDataManager::dicForbiddenNicknameTable;
    }
    if (word.matchType == ForbiddenWordTable::eMatchType::Like) {
        return CDataManager::dicForbiddenChatLikeTable;
    }
    return CDataManager::dicForbiddenChatMatchTable[ForbiddenWordTable::GetIndex(word.forbiddenWord)];
}

} // namespace

void SetStringTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        StringTable text;
        text.tableId = row.Text("String_Key");
        text.langKO = row.LanguageText("KO");
        text.langEN = row.LanguageText("EN");
        // CN and TW may be absent from this chart and then stay empty optionals, whereas KO and EN
        // are read for every row.
        text.langCN = row.Has("CN") ? row.LanguageText("CN") : std::nullopt;
        text.langTW = row.Has("TW") ? row.LanguageText("TW") : std::nullopt;
        row.Register(CDataManager::dicStringTable, "String_Key", std::move(text));
    }
}

void SetStringExTable(const ChartReader& chart) {
    LoadNumberedTexts(chart, CDataManager::dicStringExTable);
}

void SetStringDefTable(const ChartReader& chart) {
    LoadNumberedTexts(chart, CDataManager::dicStringDefTable);
}

void SetForbiddenWordTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        ForbiddenWordTable word{
            .tableId = row.Int("ForbiddenWordTable_Id"),
            .forbiddenWord = row.Text("Forbidden_Word"),
            .type = row.Has("Fobidden_Type") ? row.Text("Fobidden_Type") : "",
        };
        // Without Check_Type, or with any other text in it, the word keeps the default mode of
        // ForbiddenWordTable.
        if (row.Has("Check_Type") && EqualsIgnoreCase(row.Text("Check_Type"), ForbiddenWordTable::MatchType)) {
            word.matchType = ForbiddenWordTable::eMatchType::Match;
        }
        row.Register(RegistryOf(word), "ForbiddenWordTable_Id", word);
    }
}

} // namespace varnok::loaders
