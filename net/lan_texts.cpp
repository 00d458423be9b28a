/*
 * Builds the error box and waiting dialog texts from the current language's words.
 */
#include "lan_texts.h"

#include "settings/words/words.h"

namespace brisknot::net {

using words::MessageId;
using words::Word;

std::string InterruptedGameText(engine::LanRole noticed_by) {
  // A host that notices names the client; a client names the server.
  const MessageId other_side = noticed_by == engine::LanRole::Client ? MessageId::Server : MessageId::Client;
  std::string text(Word(other_side));
  text += ' ';
  text += Word(MessageId::HasInterruptedGame);
  text += '\n';
  text += Word(MessageId::PressOkForMainMenu);
  return text;
}

std::string NoAccessibleGamesText() { return std::string(Word(MessageId::NoAccessibleGames)); }

}  // namespace brisknot::net
