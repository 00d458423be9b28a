/*
 * Holds the fixed entry tables behind the options lists, and the mappings between a list position
 * and the settings values it stands for. Lists are returned as spans over static arrays, so they
 * live for the whole program. Several helpers map both ways between a choice and the settings,
 * such as the window designs and the font roles, and each assumes the order of a matching table.
 */
#include "dialogs/options_dialog/option_entries.h"

#include <array>

namespace brisknot::options {

using words::Language;
using words::MessageId;

// Each deck face is paired with a language; the count of 48 is checked at compile time.
std::span<const FaceEntry> FaceEntries() {
  static constexpr Language E = Language::English;
  static constexpr FaceEntry kEntries[] = {
      {MessageId::Classical1, E},         {MessageId::Medieval1, E},
      {MessageId::Modern, E},             {MessageId::AncientEgypt, E},
      {MessageId::Baronesse, E},          {MessageId::Celtic, E},
      {MessageId::Corona, E},             {MessageId::Crown, E},
      {MessageId::EnglishPattern, E},     {MessageId::Frankfurt, E},
      {MessageId::HistoricalCostumes, E}, {MessageId::NativeAmericans, E},
      {MessageId::OldGardenRoses, E},     {MessageId::Parrots, E},
      {MessageId::Royal, E},              {MessageId::Shakespeare, E},
      {MessageId::BigBen, E},             {MessageId::FourReigns, E},
      {MessageId::LargePrintLondon, E},   {MessageId::Classical2, E},
      {MessageId::Hearts, E},             {MessageId::Seasons, E},
      {MessageId::RhineStyle, E},         {MessageId::Medieval2, E},
      {MessageId::Doods, E},              {MessageId::Playboy, E},
      {MessageId::Epic, E},               {MessageId::Ussr, E},
      {MessageId::Plastic, E},            {MessageId::SkatGermanSuits, Language::German},
      {MessageId::SkatTournamentSuits, Language::German},
      {MessageId::SkatFrenchSuits, Language::German},
      {MessageId::WhitePalekh, Language::Russian},
      {MessageId::Diana, Language::Russian},
      {MessageId::Princely, Language::Russian},
      {MessageId::ForSolitaires, Language::Russian},
      {MessageId::Satin, Language::Russian},
      {MessageId::Slavic, Language::Russian},
      {MessageId::Maya, Language::Russian},
      {MessageId::Bast, Language::Russian},
      {MessageId::FrenchDeck, Language::French},
      {MessageId::Spanish1, Language::Spanish},
      {MessageId::Spanish2, Language::Spanish},
      {MessageId::Spanish3, Language::Spanish},
      {MessageId::Spanish4, Language::Spanish},
      {MessageId::ChineseDeck, Language::Chinese},
      {MessageId::ItalianDeck, Language::Italian},
      {MessageId::CzechDeck, Language::Czech},
  };
  static_assert(std::size(kEntries) == 48);
  return kEntries;
}

std::span<const MessageId> BackEntries() {
  static constexpr MessageId kEntries[] = {
      MessageId::Classical1, MessageId::Medieval1, MessageId::Medieval2, MessageId::Carpet, MessageId::Cross,
      MessageId::Chess,      MessageId::Diamond,   MessageId::Knightly,  MessageId::Animals, MessageId::Flowers,
      MessageId::Places,     MessageId::Other,     MessageId::RussianBacks,
  };
  return kEntries;
}

// Back numbers 8 to 11 inclusive are random collections.
bool IsRandomBackCollection(int back) { return back >= 8 && back <= 11; }

// A random collection always gets kRandom with the flags false, true, whatever sameBackAlways
// says. Any other back gets flags true, false and a mode chosen by sameBackAlways; for example,
// back 3 with true gives kAlwaysOne.
ModificationState ModificationFor(int back, bool sameBackAlways) {
  if (IsRandomBackCollection(back)) return {BackModification::kRandom, false, true};
  return {sameBackAlways ? BackModification::kAlwaysOne : BackModification::kChangeDecks, true, false};
}

std::span<const MessageId> BackgroundDesignEntries() {
  static constexpr MessageId kEntries[] = {MessageId::Sun,    MessageId::Felt,   MessageId::Gradient, MessageId::Cloth,
                                           MessageId::Carpet, MessageId::Tree,   MessageId::Casino,   MessageId::Pattern,
                                           MessageId::Silk,   MessageId::Ornament};
  return kEntries;
}

std::span<const MessageId> BackgroundColourEntries() {
  static constexpr MessageId kEntries[] = {MessageId::Green,     MessageId::Red,      MessageId::Orange, MessageId::Yellow,
                                           MessageId::LightBlue, MessageId::DarkBlue, MessageId::Violet};
  return kEntries;
}

// Sizes run from 1 to 5: 1 small, 2 full screen, 3 and 4 average, 5 large. Values outside that
// range are not checked.
MessageId WindowSizeCaption(int windowSize) {
  static constexpr MessageId kCaptions[] = {MessageId::SmallWindow, MessageId::FullScreen, MessageId::AverageWindow1,
                                            MessageId::AverageWindow2, MessageId::LargeWindow};
  return kCaptions[windowSize - 1];
}

std::span<const MessageId> AuxiliaryDesignEntries() {
  static constexpr MessageId kEntries[] = {MessageId::GrayAristocratic, MessageId::GrayConcise,
                                           MessageId::GrayWithRedRibbons, MessageId::Purple};
  return kEntries;
}

std::span<const AuxiliaryDesign> AuxiliaryDesigns() {
  // In the order of the entries.
  static constexpr AuxiliaryDesign kDesigns[] = {{false, 2}, {false, 1}, {false, 3}, {true, 2}};
  return kDesigns;
}

// A decorated setting maps to position 3. Otherwise the first of the three plain designs with the
// stored header style wins, so style 3 gives position 2. An unmatched style gives 0.
int AuxiliaryDesignPosition(const settings::Settings& settings) {
  if (settings.decoratedWindowDesign) return 3;
  const auto designs = AuxiliaryDesigns();
  for (int i = 0; i < 3; ++i) {
    if (designs[i].headerStyle == settings.dialogHeaderStyle) return i;
  }
  return 0;
}

namespace {

// A template so that one body serves both the const and the non-const FontOfRole. Roles are 0
// decorative, 1 serif, 2 first special and 3 second special. at() throws std::out_of_range for any
// other role.
template <typename S>
auto& RoleFont(S& settings, int role) {
  const std::array fonts{&settings.decorativeFont, &settings.serifFont, &settings.firstSpecialFont,
                         &settings.secondSpecialFont};
  return *fonts.at(role);
}

}  // namespace

settings::FontSetting& FontOfRole(settings::Settings& settings, int role) { return RoleFont(settings, role); }
const settings::FontSetting& FontOfRole(const settings::Settings& settings, int role) {
  return RoleFont(settings, role);
}

}  // namespace brisknot::options
