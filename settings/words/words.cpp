/*
 * Looks up interface texts in the compiled message table by id and language, and keeps the
 * process-wide current language that the single-argument overloads use. Ids and languages outside
 * the table fall back to index 0, and records marked russianOnly always return their Russian text.
 * WithDisplayLineBreaks converts the stored LF-CR breaks into single LFs.
 */
#include "settings/words/words.h"

#include "settings/words/message_record.h"

namespace brisknot::words {
namespace {

Language currentLanguage = Language::English;

const detail::MessageRecord& RecordOf(MessageId id) {
  const auto index = static_cast<std::size_t>(id);
  // An id past the table reads record 0 instead of memory beyond kMessages.
  return detail::kMessages[index < kMessageCount ? index : 0];
}

}  // namespace

Language CurrentLanguage() { return currentLanguage; }

void SetCurrentLanguage(Language language) {
  // A value from outside the list would index past the texts; keep the old one.
  if (LanguageFromIndex(static_cast<int>(language))) currentLanguage = language;
}

std::string_view Word(MessageId id, Language language) {
  const detail::MessageRecord& record = RecordOf(id);
  // A russianOnly record ignores the requested language, even one outside the list.
  if (record.russianOnly) return record.texts[static_cast<std::size_t>(Language::Russian)];
  const auto index = static_cast<std::size_t>(language);
  // A language past the table falls back to index 0; with value 200, for example, the result is
  // record.texts[0].
  return record.texts[index < kLanguageCount ? index : 0];
}

std::string_view Word(MessageId id) { return Word(id, currentLanguage); }

std::string_view ClubTableHeader(int variant, Language language) {
  // Only variant 2 picks the rating header; every other int, including 0 and negatives, picks the
  // score header.
  return Word(variant == 2 ? MessageId::ClubHeaderRating : MessageId::ClubHeaderScore, language);
}

std::string_view ClubTableHeader(int variant) { return ClubTableHeader(variant, currentLanguage); }

std::string_view MessageName(MessageId id) { return RecordOf(id).id; }

std::string WithDisplayLineBreaks(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    shown += text[i];
    // Skips the CR of an LF CR pair, so "a\n\rb" becomes "a\nb"; a CR without an LF in front of it
    // is copied unchanged.
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\r') ++i;
  }
  return shown;
}

}  // namespace brisknot::words
