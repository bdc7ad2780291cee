#include <functional>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "base/Files.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// The nodes `prefix`0, `prefix`1 and on of a template, which a screen binds as a list and fills from a chart.
struct Slots {
    std::string_view templateName;
    std::string_view prefix;
};

/// A template is found by its file name, in whichever folder of the interface it lies.
std::optional<std::filesystem::path> FindTemplate(const std::filesystem::path& ui, std::string_view name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             ui, std::filesystem::directory_options::follow_directory_symlink)) {
        if (entry.path().stem() == name && entry.path().extension() == ".qml") {
            return entry.path();
        }
    }
    return std::nullopt;
}

/// As many as the screen binds: counting from 0, up to the first number that is missing.
int CountSlots(const std::filesystem::path& file, std::string_view prefix) {
    const std::regex id(fmt::format(R"(\bid:\s*{}(\d+)\b)", prefix));
    const std::string text = ReadFile(file);
    std::set<int> numbers;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), id); match != std::sregex_iterator(); ++match) {
        numbers.insert(std::stoi((*match)[1].str()));
    }
    int count = 0;
    while (numbers.contains(count)) {
        ++count;
    }
    return count;
}

/// Each row needs as many slots as `needed` says. A screen that is not built yet has nothing to check.
void ExpectRoom(Inspection& in, const std::filesystem::path& ui, Slots slots, const Rows& rows, std::string_view column,
                const std::function<int(const ChartRow&, int place)>& needed) {
    const std::optional<std::filesystem::path> file = FindTemplate(ui, slots.templateName);
    if (!file || rows.empty()) {
        return;
    }
    const int room = CountSlots(*file, slots.prefix);
    in.Expect(room > 0, rows.front(), column,
              fmt::format("is shown in {}0 and on of {}, which has none", slots.prefix, slots.templateName));
    for (int place = 0; place < std::ssize(rows); ++place) {
        const int wanted = needed(rows[place], place);
        in.Expect(room == 0 || wanted <= room, rows[place], column,
                  fmt::format("needs {} of the slots {}0 and on of {}, which has {}", wanted, slots.prefix,
                              slots.templateName, room));
    }
}

} // namespace

void CheckSlots(Inspection& in, const std::filesystem::path& assets) {
    const std::filesystem::path ui = assets / "ui";

    // The preview lights one mark for each grade that the stage drops.
    ExpectRoom(in, ui, {"StagePreview", "rewardItemGrade"}, in.Charts({"Stage", "HardStage"}), "DropBox_Grade_Max",
               [](const ChartRow& row, int) { return row.Int("DropBox_Grade_Max"); });

    // Beyond the top grade, the stars turn green again one by one.
    ExpectRoom(in, ui, {"MingradeStarView", "gradeStar"}, in.Chart("EquipmentStat"), "Grade",
               [](const ChartRow& row, int) {
                   const int grade = row.Int("Grade");
                   return std::max(std::min(grade, kTopGrade), grade - kTopGrade);
               });

    // Every event may be open at once, and the coin bar shows each one's coin.
    ExpectRoom(in, ui, {"GameBasicCoins", "eventPoint"}, in.Chart("Event"), "Event_Key",
               [](const ChartRow&, int place) { return place + 1; });
}

} // namespace varnok::chartpack
