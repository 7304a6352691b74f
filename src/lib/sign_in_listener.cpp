#include "sign_in_listener.hpp"

#include "utf8.hpp"

#include <algorithm>
#include <array>

namespace orvana {

namespace {

constexpr std::size_t kReadChunk = 8192;
constexpr std::size_t kMaxRequestBytes = 65535;
constexpr std::string_view kCallbackPrefix = "/callback?";

AttachedSource attach(GSource* source, GSourceFunc callback, gpointer data) {
    g_source_set_callback(source, callback, data, nullptr);
    g_source_attach(source, g_main_context_get_thread_default());
    return AttachedSource(source);
}

AttachedSource attachTimeout(std::chrono::milliseconds after, GSourceFunc callback, gpointer data) {
    return attach(g_timeout_source_new(static_cast<guint>(after.count())), callback, data);
}

// The value of the query's only `state` parameter; nothing when it is missing or repeated.
std::optional<std::string> onlyState(std::string_view query) {
    std::optional<std::string> state;
    int count = 0;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        const auto equals = pair.find('=');
        if (percentDecode(pair.substr(0, equals)) != "state") continue;
        ++count;
        state = equals == std::string_view::npos ? "" : percentDecode(pair.substr(equals + 1));
    }
    return count == 1 ? state : std::nullopt;
}

bool isRequestComplete(const std::string& request) {
    return request.find("\r\n\r\n") != std::string::npos || request.size() > kMaxRequestBytes;
}

}  // namespace

bool isValidDoneUrl(std::string_view doneUrl) {
    if (doneUrl.size() < 8 || !doneUrl.starts_with("https://")) return false;
    return std::ranges::none_of(decodeUtf8Lossy(doneUrl), [](char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); });
}

bool isValidSignInState(std::string_view state) {
    return state.size() >= 16 && state.size() <= 64 && std::ranges::all_of(state, [](char c) {
               return g_ascii_isalnum(c) || c == '_' || c == '-';
           });
}

std::optional<std::string> acceptedCallbackTarget(std::string_view text, std::string_view expectedState) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.starts_with("GET ")) return std::nullopt;
    line.remove_prefix(4);
    const std::string_view target = line.substr(0, line.find(' '));
    if (!target.starts_with(kCallbackPrefix)) return std::nullopt;
    if (onlyState(target.substr(kCallbackPrefix.size())) != expectedState) return std::nullopt;
    return std::string(target);
}

std::string foundReply(std::string_view doneUrl) {
    return "HTTP/1.1 302 Found\r\nLocation: " + std::string(doneUrl) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::string notFoundReply() { return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"; }

// One browser connection: reads the request, writes the reply, and is gone at its deadline.
class SignInListener::Connection {
public:
    Connection(SignInListener& owner, GSocketConnection* connection)
        : owner_(owner),
          connection_(G_SOCKET_CONNECTION(g_object_ref(connection))),
          socket_(g_socket_connection_get_socket(connection)),
          deadline_(attachTimeout(owner.limits_.requestDeadline, onDeadline, this)) {
        g_socket_set_blocking(socket_, FALSE);
        watch(G_IO_IN, G_SOURCE_FUNC(onReadable));
    }

    ~Connection() { g_io_stream_close(G_IO_STREAM(connection_.get()), nullptr, nullptr); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

private:
    void watch(GIOCondition condition, GSourceFunc callback) {
        io_ = attach(g_socket_create_source(socket_, static_cast<GIOCondition>(condition | G_IO_HUP | G_IO_ERR), nullptr),
                     callback, this);
    }

    static gboolean onReadable(GSocket*, GIOCondition, gpointer self) {
        auto& connection = *static_cast<Connection*>(self);
        std::array<char, kReadChunk> chunk;
        ErrorSlot error;
        const gssize n = g_socket_receive(connection.socket_, chunk.data(), chunk.size(), nullptr, error.out());
        if (n < 0 && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK)) return G_SOURCE_CONTINUE;
        if (n < 0) {
            connection.owner_.drop(&connection);  // a broken connection gets no reply
            return G_SOURCE_REMOVE;
        }
        connection.request_.append(chunk.data(), static_cast<std::size_t>(n));
        if (n > 0 && !isRequestComplete(connection.request_)) return G_SOURCE_CONTINUE;

        auto target = acceptedCallbackTarget(utf8Lossy(connection.request_), connection.owner_.state_);
        connection.reply_ = target ? foundReply(connection.owner_.doneUrl_) : notFoundReply();
        connection.watch(G_IO_OUT, G_SOURCE_FUNC(onWritable));
        if (target) connection.owner_.accept(&connection, std::move(*target));
        return G_SOURCE_REMOVE;
    }

    static gboolean onWritable(GSocket*, GIOCondition, gpointer self) {
        auto& connection = *static_cast<Connection*>(self);
        ErrorSlot error;
        const std::string_view rest = std::string_view(connection.reply_).substr(connection.sent_);
        const gssize n = g_socket_send(connection.socket_, rest.data(), rest.size(), nullptr, error.out());
        if (n < 0 && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK)) return G_SOURCE_CONTINUE;
        if (n > 0) connection.sent_ += static_cast<std::size_t>(n);
        // A failed reply is not ours to mend: the browser gave up.
        if (n > 0 && connection.sent_ < connection.reply_.size()) return G_SOURCE_CONTINUE;
        connection.owner_.drop(&connection);
        return G_SOURCE_REMOVE;
    }

    static gboolean onDeadline(gpointer self) {
        auto& connection = *static_cast<Connection*>(self);
        connection.owner_.drop(&connection);
        return G_SOURCE_REMOVE;
    }

    SignInListener& owner_;
    GObjectPtr<GSocketConnection> connection_;
    GSocket* socket_;  // owned by connection_
    AttachedSource deadline_;
    AttachedSource io_;
    std::string request_;
    std::string reply_;
    std::size_t sent_ = 0;
};

std::variant<std::unique_ptr<SignInListener>, std::string> SignInListener::start(std::string doneUrl, std::string state,
                                                                                 Accepted onAccepted,
                                                                                 SignInListenerLimits limits) {
    if (!isValidDoneUrl(doneUrl)) return std::string(kInvalidDoneUrl);
    if (!isValidSignInState(state)) return std::string(kInvalidState);
    std::unique_ptr<SignInListener> listener(
        new SignInListener(std::move(doneUrl), std::move(state), std::move(onAccepted), limits));

    GObjectPtr<GInetAddress> loopback(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
    GObjectPtr<GSocketAddress> address(g_inet_socket_address_new(loopback.get(), 0));
    GSocketAddress* bound = nullptr;
    ErrorSlot error;
    if (!g_socket_listener_add_address(G_SOCKET_LISTENER(listener->service_.get()), address.get(), G_SOCKET_TYPE_STREAM,
                                       G_SOCKET_PROTOCOL_TCP, nullptr, &bound, error.out())) {
        return std::string(error.message());
    }
    const GObjectPtr<GSocketAddress> effective(bound);
    listener->port_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(effective.get()));
    g_signal_connect(listener->service_.get(), "incoming", G_CALLBACK(onIncoming), listener.get());
    g_socket_service_start(listener->service_.get());
    listener->lifetime_ = attachTimeout(limits.lifetime, onLifetimeOver, listener.get());
    return listener;
}

SignInListener::SignInListener(std::string doneUrl, std::string state, Accepted onAccepted, SignInListenerLimits limits)
    : doneUrl_(std::move(doneUrl)),
      state_(std::move(state)),
      onAccepted_(std::move(onAccepted)),
      limits_(limits),
      service_(g_socket_service_new()) {}

SignInListener::~SignInListener() {
    stopListening();
    connections_.clear();
}

void SignInListener::stopListening() {
    lifetime_.reset();
    g_signal_handlers_disconnect_by_data(service_.get(), this);
    g_socket_service_stop(service_.get());
    g_socket_listener_close(G_SOCKET_LISTENER(service_.get()));
}

void SignInListener::drop(Connection* connection) {
    connections_.remove_if([connection](const auto& c) { return c.get() == connection; });
}

void SignInListener::accept(Connection* replying, std::string target) {
    // Close the port first, so that any later request to it is refused; the accepted connection
    // still gets its redirect.
    stopListening();
    connections_.remove_if([replying](const auto& c) { return c.get() != replying; });
    onAccepted_(std::move(target));
}

gboolean SignInListener::onIncoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self) {
    auto& listener = *static_cast<SignInListener*>(self);
    if (listener.connections_.size() >= listener.limits_.maxConnections) {
        g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
        return TRUE;
    }
    listener.connections_.push_back(std::make_unique<Connection>(listener, connection));
    return TRUE;
}

gboolean SignInListener::onLifetimeOver(gpointer self) {
    auto& listener = *static_cast<SignInListener*>(self);
    listener.stopListening();
    listener.connections_.clear();
    return G_SOURCE_REMOVE;
}

}  // namespace orvana
