#include "title_bar.hpp"

#include "glib_ptr.hpp"
#include "title_bar_style.hpp"

namespace orvana {

namespace {

struct ThreadProvider {
    GObjectPtr<GtkCssProvider> provider{gtk_css_provider_new()};
    int attachCount = 0;
};

ThreadProvider& threadProvider() {
    thread_local ThreadProvider state;
    return state;
}

}  // namespace

void paintTitleBar(GtkWindow* window, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The dark/light rendering of the buttons lives in the sheet itself; the toolkit's
    // prefer-dark setting is left alone because WebKitGTK maps it onto the page's
    // prefers-color-scheme, and the page's "system" theme must follow the real system.
    GdkWindow* toolkitWindow = gtk_widget_get_window(GTK_WIDGET(window));
    if (toolkitWindow == nullptr) return;

    ThreadProvider& state = threadProvider();
    const std::string sheet = titleBarStyleSheet(red, green, blue);
    gtk_css_provider_load_from_data(state.provider.get(), sheet.c_str(), static_cast<gssize>(sheet.size()), nullptr);
    if (state.attachCount == 0) {
        gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(GTK_WIDGET(window)),
                                                  GTK_STYLE_PROVIDER(state.provider.get()), kTitleBarStylePriority);
        ++state.attachCount;
    }
}

int titleBarProviderAttachCount() { return threadProvider().attachCount; }

}  // namespace orvana
