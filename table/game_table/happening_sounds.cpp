#include "table/game_table/happening_sounds.h"

namespace brisknot::table {

using engine::Happening;

std::string_view HappeningSound(Happening happening) {
  switch (happening) {
    case Happening::Dealt:
      return "WTasoKo";
    case Happening::CardSelected:
      return "SDing00";
    case Happening::CardDeselected:
      return "SDing0N";
    case Happening::CardTaken:
    case Happening::CardDiscarded:
      return "WHodsDo";
    case Happening::MeldsGrew:
      return "SPoziti";
    case Happening::KnockPossible:
      return "SGGetKn";
    case Happening::Knocked:
      return "SGKnock";
    case Happening::WrongMove:
      return "WWrongs";
    case Happening::DeadDeal:
      return "WNichya";
    case Happening::GinScored:
      return "WPlMore";
    case Happening::OpponentScored:
      return "WKoBadX";
    case Happening::LocalScored:
      return "WKoGutX";
    case Happening::MatchLost:
      return "WKoBads";
    case Happening::MatchWon:
      break;
  }
  return "WKoGood";
}

bool HeardToTheEnd(Happening happening) {
  return happening == Happening::CardTaken || happening == Happening::CardDiscarded ||
         happening == Happening::GinScored;
}

}  // namespace brisknot::table
