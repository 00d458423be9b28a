#pragma once

// The interface texts in the user's language. Every text the program shows
// comes from here; callers append numbers and names themselves.

#include <string>
#include <string_view>

#include "settings/words/language.h"
#include "settings/words/message_id.h"

namespace brisknot::words {

// The language every Word(id) lookup uses; English until the settings say otherwise.
Language CurrentLanguage();

// Sets the language without re-labelling anything: for reading the settings at
// start-up. The language list of the options dialog uses ChangeLanguage().
void SetCurrentLanguage(Language language);

// The message in the given or the current language, as UTF-8. The texts are
// compiled in and live for the whole run.
std::string_view Word(MessageId id, Language language);
std::string_view Word(MessageId id);

// The header of the club table in the main menu: variant 1 heads the scores,
// variant 2 the ratings. Any other variant gives variant 1.
std::string_view ClubTableHeader(int variant, Language language);
std::string_view ClubTableHeader(int variant);

// The identifier's name as written in words.tbl, for diagnostics and tests.
std::string_view MessageName(MessageId id);

// Stored texts break lines as LF then CR; a text widget wants a single LF.
std::string WithDisplayLineBreaks(std::string_view text);

}  // namespace brisknot::words
