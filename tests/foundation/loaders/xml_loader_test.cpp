/*
 * Runs two small loader types, built on one template, against files in temporary folders and
 * checks what a load leaves behind: the document, the events raised and the errors logged. A test
 * puts its files in place, adds a loader component with a mode name, calls Load and steps the
 * world where the mode needs a frame. Listeners append to one shared list, so a single vector
 * comparison checks both the number and the order of callbacks. The last test leaves the loaders
 * out and calls the serializer directly.
 */
#include "foundation/loaders/xml_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/paths.h"
#include "engine/scene/object.h"
#include "engine/xml/mapper.h"
#include "foundation/loaders/object_xml_serializer.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

// Serialize serves both reading and writing, so its element names must agree with the text that
// Doc builds and with the fragments the Save test looks for. Doc writes no items element and its
// documents still load, so an absent list reads as an empty one.
struct Sample {
  static constexpr std::string_view kXmlRoot = "sample";
  std::string value;
  std::vector<std::string> items;
  void Serialize(engine::xml::Mapper& m) {
    m.Element("value", value);
    m.List("items", "item", items);
  }
};

// Two loader types, so that one can chain the other.
template <int N>
class SampleLoader : public XmlLoader<SampleLoader<N>, Sample> {
 public:
  // The name appears in the expected log messages, so changing it breaks the tests that compare
  // those texts.
  static constexpr std::string_view kTypeName = N == 1 ? "Tests.FirstLoader" : "Tests.SecondLoader";
  // Read in Data mode, and also the target of Save whatever the mode is. DataFile spells out the
  // same place for the tests.
  std::string XmlFilePath() const override {
    return engine::Paths::Join(engine::Paths::PersistentFolder(), "Data/sample" + std::to_string(N) + ".xml");
  }
  // Has no extension, unlike the other two paths: "sample1" is found as sample1.xml directly in
  // the shipped folder.
  std::string ResourcesPath() const override { return "sample" + std::to_string(N); }
  // Relative to the shipped folder. The xml/ part keeps this file apart from the one Resources
  // mode finds under the same root, so a test can tell which of them was read.
  std::string ShippedDataPath() const override { return "xml/sample" + std::to_string(N) + ".xml"; }
};
using FirstLoader = SampleLoader<1>;
using SecondLoader = SampleLoader<2>;

// A component without a Load method, used as a chain target that cannot answer.
struct Plain : engine::Behaviour {};

// The value goes in unescaped, so callers must pass text that is valid inside an XML element.
std::string Doc(std::string_view value) {
  return "<sample><value>" + std::string(value) + "</value></sample>";
}

// Members are destroyed in reverse order, so the connections go before the events list that their
// callbacks write to. Keep connections declared last.
class XmlLoaderTest : public foundation_test::FoundationTest {
 protected:
  // Each loader gets an object of its own, so a test can destroy one through its object without
  // touching another. The mode is stored as plain text and is not checked here, which lets a test
  // pass an unknown name.
  template <class L>
  L& AddLoader(std::string_view mode) {
    L& loader = world.CreateObject("Loaders").AddComponent<L>();
    loader.loadMode = std::string(mode);
    return loader;
  }

  // Records the events of a loader in `events`.
  template <class L>
  void Listen(L& loader, const std::string& label) {
    // The label is captured by value because the callback runs long after Listen has returned.
    connections.emplace_back(
        loader.OnLoaded.Connect([this, label](auto&) { events.push_back(label + " loaded"); }));
    connections.emplace_back(loader.OnError.Connect([this, label](auto&, const std::string& message) {
      events.push_back(label + " error: " + message);
    }));
  }

  std::string DataFile(int n) const {
    return folders.Persistent() + "/Data/sample" + std::to_string(n) + ".xml";
  }
  std::string ShippedFile(int n) const {
    return folders.Shipped() + "/xml/sample" + std::to_string(n) + ".xml";
  }

  std::vector<std::string> events;
  std::vector<engine::ScopedConnection> connections;
};

TEST_F(XmlLoaderTest, EachModeReadsItsOwnPlaceAndTheShippedFolderOnTheNextFrame) {
  // needsAFrame marks the mode whose Load returns before the document has been read.
  struct Case {
    std::string mode;
    bool needsAFrame;
  };
  const Case cases[] = {{"Data", false}, {"Resources", false}, {"ShippedData", true}};
  Put(DataFile(1), Doc("data"));
  Put(folders.Shipped() + "/sample1.xml", Doc("resources"));
  Put(ShippedFile(1), Doc("shipped"));
  // Indexed by i in step with the cases, so both arrays must keep the same order.
  const std::string expected[] = {"data", "resources", "shipped"};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    FirstLoader& loader = AddLoader<FirstLoader>(c.mode);
    // Cleared on each pass, since the list belongs to the fixture and would still hold the event
    // of the previous mode.
    events.clear();
    Listen(loader, "first");
    loader.Load();
    EXPECT_EQ(loader.Loaded(), !c.needsAFrame);
    // The modes that finish inside Load are stepped too, which shows that a later frame raises no
    // second event for them.
    world.Step();
    EXPECT_TRUE(loader.Loaded());
    EXPECT_EQ(events, std::vector<std::string>{"first loaded"});
    ASSERT_NE(loader.Data(), nullptr);
    EXPECT_EQ(loader.Data()->value, expected[i++]);
    world->DestroyImmediate(loader.object());
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(XmlLoaderTest, AMissingDocumentReportsItsPlaceInTheWordsOfEachMode) {
  struct Case {
    std::string mode;
    std::string shippedFolder;  // empty: the local shipped folder
    std::string message;
  };
  const std::string package = folders.Persistent() + "/app";
  const Case cases[] = {
      {"Data", "", "No file in path \"" + DataFile(1) + "\""},
      {"Resources", "", "No asset in path \"sample1\""},
      {"ShippedData", "", "No file in path \"" + ShippedFile(1) + "\""},
      {"ShippedData", "jar:file://" + package + "!/assets",
       "Download Error: 'File not found: '" + package + "/assets/xml/sample1.xml''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " " + c.shippedFolder);
    // Must come before Load, which works out its path from this setting. It is shared by all
    // loaders, hence the reset at the end of each pass.
    if (!c.shippedFolder.empty()) engine::Paths::SetShippedDataFolder(c.shippedFolder);
    FirstLoader& loader = AddLoader<FirstLoader>(c.mode);
    events.clear();
    Listen(loader, "first");
    loader.Load();
    world.Step();
    // Comparing the whole list also proves that a failed load raises no loaded event.
    EXPECT_EQ(events, std::vector<std::string>{"first error: " + c.message});
    EXPECT_FALSE(loader.Loaded());
    EXPECT_EQ(loader.Data(), nullptr);
    world->DestroyImmediate(loader.object());
    engine::Paths::SetShippedDataFolder(folders.Shipped());
  }
  EXPECT_TRUE(Errors().empty()) << "listeners take the message instead of the log";
}

TEST_F(XmlLoaderTest, AShippedFolderReachedByUrlIsFetchedThoughNoLocalFileIsThere) {
  const std::string package = folders.Persistent() + "/app";
  // An ordinary folder takes the place of the package: the file sits where the URL set below leads
  // once its scheme and "!" are removed.
  Put(package + "/assets/xml/sample1.xml", Doc("packaged"));
  engine::Paths::SetShippedDataFolder("jar:file://" + package + "!/assets");
  FirstLoader& loader = AddLoader<FirstLoader>("ShippedData");
  loader.Load();
  // Still false, because a fetch by URL completes in a later frame just as a local ShippedData
  // read does.
  EXPECT_FALSE(loader.Loaded());
  world.Step();
  ASSERT_TRUE(loader.Loaded());
  EXPECT_EQ(loader.Data()->value, "packaged");
}

TEST_F(XmlLoaderTest, WithoutErrorListenersTheMessageGoesToTheLog) {
  FirstLoader& loader = AddLoader<FirstLoader>("Resources");
  loader.Load();
  // No step is needed before this check: Resources mode fails inside Load itself.
  EXPECT_EQ(Errors(), std::vector<std::string>{"[LoaderBase] Error: 'No asset in path \"sample1\"'"});
}

TEST_F(XmlLoaderTest, ADocumentThatDoesNotReadEndsTheLoadWithoutAnEventAndKeepsTheState) {
  FirstLoader& loader = AddLoader<FirstLoader>("Data");
  Listen(loader, "first");
  // A good load comes first, so that the failures below have a document and a loaded flag they
  // could wrongly wipe out.
  Put(DataFile(1), Doc("good"));
  loader.Load();
  ASSERT_TRUE(loader.Loaded());
  events.clear();

  // Two ways to fail: text that breaks off inside an element, and well-formed XML whose root is
  // not "sample".
  for (const std::string bad : {"<sample><value>half", "<other/>"}) {
    SCOPED_TRACE(bad);
    // Without this the second pass would count the error of the first as well, and the size check
    // would fail.
    world.log().Clear();
    Put(DataFile(1), bad);
    loader.Load();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(loader.Loaded());
    EXPECT_EQ(loader.Data()->value, "good");
    ASSERT_EQ(Errors().size(), 1u);
    // Finding the text at position 0 is a starts-with test. The reason that follows the prefix
    // comes from the XML reader and is left open here.
    EXPECT_EQ(Errors()[0].rfind(
                  "[LoaderBase] Load failed: Tests.FirstLoader could not read \"" + DataFile(1) + "\": ", 0),
              0u)
        << Errors()[0];
  }
}

TEST_F(XmlLoaderTest, AutoLoadLoadsOneFrameAfterStartAndOnlyWhenOn) {
  Put(folders.Shipped() + "/sample1.xml", Doc("a"));
  Put(folders.Shipped() + "/sample2.xml", Doc("b"));
  FirstLoader& automatic = AddLoader<FirstLoader>("Resources");
  // Set before the first step, because Start runs in that step and the load follows one frame
  // later.
  automatic.autoLoad = true;
  SecondLoader& manual = AddLoader<SecondLoader>("Resources");
  world.Step();  // Start runs in this frame
  EXPECT_FALSE(automatic.Loaded());
  world.Step();
  EXPECT_TRUE(automatic.Loaded());
  // Several more frames, so that a load that was merely late would show up too.
  world.RunFrames(5);
  EXPECT_FALSE(manual.Loaded());
}

TEST_F(XmlLoaderTest, ListenersRunBeforeTheChainedLoaderStarts) {
  Put(folders.Shipped() + "/sample1.xml", Doc("a"));
  Put(folders.Shipped() + "/sample2.xml", Doc("b"));
  FirstLoader& first = AddLoader<FirstLoader>("Resources");
  SecondLoader& second = AddLoader<SecondLoader>("Resources");
  first.loadOnComplete = &second;
  // Listeners are called in the order they were connected, and this one looks at the second loader
  // while the first is still telling its listeners.
  connections.emplace_back(first.OnLoaded.Connect([&](auto&) {
    events.push_back(std::string("listener one sees the next loaded: ") + (second.Loaded() ? "yes" : "no"));
  }));
  connections.emplace_back(first.OnLoaded.Connect([&](auto&) { events.push_back("listener two"); }));
  Listen(second, "second");
  // Both loaders use Resources mode, so the whole chain, from the first document to the second
  // loader's event, completes inside this call and no frame is stepped.
  first.Load();
  EXPECT_EQ(events, (std::vector<std::string>{"listener one sees the next loaded: no", "listener two",
                                              "second loaded"}));
}

TEST_F(XmlLoaderTest, AChainedComponentThatCannotLoadIsReported) {
  Put(folders.Shipped() + "/sample1.xml", Doc("a"));
  FirstLoader& first = AddLoader<FirstLoader>("Resources");
  engine::Object& other = world.CreateObject("NotALoader");
  // The chain accepts any component and sends it a Load message by name, so a wrong target shows
  // up when the first load completes, as a logged error, and the first loader stays loaded.
  first.loadOnComplete = &other.AddComponent<Plain>();
  first.Load();
  EXPECT_TRUE(first.Loaded());
  EXPECT_EQ(Errors(), std::vector<std::string>{"SendMessage Load has no receiver!"});
}

TEST_F(XmlLoaderTest, AModeNameIsReadExactlyAndAnUnknownOneLoadsNothing) {
  Put(folders.Shipped() + "/sample1.xml", Doc("a"));
  FirstLoader& loader = AddLoader<FirstLoader>("resources");
  // The lower-case name matches no mode, so there is no value to return. Further down the same
  // call gives Resources as soon as the text is corrected, so the result follows the field and is
  // not fixed at creation.
  EXPECT_EQ(loader.LoadMode(), std::nullopt);
  loader.Load();
  world.Step();
  EXPECT_FALSE(loader.Loaded());
  EXPECT_EQ(Errors(),
            std::vector<std::string>{
                "[LoaderBase] Unknown load mode 'resources' on Tests.FirstLoader: nothing is loaded"});
  loader.loadMode = "Resources";
  EXPECT_EQ(loader.LoadMode(), FirstLoader::Mode::Resources);
}

TEST_F(XmlLoaderTest, UnloadForgetsTheDocumentAndALaterLoadRaisesTheEventAgain) {
  Put(folders.Shipped() + "/sample1.xml", Doc("a"));
  FirstLoader& loader = AddLoader<FirstLoader>("Resources");
  Listen(loader, "first");
  loader.Load();
  // Unloading raises no event: the final list holds just the two loads. The listener connected
  // before it stays connected.
  loader.Unload();
  EXPECT_FALSE(loader.Loaded());
  EXPECT_EQ(loader.Data(), nullptr);
  loader.Load();
  EXPECT_TRUE(loader.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"first loaded", "first loaded"}));
}

TEST_F(XmlLoaderTest, SaveWritesTheDocumentWithFullEndTagsForEmptyLists) {
  Put(folders.Shipped() + "/sample1.xml", Doc("kept"));
  FirstLoader& loader = AddLoader<FirstLoader>("Resources");
  // Nothing has been loaded yet, so this gives an error and no file. The message names the Data
  // path although the loader is in Resources mode.
  loader.Save();
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"[LoaderBase] Nothing is loaded to save to \"" + DataFile(1) + "\""});

  loader.Load();
  engine::Files::CreateFolders(folders.Persistent() + "/Data");
  loader.Save();
  const std::string written = engine::test::TempDataFolders::Get(DataFile(1));
  EXPECT_NE(written.find("<value>kept</value>"), std::string::npos) << written;
  // Doc supplied no items, so the list is empty. It must be written as a start and an end tag, not
  // as a self-closing element.
  EXPECT_NE(written.find("<items></items>"), std::string::npos) << written;

  // A second loader in Data mode reads what the first one saved, which ties the Save target to the
  // Data path.
  FirstLoader& reader = AddLoader<FirstLoader>("Data");
  reader.Load();
  ASSERT_TRUE(reader.Loaded());
  EXPECT_EQ(reader.Data()->value, "kept");
}

TEST_F(XmlLoaderTest, TheBinaryFormatIsRefused) {
  using Serializer = ObjectXMLSerializer<Sample>;
  const std::string path = folders.Persistent() + "/sample.bin";
  // A refused Save returns false and must not leave a file behind, which the last line checks.
  // Load reports the same refusal as text in its result and says the format is the reason, even
  // though the file does not exist either.
  EXPECT_FALSE(Serializer::Save(Sample{}, path, Serializer::SerializedFormat::Binary));
  const auto read = Serializer::Load(path, Serializer::SerializedFormat::Binary);
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(),
            "Cannot use \"" + path + "\": the binary format is not supported, only the XML document");
  EXPECT_FALSE(engine::Files::Exists(path));
}

}  // namespace
