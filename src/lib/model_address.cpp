#include "model_address.hpp"

#include "glib_ptr.hpp"

#include <vector>

namespace orvana {

namespace {

using UriPtr = GlibPtr<GUri, g_uri_unref>;

struct HttpAddress {
    std::string scheme;
    std::string host;
    int port;
    std::vector<std::string> segments;  // percent-decoded, without a trailing empty one
    bool hasQueryOrFragment;
};

std::optional<std::vector<std::string>> pathSegments(const char* path) {
    std::vector<std::string> segments;
    std::string_view rest(path);
    if (rest.starts_with('/')) rest.remove_prefix(1);
    while (!rest.empty()) {
        const std::string_view raw = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), raw.size() + 1));
        // Null when an escape is malformed or decodes to a slash.
        GCharPtr decoded(g_uri_unescape_segment(raw.data(), raw.data() + raw.size(), "/"));
        if (!decoded) return std::nullopt;
        const std::string segment(decoded.get());
        if (segment == "." || segment == ".." || segment.find('\\') != std::string::npos) return std::nullopt;
        segments.push_back(segment);
    }
    return segments;
}

std::optional<HttpAddress> parseHttpAddress(std::string_view text) {
    const std::string owned(text);
    UriPtr uri(g_uri_parse(owned.c_str(), G_URI_FLAGS_ENCODED, nullptr));
    if (!uri || g_uri_get_userinfo(uri.get()) != nullptr) return std::nullopt;
    GCharPtr scheme(g_ascii_strdown(g_uri_get_scheme(uri.get()), -1));
    const char* host = g_uri_get_host(uri.get());
    const bool secure = std::string_view(scheme.get()) == "https";
    if ((!secure && std::string_view(scheme.get()) != "http") || host == nullptr || *host == '\0') return std::nullopt;
    auto segments = pathSegments(g_uri_get_path(uri.get()));
    if (!segments) return std::nullopt;
    const int port = g_uri_get_port(uri.get());
    return HttpAddress{scheme.get(), GCharPtr(g_ascii_strdown(host, -1)).get(), port > 0 ? port : (secure ? 443 : 80),
                       std::move(*segments), g_uri_get_query(uri.get()) != nullptr || g_uri_get_fragment(uri.get()) != nullptr};
}

}  // namespace

std::optional<std::string> modelBaseProblem(std::string_view base) {
    const auto parsed = parseHttpAddress(base);
    if (!parsed) return "The model service address must be an http or https address, such as http://127.0.0.1:8080/v1.";
    if (parsed->hasQueryOrFragment) return "The model service address cannot have a query or a fragment.";
    return std::nullopt;
}

bool isUnderModelBase(std::string_view url, std::string_view base) {
    const auto target = parseHttpAddress(url);
    auto root = parseHttpAddress(base);
    if (!target || !root || root->hasQueryOrFragment) return false;
    if (!root->segments.empty() && root->segments.back().empty()) root->segments.pop_back();
    return target->scheme == root->scheme && target->host == root->host && target->port == root->port &&
           target->segments.size() >= root->segments.size() &&
           std::equal(root->segments.begin(), root->segments.end(), target->segments.begin());
}

}  // namespace orvana
