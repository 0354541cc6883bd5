#include "app/shell_scene.h"

#include "engine/files/paths.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {
constexpr int kVirtualHeight = 1080;
}

void BuildShellScene(engine::World& world, engine::Scene& scene) {
  auto& ui = world.Service<engine::UISystem>();
  ui.defaultFontPath = engine::Paths::Join(engine::Paths::ShippedDataFolder(), "fonts/Andika-Regular.ttf");
  ui.defaultAtlas = ui.LoadAtlas(engine::Paths::Join(engine::Paths::ShippedDataFolder(), "atlas"));

  auto& root = world.CreateObject("UI Root", scene);
  root.layer = 5;
  auto& uiRoot = root.AddComponent<engine::UIRoot>();
  uiRoot.manualHeight = kVirtualHeight;
  auto& cameraObject = root.AddChild("Camera");
  // The camera first: the UI camera's own creation hook waits until the scene is built.
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.kind = engine::CameraKind::UI;
  camera.backgroundColor = {0.98f, 0.95f, 0.86f, 1.f};
  cameraObject.AddComponent<engine::UICamera>();

  auto& logo = root.AddChild("Logo");
  logo.transform().SetLocalPosition({0, 120, 0});
  auto& sprite = logo.AddComponent<engine::UISprite>();
  sprite.SetSpriteName("menu/logo");
  sprite.MakePixelPerfect();

  auto& title = root.AddChild("Title");
  title.transform().SetLocalPosition({0, -200, 0});
  auto& label = title.AddComponent<engine::UILabel>();
  label.SetFontSize(72);
  label.SetText("ramat");
  label.SetColor({0.2f, 0.2f, 0.35f, 1.f});
}

}  // namespace app
