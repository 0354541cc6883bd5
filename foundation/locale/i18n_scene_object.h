#pragma once
// Shows exactly one of several scene objects: the one that belongs to the current culture, switching
// whenever the culture changes.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/text/culture.h"
#include "foundation/locale/locale_data.h"

class I18nSceneObject : public engine::Cloneable<I18nSceneObject, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "I18nSceneObject";
  std::string_view TypeName() const override { return kTypeName; }

  I18nSceneObject() = default;
  // A copy keeps the settings, never the subscription.
  I18nSceneObject(const I18nSceneObject& other)
      : Cloneable(other),
        sceneObjects(other.sceneObjects),
        cultureNames(other.cultureNames),
        cultures(other.cultures),
        current(other.current) {}

  // Scene values: one object per culture, and the culture of each at the same position.
  std::vector<engine::Handle<engine::Object>> sceneObjects;
  std::vector<CultureData> cultureNames;

  // Made at creation from `cultureNames`; none where a name is not a culture the app knows.
  std::vector<std::optional<engine::text::Culture>> cultures;
  // The position of the object of the current culture.
  int current = 0;

  // Shows the object of `culture`. Only positions that have both a culture and an object count, so
  // lists of different lengths never index past either; a culture none of them names changes nothing.
  void CultureChanged(const engine::text::Culture& culture);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(sceneObjects); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Object* ObjectAt(int index) const;

  engine::ScopedConnection cultureChanged_;
};
