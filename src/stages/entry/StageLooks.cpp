/*
 * Turns a stage row into the texts and sprite paths that show it, with the help of the locale and
 * enemy tables.
 */
#include "stages/entry/StageLooks.h"

#include "base/Format.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

// The row's enemy list must not be empty, since back() needs an element.
const std::string& LeaderOf(const StageTable& row) {
    return CDataManager::dicEnemyTable.At(row.liEnemyIds.back()).resourceName;
}

} // namespace

const std::string& StageNameOf(const StageTable& row) {
    return CDataManager::GetStrTableLocale(row.stageNameDescId);
}

const std::string& ChapterNameOf(const StageTable& row) {
    return CDataManager::GetStrTableLocale(row.chapterNameDescId);
}

// A map named Harbor gives Map/Harbor/Preview.
std::string MapPreviewOf(const StageTable& row) {
    return Format("Map/{0}/Preview", row.mapName);
}

std::string LeaderPortraitOf(const StageTable& row) {
    return "EnemyPortrait/" + LeaderOf(row);
}

std::string LeaderPictureOf(const StageTable& row) {
    return "EnemyFull/" + LeaderOf(row);
}

} // namespace varnok
