#pragma once

#include <glib.h>

#include <chrono>
#include <functional>
#include <thread>

namespace orvana::tests {

// Runs this thread's main context (where the code under test and any stub server live) until
// `done` holds; false when `limit` passed first.
inline bool runMainLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        g_main_context_iteration(nullptr, FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace orvana::tests
