#pragma once

#include <glib-object.h>

#include <functional>
#include <memory>

namespace orvana {

struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object != nullptr) g_object_unref(object);
    }
};

// Owns one reference to a GObject.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Runs `task` on the UI thread's main context. The closure owns its state and frees it
// when GLib drops the source.
void runOnUiThread(std::function<void()> task);

}  // namespace orvana
