#include "content_scheme.hpp"

#include "app_config.hpp"
#include "content_path.hpp"
#include "content_type.hpp"

#include <string>

namespace orvana {

namespace {

struct Decoded {
    std::string key;
    std::optional<std::vector<std::uint8_t>> bytes;
};

// Decompression runs off the UI thread: the largest entries take tens of milliseconds.
void serve(WebKitURISchemeRequest* request, gpointer data) {
    const auto& table = *static_cast<const ContentTable*>(data);
    std::string_view uri = webkit_uri_scheme_request_get_uri(request);
    const std::string_view origin = AppConfig::origin;
    const std::string path = uri.starts_with(origin) ? std::string(uri.substr(origin.size())) : "/";
    const std::string key = resolveContentKey(path, [&](std::string_view k) { return table.contains(k); });

    GTask* task = g_task_new(request, nullptr,
                             [](GObject* source, GAsyncResult* result, gpointer) {
                                 auto* req = WEBKIT_URI_SCHEME_REQUEST(source);
                                 auto* decoded = static_cast<Decoded*>(g_task_propagate_pointer(G_TASK(result), nullptr));
                                 if (decoded == nullptr || !decoded->bytes) {
                                     GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_FAILED, "Content entry %s is damaged.",
                                                                 decoded ? decoded->key.c_str() : "?");
                                     webkit_uri_scheme_request_finish_error(req, error);
                                     g_error_free(error);
                                     delete decoded;
                                     return;
                                 }
                                 auto* owned = new std::vector<std::uint8_t>(std::move(*decoded->bytes));
                                 const std::string_view head(reinterpret_cast<const char*>(owned->data()),
                                                             std::min<std::size_t>(owned->size(), 32));
                                 const std::string type(contentTypeFor(decoded->key, head));
                                 GBytes* bytes = g_bytes_new_with_free_func(
                                     owned->data(), owned->size(),
                                     [](gpointer v) { delete static_cast<std::vector<std::uint8_t>*>(v); }, owned);
                                 GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
                                 WebKitURISchemeResponse* response =
                                     webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
                                 webkit_uri_scheme_response_set_status(response, 200, "OK");
                                 webkit_uri_scheme_response_set_content_type(response, type.c_str());
                                 webkit_uri_scheme_request_finish_with_response(req, response);
                                 g_object_unref(response);
                                 g_object_unref(stream);
                                 g_bytes_unref(bytes);
                                 delete decoded;
                             },
                             nullptr);
    auto* job = new Decoded{key, std::nullopt};
    g_task_set_task_data(task, new std::pair<const ContentTable*, Decoded*>(&table, job), [](gpointer p) {
        delete static_cast<std::pair<const ContentTable*, Decoded*>*>(p);
    });
    g_task_run_in_thread(task, [](GTask* t, gpointer, gpointer taskData, GCancellable*) {
        auto [tablePtr, decoded] = *static_cast<std::pair<const ContentTable*, Decoded*>*>(taskData);
        if (const ContentEntry* entry = tablePtr->find(decoded->key)) decoded->bytes = tablePtr->read(*entry);
        g_task_return_pointer(t, decoded, [](gpointer d) { delete static_cast<Decoded*>(d); });
    });
    g_object_unref(task);
}

}  // namespace

void registerContentScheme(WebKitWebContext* context, const ContentTable& table) {
    const std::string scheme(AppConfig::scheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, const_cast<ContentTable*>(&table), nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Not "local": that breaks module scripts and workers on this engine.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace orvana
