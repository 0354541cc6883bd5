// The gallery on screen: opening, paging with its slides, unloading pages left behind, deleting the
// picture shown, and a picture file that cannot be read.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "framework/interface/ui_delete_button.h"
#include "gallery_fixture.h"

namespace gallery_test {
namespace {

// Three pictures told apart by their widths 40, 50 and 60, the gallery built and started.
class GalleryPagingTest : public GalleryTest {
 protected:
  // Writes `pictures` files named a.png, b.png and so on with widths 40 + 10 * i, so Open(3) gives
  // 40, 50 and 60 and a width read from the screen tells which picture it is. The files have to be
  // there before the first step, when the gallery takes its items. On return the opening delay is
  // over and the arrows are in their resting state.
  void Open(int pictures = 3) {
    for (int i = 0; i < pictures; ++i)
      PutPicture(std::string(1, static_cast<char>('a' + i)) + ".png", 40 + 10 * i);
    Build();
    world.Step();  // the items are taken, the window hides
    gallery->Show();
    Settle();
  }

  // Taps an object as the UI camera does: the message by name.
  static void Tap(engine::Object& object) {
    engine::SendMessage(object, "OnClick", {}, engine::SendMessageOptions::DontRequireReceiver);
  }

  // The 8-bit channels are divided by 255 to give the 0 to 1 range engine::Color holds here, so
  // 201 becomes about 0.788.
  const engine::Color kLevel2Border{201 / 255.f, 114 / 255.f, 77 / 255.f, 1};
};

// Goes through the opening by hand instead of calling Open, because Open settles the gallery and
// the states checked between the steps would already be gone.
TEST_F(GalleryPagingTest, OpensOnTheFirstPictureInPlaceLoadingItOnce) {
  PutPicture("a.png", 40);
  PutPicture("b.png", 50);
  PutPicture("c.png", 60);
  Build();
  world.Step();
  EXPECT_FALSE(window->IsVisible());
  // The second item is parked one full screen width to the side, just out of view, and slides
  // start from there.
  EXPECT_FLOAT_EQ(gallery->SecondaryPositionX(), 900) << "the screen's width in UI units";
  const auto* root = gallery->object().GetComponent<engine::UIWidget>();
  EXPECT_EQ(root->width(), 900);
  EXPECT_EQ(root->height(), 720);
  EXPECT_EQ(labelBorder->color(), kLevel2Border);

  gallery->Show();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(label->text(), "1 / 3");
  // Read before a frame has run since Show, so an item that began off screen and slid in would not
  // be at 0 yet.
  EXPECT_FLOAT_EQ(X(gallery->CurrentItem()), 0) << "no slide on opening";
  EXPECT_FLOAT_EQ(X(gallery->SecondItem()), 900);
  // Five frames are enough to load the picture but fewer than the arrows' delay, so both can be
  // checked in the same state. The half second further down takes the test past the delay.
  world.RunFrames(5);
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 40);
  EXPECT_EQ(ShownWidth(gallery->SecondItem()), 0) << "the first page is loaded once, into the item shown";
  EXPECT_NE(gallery->ItemList()[0]->texture, nullptr);
  EXPECT_EQ(gallery->ItemList()[1]->texture, nullptr);
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_FALSE(next->activeSelf()) << "the arrows wait for the delay";
  world.RunFor(0.5f);
  EXPECT_FALSE(previous->activeSelf()) << "no previous arrow on the first page";
  EXPECT_TRUE(next->activeSelf());
}

TEST_F(GalleryPagingTest, PagingSlidesInFromTheSideOfTheStepAndUnloadsThePageLeft) {
  Open();
  // A weak reference, so the test can see the texture being destroyed. A TexturePtr held here
  // would keep it alive and the later expired() check would fail.
  const engine::TextureRef firstPicture = gallery->ItemList()[0]->texture;
  ASSERT_FALSE(firstPicture.expired());

  Tap(*next);
  EXPECT_EQ(label->text(), "2 / 3");
  EXPECT_FALSE(next->activeSelf()) << "the arrows hide during the slide";
  world.RunFrames(10);
  // Kept as a pointer so that the same item can be checked after the slide, when CurrentItem() and
  // SecondItem() may return it in the other role.
  const GalleryItem* incoming = gallery->SecondItem();
  EXPECT_GT(X(incoming), 0) << "a step forward comes in from the right";
  EXPECT_LT(X(incoming), 900);
  EXPECT_LT(X(gallery->CurrentItem()), 0) << "and pushes the old page out to the left";
  EXPECT_EQ(ShownWidth(incoming), 50);
  EXPECT_FALSE(firstPicture.expired()) << "still in view while it slides out";
  Settle();
  EXPECT_FLOAT_EQ(X(incoming), 0);
  EXPECT_TRUE(firstPicture.expired()) << "the page slid out of view is destroyed";
  EXPECT_EQ(gallery->ItemList()[0]->texture, nullptr);
  // Once the slide is over the previous index has caught up with the page shown, index 1 for page
  // 2. It does not stay at the page that was left.
  EXPECT_EQ(gallery->PreviousPageIndex(), 1);
  EXPECT_TRUE(previous->activeSelf());
  EXPECT_TRUE(next->activeSelf());

  Tap(*previous);
  EXPECT_EQ(label->text(), "1 / 3");
  world.RunFrames(10);
  EXPECT_LT(X(gallery->SecondItem()), 0) << "a step back comes in from the left";
  Settle();
  // The first texture was seen destroyed above, so a width of 40 here means that the file was read
  // a second time.
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 40) << "loaded again on coming back";
  EXPECT_EQ(gallery->ItemList()[1]->texture, nullptr);
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_TRUE(next->activeSelf());

  // At most the page shown holds a texture once the slides are over.
  Tap(*next);
  // The slide has to end before the next tap, since the arrows are hidden while it runs and the
  // page left is unloaded at its end.
  Settle();
  Tap(*next);
  Settle();
  EXPECT_EQ(label->text(), "3 / 3");
  EXPECT_FALSE(next->activeSelf()) << "no next arrow on the last page";
  int held = 0;
  for (const auto& data : gallery->ItemList()) held += data->texture != nullptr ? 1 : 0;
  EXPECT_EQ(held, 1);
}

TEST_F(GalleryPagingTest, OnePictureShowsNoArrows) {
  // A single page is both the first and the last, so the rules that hide the previous and the next
  // arrow both apply.
  Open(1);
  EXPECT_EQ(label->text(), "1 / 1");
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 40);
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_FALSE(next->activeSelf());
}

TEST_F(GalleryPagingTest, AnAddedPictureIsShownWithoutBeingLoadedAgain) {
  Build();
  world.Step();
  // The test compares texture pointers, not widths. Reading the saved file again would make
  // another texture with the same width of 70, and just the pointer shows the difference.
  const engine::TexturePtr added = Picture(70);
  ASSERT_TRUE(gallery->Add(added));
  gallery->Show();
  EXPECT_EQ(gallery->CurrentItem()->texture(), added) << "shown at once";
  Settle();
  EXPECT_EQ(gallery->CurrentItem()->texture(), added);
}

TEST_F(GalleryPagingTest, APictureThatCannotBeReadIsLoggedAndItsPageShowsNothing) {
  PutPicture("a.png", 40);
  // The name makes it a page of the gallery while its content cannot be decoded, so the failure
  // comes when the page is loaded and not when the items are taken.
  engine::test::TempDataFolders::Put(Images() + "/b.png", "this is no picture");
  PutPicture("c.png", 60);
  Build();
  world.Step();
  gallery->Show();
  Settle();
  Tap(*next);
  Settle();
  EXPECT_EQ(label->text(), "2 / 3");
  EXPECT_TRUE(world.log().ContainsText("Gallery: the picture '" + Images() + "/b.png' cannot be shown"));
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 0) << "only the background, never another page's picture";
  EXPECT_EQ(gallery->PageCount(), 3) << "the page stays, so it can be deleted";
  // Goes on past the unreadable page to make sure it does not block the paging: the third picture,
  // width 60, still comes up.
  Tap(*next);
  Settle();
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 60);
}

// One delete and what it leaves: `pictures` and the zero-based `page` set it up, the other fields
// are what the gallery must show afterwards. PrintTo adds 1 to the page so that a failure names it
// as the label would.
struct DeleteCase {
  int pictures;
  int page;  // shown when the delete is tapped
  std::string label;
  int shownWidth;
  bool fromTheRight;
  friend void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << "delete page " << c.page + 1 << " of " << c.pictures;
  }
};

class GalleryDeleteTest : public GalleryPagingTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(GalleryDeleteTest, ShowsTheFollowingPictureOrThePreviousAfterTheLast) {
  const DeleteCase& c = GetParam();
  Open(c.pictures);
  auto& button = gallery->object().AddChild("Delete").AddComponent<Common::Interface::UIDeleteButton>();
  button.gallery = *gallery;
  button.label = *label;
  for (int i = 0; i < c.page; ++i) {
    Tap(*next);
    Settle();
  }
  // Taken before the tap, because afterwards CurrentData() describes another picture.
  const std::string deleted = gallery->CurrentData()->path;
  int changes = 0;
  // Declared after `changes`, so it is destroyed first; the handler refers to that local counter.
  engine::ScopedConnection changed = gallery->OnChanged.Connect([&](Gallery&) { ++changes; });
  Tap(button.object());
  // The file, the page count and the label are checked before a frame has run: the delete takes
  // effect within the tap, and the slide follows.
  EXPECT_FALSE(engine::Files::Exists(deleted));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(gallery->PageCount(), c.pictures - 1);
  EXPECT_EQ(label->text(), c.label);
  world.RunFrames(10);
  EXPECT_EQ(X(gallery->SecondItem()) > 0, c.fromTheRight)
      << "a following picture comes in as on a step forward";
  Settle();
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), c.shownWidth);
  EXPECT_TRUE(window->IsVisible());
  const int pages = gallery->PageCount();
  // The arrows must fit the new count. For page 2 of 3 the index stays 1 and two pages are left,
  // so next is hidden (1 < 1 is false) and previous shows.
  EXPECT_EQ(next->activeSelf(), gallery->CurrentPageIndex() < pages - 1);
  EXPECT_EQ(previous->activeSelf(), gallery->CurrentPageIndex() > 0);
}

// In the first case the widths are 40, 50 and 60; deleting index 1 leaves 40 and 60, so index 1
// now shows 60 under "2 / 2". Deleting index 2 leaves nothing after it, so the index drops to 1
// and the picture of width 50 comes in from the left.
INSTANTIATE_TEST_SUITE_P(
    Pages, GalleryDeleteTest,
    ::testing::Values(DeleteCase{3, 1, "2 / 2", 60, true},   // picture 3 moves into place 2
                      DeleteCase{3, 2, "2 / 2", 50, false},  // the last: the one before
                      DeleteCase{3, 0, "1 / 2", 50, true}, DeleteCase{2, 1, "1 / 1", 40, false}));

TEST_F(GalleryPagingTest, DeletingTheOnlyPictureClosesTheGallery) {
  Open(1);
  auto& button = gallery->object().AddChild("Delete").AddComponent<Common::Interface::UIDeleteButton>();
  button.gallery = *gallery;
  Tap(button.object());
  EXPECT_EQ(gallery->PageCount(), 0);
  // Checked without running a frame: with no page left to slide to, the window closes within the
  // tap.
  EXPECT_FALSE(window->IsVisible());
  EXPECT_TRUE(engine::Files::ListFiles(Images(), "*").empty());
}

TEST_F(GalleryPagingTest, ADeleteDuringASlideLeavesNoStrayTexture) {
  Open();
  Tap(*next);
  world.RunFrames(10);  // half-way into page 2
  auto& button = gallery->object().AddChild("Delete").AddComponent<Common::Interface::UIDeleteButton>();
  button.gallery = *gallery;
  Tap(button.object());  // deletes page 2, the one sliding in
  Settle();
  // Page 3 has moved into index 1, so the label reads "2 / 2" and the width is 60. The interrupted
  // slide must neither leave the item off its place nor keep the texture of page 1.
  EXPECT_EQ(label->text(), "2 / 2");
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 60);
  EXPECT_FLOAT_EQ(X(gallery->CurrentItem()), 0);
  EXPECT_EQ(gallery->ItemList()[0]->texture, nullptr) << "page 1, slid away from, is unloaded";
  EXPECT_NE(gallery->ItemList()[1]->texture, nullptr);
}

}  // namespace
}  // namespace gallery_test
