// Speaks every card's name in the ten languages of the voice library with
// espeak-ng, one process per language, two at a time.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "artwork/sounds/card_names.h"
#include "artwork/sounds/output.h"
#include "artwork/sounds/speech.h"
#include "artwork/sounds/wav.h"

int main(int argc, char** argv) {
  using namespace brisknot::sounds;
  QCoreApplication application(argc, argv);  // QProcess needs it to watch its children
  const auto artFolder = ArtFolderFromArguments(argc, argv);
  // Bad arguments exit with 2, while any later failure exits with 1.
  if (!artFolder) return 2;
  const QTemporaryDir workFolder;
  if (!workFolder.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }

  std::vector<SpeechRequest> requests;
  // One request per language, in VoiceLanguages order, each holding 52 texts in suit-major order,
  // so text index = suit * 13 + rank.
  for (const VoiceLanguage& language : VoiceLanguages()) {
    SpeechRequest request{std::string(language.espeakVoice), {}};
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank < 13; ++rank) request.texts.push_back(SpokenCardName(suit, rank, language.suffix));
    }
    requests.push_back(std::move(request));
  }
  const auto spoken = Speak(requests, workFolder.path().toStdString());

  for (std::size_t i = 0; i < requests.size(); ++i) {
    // Index i matches requests[i] and spoken[i], because the requests were built in this same
    // order.
    const VoiceLanguage& language = VoiceLanguages()[i];
    if (!spoken[i]) {
      std::fprintf(stderr, "espeak-ng (voice %s) could not speak the card names; is it installed?\n",
                   requests[i].voice.c_str());
      return 1;
    }
    for (int card = 0; card < kCardsPerLanguage; ++card) {
      // card / 13 is the suit and card % 13 the rank; card 49 is suit 3 (spades), rank 10 (queen),
      // the same text index used when the request was built.
      const std::string name = VoiceClipName(card / 13, card % 13, language.suffix);
      // The first failed write ends the program with 1 and leaves any clips already written in
      // place.
      if (!WriteArt(*artFolder, "QelCVoice3", name + ".wav", EncodeWav((*spoken[i])[static_cast<std::size_t>(card)]))) {
        return 1;
      }
    }
  }
  return 0;
}
