/*
 * Fills a label with an activity's text once that activity has loaded. Awake finds both and blanks
 * the label, Start waits in a coroutine for loading, and OnEnable covers later enablings, when the
 * wait may be over. Both paths end in ApplyText.
 */
#include "framework/interface/ui_static_label.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Common::Interface {

Common::Logic::Activity* UIStaticLabel::FindActivity() {
  if (activity.IsNone()) activity = world().FindObjectOfType<Common::Logic::Activity>();
  return activity.Get();
}

void UIStaticLabel::Awake() {
  FindActivity();
  label = object().GetComponent<engine::UILabel>();
  // Blanked so that text set in the scene does not show during loading.
  if (auto* text = label.Get()) text->SetText("");
}

void UIStaticLabel::ApplyText() {
  const Common::Logic::Activity* owner = activity.Get();
  auto* text = label.Get();
  if (owner == nullptr || text == nullptr) return;
  // A key the activity does not have leaves the label empty.
  text->SetText(owner->Text(textId).value_or(std::string()));
}

void UIStaticLabel::OnEnable() {
  if (const auto* owner = FindActivity(); owner != nullptr && owner->Loaded()) ApplyText();
}

void UIStaticLabel::Start() { StartCoroutine("WaitForActivity", WaitForActivity()); }

engine::Routine UIStaticLabel::WaitForActivity() {
  const engine::Handle<UIStaticLabel> self(this);
  auto loaded = [self] {
    auto* me = self.Get();
    if (me == nullptr) return false;
    const auto* owner = me->FindActivity();
    return owner != nullptr && owner->Loaded();
  };
  co_await engine::WaitUntil(loaded);
  ApplyText();
}

}  // namespace Common::Interface
