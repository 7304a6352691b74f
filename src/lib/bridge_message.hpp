#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvana {

constexpr std::size_t kMaxBridgeMessageBytes = 1 << 20;
constexpr std::size_t kMaxBridgeNesting = 64;
constexpr std::string_view kForeignCaller = "Calls are accepted only from Orvana's own pages.";

// One call from the page, as the injected bridge script sends it.
struct BridgeMessage {
    std::string token;
    std::string name;
    nlohmann::json args;  // always an object
};

// Parses a call, refusing text over 1 MiB or nested deeper than 64 levels before any parsing,
// so that no hostile message can exhaust the host's stack or memory. Errors are texts for the page.
std::variant<BridgeMessage, std::string> parseBridgeMessage(std::string_view text);

// JSON text of a value for the page. Text from outside (a file name, a network reply) may hold
// bytes that are not UTF-8: they become U+FFFD instead of failing the whole message.
std::string jsonText(const nlohmann::json& value);

// The deepest nesting of arrays and objects in JSON text, strings skipped; stops counting
// once past `limit`.
std::size_t jsonNesting(std::string_view text, std::size_t limit);

}  // namespace orvana
