#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace orvana {

// Builds the one application window around `webView`: title, header bar, icon, sizes, centred.
// The window belongs to GTK's list of toplevels until it is destroyed.
GtkWindow* createMainWindow(WebKitWebView* webView);

}  // namespace orvana
