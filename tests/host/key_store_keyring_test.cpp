// Runs inside a private D-Bus session whose Secret Service is a fresh gnome-keyring (with_keyring.sh).
#include "key_store.hpp"
#include "model_service.hpp"

#include "main_loop.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvana;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const fs::path kDirectory = fs::temp_directory_path() / ("orvana-keyring-" + std::to_string(::getpid()));

std::optional<std::string> storedKey(KeyStore& store) {
    std::optional<std::optional<std::string>> found;
    store.load([&](std::optional<std::string> key, std::optional<std::string> error) {
        EXPECT_EQ(error, std::nullopt);
        found = std::move(key);
    });
    EXPECT_TRUE(tests::runMainLoopUntil([&] { return found.has_value(); }));
    return found.value_or(std::nullopt);
}

void await(const std::function<void(KeyStore::Done)>& operation) {
    bool done = false;
    operation([&](std::optional<std::string> error) {
        EXPECT_EQ(error, std::nullopt);
        done = true;
    });
    EXPECT_TRUE(tests::runMainLoopUntil([&] { return done; }));
}

json call(ModelService& service, void (ModelService::*command)(const json&, std::string_view, CommandReply), const json& args) {
    std::optional<CommandResult> result;
    (service.*command)(args, "test", [&](CommandResult r) { result = std::move(r); });
    EXPECT_TRUE(tests::runMainLoopUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok()) << result->errorMessage();
    return result->json();
}

}  // namespace

TEST(KeyringKeyStore, IsChosenWhenASecretServiceRunsAndRoundTripsTheKey) {
    std::unique_ptr<KeyStore> store;
    openKeyStore(kDirectory, [&](std::unique_ptr<KeyStore> opened) { store = std::move(opened); });
    ASSERT_TRUE(tests::runMainLoopUntil([&] { return store != nullptr; }));
    EXPECT_EQ(store->kind(), "secret-service");

    await([&](KeyStore::Done done) { store->save("sk-keyring-1", done); });
    EXPECT_EQ(storedKey(*secretServiceKeyStore()), "sk-keyring-1");
    EXPECT_FALSE(fs::exists(kDirectory / "model-service-key"));  // nothing falls back to the file
    await([&](KeyStore::Done done) { store->clear(done); });
    EXPECT_EQ(storedKey(*store), std::nullopt);
}

TEST(KeyringKeyStore, TheModelServiceKeepsItsKeyThereAndDropsItWithTheBase) {
    const json none = json::object();
    {
        ModelService service(kDirectory, [](const json&) {});
        call(service, &ModelService::setBase, {{"base", "http://127.0.0.1:8080/v1"}});
        call(service, &ModelService::setKey, {{"key", "sk-keyring-2"}});
    }
    ModelService restarted(kDirectory, [](const json&) {});
    EXPECT_EQ(call(restarted, &ModelService::status, none),
              (json{{"base", "http://127.0.0.1:8080/v1"}, {"keyStore", "secret-service"}, {"keyStored", true}}));
    EXPECT_EQ(storedKey(*secretServiceKeyStore()), "sk-keyring-2");

    call(restarted, &ModelService::setBase, {{"base", "http://127.0.0.1:9090/v1"}});
    EXPECT_EQ(call(restarted, &ModelService::status, none)["keyStored"], false);
    EXPECT_EQ(storedKey(*secretServiceKeyStore()), std::nullopt);
    fs::remove_all(kDirectory);
}
