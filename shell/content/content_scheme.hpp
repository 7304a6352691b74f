#pragma once

#include "content_table.hpp"

#include <webkit2/webkit2.h>

namespace orvana {

// Serves the application origin from the content table: secure, CORS-enabled, every
// path answered (unknown paths with the start page).
void registerContentScheme(WebKitWebContext* context, const ContentTable& table);

}  // namespace orvana
