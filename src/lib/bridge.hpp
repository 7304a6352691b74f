#pragma once

#include "command_args.hpp"
#include "result.hpp"

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace orvana {

// The page side of the host protocol: injects `window.__ORVANA__` into our own pages,
// answers their calls, and delivers events.
class Bridge {
public:
    using Handler = std::function<CommandResult(BridgeCall call, const nlohmann::json& args, const std::string& name)>;

    Bridge(WebKitUserContentManager* manager, Handler handler);
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    void attach(WebKitWebView* webView) { webView_ = webView; }

    // Delivers an event to every listener in the page. UI thread only; a failure is ignored.
    void emit(const std::string& name, const nlohmann::json& payload);

    // Fires a DOM CustomEvent on the page's window with `detail`; for host notices that are
    // not part of the command protocol (a saved download).
    void dispatchDomEvent(const std::string& type, const nlohmann::json& detail);

private:
    void evaluate(const std::string& script);
    static void onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer self);
    CommandResult handle(const std::string& message);

    Handler handler_;
    std::string token_;
    WebKitWebView* webView_ = nullptr;
};

}  // namespace orvana
