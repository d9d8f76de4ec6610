#pragma once
/// Settings assets: one object per settings type, shipped as assets/Resources/<Type>.settings.json. A
/// `JsonRemoteSettings` can overwrite its fields from a JSON document fetched over HTTP; the document has the
/// same keys as the shipped file, and keys it lacks leave their fields alone. A remote load changes the
/// object in memory only. Main thread; the request itself runs on the network layer's thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record.h"
#include "engine/core/task.h"

namespace Engine {
class HttpClient;
}

namespace Ulvex {

class SettingsAsset : public std::enable_shared_from_this<SettingsAsset> {
 public:
  virtual ~SettingsAsset() = default;
  /// The asset's name: its resource name ("AdsSettings.settings").
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// Reads the JSON text over this object; on failure nothing changes and the reason is returned.
  virtual std::optional<std::string> ReadJson(std::string_view text) = 0;
  virtual std::string WriteJson() = 0;

 private:
  std::string name;
};

class RemoteSettings : public SettingsAsset {
 public:
  /// Refreshes the asset from its remote source; reports success through `callback` (may be empty).
  virtual Engine::Task<> LoadFromRemoteCoroutine(std::function<void(bool)> callback) = 0;
};

class JsonRemoteSettings : public RemoteSettings {
 public:
  enum class FetchResult {
    NewVersion = 0,  // the document differs from this asset
    Latest = 1,      // it equals this asset
    InvalidJson = 2,
    ConnectionProblem = 3,
  };

  const std::string& RemoteJsonUrl() const { return remoteJsonUrl; }
  void SetRemoteJsonUrl(std::string url) { remoteJsonUrl = std::move(url); }

  /// Overwrites this asset from its address: true for NewVersion or Latest.
  Engine::Task<> LoadFromRemoteCoroutine(std::function<void(bool)> callback) override;
  /// The same, reporting the result; a successful load into the asset itself is always Latest.
  Engine::Task<> LoadFromRemoteCoroutine(std::function<void(FetchResult)> callback);
  /// Fetches into a fresh object of the same type and reports whether the document differs from this
  /// asset, which stays unchanged.
  Engine::Task<> FetchCoroutine(std::function<void(FetchResult)> callback);

  /// The client shared by every settings asset of the running application.
  static Engine::HttpClient& HttpClient();

 protected:
  /// A fresh object of the same type with the type's defaults.
  virtual std::shared_ptr<JsonRemoteSettings> MakeFresh() const = 0;
  void VisitRemoteUrl(Engine::RecordArchive& archive) { archive.Field("remoteJsonUrl", remoteJsonUrl); }

  std::string remoteJsonUrl;

 private:
  static Engine::Task<> LoadInto(std::shared_ptr<JsonRemoteSettings> source,
                                 std::shared_ptr<JsonRemoteSettings> target,
                                 std::function<void(FetchResult)> callback);
  /// This object kept alive for a routine; not owned when nobody shares it.
  std::shared_ptr<JsonRemoteSettings> Self();
};

/// Gives a settings type its JSON form from its `Visit`, which names `remoteJsonUrl` through
/// `VisitRemoteUrl` first.
template <class Derived>
class JsonRemoteSettingsOf : public JsonRemoteSettings {
 public:
  std::optional<std::string> ReadJson(std::string_view text) override {
    return Engine::FromJsonText(text, static_cast<Derived&>(*this));
  }
  std::string WriteJson() override { return Engine::ToJsonText(static_cast<Derived&>(*this)); }

 protected:
  std::shared_ptr<JsonRemoteSettings> MakeFresh() const override { return std::make_shared<Derived>(); }
};

}  // namespace Ulvex
