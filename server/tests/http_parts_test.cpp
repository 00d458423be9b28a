#include <gtest/gtest.h>

#include "server/http/address_cap.h"
#include "server/http/byte_range.h"
#include "server/http/path_pattern.h"
#include "server/http/proxy_header.h"
#include "server/http/reply_head.h"
#include "server/http/url_path.h"

namespace brisknot::server {
namespace {

struct RangeCase {
  const char* name;
  const char* range;
  int status;
  const char* body;
  const char* content_range;
};

class ByteRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ByteRangeTest, NarrowsAWholeReplyToTheRangeAsked) {
  HttpReply reply{200, "audio/mpeg", "0123456789", {}, {}};
  ApplyRange(reply, GetParam().range);
  EXPECT_EQ(reply.status, GetParam().status);
  EXPECT_EQ(reply.body, GetParam().body);
  EXPECT_EQ(reply.content_range, GetParam().content_range);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ByteRangeTest,
    ::testing::Values(RangeCase{"None", "", 200, "0123456789", ""},
                      RangeCase{"Closed", "bytes=2-5", 206, "2345", "bytes 2-5/10"},
                      RangeCase{"OpenEnded", "bytes=7-", 206, "789", "bytes 7-9/10"},
                      RangeCase{"PastTheEnd", "bytes=8-99", 206, "89", "bytes 8-9/10"},
                      RangeCase{"Suffix", "bytes=-3", 206, "789", "bytes 7-9/10"},
                      RangeCase{"SuffixLongerThanBody", "bytes=-50", 206, "0123456789", "bytes 0-9/10"},
                      RangeCase{"StartBeyondBody", "bytes=10-", 416, "", ""},
                      RangeCase{"Backwards", "bytes=5-2", 416, "", ""},
                      RangeCase{"OtherUnit", "items=1-2", 416, "", ""},
                      RangeCase{"Garbage", "bytes=a-b", 416, "", ""},
                      RangeCase{"SeveralRanges", "bytes=1-2,4-5", 416, "", ""}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(ByteRangeTest, LeavesRepliesOtherThanAWholeOneAlone) {
  HttpReply missing = HttpReply::Status(404);
  ApplyRange(missing, "bytes=0-1");
  EXPECT_EQ(missing.status, 404);
}

struct HeadCase {
  const char* name;
  HttpReply reply;
  bool head_request;
  bool close;
  const char* expected;
};

class ReplyHeadTest : public ::testing::TestWithParam<HeadCase> {};

// The clients have always been sent these exact bytes.
TEST_P(ReplyHeadTest, SpellsTheHeadersAsEver) {
  EXPECT_EQ(ReplyHead(GetParam().reply, GetParam().head_request, GetParam().close, "timeout=5, max=1000"),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyHeadTest,
    ::testing::Values(
        HeadCase{"KeptOpen", {200, "text/plain; charset=windows-1251", "ok", {}, {}}, false, false,
                 "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain; charset=windows-1251\r\n"
                 "Keep-Alive: timeout=5, max=1000\r\n\r\n"},
        HeadCase{"Closing", {200, "text/html; charset=utf-8", "<p>", {}, {}}, false, true,
                 "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 3\r\n"
                 "Content-Type: text/html; charset=utf-8\r\n\r\n"},
        HeadCase{"Head", {200, "text/html; charset=utf-8", "<p>", {}, {}}, true, true,
                 "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: 3\r\n"
                 "Content-Type: text/html; charset=utf-8\r\n\r\n"},
        HeadCase{"Partial", {206, "audio/mpeg", "ck-b", "bytes 2-5/21", {}}, false, true,
                 "HTTP/1.1 206 Partial Content\r\nConnection: close\r\nContent-Length: 4\r\n"
                 "Content-Range: bytes 2-5/21\r\nContent-Type: audio/mpeg\r\n\r\n"},
        HeadCase{"NotFound", HttpReply::Status(404), false, true,
                 "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
        HeadCase{"TooLarge", HttpReply::Status(413), false, true,
                 "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

TEST(UrlPathTest, CutsTheQueryAndDecodesEscapes) {
  EXPECT_EQ(UrlPath("/news.html?a=b"), "/news.html");
  EXPECT_EQ(UrlPath("/help/%41%2fb"), "/help/A/b");
  EXPECT_EQ(UrlPath("/a%4"), "/a%4");    // cut short: kept as sent
  EXPECT_EQ(UrlPath("/a%zz+"), "/a%zz+");  // not hex, and "+" is no space in a path
}

struct PatternCase {
  const char* pattern;
  const char* path;
  std::vector<std::string> matches;  // empty: no match
};

class PathPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PathPatternTest, MatchesTheWholePathAndCapturesItsWildcards) {
  const auto found = PathPattern(GetParam().pattern).Match(GetParam().path);
  EXPECT_EQ(found.value_or(std::vector<std::string>()), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PathPatternTest,
    ::testing::Values(PatternCase{"/news.html", "/news.html", {"/news.html"}},
                      PatternCase{"/news.html", "/news.html/", {}},
                      PatternCase{"/news.html", "/news", {}},
                      PatternCase{"/photos/*.jpg", "/photos/Anna.jpg", {"/photos/Anna.jpg", "Anna"}},
                      PatternCase{"/photos/*.jpg", "/photos/a.jpg.jpg", {"/photos/a.jpg.jpg", "a.jpg"}},
                      PatternCase{"/photos/*.jpg", "/photos/.jpg", {}},
                      PatternCase{"/photos/*.jpg", "/photos/a/b.jpg", {}},
                      PatternCase{"/photos/*.jpg", "/photos/Anna.png", {}},
                      PatternCase{"/musik/*", "/musik/", {}},
                      PatternCase{"/musik/*", "/musik/a~b.mp3", {"/musik/a~b.mp3", "a~b.mp3"}},
                      PatternCase{"/help/**", "/help", {"/help", ""}},
                      PatternCase{"/help/**", "/help/", {"/help/", ""}},
                      PatternCase{"/help/**", "/help/a/b", {"/help/a/b", "a/b"}},
                      PatternCase{"/help/**", "/helpme", {}},
                      PatternCase{"/pay#", "/pay", {"/pay"}},
                      PatternCase{"/pay#", "/pay100", {"/pay100"}},
                      PatternCase{"/pay#", "/pay1x", {}}));

// No path is long or odd enough to cost more than one pass: a regular
// expression's matcher recursed once a character and ran out of stack.
TEST(PathPatternTest, LongPathsMatchWithoutRecursion) {
  const std::string path = "/help/" + std::string(1'000'000, 'a');
  EXPECT_TRUE(PathPattern("/help/**").Match(path));
  EXPECT_FALSE(PathPattern("/musik/*").Match("/musik/" + std::string(1'000'000, '/')));
}

TEST(AddressCapTest, EachAddressHoldsAtMostItsCapUntilATicketIsGivenBack) {
  AddressCap cap(2);
  auto first = cap.Admit("10.0.0.1");
  auto second = cap.Admit("10.0.0.1");
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(cap.Admit("10.0.0.1"));
  EXPECT_TRUE(cap.Admit("10.0.0.2"));
  first.reset();
  EXPECT_TRUE(cap.Admit("10.0.0.1"));

  AddressCap uncapped(0);
  std::vector<std::unique_ptr<AddressCap::Ticket>> tickets;
  for (int i = 0; i < 100; ++i) tickets.push_back(uncapped.Admit("10.0.0.1"));
  EXPECT_TRUE(tickets.back());
}

// Version 2's fixed part: signature, version and command, family, length.
std::string BinaryHeader(char command, char family, std::string_view addresses) {
  std::string header("\r\n\r\n\0\r\nQUIT\n", 12);
  header += static_cast<char>(0x20 | command);
  header += family;
  header += static_cast<char>(addresses.size() >> 8);
  header += static_cast<char>(addresses.size() & 0xFF);
  return header.append(addresses);
}

const std::string kFourAddresses("\xCB\x00\x71\x07\x7F\x00\x00\x01\x1F\x90\x1F\x91", 12);
const std::string kExtension("\x04\x00\x01z", 4);  // one type-length-value
const std::string kSixAddresses = std::string(15, '\0') + '\x01' + std::string(15, '\0') + '\x01' + "\x1F\x90\x1F\x91";

struct ProxyHeaderCase {
  const char* name;
  std::string bytes;
  ProxyHeader::State state;
  std::size_t length;
  const char* caller;
};

class ProxyHeaderTest : public ::testing::TestWithParam<ProxyHeaderCase> {};

TEST_P(ProxyHeaderTest, NamesTheCallerOfAWholeHeaderOnly) {
  const ProxyHeader header = ReadProxyHeader(GetParam().bytes);
  EXPECT_EQ(header.state, GetParam().state);
  EXPECT_EQ(header.length, GetParam().length);
  EXPECT_EQ(header.caller, GetParam().caller);
}

using State = ProxyHeader::State;
const std::string kTextFour = "PROXY TCP4 203.0.113.7 127.0.0.1 40000 8090\r\n";
const std::string kRequest = "GET / HTTP/1.1\r\n";

INSTANTIATE_TEST_SUITE_P(
    Headers, ProxyHeaderTest,
    ::testing::Values(
        ProxyHeaderCase{"TextFour", kTextFour + kRequest, State::kComplete, kTextFour.size(), "203.0.113.7"},
        ProxyHeaderCase{"TextSix", "PROXY TCP6 2001:db8::7 ::1 40000 8090\r\n", State::kComplete, 39, "2001:db8::7"},
        ProxyHeaderCase{"TextUnknown", "PROXY UNKNOWN\r\n", State::kComplete, 15, ""},
        ProxyHeaderCase{"TextCut", kTextFour.substr(0, 30), State::kIncomplete, 0, ""},
        ProxyHeaderCase{"TextSignatureCut", "PRO", State::kIncomplete, 0, ""},
        ProxyHeaderCase{"TextFamilyMismatch", "PROXY TCP4 2001:db8::7 ::1 40000 8090\r\n", State::kMalformed, 0, ""},
        ProxyHeaderCase{"TextBadAddress", "PROXY TCP4 203.0.113.999 127.0.0.1 1 2\r\n", State::kMalformed, 0, ""},
        ProxyHeaderCase{"TextBadPort", "PROXY TCP4 203.0.113.7 127.0.0.1 1 65536\r\n", State::kMalformed, 0, ""},
        ProxyHeaderCase{"TextMissingWord", "PROXY TCP4 203.0.113.7 127.0.0.1 1\r\n", State::kMalformed, 0, ""},
        ProxyHeaderCase{"TextEndless", "PROXY TCP4 " + std::string(200, '1'), State::kMalformed, 0, ""},
        ProxyHeaderCase{"PlainHttp", kRequest, State::kMalformed, 0, ""},
        ProxyHeaderCase{"BinaryFour", BinaryHeader(1, 0x11, kFourAddresses) + kRequest, State::kComplete, 28,
                        "203.0.113.7"},
        ProxyHeaderCase{"BinarySix", BinaryHeader(1, 0x21, kSixAddresses), State::kComplete, 52, "::1"},
        ProxyHeaderCase{"BinaryLocal", BinaryHeader(0, 0x00, ""), State::kComplete, 16, ""},
        ProxyHeaderCase{"BinaryWithExtension", BinaryHeader(1, 0x11, kFourAddresses + kExtension), State::kComplete, 32,
                        "203.0.113.7"},
        ProxyHeaderCase{"BinaryCut", BinaryHeader(1, 0x11, kFourAddresses).substr(0, 20), State::kIncomplete, 0, ""},
        ProxyHeaderCase{"BinaryShortAddresses", BinaryHeader(1, 0x11, "\x01\x02"), State::kMalformed, 0, ""},
        ProxyHeaderCase{"BinaryUnknownCommand", BinaryHeader(2, 0x11, kFourAddresses), State::kMalformed, 0, ""},
        ProxyHeaderCase{"BinaryOversized", BinaryHeader(1, 0x11, std::string(kMaxProxyHeaderBytes, 'x')),
                        State::kMalformed, 0, ""}),
    [](const ::testing::TestParamInfo<ProxyHeaderCase>& info) { return std::string(info.param.name); });

TEST(ProxyHeaderTest, AWrongVersionIsMalformed) {
  std::string header = BinaryHeader(1, 0x11, kFourAddresses);
  header[12] = 0x11;
  EXPECT_EQ(ReadProxyHeader(header).state, State::kMalformed);
}

}  // namespace
}  // namespace brisknot::server
