#pragma once

#include "glib_ptr.hpp"

#include <gio/gio.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvana {

struct SignInListenerLimits {
    std::chrono::milliseconds lifetime{600'000};
    std::chrono::milliseconds requestDeadline{5'000};  // from accepting a connection to closing it
    std::size_t maxConnections = 16;
};

constexpr std::string_view kInvalidDoneUrl = "Invalid sign-in return page.";
constexpr std::string_view kInvalidState = "Invalid sign-in state.";

bool isValidDoneUrl(std::string_view doneUrl);
// 16 to 64 ASCII letters, digits, underscores or hyphens, as the sign-in page requires.
bool isValidSignInState(std::string_view state);

// The request target of "GET /callback?..." when the text's first line is one and its query
// carries exactly one `state`, equal to `expectedState`.
std::optional<std::string> acceptedCallbackTarget(std::string_view requestText, std::string_view expectedState);

std::string foundReply(std::string_view doneUrl);
std::string notFoundReply();

// The loopback listener that takes the browser's sign-in callback back, served on the
// thread-default main context. Connections are served side by side, each within the request
// deadline; beyond the connection cap they are closed at once. The first callback with the
// expected state gets the redirect to the done page and ends the listener; anything else gets a
// 404 and the listener keeps waiting. Destroying it closes the port and every connection.
class SignInListener {
public:
    using Accepted = std::function<void(std::string target)>;

    // Binds 127.0.0.1 on a port of the system's choosing. Returns the listener or an error text.
    static std::variant<std::unique_ptr<SignInListener>, std::string> start(std::string doneUrl, std::string state,
                                                                             Accepted onAccepted,
                                                                             SignInListenerLimits limits = {});
    ~SignInListener();
    SignInListener(const SignInListener&) = delete;
    SignInListener& operator=(const SignInListener&) = delete;

    std::uint16_t port() const { return port_; }

private:
    class Connection;

    SignInListener(std::string doneUrl, std::string state, Accepted onAccepted, SignInListenerLimits limits);
    void stopListening();
    void drop(Connection* connection);
    void accept(Connection* replying, std::string target);
    static gboolean onIncoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self);
    static gboolean onLifetimeOver(gpointer self);

    std::string doneUrl_;
    std::string state_;
    Accepted onAccepted_;
    SignInListenerLimits limits_;
    GObjectPtr<GSocketService> service_;
    AttachedSource lifetime_;
    std::list<std::unique_ptr<Connection>> connections_;
    std::uint16_t port_ = 0;
};

}  // namespace orvana
