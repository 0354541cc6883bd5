/*
 * Callers set the texts, flags and optional title size first, then call Show, which measures the
 * labels, sizes the body, places the anchors and opens the base screen. The title size lasts for
 * one showing, while texts and flags stay until they are set again. Hiding also stops the dialog's
 * audio and ends the settings state. The Connect methods pass the window's events on to handlers
 * that take no arguments.
 */
#include "framework/interface/ui_message_dialog.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/ui_event_listener.h"

namespace Common::Interface {

void UIMessageDialog::SetTitle(const std::string& text) {
  if (engine::UILabel* l = titleLabel.Get()) l->SetText(text);
}

void UIMessageDialog::SetText(const std::string& text) {
  if (engine::UILabel* l = textLabel.Get()) l->SetText(text);
}

void UIMessageDialog::SetTitleFontSize(int fontSize) {
  if (engine::UILabel* l = titleLabel.Get()) l->SetFontSize(fontSize);
  // Tells the next Show to keep this size; without it Show would put the default back.
  titleFontChanged = true;
}

int UIMessageDialog::totalHeight() const {
  const engine::UILabel* title = titleLabel.Get();
  const engine::UILabel* text = textLabel.Get();
  // A missing label counts as 0, so with neither label the height is the padding alone.
  return (title != nullptr ? title->height() : 0) + (text != nullptr ? text->height() : 0) + padding;
}

int UIMessageDialog::BodyHeight() const {
  const int total = totalHeight();
  int height = total;
  // The text height is held between size.min and size.max, and the flags then override it, the
  // button last. With limits of 200 and 600, a total of 150 gives 200 and 700 gives 600; icons
  // give 600, and a button gives 300 even with icons.
  if (size.min > static_cast<float>(total)) {
    height = static_cast<int>(size.min);
  } else if (size.max < static_cast<float>(total)) {
    height = static_cast<int>(size.max);
  }
  if (showIcons) height = static_cast<int>(size.max);
  if (showButton) height = static_cast<int>(size.max) / 2;
  return height;
}

void UIMessageDialog::Show() {
  engine::UILabel* title = titleLabel.Get();
  // The flag is used up here: this showing keeps the caller's size, and the next one returns to
  // the default unless SetTitleFontSize is called again.
  if (titleFontChanged) {
    titleFontChanged = false;
  } else if (title != nullptr) {
    title->SetFontSize(defaultTitleSize);
  }
  // The labels are processed before BodyHeight reads their heights, which would otherwise belong
  // to the earlier text or font size.
  if (title != nullptr) title->ProcessText();
  if (engine::UILabel* text = textLabel.Get()) text->ProcessText();

  const int height = BodyHeight();
  if (engine::UIWidget* body = background.Get()) body->SetHeight(height);
  if (engine::Object* grid = gridContainer.Get()) grid->SetActive(showIcons);
  if (engine::UIWidget* button = buttonWidget.Get()) button->object().SetActive(showButton);
  Layout(height);

  UIBaseScreen::Show();
  // A reset still pending from an earlier Show is dropped, so two quick calls leave one running.
  StopCoroutine("ResetScroll");
  StartCoroutine("ResetScroll", ResetScroll());
}

void UIMessageDialog::ShowSettings(bool /*showIcons*/, bool /*showButton*/) {
  // Set before Show, so the state already holds while the dialog opens; Hide clears it.
  isSetting = true;
  Show();
}

void UIMessageDialog::Hide() {
  UIBaseScreen::Hide();
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
  isSetting = false;
}

void UIMessageDialog::PlayAudio(std::shared_ptr<engine::AudioClip> clip) {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr) return;
  source->SetClip(std::move(clip));
  source->Play();
}

void UIMessageDialog::StopAudio() {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr) return;
  source->Stop();
  // Unlike Hide, this also drops the clip from the source.
  source->SetClip(nullptr);
}

void UIMessageDialog::SetIcon(int index) {
  engine::UISprite* sprite = icon.Get();
  if (sprite == nullptr) return;
  // Index 0 leaves the icon empty, so no category shows outside an activity's help.
  const bool shown = index > 0 && static_cast<std::size_t>(index) < iconList.size();
  sprite->SetSpriteName(shown ? iconList[static_cast<std::size_t>(index)] : std::string());
  sprite->SetEnabled(shown);
}

bool UIMessageDialog::IsVisible() const {
  const UIAnimatedWindow* w = Window();
  return w != nullptr && w->IsVisible();
}

engine::Connection UIMessageDialog::ConnectShowStarted(std::function<void()> handler) {
  UIAnimatedWindow* w = Window();
  // Without a window the returned connection is empty and the handler is never called; the same
  // holds for the two methods below.
  if (w == nullptr) return {};
  return w->OnShowStarted.Connect([handler = std::move(handler)](UIWindow&) { handler(); });
}

engine::Connection UIMessageDialog::ConnectShown(std::function<void()> handler) {
  UIAnimatedWindow* w = Window();
  if (w == nullptr) return {};
  return w->OnShow.Connect([handler = std::move(handler)](UIWindow&) { handler(); });
}

engine::Connection UIMessageDialog::ConnectHidden(std::function<void()> handler) {
  UIAnimatedWindow* w = Window();
  if (w == nullptr) return {};
  return w->OnHide.Connect([handler = std::move(handler)](UIWindow&) { handler(); });
}

void UIMessageDialog::Awake() {
  UIBaseScreen::Awake();
  audioSource = object().GetComponent<engine::AudioSource>();
  // Read before a caller can change the size, as Show restores this value.
  if (const engine::UILabel* title = titleLabel.Get()) defaultTitleSize = title->fontSize();
  if (engine::Object* closeObject = close.Get()) {
    // The click handler keeps a handle, so a click after the dialog has gone does nothing.
    engine::Handle<UIMessageDialog> self(this);
    engine::UIEventListener::Get(*closeObject).SetOnClick([self](engine::Object&) {
      if (auto* dialog = self.Get()) dialog->Hide();
    });
  }
  SetIcon(0);
}

void UIMessageDialog::OnApplicationPause(bool /*paused*/) {
  // The argument is not looked at: a visible dialog is hidden whichever way the pause changes, and
  // its audio stops with it.
  if (IsVisible()) Hide();
}

void UIMessageDialog::Layout(int height) {
  // The anchors sit half the height above and below the body's position, keeping their own x and
  // z. With a height of 400 and a centre at y 20 they go to 220 and -180.
  const float half = static_cast<float>(height) / 2.f;
  const engine::Vec3 centre =
      background.Get() != nullptr ? background.Get()->transform().localPosition() : engine::Vec3{};
  if (engine::Object* top = topAnchor.Get()) {
    engine::Vec3 p = top->transform().localPosition();
    top->transform().SetLocalPosition({p.x, centre.y + half, p.z});
  }
  if (engine::Object* bottom = bottomAnchor.Get()) {
    engine::Vec3 p = bottom->transform().localPosition();
    bottom->transform().SetLocalPosition({p.x, centre.y - half, p.z});
  }
}

engine::Routine UIMessageDialog::ResetScroll() {
  // The scroll view is reset one frame after Show, when the new height and anchors have been set
  // and the screen's show has begun.
  co_await engine::NextFrame();
  if (engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
}

}  // namespace Common::Interface
