#pragma once

#include <gtk/gtk.h>

#include <cstdint>

namespace orvana {

// Repaints the window's title bar in the given colour. UI thread only.
void paintTitleBar(GtkWindow* window, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// How many times this thread's provider has been attached to a screen (for tests: always 0 or 1).
int titleBarProviderAttachCount();

}  // namespace orvana
