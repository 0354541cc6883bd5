#pragma once
// The base of the two saved stores (report.xml, settings.xml): one XML file of activity keys in the
// persistent data folder, read or created at start, applied once the list has loaded, saved on change.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/log/log.h"
#include "foundation/loaders/object_xml_serializer.h"
#include "foundation/loaders/singleton.h"
#include "framework/datamodel/activity_data.h"
#include "framework/datamodel/persistence_data.h"
#include "framework/logic/activity_controller.h"

namespace Common::Logic {

// T is the deriving controller itself, U its data class (derived from PersistenceData).
//
// Saving writes the whole document to a temporary file beside the old one and renames it over it, so
// an interrupted or failed write leaves the previous file (the failure is logged). Load says what
// becomes of a damaged or unreadable file; no case loses a key that reads well.
template <class T, class U>
class PersistenceController : public Singleton<T> {
 public:
  using Key = Common::DataModel::PersistenceData::ActivityData;
  using Serializer = ObjectXMLSerializer<U>;

  U data;

  virtual std::string Filename() const = 0;
  std::string Path() const { return engine::Paths::Join(engine::Paths::PersistentFolder(), Filename()); }
  int ActivityCount() const { return static_cast<int>(data.activities.size()); }

  // Makes the file agree with the activity's flag: a key is added or removed as Check says. The file
  // is rewritten only when the keys changed.
  void Save(const Common::DataModel::ActivityData& activityData) {
    if (UpdateKey(activityData)) Save();
  }

  // The listed activity of every key, in key order; keys that name no listed activity are skipped.
  std::vector<Common::DataModel::ActivityDataPtr> GetData() const {
    std::vector<Common::DataModel::ActivityDataPtr> out;
    const ActivityController* controller = ActivityController::Instance();
    if (controller == nullptr) return out;
    for (const Key& key : data.activities) {
      if (auto activity = controller->GetActivityData(key.category, key.level, key.id))
        out.push_back(activity);
    }
    return out;
  }

  // The first key with that triple, or none.
  const Key* Get(int category, int level, int id) const {
    for (const Key& key : data.activities) {
      if (key.Is(category, level, id)) return &key;
    }
    return nullptr;
  }

  // A state file larger than this is damaged: a report of every activity (and keys left by other builds)
  // stays far below it.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  // Reads `data` from Path; true when anything was read. Every key that reads well is kept: one that
  // does not, and any other damage short of the document itself, is named in a warning, and the file
  // as it was is copied aside before it is next written. A document that does not parse (or a file over
  // kMaxFileBytes) is set aside and the store starts empty. A file that is there but cannot be read, or
  // is no regular file, is left as it is: the store starts empty and writes nothing over it in this run.
  bool Load() {
    using Status = engine::Files::ReadResult::Status;
    writable_ = true;
    keepCopyBeforeWriting_ = false;
    data = U{};
    engine::Files::ReadResult read = engine::Files::Read(Path(), kMaxFileBytes);
    switch (read.status) {
      case Status::Read:
        break;
      case Status::Missing:
        return false;
      case Status::TooLarge:
        SetAsideAndStartEmpty(read.reason);
        return false;
      case Status::Refused:
      case Status::NotAFile:
      case Status::Failed:
        writable_ = false;
        engine::log::Error(Prefix() + " cannot be opened (" + read.reason +
                           "); it is left as it is, and nothing is saved over it in this run");
        return false;
    }
    std::vector<std::string> problems;
    auto parsed = Common::DataModel::ReadSaved<U>(read.bytes, problems);
    if (!parsed) {
      SetAsideAndStartEmpty(parsed.Error());
      return false;
    }
    data = std::move(parsed).Value();
    if (!problems.empty()) {
      for (const std::string& problem : problems) engine::log::Warning(Prefix() + ": " + problem);
      engine::log::Warning(Prefix() +
                           ": every other entry is kept; a copy of the file as it is will be kept "
                           "beside it before it is next written");
      keepCopyBeforeWriting_ = true;
    }
    return true;
  }

  // Writes `data` to Path whole; false (logged) when the write failed and the previous file stays, and
  // false at once when the file could not be read at start.
  virtual bool Save() {
    if (!writable_) return false;
    if (keepCopyBeforeWriting_) {
      const auto copy = engine::Files::CopyAside(Path());
      if (!copy) {
        engine::log::Error(Prefix() +
                           " is not rewritten: no copy of the entries it leaves out could be kept");
        return false;
      }
      engine::log::Info(Prefix() + ": a copy of it as it was is kept as '" + *copy + "'");
      keepCopyBeforeWriting_ = false;
    }
    return Serializer::Save(data, Path(), Serializer::SerializedFormat::Document);
  }

 protected:
  PersistenceController() = default;

  // Creation: read the file, or create it empty at once, so both files exist after the first start.
  // Temporary files that a save cut short by a kill left behind go first.
  void Awake() override {
    Singleton<T>::Awake();
    engine::Files::RemoveStaleTemporaries(Path());
    if (!Load()) Save();
  }

  // First frame: apply the keys once the activity list has loaded.
  void Start() override {
    ActivityController* controller = ActivityController::Instance();
    if (controller == nullptr) return;
    if (controller->Loaded()) {
      Apply();
      return;
    }
    engine::Handle<PersistenceController> self(this);
    listLoaded_ = controller->OnLoaded.Connect([self](ActivityController&) {
      if (auto* store = self.Get()) {
        store->listLoaded_.Disconnect();
        store->Apply();
      }
    });
  }

  // What a saved key means for its activity, and whether an activity must have a key.
  virtual void OnItemInit(Common::DataModel::ActivityData& activityData) = 0;
  virtual bool Check(const Common::DataModel::ActivityData& activityData) const = 0;

  // Adds or removes the activity's key as Check says; true when the keys changed.
  bool UpdateKey(const Common::DataModel::ActivityData& activityData) {
    auto& keys = data.activities;
    auto it = std::find_if(keys.begin(), keys.end(), [&](const Key& key) {
      return key.Is(activityData.Category(), activityData.Level(), activityData.Id());
    });
    const bool wanted = Check(activityData);
    if (wanted && it == keys.end()) {
      keys.push_back({activityData.Category(), activityData.Level(), activityData.Id()});
      return true;
    }
    if (!wanted && it != keys.end()) {
      keys.erase(it);
      return true;
    }
    return false;
  }

 private:
  void Apply() {
    const ActivityController* controller = ActivityController::Instance();
    if (controller == nullptr) return;
    for (const Key& key : data.activities) {
      if (auto activity = controller->GetActivityData(key.category, key.level, key.id)) OnItemInit(*activity);
    }
  }

  // "[Common.Logic.ReportController] '/…/report.xml'", the start of every line about the file.
  std::string Prefix() const { return "[" + std::string(T::kTypeName) + "] '" + Path() + "'"; }

  // A file that was read but does not hold a document: moved out of the way, kept, and replaced by an
  // empty store. When it cannot be moved, nothing is written over it.
  void SetAsideAndStartEmpty(const std::string& why) {
    const auto aside = engine::Files::SetAside(Path());
    writable_ = aside.has_value();
    engine::log::Error(Prefix() + " could not be read (" + why + "); " +
                       (aside ? "it was set aside as '" + *aside + "' and the store starts empty"
                              : std::string("it could not be set aside, so the store starts empty and "
                                            "nothing is saved over it in this run")));
    data = U{};
  }

  engine::ScopedConnection listLoaded_;
  // False when the file at Path could not be read, or set aside: it stays as it is.
  bool writable_ = true;
  // The file read had entries that were left out: a copy of it is kept before the first rewrite.
  bool keepCopyBeforeWriting_ = false;
};

}  // namespace Common::Logic
