#pragma once
// The base of every drawn element of the UI toolkit: a rectangle of whole UI units around a pivot,
// with a colour whose alpha multiplies down the hierarchy, a depth that orders it in its panel, and
// anchors that tie its sides to the screen or to another widget.

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/animatable.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tweenable.h"

namespace engine {

class UIPanel;

// What a widget draws, in its object's local space (UI units, y up). UVs are in the texture's
// 0..1 range with (0, 0) at its top-left, as draw lists take them.
struct UIGeometry {
  struct Vert {
    Vec2 position;
    Vec2 uv;
  };
  std::vector<Vert> verts;
  std::vector<int> indices;

  // A quad over `rect` (x, y its bottom-left corner); `uv` gives the texture coordinates of the
  // quad's top-left corner (x, y) and its extent, which may be negative to mirror.
  void AddQuad(const Rect& rect, const Rect& uv);
  void Clear() {
    verts.clear();
    indices.clear();
  }
};

// One side of a widget tied to a line across a target's rectangle: `relative` picks the line (0 the
// target's left or bottom edge, 0.5 its middle, 1 its right or top edge) and `absolute` adds UI
// units to it. The target's rectangle is the screen for an object with a UIRoot, the widget's
// rectangle for an object with a widget, and the object's position for any other.
struct UIAnchor {
  Handle<Object> target;
  float relative = 0;
  int absolute = 0;
};

// The four sides of a widget; a side without a target is free. Horizontally (and likewise
// vertically): with both sides tied the widget spans between them; with one, it keeps its size and
// moves so that side lands on its line. Tied on all four sides with a locked aspect ratio, it keeps
// the ratio and covers the span instead, centred on it (a background over any screen).
struct UIAnchors {
  UIAnchor left, right, bottom, top;

  // Every side on the target's own edge, moved inwards by `inset` units (outwards when negative).
  static UIAnchors Stretch(Object& target, int inset = 0);
  // For a widget of no size, a group of others: its origin at a point of the target, (0, 0) its
  // bottom-left corner and (1, 1) its top-right, moved by `offset` units.
  static UIAnchors Point(Object& target, Vec2 relative, Vec2 offset = {});
};

// Mirroring of a widget's picture.
enum class UIFlip { Nothing, Horizontally, Vertically, Both };

// Texture coordinates for a picture of the given placement (top-left origin, as UIGeometry takes
// them), mirrored as asked.
Rect FlipUV(Rect uv, UIFlip flip);

class UIWidget : public Cloneable<UIWidget, Behaviour>, public Tweenable, public Animatable {
 public:
  static constexpr std::string_view kTypeName = "engine.UIWidget";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  // Which side a locked aspect ratio keeps when the widget is resized.
  enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

  // Where the object's origin sits in the rectangle: (0, 0) bottom-left, (1, 1) top-right.
  static Vec2 PivotOffset(Pivot pivot);

  // A plain widget draws nothing: a rectangle to lay out, fade or hit-test.
  UIWidget() = default;
  UIWidget(const UIWidget&) = default;

  Pivot pivot = Pivot::Center;
  // When set, a BoxCollider2D on the object follows the widget's rectangle whenever it is resized.
  bool autoResizeBoxCollider = false;

  // Size in whole UI units; never below 0. With a locked aspect ratio, setting either side sets
  // the other.
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int width);
  void SetHeight(int height);
  void SetDimensions(int width, int height);
  Vec2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  AspectRatioSource keepAspectRatio() const { return keepAspectRatio_; }
  // Locking takes the present width ÷ height as the ratio to keep.
  void SetKeepAspectRatio(AspectRatioSource source);
  float aspectRatio() const { return aspectRatio_; }

  // Order within its panel: higher draws later, on top.
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  // Adds `amount` to the depth of every widget on `root` and below it, inactive ones included.
  static void AdjustDepth(Object& root, int amount);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // The alpha drawn: this widget's times that of every widget and panel above it.
  float finalAlpha() const;
  // Drawn and tappable: enabled, active, and a final alpha above 0.001.
  bool isVisible() const;

  // The nearest panel on this object or above it, or none.
  UIPanel* panel() const;
  // Panels are looked up on every draw, so a reparented widget finds its new panel by itself;
  // callers that announce a new parent need do nothing more.
  void ParentHasChanged() {}

  // The rectangle in local space: x, y its bottom-left corner.
  Rect localRect() const;
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> localCorners() const;
  std::array<Vec3, 4> worldCorners() const;
  Vec3 worldCenter() const;

  // Sets the natural pixel size where the widget has one (sprites, textures); nothing here.
  virtual void MakePixelPerfect() {}
  // Fits a BoxCollider2D on the object to the rectangle, when there is one.
  void ResizeCollider();

  // Appends what the widget draws and returns its texture; null when it draws nothing.
  virtual TexturePtr OnFill(UIGeometry& geometry);

  // ---- anchors ----
  // The UI lays anchored widgets out once a frame, after the late work and before drawing, so a
  // tween or script that moves or sizes an anchored widget is overridden: move a child of it
  // instead. Anchors take the widget's own scale into account and assume it is not rotated.
  const UIAnchors& anchors() const { return anchors_; }
  void SetAnchors(const UIAnchors& anchors);
  bool isAnchored() const;
  // Lays the widget out by its anchors now, the anchored widgets it is tied to first.
  void UpdateAnchors();
  // The frame's layout pass (UISystem): each widget once per `pass`, whatever ties lead to it.
  void UpdateAnchors(int pass);

  void VisitReferences(ReferenceVisitor& visitor) override;

  bool ReadTweenProp(Prop prop, Vec4& value) const override;
  void WriteTweenProp(Prop prop, const Vec4& value) override;
  // Clips and animator states set "alpha" and "color.r" to "color.a".
  bool SetAnimatedFloat(std::string_view property, float value) override;

 protected:
  // Sets the size as given, bypassing the aspect lock, and takes its ratio as the one to keep.
  void SetNativeDimensions(int width, int height);
  // Sets the size as given, leaving the aspect lock and its ratio alone (layout of a label).
  void SetRawDimensions(int width, int height);

  // Derived widgets that add their own enable hooks run these first.
  void OnEnable() override;
  void OnDisable() override;

 private:
  int width_ = 100;
  int height_ = 100;
  int depth_ = 0;
  Color color_ = Color::White();
  AspectRatioSource keepAspectRatio_ = AspectRatioSource::Free;
  float aspectRatio_ = 1;

  // A copy is laid out by its own registration, made when it is enabled.
  struct Registration {
    bool registered = false;
    int pass = -1;
    Registration() = default;
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) { return *this; }
  };
  void SyncAnchorRegistration();
  UIAnchors anchors_;
  Registration anchorState_;
};

// The first widget on `object` (enabled or not), or none.
UIWidget* FindWidget(const Object& object);

}  // namespace engine
