#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvana {

// Which external addresses the page may open in the default browser: the configured
// sign-in page address followed by anything, plus a few exact addresses. An empty
// prefix allows nothing, so an unconfigured build opens no address at all.
class ExternalScope {
public:
    ExternalScope(std::string signInPrefix, std::vector<std::string> exactAddresses);
    bool allows(std::string_view address) const;

private:
    std::string signInPrefix_;
    std::vector<std::string> exactAddresses_;
};

// The scope of this build, from the build-time configuration.
const ExternalScope& configuredExternalScope();

}  // namespace orvana
