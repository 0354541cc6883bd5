/*
 * Keeps a list of scene objects in step with the current culture by position: the culture at index
 * i belongs to the object at index i. Awake resolves the names and, if enabled, shows position 0
 * as a starting state; Start then subscribes and catches up if the texts are already loaded. From
 * then on CultureChanged moves `current`, and the enable and disable hooks show or hide the object
 * there.
 */
#include "foundation/locale/i18n_scene_object.h"

#include <algorithm>

#include "foundation/locale/locale_manager.h"

engine::Object* I18nSceneObject::ObjectAt(int index) const {
  if (index < 0 || index >= static_cast<int>(sceneObjects.size())) return nullptr;
  return sceneObjects[static_cast<std::size_t>(index)].Get();
}

void I18nSceneObject::Awake() {
  current = 0;
  cultures.clear();
  for (const CultureData& name : cultureNames) cultures.push_back(name.CultureInfo());
  for (const auto& sceneObject : sceneObjects) {
    if (engine::Object* o = sceneObject.Get()) o->SetActive(false);
  }
  if (enabled()) {
    if (engine::Object* first = ObjectAt(0)) first->SetActive(true);
  }
}

void I18nSceneObject::Start() {
  // The subscription dies with this component, so the handler may hold it directly.
  cultureChanged_ =
      LocaleManager::OnCultureChanged.Connect([this](const engine::text::Culture& c) { CultureChanged(c); });
  LocaleManager* store = LocaleManager::Instance();
  if (store == nullptr || !store->Loaded()) return;
  if (const auto culture = LocaleManager::CurrentCulture()) CultureChanged(*culture);
}

void I18nSceneObject::CultureChanged(const engine::text::Culture& culture) {
  const std::size_t count = std::min(cultures.size(), sceneObjects.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!cultures[i] || cultures[i]->Name() != culture.Name()) continue;
    // Hiding comes before showing because both may be the same object, which would otherwise end
    // up hidden.
    if (engine::Object* shown = ObjectAt(current)) shown->SetActive(false);
    current = static_cast<int>(i);
    // While disabled only `current` moves; OnEnable shows the object later.
    if (enabled()) {
      if (engine::Object* next = ObjectAt(current)) next->SetActive(true);
    }
    return;
  }
}

void I18nSceneObject::OnEnable() {
  if (engine::Object* shown = ObjectAt(current)) shown->SetActive(true);
}

void I18nSceneObject::OnDisable() {
  if (engine::Object* shown = ObjectAt(current)) shown->SetActive(false);
}

void I18nSceneObject::OnDestroy() { cultureChanged_.Disconnect(); }
