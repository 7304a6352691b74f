#include "host.hpp"

#include "app_config.hpp"
#include "app_directories.hpp"
#include "command_args.hpp"
#include "content_scheme.hpp"
#include "external_scope.hpp"
#include "host_config.h"
#include "main_window.hpp"
#include "startup_probe.hpp"
#include "title_bar.hpp"
#include "workarounds.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace orvana {

namespace {

constexpr std::uint8_t kStartUpBarColour = 0x16;

using SecurityOriginPtr = GlibPtr<WebKitSecurityOrigin, webkit_security_origin_unref>;
using ApplicationInfoPtr = GlibPtr<WebKitApplicationInfo, webkit_application_info_unref>;

void preGrantNotifications(WebKitWebContext* context, gpointer) {
    SecurityOriginPtr origin(webkit_security_origin_new_for_uri(std::string(AppConfig::origin).c_str()));
    GListPtr allowed(g_list_append(nullptr, origin.get()));
    webkit_web_context_initialize_notification_permissions(context, allowed.get(), nullptr);
}

GObjectPtr<WebKitWebContext> createWebContext(bool automation) {
    const std::string data = appDataDirectory();
    const std::string cache = appCacheDirectory();
    for (const auto& directory : {data, cache}) {
        if (auto error = makePrivateDirectory(directory)) {
            std::fprintf(stderr, "Orvana could not make its folder private: %s\n", error->c_str());
        }
    }
    GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
    GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(manager.get()));
    webkit_web_context_set_automation_allowed(context.get(), automation);
    g_signal_connect(context.get(), "initialize-notification-permissions", G_CALLBACK(preGrantNotifications), nullptr);
    registerContentScheme(context.get(), ContentTable::embedded());
    return context;
}

WebKitWebView* createWebView(WebKitWebContext* context, bool automation) {
    GObjectPtr<WebKitSettings> settings(webkit_settings_new());
    webkit_settings_set_enable_media_stream(settings.get(), TRUE);
    webkit_settings_set_enable_mediasource(settings.get(), TRUE);
    webkit_settings_set_enable_developer_extras(settings.get(), automation);
    // Under WebDriver a fake microphone and camera stand in, so recording runs end to end.
    webkit_settings_set_enable_mock_capture_devices(settings.get(), automation);
    webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), FALSE);
    workarounds::disablePageCache(settings.get());
    GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                              content.get(), "settings", settings.get(), "is-controlled-by-automation",
                                              automation, nullptr));
    installPermissionPolicy(view);
    installNavigationPolicy(view);
    return view;
}

}  // namespace

const Host::CommandEntry Host::kCommands[] = {
    {"window_controls", &Host::answerNow<&Host::windowControls>},
    {"set_title_bar_color", &Host::answerNow<&Host::setTitleBarColor>},
    {"start_sign_in_listener", &Host::answerNow<&Host::startSignInListener>},
    {"start_dragging", &Host::answerNow<&Host::startDragging>},
    {"toggle_maximize", &Host::answerNow<&Host::toggleMaximize>},
    {"open_external", &Host::answerNow<&Host::openExternal>},
    {"set_model_base", &Host::modelCommand<&ModelService::setBase>},
    {"set_model_key", &Host::modelCommand<&ModelService::setKey>},
    {"clear_model_key", &Host::modelCommand<&ModelService::clearKey>},
    {"model_service_status", &Host::modelCommand<&ModelService::status>},
    {"model_request", &Host::modelCommand<&ModelService::request>},
    {"cancel_model_request", &Host::modelCommand<&ModelService::cancelRequest>},
};

Host::Host(const HostOptions& options)
    : options_(options),
      context_(createWebContext(options.automation)),
      view_(createWebView(context_.get(), options.automation)),
      window_(createMainWindow(view_)),
      bridge_(view_, [this](std::string_view name, const nlohmann::json& args, CommandReply reply) {
          dispatch(name, args, std::move(reply));
      }),
      model_(appConfigDirectory(), [this](const nlohmann::json& event) { bridge_.emit(std::string(kModelResponseEvent), event); }) {
    installDownloadPolicy(context_.get(), this);
    watchWindow();
    if (options_.automation) allowAutomation();
}

Host::~Host() {
    g_signal_handlers_disconnect_by_data(context_.get(), this);
    g_signal_handlers_disconnect_by_data(context_.get(), static_cast<DownloadListener*>(this));
    if (window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window_));
}

void Host::run() {
    if (options_.measureStartup) measureFirstPaint(view_, options_.processStartUs);
    gtk_widget_show_all(GTK_WIDGET(window_));
    paintTitleBar(window_, kStartUpBarColour, kStartUpBarColour, kStartUpBarColour);
    webkit_web_view_load_uri(view_, (std::string(AppConfig::origin) + "/" + std::string(AppConfig::startPage)).c_str());
    gtk_main();
}

void Host::dispatch(std::string_view name, const nlohmann::json& args, CommandReply reply) {
    const auto* entry = std::ranges::find(kCommands, name, &CommandEntry::name);
    if (entry == std::end(kCommands)) return reply(CommandResult::error(unknownCallError(name)));
    (this->*(entry->run))(args, name, std::move(reply));
}

CommandResult Host::windowControls(const nlohmann::json&, std::string_view) {
    // The buttons live in the system title bar, never over the page.
    return CommandResult::value(nullptr);
}

CommandResult Host::setTitleBarColor(const nlohmann::json& args, std::string_view name) {
    auto rgb = readRgb(args, name);
    if (!rgb.ok()) return CommandResult::error(rgb.error);
    paintTitleBar(window_, rgb.value->red, rgb.value->green, rgb.value->blue);
    return CommandResult::value(nullptr);
}

CommandResult Host::startSignInListener(const nlohmann::json& args, std::string_view name) {
    auto doneUrl = readString(args, "doneUrl", name);
    if (!doneUrl.ok()) return CommandResult::error(doneUrl.error);
    auto state = readString(args, "state", name);
    if (!state.ok()) return CommandResult::error(state.error);
    signInListener_.reset();  // one sign-in at a time: a new attempt ends the previous one's listener
    auto started = SignInListener::start(*doneUrl.value, *state.value, [this](std::string target) {
        bridge_.emit("desktop-sign-in", target);
        gtk_window_deiconify(window_);
        gtk_window_present(window_);
    });
    if (auto* error = std::get_if<std::string>(&started)) return CommandResult::error(*error);
    signInListener_ = std::move(std::get<std::unique_ptr<SignInListener>>(started));
    return CommandResult::value(signInListener_->port());
}

CommandResult Host::startDragging(const nlohmann::json&, std::string_view) {
    if (!lastPress_) return CommandResult::error("Command start_dragging needs a pointer press.");
    gtk_window_begin_move_drag(window_, static_cast<gint>(lastPress_->button), lastPress_->rootX, lastPress_->rootY,
                               lastPress_->time);
    return CommandResult::value(nullptr);
}

CommandResult Host::toggleMaximize(const nlohmann::json&, std::string_view) {
    if (gtk_window_is_maximized(window_)) {
        gtk_window_unmaximize(window_);
    } else {
        gtk_window_maximize(window_);
    }
    return CommandResult::value(nullptr);
}

CommandResult Host::openExternal(const nlohmann::json& args, std::string_view name) {
    auto url = readString(args, "url", name);
    if (!url.ok()) return CommandResult::error(url.error);
    const std::string& address = *url.value;
    if (!configuredExternalScope().allows(address)) {
        return CommandResult::error("Opening this address is not allowed: " + address);
    }
    ErrorSlot error;
    if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, error.out())) {
        return CommandResult::error(error.message());
    }
    return CommandResult::value(nullptr);
}

void Host::downloadSaved(const std::string& path) { bridge_.dispatchDomEvent("orvana-download-saved", path); }

void Host::watchWindow() {
    g_signal_connect(window_, "configure-event", G_CALLBACK(onConfigure), this);
    g_signal_connect(window_, "notify::scale-factor", G_CALLBACK(onScaleFactor), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);
    g_signal_connect(view_, "close", G_CALLBACK(onViewClose), this);
    g_signal_connect(view_, "button-press-event", G_CALLBACK(onButtonPress), this);
}

gboolean Host::onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self) {
    auto& host = *static_cast<Host*>(self);
    if (event->width != host.width_ || event->height != host.height_) {
        host.width_ = event->width;
        host.height_ = event->height;
        host.bridge_.emit("window-controls", nullptr);
    }
    return FALSE;
}

void Host::onScaleFactor(GObject*, GParamSpec*, gpointer self) {
    static_cast<Host*>(self)->bridge_.emit("window-controls", nullptr);
}

// start_dragging hands the window manager the press that began the drag.
gboolean Host::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
    static_cast<Host*>(self)->lastPress_ =
        PointerPress{event->button, static_cast<gint>(event->x_root), static_cast<gint>(event->y_root), event->time};
    return FALSE;
}

void Host::onDestroy(GtkWidget*, gpointer self) {
    static_cast<Host*>(self)->window_ = nullptr;
    gtk_main_quit();
}

// The view is the whole app: when it is closed (a WebDriver session ending), the app quits.
void Host::onViewClose(WebKitWebView*, gpointer self) {
    auto& host = *static_cast<Host*>(self);
    if (host.window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(host.window_));
}

// WebDriver sessions drive this same view.
void Host::allowAutomation() {
    g_signal_connect(context_.get(), "automation-started", G_CALLBACK(onAutomationStarted), this);
}

void Host::onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
    ApplicationInfoPtr info(webkit_application_info_new());
    webkit_application_info_set_name(info.get(), std::string(AppConfig::productName).c_str());
    webkit_application_info_set_version(info.get(), ORVANA_VERSION_MAJOR, ORVANA_VERSION_MINOR, ORVANA_VERSION_PATCH);
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), self);
}

GtkWidget* Host::onCreateWebView(WebKitAutomationSession*, gpointer self) {
    return GTK_WIDGET(static_cast<Host*>(self)->view_);
}

int runHost(int argc, char** argv) {
    HostOptions options{.processStartUs = g_get_real_time()};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--automation") == 0) options.automation = true;
        if (std::strcmp(argv[i], "--measure-startup") == 0) options.measureStartup = true;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fputs("Orvana could not start: no display is available for its window.\n", stderr);
        return 1;
    }
    Host host(options);
    host.run();
    return 0;
}

}  // namespace orvana
