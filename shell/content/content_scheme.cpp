#include "content_scheme.hpp"

#include "app_config.hpp"
#include "content_path.hpp"
#include "content_security.hpp"
#include "content_type.hpp"
#include "glib_ptr.hpp"
#include "workarounds.hpp"

#include <string>

namespace orvana {

namespace {

// One request: the key is resolved on the UI thread, the reply prepared on a worker thread.
struct ContentJob {
    const ContentTable& table;
    std::string key;
    GBytesPtr bytes;  // empty when the entry is missing or damaged
    std::string type;
    std::string policy;  // pages only
};

void prepare(GTask* task, gpointer, gpointer data, GCancellable*) {
    auto& job = *static_cast<ContentJob*>(data);
    if (const ContentEntry* entry = job.table.find(job.key)) {
        GlibPtr<std::uint8_t, g_free> buffer(static_cast<std::uint8_t*>(g_malloc(entry->rawSize)));
        if (job.table.readInto(*entry, {buffer.get(), entry->rawSize})) {
            const std::string_view text(reinterpret_cast<const char*>(buffer.get()), entry->rawSize);
            job.type = contentTypeFor(job.key, text.substr(0, 32));
            if (job.type == "text/html") job.policy = contentSecurityPolicy(text, configuredPageSources());
            job.bytes.reset(g_bytes_new_take(buffer.release(), entry->rawSize));
        }
    }
    g_task_return_boolean(task, TRUE);
}

void respond(GObject* source, GAsyncResult* result, gpointer) {
    auto* request = WEBKIT_URI_SCHEME_REQUEST(source);
    const auto& job = *static_cast<const ContentJob*>(g_task_get_task_data(G_TASK(result)));
    if (!job.bytes) {
        GErrorPtr error(g_error_new(G_IO_ERROR, G_IO_ERROR_FAILED, "Content entry %s is damaged.", job.key.c_str()));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(job.bytes.get()));
    GObjectPtr<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(job.bytes.get()))));
    webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
    webkit_uri_scheme_response_set_content_type(response.get(), job.type.c_str());
    if (!job.policy.empty()) {
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(headers, "Content-Security-Policy", job.policy.c_str());
        webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    }
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Decompression runs off the UI thread: the largest entries take tens of milliseconds.
void serve(WebKitURISchemeRequest* request, gpointer data) {
    const auto& table = *static_cast<const ContentTable*>(data);
    const std::string_view uri = webkit_uri_scheme_request_get_uri(request);
    const std::string_view origin = AppConfig::origin;
    const std::string path = uri.starts_with(origin) ? std::string(uri.substr(origin.size())) : "/";
    const std::string key = resolveContentKey(path, [&](std::string_view k) { return table.contains(k); });

    GObjectPtr<GTask> task(g_task_new(request, nullptr, respond, nullptr));
    g_task_set_task_data(task.get(), new ContentJob{table, key, nullptr, "", ""}, destroyOwned<ContentJob>);
    g_task_run_in_thread(task.get(), prepare);
}

}  // namespace

void registerContentScheme(WebKitWebContext* context, const ContentTable& table) {
    const std::string scheme(AppConfig::scheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, const_cast<ContentTable*>(&table), nullptr);
    workarounds::registerSchemeSecurity(context, scheme.c_str());
}

}  // namespace orvana
