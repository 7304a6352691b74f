#include "command_args.hpp"

#include <utility>

namespace orvana {

namespace {

std::string argError(std::string_view name, std::string_view command, std::string_view problem) {
    std::string message = "Command ";
    message += command;
    message += ": argument `";
    message += name;
    message += "` ";
    message += problem;
    message += ".";
    return message;
}

const nlohmann::json* findArg(const nlohmann::json& args, std::string_view name) {
    if (!args.is_object()) return nullptr;
    const auto it = args.find(std::string(name));
    return it == args.end() ? nullptr : &*it;
}

}  // namespace

std::string unknownCallError(std::string_view name) {
    return "Command " + std::string(name) + " is not allowed.";
}

ArgResult<std::uint8_t> readU8(const nlohmann::json& args, std::string_view name, std::string_view command) {
    const nlohmann::json* value = findArg(args, name);
    if (value == nullptr || value->is_null()) return ArgResult<std::uint8_t>::failure(argError(name, command, "is missing"));
    // JSON numbers from the page are doubles; accept whole values only.
    if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        if (n >= 0 && n <= 255) return static_cast<std::uint8_t>(n);
    } else if (value->is_number_float()) {
        const double d = value->get<double>();
        if (d >= 0 && d <= 255 && d == static_cast<double>(static_cast<int>(d))) return static_cast<std::uint8_t>(d);
    }
    return ArgResult<std::uint8_t>::failure(argError(name, command, "must be an integer from 0 to 255"));
}

ArgResult<std::string> readString(const nlohmann::json& args, std::string_view name, std::string_view command) {
    const nlohmann::json* value = findArg(args, name);
    if (value == nullptr || value->is_null()) return ArgResult<std::string>::failure(argError(name, command, "is missing"));
    if (!value->is_string()) return ArgResult<std::string>::failure(argError(name, command, "must be a string"));
    return value->get<std::string>();
}

ArgResult<Rgb> readRgb(const nlohmann::json& args, std::string_view command) {
    Rgb rgb{};
    for (auto [name, channel] : {std::pair{"red", &rgb.red}, std::pair{"green", &rgb.green}, std::pair{"blue", &rgb.blue}}) {
        auto read = readU8(args, name, command);
        if (!read.ok()) return ArgResult<Rgb>::failure(std::move(read.error));
        *channel = *read.value;
    }
    return rgb;
}

}  // namespace orvana
