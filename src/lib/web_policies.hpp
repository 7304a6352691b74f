#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace orvana {

// Permission requests: microphone and camera for our own origin, nothing else.
void installPermissionPolicy(WebKitWebView* webView);

// The view stays on our origin and files our pages make are downloaded; new windows are never opened.
void installNavigationPolicy(WebKitWebView* webView);

// Told where each download that the page started was saved.
class DownloadListener {
public:
    virtual void downloadSaved(const std::string& path) = 0;

protected:
    ~DownloadListener() = default;
};

// Downloads go to the user's Downloads folder under their suggested name, never
// overwriting. `listener` must outlive the context's signal connections.
void installDownloadPolicy(WebKitWebContext* context, DownloadListener* listener);

}  // namespace orvana
