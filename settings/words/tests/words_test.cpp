/*
 * Tests for the words module: each message has a non-empty text in every language, chosen rows
 * match their stored texts exactly, and the stored texts follow the module's conventions. Those
 * conventions are LF-then-CR line breaks, the grave accent in place of the apostrophe in English,
 * and club headers that fill a fixed number of display columns. Tests that change the process-wide
 * current language use the CurrentLanguageGuard fixture, so English is set again both before and
 * after each of them.
 */
#include "settings/words/words.h"

#include <gtest/gtest.h>

namespace brisknot::words {
namespace {

using L = Language;

// Resets the global current language on both sides of a test, so a test that switches it cannot
// change what Word(id) returns in later tests.
class CurrentLanguageGuard : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentLanguage(L::English); }
  void TearDown() override { SetCurrentLanguage(L::English); }
};

// Walks every id by casting each index from 0 to kMessageCount - 1, and every entry of
// AllLanguages(); a failure prints the message's name and the language code.
TEST(WordsTest, EveryMessageHasTenTextsNoneEmpty) {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    const auto id = static_cast<MessageId>(i);
    for (const LanguageInfo& language : AllLanguages()) {
      EXPECT_FALSE(Word(id, language.language).empty()) << MessageName(id) << " " << language.code;
    }
  }
}

// texts[i] is the expected text for the language whose enum value is i, because the loop below
// casts the index straight to Language.
struct SpotCheck {
  MessageId id;
  std::array<std::string_view, kLanguageCount> texts;
};

// The rows that are given in all ten languages must be stored exactly so.
TEST(WordsTest, RowsGivenInAllLanguagesAreExact) {
  const SpotCheck checks[] = {
      {MessageId::Options,
       {"Options", "Опции", "Optionen", "Options", "Opciones", "選項", "Opzioni", "Možnosti", "オプション", "옵션"}},
      {MessageId::ExitToMenu,
       {"Exit to menu", "Выход в меню", "Zurück ins Menü", "Quitter le menu", "Salir al menú", "退出菜單",
        "Esci dal menu", "Návrat do menu", "メニューに戻る", "메뉴로 나가기"}},
      {MessageId::CannotSaveOptions,
       {"Can`t save options!", "Не могу сохранить опции!", "Optionen kann nicht gespeichert werden!",
        "Impossible d`enregistrer les options!", "¡No se pueden guardar opciones!", "無法保存選項！",
        "Impossibile salvare le opzioni!", "Možnosti nelze uložit!", "オプションを保存できません！",
        "옵션을 저장할 수 없습니다!"}},
      {MessageId::CannotFindFile,
       {"Can`t find the file", "Не могу найти файл", "Kann nicht finden Datei", "Impossible de trouver le fichier",
        "No puedo encontrar el archivo", "找不到文件", "Non riesco a trovare il file", "Soubor nelze najít",
        "ファイルが見つかりません", "파일을 찾을 수 없습니다"}},
      {MessageId::CreatingGif,
       {"Creating a GIF...", "Создаю GIF...", "Erstellen eines GIF...", "Créer un GIF...", "Creando un GIF...",
        "正在創建 GIF...", "Fare una GIF...", "Vytváření GIF...", "GIF を作成しています...", "GIF 생성 중..."}},
  };
  for (const SpotCheck& check : checks) {
    // The index runs over every enum value in order, so a row whose texts are in the wrong order
    // fails at the first language that differs.
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
      EXPECT_EQ(Word(check.id, static_cast<L>(i)), check.texts[i]) << MessageName(check.id) << " " << i;
    }
  }
}

// Only English and Russian are pinned for these messages; the other languages are covered only by
// the non-empty check.
TEST(WordsTest, GivenEnglishAndRussianTextsAreExact) {
  struct Pair {
    MessageId id;
    std::string_view english, russian;
  };
  const Pair pairs[] = {
      {MessageId::NewPlayer, "New Player", "Новый Игрок"},
      {MessageId::LeaveToMainMenuQuestion, "Do you want to go back to the main menu?", "Вы хотите выйти в главное меню?"},
      {MessageId::AllDataWillBeLost, "All data of this game will be lost!", "Все данные при этом будут утеряны!"},
      {MessageId::CompletionOfGame, "The completion of the game", "Окончание игры"},
      {MessageId::Congratulations, "CONGRATULATIONS!!!", "ПОЗДРАВЛЯЕМ!!!"},
      {MessageId::Result, "Result: ", "Результат: "},
      {MessageId::Place, "Place: ", "Место: "},
      {MessageId::DeadHeat, "Dead heat...", "Ничья..."},
      {MessageId::Game, "Game", "Кон"},
      {MessageId::SumUpGame, "Sum up the game", "Подвести итог кона"},
      {MessageId::YourScore, "Your score:", "Ваш счёт:"},
      {MessageId::DiskWriteError, "Error of disk writing!", "Ошибка записи на диск!"},
      {MessageId::CannotCreateMusicFile, "Can`t create music file!", "Не могу создать музыкальный файл!"},
      {MessageId::ReadingRadioList, "Reading the list of radio stations", "Чтение списка радиостанций"},
      {MessageId::QelInternetRadio, "Qel Internet-Radio", "Qel Интернет-Радио"},
      {MessageId::HistoryOfGames, "History of games", "История игр"},
      {MessageId::InformationAboutGame, "Information about game", "Информация об игре"},
      {MessageId::TimeUpPlayer, "Player", "У игрока"},
      {MessageId::CannotFindPrefix, "Can`t find ", "Не могу найти "},
  };
  for (const Pair& pair : pairs) {
    EXPECT_EQ(Word(pair.id, L::English), pair.english) << MessageName(pair.id);
    EXPECT_EQ(Word(pair.id, L::Russian), pair.russian) << MessageName(pair.id);
  }
}

// Columns count in fixed-pitch cells; East Asian wide characters take two.
int DisplayColumns(std::string_view utf8) {
  // Counts display cells rather than bytes, so headers padded with wide characters and headers
  // padded with plain ones can be compared against the same width.
  int columns = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, otherwise four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead keeps only its low payload bits; for length 3 the mask is 0xFF >> 4 = 0x0F, so a
    // lead of 0xEC contributes 0x0C.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    // Each continuation byte adds 6 more bits, so a three-byte sequence shifts the lead's bits
    // left by 12 in all.
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    // Only code points in these ranges count two cells; Cyrillic and accented Latin lie below
    // 0x1100 and count one.
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFF00 && code <= 0xFF60);
    columns += wide ? 2 : 1;
    i += length;
  }
  return columns;
}

// English and Russian are pinned character for character; every language, in both variants, must
// come to exactly 39 display columns.
TEST(WordsTest, ClubHeaderVariantsArePaddedAsShown) {
  EXPECT_EQ(ClubTableHeader(1, L::English), " The members of club    Games    Score ");
  EXPECT_EQ(ClubTableHeader(1, L::Russian), "     Члены клуба         Коны    Счёт  ");
  EXPECT_EQ(ClubTableHeader(2, L::English), " The members of club    Games   Rating ");
  EXPECT_EQ(ClubTableHeader(2, L::Russian), "     Члены клуба         Коны  Рейтинг ");
  for (const LanguageInfo& language : AllLanguages()) {
    for (int variant : {1, 2}) {
      EXPECT_EQ(DisplayColumns(ClubTableHeader(variant, language.language)), 39) << language.code << " " << variant;
    }
  }
}

TEST(WordsTest, ClubHeaderVariantOutsideTheTwoGivesTheScoreHeader) {
  // 0, 3 and -1 all fall back to the score header; the check against variant 2 shows that the
  // fallback is not simply a copy of whichever header is returned for every variant.
  for (int variant : {0, 3, -1}) EXPECT_EQ(ClubTableHeader(variant, L::German), ClubTableHeader(1, L::German));
  EXPECT_NE(ClubTableHeader(2, L::German), ClubTableHeader(1, L::German));
}

// Two texts are pinned with their break, then the scan checks every text: each LF must be followed
// directly by CR, and each CR must come directly after an LF.
TEST(WordsTest, LineBreaksAreLineFeedThenCarriageReturn) {
  EXPECT_EQ(Word(MessageId::NameChangedNewName, L::English),
            "Your name and/or the password were successfully changed!\n\rNew name: ");
  EXPECT_EQ(Word(MessageId::FontWarning, L::English),
            "Attention!\n\rChange these settings only if fonts are shown incorrectly!");
  // Every break of every text keeps the stored pair: no lone LF, no lone CR.
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    for (std::size_t lang = 0; lang < kLanguageCount; ++lang) {
      const std::string_view text = Word(static_cast<MessageId>(i), static_cast<L>(lang));
      for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\n') {
          EXPECT_TRUE(k + 1 < text.size() && text[k + 1] == '\r') << MessageName(static_cast<MessageId>(i));
        }
        if (text[k] == '\r') {
          EXPECT_TRUE(k > 0 && text[k - 1] == '\n') << MessageName(static_cast<MessageId>(i));
        }
      }
    }
  }
}

// Searches each English text for a straight apostrophe; none may contain one.
TEST(WordsTest, EnglishTextsWriteTheApostropheAsGraveAccent) {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    EXPECT_EQ(Word(static_cast<MessageId>(i), L::English).find('\''), std::string_view::npos)
        << MessageName(static_cast<MessageId>(i));
  }
}

// These three title messages return the same text whatever language is asked for.
TEST(WordsTest, RussianPositionTitlesReadTheSameInEveryLanguage) {
  const std::pair<MessageId, std::string_view> titles[] = {
      {MessageId::LocalGamesWithPcTitle, "WINDOWS. LOCAL GAMES WITH PC"},
      {MessageId::NetGamesTitle, "WINDOWS. NET GAMES"},
      {MessageId::OnlineTournamentTitle, "WINDOWS. ONLINE TOURNAMENT"},
  };
  for (const auto& [id, title] : titles) {
    for (const LanguageInfo& language : AllLanguages()) EXPECT_EQ(Word(id, language.language), title);
  }
}

// Word(id) and ClubTableHeader(variant) without a language follow SetCurrentLanguage; after the
// switch, header variant 2 equals the Japanese rating header.
TEST_F(CurrentLanguageGuard, LookupFollowsTheCurrentLanguage) {
  EXPECT_EQ(CurrentLanguage(), L::English);
  EXPECT_EQ(Word(MessageId::Options), "Options");
  SetCurrentLanguage(L::Japanese);
  EXPECT_EQ(Word(MessageId::Options), "オプション");
  EXPECT_EQ(ClubTableHeader(2), Word(MessageId::ClubHeaderRating, L::Japanese));
}

// Setting Language value 10 leaves Czech current, and asking Word for value 200 falls back to the
// English text instead of indexing past the table.
TEST_F(CurrentLanguageGuard, ValueOutsideTheListNeitherSticksNorReadsPastTheTable) {
  SetCurrentLanguage(L::Czech);
  SetCurrentLanguage(static_cast<L>(10));
  EXPECT_EQ(CurrentLanguage(), L::Czech);
  EXPECT_EQ(Word(MessageId::Options, static_cast<L>(200)), "Options");
}

TEST(WordsTest, DisplayLineBreaksCollapseTheStoredPair) {
  // The stored pair LF CR becomes one LF; a lone LF and a trailing lone CR pass through unchanged.
  EXPECT_EQ(WithDisplayLineBreaks("a\n\rb\nc\r"), "a\nb\nc\r");
  EXPECT_EQ(WithDisplayLineBreaks(Word(MessageId::HelpNotTranslated, L::English)),
            "Sorry!\nThe help has not been translated into English.");
}

}  // namespace
}  // namespace brisknot::words
