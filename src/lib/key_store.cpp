#include "key_store.hpp"

#include "app_config.hpp"
#include "app_directories.hpp"
#include "glib_ptr.hpp"

#include <glib/gstdio.h>
#include <libsecret/secret.h>

#include <cerrno>
#include <cstring>

namespace orvana {

namespace {

// The application identifier is a literal, so its view ends in a NUL.
const char* const kApplication = AppConfig::applicationId.data();
constexpr const char* kKeyFile = "model-service-key";

const SecretSchema* keySchema() {
    static const SecretSchema schema = {
        "com.orvana.desktop.ModelServiceKey",
        SECRET_SCHEMA_NONE,
        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

std::optional<std::string> errorText(const ErrorSlot& error) {
    return error ? std::optional<std::string>(error.message()) : std::nullopt;
}

class SecretServiceKeyStore final : public KeyStore {
public:
    std::string_view kind() const override { return "secret-service"; }

    void save(const std::string& key, Done done) override {
        secret_password_store(keySchema(), SECRET_COLLECTION_DEFAULT, "Orvana model service key", key.c_str(), nullptr,
                              onDone<secret_password_store_finish>, toUserData(std::move(done)), "application",
                              kApplication, nullptr);
    }

    void clear(Done done) override {
        secret_password_clear(keySchema(), nullptr, onDone<secret_password_clear_finish>, toUserData(std::move(done)),
                              "application", kApplication, nullptr);
    }

    void load(Loaded done) override {
        secret_password_lookup(keySchema(), nullptr, onLoaded, toUserData(std::move(done)), "application", kApplication,
                               nullptr);
    }

private:
    template <gboolean (*Finish)(GAsyncResult*, GError**)>
    static void onDone(GObject*, GAsyncResult* result, gpointer data) {
        ErrorSlot error;
        Finish(result, error.out());
        (*fromUserData<Done>(data))(errorText(error));
    }

    static void onLoaded(GObject*, GAsyncResult* result, gpointer data) {
        ErrorSlot error;
        GlibPtr<gchar, secret_password_free> key(secret_password_lookup_finish(result, error.out()));
        (*fromUserData<Loaded>(data))(key ? std::optional<std::string>(key.get()) : std::nullopt, errorText(error));
    }
};

class FileKeyStore final : public KeyStore {
public:
    explicit FileKeyStore(std::string directory) : directory_(std::move(directory)), path_(directory_ + "/" + kKeyFile) {}

    std::string_view kind() const override { return "file"; }

    void save(const std::string& key, Done done) override { done(writePrivateFile(directory_, kKeyFile, key)); }

    void clear(Done done) override {
        if (g_unlink(path_.c_str()) != 0 && errno != ENOENT) return done(path_ + ": " + std::strerror(errno));
        done(std::nullopt);
    }

    void load(Loaded done) override {
        gchar* contents = nullptr;
        gsize length = 0;
        ErrorSlot error;
        if (!g_file_get_contents(path_.c_str(), &contents, &length, error.out())) {
            const bool missing = g_error_matches(error.get(), G_FILE_ERROR, G_FILE_ERROR_NOENT);
            return done(std::nullopt, missing ? std::nullopt : errorText(error));
        }
        GCharPtr owned(contents);
        done(std::string(contents, length), std::nullopt);
    }

private:
    std::string directory_;
    std::string path_;
};

}  // namespace

std::unique_ptr<KeyStore> secretServiceKeyStore() { return std::make_unique<SecretServiceKeyStore>(); }

std::unique_ptr<KeyStore> fileKeyStore(std::string directory) { return std::make_unique<FileKeyStore>(std::move(directory)); }

void openKeyStore(std::string fileDirectory, std::function<void(std::unique_ptr<KeyStore>)> opened) {
    struct Probe {
        std::string fileDirectory;
        std::function<void(std::unique_ptr<KeyStore>)> opened;
    };
    // Opening a session is a real call to the service: it fails when none runs.
    secret_service_get(
        SECRET_SERVICE_OPEN_SESSION, nullptr,
        [](GObject*, GAsyncResult* result, gpointer data) {
            auto probe = fromUserData<Probe>(data);
            ErrorSlot error;
            GObjectPtr<SecretService> service(secret_service_get_finish(result, error.out()));
            probe->opened(service ? secretServiceKeyStore() : fileKeyStore(std::move(probe->fileDirectory)));
        },
        toUserData(Probe{std::move(fileDirectory), std::move(opened)}));
}

}  // namespace orvana
