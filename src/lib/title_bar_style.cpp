#include "title_bar_style.hpp"

namespace orvana {

double luminance(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

bool isDarkBar(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return luminance(red, green, blue) < 128.0;
}

std::string titleBarStyleSheet(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const bool dark = isDarkBar(red, green, blue);
    const std::string fg(dark ? kTextOnDarkBar : kTextOnLightBar);
    const std::string rgb = std::to_string(red) + ", " + std::to_string(green) + ", " + std::to_string(blue);

    std::string sheet = "headerbar, .titlebar, headerbar:backdrop, .titlebar:backdrop { background-color: rgb(" + rgb +
                        "); background-image: none; border-color: rgb(" + rgb + "); box-shadow: none; color: " + fg + "; }";

    const std::string hover = dark ? "rgba(248, 245, 238, 0.14)" : "rgba(22, 22, 22, 0.10)";
    const std::string pressed = dark ? "rgba(248, 245, 238, 0.24)" : "rgba(22, 22, 22, 0.18)";
    const std::string buttons = "headerbar button.titlebutton, .titlebar button.titlebutton";
    const std::string hovered = "headerbar button.titlebutton:hover, .titlebar button.titlebutton:hover";
    const std::string active = "headerbar button.titlebutton:active, .titlebar button.titlebutton:active";
    const std::string backdrop = "headerbar button.titlebutton:backdrop, .titlebar button.titlebutton:backdrop";
    sheet += "\n" + buttons + " { color: " + fg +
             "; background-color: transparent; background-image: none; border-color: transparent; box-shadow: none; "
             "text-shadow: none; -gtk-icon-shadow: none; }";
    sheet += "\n" + hovered + " { background-color: " + hover + "; }";
    sheet += "\n" + active + " { background-color: " + pressed + "; }";
    sheet += "\n" + backdrop + " { color: " + fg + "; opacity: 0.7; }";
    return sheet;
}

}  // namespace orvana
