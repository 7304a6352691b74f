#include "bridge_message.hpp"

namespace orvana {

std::size_t jsonNesting(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::variant<BridgeMessage, std::string> parseBridgeMessage(std::string_view text) {
    if (text.size() > kMaxBridgeMessageBytes) return std::string("A call may hold at most 1 MiB of JSON.");
    // The call itself is one level; its arguments may use the other 63.
    if (jsonNesting(text, kMaxBridgeNesting) > kMaxBridgeNesting) {
        return std::string("A call may nest at most 64 levels deep.");
    }
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::string(kForeignCaller);
    const auto token = parsed.find("token");
    if (token == parsed.end() || !token->is_string()) return std::string(kForeignCaller);
    const auto name = parsed.find("name");
    if (name == parsed.end() || !name->is_string()) return std::string("A call needs a command name.");
    BridgeMessage message{token->get<std::string>(), name->get<std::string>(), nlohmann::json::object()};
    if (const auto args = parsed.find("args"); args != parsed.end()) {
        if (!args->is_object()) return "Command " + message.name + ": arguments must be an object.";
        message.args = std::move(*args);
    }
    return message;
}

}  // namespace orvana
