#include "content_security.hpp"

#include "glib_ptr.hpp"
#include "host_config.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvana {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string sha256Source(std::string_view text) {
    GChecksumPtr checksum(g_checksum_new(G_CHECKSUM_SHA256));
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(text.data()), static_cast<gssize>(text.size()));
    std::array<guint8, 32> digest{};
    gsize length = digest.size();
    g_checksum_get_digest(checksum.get(), digest.data(), &length);
    return "sha256-" + std::string(GCharPtr(g_base64_encode(digest.data(), length)).get());
}

std::string joined(const std::vector<std::string>& sources) {
    std::string out;
    for (const auto& source : sources) {
        if (!source.empty()) out += " " + source;
    }
    return out;
}

}  // namespace

std::string addressOrigin(const std::string& address) {
    GlibPtr<GUri, g_uri_unref> uri(g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr));
    const char* host = uri ? g_uri_get_host(uri.get()) : nullptr;
    if (host == nullptr || *host == '\0') return "";
    const std::string scheme = g_uri_get_scheme(uri.get());
    if (scheme != "https" && scheme != "http") return "";
    std::string origin = scheme + "://" + host;
    if (g_uri_get_port(uri.get()) > 0) origin += ":" + std::to_string(g_uri_get_port(uri.get()));
    return origin;
}

std::vector<std::string> inlineScriptHashes(std::string_view html) {
    const std::string folded = lower(html);
    std::vector<std::string> hashes;
    for (std::size_t at = folded.find("<script"); at != std::string::npos; at = folded.find("<script", at)) {
        const std::size_t tagEnd = folded.find('>', at);
        if (tagEnd == std::string::npos) break;
        const std::size_t close = folded.find("</script", tagEnd);
        if (close == std::string::npos) break;
        const std::string_view tag = std::string_view(folded).substr(at, tagEnd - at);
        if (tag.find(" src=") == std::string_view::npos) hashes.push_back(sha256Source(html.substr(tagEnd + 1, close - tagEnd - 1)));
        at = close;
    }
    return hashes;
}

std::string contentSecurityPolicy(std::string_view html, const PageSources& sources) {
    std::vector<std::string> scripts{"'self'"};
    for (auto& hash : inlineScriptHashes(html)) scripts.push_back("'" + hash + "'");
    std::vector<std::string> connect{"'self'", "http://127.0.0.1:*", "http://localhost:*"};
    connect.insert(connect.end(), sources.connect.begin(), sources.connect.end());
    std::vector<std::string> images{"'self'", "blob:", "data:"};
    images.insert(images.end(), sources.images.begin(), sources.images.end());
    return "script-src" + joined(scripts) + "; object-src 'none'; connect-src" + joined(connect) + "; img-src" + joined(images);
}

const PageSources& configuredPageSources() {
    static const PageSources sources = [] {
        PageSources configured;
        configured.connect.push_back(addressOrigin(ORVANA_WEB_APP_URL));  // dictionary downloads
        if (std::string_view(ORVANA_FIREBASE_PROJECT_ID).empty()) return configured;
        configured.connect.insert(configured.connect.end(),
                                  {"https://*.googleapis.com", "https://*.cloudfunctions.net",
                                   addressOrigin("https://" + std::string(ORVANA_FIREBASE_AUTH_DOMAIN))});
        configured.images.push_back("https://firebasestorage.googleapis.com");
        return configured;
    }();
    return sources;
}

}  // namespace orvana
