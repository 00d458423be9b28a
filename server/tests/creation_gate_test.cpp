#include "server/auth/creation_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace brisknot::server {
namespace {

TEST(CreationGateTest, AnAddressCreatesABurstThenOneAWhile) {
  CreationGate gate({3, 1000, 1});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(gate.Admit("10.0.0.1", 0)) << i;
  EXPECT_FALSE(gate.Admit("10.0.0.1", 999));
  EXPECT_TRUE(gate.Admit("10.0.0.2", 999));  // others are not touched
  EXPECT_TRUE(gate.Admit("10.0.0.1", 1000));
  EXPECT_FALSE(gate.Admit("10.0.0.1", 1000));
  EXPECT_TRUE(gate.Admit("10.0.0.1", 1'000'000));  // refilled, up to the burst only
  EXPECT_TRUE(gate.Admit("10.0.0.1", 1'000'000));
  EXPECT_TRUE(gate.Admit("10.0.0.1", 1'000'000));
  EXPECT_FALSE(gate.Admit("10.0.0.1", 1'000'000));
}

TEST(CreationGateTest, OnlySoManyHashesRunAtOnceAndABusyGateSpendsNoAllowance) {
  CreationGate gate({1, 1000, 2});
  auto first = gate.Admit("10.0.0.1", 0);
  auto second = gate.Admit("10.0.0.2", 0);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(gate.Admit("10.0.0.3", 0));
  second.reset();
  EXPECT_TRUE(gate.Admit("10.0.0.3", 0));  // its one creation was not spent while refused
}

TEST(CreationGateTest, HashesLeaveAWorkerFree) {
  EXPECT_EQ(HashesAtOnce(1), 1);
  EXPECT_EQ(HashesAtOnce(2), 1);
  EXPECT_LE(HashesAtOnce(1000), std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2));
}

}  // namespace
}  // namespace brisknot::server
