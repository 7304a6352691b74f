#pragma once

#include "bridge.hpp"
#include "glib_ptr.hpp"
#include "model_service.hpp"
#include "result.hpp"
#include "sign_in_listener.hpp"
#include "web_policies.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string_view>

namespace orvana {

struct HostOptions {
    bool automation = false;      // WebDriver may drive the view
    bool measureStartup = false;  // print the time to first paint, then quit
    gint64 processStartUs = 0;
};

// The desktop host: owns the web context, the view, the main window and the bridge, and
// answers the page's commands from one table. Lives on the UI thread.
class Host final : private DownloadListener {
public:
    explicit Host(const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Shows the window, loads the start page and runs the event loop until the window closes.
    void run();

private:
    using Command = void (Host::*)(const nlohmann::json& args, std::string_view name, CommandReply reply);
    struct CommandEntry {
        std::string_view name;
        Command run;
    };
    static const CommandEntry kCommands[];

    // A command whose answer is ready at once.
    template <CommandResult (Host::*Run)(const nlohmann::json&, std::string_view)>
    void answerNow(const nlohmann::json& args, std::string_view name, CommandReply reply) {
        reply((this->*Run)(args, name));
    }
    // A command of the model service.
    template <void (ModelService::*Run)(const nlohmann::json&, std::string_view, CommandReply)>
    void modelCommand(const nlohmann::json& args, std::string_view name, CommandReply reply) {
        (model_.*Run)(args, name, std::move(reply));
    }

    struct PointerPress {
        guint button;
        gint rootX;
        gint rootY;
        guint32 time;
    };

    void dispatch(std::string_view name, const nlohmann::json& args, CommandReply reply);
    CommandResult windowControls(const nlohmann::json& args, std::string_view name);
    CommandResult setTitleBarColor(const nlohmann::json& args, std::string_view name);
    CommandResult startSignInListener(const nlohmann::json& args, std::string_view name);
    CommandResult startDragging(const nlohmann::json& args, std::string_view name);
    CommandResult toggleMaximize(const nlohmann::json& args, std::string_view name);
    CommandResult openExternal(const nlohmann::json& args, std::string_view name);

    void downloadSaved(const std::string& path) override;
    void watchWindow();
    void allowAutomation();

    static gboolean onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self);
    static void onScaleFactor(GObject*, GParamSpec*, gpointer self);
    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static void onDestroy(GtkWidget*, gpointer self);
    static void onViewClose(WebKitWebView*, gpointer self);
    static void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
    static GtkWidget* onCreateWebView(WebKitAutomationSession*, gpointer self);

    HostOptions options_;
    GObjectPtr<WebKitWebContext> context_;
    WebKitWebView* view_;  // a child of window_
    GtkWindow* window_;    // null once destroyed
    Bridge bridge_;
    std::unique_ptr<SignInListener> signInListener_;
    ModelService model_;
    std::optional<PointerPress> lastPress_;
    int width_ = 0;
    int height_ = 0;
};

// Starts the desktop host and runs until the main window closes. Returns the exit status.
int runHost(int argc, char** argv);

}  // namespace orvana
