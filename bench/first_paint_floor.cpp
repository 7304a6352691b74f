// The floor for the start-up benchmark: a bare WebKitGTK window that loads the same built
// page straight from disk, with no content table, bridge or policies.
// Usage: first_paint_floor <web root>
#include "startup_probe.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace {

std::string webRoot;

void serveFromDisk(WebKitURISchemeRequest* request, gpointer) {
    std::string path = webkit_uri_scheme_request_get_path(request);
    if (path.empty() || path == "/") path = "/index.html";
    const std::string file = webRoot + path;
    GFile* handle = g_file_new_for_path(file.c_str());
    GError* error = nullptr;
    GFileInputStream* stream = g_file_read(handle, nullptr, &error);
    g_object_unref(handle);
    if (stream == nullptr) {
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    gchar* type = g_content_type_guess(file.c_str(), nullptr, 0, nullptr);
    gchar* mime = g_content_type_get_mime_type(type);
    if (path.ends_with(".js")) {
        g_free(mime);
        mime = g_strdup("text/javascript");
    }
    webkit_uri_scheme_request_finish(request, G_INPUT_STREAM(stream), -1, mime);
    g_free(mime);
    g_free(type);
    g_object_unref(stream);
}

}  // namespace

int main(int argc, char** argv) {
    const gint64 start = g_get_real_time();
    if (argc < 2) return 2;
    webRoot = argv[1];
    gtk_init(&argc, &argv);
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    webkit_web_context_register_uri_scheme(context, "floor", serveFromDisk, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "floor");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "floor");
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 832);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    orvana::measureFirstPaint(view, start);
    gtk_widget_show_all(window);
    webkit_web_view_load_uri(view, "floor://localhost/index.html");
    gtk_main();
    return 0;
}
