/*
 * Turns a screen rectangle into a texture and, in file mode, an image file. The public overloads
 * only start a routine and return; the one for scene objects first converts its corners to screen
 * points, then joins the path the others take. That path requests the pixels, waits for them,
 * stores the texture, raises OnCaptured, saves if asked, and raises OnScreenshotLoaded last.
 * Captures started close together run as separate routines but share lastScreenshot and
 * lastImageName, so these hold whichever finished last.
 */
#include "framework/logic/capture_manager.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/text/date_time.h"

namespace Common::Logic {

std::string FreeFilePath(std::string_view folder, std::string_view stem, std::string_view extension) {
  // When "a.png" and "a_1.png" exist, the loop tries n = 1, then n = 2, and returns "a_2.png". The
  // name is only found free, not reserved: the file appears when the caller writes it.
  std::string path = engine::Paths::Join(folder, std::string(stem) + std::string(extension));
  for (int n = 1; engine::Files::Exists(path); ++n) {
    path = engine::Paths::Join(folder, std::string(stem) + "_" + std::to_string(n) + std::string(extension));
  }
  return path;
}

void CaptureManager::TakeScreenshot(engine::Camera& camera, engine::Object& worldBottomRight,
                                    engine::Object& worldTopLeft, Mode mode, Format format, int quality,
                                    int correctionPixels) {
  StartCoroutine(CaptureWorldRect(camera, worldBottomRight, worldTopLeft,
                                  Settings{mode, format, quality, correctionPixels}));
}

void CaptureManager::TakeScreenshot(engine::Vec2 screenBottomRight, engine::Vec2 screenTopLeft, Mode mode,
                                    Format format, int quality, int correctionPixels) {
  // The corners change places here: the public overload takes bottom right first, the routine top
  // left first.
  StartCoroutine(
      CaptureScreenRect(screenTopLeft, screenBottomRight, Settings{mode, format, quality, correctionPixels}));
}

void CaptureManager::TakeScreenshot(Mode mode, Format format, int quality, int correctionPixels) {
  // The screen's origin is at the bottom left, so the top edge has the larger y: a 1920 by 1080
  // screen gives (0, 1080) and (1920, 0).
  const engine::Vec2 topLeft{0, static_cast<float>(engine::Screen::height())};
  const engine::Vec2 bottomRight{static_cast<float>(engine::Screen::width()), 0};
  StartCoroutine(CaptureScreenRect(topLeft, bottomRight, Settings{mode, format, quality, correctionPixels}));
}

engine::Routine CaptureManager::CaptureWorldRect(engine::Handle<engine::Camera> camera,
                                                 engine::Handle<engine::Object> bottomRight,
                                                 engine::Handle<engine::Object> topLeft, Settings settings) {
  // The corners are read where they stand once the frame is done.
  co_await engine::WaitEndOfFrame();
  // The wait above lets other code run, so the objects passed by reference may be destroyed by
  // now. That is why the routine takes handles and checks them before use.
  if (camera.IsNone() || bottomRight.IsNone() || topLeft.IsNone()) {
    engine::log::Warning(
        "CaptureManager: the camera or a corner of the capture was destroyed; no picture taken");
    co_return;
  }
  const engine::Vec3 screenTopLeft = camera->WorldToScreenPoint(topLeft->transform().position());
  const engine::Vec3 screenBottomRight = camera->WorldToScreenPoint(bottomRight->transform().position());
  co_await CaptureScreenRect(screenTopLeft.xy(), screenBottomRight.xy(), settings);
}

engine::Routine CaptureManager::CaptureScreenRect(engine::Vec2 topLeft, engine::Vec2 bottomRight,
                                                  Settings settings) {
  const engine::ScreenRect rect = engine::CaptureRect(topLeft, bottomRight, settings.correction);
  auto capture = world().Service<engine::RenderSystem>().RequestCapture(rect);
  // The render system reads the pixels after the frame has been drawn; the picture is handed over
  // at the end of a frame, as the pixels were read.
  while (!capture->done()) co_await engine::NextFrame();
  co_await engine::WaitEndOfFrame();

  // Held here while the events run, so a taker can keep it.
  const engine::TexturePtr texture = engine::Texture::Create(capture->TakeImage(), "Screenshot");
  // Stored before OnCaptured so that its listeners can read LastScreenshot. A save that fails
  // below does not hold back OnScreenshotLoaded.
  lastScreenshot = texture;
  OnCaptured.Raise(*this);
  if (settings.mode == Mode::FileSystem) Save(*texture, settings);
  OnScreenshotLoaded.Raise(*this, texture);
}

void CaptureManager::Save(const engine::Texture& texture, const Settings& settings) {
  if (texture.image().Empty()) {
    engine::log::Warning("CaptureManager: an empty picture is not written");
    return;
  }
  // The quality setting applies to JPEG only; the PNG branch ignores it.
  const bool png = settings.format == Format::PNG;
  const std::vector<std::uint8_t> bytes =
      png ? engine::EncodePng(texture.image()) : engine::EncodeJpeg(texture.image(), settings.quality);
  if (bytes.empty()) return;  // the encoder has logged why
  const std::string path = FreeFilePath(imageFolder, engine::text::FormatFileStamp(engine::text::LocalNow()),
                                        png ? ".png" : ".jpg");
  if (!engine::Files::Write(path, bytes)) return;  // logged by Files, and no OnSaved for a lost picture
  // Without a slash in the path, find_last_of gives npos, and adding 1 wraps to 0, so the whole
  // path is the name.
  lastImageName = path.substr(path.find_last_of('/') + 1);
  OnSaved.Raise(*this, path);
}

// The name is kept after deletion, so a second call finds no file and does nothing.
void CaptureManager::DeleteLastScreenshot() {
  if (lastImageName.empty()) return;
  const std::string path = engine::Paths::Join(imageFolder, lastImageName);
  if (engine::Files::Exists(path)) engine::Files::Delete(path);
}

}  // namespace Common::Logic
