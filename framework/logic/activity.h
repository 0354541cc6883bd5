#pragma once
// The abstract base of every activity: owns the activity's data, texts, pictures and clips, runs the
// loading chain when its scene starts, answers the activity's queries, records completion and returns.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/files/byte_array.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/text/culture.h"
#include "engine/time/routine.h"
#include "engine/xml/result.h"
#include "engine/xml/serializer.h"
#include "foundation/config/config_data_param.h"
#include "foundation/locale/i18n_string.h"
#include "foundation/locale/locale_data.h"
#include "framework/datamodel/activity_config_data.h"
#include "framework/datamodel/activity_data.h"
#include "framework/logic/activity_controller.h"

class DownloadQueue;

namespace Common::Logic {

class IMessageDialog;

// A colour of 8-bit channels.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  engine::Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;
};

// Scene structure it relies on: the first child of its object carries the music source; every audio
// source under the second child, active or not, is an effect source. Fewer children: none of them.
//
// The loading chain, from the first frame: reset, then activity.xml (only when the scene runs on its
// own; in the shell the chosen entry is used), config.xml, texts.xml, then one queue of the pictures
// for the current language, the help clip and the other clips. When the last has arrived:
// OnLoadCompleted, the controller's CurrentActivity, OnActivityLoaded. A data file that cannot be
// fetched or read stops the chain with an error naming it and, in the shell, leads back to the
// activity selector.
class Activity : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.Activity";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float LOOP_VOLUME = 0.15f;
  static constexpr float MinVolume = 0.03f;
  static constexpr std::string_view kHelpAudioId = "activity_help";
  static constexpr std::string_view kHelpAudioPath = "help";
  // Index: level minus 1.
  static constexpr std::array<Color32, 3> colors = {Color32{237, 211, 152, 255}, Color32{215, 151, 123, 255},
                                                    Color32{157, 196, 226, 255}};
  // The colour of a level 1 to 3; any other level logs an error and gives opaque white.
  static Color32 GetLevelColor(int level);

  // Scene values.
  int category = 0;
  int level = 0;
  int id = 0;
  float musicVolume = 1;          // 0 to 1; exactly 1 plays at LOOP_VOLUME
  float selectorReturnDelay = 0;  // seconds between Return and the request to leave

  // An effect source with the volume recorded for it.
  struct FxAudio {
    engine::Handle<engine::AudioSource> source;
    float volume = 1;
  };
  using FxAudioMap = std::vector<FxAudio>;

  using LoadHandler = std::function<void(Activity& sender)>;
  using ProgressHandler = std::function<void(Activity& sender, float progress)>;
  using StatusHandler = std::function<void(Activity& sender)>;

  engine::Event<Activity&> OnLoadStarted;
  engine::Event<Activity&, float> OnProgress;
  engine::Event<Activity&> OnLoadCompleted;
  engine::Event<Activity&> OnStatusChanged;

  void CallLoadStarted();
  void CallProgress(float progress);
  void CallLoadCompleted();
  void CallStatusChanged();

  int Category() const { return category; }
  int Level() const { return level; }
  int Id() const { return id; }

  // The music source's volume; 0 and writes ignored without one.
  float Volume() const;
  void SetVolume(float volume);
  // True gives every effect source its recorded volume back; false silences them all.
  void SetFxEnabled(bool enabled);
  const FxAudioMap& FxAudios() const { return fxAudios; }
  void SetFxAudios(FxAudioMap map) { fxAudios = std::move(map); }
  // Records every effect source under the second child again with its current volume.
  void RefreshFxAudios();

  // "<shipped data>/a_C_L_A" and its "audios", "textures" and "xmls" folders.
  std::string RootPath() const { return ResolvePath(category, level, id); }
  std::string AudiosPath() const { return GetAudiosPath(category, level, id); }
  std::string TexturesPath() const { return GetTexturesPath(category, level, id); }
  std::string XmlsPath() const { return GetXmlPath(category, level, id); }
  static std::string ResolvePath(int category, int level, int id);
  static std::string GetAudiosPath(int category, int level, int id);
  static std::string GetTexturesPath(int category, int level, int id);
  static std::string GetXmlPath(int category, int level, int id);
  static std::string GetActivityPath(int category, int level, int id);
  static std::string GetConfigPath(int category, int level, int id);
  static std::string GetLocalePath(int category, int level, int id);

  // The current culture of the activity's own texts model.
  std::optional<engine::text::Culture> CurrentCulture() const;
  void SetCurrentCulture(const engine::text::Culture& culture);
  // The two-letter code of the app's current culture, else of the activity texts' current culture.
  std::string LanguageCode() const;

  bool Loaded() const { return loaded; }
  bool Completed() const { return data != nullptr && data->Completed(); }
  const Common::DataModel::ActivityDataPtr& Data() const { return data; }
  const Common::DataModel::ActivityConfigData& ConfigData() const { return configData; }

  // Queries. A miss logs the error the system is known by and gives the empty result.
  ConfigDataParam Var(std::string_view name) const;
  std::optional<std::string> Path(std::string_view tag) const;
  // In the language of the app's current culture; the empty text when the key lacks that language.
  std::optional<std::string> Text(std::string_view key) const;
  // In the current culture of the activity's texts model.
  std::optional<std::string> Text(std::string_view groupId, std::string_view textId) const;
  engine::TexturePtr Texture(std::string_view resourceId) const;
  std::shared_ptr<engine::AudioClip> Audio(std::string_view resourceId) const;
  // The file the texture (or clip) was loaded from: "<textures>/<code>/<path>", "<audios>/<code>/<path>.mp3".
  std::optional<std::string> TexturePath(std::string_view resourceId) const;
  std::optional<std::string> AudioPath(std::string_view resourceId) const;

  // Fetches config.xml again and reads the first element named `rootTagName` anywhere in it into a new
  // T, then calls `callback` with it. When the file cannot be fetched or holds no such element, the
  // error names the file and, in the shell, the child goes back to the activity selector.
  template <class T>
  void LoadCustomData(std::string rootTagName, std::function<void(T)> callback);
  template <class T>
  static engine::xml::Result<T> LoadCustomData(std::span<const std::uint8_t> bytes,
                                               std::string_view rootTagName) {
    return engine::xml::ReadFirst<T>(bytes, rootTagName);
  }
  template <class T>
  static engine::xml::Result<T> LoadCustomData(int category, int level, int id, std::string_view rootTagName);

  // Readers of the three documents: from their paths (synchronously), or from fetched bytes.
  static engine::xml::Result<Common::DataModel::ActivityData> LoadData(int category, int level, int id);
  static engine::xml::Result<Common::DataModel::ActivityConfigData> LoadConfig(int category, int level,
                                                                               int id);
  static engine::xml::Result<LocaleData> LoadLocale(int category, int level, int id);
  static engine::xml::Result<Common::DataModel::ActivityData> LoadData(std::span<const std::uint8_t> bytes);
  static engine::xml::Result<Common::DataModel::ActivityConfigData> LoadConfig(
      std::span<const std::uint8_t> bytes);
  static engine::xml::Result<LocaleData> LoadLocale(std::span<const std::uint8_t> bytes);

  // Sets the entry completed (or not); in the shell the report follows at once. Then OnStatusChanged.
  void MarkAsCompleted();
  void MarkAsIncompleted();

  // Waits selectorReturnDelay seconds ("DelayReturn"), then, in the shell, has the header lead back to
  // the activity selector. Play goes on during the wait.
  virtual void Return();
  // Stops listening to the message dialog and destroys every picture and clip the activity loaded.
  virtual void Dispose();

  // The first-frame work, for a caller that starts it by hand.
  void Init();

  // Each activity's own: its starting state (before loading), the check of the child's answer (the
  // check button calls it), and its start once everything has loaded.
  virtual void DoReset() = 0;
  virtual void Validate() = 0;
  virtual void OnActivityLoaded() = 0;

  // Called while the activity runs in the shell: the message dialog starts to show, and has hidden.
  virtual void OnMessageWindowShowStarted(IMessageDialog& sender);
  virtual void OnMessageWindowHide(IMessageDialog& sender);
  // The shell starts to leave the activity; the base stops listening. An override runs the base first.
  virtual void OnUnloadStarted(ActivityController& sender);

  // Steps of the loading chain; an override runs the base to go on.
  virtual void OnDataLoaded();
  virtual void OnConfigLoaded();
  virtual void OnLocaleLoaded();

 protected:
  Activity() = default;

  // Creation: takes the music and effect sources. An override runs the base first.
  void Awake() override;
  // First frame: loaded = false, DoReset, Load. An override runs the base first.
  void Start() override;
  void OnDestroy() override;

  void Load();
  void LoadConfig();
  void LoadLocale();
  void LoadResources();

  engine::Handle<engine::AudioSource> music;
  FxAudioMap fxAudios;
  Common::DataModel::ActivityDataPtr data;
  Common::DataModel::ActivityConfigData configData;
  LocaleData localeData;
  std::map<std::string, I18nString, std::less<>> texts;
  std::map<std::string, engine::TexturePtr, std::less<>> textures;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> audios;
  bool loaded = false;

 private:
  // The whole local file, or the reason it cannot be read.
  static engine::xml::Result<engine::ByteArray> ReadFile(const std::string& path);
  // Reads `path` with the fetch step; `read` parses it and answers an error text, empty on success.
  void Fetch(const std::string& path, std::function<std::string(std::span<const std::uint8_t>)> read);
  // A data file that cannot be fetched or read: the error, and the way back to the menus.
  void DataFileFailed(const std::string& path, const std::string& error);
  void FetchActivityData();
  void RecordFxAudios(bool dropMissing);
  void FinishLoading();
  engine::Routine DelayReturn();

  std::shared_ptr<DownloadQueue> resourceQueue_;
  engine::ScopedConnection unloadStarted_;
  engine::ScopedConnection dialogShowStarted_;
  engine::ScopedConnection dialogHidden_;
};

template <class T>
void Activity::LoadCustomData(std::string rootTagName, std::function<void(T)> callback) {
  const std::string path = GetConfigPath(category, level, id);
  Fetch(path,
        [rootTagName = std::move(rootTagName),
         callback = std::move(callback)](std::span<const std::uint8_t> bytes) -> std::string {
          auto read = LoadCustomData<T>(bytes, rootTagName);
          if (!read) return "<" + rootTagName + "> could not be read: " + read.Error();
          if (callback) callback(std::move(read).Value());
          return {};
        });
}

template <class T>
engine::xml::Result<T> Activity::LoadCustomData(int category, int level, int id,
                                                std::string_view rootTagName) {
  const auto bytes = ReadFile(GetConfigPath(category, level, id));
  if (!bytes) return engine::xml::Result<T>::Failure(bytes.Error());
  return LoadCustomData<T>(std::span<const std::uint8_t>(bytes.Value()), rootTagName);
}

}  // namespace Common::Logic
