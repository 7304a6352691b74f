#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvana {

// Where the model service's API key is kept. The page may set or clear it, never read it; only
// the host reads it, to sign its own requests. Nothing here ever logs the key.
class KeyStore {
public:
    using Done = std::function<void(std::optional<std::string> error)>;
    using Loaded = std::function<void(std::optional<std::string> key, std::optional<std::string> error)>;

    virtual ~KeyStore() = default;
    // "secret-service" or "file", as the page's settings name the store.
    virtual std::string_view kind() const = 0;
    virtual void save(const std::string& key, Done done) = 0;
    virtual void clear(Done done) = 0;
    virtual void load(Loaded done) = 0;
};

// The desktop's Secret Service, through libsecret.
std::unique_ptr<KeyStore> secretServiceKeyStore();
// A file readable by this user only, for desktops where no Secret Service runs.
std::unique_ptr<KeyStore> fileKeyStore(std::string directory);

// Opens the Secret Service store when a Secret Service answers on the session bus, else the file
// store in `fileDirectory`. `opened` runs on the calling thread's main context.
void openKeyStore(std::string fileDirectory, std::function<void(std::unique_ptr<KeyStore>)> opened);

}  // namespace orvana
