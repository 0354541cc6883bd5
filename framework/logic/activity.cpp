/*
 * Loads one activity and serves its settings, texts, textures and sounds. Loading is a chain in
 * which each step starts the next: activity data, config, locale, then a queue of texture and
 * audio downloads, and at last FinishLoading. The files arrive asynchronously, so lookups by id
 * find their contents only after the matching step. An initialized ActivityController supplies the
 * data, receives the finished activity and takes over after a failed file; without one the
 * activity fetches its own data file. Init starts the chain again.
 */
#include "framework/logic/activity.h"

#include <algorithm>
#include <utility>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/files/uri.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "foundation/downloads/audio_download.h"
#include "foundation/downloads/download_queue.h"
#include "foundation/downloads/texture_download.h"
#include "foundation/locale/locale_manager.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/shell_menus.h"

namespace Common::Logic {

using Common::DataModel::ActivityConfigData;
using Common::DataModel::ActivityData;

namespace {

std::string QueryError(std::string_view what, std::string_view name) {
  return "Activity Query Error: Asking for the " + std::string(what) + " \"" + std::string(name) +
         "\", not found in the XML.";
}

}  // namespace

// Levels count from 1: level 1 reads colors[0], and with three colours level 4 logs an error and
// gives white.
Color32 Activity::GetLevelColor(int level) {
  if (level < 1 || level > static_cast<int>(colors.size())) {
    engine::log::Error("Activity: there is no colour for level " + std::to_string(level) + "; white is used");
    return Color32{};
  }
  return colors[static_cast<std::size_t>(level - 1)];
}

void Activity::CallLoadStarted() {
  if (OnLoadStarted.HasListeners()) OnLoadStarted.Raise(*this);
}
void Activity::CallProgress(float progress) {
  if (OnProgress.HasListeners()) OnProgress.Raise(*this, progress);
}
void Activity::CallLoadCompleted() {
  if (OnLoadCompleted.HasListeners()) OnLoadCompleted.Raise(*this);
}
void Activity::CallStatusChanged() {
  if (OnStatusChanged.HasListeners()) OnStatusChanged.Raise(*this);
}

float Activity::Volume() const {
  const engine::AudioSource* source = music.Get();
  return source != nullptr ? source->volume() : 0.f;
}

void Activity::SetVolume(float volume) {
  if (engine::AudioSource* source = music.Get()) source->SetVolume(volume);
}

// Muting leaves fx.volume alone, so enabling again restores the recorded level of each source.
void Activity::SetFxEnabled(bool enabled) {
  for (const FxAudio& fx : fxAudios) {
    if (engine::AudioSource* source = fx.source.Get()) source->SetVolume(enabled ? fx.volume : 0.f);
  }
}

// Collects the audio sources below the object's second child with their present volume, the one
// SetFxEnabled(true) restores. A source already listed has its entry updated, so repeated calls
// add no duplicates. With fewer than two children nothing is collected, but dropMissing has
// already taken effect.
void Activity::RecordFxAudios(bool dropMissing) {
  if (dropMissing) std::erase_if(fxAudios, [](const FxAudio& fx) { return fx.source.IsNone(); });
  if (object().childCount() < 2) return;
  for (engine::AudioSource* source : object().child(1).GetComponentsInChildren<engine::AudioSource>(true)) {
    const engine::Handle<engine::AudioSource> handle(source);
    auto it = std::find_if(fxAudios.begin(), fxAudios.end(),
                           [&](const FxAudio& fx) { return fx.source == handle; });
    if (it != fxAudios.end()) {
      it->volume = source->volume();
    } else {
      fxAudios.push_back({handle, source->volume()});
    }
  }
}

void Activity::RefreshFxAudios() { RecordFxAudios(true); }

// Category 2, level 1 and id 15 give the folder a_2_1_15 in the shipped data. The other path
// helpers build on it, so that activity's file is a_2_1_15/xmls/activity.xml.
std::string Activity::ResolvePath(int category, int level, int id) {
  return engine::Paths::ShippedDataFolder() + "/" +
         engine::text::Format("a_{0}_{1}_{2}", category, level, id);
}
std::string Activity::GetAudiosPath(int category, int level, int id) {
  return ResolvePath(category, level, id) + "/audios";
}
std::string Activity::GetTexturesPath(int category, int level, int id) {
  return ResolvePath(category, level, id) + "/textures";
}
std::string Activity::GetXmlPath(int category, int level, int id) {
  return ResolvePath(category, level, id) + "/xmls";
}
std::string Activity::GetActivityPath(int category, int level, int id) {
  return GetXmlPath(category, level, id) + "/activity.xml";
}
std::string Activity::GetConfigPath(int category, int level, int id) {
  return GetXmlPath(category, level, id) + "/config.xml";
}
std::string Activity::GetLocalePath(int category, int level, int id) {
  return GetXmlPath(category, level, id) + "/texts.xml";
}

std::optional<engine::text::Culture> Activity::CurrentCulture() const {
  if (localeData.currentCulture.name.empty()) return std::nullopt;
  return localeData.currentCulture.CultureInfo();
}

void Activity::SetCurrentCulture(const engine::text::Culture& culture) {
  localeData.currentCulture = CultureData(culture);
}

// The locale manager's culture comes first, then the activity's own, then the default from the
// locale file. The result picks both the folder and the per-language entry when resource paths are
// built.
std::string Activity::LanguageCode() const {
  if (const auto culture = LocaleManager::CurrentCulture()) return std::string(culture->TwoLetterCode());
  if (const auto culture = CurrentCulture()) return std::string(culture->TwoLetterCode());
  return localeData.defaultCulture.name;
}

// A missing variable is logged and comes back under its own name with an empty value, so callers
// need no check for absence, unlike with Path.
ConfigDataParam Activity::Var(std::string_view name) const {
  if (const auto* var = configData.GetVar(name)) return ConfigDataParam(var->name, var->value);
  engine::log::Error(QueryError("var named", name));
  return ConfigDataParam(std::string(name), "");
}

std::optional<std::string> Activity::Path(std::string_view tag) const {
  if (const auto* path = configData.GetPath(tag)) return path->value;
  engine::log::Error(QueryError("path tagged", tag));
  return std::nullopt;
}

// Keys have the joined form made in OnLocaleLoaded, such as menu_title for the text title in the
// group menu.
std::optional<std::string> Activity::Text(std::string_view key) const {
  auto it = texts.find(key);
  if (it == texts.end()) {
    engine::log::Error("Text with ID: '" + std::string(key) + "' not found.");
    return std::nullopt;
  }
  return it->second[LanguageCode()];
}

// Picks the language by the activity's current culture, which SetCurrentCulture changes; the
// single-key form goes through LanguageCode, where the locale manager's culture comes first.
std::optional<std::string> Activity::Text(std::string_view groupId, std::string_view textId) const {
  if (const auto* group = localeData.GetGroup(groupId)) {
    if (const auto* text = group->GetText(textId)) return text->texts[localeData.currentCulture.name];
  }
  engine::log::Error("Text with ID: '" + std::string(groupId) + "_" + std::string(textId) + "' not found.");
  return std::nullopt;
}

// Holds textures whose download has completed. Asking earlier logs an error and gives null, even
// for an id the config lists.
engine::TexturePtr Activity::Texture(std::string_view resourceId) const {
  auto it = textures.find(resourceId);
  if (it != textures.end()) return it->second;
  engine::log::Error(QueryError("texture named", resourceId));
  return nullptr;
}

std::shared_ptr<engine::AudioClip> Activity::Audio(std::string_view resourceId) const {
  auto it = audios.find(resourceId);
  if (it != audios.end()) return it->second;
  engine::log::Error(QueryError("audioClip named", resourceId));
  return nullptr;
}

// Built from the config entry and not from the loaded textures, so a path can be had before the
// texture itself has arrived.
std::optional<std::string> Activity::TexturePath(std::string_view resourceId) const {
  const std::string code = LanguageCode();
  for (const auto& texture : configData.textures) {
    if (texture.id == resourceId) return TexturesPath() + "/" + code + "/" + texture.path[code];
  }
  engine::log::Error(QueryError("texture named", resourceId));
  return std::nullopt;
}

std::optional<std::string> Activity::AudioPath(std::string_view resourceId) const {
  const std::string code = LanguageCode();
  for (const auto& audio : configData.audios) {
    // The extension is added here and again in LoadResources, so config entries leave it out; both
    // places must build the same path.
    if (audio.id == resourceId) return AudiosPath() + "/" + code + "/" + audio.path[code] + ".mp3";
  }
  engine::log::Error(QueryError("audioClip named", resourceId));
  return std::nullopt;
}

engine::xml::Result<engine::ByteArray> Activity::ReadFile(const std::string& path) {
  auto bytes = engine::Files::ReadBytes(path);
  if (!bytes) return engine::xml::Result<engine::ByteArray>::Failure("No file in path \"" + path + "\"");
  return engine::xml::Result<engine::ByteArray>::Success(std::move(*bytes));
}

// Reads from disk within the call and passes on a file or parse error as the Result's failure. The
// loading chain does not use this form: it gives downloaded bytes to the overload taking a span.
engine::xml::Result<ActivityData> Activity::LoadData(int category, int level, int id) {
  auto bytes = ReadFile(GetActivityPath(category, level, id));
  if (!bytes) return engine::xml::Result<ActivityData>::Failure(bytes.Error());
  return LoadData(std::span<const std::uint8_t>(bytes.Value()));
}
engine::xml::Result<ActivityConfigData> Activity::LoadConfig(int category, int level, int id) {
  auto bytes = ReadFile(GetConfigPath(category, level, id));
  if (!bytes) return engine::xml::Result<ActivityConfigData>::Failure(bytes.Error());
  return LoadConfig(std::span<const std::uint8_t>(bytes.Value()));
}
engine::xml::Result<LocaleData> Activity::LoadLocale(int category, int level, int id) {
  auto bytes = ReadFile(GetLocalePath(category, level, id));
  if (!bytes) return engine::xml::Result<LocaleData>::Failure(bytes.Error());
  return LoadLocale(std::span<const std::uint8_t>(bytes.Value()));
}
engine::xml::Result<ActivityData> Activity::LoadData(std::span<const std::uint8_t> bytes) {
  return engine::xml::Read<ActivityData>(bytes, ActivityData::kXmlRoot);
}
engine::xml::Result<ActivityConfigData> Activity::LoadConfig(std::span<const std::uint8_t> bytes) {
  return engine::xml::Read<ActivityConfigData>(bytes, ActivityConfigData::kXmlRoot);
}
engine::xml::Result<LocaleData> Activity::LoadLocale(std::span<const std::uint8_t> bytes) {
  return engine::xml::Read<LocaleData>(bytes, LocaleData::kXmlRoot);
}

// Saving needs both data and an initialized controller. The status event is raised in any case, so
// listeners are told even when nothing was stored.
void Activity::MarkAsCompleted() {
  if (data) {
    data->SetCompleted(true);
    if (ActivityController::Initialized()) {
      if (ReportController* report = ReportController::Instance()) report->Save(*data);
    }
  }
  CallStatusChanged();
}

void Activity::MarkAsIncompleted() {
  if (data) {
    data->SetCompleted(false);
    if (ActivityController::Initialized()) {
      if (ReportController* report = ReportController::Instance()) report->Save(*data);
    }
  }
  CallStatusChanged();
}

void Activity::Return() { StartCoroutine("DelayReturn", DelayReturn()); }

engine::Routine Activity::DelayReturn() {
  co_await engine::WaitSeconds(selectorReturnDelay);
  // Checked after the wait, since the controller may have been shut down meanwhile. The shell's
  // menus handle the return when present; otherwise the controller unloads the activity directly.
  if (!ActivityController::Initialized()) co_return;
  if (IShellMenus* menus = IShellMenus::Find(world())) {
    menus->ReturnToActivitiesSelector();
  } else if (ActivityController* controller = ActivityController::Instance()) {
    controller->UnloadActivity(ActivityController::ReturnMode::ActivitySelector);
  }
}

void Activity::Dispose() {
  dialogShowStarted_.Disconnect();
  dialogHidden_.Disconnect();
  if (resourceQueue_) {
    // The downloads hold the results too; letting them go leaves the activity the last owner.
    resourceQueue_->Dispose();
    resourceQueue_.reset();
  }
  // Cleared after the queue is gone, since a download completing later would put its result back.
  textures.clear();
  audios.clear();
}

void Activity::Init() {
  // Stays false until FinishLoading sets it, and so also after a data file has failed.
  loaded = false;
  DoReset();
  Load();
}

void Activity::OnMessageWindowShowStarted(IMessageDialog& /*sender*/) {}
void Activity::OnMessageWindowHide(IMessageDialog& /*sender*/) {}

// Disconnects itself at the first unload, so the handler runs at most once for each connection
// made in Load.
void Activity::OnUnloadStarted(ActivityController& /*sender*/) { unloadStarted_.Disconnect(); }

void Activity::Awake() {
  if (object().childCount() >= 1) music = object().child(0).GetComponent<engine::AudioSource>();
  RecordFxAudios(false);
  if (engine::AudioSource* source = music.Get()) {
    source->SetVolume(musicVolume);
    // A musicVolume of exactly 1 is replaced by LOOP_VOLUME, while 0.5 stays 0.5.
    if (source->volume() == 1.0f) source->SetVolume(LOOP_VOLUME);
    source->SetLoop(true);
  }
}

void Activity::Start() { Init(); }

// Drops the downloads of an activity destroyed without Dispose; after Dispose the pointer is empty
// and nothing is left to do.
void Activity::OnDestroy() {
  if (resourceQueue_) {
    resourceQueue_->Dispose();
    resourceQueue_.reset();
  }
}

void Activity::Load() {
  CallLoadStarted();
  // With no controller there is no chosen entry and no shell to connect to, so the data comes from
  // the activity's own file.
  if (!ActivityController::Initialized()) {
    FetchActivityData();
    return;
  }
  ActivityController* controller = ActivityController::Instance();
  data = controller->CurrentActivityData();
  engine::Handle<Activity> self(this);
  unloadStarted_ = controller->OnUnloadStarted.Connect([self](ActivityController& sender) {
    if (Activity* activity = self.Get()) activity->OnUnloadStarted(sender);
  });
  if (IShellMenus* menus = IShellMenus::Find(world())) {
    if (IMessageDialog* dialog = menus->MessageDialog()) {
      dialogShowStarted_ = dialog->ConnectShowStarted([self, dialog] {
        if (Activity* activity = self.Get()) activity->OnMessageWindowShowStarted(*dialog);
      });
      dialogHidden_ = dialog->ConnectHidden([self, dialog] {
        if (Activity* activity = self.Get()) activity->OnMessageWindowHide(*dialog);
      });
    }
  }
  // A scene opened in the shell without the activity selector has no chosen entry: read its own.
  if (!data) {
    FetchActivityData();
    return;
  }
  OnDataLoaded();
}

// Downloads one file and gives its bytes to read, which parses them, starts the next step and
// returns an empty string, or returns the error text. Download and parse errors both end in
// DataFileFailed. The read closures capture this directly, which holds because self is resolved
// just before read is called.
void Activity::Fetch(const std::string& path,
                     std::function<std::string(std::span<const std::uint8_t>)> read) {
  engine::Handle<Activity> self(this);
  StartCoroutine(ActivityController::Download(
      path,
      [self, path, read = std::move(read)](const std::string&, std::span<const std::uint8_t> bytes) {
        Activity* activity = self.Get();
        if (activity == nullptr) return;
        const std::string error = read(bytes);
        if (!error.empty()) activity->DataFileFailed(path, error);
      },
      [self, path](const std::string& error) {
        if (Activity* activity = self.Get()) activity->DataFileFailed(path, error);
      }));
}

// The chain ends here: no next step is started and OnLoadCompleted is not raised. With a
// controller the player goes back to the selector; without one the error is just logged.
void Activity::DataFileFailed(const std::string& path, const std::string& error) {
  engine::log::Error("Activity " + std::to_string(category) + "." + std::to_string(level) + "." +
                     std::to_string(id) + " could not load '" + path + "': " + error);
  if (!ActivityController::Initialized()) return;
  if (ActivityController* controller = ActivityController::Instance()) {
    controller->UnloadActivity(ActivityController::ReturnMode::ActivitySelector);
  }
}

void Activity::FetchActivityData() {
  Fetch(GetActivityPath(category, level, id), [this](std::span<const std::uint8_t> bytes) -> std::string {
    auto read = LoadData(bytes);
    if (!read) return read.Error();
    data = std::make_shared<ActivityData>(std::move(read).Value());
    OnDataLoaded();
    return {};
  });
}

// Each of these Loaded methods starts the next step; without the call the chain would stop here.
void Activity::OnDataLoaded() { LoadConfig(); }

void Activity::LoadConfig() {
  Fetch(GetConfigPath(category, level, id), [this](std::span<const std::uint8_t> bytes) -> std::string {
    auto read = LoadConfig(bytes);
    if (!read) return read.Error();
    configData = std::move(read).Value();
    OnConfigLoaded();
    return {};
  });
}

void Activity::OnConfigLoaded() { LoadLocale(); }

void Activity::LoadLocale() {
  Fetch(GetLocalePath(category, level, id), [this](std::span<const std::uint8_t> bytes) -> std::string {
    auto read = LoadLocale(bytes);
    if (!read) return read.Error();
    localeData = std::move(read).Value();
    OnLocaleLoaded();
    return {};
  });
}

void Activity::OnLocaleLoaded() {
  // Set before LoadResources, as LanguageCode reads it when the locale manager has no culture.
  localeData.currentCulture = localeData.defaultCulture;
  for (const auto& group : localeData.textGroups) {
    // try_emplace keeps the first text for a key. Group a_b with text c and group a with text b_c
    // both give a_b_c, so the later one is dropped here, though the lookup by group and text still
    // tells them apart.
    for (const auto& text : group.texts) texts.try_emplace(group.id + "_" + text.id, text.texts);
  }
  LoadResources();
}

void Activity::LoadResources() {
  if (resourceQueue_) resourceQueue_->Dispose();
  resourceQueue_ = DownloadQueue::Create(DownloadQueue::PriorityType::Normal);
  const std::string code = LanguageCode();
  engine::Handle<Activity> self(this);

  for (const auto& texture : configData.textures) {
    const std::string path = TexturesPath() + "/" + code + "/" + texture.path[code];
    auto download = TextureDownload::Create(engine::Uri(path), engine::PixelFormat::RGBA32, false,
                                            Download::PriorityType::Normal, engine::TextureWrap::Clamp);
    // The id is copied into the handler, since configData may be replaced before the download
    // ends.
    download->OnTextureCompleted.Connect(
        [self, resourceId = texture.id](TextureDownload&, const engine::TexturePtr& result) {
          if (Activity* activity = self.Get()) activity->textures[resourceId] = result;
        });
    resourceQueue_->AddDownload(download);
  }

  ActivityConfigData::ResourceData help;
  help.id = std::string(kHelpAudioId);
  for (const auto& culture : LocaleManager::AvailableCultures()) {
    help.path.Set(culture.TwoLetterCode(), std::string(kHelpAudioPath));
  }
  // The code in use may be absent from the available cultures, for instance when it comes from the
  // locale file's default; setting it here gives path[code] below an entry to find.
  help.path.Set(code, std::string(kHelpAudioPath));
  std::vector<const ActivityConfigData::ResourceData*> clips{&help};
  for (const auto& audio : configData.audios) clips.push_back(&audio);
  // The pointers in clips serve within this method only; the handlers outlive it and so copy the
  // id.
  for (const auto* audio : clips) {
    const std::string path = AudiosPath() + "/" + code + "/" + audio->path[code] + ".mp3";
    auto download = AudioDownload::Create(engine::Uri(path), false, false, AudioDownload::AudioType::MPEG,
                                          Download::PriorityType::Normal);
    download->OnAudioCompleted.Connect(
        [self, resourceId = audio->id](AudioDownload&, const std::shared_ptr<engine::AudioClip>& clip) {
          if (Activity* activity = self.Get()) activity->audios[resourceId] = clip;
        });
    resourceQueue_->AddDownload(download);
  }

  if (resourceQueue_->DownloadCount() == 0) {
    FinishLoading();
    return;
  }
  resourceQueue_->OnQueueProgress.Connect([self](DownloadQueue& queue, Download&, float progress) {
    Activity* activity = self.Get();
    if (activity == nullptr) return;
    if (ActivityController::Initialized()) {
      IShellMenus* menus = IShellMenus::Find(activity->world());
      if (ILoadingScreen* screen = menus != nullptr ? menus->LoadingScreen() : nullptr) {
        const int total = queue.DownloadCount();
        // Shows the download under way, counted from 1: with 12 in the queue and none done it is 1
        // of 12, and once all are done the minimum keeps it at 12 instead of 13.
        const int current = std::min(queue.DownloadedCount() + 1, total);
        screen->SetProgressText(engine::text::Format(
            LocaleManager::GetText("activity_loading_detailed").ToString(), current, total));
      }
    }
    activity->CallProgress(progress);
  });
  resourceQueue_->OnQueueCompleted.Connect([self](DownloadQueue&) {
    if (Activity* activity = self.Get()) activity->FinishLoading();
  });
  // Started last, so the progress and completion handlers are attached before the queue begins to
  // run.
  resourceQueue_->Start();
}

// The order matters to those who are told: loaded is true before OnLoadCompleted is raised, the
// controller then takes this as its current activity, and OnActivityLoaded runs last, when both
// are settled.
void Activity::FinishLoading() {
  loaded = true;
  CallLoadCompleted();
  if (ActivityController::Initialized()) {
    if (ActivityController* controller = ActivityController::Instance()) controller->SetCurrentActivity(this);
  }
  OnActivityLoaded();
}

}  // namespace Common::Logic
