#pragma once

#include <string_view>

namespace orvana {

// Fixed at build time; the host has no run-time configuration of its own.
struct AppConfig {
    static constexpr std::string_view productName = "Orvana";
    static constexpr std::string_view applicationId = "com.orvana.desktop";
    static constexpr std::string_view startPage = "index.html";
    static constexpr std::string_view scheme = "orvana";
    static constexpr std::string_view origin = "orvana://localhost";
};

struct MainWindowConfig {
    static constexpr std::string_view label = "main";
    static constexpr std::string_view title = "Orvana";
    static constexpr int width = 1280;
    static constexpr int height = 832;
    static constexpr int minWidth = 390;
    static constexpr int minHeight = 640;
};

// True for addresses of the application's own origin, and only those.
bool isOwnOrigin(std::string_view uri);

}  // namespace orvana
