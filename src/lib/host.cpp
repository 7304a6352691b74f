#include "host.hpp"

#include "app_config.hpp"
#include "bridge.hpp"
#include "content_scheme.hpp"
#include "external_scope.hpp"
#include "gobject_ptr.hpp"
#include "host_config.h"
#include "main_window.hpp"
#include "sign_in_listener.hpp"
#include "startup_probe.hpp"
#include "title_bar.hpp"
#include "web_policies.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace orvana {

namespace {

constexpr std::uint8_t kStartUpBarColour = 0x16;

struct PointerPress {
    guint button;
    gint rootX;
    gint rootY;
    guint32 time;
};

struct HostState {
    MainWindow main;
    std::unique_ptr<Bridge> bridge;
    std::optional<PointerPress> lastPress;
    int width = 0;
    int height = 0;
};

std::string appDirectory(const char* base) { return std::string(base) + "/" + std::string(AppConfig::applicationId); }

CommandResult noWindowError() { return CommandResult::error("The calling view has no window."); }

CommandResult runCall(HostState& host, BridgeCall call, const nlohmann::json& args, const std::string& name) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(host.main.webView));
    GtkWindow* window = gtk_widget_is_toplevel(toplevel) ? GTK_WINDOW(toplevel) : nullptr;

    switch (call) {
        case BridgeCall::WindowControls:
            // The buttons live in the system title bar, never over the page.
            return window ? CommandResult::value(nullptr) : noWindowError();

        case BridgeCall::SetTitleBarColor: {
            auto rgb = readRgb(args, name);
            if (!rgb.ok()) return CommandResult::error(rgb.error);
            if (!window) return noWindowError();
            const Rgb colour = *rgb.value;
            paintTitleBar(window, colour.red, colour.green, colour.blue);
            return CommandResult::value(nullptr);
        }

        case BridgeCall::StartSignInListener: {
            auto doneUrl = readString(args, "doneUrl", name);
            if (!doneUrl.ok()) return CommandResult::error(doneUrl.error);
            auto started = startSignInListener(*doneUrl.value, [&host](std::string target) {
                runOnUiThread([&host, target = std::move(target)] {
                    host.bridge->emit("desktop-sign-in", target);
                    gtk_window_deiconify(host.main.window);
                    gtk_window_present(host.main.window);
                });
            });
            if (auto* error = std::get_if<std::string>(&started)) return CommandResult::error(*error);
            return CommandResult::value(std::get<std::uint16_t>(started));
        }

        case BridgeCall::StartDragging:
            if (!window) return noWindowError();
            if (!host.lastPress) return CommandResult::error("Command start_dragging needs a pointer press.");
            gtk_window_begin_move_drag(window, static_cast<gint>(host.lastPress->button), host.lastPress->rootX,
                                       host.lastPress->rootY, host.lastPress->time);
            return CommandResult::value(nullptr);

        case BridgeCall::ToggleMaximize:
            if (!window) return noWindowError();
            if (gtk_window_is_maximized(window)) {
                gtk_window_unmaximize(window);
            } else {
                gtk_window_maximize(window);
            }
            return CommandResult::value(nullptr);

        case BridgeCall::OpenExternal: {
            auto url = readString(args, "url", name);
            if (!url.ok()) return CommandResult::error(url.error);
            const std::string& address = *url.value;
            if (!configuredExternalScope().allows(address)) {
                return CommandResult::error("Opening this address is not allowed: " + address);
            }
            GError* error = nullptr;
            if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) {
                std::string message = error ? error->message : "the default browser could not be started";
                g_clear_error(&error);
                return CommandResult::error(message);
            }
            return CommandResult::value(nullptr);
        }
    }
    return CommandResult::error(unknownCallError(name));
}

gboolean onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
    auto& host = *static_cast<HostState*>(data);
    if (event->width != host.width || event->height != host.height) {
        host.width = event->width;
        host.height = event->height;
        host.bridge->emit("window-controls", nullptr);
    }
    return FALSE;
}

void onScaleFactor(GObject*, GParamSpec*, gpointer data) {
    static_cast<HostState*>(data)->bridge->emit("window-controls", nullptr);
}

// start_dragging hands the window manager the press that began the drag.
gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
    static_cast<HostState*>(data)->lastPress =
        PointerPress{event->button, static_cast<gint>(event->x_root), static_cast<gint>(event->y_root), event->time};
    return FALSE;
}

void watchWindowEvents(HostState& host) {
    g_signal_connect(host.main.window, "configure-event", G_CALLBACK(onConfigure), &host);
    g_signal_connect(host.main.window, "notify::scale-factor", G_CALLBACK(onScaleFactor), &host);
    g_signal_connect(host.main.webView, "button-press-event", G_CALLBACK(onButtonPress), &host);
}

WebKitWebContext* createWebContext(bool automation) {
    const std::string data = appDirectory(g_get_user_data_dir());
    const std::string cache = appDirectory(g_get_user_cache_dir());
    GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager.get());
    webkit_web_context_set_automation_allowed(context, automation);
    g_signal_connect(context, "initialize-notification-permissions", G_CALLBACK(+[](WebKitWebContext* ctx, gpointer) {
                         WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(std::string(AppConfig::origin).c_str());
                         GList* allowed = g_list_append(nullptr, origin);
                         webkit_web_context_initialize_notification_permissions(ctx, allowed, nullptr);
                         g_list_free(allowed);
                         webkit_security_origin_unref(origin);
                     }),
                     nullptr);
    return context;
}

WebKitWebView* createWebView(WebKitWebContext* context, WebKitUserContentManager* content, bool automation) {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_media_stream(settings, TRUE);
    webkit_settings_set_enable_mediasource(settings, TRUE);
    webkit_settings_set_enable_developer_extras(settings, automation);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    // A page kept for "back" holds its IndexedDB transactions open, and they block the page that
    // replaced it; one window navigating one app has no use for that cache.
    webkit_settings_set_enable_page_cache(settings, FALSE);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                                              "settings", settings, "is-controlled-by-automation", automation, nullptr));
    g_object_unref(settings);
    return view;
}

}  // namespace

int runHost(int argc, char** argv) {
    const gint64 processStart = g_get_real_time();
    bool automation = false;
    bool measureStartup = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--automation") == 0) automation = true;
        if (std::strcmp(argv[i], "--measure-startup") == 0) measureStartup = true;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fputs("Orvana could not start: no display is available for its window.\n", stderr);
        return 1;
    }

    static HostState host;
    WebKitWebContext* context = createWebContext(automation);
    registerContentScheme(context, ContentTable::embedded());

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    host.bridge = std::make_unique<Bridge>(content, [](BridgeCall call, const nlohmann::json& args, const std::string& name) {
        return runCall(host, call, args, name);
    });
    installDownloadPolicy(context, [](const std::string& path) { host.bridge->dispatchDomEvent("orvana-download-saved", path); });

    WebKitWebView* webView = createWebView(context, content, automation);
    g_object_unref(content);
    if (webView == nullptr) {
        std::fputs("Orvana could not start: the web view could not be created.\n", stderr);
        return 1;
    }
    host.bridge->attach(webView);
    installPermissionPolicy(webView);
    installNavigationPolicy(webView);

    host.main = createMainWindow(webView);
    if (host.main.window == nullptr) {
        std::fputs("Orvana could not start: the window could not be created.\n", stderr);
        return 1;
    }
    watchWindowEvents(host);
    g_signal_connect(host.main.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    if (automation) {
        // WebDriver sessions drive this same view.
        g_signal_connect(context, "automation-started", G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
                             WebKitApplicationInfo* info = webkit_application_info_new();
                             webkit_application_info_set_name(info, std::string(AppConfig::productName).c_str());
                             webkit_application_info_set_version(info, ORVANA_VERSION_MAJOR, ORVANA_VERSION_MINOR, ORVANA_VERSION_PATCH);
                             webkit_automation_session_set_application_info(session, info);
                             webkit_application_info_unref(info);
                             g_signal_connect(session, "create-web-view", G_CALLBACK(+[](WebKitAutomationSession*, gpointer) {
                                                  return GTK_WIDGET(host.main.webView);
                                              }),
                                              nullptr);
                         }),
                         nullptr);
    }

    if (measureStartup) measureFirstPaint(webView, processStart);
    gtk_widget_show_all(GTK_WIDGET(host.main.window));
    paintTitleBar(host.main.window, kStartUpBarColour, kStartUpBarColour, kStartUpBarColour);
    webkit_web_view_load_uri(webView, (std::string(AppConfig::origin) + "/" + std::string(AppConfig::startPage)).c_str());

    gtk_main();
    return 0;
}

}  // namespace orvana
