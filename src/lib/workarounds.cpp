#include "workarounds.hpp"

namespace orvana::workarounds {

void disablePageCache(WebKitSettings* settings) { webkit_settings_set_enable_page_cache(settings, FALSE); }

void registerSchemeSecurity(WebKitWebContext* context, const char* scheme) {
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
}

}  // namespace orvana::workarounds
