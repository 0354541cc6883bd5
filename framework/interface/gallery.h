#pragma once
// The pictures children saved in one activity, kept in its images folder in the persistent data
// folder and shown one at a time in a full-screen window, sliding from picture to picture.
// Its name is the logic's, but it is a pager widget, so it lives with the widgets: logic sits below them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/ui_pager.h"
#include "framework/logic/activity.h"
#include "framework/logic/gallery_item.h"
#include "framework/logic/gallery_pooleable.h"

class TextureDownload;

namespace Common::Logic {

// Files: "<persistent>/{category}_{level}_{id}/images/dd_MM_yy_HH_mm_ss.png", each holding JPEG data
// (quality 100) whatever its extension; pictures are decoded by their content. Two saved in the same
// second get "_1", "_2"... before the extension.
//
// Textures: a page's picture is loaded once when the page is shown (a picture the gallery already
// holds is not loaded again) and destroyed when the slide away from it ends; one added by Add is
// kept until it is removed or slid away from. A file that cannot be read logs a warning and its page
// shows only the background, so it can still be deleted.
class Gallery : public Common::Interface::UIPager {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.Gallery";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view Extension = ".png";
  static constexpr int kJpegQuality = 100;
  static constexpr float kButtonsDelay = 0.5f;

  // One picture: its file and, while loaded, its texture.
  class Data {
   public:
    explicit Data(std::string filePath, engine::TexturePtr picture = nullptr)
        : path(std::move(filePath)), texture(std::move(picture)) {}
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    std::string path;
    engine::TexturePtr texture;

    // Destroys the texture (and stops a load still on its way).
    void Dispose();

   private:
    friend class Gallery;
    std::shared_ptr<TextureDownload> download;
  };
  using DataPtr = std::shared_ptr<Data>;

  using StateHandler = std::function<void(Gallery& sender)>;
  using LoadHandler = std::function<void(Gallery& sender)>;

  // Scene values.
  engine::Handle<Activity> activity;
  engine::Handle<engine::UILabel> label;
  engine::Handle<engine::UISprite> labelBorder;
  engine::Color backgroundColor = engine::Color::White();

  // A picture was added or removed.
  engine::Event<Gallery&> OnChanged;
  // The folder has been listed.
  engine::Event<Gallery&> OnLoaded;

  // "<persistent>/{category}_{level}_{id}" and its "images" folder.
  static std::string GetActivityPath(const Activity& owner);
  static std::string GetImagesPath(const Activity& owner);
  static std::string GetActivityPath(int category, int level, int id);
  static std::string GetImagesPath(int category, int level, int id);
  // The same for this gallery's activity; empty without one.
  std::string Path() const;
  std::string ImagesPath() const;

  UIAnimatedWindow* Window() const { return window.Get(); }
  const std::vector<std::string>& ImagePaths() const { return imagePaths; }
  bool Loaded() const { return loaded; }
  const std::vector<DataPtr>& ItemList() const { return itemList; }
  GalleryItem* CurrentItem() const { return currentItem.Get(); }
  GalleryItem* SecondItem() const { return secondItem.Get(); }
  int PreviousPageIndex() const { return previousPageIndex; }
  float SecondaryPositionX() const { return secondaryPositionX; }
  // The entry of the page shown, or none without pictures.
  DataPtr CurrentData() const;

  int PageCount() const override { return static_cast<int>(itemList.size()); }

  // Opens on the first picture in place, without a slide; the arrows appear kButtonsDelay later.
  void Show();
  void Hide();
  // Writes the picture as JPEG (quality 100) into the images folder under the present local time and
  // appends it as the last page. False, with the reason logged, when there is no picture or it cannot
  // be written: then nothing is added.
  bool Add(const engine::TexturePtr& texture);
  // Takes the entry out of the list, destroys its texture, deletes its file (see DeletePicture) and
  // raises OnChanged. An entry not in the list is left alone.
  void Remove(Data& data);
  // Deletes exactly `path` when it names a ".png" file directly inside this gallery's images folder;
  // any other path is refused with an error. True when a file was deleted.
  bool DeletePicture(std::string_view path) const;
  // Destroys the texture of the entry at `index`, when that index is in the list.
  void UnloadPrevious(int index);
  // Loads the current page's picture into `item`.
  void UpdateData(GalleryItem& item);
  // Shows the page `index` sliding in from the right (`forward`) or from the left, whatever page was
  // shown before; the delete button uses it after a removal.
  void SlideTo(int index, bool forward);

 protected:
  // Creates the folders, takes the window, the UI root, the root widget and the pool, sizes the root
  // to the screen, then lists the folder.
  void Awake() override;
  // Takes the items and colours them with the level's border colour.
  void Start() override;
  void OnDestroy() override;
  void PageChanged() override;

  // Lists the images folder.
  void Init();

  engine::Handle<UIAnimatedWindow> window;
  engine::Handle<engine::UIRoot> uiRoot;
  engine::Handle<engine::UIWidget> root;
  engine::Handle<GalleryPooleable> pool;
  std::vector<std::string> imagePaths;
  bool loaded = false;
  std::vector<DataPtr> itemList;
  int previousPageIndex = 0;
  engine::Handle<GalleryItem> currentItem;
  engine::Handle<GalleryItem> secondItem;
  float secondaryPositionX = 0;

 private:
  // The slide under way: which item shows which entry.
  struct Slide {
    bool running = false;
    engine::Handle<GalleryItem> incoming;
    engine::Handle<GalleryItem> outgoing;
    std::weak_ptr<Data> incomingData;
    std::weak_ptr<Data> outgoingData;
    float outgoingX = 0;  // where the outgoing item ends
  };
  struct Shown {
    engine::Handle<GalleryItem> item;
    std::weak_ptr<Data> data;
  };

  void PrepareItems();
  // Runs the page change with an explicit direction.
  void ChangePage(bool forward);
  // Ends the slide under way now: the items at their targets and the page left unloaded, unless it
  // is `keep`.
  void FinishSlide(const Data* keep);
  void SlideEnded();
  void ShowPicture(GalleryItem& item, const DataPtr& data);
  void PictureLoaded(const DataPtr& data, const engine::TexturePtr& texture);
  void PictureFailed(const DataPtr& data, const std::string& error);
  Shown* ShownOn(const GalleryItem& item);
  engine::Routine ShowButtons();

  Slide slide_;
  Shown shown_[2];
  bool prepared_ = false;
};

}  // namespace Common::Logic
