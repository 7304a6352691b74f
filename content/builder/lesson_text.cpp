#include "lesson_text.hpp"

namespace orvana::content {

ResolvedText resolveText(const Json& value, std::string_view locale) {
    if (value.is_string()) return {value.get<std::string>(), false};
    const auto own = value.find(std::string(locale));
    if (own != value.end()) return {own->get<std::string>(), false};
    return {value.at("en").get<std::string>(), true};
}

}  // namespace orvana::content
