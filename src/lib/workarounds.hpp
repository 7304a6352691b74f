#pragma once

// Where WebKitGTK 2.50 and GTK 3.24 on Debian 12 behave in ways the app must work around. Each
// entry says what was observed and when it can go; check them on every engine upgrade.

#include <webkit2/webkit2.h>

namespace orvana::workarounds {

// Back/forward page cache off.
// Observed: a page kept for "back" keeps its IndexedDB transactions open, and they block the page
// that replaced it (a write on the new page waits for as long as the old page lives).
// Remove when: the engine closes a kept page's transactions; the host end-to-end test of a page
// replacing one that was still writing shows it.
void disablePageCache(WebKitSettings* settings);

// The content scheme is registered secure and CORS-enabled, and never "local".
// Observed: registering it local stops module scripts and module workers from loading.
// Remove when: never for secure and CORS-enabled; "local" stays off until the engine loads modules
// from local schemes.
void registerSchemeSecurity(WebKitWebContext* context, const char* scheme);

// The navigation policy (web_policies.cpp) refuses every navigation away from our origin in frames
// too, not only in the main view.
// Observed: the policy request names no frame (WebKitNavigationAction has no frame information, and
// an iframe's navigation looks exactly like the main view's), so refusing the main view's way to
// about:blank or data: means refusing them everywhere. No screen embeds another origin today; one
// that must has to allow that address here.
// Remove when: the navigation action tells its target frame (WebKitGTK has no such call up to 2.50).

// The toolkit's gtk-application-prefer-dark-theme setting is left alone.
// Observed: WebKitGTK maps that setting onto the page's prefers-color-scheme, live, so flipping it to
// colour the title bar would make the page's "system" appearance follow the title bar instead of
// the desktop. The title bar's buttons get their dark or light rendering from the title-bar style
// sheet instead (titleBarStyleSheet).
// Remove when: the engine takes the colour scheme from the desktop portal rather than the toolkit
// setting (WebKitGTK 6 with GTK 4 does).

// Checked and needing none: leaving the window. The engine turns the window's focus loss into the
// page's `blur`, and its being unmapped or iconified (minimised, or on another workspace) into
// `visibilitychange` to "hidden", so the host sends no event of its own (tests/e2e/windowFocus).
// Where the desktop cannot report a minimised window (GTK 3 on Wayland), the page still gets
// `blur`, since a minimised window loses the keyboard focus.

}  // namespace orvana::workarounds
