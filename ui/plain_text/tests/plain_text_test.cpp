#include "ui/plain_text/plain_text.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

#include "ui/plain_text/tests/markup_labels.h"

namespace brisknot::ui {
namespace {

TEST(PlainTextTest, APlainLabelShowsMarkupAsItIs) {
  QWidget window;
  QLabel* label = PlainLabel(&window, testing::kHeadingMarkup);
  label->setObjectName("Plain");
  auto* guessing = new QLabel(testing::kRedMarkup, &window);
  guessing->setObjectName("Guessing");
  EXPECT_EQ(label->text(), testing::kHeadingMarkup);
  EXPECT_EQ(testing::LabelsRenderingMarkup(window), ("Guessing: " + testing::kRedMarkup).toStdString());
}

TEST(PlainTextTest, OnlyWebAddressesMayBeOpened) {
  const struct {
    const char* typed;
    const char* opened;  // nullptr: refused
  } cases[] = {
      {"example.org", "http://example.org"},
      {" https://example.org/me ", "https://example.org/me"},
      {"HTTP://Example.org", "http://example.org"},
      {"file:///etc/passwd", nullptr},
      {"/etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:ann@example.org", nullptr},
      {"ftp://example.org/x", nullptr},
      {"smb://server/share", nullptr},
      {"http://", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QUrl> url = WebAddress(c.typed);
    if (c.opened) {
      ASSERT_TRUE(url) << c.typed;
      EXPECT_EQ(url->toString(), c.opened) << c.typed;
    } else {
      EXPECT_FALSE(url) << c.typed << " -> " << url->toString().toStdString();
    }
  }
}

}  // namespace
}  // namespace brisknot::ui
