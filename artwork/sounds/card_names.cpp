/*
 * Builds the spoken name of every card in ten languages from fixed word tables. Each language
 * entry holds a pattern with "{rank}" and "{suit}" placeholders, thirteen rank words from two to
 * ace, and four suits in diamonds, hearts, clubs, spades order, each with up to three forms.
 * SpokenCardName finds the entry by clip suffix, takes the suit form the rank asks for and fills
 * the pattern. VoiceLanguages lists the languages in table order, and VoiceClipName reorders the
 * suit before building the resource name.
 */
#include "artwork/sounds/card_names.h"

#include "resources/names/card_names.h"

namespace brisknot::sounds {
namespace {

// Words of one language. A rank may need a matching form of the suit word
// (Czech adjectives agree with the rank's gender), so suits have up to three
// forms and every rank names the form it takes.
struct Rank {
  std::string_view word;
  // Index into the suit's forms; it defaults to 0, so languages that give one word per suit always
  // use that word and leave the other two forms empty.
  int suitForm = 0;
};
struct LanguageWords {
  VoiceLanguage language;
  std::string_view pattern;  // "{rank}" and "{suit}" are replaced
  std::array<Rank, 13> ranks;
  std::array<std::array<std::string_view, 3>, 4> suits;
};

// These are positions in a suit's forms array, which is why the Czech suits list the feminine,
// masculine and neuter words in that order.
constexpr int kFeminine = 0, kMasculine = 1, kNeuter = 2;

// clang-format off
constexpr std::array<LanguageWords, 10> kLanguages = {{
    {{"Eng", "en"}, "{rank} of {suit}",
     {{{"Two"}, {"Three"}, {"Four"}, {"Five"}, {"Six"}, {"Seven"}, {"Eight"}, {"Nine"}, {"Ten"},
       {"Jack"}, {"Queen"}, {"King"}, {"Ace"}}},
     {{{"diamonds"}, {"hearts"}, {"clubs"}, {"spades"}}}},
    {{"Rus", "ru"}, "{rank} {suit}",
     {{{"Двойка"}, {"Тройка"}, {"Четвёрка"}, {"Пятёрка"}, {"Шестёрка"}, {"Семёрка"}, {"Восьмёрка"}, {"Девятка"},
       {"Десятка"}, {"Валет"}, {"Дама"}, {"Король"}, {"Туз"}}},
     {{{"бубен"}, {"червей"}, {"треф"}, {"пик"}}}},
    {{"Deu", "de"}, "{suit} {rank}",
     {{{"Zwei"}, {"Drei"}, {"Vier"}, {"Fünf"}, {"Sechs"}, {"Sieben"}, {"Acht"}, {"Neun"}, {"Zehn"},
       {"Bube"}, {"Dame"}, {"König"}, {"Ass"}}},
     {{{"Karo"}, {"Herz"}, {"Kreuz"}, {"Pik"}}}},
    {{"Fra", "fr"}, "{rank} de {suit}",
     {{{"Deux"}, {"Trois"}, {"Quatre"}, {"Cinq"}, {"Six"}, {"Sept"}, {"Huit"}, {"Neuf"}, {"Dix"},
       {"Valet"}, {"Dame"}, {"Roi"}, {"As"}}},
     {{{"carreau"}, {"cœur"}, {"trèfle"}, {"pique"}}}},
    {{"Spa", "es"}, "{rank} de {suit}",
     {{{"Dos"}, {"Tres"}, {"Cuatro"}, {"Cinco"}, {"Seis"}, {"Siete"}, {"Ocho"}, {"Nueve"}, {"Diez"},
       {"Jota"}, {"Reina"}, {"Rey"}, {"As"}}},
     {{{"diamantes"}, {"corazones"}, {"tréboles"}, {"picas"}}}},
    // The plain Mandarin voice reads Chinese characters through English
    // rules; the pinyin voice reads them properly.
    {{"Chi", "cmn-latn-pinyin"}, "{suit}{rank}",
     {{{"二"}, {"三"}, {"四"}, {"五"}, {"六"}, {"七"}, {"八"}, {"九"}, {"十"},
       {"杰克"}, {"皇后"}, {"国王"}, {"爱司"}}},
     {{{"方块"}, {"红桃"}, {"梅花"}, {"黑桃"}}}},
    {{"Ita", "it"}, "{rank} di {suit}",
     {{{"Due"}, {"Tre"}, {"Quattro"}, {"Cinque"}, {"Sei"}, {"Sette"}, {"Otto"}, {"Nove"}, {"Dieci"},
       {"Fante"}, {"Donna"}, {"Re"}, {"Asso"}}},
     {{{"quadri"}, {"cuori"}, {"fiori"}, {"picche"}}}},
    {{"Cze", "cs"}, "{suit} {rank}",
     {{{"dvojka", kFeminine}, {"trojka", kFeminine}, {"čtyřka", kFeminine}, {"pětka", kFeminine},
       {"šestka", kFeminine}, {"sedmička", kFeminine}, {"osmička", kFeminine}, {"devítka", kFeminine},
       {"desítka", kFeminine}, {"kluk", kMasculine}, {"dáma", kFeminine}, {"král", kMasculine}, {"eso", kNeuter}}},
     {{{"Kárová", "Kárový", "Kárové"}, {"Srdcová", "Srdcový", "Srdcové"},
       {"Křížová", "Křížový", "Křížové"}, {"Piková", "Pikový", "Pikové"}}}},
    {{"Jap", "ja"}, "{suit}の{rank}",
     {{{"に"}, {"さん"}, {"よん"}, {"ご"}, {"ろく"}, {"なな"}, {"はち"}, {"きゅう"}, {"じゅう"},
       {"ジャック"}, {"クイーン"}, {"キング"}, {"エース"}}},
     {{{"ダイヤ"}, {"ハート"}, {"クラブ"}, {"スペード"}}}},
    {{"Kor", "ko"}, "{suit} {rank}",
     {{{"이"}, {"삼"}, {"사"}, {"오"}, {"육"}, {"칠"}, {"팔"}, {"구"}, {"십"},
       {"잭"}, {"퀸"}, {"킹"}, {"에이스"}}},
     {{{"다이아몬드"}, {"하트"}, {"클로버"}, {"스페이드"}}}},
}};
// clang-format on

void Replace(std::string& text, std::string_view placeholder, std::string_view word) {
  // Only the first occurrence is replaced, and the placeholder must be present; every pattern in
  // the table holds each placeholder exactly once.
  text.replace(text.find(placeholder), placeholder.size(), word);
}

}  // namespace

std::span<const VoiceLanguage> VoiceLanguages() {
  // Built once on the first call, in kLanguages order, so the returned span stays valid for the
  // whole program and its index i matches table entry i.
  static const std::array<VoiceLanguage, 10> kVoiceLanguages = [] {
    std::array<VoiceLanguage, 10> languages;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) languages[i] = kLanguages[i].language;
    return languages;
  }();
  return kVoiceLanguages;
}

std::string VoiceClipName(int suit, int rank, std::string_view suffix) {
  // The picture names count suits from hearts, we from diamonds.
  constexpr std::array<int, 4> kNamedSuit = {1, 0, 2, 3};
  return resources::VoiceClipName(kNamedSuit.at(static_cast<std::size_t>(suit)), rank, suffix);
}

std::string SpokenCardName(int suit, int rank, std::string_view suffix) {
  for (const LanguageWords& words : kLanguages) {
    // The first entry with a matching suffix wins; if no entry matches, the loop ends and an empty
    // string is returned.
    if (words.language.suffix != suffix) continue;
    const Rank& r = words.ranks.at(static_cast<std::size_t>(rank));
    const auto& suitForms = words.suits.at(static_cast<std::size_t>(suit));
    // Example: Czech, suit 3 (spades), rank 11 (king, kMasculine) selects "Pikový", and the
    // pattern "{suit} {rank}" gives "Pikový král"; rank 10 (queen, feminine) gives "Piková dáma".
    const std::string_view suitWord = suitForms[static_cast<std::size_t>(r.suitForm)];
    std::string text(words.pattern);
    Replace(text, "{rank}", r.word);
    Replace(text, "{suit}", suitWord);
    return text;
  }
  return {};
}

}  // namespace brisknot::sounds
