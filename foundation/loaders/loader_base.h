#pragma once
// A singleton component that loads one data document in one of three modes, tells listeners when it
// has loaded or failed, can load one frame after it starts, and passes "Load" on to the next loader.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "foundation/loaders/i_loader.h"
#include "foundation/loaders/singleton.h"

template <class T>
class LoaderBase : public Singleton<T>, public ILoader {
 public:
  enum class Mode { Data = 0, Resources = 1, ShippedData = 2 };

  using ErrorHandler = std::function<void(LoaderBase&, const std::string& errorMessage)>;
  using EventHandler = std::function<void(LoaderBase&)>;

  // Scene values.
  std::string loadMode = "Resources";                // "Data", "Resources" or "ShippedData", read exactly
  bool autoLoad = false;                             // load one frame after start
  engine::Handle<engine::Component> loadOnComplete;  // its object is sent "Load" once this has loaded

  engine::Event<LoaderBase&, const std::string&> OnError;
  engine::Event<LoaderBase&> OnLoaded;

  bool Loaded() const { return loaded; }

  // `loadMode` by its exact name; none when it names no mode.
  std::optional<Mode> LoadMode() const {
    if (loadMode == "Data") return Mode::Data;
    if (loadMode == "Resources") return Mode::Resources;
    if (loadMode == "ShippedData") return Mode::ShippedData;
    return std::nullopt;
  }

  // Loads in the mode `LoadMode`. A mode name that matches none loads nothing (logged).
  void Load() {
    const auto mode = LoadMode();
    if (!mode) {
      engine::log::Error("[LoaderBase] Unknown load mode '" + loadMode + "' on " + std::string(T::kTypeName) +
                         ": nothing is loaded");
      return;
    }
    switch (*mode) {
      case Mode::Data:
        this->LoadFromData();
        break;
      case Mode::Resources:
        this->LoadFromResources();
        break;
      case Mode::ShippedData:
        this->LoadFromShippedData();
        break;
    }
  }

  virtual void Unload() { loaded = false; }

  virtual std::string ResourcesPath() const = 0;
  virtual std::string ShippedDataPath() const = 0;

  virtual void Save() = 0;
  virtual void Save(std::string_view path) = 0;

  // Raises OnError when someone listens, else logs the message.
  void CallErrorHandler(const std::string& errorMessage) {
    if (OnError.HasListeners()) {
      OnError.Raise(*this, errorMessage);
    } else {
      engine::log::Error("[LoaderBase] Error: '" + errorMessage + "'");
    }
  }
  void CallLoadedHandler() {
    if (OnLoaded.HasListeners()) OnLoaded.Raise(*this);
  }

  // "Load" starts this loader, so that a previous loader can chain it.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table =
        engine::MessageTable::For<LoaderBase>({{"Load", &LoaderBase::Load}});
    return table;
  }

 protected:
  LoaderBase() = default;

  void Start() override { this->StartCoroutine(AutoLoad()); }

  // The order on success is fixed: loaded, then the OnLoaded listeners, then "Load" to the next loader.
  void MarkAsLoaded() {
    loaded = true;
    CallLoadedHandler();
    if (engine::Component* next = loadOnComplete.Get()) {
      engine::SendMessage(next->object(), "Load", {}, engine::SendMessageOptions::RequireReceiver);
    }
  }

  bool loaded = false;

 private:
  engine::Routine AutoLoad() {
    co_await engine::NextFrame();
    if (autoLoad) Load();
  }
};
