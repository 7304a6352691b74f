#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace orvana {

// What a command hands back across the bridge: a JSON value or an error string.
// Commands never throw across the bridge.
class CommandResult {
public:
    static CommandResult value(nlohmann::json v) { return CommandResult(std::move(v)); }
    static CommandResult error(std::string message) { return CommandResult(Error{std::move(message)}); }

    bool ok() const { return std::holds_alternative<nlohmann::json>(state_); }
    const nlohmann::json& json() const { return std::get<nlohmann::json>(state_); }
    const std::string& errorMessage() const { return std::get<Error>(state_).message; }

private:
    struct Error {
        std::string message;
    };
    explicit CommandResult(nlohmann::json v) : state_(std::move(v)) {}
    explicit CommandResult(Error e) : state_(std::move(e)) {}
    std::variant<nlohmann::json, Error> state_;
};

// Answers one call, at once or later; called exactly once.
using CommandReply = std::function<void(CommandResult result)>;

}  // namespace orvana
