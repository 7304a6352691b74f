#pragma once

#include "glib_ptr.hpp"
#include "result.hpp"

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

namespace orvana {

// The page side of the host protocol: injects `window.__ORVANA__` into our own pages,
// answers their calls, and delivers events.
class Bridge {
public:
    using Handler = std::function<void(std::string_view name, const nlohmann::json& args, CommandReply reply)>;

    // `handler` runs every call that passes the origin and token checks, on the UI thread, and
    // answers it through `reply`, at once or later.
    Bridge(WebKitWebView* view, Handler handler);
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // Delivers an event to every listener in the page. UI thread only; a failure is ignored.
    void emit(const std::string& name, const nlohmann::json& payload);

    // Fires a DOM CustomEvent on the page's window with `detail`; for host notices that are
    // not part of the command protocol (a saved download).
    void dispatchDomEvent(const std::string& type, const nlohmann::json& detail);

private:
    void evaluate(const std::string& script);
    bool fromOwnPage() const;
    static void onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer self);
    void handle(const std::string& text, CommandReply reply);

    WebKitWebView* view_;
    GObjectPtr<WebKitUserContentManager> manager_;
    Handler handler_;
    std::string token_;
};

}  // namespace orvana
