/*
 * Turns lists of texts into levelled audio clips using the espeak-ng program. Speak builds one
 * SSML utterance per request with long breaks between the texts. Run launches these in batches of
 * `parallel` processes, each writing a WAV file into the work folder, and the decoded signal is
 * then split on silence. When the number of parts differs from the number of texts, that request's
 * texts are spoken one at a time instead. Finish then trims and levels each clip.
 */
#include "artwork/sounds/speech.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/atomic_file.h"
#include "artwork/sounds/wav.h"

namespace brisknot::sounds {
namespace {

// Longer than any pause inside a card's name, so the cut never splits one.
constexpr int kPauseMilliseconds = 700;
constexpr double kCutGapSeconds = 0.45;
constexpr int kWordsPerMinute = 150;  // a little slower than espeak-ng's default: names must be clear
constexpr int kTimeoutMilliseconds = 60000;

// One espeak-ng run writing its WAV to a file (a pipe would need reading
// while several processes run side by side).
struct Utterance {
  std::string voice;
  std::string ssml;
  std::filesystem::path wavFile;
};

std::vector<std::optional<Signal>> Run(const std::vector<Utterance>& utterances, int parallel) {
  std::vector<std::optional<Signal>> results(utterances.size());
  // Each batch is started in full and then waited for in order. `parallel` must be at least 1 for
  // the loop to advance.
  for (std::size_t first = 0; first < utterances.size(); first += static_cast<std::size_t>(parallel)) {
    const std::size_t last = std::min(utterances.size(), first + static_cast<std::size_t>(parallel));
    std::vector<std::unique_ptr<QProcess>> running;
    for (std::size_t i = first; i < last; ++i) {
      auto process = std::make_unique<QProcess>();
      process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      process->start(
          "espeak-ng",
          {"-m", "-s", QString::number(kWordsPerMinute), "-v", QString::fromStdString(utterances[i].voice), "-w",
           QString::fromStdString(utterances[i].wavFile.string()), QString::fromStdString(utterances[i].ssml)});
      running.push_back(std::move(process));
    }
    for (std::size_t i = first; i < last; ++i) {
      QProcess& process = *running[i - first];
      // A timeout, a crash or a nonzero exit code leaves that result empty.
      const bool ran = process.waitForFinished(kTimeoutMilliseconds) && process.exitStatus() == QProcess::NormalExit &&
                       process.exitCode() == 0;
      if (!ran) continue;
      // A WAV file that cannot be read or decoded also leaves the result empty.
      if (const auto bytes = platform::ReadWholeFile(utterances[i].wavFile)) results[i] = DecodeWav(*bytes);
      std::filesystem::remove(utterances[i].wavFile);
    }
  }
  return results;
}

// Escaping keeps characters such as & and < in a card's text from breaking the SSML.
std::string Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped().toStdString(); }

bool Finish(std::vector<Signal>& clips) {
  for (Signal& clip : clips) {
    TrimSilence(clip);
    // A single clip with nothing above the threshold fails the whole request, and
    // NormaliseLoudness is skipped for the clips after it.
    if (clip.samples.empty()) return false;
    NormaliseLoudness(clip);
  }
  return true;
}

}  // namespace

std::string SsmlWithPauses(const std::vector<std::string>& texts) {
  std::string ssml = "<speak>";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Breaks go only between texts, never before the first text or after the last.
    if (i > 0) ssml += "<break time=\"" + std::to_string(kPauseMilliseconds) + "ms\"/>";
    ssml += Escaped(texts[i]);
  }
  return ssml + "</speak>";
}

std::vector<std::optional<std::vector<Signal>>> Speak(const std::vector<SpeechRequest>& requests,
                                                      const std::filesystem::path& workFolder, int parallel) {
  std::vector<Utterance> batches;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    batches.push_back(
        {requests[i].voice, SsmlWithPauses(requests[i].texts), workFolder / ("batch" + std::to_string(i) + ".wav")});
  }
  const std::vector<std::optional<Signal>> spoken = Run(batches, parallel);

  std::vector<std::optional<std::vector<Signal>>> results(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!spoken[i]) continue;
    std::vector<Signal> clips = SplitOnSilence(*spoken[i], kCutGapSeconds);
    if (clips.size() != requests[i].texts.size()) {
      // The pauses did not cut cleanly: speak each text on its own.
      std::fprintf(stderr, "espeak-ng voice %s: %zu parts for %zu texts, speaking them one by one\n",
                   requests[i].voice.c_str(), clips.size(), requests[i].texts.size());
      std::vector<Utterance> singles;
      for (std::size_t t = 0; t < requests[i].texts.size(); ++t) {
        singles.push_back({requests[i].voice, SsmlWithPauses({requests[i].texts[t]}),
                           workFolder / ("single" + std::to_string(t) + ".wav")});
      }
      clips.clear();
      for (auto& single : Run(singles, parallel)) {
        // Stops at the first failed text; the count check below then drops the whole request.
        if (!single) break;
        clips.push_back(std::move(*single));
      }
      if (clips.size() != requests[i].texts.size()) continue;
    }
    if (Finish(clips)) results[i] = std::move(clips);
  }
  return results;
}

}  // namespace brisknot::sounds
