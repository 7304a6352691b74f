#include "main_window.hpp"

#include "app_config.hpp"
#include "glib_ptr.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvana {

namespace {

constexpr int kIconSize = 32;

// The application icon as 32 × 32 RGBA: the dark surface with a warm-white ring, drawn
// here so the executable carries no separate icon file.
GObjectPtr<GdkPixbuf> createIcon() {
    auto* pixels = static_cast<guchar*>(g_malloc(kIconSize * kIconSize * 4));
    const double centre = (kIconSize - 1) / 2.0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const double distance = std::hypot(x - centre, y - centre);
            // Anti-aliased ring between radius 7.5 and 11.5.
            const double coverage = std::clamp(std::min(distance - 7.0, 12.0 - distance), 0.0, 1.0);
            guchar* p = pixels + (y * kIconSize + x) * 4;
            p[0] = static_cast<guchar>(0x1A + coverage * (0xF8 - 0x1A));
            p[1] = static_cast<guchar>(0x1A + coverage * (0xF5 - 0x1A));
            p[2] = static_cast<guchar>(0x1A + coverage * (0xEE - 0x1A));
            p[3] = 0xFF;
        }
    }
    return GObjectPtr<GdkPixbuf>(gdk_pixbuf_new_from_data(
        pixels, GDK_COLORSPACE_RGB, TRUE, 8, kIconSize, kIconSize, kIconSize * 4,
        [](guchar* data, gpointer) { g_free(data); }, nullptr));
}

}  // namespace

GtkWindow* createMainWindow(WebKitWebView* webView) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    const std::string title(MainWindowConfig::title);
    gtk_widget_set_name(window, std::string(MainWindowConfig::label).c_str());
    gtk_window_set_title(GTK_WINDOW(window), title.c_str());
    gtk_window_set_resizable(GTK_WINDOW(window), TRUE);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    gtk_window_set_icon(GTK_WINDOW(window), createIcon().get());

    // A header bar is the title bar, so its colour can follow the page.
    GtkWidget* headerBar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(headerBar), title.c_str());
    gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(headerBar), TRUE);
    gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(headerBar), ":minimize,maximize,close");
    gtk_window_set_titlebar(GTK_WINDOW(window), headerBar);

    // Sizes are of the page area: GTK keeps a client-side title bar out of the default size,
    // and the web view carries the minimum.
    gtk_widget_set_size_request(GTK_WIDGET(webView), MainWindowConfig::minWidth, MainWindowConfig::minHeight);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(webView));
    gtk_window_set_default_size(GTK_WINDOW(window), MainWindowConfig::width, MainWindowConfig::height);

    return GTK_WINDOW(window);
}

}  // namespace orvana
