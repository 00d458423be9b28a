#pragma once

// The entries of the options dialog's lists and the rules between them.

#include <span>

#include "settings/inifile/settings.h"
#include "settings/words/language.h"
#include "settings/words/message_id.h"

namespace brisknot::options {

// A card-face set: its name and the flag of the country whose pattern it is.
struct FaceEntry {
  words::MessageId name;
  words::Language flag;
};
// In list order; the setting is the position.
std::span<const FaceEntry> FaceEntries();

// The back designs, positions 0 to 12; 8 to 11 are collections from which a
// back is drawn at random.
std::span<const words::MessageId> BackEntries();
bool IsRandomBackCollection(int back);

// The "Modification" group: which choice is shown and which may be taken.
enum class BackModification { kChangeDecks, kAlwaysOne, kRandom };
struct ModificationState {
  BackModification chosen;
  bool fixedChoicesEnabled;  // "To change decks" and "Always one"
  bool randomEnabled;
};
ModificationState ModificationFor(int back, bool sameBackAlways);

std::span<const words::MessageId> BackgroundDesignEntries();  // setting = position + 1
std::span<const words::MessageId> BackgroundColourEntries();  // setting = position

// The size list's caption of a window size 1 to 5.
words::MessageId WindowSizeCaption(int windowSize);

// The auxiliary window design's list entries, as the two settings keep them.
std::span<const words::MessageId> AuxiliaryDesignEntries();
struct AuxiliaryDesign {
  bool decorated;
  int headerStyle;
};
std::span<const AuxiliaryDesign> AuxiliaryDesigns();
int AuxiliaryDesignPosition(const settings::Settings& settings);

// The four font roles, in list order.
inline constexpr int kFontRoles = 4;
settings::FontSetting& FontOfRole(settings::Settings& settings, int role);
const settings::FontSetting& FontOfRole(const settings::Settings& settings, int role);
inline constexpr int kLeastFontScale = 50;
inline constexpr int kGreatestFontScale = 150;

}  // namespace brisknot::options
