#pragma once
// The display settings the configuration applies (cursor, full screen, resolution, quality level)
// and the screen size, behind one interface so that the app and its tests can run without a window.

namespace engine {

class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  virtual ~Display() = default;

  virtual void SetCursorVisible(bool visible) = 0;
  virtual bool CursorVisible() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool FullScreen() const = 0;
  // Keeps the current full-screen mode. A width or height below 1 (a setting that did not read as a
  // number) is refused with a warning, and nothing changes.
  void SetResolution(int width, int height);
  virtual void SetQualityLevel(int level) = 0;
  virtual int QualityLevel() const = 0;
  // The screen (window) size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // The display in use: the built-in null display until another is set.
  static Display& Current();
  // Not owned: the display must outlive its use. nullptr goes back to the built-in null display.
  static void SetCurrent(Display* display);

 protected:
  // Called with a valid size only.
  virtual void ApplyResolution(int width, int height) = 0;
};

}  // namespace engine
