#include "rules/Refusal.h"

#include "data/CDataManager.h"

namespace varnok {

std::string Refusal::GetMessage() const {
    return FormatList(CDataManager::GetStrExTableLocale(textId), arguments);
}

} // namespace varnok
