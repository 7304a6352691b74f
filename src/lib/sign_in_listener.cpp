#include "sign_in_listener.hpp"

#include "utf8.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace orvana {

namespace {

constexpr std::size_t kReadChunk = 8192;
constexpr std::size_t kMaxRequestBytes = 65535;

std::string systemError() { return std::strerror(errno); }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ~Fd() { close(); }
    int get() const { return fd_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

void writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return;  // a failed reply is not our problem: the browser gave up
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Reads one request and replies; yields the target of an accepted callback.
std::optional<std::string> answer(const Fd& connection, const std::string& doneUrl, std::chrono::milliseconds readTimeout) {
    const int fd = connection.get();
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) return std::nullopt;
    timeval timeout{};
    timeout.tv_sec = static_cast<time_t>(readTimeout.count() / 1000);
    timeout.tv_usec = static_cast<suseconds_t>((readTimeout.count() % 1000) * 1000);
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) < 0) return std::nullopt;

    std::string buffer;
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0) return std::nullopt;  // error or time-out: no reply
        if (n == 0) break;
        buffer.append(chunk, static_cast<std::size_t>(n));
        if (buffer.find("\r\n\r\n") != std::string::npos || buffer.size() > kMaxRequestBytes) break;
    }

    auto target = acceptedCallbackTarget(utf8Lossy(buffer));
    writeAll(fd, target ? foundReply(doneUrl) : notFoundReply());
    return target;
}

void serve(Fd listener, std::string doneUrl, SignInTargetHandler onTarget, SignInListenerTiming timing) {
    const auto deadline = std::chrono::steady_clock::now() + timing.lifetime;
    while (std::chrono::steady_clock::now() < deadline) {
        const int client = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                std::this_thread::sleep_for(timing.pollInterval);
                continue;
            }
            return;
        }
        Fd connection(client);
        if (auto target = answer(connection, doneUrl, timing.readTimeout)) {
            // Close the listening socket before the browser sees the reply end, so that
            // any later request to this port is refused.
            listener.close();
            connection.close();
            onTarget(std::move(*target));
            return;
        }
    }
}

}  // namespace

bool isValidDoneUrl(std::string_view doneUrl) {
    if (doneUrl.size() < 8 || !doneUrl.starts_with("https://")) return false;
    for (char32_t cp : decodeUtf8Lossy(doneUrl)) {
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
    }
    return true;
}

std::optional<std::string> acceptedCallbackTarget(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.starts_with("GET ")) return std::nullopt;
    line.remove_prefix(4);
    const std::string_view target = line.substr(0, line.find(' '));
    if (target.size() < 10 || !target.starts_with("/callback?")) return std::nullopt;
    return std::string(target);
}

std::string foundReply(std::string_view doneUrl) {
    return "HTTP/1.1 302 Found\r\nLocation: " + std::string(doneUrl) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::string notFoundReply() { return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"; }

std::variant<std::uint16_t, std::string> startSignInListener(std::string doneUrl, SignInTargetHandler onTarget,
                                                             SignInListenerTiming timing) {
    if (!isValidDoneUrl(doneUrl)) return std::string(kInvalidDoneUrl);

    Fd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (listener.get() < 0) return systemError();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) return systemError();
    if (::listen(listener.get(), SOMAXCONN) < 0) return systemError();
    socklen_t length = sizeof address;
    if (::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) < 0) return systemError();
    const int flags = ::fcntl(listener.get(), F_GETFL);
    if (flags < 0 || ::fcntl(listener.get(), F_SETFL, flags | O_NONBLOCK) < 0) return systemError();
    const std::uint16_t port = ntohs(address.sin_port);

    try {
        std::thread(serve, std::move(listener), std::move(doneUrl), std::move(onTarget), timing).detach();
    } catch (const std::system_error&) {
        std::fputs("failed to spawn thread\n", stderr);
        std::abort();
    }
    return port;
}

}  // namespace orvana
