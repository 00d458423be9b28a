#include "analyse_command.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/hand_analysis.h"

namespace brisknot::tools {
namespace {

using namespace engine;

// The hand of one input line, or an error text.
struct ParsedLine {
  Hand hand;
  std::string error;
};

ParsedLine ParseHand(const std::string& line) {
  ParsedLine parsed;
  std::istringstream words(line);
  std::vector<CardCode> cards;
  for (std::string word; words >> word;) {
    const auto card = FromAscii(word);
    if (!card || card->IsEmpty()) return {{}, "unknown card \"" + word + "\""};
    if (std::find(cards.begin(), cards.end(), *card) != cards.end()) return {{}, "duplicate card \"" + word + "\""};
    cards.push_back(*card);
  }
  if (cards.size() < 3 || cards.size() > kHandSlots) {
    return {{}, "a hand holds 3 to 11 cards, this line has " + std::to_string(cards.size())};
  }
  for (size_t i = 0; i < cards.size(); ++i) static_cast<PlacedCard&>(parsed.hand.slots[i]) = PlacedCard::Of(cards[i]);
  parsed.hand.count = static_cast<int>(cards.size());
  return parsed;
}

template <typename Cards>
std::string Join(const Cards& cards, auto text_of) {
  std::string text;
  for (const auto& card : cards) {
    if (!text.empty()) text += ' ';
    text += text_of(card);
  }
  return text;
}

}  // namespace

int RunAnalyse(std::istream& in, std::ostream& out, std::ostream& errors, long repeat) {
  int status = 0;
  long line_number = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    ParsedLine parsed = ParseHand(line);
    if (!parsed.error.empty()) {
      errors << "line " << line_number << ": " << parsed.error << '\n';
      status = 1;
      continue;
    }
    Hand hand;
    LayoffLists layoffs;
    for (long i = 0; i < repeat; ++i) {
      hand = parsed.hand;
      AnalyseHand(hand, layoffs);
    }
    const LayoffLists after_analysis = layoffs;
    std::string least_without = "-";
    if (parsed.hand.count == kHandSlots) {
      int least = 110;
      for (int slot = 1; slot <= kHandSlots; ++slot) least = std::min(least, DeadwoodWithout(hand, slot, layoffs));
      least_without = std::to_string(least);
    }
    const auto slot_text = [](const HandSlot& slot) { return ToAscii(slot.code) + (slot.meld ? "*" : ""); };
    out << Deadwood(hand) << '\t' << Join(hand.slots, slot_text) << '\t' << Join(after_analysis.extends, ToAscii)
        << '\t' << Join(after_analysis.extends_by_two, ToAscii) << '\t' << least_without << '\n';
  }
  return status;
}

}  // namespace brisknot::tools
