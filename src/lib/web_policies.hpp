#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace orvana {

// Permission requests: microphone and camera for our own origin, nothing else.
void installPermissionPolicy(WebKitWebView* webView);

// The main view stays on our origin; new windows are never opened.
void installNavigationPolicy(WebKitWebView* webView);

// Downloads go to the user's Downloads folder under their suggested name, never
// overwriting; `onSaved` receives the final path.
void installDownloadPolicy(WebKitWebContext* context, std::function<void(const std::string& path)> onSaved);

}  // namespace orvana
