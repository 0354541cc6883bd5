#pragma once
// Takes a picture of a rectangle of the screen, as it stands at the end of a frame, into a new
// texture, and in file mode also writes it to the image folder as PNG or JPEG.

#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace Common::Logic {

// `folder` joined with `stem` + `extension` when no file has that name yet, otherwise with the first
// free `stem` + "_1" + `extension`, "_2" and so on, so two pictures named in the same second both
// survive.
std::string FreeFilePath(std::string_view folder, std::string_view stem, std::string_view extension);

// Each call runs its own steps and returns at once; the picture comes through the events. The texture
// belongs to whoever takes it from OnCaptured, OnScreenshotLoaded or LastScreenshot: the manager keeps
// it as LastScreenshot until the next capture replaces it, and never destroys it.
class CaptureManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.CaptureManager";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Mode { MemoryOnly = 0, FileSystem = 1 };
  enum class Format { JPEG = 0, PNG = 1 };

  using CaptureHandler = std::function<void(CaptureManager& sender)>;
  using SavedHandler = std::function<void(CaptureManager& sender, const std::string& lastScreenshot)>;
  using LoadHandler = std::function<void(CaptureManager& sender, const engine::TexturePtr& texture)>;

  // Scene value: the folder of file mode.
  std::string imageFolder;

  // When the picture is in LastScreenshot.
  engine::Event<CaptureManager&> OnCaptured;
  // In file mode, after the file is written, with its full path.
  engine::Event<CaptureManager&, const std::string&> OnSaved;
  // Last, with the picture.
  engine::Event<CaptureManager&, const engine::TexturePtr&> OnScreenshotLoaded;

  const std::string& ImageFolder() const { return imageFolder; }
  void SetImageFolder(std::string folder) { imageFolder = std::move(folder); }
  // The file name of the last picture written in file mode (empty before the first).
  const std::string& LastImageName() const { return lastImageName; }
  // The last picture taken, until the next capture; none before the first.
  const engine::TexturePtr& LastScreenshot() const { return lastScreenshot; }

  // The rectangle between two scene objects as `camera` sees them, at the end of this frame.
  void TakeScreenshot(engine::Camera& camera, engine::Object& worldBottomRight, engine::Object& worldTopLeft,
                      Mode mode, Format format, int quality, int correctionPixels);
  // The rectangle between two screen points (pixels, origin at the bottom left).
  void TakeScreenshot(engine::Vec2 screenBottomRight, engine::Vec2 screenTopLeft, Mode mode, Format format,
                      int quality, int correctionPixels);
  // The whole screen.
  void TakeScreenshot(Mode mode, Format format, int quality, int correctionPixels);

  // Deletes the file LastImageName in ImageFolder, when there is one.
  void DeleteLastScreenshot();

 protected:
  std::string lastImageName;
  engine::TexturePtr lastScreenshot;

 private:
  struct Settings {
    Mode mode = Mode::MemoryOnly;
    Format format = Format::JPEG;
    int quality = 75;
    int correction = 0;
  };

  engine::Routine CaptureWorldRect(engine::Handle<engine::Camera> camera,
                                   engine::Handle<engine::Object> bottomRight,
                                   engine::Handle<engine::Object> topLeft, Settings settings);
  engine::Routine CaptureScreenRect(engine::Vec2 topLeft, engine::Vec2 bottomRight, Settings settings);
  void Save(const engine::Texture& texture, const Settings& settings);
};

}  // namespace Common::Logic
