/*
 * Checks the widget-free rules behind the network boxes: the shape IsServerAddress accepts, the
 * range PortNumber accepts, the per-key character filters, and how AddressesToShow orders and
 * limits this computer's addresses. Each parameterised case is named after its own text, so a
 * failure names the entry.
 */
#include "net/password_dialog/lan_entry_rules.h"

#include <gtest/gtest.h>

namespace brisknot::net {
namespace {

struct AddressCase {
  const char* text;
  bool valid;
};

class ServerAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressTest, FourGroupsOfOneToThreeDigits) {
  // The text is quoted in the message so blanks at its end show.
  EXPECT_EQ(IsServerAddress(GetParam().text), GetParam().valid) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ServerAddressTest,
    ::testing::Values(AddressCase{"127.0.0.1", true}, AddressCase{"192.168.100.254", true},
                      AddressCase{"1.2.3.4", true},          // four groups of one digit
                      AddressCase{"999.999.999.999", true},  // the values are the connection's business
                      AddressCase{"192.168.1", false},       // only two points
                      AddressCase{"192.168.1.", false},      // ends with a point
                      AddressCase{"1921.168.1.1", false},    // a first group of four digits
                      AddressCase{"192.168.1.1.5", false},   // four points
                      AddressCase{"192..1.1", false},        // an empty group
                      AddressCase{".168.1.1", false}, AddressCase{"", false},
                      AddressCase{"a.b.c.d", false}, AddressCase{"1.2.3.4 ", false}),
    [](const ::testing::TestParamInfo<AddressCase>& info) {
      // Test names may hold only letters, digits and underscores, so '192.168.1.' becomes
      // Refused_192_168_1_, which stays distinct from Refused_192_168_1.
      std::string name = info.param.valid ? "Accepted_" : "Refused_";
      // isalnum takes unsigned char values, hence the cast.
      for (const char* c = info.param.text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

struct PortCase {
  const char* text;
  std::optional<std::uint16_t> port;
};

class PortNumberTest : public ::testing::TestWithParam<PortCase> {};

// Leading zeros are read, so '00080' is 80. A blank, a sign, a letter, zero and anything past
// 65535, even twenty digits long, give nothing.
TEST_P(PortNumberTest, OneTo65535) { EXPECT_EQ(PortNumber(GetParam().text), GetParam().port) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    Ports, PortNumberTest,
    ::testing::Values(PortCase{"25666", 25666}, PortCase{"1", 1}, PortCase{"65535", 65535},
                      PortCase{"00080", 80}, PortCase{"", std::nullopt}, PortCase{"0", std::nullopt},
                      PortCase{"65536", std::nullopt}, PortCase{"99999", std::nullopt},
                      PortCase{"99999999999999999999", std::nullopt}, PortCase{"25a66", std::nullopt},
                      PortCase{"-1", std::nullopt}, PortCase{" 80", std::nullopt}),
    [](const ::testing::TestParamInfo<PortCase>& info) {
      std::string name = info.param.port ? "Accepted_" : "Refused_";
      for (const char* c = info.param.text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(InputFilters, TheBoxesKeepTheirOwnCharacters) {
  EXPECT_TRUE(HoldsOnlyDigits("0123456789"));
  // An empty box passes the filter, so clearing the port box is not undone while typing.
  EXPECT_TRUE(HoldsOnlyDigits(""));
  EXPECT_FALSE(HoldsOnlyDigits("12.5"));
  EXPECT_FALSE(HoldsOnlyDigits("12a"));
  // A trailing point passes, as it does halfway through typing an address.
  EXPECT_TRUE(HoldsOnlyDigitsAndPoints("10.0.0."));
  EXPECT_FALSE(HoldsOnlyDigitsAndPoints("10.0.0.x"));
  EXPECT_FALSE(HoldsOnlyDigitsAndPoints("10,0"));
}

TEST(AddressesToShow, InterfacesFirstWithoutRepeatsAndTheLoopbackLast) {
  EXPECT_EQ(AddressesToShow({"192.168.1.5", "127.0.0.1", "10.0.0.7", "192.168.1.5"}, 6),
            (std::vector<std::string>{"192.168.1.5", "10.0.0.7", "127.0.0.1"}));
  EXPECT_EQ(AddressesToShow({}, 6), (std::vector<std::string>{"127.0.0.1"}));
}

TEST(AddressesToShow, NeverMoreThanTheBoxes) {
  const std::vector<std::string> many = {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4",
                                         "10.0.0.5", "10.0.0.6", "10.0.0.7"};
  const auto shown = AddressesToShow(many, 6);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[4], "10.0.0.5");
  EXPECT_EQ(shown[5], "127.0.0.1");
  EXPECT_EQ(AddressesToShow(many, 1), (std::vector<std::string>{"127.0.0.1"}));
  EXPECT_TRUE(AddressesToShow(many, 0).empty());
}

}  // namespace
}  // namespace brisknot::net
