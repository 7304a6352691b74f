#pragma once

#include <glib-object.h>

#include <memory>

namespace orvana {

// Releases with `Release`, a GLib free or unref function. unique_ptr never calls it with null.
template <auto Release>
struct GlibRelease {
    template <typename T>
    void operator()(T* value) const {
        Release(value);
    }
};

// Owns one GLib value (a reference, a boxed copy or an allocation) released by `Release`.
template <typename T, auto Release>
using GlibPtr = std::unique_ptr<T, GlibRelease<Release>>;

// Owns one reference to a GObject.
template <typename T>
using GObjectPtr = GlibPtr<T, g_object_unref>;

using GCharPtr = GlibPtr<gchar, g_free>;
using GBytesPtr = GlibPtr<GBytes, g_bytes_unref>;
using GErrorPtr = GlibPtr<GError, g_error_free>;
using GChecksumPtr = GlibPtr<GChecksum, g_checksum_free>;
using GListPtr = GlibPtr<GList, g_list_free>;

// A GSource attached to a main context. Releasing it detaches it first, so that its callback
// never runs again.
struct SourceRelease {
    void operator()(GSource* source) const {
        g_source_destroy(source);
        g_source_unref(source);
    }
};
using AttachedSource = std::unique_ptr<GSource, SourceRelease>;

// The destroy notify for user data that GLib owns: a closure's state, created with `new T`.
template <typename T>
void destroyOwned(gpointer data) {
    delete static_cast<T*>(data);
}

// User data for a one-shot asynchronous callback (a GAsyncReadyCallback): the callback takes it
// back with fromUserData and frees it when it returns.
template <typename T>
gpointer toUserData(T value) {
    return new T(std::move(value));
}

template <typename T>
std::unique_ptr<T> fromUserData(gpointer data) {
    return std::unique_ptr<T>(static_cast<T*>(data));
}

// A GError out-parameter for one call: owns and frees whatever the call stored.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() { g_clear_error(&error_); }

    GError** out() { return &error_; }
    explicit operator bool() const { return error_ != nullptr; }
    const GError* get() const { return error_; }
    const char* message() const { return error_->message; }

private:
    GError* error_ = nullptr;
};

}  // namespace orvana
