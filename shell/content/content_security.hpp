#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvana {

// Addresses our pages may reach beyond their own origin and loopback, from the build configuration.
struct PageSources {
    std::vector<std::string> connect;  // the cloud services and the published web application
    std::vector<std::string> images;   // stored photos of the cloud
};

// The Content-Security-Policy of one of our HTML pages: scripts only from our origin plus the
// page's own inline scripts by hash, no plugins, connections to our origin, loopback and the
// configured services, images from our origin, blob: and data:. Nothing may evaluate text as
// script. (Workers take no policy from the page: the content store compiles its SQLite there.)
std::string contentSecurityPolicy(std::string_view html, const PageSources& sources);

// "sha256-<base64>" of each inline script of the page, in order.
std::vector<std::string> inlineScriptHashes(std::string_view html);

// "scheme://host[:port]" of an http(s) address; empty for anything else.
std::string addressOrigin(const std::string& address);

// The sources of this build.
const PageSources& configuredPageSources();

}  // namespace orvana
