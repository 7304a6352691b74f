#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace orvana {

struct MainWindow {
    GtkWindow* window = nullptr;  // owned by GTK's toplevel list
    WebKitWebView* webView = nullptr;
};

// Builds the one application window around `webView`: title, header bar, icon, sizes, centred.
MainWindow createMainWindow(WebKitWebView* webView);

}  // namespace orvana
