// The model service against a real HTTP server on 127.0.0.1, with the key in a private file.
#include "model_service.hpp"

#include "main_loop.hpp"

#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <sys/stat.h>

#include <filesystem>

using namespace orvana;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A stand-in model server: a streamed answer, one that never ends, a redirect and its target.
class StubServer {
public:
    StubServer() : server_(soup_server_new(nullptr, nullptr)) {
        soup_server_add_handler(server_.get(), "/v1/chat/completions", onChat, this, nullptr);
        soup_server_add_handler(server_.get(), "/v1/endless", onEndless, this, nullptr);
        soup_server_add_handler(server_.get(), "/v1/moved", onMoved, this, nullptr);
        soup_server_add_handler(server_.get(), "/elsewhere", onElsewhere, this, nullptr);
        ErrorSlot error;
        soup_server_listen_local(server_.get(), 0, SOUP_SERVER_LISTEN_IPV4_ONLY, error.out());
        GSList* uris = soup_server_get_uris(server_.get());
        port = g_uri_get_port(static_cast<GUri*>(uris->data));
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    int port = 0;
    std::vector<std::string> authorizations;  // the Authorization header of each chat request, "" for none
    std::string lastBody;
    int elsewhereHits = 0;

private:
    static void startStream(SoupServerMessage* message, const char* first) {
        soup_server_message_set_status(message, 200, nullptr);
        SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
        soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
        soup_message_headers_set_content_type(headers, "text/event-stream", nullptr);
        soup_message_body_append(soup_server_message_get_response_body(message), SOUP_MEMORY_COPY, first, std::strlen(first));
    }

    static void onChat(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
        auto& stub = *static_cast<StubServer*>(self);
        const char* authorization = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Authorization");
        stub.authorizations.emplace_back(authorization ? authorization : "");
        GBytesPtr body(soup_message_body_flatten(soup_server_message_get_request_body(message)));
        stub.lastBody.assign(static_cast<const char*>(g_bytes_get_data(body.get(), nullptr)), g_bytes_get_size(body.get()));
        startStream(message, "data: a\n\n");
        // The second event comes later, as a model's next tokens would.
        soup_server_message_pause(message);
        g_timeout_add(50, [](gpointer data) -> gboolean {
            auto* later = static_cast<SoupServerMessage*>(data);
            SoupMessageBody* body = soup_server_message_get_response_body(later);
            soup_message_body_append(body, SOUP_MEMORY_STATIC, "data: b\n\n", 9);
            soup_message_body_complete(body);
            soup_server_message_unpause(later);
            g_object_unref(later);
            return G_SOURCE_REMOVE;
        }, g_object_ref(message));
    }

    static void onEndless(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer) {
        startStream(message, "data: first\n\n");
    }

    static void onMoved(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
        soup_server_message_set_redirect(message, 302, static_cast<StubServer*>(self)->url("/elsewhere").c_str());
    }

    static void onElsewhere(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
        ++static_cast<StubServer*>(self)->elsewhereHits;
        soup_server_message_set_status(message, 200, nullptr);
    }

    GObjectPtr<SoupServer> server_;
};

std::string base64(std::string_view text) {
    return GCharPtr(g_base64_encode(reinterpret_cast<const guchar*>(text.data()), text.size())).get();
}

std::string unbase64(const std::string& text) {
    gsize length = 0;
    GCharPtr bytes(reinterpret_cast<gchar*>(g_base64_decode(text.c_str(), &length)));
    return std::string(bytes.get(), length);
}

class ModelServiceTest : public testing::Test {
protected:
    ModelServiceTest() : directory(fs::temp_directory_path() / ("orvana-model-" + std::to_string(::getpid()) + "-" + std::to_string(++runs))) {
        fs::remove_all(directory);
        service = makeService();
    }
    ~ModelServiceTest() override { fs::remove_all(directory); }

    std::unique_ptr<ModelService> makeService() {
        return std::make_unique<ModelService>(
            directory, [this](const json& event) { events.push_back(event); },
            [](std::string dir, std::function<void(std::unique_ptr<KeyStore>)> opened) { opened(fileKeyStore(std::move(dir))); });
    }

    // The stub server and the service share this thread's main context.
    static void runUntil(const std::function<bool()>& done) { ASSERT_TRUE(orvana::tests::runMainLoopUntil(done)) << "timed out"; }

    CommandResult call(void (ModelService::*command)(const json&, std::string_view, CommandReply), const json& args) {
        std::optional<CommandResult> result;
        (service.get()->*command)(args, "test", [&](CommandResult r) { result = std::move(r); });
        runUntil([&] { return result.has_value(); });
        return *result;
    }

    json status() { return call(&ModelService::status, json::object()).json(); }

    // Sends a request and collects its events up to the last one.
    std::vector<json> exchange(const json& args) {
        events.clear();
        const auto started = call(&ModelService::request, args);
        EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.errorMessage());
        runUntil([&] { return !events.empty() && (events.back()["type"] == "end" || events.back()["type"] == "error"); });
        return events;
    }

    void configure(const std::string& base, const std::string& key) {
        ASSERT_TRUE(call(&ModelService::setBase, {{"base", base}}).ok());
        ASSERT_TRUE(call(&ModelService::setKey, {{"key", key}}).ok());
    }

    static inline int runs = 0;
    fs::path directory;
    StubServer stub;
    std::vector<json> events;
    std::unique_ptr<ModelService> service;
};

}  // namespace

TEST_F(ModelServiceTest, StreamsTheAnswerAndSignsTheRequestWithTheKey) {
    configure(stub.url("/v1"), "sk-test-123");
    const auto received = exchange({{"id", "r1"},
                                    {"method", "POST"},
                                    {"url", stub.url("/v1/chat/completions")},
                                    {"headers", {{"Content-Type", "application/json"}, {"Accept", "text/event-stream"}}},
                                    {"body", base64(R"({"stream":true})")}});
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received.front()["type"], "head");
    EXPECT_EQ(received.front()["status"], 200);
    EXPECT_EQ(received.front()["headers"]["content-type"], "text/event-stream");
    std::string text;
    for (std::size_t i = 1; i + 1 < received.size(); ++i) {
        EXPECT_EQ(received[i]["type"], "chunk");
        text += unbase64(received[i]["data"]);
    }
    EXPECT_EQ(text, "data: a\n\ndata: b\n\n");
    EXPECT_EQ(received.back(), (json{{"id", "r1"}, {"type", "end"}}));
    EXPECT_EQ(stub.authorizations, std::vector<std::string>{"Bearer sk-test-123"});
    EXPECT_EQ(stub.lastBody, R"({"stream":true})");
}

TEST_F(ModelServiceTest, RefusesAddressesOutsideTheBaseAndHeadersItDoesNotAllow) {
    configure(stub.url("/v1"), "sk-test-123");
    const std::string lookAlike = "http://127.0.0.1:" + std::to_string(stub.port) + ".evil.example/v1/chat/completions";
    for (const std::string& url : {lookAlike, stub.url("/v2/chat/completions"), stub.url("/v1/../elsewhere"),
                                   "http://localhost:" + std::to_string(stub.port) + "/v1/chat/completions"}) {
        const auto refused = call(&ModelService::request, {{"id", "x"}, {"method", "GET"}, {"url", url}});
        ASSERT_FALSE(refused.ok()) << url;
        EXPECT_EQ(refused.errorMessage(), "The model service only takes addresses under " + stub.url("/v1") + ".");
    }
    const auto header = call(&ModelService::request, {{"id", "x"},
                                                      {"method", "GET"},
                                                      {"url", stub.url("/v1/chat/completions")},
                                                      {"headers", {{"Authorization", "Bearer other"}}}});
    EXPECT_EQ(header.errorMessage(), "The header Authorization cannot be set on a model request.");
    EXPECT_TRUE(stub.authorizations.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ModelServiceTest, HandsARedirectToThePageWithoutFollowingIt) {
    configure(stub.url("/v1"), "sk-test-123");
    const auto received = exchange({{"id", "r2"}, {"method", "GET"}, {"url", stub.url("/v1/moved")}});
    EXPECT_EQ(received.front()["status"], 302);
    EXPECT_EQ(received.front()["headers"]["location"], stub.url("/elsewhere"));
    EXPECT_EQ(received.back()["type"], "end");
    EXPECT_EQ(stub.elsewhereHits, 0);
}

TEST_F(ModelServiceTest, CancellingEndsAStreamThatWouldNeverEnd) {
    configure(stub.url("/v1"), "sk-test-123");
    ASSERT_TRUE(call(&ModelService::request, {{"id", "r3"}, {"method", "GET"}, {"url", stub.url("/v1/endless")}}).ok());
    runUntil([&] { return events.size() >= 2; });  // the head and the first chunk
    EXPECT_EQ(unbase64(events[1]["data"]), "data: first\n\n");
    ASSERT_TRUE(call(&ModelService::cancelRequest, {{"id", "r3"}}).ok());
    runUntil([&] { return events.back()["type"] == "error"; });
    EXPECT_EQ(events.back()["cancelled"], true);
    // The id is free again.
    EXPECT_TRUE(call(&ModelService::request, {{"id", "r3"}, {"method", "GET"}, {"url", stub.url("/v1/moved")}}).ok());
}

TEST_F(ModelServiceTest, ChangingTheBaseClearsTheKey) {
    configure(stub.url("/v1"), "sk-test-123");
    EXPECT_EQ(status(), (json{{"base", stub.url("/v1")}, {"keyStore", "file"}, {"keyStored", true}}));
    const fs::path keyFile = directory / "model-service-key";
    struct stat info {};
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The same base again keeps the key; another one drops it, from memory and from the file.
    ASSERT_TRUE(call(&ModelService::setBase, {{"base", stub.url("/v1")}}).ok());
    EXPECT_EQ(status()["keyStored"], true);
    ASSERT_TRUE(call(&ModelService::setBase, {{"base", stub.url("/v1/")}}).ok());
    EXPECT_EQ(status()["keyStored"], false);
    EXPECT_FALSE(fs::exists(keyFile));
    exchange({{"id", "r4"}, {"method", "POST"}, {"url", stub.url("/v1/chat/completions")}});
    EXPECT_EQ(stub.authorizations, std::vector<std::string>{""});
}

TEST_F(ModelServiceTest, TheBaseAndKeySurviveARestartAndTheKeyCanBeCleared) {
    configure(stub.url("/v1"), "sk-test-123");
    service = makeService();
    EXPECT_EQ(status(), (json{{"base", stub.url("/v1")}, {"keyStore", "file"}, {"keyStored", true}}));
    exchange({{"id", "r5"}, {"method", "POST"}, {"url", stub.url("/v1/chat/completions")}});
    EXPECT_EQ(stub.authorizations, std::vector<std::string>{"Bearer sk-test-123"});

    ASSERT_TRUE(call(&ModelService::clearKey, json::object()).ok());
    service = makeService();
    EXPECT_EQ(status()["keyStored"], false);
}

TEST_F(ModelServiceTest, ChecksItsArguments) {
    EXPECT_EQ(call(&ModelService::setKey, {{"key", "sk"}}).errorMessage(), "Set the model service address before its key.");
    EXPECT_EQ(call(&ModelService::request, {{"id", "r"}, {"method", "GET"}, {"url", stub.url("/v1/x")}}).errorMessage(),
              "No model service is configured.");
    EXPECT_FALSE(call(&ModelService::setBase, {{"base", "ftp://127.0.0.1/v1"}}).ok());
    ASSERT_TRUE(call(&ModelService::setBase, {{"base", stub.url("/v1")}}).ok());
    EXPECT_EQ(call(&ModelService::setKey, {{"key", "sk\r\nX-Injected: 1"}}).errorMessage(),
              "An API key is up to 4096 printable ASCII characters.");
    EXPECT_EQ(call(&ModelService::request, {{"id", "r"}, {"method", "DELETE"}, {"url", stub.url("/v1/x")}}).errorMessage(),
              "A model request is a GET or a POST.");
    EXPECT_EQ(call(&ModelService::request, {{"id", ""}, {"method", "GET"}, {"url", stub.url("/v1/x")}}).errorMessage(),
              "A request id is 1 to 64 characters.");
    // Clearing the address means no model service.
    ASSERT_TRUE(call(&ModelService::setBase, {{"base", ""}}).ok());
    EXPECT_EQ(status()["base"], "");
}
