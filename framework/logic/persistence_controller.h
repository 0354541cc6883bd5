#pragma once
// The base of the two saved stores (report.xml, settings.xml): one XML file of activity keys in the
// persistent data folder, read or created at start, applied once the list has loaded, saved on change.

#include <algorithm>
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
// an interrupted or failed write leaves the previous file (the failure is logged). A file that does not
// read is renamed aside ("report.xml.bad") with an error line, and the store starts empty.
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

  // Reads `data` from Path. A file that does not read is set aside and the store starts empty (false).
  bool Load() {
    auto read = Serializer::Load(Path(), Serializer::SerializedFormat::Document);
    if (read) {
      data = std::move(read).Value();
      return true;
    }
    const auto aside = engine::Files::SetAside(Path());
    engine::log::Error(
        std::string("[") + std::string(T::kTypeName) + "] '" + Path() + "' could not be read (" +
        read.Error() + "); " +
        (aside ? "it was set aside as '" + *aside + "'" : std::string("it could not be set aside")) +
        " and the store starts empty");
    data = U{};
    return false;
  }

  // Writes `data` to Path whole; false (logged) when the write failed and the previous file stays.
  virtual bool Save() { return Serializer::Save(data, Path(), Serializer::SerializedFormat::Document); }

 protected:
  PersistenceController() = default;

  // Creation: read the file, or create it empty at once, so both files exist after the first start.
  void Awake() override {
    Singleton<T>::Awake();
    if (engine::Files::Exists(Path())) {
      if (!Load()) Save();
      return;
    }
    data = U{};
    Save();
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

  engine::ScopedConnection listLoaded_;
};

}  // namespace Common::Logic
