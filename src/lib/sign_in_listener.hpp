#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvana {

struct SignInListenerTiming {
    std::chrono::milliseconds lifetime{600'000};
    std::chrono::milliseconds pollInterval{100};
    std::chrono::milliseconds readTimeout{5'000};
};

constexpr std::string_view kInvalidDoneUrl = "Invalid sign-in return page.";

bool isValidDoneUrl(std::string_view doneUrl);

// The request target of an accepted "GET /callback?..." request, if the text's first line is one.
std::optional<std::string> acceptedCallbackTarget(std::string_view requestText);

std::string foundReply(std::string_view doneUrl);
std::string notFoundReply();

// Called on the listener's own thread, at most once, with the accepted target.
using SignInTargetHandler = std::function<void(std::string target)>;

// Binds 127.0.0.1:0 and serves one accepted callback on a thread of its own.
// Returns the port, or an error text for the page.
std::variant<std::uint16_t, std::string> startSignInListener(std::string doneUrl, SignInTargetHandler onTarget,
                                                             SignInListenerTiming timing = {});

}  // namespace orvana
