/*
 * Maps the level chosen in the options to the one the engine plays, and an engine level to its
 * message.
 */
#include "shell/matches/computer_level.h"

namespace brisknot::shell {

engine::PlayerLevel PlayedLevel(settings::ComputerLevel chosen, bool rated) {
  // A rated match ignores the chosen level.
  if (rated) return engine::PlayerLevel::Standard;
  switch (chosen) {
    case settings::ComputerLevel::kBeginner:
      return engine::PlayerLevel::Beginner;
    case settings::ComputerLevel::kExpert:
      return engine::PlayerLevel::Expert;
    case settings::ComputerLevel::kStandard:
      // Standard leaves the switch, so it shares the return below with any value outside the
      // listed cases.
      break;
  }
  return engine::PlayerLevel::Standard;
}

words::MessageId LevelWord(engine::PlayerLevel level) {
  switch (level) {
    case engine::PlayerLevel::Beginner:
      return words::MessageId::LevelBeginner;
    case engine::PlayerLevel::Expert:
      return words::MessageId::LevelExpert;
    case engine::PlayerLevel::Standard:
      break;
  }
  // Standard, and any level not listed above, is named as Standard.
  return words::MessageId::LevelStandard;
}

}  // namespace brisknot::shell
