/*
 * Packs generated pictures, or picture files written to a scratch folder, into atlases and checks
 * the pages, names, borders and log messages that come out. Sprite makes the pictures, TempFolder
 * holds the files of tests that go through Atlas::Load, and ExpectSoundPacking compares a finished
 * atlas with a map of the pictures that went in. Tests that expect a message build their Capture
 * before the call that logs it.
 */
#include "engine/atlas/atlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;
using engine::Atlas;
using engine::AtlasSource;
using engine::AtlasSprite;
using engine::Image;
using engine::Pixel;
using engine::PixelFormat;
using engine::PixelRect;
using engine::SpriteBorder;

// Owns one scratch folder for its lifetime. The path depends only on the test name and the process
// id, so two objects alive at once in one test would share a folder, and the first to go would
// delete the other's files. Made one after another, as in the border test's loop, each starts
// empty.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name alone would collide when two processes run the same test at once; the process
    // id keeps them apart.
    path_ = fs::temp_directory_path() /
            ("ramat_atlas_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // Clears what a process that died before its destructor ran may have left under the same name.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    const fs::path file = path_ / relative;
    // A name such as "selector/level/1.png" needs its parent folders first, because ofstream does
    // not create them.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Write(const std::string& relative, const std::string& text) const {
    Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
  }

 private:
  fs::path path_;
};

// A picture no other sprite of the test shares: its colour comes from `seed`, and each pixel
// differs from its neighbours so that a shifted copy shows.
Image Sprite(int width, int height, int seed) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // For seed 1, the pixel at (2, 3) is {37, 13, 3, 133}. The casts wrap at 256, and the fourth
      // channel stays between 128 and 255.
      image.SetPixel(x, y,
                     Pixel{static_cast<std::uint8_t>(seed * 37), static_cast<std::uint8_t>(seed * 11 + x),
                           static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(128 + (x + y) % 128)});
    }
  }
  return image;
}

// True when the rectangles come closer than `gap` on both axes at once. The comparisons are
// strict, so rectangles exactly `gap` apart pass: with a gap of 2, a width of 10 at x 0 and a
// neighbour at x 12 give 12 < 12, which is false.
bool Overlap(const PixelRect& a, const PixelRect& b, int gap) {
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

// Every sprite inside its page, no two closer than the padding, and each one's pixels intact.
void ExpectSoundPacking(const Atlas& atlas, const std::map<std::string, Image>& expected) {
  // Comparing sizes first catches extra sprites, which the walk over `expected` would not meet. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(atlas.Size(), expected.size());
  std::vector<std::pair<std::string, AtlasSprite>> placed;
  for (const auto& [name, image] : expected) {
    const std::optional<AtlasSprite> sprite = atlas.Find(name);
    ASSERT_TRUE(sprite.has_value()) << name;
    // The page number is checked before it is used as an index, so that a bad one fails the test
    // instead of reading outside the page list.
    ASSERT_GE(sprite->page, 0);
    ASSERT_LT(static_cast<std::size_t>(sprite->page), atlas.Pages().size());
    const Image& page = atlas.Pages()[static_cast<std::size_t>(sprite->page)];
    EXPECT_EQ(sprite->rect.width, image.Width()) << name;
    EXPECT_EQ(sprite->rect.height, image.Height()) << name;
    EXPECT_GE(sprite->rect.x, 0);
    EXPECT_GE(sprite->rect.y, 0);
    EXPECT_LE(sprite->rect.x + sprite->rect.width, page.Width()) << name;
    EXPECT_LE(sprite->rect.y + sprite->rect.height, page.Height()) << name;
    const Image copy = page.Crop(sprite->rect);
    // With both end iterators given, std::equal also compares the lengths, so a crop of the wrong
    // size fails instead of reading past the shorter buffer.
    EXPECT_TRUE(
        std::equal(copy.Bytes().begin(), copy.Bytes().end(), image.Bytes().begin(), image.Bytes().end()))
        << name << " differs in its page";
    placed.emplace_back(name, *sprite);
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Overlap is symmetric, so starting at i + 1 tests each pair once and keeps a sprite from
    // being compared with itself.
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[i].second.page != placed[j].second.page) continue;
      EXPECT_FALSE(Overlap(placed[i].second.rect, placed[j].second.rect, Atlas::kPadding))
          << placed[i].first << " and " << placed[j].first;
    }
  }
  // This limit rules out atlases with an oversized sprite, whose page is as wide as the sprite
  // itself.
  for (const Image& page : atlas.Pages()) {
    EXPECT_LE(page.Width(), Atlas::kMaxPageSide);
    EXPECT_LE(page.Height(), Atlas::kMaxPageSide);
  }
}

TEST(Atlas, LoadsEveryPngUnderTheFolderNamedByItsPath) {
  TempFolder folder;
  std::map<std::string, Image> expected;
  const std::vector<std::pair<std::string, Image>> files = {
      {"selector/level/1", Sprite(40, 30, 1)}, {"selector/level/2", Sprite(40, 30, 2)},
      {"header/1", Sprite(120, 16, 3)},        {"a_1_2_3", Sprite(64, 64, 4)},
      {"misc/icono_drag", Sprite(9, 70, 5)},   {"Eggs/3", Sprite(1, 1, 6)},
  };
  for (const auto& [name, image] : files) {
    folder.Write(name + ".png", engine::EncodePng(image));
    expected.emplace(name, image);
  }
  // JPEG data under a ".png" name is a sprite too; only its size is checked below.
  folder.Write("photo.png", engine::EncodeJpeg(Sprite(20, 20, 7), 100));
  // Neither of the next two files may become a sprite. The ".jpg" is a real picture and shares its
  // stem with a sprite, so it shows that the extension decides.
  folder.Write("notes.txt", "not a sprite");
  folder.Write("selector/level/1.jpg", engine::EncodeJpeg(Sprite(5, 5, 8), 100));
  folder.Write("broken.png", "not a picture at all");

  engine::log::Capture capture;
  const Atlas atlas = Atlas::Load(folder.Path());
  EXPECT_TRUE(capture.Contains(engine::log::Level::Warning,
                               "Atlas '" + folder.Path().generic_string() +
                                   "' skips sprite 'broken': its file cannot be read as a picture"));
  // Names come out sorted by character code, which puts the capital of "Eggs/3" before the small
  // letters.
  EXPECT_EQ(atlas.Names(), (std::vector<std::string>{"Eggs/3", "a_1_2_3", "header/1", "misc/icono_drag",
                                                     "photo", "selector/level/1", "selector/level/2"}));
  const std::optional<AtlasSprite> photo = atlas.Find("photo");
  ASSERT_TRUE(photo.has_value());
  EXPECT_EQ(photo->rect.width, 20);
  EXPECT_EQ(photo->rect.height, 20);
  // JPEG loses detail, so the decoded photo cannot be compared with Sprite(20, 20, 7). Its
  // expected pixels are taken from the atlas itself; the entry is needed because the helper
  // compares the number of sprites, here six plus the photo.
  expected.emplace("photo", atlas.Pages()[photo->page].Crop(photo->rect));
  ExpectSoundPacking(atlas, expected);
  EXPECT_EQ(atlas.Pages().size(), 1u);
  // No ".border" file lies beside this sprite, so it has no border at all rather than one of
  // zeros.
  EXPECT_FALSE(atlas.Find("selector/level/1")->border.has_value());
}

TEST(Atlas, ManySpritesFillSeveralPagesWithoutOverlap) {
  // The fixed seed makes the engine give the same numbers on each run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(1, 300);
  std::vector<AtlasSource> sources;
  std::map<std::string, Image> expected;
  for (int i = 0; i < 260; ++i) {
    Image image = Sprite(side(random), side(random), i);
    const std::string name = "s/" + std::to_string(i);
    // The map takes its copy before the next line moves the picture away.
    expected.emplace(name, image);
    sources.push_back(AtlasSource{name, std::move(image), std::nullopt});
  }
  // Squares of 500 force a second page: with the 2048 pixel limit named in the oversize warning,
  // at most 4 by 4 of them fit on one page, and there are 20.
  for (int i = 0; i < 20; ++i) {
    Image image = Sprite(500, 500, 1000 + i);
    const std::string name = "big/" + std::to_string(i);
    expected.emplace(name, image);
    sources.push_back(AtlasSource{name, std::move(image), std::nullopt});
  }
  const Atlas atlas = Atlas::Pack(sources, "test");
  EXPECT_GT(atlas.Pages().size(), 1u);
  // The small pictures average about 150 by 150, so 260 of them cover some 5.9 million pixels and
  // the big ones 5 million more. That is about 2.6 full pages, and a limit of four leaves room for
  // some waste.
  EXPECT_LE(atlas.Pages().size(), 4u);
  ExpectSoundPacking(atlas, expected);

  // The same pictures in another order give the same pages.
  std::reverse(sources.begin(), sources.end());
  const Atlas again = Atlas::Pack(sources, "test");
  ASSERT_EQ(again.Pages().size(), atlas.Pages().size());
  for (const auto& [name, image] : expected)
    EXPECT_EQ(again.Find(name)->rect, atlas.Find(name)->rect) << name;
}

TEST(Atlas, ASpriteLargerThanAPageGetsAPageOfItsOwn) {
  engine::log::Capture capture;
  std::vector<AtlasSource> sources;
  // One side over the limit is enough; the height of 3 would fit anywhere.
  sources.push_back(AtlasSource{"wide", Sprite(2100, 3, 1), std::nullopt});
  sources.push_back(AtlasSource{"small", Sprite(4, 4, 2), std::nullopt});
  const Atlas atlas = Atlas::Pack(sources, "test");
  ASSERT_EQ(atlas.Pages().size(), 2u);
  EXPECT_NE(atlas.Find("wide")->page, atlas.Find("small")->page);
  EXPECT_EQ(atlas.Pages()[atlas.Find("wide")->page].Width(), 2100);
  EXPECT_TRUE(capture.Contains(engine::log::Level::Warning,
                               "Sprite 'wide' is larger than 2048 pixels and gets an atlas page of its own"));
}

TEST(Atlas, AMissingSpriteLogsOncePerName) {
  std::vector<AtlasSource> sources;
  sources.push_back(AtlasSource{"selector/level/1", Sprite(2, 2, 1), std::nullopt});
  const Atlas atlas = Atlas::Pack(sources, "data/atlas");
  // Capturing starts after packing, so the entry count below covers only the lookups.
  engine::log::Capture capture;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(atlas.Find("selector/level/9").has_value());
  EXPECT_FALSE(atlas.Find("header/9").has_value());
  EXPECT_FALSE(atlas.Contains("header/7"));
  EXPECT_TRUE(atlas.Find("selector/level/1").has_value());
  // Three lookups of 'selector/level/9' give one entry and 'header/9' gives the second. Contains
  // adds none for 'header/7', so it can be used to ask without a warning.
  ASSERT_EQ(capture.Entries().size(), 2u);
  EXPECT_TRUE(
      capture.Contains(engine::log::Level::Warning, "Atlas 'data/atlas' has no sprite 'selector/level/9'"));
  EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "Atlas 'data/atlas' has no sprite 'header/9'"));
}

TEST(Atlas, NamesSortAsStringsNotAsNumbers) {
  std::vector<AtlasSource> sources;
  for (const char* name : {"frame2", "frame10", "frame1", "Frame3", "frame/0"}) {
    sources.push_back(AtlasSource{name, Sprite(2, 2, 1), std::nullopt});
  }
  // Character codes decide: 'F' comes before 'f', '/' before '1', and "frame10" before "frame2"
  // because '1' is less than '2'.
  EXPECT_EQ(Atlas::Pack(sources, "test").Names(),
            (std::vector<std::string>{"Frame3", "frame/0", "frame1", "frame10", "frame2"}));
}

TEST(Atlas, BorderFilesGiveNineSliceBordersAndBadOnesAreIgnored) {
  struct Case {
    const char* text;
    std::optional<SpriteBorder> border;
  };
  // The sprite is 8 wide and 10 high. The first and third numbers share the width, the second and
  // fourth the height: "4 5 4 5" fills both exactly and is accepted, while "5 0 4 0" needs 5 + 4 =
  // 9 of 8 pixels and is refused.
  const Case cases[] = {
      {"2 3 4 5", SpriteBorder{2, 3, 4, 5}},
      {"  1 0 1 0\n", SpriteBorder{1, 0, 1, 0}},
      {"4 5 4 5", SpriteBorder{4, 5, 4, 5}},
      {"1 2 3", std::nullopt},
      {"a b c d", std::nullopt},
      {"-1 0 0 0", std::nullopt},
      {"5 0 4 0", std::nullopt},
      {"1 2 3 4 5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("panel/box.png", engine::EncodePng(Sprite(8, 10, 1)));
    folder.Write("panel/box.border", c.text);
    engine::log::Capture capture;
    const Atlas atlas = Atlas::Load(folder.Path());
    const std::optional<AtlasSprite> sprite = atlas.Find("panel/box");
    // A refused border costs the sprite only its border; the sprite itself must still load.
    ASSERT_TRUE(sprite.has_value()) << c.text;
    EXPECT_EQ(sprite->border, c.border) << c.text;
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), c.border ? 0 : 1) << c.text;
  }
}

TEST(Atlas, PackingSkipsEmptyPicturesAndRepeatedNames) {
  engine::log::Capture capture;
  std::vector<AtlasSource> sources;
  sources.push_back(AtlasSource{"one", Sprite(3, 3, 1), std::nullopt});
  sources.push_back(AtlasSource{"one", Sprite(5, 5, 2), std::nullopt});
  sources.push_back(AtlasSource{"none", Image(), std::nullopt});
  const Atlas atlas = Atlas::Pack(std::move(sources), "test");
  EXPECT_EQ(atlas.Names(), (std::vector<std::string>{"one"}));
  // Width 3 shows that the first source of a repeated name wins. The second "one" and the empty
  // picture account for one warning each.
  EXPECT_EQ(atlas.Find("one")->rect.width, 3);
  EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);
}

TEST(Atlas, AMissingFolderGivesAnEmptyAtlasAndAnError) {
  engine::log::Capture capture;
  const Atlas atlas = Atlas::Load("/nonexistent/ramat/atlas");
  EXPECT_EQ(atlas.Size(), 0u);
  EXPECT_TRUE(atlas.Pages().empty());
  EXPECT_TRUE(
      capture.Contains(engine::log::Level::Error, "Atlas folder '/nonexistent/ramat/atlas' does not exist"));
  // The empty atlas still answers lookups, so a caller need not treat a failed load apart.
  EXPECT_FALSE(atlas.Find("x").has_value());
}

}  // namespace
