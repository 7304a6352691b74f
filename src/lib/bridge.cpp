#include "bridge.hpp"

#include "app_config.hpp"
#include "bridge_message.hpp"
#include "bridge_script.h"

namespace orvana {

namespace {

constexpr const char* kChannel = "orvana";

std::string randomToken() {
    std::string token;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        g_snprintf(part, sizeof part, "%08x", g_random_int());
        token += part;
    }
    return token;
}

std::string scriptWithToken(const std::string& token) {
    std::string script(kBridgeScript);
    script.replace(script.find("@TOKEN@"), 7, token);
    return script;
}

using UserScriptPtr = GlibPtr<WebKitUserScript, webkit_user_script_unref>;

}  // namespace

Bridge::Bridge(WebKitWebView* view, Handler handler)
    : view_(view),
      manager_(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(webkit_web_view_get_user_content_manager(view)))),
      handler_(std::move(handler)),
      token_(randomToken()) {
    const std::string pattern = std::string(AppConfig::origin) + "/*";
    const char* allowList[] = {pattern.c_str(), nullptr};
    const std::string source = scriptWithToken(token_);
    UserScriptPtr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr));
    webkit_user_content_manager_add_script(manager_.get(), script.get());

    webkit_user_content_manager_register_script_message_handler_with_reply(manager_.get(), kChannel, nullptr);
    g_signal_connect(manager_.get(), "script-message-with-reply-received::orvana", G_CALLBACK(onMessage), this);
}

Bridge::~Bridge() { g_signal_handlers_disconnect_by_data(manager_.get(), this); }

namespace {

// The page's promise for one call: settled once, and with an error if nobody answered.
class PendingReply {
public:
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
        : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}
    ~PendingReply() {
        if (!settled_) webkit_script_message_reply_return_error_message(reply_.get(), "The host gave no answer.");
    }
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    void settle(const CommandResult& result) {
        if (std::exchange(settled_, true)) return;
        if (!result.ok()) return webkit_script_message_reply_return_error_message(reply_.get(), result.errorMessage().c_str());
        GObjectPtr<JSCValue> value(jsc_value_new_string(context_.get(), jsonText(result.json()).c_str()));
        webkit_script_message_reply_return_value(reply_.get(), value.get());
    }

private:
    GlibPtr<WebKitScriptMessageReply, webkit_script_message_reply_unref> reply_;
    GObjectPtr<JSCContext> context_;
    bool settled_ = false;
};

}  // namespace

void Bridge::onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer self) {
    std::string message;
    if (jsc_value_is_string(value)) message = GCharPtr(jsc_value_to_string(value)).get();
    auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
    static_cast<Bridge*>(self)->handle(message, [pending](CommandResult result) { pending->settle(result); });
}

bool Bridge::fromOwnPage() const {
    // Null before the first load commits.
    const char* uri = webkit_web_view_get_uri(view_);
    return uri != nullptr && isOwnOrigin(uri);
}

void Bridge::handle(const std::string& text, CommandReply reply) {
    // Only our own top-level page holds the token.
    if (!fromOwnPage()) return reply(CommandResult::error(std::string(kForeignCaller)));
    auto parsed = parseBridgeMessage(text);
    if (auto* error = std::get_if<std::string>(&parsed)) return reply(CommandResult::error(std::move(*error)));
    const auto& message = std::get<BridgeMessage>(parsed);
    if (message.token != token_) return reply(CommandResult::error(std::string(kForeignCaller)));
    handler_(message.name, message.args, std::move(reply));
}

void Bridge::emit(const std::string& name, const nlohmann::json& payload) {
    evaluate("window.__ORVANA__ && window.__ORVANA__.dispatch(" + jsonText(name) + ", " + jsonText(payload) + ");");
}

void Bridge::dispatchDomEvent(const std::string& type, const nlohmann::json& detail) {
    evaluate("window.dispatchEvent(new CustomEvent(" + jsonText(type) + ", { detail: " + jsonText(detail) + " }));");
}

void Bridge::evaluate(const std::string& script) {
    if (!fromOwnPage()) return;
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

}  // namespace orvana
