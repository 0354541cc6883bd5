/*
 * Runs small gameplay components in a headless test world and checks what reaches the objects
 * around them. A listener component turns callbacks and named messages into text lines in a log
 * owned by the test, so order, sender and repeats can be compared as one vector. The proxy tests
 * route messages from child objects to a target and read that log, while the light and water tests
 * read the transform, the audio source and the null audio device. Contacts and Start callbacks
 * need frames to run, whereas messages sent by hand arrive at once, so many steps come in the
 * order build, run, change, run, check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "engine/testing/world.h"
#include "foundation/components/activate_on_creation.h"
#include "foundation/components/egg_light.h"
#include "foundation/components/proxy.h"
#include "foundation/components/proxy_creator.h"
#include "foundation/components/water.h"

namespace {

using engine::Object;

// Writes down the lifecycle calls and the notifications its object hears.
class Listener : public engine::Cloneable<Listener> {
 public:
  // Borrowed from the test, which must keep the vector alive as long as frames or messages can
  // reach this object. While it is null, everything heard is discarded.
  std::vector<std::string>* log = nullptr;

  const engine::MessageTable& Messages() const override {
    // Built once, on the first call, and shared by all instances. The strings are the names
    // senders use, so a handler missing from this list would not be found by name.
    static const auto table = engine::MessageTable::For<Listener>({
        {"OnTriggerEnter", &Listener::OnTriggerEnter},
        {"OnTriggerEnter2D", &Listener::OnTriggerEnter2D},
        {"OnPress", &Listener::OnPress},
    });
    return table;
  }

 protected:
  void Start() override { Write("Start"); }

 private:
  // Puts the object's name in front, so one log can serve several objects: "A:Start" comes from A.
  void Write(const std::string& what) {
    if (log != nullptr) log->push_back(object().name() + ":" + what);
  }
  void OnTriggerEnter(engine::Component* other) {
    Write("OnTriggerEnter " + (other != nullptr ? other->object().name() : std::string("<none>")));
  }
  void OnTriggerEnter2D(engine::Collider2D* other) {
    Write("OnTriggerEnter2D " + (other != nullptr ? other->object().name() : std::string("<none>")));
  }
  void OnPress(bool down) { Write(down ? "OnPress(true)" : "OnPress(false)"); }
};

TEST(ActivateOnCreation, SwitchesItsTargetsAtCreationBeforeTheyRunAFrame) {
  for (const bool status : {false, true}) {
    SCOPED_TRACE(status);
    engine::testing::World world;
    std::vector<std::string> log;
    Object* a = nullptr;
    Object* b = nullptr;
    {
      // The activator gets its targets and status only after AddComponent, so its creation step
      // has to wait until this scope closes. That is why the checks stand after the closing brace.
      engine::World::BuildScope scope(world.world());
      a = &world.CreateObject("A");
      a->AddComponent<Listener>().log = &log;
      b = &world.CreateObject("B");
      b->AddComponent<Listener>().log = &log;
      // B starts in the state opposite to the wanted one. With status true, A is already active
      // and B has to be switched on; with status false, both start active and both have to be
      // switched off.
      b->SetActive(!status);
      auto& activator = world.CreateObject("Activator").AddComponent<ActivateOnCreation>();
      activator.targets = {a, b};
      activator.status = status;
    }
    EXPECT_EQ(a->activeSelf(), status);
    EXPECT_EQ(b->activeSelf(), status);
    world.RunFrames(2);
    // Two frames still give one Start per object, in the order the objects were created.
    if (status) {
      EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "B:Start"}));
    } else {
      EXPECT_TRUE(log.empty()) << "deactivated before their first frame";
    }
  }
}

class ProxyTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  std::vector<std::string> log;
};

TEST_F(ProxyTest, TheCreatorGivesEachColliderObjectBelowItOneProxy) {
  Object* creator = nullptr;
  Object* single = nullptr;
  Object* doubled = nullptr;
  Object* hidden = nullptr;
  Object* bare = nullptr;
  {
    engine::World::BuildScope scope(world.world());
    creator = &world.CreateObject("Creator");
    creator->AddComponent<engine::BoxCollider>();  // its own collider needs no proxy
    creator->AddComponent<Listener>().log = &log;
    single = &creator->AddChild("Single");
    single->AddComponent<engine::BoxCollider>();
    doubled = &creator->AddChild("Doubled");
    doubled->AddComponent<engine::BoxCollider>();
    // A second collider on the same object must not bring a second proxy, or a single contact
    // would be reported twice.
    doubled->AddComponent<engine::BoxCollider>();
    Object& middle = creator->AddChild("Middle");
    // Sits two levels down and is inactive, so the search has to go past direct children and
    // include objects that are switched off.
    hidden = &middle.AddChild("Hidden");
    hidden->AddComponent<engine::BoxCollider>();
    hidden->SetActive(false);
    bare = &creator->AddChild("Bare");
    creator->AddComponent<ProxyCreator>();
  }
  // Neither the creator itself nor descendants without a collider get a proxy, so Middle has none
  // although its own child does.
  EXPECT_TRUE(creator->GetComponents<Proxy>().empty());
  EXPECT_TRUE(bare->GetComponents<Proxy>().empty());
  EXPECT_EQ(creator->Find("Middle")->GetComponents<Proxy>().size(), 0u);
  for (Object* child : {single, doubled, hidden}) {
    SCOPED_TRACE(child->name());
    const auto proxies = child->GetComponents<Proxy>();
    ASSERT_EQ(proxies.size(), 1u);
    EXPECT_EQ(proxies[0]->Target(), creator);
  }

  // A contact on a child reaches the creator as if it were its own, once.
  engine::Component* other = world.CreateObject("Ball").AddComponent<engine::BoxCollider>().handle().Get();
  engine::SendMessage(*doubled, "OnTriggerEnter", other);
  engine::SendMessage(*creator, "OnTriggerEnter", other);
  engine::SendMessage(*single, "OnPress", true);
  // The first line came through Doubled's proxy and the second directly, and they read the same.
  // There is no "Creator:Start" because no frame has run.
  EXPECT_EQ(log, (std::vector<std::string>{"Creator:OnTriggerEnter Ball", "Creator:OnTriggerEnter Ball",
                                           "Creator:OnPress(true)"}));
  EXPECT_EQ(world.log().Count(engine::log::Level::Error), 0);
}

TEST_F(ProxyTest, ACopiedCreatorKeepsOneProxyPerObjectAimedAtTheCopy) {
  Object& creator = world.CreateObject("Creator");
  creator.AddChild("Child").AddComponent<engine::BoxCollider>();
  creator.AddComponent<ProxyCreator>();
  // The copy brings its own ProxyCreator along with the child. Adding a proxy again would show as
  // a size of 2, and a target not moved to the copy would still be the first creator.
  Object& copy = world->Instantiate(creator);
  const auto proxies = copy.Find("Child")->GetComponents<Proxy>();
  ASSERT_EQ(proxies.size(), 1u);
  EXPECT_EQ(proxies[0]->Target(), &copy);
}

TEST_F(ProxyTest, AProxyPassesRealTriggerContactsOn) {
  Object& parent = world.CreateObject("Parent");
  parent.AddComponent<Listener>().log = &log;
  Object& sensor = parent.AddChild("Sensor");
  auto& trigger = sensor.AddComponent<engine::BoxCollider2D>();
  trigger.isTrigger = true;
  sensor.AddComponent<Proxy>().SetTarget(&parent);
  Object& ball = world.CreateObject("Ball");
  // Keeps the ball away from the sensor at the origin, so the first frames log nothing but Start
  // and the later entry can only come from the move.
  ball.transform().SetPosition({5, 0, 0});
  ball.AddComponent<engine::BoxCollider2D>();
  world.RunFrames(3);
  EXPECT_EQ(log, std::vector<std::string>{"Parent:Start"});
  log.clear();
  ball.transform().SetPosition({0, 0, 0});
  world.RunFrames(3);
  // The overlap lasts several frames, but entering is reported once.
  EXPECT_EQ(log, std::vector<std::string>{"Parent:OnTriggerEnter2D Ball"});
}

TEST_F(ProxyTest, NotificationsThatComeBackAreDroppedInsteadOfLoopingForEver) {
  Object& a = world.CreateObject("A");
  Object& b = world.CreateObject("B");
  a.AddComponent<Proxy>().SetTarget(&b);
  b.AddComponent<Proxy>().SetTarget(&a);
  Object& self = world.CreateObject("Self");
  self.AddComponent<Proxy>().SetTarget(&self);

  engine::SendMessage(a, "OnPress", true);
  engine::SendMessage(self, "OnPress", false);
  // One error for each message: A passes to B, whose proxy returns it to A, and Self gets its own
  // message back straight away.
  EXPECT_EQ(world.log().Count(engine::log::Level::Error), 2);
  EXPECT_TRUE(world.log().ContainsText("Proxy on 'A': \"OnPress\" came back to it; dropped"));

  // Without a target notifications are dropped quietly.
  Object& lone = world.CreateObject("Lone");
  lone.AddComponent<Proxy>();
  // The result is true because the proxy handles the message, even though there is nowhere to pass
  // it on.
  EXPECT_TRUE(engine::SendMessage(lone, "OnTriggerEnter2D"));
  EXPECT_EQ(world.log().Count(engine::log::Level::Error), 2);
}

TEST(EggLight, TurnsSteadilyAboutZAtItsSpeed) {
  engine::testing::World world;
  Object& light = world.CreateObject("Light");
  light.transform().SetLocalEulerAngles({0, 0, 10});
  light.AddComponent<EggLight>().speed = 60;
  world.Step();  // starts
  // Measured after the first step, so any turn made in that step does not count against the
  // samples.
  const float start = light.transform().localEulerAngles().z;
  struct Sample {
    float seconds;
    float turned;
  };
  // A quarter turn takes 1.5 s; later quarters go on from where the last ended.
  float elapsed = 0;
  // Seconds are totals since the baseline, so the loop runs only the difference: 0.5, 0.5, 1 and
  // 2.5. The last sample ends near 10 + 270 = 280 degrees, below 360, so the angle does not wrap.
  // The tolerance of 1.5 degrees is 0.025 s of turning at speed 60.
  for (const Sample s : {Sample{0.5f, 30}, Sample{1.f, 60}, Sample{2.f, 120}, Sample{4.5f, 270}}) {
    world.RunFor(s.seconds - elapsed);
    elapsed = s.seconds;
    EXPECT_NEAR(light.transform().localEulerAngles().z - start, s.turned, 1.5f) << s.seconds;
  }
  EXPECT_NEAR(start, 10, 1.5f);
  EXPECT_FLOAT_EQ(light.transform().localEulerAngles().x, 0);
}

TEST(Water, PlaysItsSoundFromTheStartOnEveryEnteringContact) {
  engine::testing::World world;
  engine::Audio& audio = world->Service<engine::Audio>();
  Object& pond = world.CreateObject("Pond");
  pond.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  Water& water = pond.AddComponent<Water>();
  engine::AudioSource* source = water.source.Get();
  ASSERT_NE(source, nullptr) << "a source is added when the object has none";
  EXPECT_EQ(pond.GetComponent<engine::AudioSource>(), source);
  // 88200 samples at 44100 per second last two seconds, long enough for the sound to be still
  // playing at the second contact.
  source->SetClip(engine::AudioClip::FromSamples(std::vector<float>(44100 * 2, 0.25f), 1, 44100, "splash"));

  Object& duck = world.CreateObject("Duck");
  duck.transform().SetPosition({5, 0, 0});
  duck.AddComponent<engine::BoxCollider2D>();
  world.RunFrames(2);
  EXPECT_FALSE(source->isPlaying());

  // Counts voice starts on the null device, because isPlaying() is true both for a sound that goes
  // on and for one that was restarted.
  auto starts = [&] {
    int n = 0;
    for (const auto& e : audio.nullDevice()->Events()) n += e.kind == engine::VoiceEvent::Kind::Start ? 1 : 0;
    return n;
  };
  duck.transform().SetPosition({0, 0, 0});
  world.RunFrames(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(starts(), 1);
  world.RunFor(0.5f);
  EXPECT_GT(source->time(), 0.4f);

  // Out and in again while the sound still plays: it starts over.
  duck.transform().SetPosition({5, 0, 0});
  // The contact has to end in frames of its own; moving out and back without a frame between would
  // give no new entry.
  world.RunFrames(2);
  duck.transform().SetPosition({0, 0, 0});
  world.RunFrames(2);
  EXPECT_EQ(starts(), 2);
  // Had the sound merely gone on, its time would be past the 0.4 s checked above.
  EXPECT_LT(source->time(), 0.1f);
}

}  // namespace
