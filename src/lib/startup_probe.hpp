#pragma once

#include <webkit2/webkit2.h>

namespace orvana {

// For `--measure-startup`: once the page has painted its first content, prints
// "first-paint-ms <n>" (process start to first contentful paint) and quits the main loop.
void measureFirstPaint(WebKitWebView* webView, gint64 processStartEpochUs);

}  // namespace orvana
