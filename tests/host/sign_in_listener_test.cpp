#include "sign_in_listener.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace orvana;
using namespace std::chrono_literals;

namespace {

const std::string kDone = "https://app.example/desktop-sign-in.html?done=1&lang=en";

// Collects targets delivered on the listener thread.
struct Targets {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> received;

    SignInTargetHandler handler() {
        return [this](std::string target) {
            std::lock_guard guard(lock);
            received.push_back(std::move(target));
            changed.notify_all();
        };
    }
    std::vector<std::string> waitFor(std::size_t count, std::chrono::milliseconds limit = 2s) {
        std::unique_lock guard(lock);
        changed.wait_for(guard, limit, [&] { return received.size() >= count; });
        return received;
    }
};

int connectTo(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends `request` and reads the whole reply (the listener closes the connection).
std::string roundTrip(std::uint16_t port, const std::string& request) {
    const int fd = connectTo(port);
    if (fd < 0) return "<refused>";
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the listener may stop reading early and close
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return reply;
}

std::uint16_t start(Targets& targets) {
    auto started = startSignInListener(kDone, targets.handler());
    EXPECT_TRUE(std::holds_alternative<std::uint16_t>(started));
    return std::get<std::uint16_t>(started);
}

const std::string kFound = "HTTP/1.1 302 Found\r\nLocation: " + kDone + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

}  // namespace

TEST(SignInDoneUrl, Validation) {
    EXPECT_TRUE(isValidDoneUrl("https://"));
    EXPECT_TRUE(isValidDoneUrl(kDone));
    EXPECT_TRUE(isValidDoneUrl("https://app.example/\xE0\xB8\x81"));
    for (const char* bad : {"http://app.example/", "https:/", "", "ftp://x.example", "https://a\tb", "https://a\x7f", "https://a\xC2\x85"}) {
        EXPECT_FALSE(isValidDoneUrl(bad)) << bad;
    }
    auto refused = startSignInListener("http://app.example/", [](std::string) {});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_EQ(std::get<std::string>(refused), "Invalid sign-in return page.");
}

TEST(SignInRequestParsing, FirstLineRules) {
    EXPECT_EQ(acceptedCallbackTarget("GET /callback? HTTP/1.1\r\n\r\n"), "/callback?");
    EXPECT_EQ(acceptedCallbackTarget("GET /callback?state=a&credential=%7B%7D HTTP/1.1\r\nHost: x\r\n\r\n"),
              "/callback?state=a&credential=%7B%7D");
    EXPECT_EQ(acceptedCallbackTarget("GET /callback?x"), "/callback?x");  // no line feed at all
    EXPECT_FALSE(acceptedCallbackTarget("GET /callback HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(acceptedCallbackTarget("POST /callback?state=a HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(acceptedCallbackTarget("GET /favicon.ico HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(acceptedCallbackTarget("get /callback?x HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(acceptedCallbackTarget(""));
}

TEST(SignInListener, AcceptsCallbackWithRedirectAndThenRefuses) {
    Targets targets;
    const auto port = start(targets);
    EXPECT_EQ(roundTrip(port, "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), kNotFound);
    EXPECT_EQ(roundTrip(port, "GET /callback HTTP/1.1\r\n\r\n"), kNotFound);
    EXPECT_EQ(roundTrip(port, "POST /callback?state=s&credential=c HTTP/1.1\r\n\r\n"), kNotFound);
    EXPECT_TRUE(targets.waitFor(1, 200ms).empty());

    EXPECT_EQ(roundTrip(port, "GET /callback? HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), kFound);
    EXPECT_EQ(targets.waitFor(1), std::vector<std::string>{"/callback?"});  // the exact 10-byte target
    EXPECT_EQ(connectTo(port), -1);  // the socket is closed after the 302
}

TEST(SignInListener, HugeHeaderIsAnsweredFromItsFirstLine) {
    Targets targets;
    const auto port = start(targets);
    std::string request = "GET /callback?state=abc HTTP/1.1\r\nX-Padding: ";
    request.resize(65536, 'a');  // one byte over the limit, and the header block never ends
    EXPECT_EQ(roundTrip(port, request), kFound);
    EXPECT_EQ(targets.waitFor(1), std::vector<std::string>{"/callback?state=abc"});
}

TEST(SignInListener, SilentClientIsDroppedWithoutBlockingTheNext) {
    Targets targets;
    const auto port = start(targets);
    const int silent = connectTo(port);
    ASSERT_GE(silent, 0);
    const auto begun = std::chrono::steady_clock::now();
    // Queued behind the silent client: served once its 5 s read time-out has passed.
    EXPECT_EQ(roundTrip(port, "GET /callback?state=late HTTP/1.1\r\n\r\n"), kFound);
    const auto waited = std::chrono::steady_clock::now() - begun;
    EXPECT_GE(waited, 4500ms);
    EXPECT_LT(waited, 8s);
    char byte;
    EXPECT_EQ(::recv(silent, &byte, 1, 0), 0);  // closed without a reply
    ::close(silent);
    EXPECT_EQ(targets.waitFor(1), std::vector<std::string>{"/callback?state=late"});
}

TEST(SignInListener, StopsSilentlyAtItsDeadline) {
    Targets targets;
    auto started = startSignInListener(kDone, targets.handler(), {.lifetime = 300ms, .pollInterval = 20ms, .readTimeout = 5000ms});
    const auto port = std::get<std::uint16_t>(started);
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(connectTo(port), -1);
    EXPECT_TRUE(targets.received.empty());
}

TEST(SignInListener, ListenersAreIndependent) {
    Targets first;
    Targets second;
    const auto a = start(first);
    const auto b = start(second);
    EXPECT_NE(a, b);
    EXPECT_EQ(roundTrip(b, "GET /callback?state=b HTTP/1.1\r\n\r\n"), kFound);
    EXPECT_EQ(roundTrip(a, "GET /callback?state=a HTTP/1.1\r\n\r\n"), kFound);
    EXPECT_EQ(first.waitFor(1), std::vector<std::string>{"/callback?state=a"});
    EXPECT_EQ(second.waitFor(1), std::vector<std::string>{"/callback?state=b"});
}
