/*
 * Keeps an activity's saved pictures as a list of pages and shows them by sliding two reusable
 * items past each other. Init lists the files, and a texture is loaded only when ShowPicture needs
 * it and unloaded once its page has slid away. A page change runs through ChangePage, which starts
 * the slide, to SlideEnded, which swaps the roles of the two items. The slide_ and shown_ records
 * tie items to entries rather than page numbers, so adding or removing pictures meanwhile does not
 * confuse them.
 */
#include "framework/interface/gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/files/uri.h"
#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/text/date_time.h"
#include "engine/text/format.h"
#include "foundation/downloads/texture_download.h"
#include "framework/interface/ui_counter.h"
#include "framework/logic/capture_manager.h"

namespace Common::Logic {

// Ends a load still running when the last owner lets the entry go.
Gallery::Data::~Data() {
  if (download) download->Destroy();
}

// The path stays, so with texture and download both empty ShowPicture can load the same page again
// later.
void Gallery::Data::Dispose() {
  texture.reset();
  if (download) {
    download->Destroy();
    download.reset();
  }
}

std::string Gallery::GetActivityPath(int category, int level, int id) {
  // Activity 1, 2, 3 gets the folder "1_2_3" under the persistent folder.
  return engine::Paths::Join(engine::Paths::PersistentFolder(),
                             engine::text::Format("{0}_{1}_{2}", category, level, id));
}

std::string Gallery::GetImagesPath(int category, int level, int id) {
  return engine::Paths::Join(GetActivityPath(category, level, id), "images");
}

std::string Gallery::GetActivityPath(const Activity& owner) {
  return GetActivityPath(owner.category, owner.level, owner.id);
}

std::string Gallery::GetImagesPath(const Activity& owner) {
  return GetImagesPath(owner.category, owner.level, owner.id);
}

// Empty when there is no activity; Init and Add test the images path for this before touching any
// file.
std::string Gallery::Path() const {
  const Activity* owner = activity.Get();
  return owner != nullptr ? GetActivityPath(*owner) : std::string();
}

std::string Gallery::ImagesPath() const {
  const Activity* owner = activity.Get();
  return owner != nullptr ? GetImagesPath(*owner) : std::string();
}

Gallery::DataPtr Gallery::CurrentData() const {
  // An empty gallery or an index out of range gives null, which ShowPicture takes as an order to
  // clear the item.
  if (currentPageIndex < 0 || currentPageIndex >= PageCount()) return nullptr;
  return itemList[static_cast<std::size_t>(currentPageIndex)];
}

void Gallery::Awake() {
  if (activity.IsNone()) {
    engine::log::Error("Gallery on '" + object().name() + "': no activity set, so no pictures");
  } else {
    engine::Files::CreateFolders(Path());
    engine::Files::CreateFolders(ImagesPath());
  }
  UIPager::Awake();
  window = object().GetComponent<UIAnimatedWindow>();
  uiRoot = engine::UIRoot::Find(object());
  root = object().GetComponent<engine::UIWidget>();
  const engine::UIRoot* ui = uiRoot.Get();
  // Converts screen pixels to the units of the UI: a screen 2048 wide with an adjustment of 0.5
  // makes the widget 1024 wide. The same factor sets secondaryPositionX, so an item parked there
  // lies one full screen width to the side.
  const float adjustment = ui != nullptr ? ui->pixelSizeAdjustment() : 1.f;
  if (auto* widget = root.Get()) {
    widget->SetDimensions(static_cast<int>(std::lround(engine::Screen::width() * adjustment)),
                          static_cast<int>(std::lround(engine::Screen::height() * adjustment)));
  }
  pool = object().GetComponent<GalleryPooleable>();
  secondaryPositionX = static_cast<float>(engine::Screen::width()) * adjustment;
  Init();
}

void Gallery::Init() {
  const std::string images = ImagesPath();
  if (!images.empty() && engine::Files::FolderExists(images)) {
    imagePaths = engine::Files::ListFiles(images, std::string("*") + std::string(Extension));
  }
  // Makes entries from paths alone; no picture is read yet. OnLoaded is raised even when the
  // folder is missing and the list is empty.
  for (const auto& path : imagePaths) itemList.push_back(std::make_shared<Data>(path));
  loaded = true;
  OnLoaded.Raise(*this);
}

void Gallery::Start() { PrepareItems(); }

// Called from Start, Show and ChangePage, whichever comes first. The flag is set only once the
// pool has both items, so a call that came too early can be repeated.
void Gallery::PrepareItems() {
  if (prepared_) return;
  const GalleryPooleable* items = pool.Get();
  if (items == nullptr || items->FirstItem() == nullptr || items->SecondItem() == nullptr) {
    engine::log::Error("Gallery on '" + object().name() + "': its pool has not given the two picture items");
    return;
  }
  prepared_ = true;
  currentItem = items->FirstItem();
  secondItem = items->SecondItem();
  shown_[0] = {currentItem, {}};
  shown_[1] = {secondItem, {}};
  const Activity* owner = activity.Get();
  const engine::Color border =
      Common::Interface::UICounter::GetBorderColor(owner != nullptr ? owner->Level() : 0);
  if (auto* sprite = labelBorder.Get()) sprite->SetColor(border);
  currentItem->Init(backgroundColor, border);
  secondItem->Init(backgroundColor, border);
}

// Ends the loads explicitly, because an entry held elsewhere would outlive the gallery and keep
// its download going.
void Gallery::OnDestroy() {
  for (const auto& data : itemList) {
    if (data->download) {
      data->download->Destroy();
      data->download.reset();
    }
  }
}

void Gallery::Show() {
  PrepareItems();
  if (auto* w = window.Get()) w->Show();
  SetPage(0);
  // Open in place: the item that took the first page goes on screen at once, the other off it.
  if (slide_.running) {
    // Null means no page is spared, so the page shown before loses its texture as after an
    // ordinary slide.
    FinishSlide(nullptr);
    if (auto* item = currentItem.Get()) item->Init(0);
    if (auto* item = secondItem.Get()) item->Init(secondaryPositionX);
  }
}

void Gallery::Hide() {
  if (auto* w = window.Get()) w->Hide();
}

// The way follows from the indices: 1 to 2 slides forward, while a smaller or equal index slides
// back.
void Gallery::PageChanged() { ChangePage(previousPageIndex < currentPageIndex); }

// Takes the direction from the caller, for changes where comparing the old and new index would not
// tell it.
void Gallery::SlideTo(int index, bool forward) {
  SetCurrentPageIndex(index);
  UpdateButtons();
  ChangePage(forward);
  OnPageChanged.Raise(*this);
}

void Gallery::ChangePage(bool forward) {
  // Fetched before the running slide is finished, because FinishSlide has to know which entry must
  // keep its texture.
  const DataPtr target = CurrentData();
  // A page change during a slide (a delete tapped meanwhile) first lets that slide end where it goes.
  FinishSlide(target.get());
  if (auto* text = label.Get()) {
    // Page index 0 of 5 reads "1 / 5"; an empty gallery reads "0 / 0".
    const int count = PageCount();
    text->SetText(engine::text::Format("{0} / {1}", count > 0 ? currentPageIndex + 1 : 0, count));
  }
  PrepareItems();
  GalleryItem* first = shown_[0].item.Get();
  GalleryItem* second = shown_[1].item.Get();
  if (first == nullptr || second == nullptr) return;
  // The item resting at local x 0 is taken as the one on screen, so the roles follow the real
  // positions and not the order in the pool.
  if (first->transform().localPosition().x == 0) {
    currentItem = first;
    secondItem = second;
  } else {
    currentItem = second;
    secondItem = first;
  }
  GalleryItem& outgoing = *currentItem;
  GalleryItem& incoming = *secondItem;
  const Shown* wasShown = ShownOn(outgoing);
  UpdateData(incoming);
  HideButton(previousButton.Get());
  HideButton(nextButton.Get());

  // With a width of 1024, going forward sends the old item to -1024 and brings the new one from
  // 1024 to 0; going back swaps the signs.
  const float away = forward ? -secondaryPositionX : secondaryPositionX;
  // Filled in before the moves start, since SlideEnded ignores a call while no slide is marked as
  // running.
  slide_ = Slide{
      true, incoming, outgoing, target, wasShown != nullptr ? wasShown->data : std::weak_ptr<Data>(), away};
  outgoing.Move(away);
  incoming.Init(-away);
  engine::Handle<Gallery> self(this);
  incoming.Move(0, [self] {
    if (auto* gallery = self.Get()) gallery->SlideEnded();
  });
  // Only the last page change shows the arrows.
  StopCoroutine("ShowButtons");
  StartCoroutine("ShowButtons", ShowButtons());
}

void Gallery::SlideEnded() {
  // Makes a second call for the same slide harmless, so FinishSlide and the move's own callback
  // cannot both unload and swap.
  if (!slide_.running) return;
  slide_.running = false;
  // The slide holds its entries weakly: one removed and freed meanwhile locks to null and is
  // passed over.
  const DataPtr in = slide_.incomingData.lock();
  const DataPtr out = slide_.outgoingData.lock();
  // The page slid away from is no longer seen: its texture goes (entries, not indices, so a removal
  // during the slide cannot unload the wrong page).
  if (out != nullptr && out != in) out->Dispose();
  if (auto* item = slide_.outgoing.Get(); item != nullptr) {
    // Without this, a picture arriving late would be put on the item that is now off screen.
    if (Shown* shown = ShownOn(*item)) shown->data.reset();
    item->SetTexture(nullptr);
  }
  // From now on the item that came in is the one on screen.
  if (slide_.incoming.Get() != nullptr && slide_.outgoing.Get() != nullptr) {
    currentItem = slide_.incoming;
    secondItem = slide_.outgoing;
  }
  // The next PageChanged compares against the page on which the slide came to rest.
  previousPageIndex = currentPageIndex;
}

// Puts both items where the slide was taking them and then closes it in the usual way.
void Gallery::FinishSlide(const Data* keep) {
  if (!slide_.running) return;
  if (auto* item = slide_.incoming.Get()) item->Init(0);
  if (auto* item = slide_.outgoing.Get()) item->Init(slide_.outgoingX);
  // Turning back during a slide from page 1 to page 2 makes page 1 the target again. Dropping it
  // from the record here stops SlideEnded from unloading a texture that is about to be shown.
  if (keep != nullptr && slide_.outgoingData.lock().get() == keep) slide_.outgoingData.reset();
  SlideEnded();
}

void Gallery::UnloadPrevious(int index) {
  if (index < 0 || index >= PageCount()) return;
  itemList[static_cast<std::size_t>(index)]->Dispose();
}

void Gallery::UpdateData(GalleryItem& item) { ShowPicture(item, CurrentData()); }

Gallery::Shown* Gallery::ShownOn(const GalleryItem& item) {
  for (auto& shown : shown_) {
    if (shown.item.Get() == &item) return &shown;
  }
  return nullptr;
}

void Gallery::ShowPicture(GalleryItem& item, const DataPtr& data) {
  // Recorded before any load, because PictureLoaded uses this record to find the items waiting for
  // the picture.
  if (Shown* shown = ShownOn(item)) shown->data = data;
  if (data == nullptr) {
    item.SetTexture(nullptr);
    return;
  }
  if (data->texture != nullptr) {
    item.SetTexture(data->texture);
    return;
  }
  // Never the picture of another page while this one is on its way.
  item.SetTexture(nullptr);
  // The running load needs no second listener: on completion it fills whichever items are recorded
  // as showing this entry.
  if (data->download != nullptr) return;  // one load per page
  auto download =
      TextureDownload::Create(engine::Uri::FromPath(data->path), engine::PixelFormat::RGBA32,
                              /*mipmap=*/false, Download::PriorityType::Normal, engine::TextureWrap::Clamp);
  // Stored before Start, so that a load completing at once finds the field set and can clear it.
  data->download = download;
  engine::Handle<Gallery> self(this);
  // The entry owns the download, so a shared pointer in the download's callbacks would form a
  // cycle and keep both alive.
  std::weak_ptr<Data> entry = data;
  download->OnTextureCompleted.Connect([self, entry](TextureDownload&, const engine::TexturePtr& texture) {
    auto* gallery = self.Get();
    if (auto d = entry.lock(); gallery != nullptr && d != nullptr) gallery->PictureLoaded(d, texture);
  });
  download->OnError.Connect([self, entry](Download&, const std::string& error) {
    auto* gallery = self.Get();
    if (auto d = entry.lock(); gallery != nullptr && d != nullptr) gallery->PictureFailed(d, error);
  });
  download->Start();
}

void Gallery::PictureLoaded(const DataPtr& data, const engine::TexturePtr& texture) {
  // Cleared first, as a download left here would make ShowPicture believe a load is still under
  // way.
  data->download.reset();
  if (std::find(itemList.begin(), itemList.end(), data) == itemList.end()) return;  // removed meanwhile
  data->texture = texture;
  for (auto& shown : shown_) {
    GalleryItem* item = shown.item.Get();
    if (item != nullptr && shown.data.lock() == data) item->SetTexture(texture);
  }
}

void Gallery::PictureFailed(const DataPtr& data, const std::string& error) {
  // With no texture and no download left, the page stays blank until it is shown again, which
  // starts a new load.
  data->download.reset();
  engine::log::Warning("Gallery: the picture '" + data->path + "' cannot be shown: " + error);
}

bool Gallery::Add(const engine::TexturePtr& texture) {
  if (texture == nullptr || texture->image().Empty()) {
    engine::log::Warning("Gallery: there is no picture to add");
    return false;
  }
  const std::string images = ImagesPath();
  if (images.empty()) {
    engine::log::Error("Gallery on '" + object().name() + "': no activity set, so the picture is not saved");
    return false;
  }
  if (!engine::Files::FolderExists(images) && !engine::Files::CreateFolders(images)) return false;
  const std::vector<std::uint8_t> bytes = engine::EncodeJpeg(texture->image(), kJpegQuality);
  if (bytes.empty()) return false;  // the encoder has logged why
  const std::string path =
      FreeFilePath(images, engine::text::FormatFileStamp(engine::text::LocalNow()), Extension);
  if (!engine::Files::Write(path, bytes)) return false;  // logged; a picture not kept is not listed
  // The new entry already carries its texture, so its first showing needs no load. It goes at the
  // end, which leaves the existing page indices valid.
  itemList.push_back(std::make_shared<Data>(path, texture));
  OnChanged.Raise(*this);
  return true;
}

void Gallery::Remove(Data& data) {
  // Matched by address, not by path. An entry that is not in the list is ignored and its file is
  // left alone.
  const auto it = std::find_if(itemList.begin(), itemList.end(),
                               [&data](const DataPtr& entry) { return entry.get() == &data; });
  if (it == itemList.end()) return;
  // This copy keeps the entry alive after the erase, which may drop the last other owner while its
  // path is still needed.
  const DataPtr entry = *it;
  itemList.erase(it);
  entry->Dispose();
  DeletePicture(entry->path);
  // Raised even if the file could not be deleted, since the list has changed either way. The page
  // index is not adjusted here.
  OnChanged.Raise(*this);
}

// Deletes a file only if it lies directly in this activity's images folder and has the picture
// extension; a file in a subfolder is refused because its parent differs. Without an activity
// there is no folder to compare with, so the call is refused.
bool Gallery::DeletePicture(std::string_view path) const {
  const std::string images = ImagesPath();
  const auto folder = images.empty() ? std::nullopt : engine::Paths::Resolve(images);
  const auto file = engine::Paths::Resolve(path);
  const bool inside = folder.has_value() && file.has_value() &&
                      std::filesystem::path(*file).parent_path() == std::filesystem::path(*folder) &&
                      engine::Files::HasExtension(*file, Extension);
  if (!inside) {
    engine::log::Error("Gallery: refusing to delete '" + std::string(path) +
                       "': it is no picture of the images folder '" + images + "'");
    return false;
  }
  if (!engine::Files::Exists(path)) return false;
  return engine::Files::Delete(path);
}

engine::Routine Gallery::ShowButtons() {
  co_await engine::WaitSeconds(kButtonsDelay);
  // Counted after the wait, so a removal during the delay is taken into account; with one page or
  // none the arrows stay hidden. UpdateButtons runs last, to set them for the current page once
  // they are shown.
  if (PageCount() > 1) {
    ShowButton(previousButton.Get());
    ShowButton(nextButton.Get());
    UpdateButtons();
  }
}

}  // namespace Common::Logic
