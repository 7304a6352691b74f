#include "external_scope.hpp"

#include "host_config.h"

#include <algorithm>

namespace orvana {

ExternalScope::ExternalScope(std::string signInPrefix, std::vector<std::string> exactAddresses)
    : signInPrefix_(std::move(signInPrefix)), exactAddresses_(std::move(exactAddresses)) {
    std::erase_if(exactAddresses_, [](const std::string& a) { return a.empty(); });
}

bool ExternalScope::allows(std::string_view address) const {
    if (address.empty()) return false;
    if (!signInPrefix_.empty() && address.starts_with(signInPrefix_)) return true;
    return std::ranges::find(exactAddresses_, address) != exactAddresses_.end();
}

const ExternalScope& configuredExternalScope() {
    static const ExternalScope scope(ORVANA_SIGN_IN_PAGE_URL,
                                     {ORVANA_PRIVACY_POLICY_URL, ORVANA_TERMS_URL, ORVANA_RELEASE_NOTES_URL, ORVANA_DICTIONARY_URL});
    return scope;
}

}  // namespace orvana
