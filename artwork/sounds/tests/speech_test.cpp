/*
 * Checks that SSML built from several texts is wrapped in speak tags and has one break between
 * each pair of texts. A single text gets no break, and ampersands and angle brackets are escaped.
 */
#include "artwork/sounds/speech.h"

#include <gtest/gtest.h>

namespace brisknot::sounds {
namespace {

TEST(SsmlWithPauses, PutsAPauseBetweenTextsAndEscapesMarkup) {
  const std::string ssml = SsmlWithPauses({"Ace of spades", "R&D <x>", "Herz Dame"});
  EXPECT_EQ(ssml.rfind("<speak>", 0), 0u);
  EXPECT_EQ(ssml.substr(ssml.size() - 8), "</speak>");
  std::size_t pauses = 0;
  for (std::size_t at = ssml.find("<break"); at != std::string::npos; at = ssml.find("<break", at + 1)) ++pauses;
  EXPECT_EQ(pauses, 2u);
  EXPECT_NE(ssml.find("R&amp;D &lt;x&gt;"), std::string::npos);
  EXPECT_EQ(SsmlWithPauses({"Pik Dame"}), "<speak>Pik Dame</speak>");
}

}  // namespace
}  // namespace brisknot::sounds
