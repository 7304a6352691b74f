#include "startup_probe.hpp"

#include "glib_ptr.hpp"

#include <gtk/gtk.h>

#include <cstdio>

namespace orvana {

namespace {

constexpr const char* kFirstPaintScript = R"JS(
return await new Promise((resolve) => {
  const check = () => {
    const entry = performance.getEntriesByName('first-contentful-paint')[0];
    if (entry) resolve(performance.timeOrigin + entry.startTime);
    else requestAnimationFrame(check);
  };
  check();
});
)JS";

void onPainted(GObject* source, GAsyncResult* result, gpointer data) {
    const gint64 startUs = *static_cast<gint64*>(data);
    ErrorSlot error;
    GObjectPtr<JSCValue> value(webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, error.out()));
    if (value) {
        const double paintEpochMs = jsc_value_to_double(value.get());
        std::printf("first-paint-ms %.1f\n", paintEpochMs - static_cast<double>(startUs) / 1000.0);
    } else {
        std::fprintf(stderr, "first paint not measured: %s\n", error.message());
    }
    std::fflush(stdout);
    gtk_main_quit();
}

void onLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    g_signal_handlers_disconnect_by_func(webView, reinterpret_cast<gpointer>(onLoadChanged), data);
    webkit_web_view_call_async_javascript_function(webView, kFirstPaintScript, -1, nullptr, nullptr, nullptr, nullptr,
                                                   onPainted, data);
}

}  // namespace

void measureFirstPaint(WebKitWebView* webView, gint64 processStartEpochUs) {
    auto* start = g_new(gint64, 1);
    *start = processStartEpochUs;
    g_object_set_data_full(G_OBJECT(webView), "orvana-process-start", start, g_free);
    g_signal_connect(webView, "load-changed", G_CALLBACK(onLoadChanged), start);
}

}  // namespace orvana
