#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvana {

// The error for a name that is not in the host's command table.
std::string unknownCallError(std::string_view name);

// Argument readers: on failure they return an error naming the argument and the command,
// so the command body never runs with a bad value.
template <typename T>
struct ArgResult {
    std::optional<T> value;
    std::string error;

    ArgResult(T v) : value(std::move(v)) {}
    static ArgResult failure(std::string message) {
        ArgResult result;
        result.error = std::move(message);
        return result;
    }
    bool ok() const { return value.has_value(); }

private:
    ArgResult() = default;
};

ArgResult<std::uint8_t> readU8(const nlohmann::json& args, std::string_view name, std::string_view command);
ArgResult<std::string> readString(const nlohmann::json& args, std::string_view name, std::string_view command);

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
ArgResult<Rgb> readRgb(const nlohmann::json& args, std::string_view command);

}  // namespace orvana
