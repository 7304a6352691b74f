#include "sign_in_listener.hpp"

#include "main_loop.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

using namespace orvana;
using namespace std::chrono_literals;

namespace {

const std::string kDone = "https://app.example/desktop-sign-in.html?done=1&lang=en";
const std::string kState = "0b6f5e2a-3c1d-4e8f-9a7b-2c4d6e8f0a1b";
const std::string kCallback = "GET /callback?state=" + kState + "&credential=%7B%7D HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
const std::string kFound = "HTTP/1.1 302 Found\r\nLocation: " + kDone + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Blocking clients, run on threads of their own while the test thread serves the listener.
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

void sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return;  // the listener may stop reading early and close
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Everything until the listener closes the connection.
std::string readAll(int fd) {
    std::string reply;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, static_cast<std::size_t>(n));
    return reply;
}

std::string roundTrip(std::uint16_t port, std::string request) {
    const int fd = connectTo(port);
    if (fd < 0) return "<refused>";
    sendAll(fd, request);
    std::string reply = readAll(fd);
    ::close(fd);
    return reply;
}

class SignInListenerTest : public testing::Test {
protected:
    std::uint16_t start(SignInListenerLimits limits = {}) {
        auto started = SignInListener::start(kDone, kState, [this](std::string target) { targets.push_back(std::move(target)); },
                                             limits);
        listener = std::move(std::get<std::unique_ptr<SignInListener>>(started));
        return listener->port();
    }

    // Serves the listener on this thread's main context until `work` is done.
    template <typename T>
    T serve(std::future<T> work) {
        const bool finished = orvana::tests::runMainLoopUntil([&] { return work.wait_for(0ms) == std::future_status::ready; });
        if (!finished) throw std::runtime_error("the client did not finish");
        return work.get();
    }

    std::string request(std::uint16_t port, std::string text) {
        return serve(std::async(std::launch::async, roundTrip, port, std::move(text)));
    }

    // Opens `count` connections that send nothing; the listener accepts them as they come.
    std::vector<int> connectSilently(std::uint16_t port, int count) {
        return serve(std::async(std::launch::async, [port, count] {
            std::vector<int> fds;
            for (int i = 0; i < count; ++i) fds.push_back(connectTo(port));
            return fds;
        }));
    }

    void runFor(std::chrono::milliseconds duration) {
        serve(std::async(std::launch::async, [duration] { std::this_thread::sleep_for(duration); }));
    }

    std::unique_ptr<SignInListener> listener;
    std::vector<std::string> targets;
};

}  // namespace

TEST(SignInArguments, DoneUrlAndStateAreChecked) {
    EXPECT_TRUE(isValidDoneUrl("https://"));
    EXPECT_TRUE(isValidDoneUrl(kDone));
    EXPECT_TRUE(isValidDoneUrl("https://app.example/\xE0\xB8\x81"));
    for (const char* bad : {"http://app.example/", "https:/", "", "ftp://x.example", "https://a\tb", "https://a\x7f", "https://a\xC2\x85"}) {
        EXPECT_FALSE(isValidDoneUrl(bad)) << bad;
    }
    EXPECT_TRUE(isValidSignInState(kState));
    EXPECT_TRUE(isValidSignInState("abcdefghijklmnop"));
    for (const std::string& bad : std::vector<std::string>{"abcdefghijklmno", std::string(65, 'a'), "abcdefgh ijklmnop", "abcdefgh&ijklmnop", ""}) {
        EXPECT_FALSE(isValidSignInState(bad)) << bad;
    }
    auto refused = [](const std::string& doneUrl, const std::string& state) {
        return std::get<std::string>(SignInListener::start(doneUrl, state, [](std::string) {}));
    };
    EXPECT_EQ(refused("http://app.example/", kState), "Invalid sign-in return page.");
    EXPECT_EQ(refused(kDone, "short"), "Invalid sign-in state.");
}

TEST(SignInRequestParsing, FirstLineAndState) {
    const std::string target = "/callback?state=" + kState + "&credential=%7B%7D";
    struct Case {
        std::string request;
        std::optional<std::string> target;
    };
    const Case cases[] = {
        {"GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n", target},
        {"GET " + target, target},  // no line feed at all
        {"GET /callback?credential=x&st%61te=" + kState + " HTTP/1.1\r\n\r\n", "/callback?credential=x&st%61te=" + kState},
        {"GET /callback? HTTP/1.1\r\n\r\n", std::nullopt},  // no state
        {"GET /callback?state=wrong-state-value-000&credential=x HTTP/1.1\r\n\r\n", std::nullopt},
        {"GET /callback?state=" + kState + "&state=" + kState + " HTTP/1.1\r\n\r\n", std::nullopt},  // repeated
        {"GET /callback?state= HTTP/1.1\r\n\r\n", std::nullopt},
        {"GET /callback HTTP/1.1\r\n\r\n", std::nullopt},
        {"POST " + target + " HTTP/1.1\r\n\r\n", std::nullopt},
        {"get " + target + " HTTP/1.1\r\n\r\n", std::nullopt},
        {"GET /favicon.ico HTTP/1.1\r\n\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(acceptedCallbackTarget(c.request, kState), c.target) << c.request;
}

TEST_F(SignInListenerTest, OnlyTheExpectedStateGetsTheRedirectAndEndsTheListener) {
    const auto port = start();
    for (const std::string& refused : std::vector<std::string>{"GET /favicon.ico HTTP/1.1\r\n\r\n", "GET /callback HTTP/1.1\r\n\r\n",
                                      "GET /callback? HTTP/1.1\r\n\r\n",
                                      "GET /callback?state=someone-elses-state&credential=x HTTP/1.1\r\n\r\n",
                                      "POST /callback?state=" + kState + " HTTP/1.1\r\n\r\n"}) {
        EXPECT_EQ(request(port, refused), kNotFound) << refused;
    }
    EXPECT_TRUE(targets.empty());

    EXPECT_EQ(request(port, kCallback), kFound);
    EXPECT_EQ(targets, std::vector<std::string>{"/callback?state=" + kState + "&credential=%7B%7D"});
    EXPECT_EQ(request(port, kCallback), "<refused>");  // the port is closed after the redirect
    EXPECT_EQ(targets.size(), 1u);
}

TEST_F(SignInListenerTest, HugeHeaderIsAnsweredFromItsFirstLine) {
    const auto port = start();
    std::string huge = "GET /callback?state=" + kState + " HTTP/1.1\r\nX-Padding: ";
    huge.resize(65536, 'a');  // one byte over the limit, and the header block never ends
    EXPECT_EQ(request(port, huge), kFound);
    EXPECT_EQ(targets, std::vector<std::string>{"/callback?state=" + kState});
}

TEST_F(SignInListenerTest, SilentAndTricklingClientsDoNotDelayTheCallback) {
    const auto port = start();
    const std::vector<int> silent = connectSilently(port, 3);
    std::atomic<bool> trickling = true;
    auto trickler = std::async(std::launch::async, [&] {
        const int fd = connectTo(port);
        for (const char byte : std::string("GET /callback?state=")) {
            if (!trickling) break;
            sendAll(fd, std::string_view(&byte, 1));
            std::this_thread::sleep_for(100ms);
        }
        ::close(fd);
    });
    runFor(150ms);  // every slow client is connected and being served

    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(request(port, kCallback), kFound);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s);
    trickling = false;
    serve(std::move(trickler));
    for (const int fd : silent) ::close(fd);
}

TEST_F(SignInListenerTest, AConnectionIsClosedWithoutAReplyAtItsDeadline) {
    const auto port = start({.requestDeadline = 300ms});
    const auto begun = std::chrono::steady_clock::now();
    const auto silent = serve(std::async(std::launch::async, [port] {
        const int fd = connectTo(port);
        std::string reply = readAll(fd);
        ::close(fd);
        return reply;
    }));
    EXPECT_EQ(silent, "");
    EXPECT_GE(std::chrono::steady_clock::now() - begun, 300ms);
    EXPECT_EQ(request(port, kCallback), kFound);  // and the listener goes on waiting
}

TEST_F(SignInListenerTest, ConnectionsBeyondTheCapAreClosedAtOnce) {
    const auto port = start({.maxConnections = 16});
    std::vector<int> held = connectSilently(port, 16);
    runFor(100ms);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(request(port, kCallback), "");  // closed without a reply, long before any deadline
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s);
    EXPECT_TRUE(targets.empty());

    ::close(held.back());  // a slot comes free
    held.pop_back();
    runFor(100ms);
    EXPECT_EQ(request(port, kCallback), kFound);
    for (const int fd : held) ::close(fd);
}

TEST_F(SignInListenerTest, StopsSilentlyAtTheEndOfItsLifetime) {
    const auto port = start({.lifetime = 200ms});
    runFor(400ms);
    EXPECT_EQ(request(port, kCallback), "<refused>");
    EXPECT_TRUE(targets.empty());
}

TEST_F(SignInListenerTest, DestroyingItClosesThePortAndItsConnections) {
    const auto port = start();
    auto waiting = std::async(std::launch::async, [port] {
        const int fd = connectTo(port);
        std::string reply = readAll(fd);
        ::close(fd);
        return reply;
    });
    runFor(100ms);
    listener.reset();
    EXPECT_EQ(serve(std::move(waiting)), "");
    EXPECT_EQ(connectTo(port), -1);
}
