#pragma once

#include "glib_ptr.hpp"
#include "key_store.hpp"
#include "result.hpp"

#include <libsoup/soup.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvana {

constexpr std::string_view kModelResponseEvent = "model-response";

// The learner's own model service (any OpenAI-compatible server), reached through the host so
// that its API key stays here. The page sets the base address and the key, and sends requests
// that must lie under the base; each response streams back as "model-response" events:
//   {id, type: "head", status, headers}, then {id, type: "chunk", data: base64}..., then
//   {id, type: "end"}, or {id, type: "error", message, cancelled} at any point.
// Redirects are handed to the page as they are, never followed. Changing the base clears the key.
class ModelService {
public:
    using Emit = std::function<void(const nlohmann::json& event)>;
    using StoreOpener = std::function<void(std::string directory, std::function<void(std::unique_ptr<KeyStore>)> opened)>;

    // `configDirectory` keeps the base address (and the key, when it lives in a file).
    ModelService(std::string configDirectory, Emit emit, StoreOpener openStore = openKeyStore);
    ~ModelService();
    ModelService(const ModelService&) = delete;
    ModelService& operator=(const ModelService&) = delete;

    // The commands, each with its JSON arguments; every reply may come later.
    void setBase(const nlohmann::json& args, std::string_view command, CommandReply reply);        // {base}
    void setKey(const nlohmann::json& args, std::string_view command, CommandReply reply);         // {key}
    void clearKey(const nlohmann::json& args, std::string_view command, CommandReply reply);       // {}
    void status(const nlohmann::json& args, std::string_view command, CommandReply reply);         // {}
    void request(const nlohmann::json& args, std::string_view command, CommandReply reply);        // {id, method, url, headers, body}
    void cancelRequest(const nlohmann::json& args, std::string_view command, CommandReply reply);  // {id}

private:
    struct Request;
    using RequestRef = std::shared_ptr<Request>;

    void whenReady(std::function<void()> task);
    CommandResult start(const nlohmann::json& args, std::string_view command);
    void finish(const RequestRef& request, nlohmann::json event);
    static void onSent(GObject* source, GAsyncResult* result, gpointer data);
    static void onRead(GObject* source, GAsyncResult* result, gpointer data);

    std::string configDirectory_;
    Emit emit_;
    GObjectPtr<SoupSession> session_;
    std::string base_;
    std::unique_ptr<KeyStore> store_;
    std::optional<std::string> key_;
    bool ready_ = false;  // the key store is open and the key read
    std::vector<std::function<void()>> waiting_;  // until the key store is open and read
    std::map<std::string, RequestRef, std::less<>> requests_;
    // Callbacks that can outlive this object hold a weak reference and do nothing once it expired.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};

}  // namespace orvana
