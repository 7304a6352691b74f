#include "web_policies.hpp"

#include "app_config.hpp"
#include "download_names.hpp"
#include "navigation.hpp"

#include <filesystem>

namespace orvana {

namespace {

bool requestFromOwnOrigin(WebKitWebView* webView) {
    const char* uri = webkit_web_view_get_uri(webView);
    return uri != nullptr && isOwnOrigin(uri);
}

gboolean onPermissionRequest(WebKitWebView* webView, WebKitPermissionRequest* request, gpointer) {
    const bool media = WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request) &&
                       !webkit_user_media_permission_is_for_display_device(WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request));
    const bool notification = WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request);
    if ((media || notification) && requestFromOwnOrigin(webView)) {
        webkit_permission_request_allow(request);
    } else {
        webkit_permission_request_deny(request);
    }
    return TRUE;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            // Frames included: see workarounds.hpp.
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            switch (navigationVerdict(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)))) {
                case NavigationVerdict::Follow:
                    webkit_policy_decision_use(decision);
                    break;
                case NavigationVerdict::Download:
                    webkit_policy_decision_download(decision);
                    break;
                case NavigationVerdict::Refuse:
                    webkit_policy_decision_ignore(decision);
                    break;
            }
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            webkit_policy_decision_ignore(decision);
            return TRUE;
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
            return FALSE;  // default handling, which turns attachments into downloads
    }
    return FALSE;
}

std::filesystem::path downloadsDirectory() {
    const char* special = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    if (special != nullptr) return special;
    return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer) {
    const auto directory = downloadsDirectory();
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const auto path = uniqueDownloadPath(directory, suggested, [](const std::filesystem::path& p) {
        return std::filesystem::exists(p);
    });
    webkit_download_set_destination(download, path.c_str());
    return TRUE;
}

void onDownloadFailed(WebKitDownload* download, GError*, gpointer) {
    g_object_set_data(G_OBJECT(download), "orvana-failed", GINT_TO_POINTER(1));
}

void onDownloadFinished(WebKitDownload* download, gpointer listener) {
    if (g_object_get_data(G_OBJECT(download), "orvana-failed") != nullptr) return;
    static_cast<DownloadListener*>(listener)->downloadSaved(webkit_download_get_destination(download));
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer listener) {
    webkit_download_set_allow_overwrite(download, FALSE);
    g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(onDownloadFailed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(onDownloadFinished), listener);
}

}  // namespace

void installPermissionPolicy(WebKitWebView* webView) {
    g_signal_connect(webView, "permission-request", G_CALLBACK(onPermissionRequest), nullptr);
}

void installNavigationPolicy(WebKitWebView* webView) {
    g_signal_connect(webView, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
}

void installDownloadPolicy(WebKitWebContext* context, DownloadListener* listener) {
    g_signal_connect(context, "download-started", G_CALLBACK(onDownloadStarted), listener);
}

}  // namespace orvana
