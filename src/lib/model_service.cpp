#include "model_service.hpp"

#include "app_directories.hpp"
#include "command_args.hpp"
#include "model_address.hpp"

#include <algorithm>

namespace orvana {

namespace {

constexpr const char* kBaseFile = "model-service-base";
constexpr gsize kChunkBytes = 16 * 1024;
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxKeyBytes = 4096;

std::string readBase(const std::string& path) {
    gchar* contents = nullptr;
    if (!g_file_get_contents(path.c_str(), &contents, nullptr, nullptr)) return "";
    std::string base = GCharPtr(contents).get();
    return modelBaseProblem(base) ? "" : base;  // a damaged file means no service, not a bad request
}

bool isPrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The headers the page may set; the host adds the key itself.
bool isAllowedHeader(std::string_view name) {
    const std::string lower = GCharPtr(g_ascii_strdown(name.data(), static_cast<gssize>(name.size()))).get();
    return lower == "content-type" || lower == "accept";
}

nlohmann::json responseHeaders(SoupMessage* message) {
    nlohmann::json headers = nlohmann::json::object();
    soup_message_headers_foreach(
        soup_message_get_response_headers(message),
        [](const char* name, const char* value, gpointer data) {
            auto& all = *static_cast<nlohmann::json*>(data);
            const std::string key = GCharPtr(g_ascii_strdown(name, -1)).get();
            all[key] = all.contains(key) ? all[key].get<std::string>() + ", " + value : std::string(value);
        },
        &headers);
    return headers;
}

nlohmann::json failure(const ErrorSlot& error) {
    const bool cancelled = g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED);
    return {{"type", "error"}, {"message", error.message()}, {"cancelled", cancelled}};
}

}  // namespace

struct ModelService::Request {
    std::string id;
    ModelService* owner;
    std::weak_ptr<int> ownerLifetime;
    GObjectPtr<GCancellable> cancellable{g_cancellable_new()};
    GObjectPtr<SoupMessage> message;
    GObjectPtr<GInputStream> body{};

    bool ownerGone() const { return ownerLifetime.expired(); }
};

ModelService::ModelService(std::string configDirectory, Emit emit, StoreOpener openStore)
    : configDirectory_(std::move(configDirectory)),
      emit_(std::move(emit)),
      session_(soup_session_new_with_options("user-agent", "Orvana", "max-conns-per-host", 8, nullptr)),
      base_(readBase(configDirectory_ + "/" + kBaseFile)) {
    std::weak_ptr<int> alive = lifetime_;
    openStore(configDirectory_, [this, alive](std::unique_ptr<KeyStore> store) {
        if (alive.expired()) return;
        store_ = std::move(store);
        store_->load([this, alive](std::optional<std::string> key, std::optional<std::string> error) {
            if (alive.expired()) return;
            if (error) g_warning("The model service key could not be read: %s", error->c_str());
            key_ = std::move(key);
            ready_ = true;
            for (auto& task : std::exchange(waiting_, {})) task();
        });
    });
}

ModelService::~ModelService() {
    for (const auto& [id, request] : requests_) g_cancellable_cancel(request->cancellable.get());
}

void ModelService::whenReady(std::function<void()> task) {
    if (ready_) return task();
    waiting_.push_back(std::move(task));
}

void ModelService::setBase(const nlohmann::json& args, std::string_view command, CommandReply reply) {
    auto base = readString(args, "base", command);
    if (!base.ok()) return reply(CommandResult::error(base.error));
    std::string next = std::move(*base.value);
    if (!next.empty()) {
        if (auto problem = modelBaseProblem(next)) return reply(CommandResult::error(*problem));
    }
    whenReady([this, next = std::move(next), reply = std::move(reply)] {
        if (next == base_) return reply(CommandResult::value(nullptr));
        // The key belongs to the service it was given for: never send it to another one.
        std::weak_ptr<int> alive = lifetime_;
        store_->clear([this, alive, next, reply](std::optional<std::string> error) {
            if (alive.expired()) return;
            if (error) return reply(CommandResult::error("The stored key could not be removed: " + *error));
            key_.reset();
            if (auto problem = writePrivateFile(configDirectory_, kBaseFile, next)) return reply(CommandResult::error(*problem));
            base_ = next;
            reply(CommandResult::value(nullptr));
        });
    });
}

void ModelService::setKey(const nlohmann::json& args, std::string_view command, CommandReply reply) {
    auto key = readString(args, "key", command);
    if (!key.ok()) return reply(CommandResult::error(key.error));
    if (key.value->empty() || key.value->size() > kMaxKeyBytes || !isPrintableAscii(*key.value)) {
        return reply(CommandResult::error("An API key is up to 4096 printable ASCII characters."));
    }
    whenReady([this, key = std::move(*key.value), reply = std::move(reply)] {
        if (base_.empty()) return reply(CommandResult::error("Set the model service address before its key."));
        std::weak_ptr<int> alive = lifetime_;
        store_->save(key, [this, alive, key, reply](std::optional<std::string> error) {
            if (alive.expired()) return;
            if (error) return reply(CommandResult::error("The key could not be stored: " + *error));
            key_ = key;
            reply(CommandResult::value(nullptr));
        });
    });
}

void ModelService::clearKey(const nlohmann::json&, std::string_view, CommandReply reply) {
    whenReady([this, reply = std::move(reply)] {
        std::weak_ptr<int> alive = lifetime_;
        store_->clear([this, alive, reply](std::optional<std::string> error) {
            if (alive.expired()) return;
            if (error) return reply(CommandResult::error("The stored key could not be removed: " + *error));
            key_.reset();
            reply(CommandResult::value(nullptr));
        });
    });
}

void ModelService::status(const nlohmann::json&, std::string_view, CommandReply reply) {
    whenReady([this, reply = std::move(reply)] {
        reply(CommandResult::value({{"base", base_}, {"keyStore", store_->kind()}, {"keyStored", key_.has_value()}}));
    });
}

void ModelService::request(const nlohmann::json& args, std::string_view command, CommandReply reply) {
    whenReady([this, args, command = std::string(command), reply = std::move(reply)] { reply(start(args, command)); });
}

void ModelService::cancelRequest(const nlohmann::json& args, std::string_view command, CommandReply reply) {
    auto id = readString(args, "id", command);
    if (!id.ok()) return reply(CommandResult::error(id.error));
    if (const auto found = requests_.find(*id.value); found != requests_.end()) {
        g_cancellable_cancel(found->second->cancellable.get());
    }
    reply(CommandResult::value(nullptr));
}

CommandResult ModelService::start(const nlohmann::json& args, std::string_view command) {
    auto id = readString(args, "id", command);
    if (!id.ok()) return CommandResult::error(id.error);
    if (id.value->empty() || id.value->size() > kMaxIdLength) return CommandResult::error("A request id is 1 to 64 characters.");
    if (requests_.contains(*id.value)) return CommandResult::error("A request with this id is still running.");
    auto method = readString(args, "method", command);
    if (!method.ok()) return CommandResult::error(method.error);
    if (*method.value != "GET" && *method.value != "POST") return CommandResult::error("A model request is a GET or a POST.");
    auto url = readString(args, "url", command);
    if (!url.ok()) return CommandResult::error(url.error);
    if (base_.empty()) return CommandResult::error("No model service is configured.");
    if (!isUnderModelBase(*url.value, base_)) {
        return CommandResult::error("The model service only takes addresses under " + base_ + ".");
    }
    const auto headers = args.find("headers");
    if (headers != args.end() && !headers->is_object()) return CommandResult::error("Request headers must be an object.");
    const auto body = args.find("body");
    if (body != args.end() && !body->is_string()) return CommandResult::error("A request body is a base64 string.");

    GObjectPtr<SoupMessage> message(soup_message_new(method.value->c_str(), url.value->c_str()));
    if (!message) return CommandResult::error("The model service address could not be read.");
    soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
    SoupMessageHeaders* requestHeaders = soup_message_get_request_headers(message.get());
    if (headers != args.end()) {
        for (const auto& [name, value] : headers->items()) {
            if (!isAllowedHeader(name) || !value.is_string() || !isPrintableAscii(value.get<std::string>())) {
                return CommandResult::error("The header " + name + " cannot be set on a model request.");
            }
            soup_message_headers_replace(requestHeaders, name.c_str(), value.get<std::string>().c_str());
        }
    }
    if (key_) soup_message_headers_replace(requestHeaders, "Authorization", ("Bearer " + *key_).c_str());
    if (body != args.end()) {
        gsize length = 0;
        guchar* bytes = g_base64_decode(body->get<std::string>().c_str(), &length);
        GBytesPtr content(g_bytes_new_take(bytes, length));
        soup_message_set_request_body_from_bytes(message.get(), nullptr, content.get());
    }

    auto request = std::make_shared<Request>(
        Request{.id = *id.value, .owner = this, .ownerLifetime = lifetime_, .message = std::move(message)});
    requests_.emplace(request->id, request);
    soup_session_send_async(session_.get(), request->message.get(), G_PRIORITY_DEFAULT, request->cancellable.get(), onSent,
                            toUserData(request));
    return CommandResult::value(nullptr);
}

void ModelService::onSent(GObject* source, GAsyncResult* result, gpointer data) {
    const auto request = *fromUserData<RequestRef>(data);
    ErrorSlot error;
    request->body.reset(soup_session_send_finish(SOUP_SESSION(source), result, error.out()));
    if (request->ownerGone()) return;
    if (!request->body) {
        request->owner->finish(request, failure(error));
        return;
    }
    request->owner->emit_({{"id", request->id},
                           {"type", "head"},
                           {"status", soup_message_get_status(request->message.get())},
                           {"headers", responseHeaders(request->message.get())}});
    g_input_stream_read_bytes_async(request->body.get(), kChunkBytes, G_PRIORITY_DEFAULT, request->cancellable.get(), onRead,
                                    toUserData(request));
}

void ModelService::onRead(GObject* source, GAsyncResult* result, gpointer data) {
    const auto request = *fromUserData<RequestRef>(data);
    ErrorSlot error;
    GBytesPtr chunk(g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, error.out()));
    if (request->ownerGone()) return;
    if (!chunk) {
        request->owner->finish(request, failure(error));
        return;
    }
    gsize size = 0;
    const auto* bytes = static_cast<const guchar*>(g_bytes_get_data(chunk.get(), &size));
    if (size == 0) {
        request->owner->finish(request, {{"type", "end"}});
        return;
    }
    request->owner->emit_({{"id", request->id}, {"type", "chunk"}, {"data", GCharPtr(g_base64_encode(bytes, size)).get()}});
    g_input_stream_read_bytes_async(request->body.get(), kChunkBytes, G_PRIORITY_DEFAULT, request->cancellable.get(), onRead,
                                    toUserData(request));
}

void ModelService::finish(const RequestRef& request, nlohmann::json event) {
    event["id"] = request->id;
    requests_.erase(request->id);
    emit_(event);
}

}  // namespace orvana
