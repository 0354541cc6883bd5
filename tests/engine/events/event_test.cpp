#include <gtest/gtest.h>

#include <vector>

#include "engine/events/event.h"

TEST(Event, HandlersMayDisconnectThemselvesAndOthersWhileRaised) {
  engine::Event<int> e;
  std::vector<int> calls;
  engine::Connection first, second;
  first = e.Connect([&](int v) {
    calls.push_back(v);
    first.Disconnect();
    second.Disconnect();
  });
  second = e.Connect([&](int v) { calls.push_back(v * 10); });
  e.Connect([&](int v) { calls.push_back(v * 100); });
  EXPECT_TRUE(e.HasListeners());
  e.Raise(1);
  // The raise works on the list as it began; a disconnected handler that has not run is skipped.
  EXPECT_EQ(calls, (std::vector<int>{1, 100}));
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 100, 200}));
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST(Event, ScopedConnectionsAndCopiesNeverShareListeners) {
  engine::Event<> e;
  int n = 0;
  {
    engine::ScopedConnection c = e.Connect([&] { ++n; });
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(n, 1);
  e.Connect([&] { ++n; });
  engine::Event<> copy = e;
  EXPECT_FALSE(copy.HasListeners());
  engine::Connection late;
  {
    engine::Event<> shortLived;
    late = shortLived.Connect([] {});
  }
  late.Disconnect();  // the event is gone: nothing happens
}
