// A handler may destroy the object that owns the event it is called from; the
// raise must neither touch that object again nor call on into the dead source.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/core/event.h"

namespace vantrel {
namespace {

struct Owner {
  Event<int> Changed;
};

TEST(EventLifetime, AHandlerThatDestroysTheOwnerEndsTheRaiseSafely) {
  auto owner = std::make_unique<Owner>();
  std::vector<std::string> calls;
  auto destroying = owner->Changed.Connect([&](int) {
    calls.push_back("destroying");
    owner.reset();
  });
  auto later = owner->Changed.Connect([&](int) { calls.push_back("later"); });
  owner->Changed.Raise(1);
  EXPECT_EQ(owner, nullptr);
  // The source is gone: nothing more of it is delivered.
  EXPECT_EQ(calls, std::vector<std::string>{"destroying"});
  EXPECT_FALSE(later.Connected());
}

TEST(EventLifetime, ConnectionsOutliveTheirSourceDuringAndAfterARaise) {
  auto owner = std::make_unique<Owner>();
  Connection self;
  int calls = 0;
  self = owner->Changed.Connect([&](int) {
    ++calls;
    owner.reset();
    self.Disconnect();  // disconnecting from a source that has just gone is harmless
  });
  Connection other = owner->Changed.Connect([](int) {});
  owner->Changed(7);
  EXPECT_EQ(calls, 1);
  other.Disconnect();
  EXPECT_FALSE(self.Connected());
}

TEST(EventLifetime, AHandlerDisconnectedDuringTheRaiseStaysAliveUntilItReturns) {
  Owner owner;
  std::string seen;
  Connection self;
  self = owner.Changed.Connect([&](int value) {
    self.Disconnect();  // drops the registry's copy of this very handler
    seen = "still running with " + std::to_string(value);
  });
  owner.Changed.Raise(3);
  EXPECT_EQ(seen, "still running with 3");
  EXPECT_EQ(owner.Changed.HandlerCount(), 0u);
}

}  // namespace
}  // namespace vantrel
