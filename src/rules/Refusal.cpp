#include "rules/Refusal.h"

#include "data/CDataManager.h"

namespace varnok {

std::string Refusal::Message() const {
    return FormatList(CDataManager::GetStrExTableLocale(textId), args);
}

} // namespace varnok
