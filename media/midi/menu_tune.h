#pragma once

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

namespace brisknot::midi {

class FluidTunePlayer;

// The tune of the menus: written once to the temporary folder, played from
// there, and started again each second it has stopped while it is wanted
// (the music switch is on and the start picture or the menu shows).
class MenuTune : public QObject {
  Q_OBJECT

 public:
  // How the tune is played; FluidSynth in the program, a stand-in in tests.
  struct Player {
    std::function<bool(const std::filesystem::path& file)> play;
    std::function<void()> stop;
    std::function<bool()> isPlaying;
  };

  MenuTune(Player player, std::filesystem::path file, QObject* parent = nullptr);
  ~MenuTune() override;

  // Writes the tune unless its file is there; false (and the tune stays
  // silent) when it cannot be written: the caller shows its error box.
  bool Prepare(const std::string& midi);
  // Saving the settings removes the file; the next start writes it anew.
  void RemoveFile();

  // Plays from the start when the file is there; does nothing while it plays.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // Asked each second while the tune is stopped: whether to start it again.
  void LoopWhile(std::function<bool()> wanted);

 private:
  Player player_;
  const std::filesystem::path file_;
  bool ready_ = false;
  std::function<bool()> wanted_;
  QTimer loop_;
};

// The program's player: FluidSynth with the General MIDI soundfont. The
// returned player holds the synthesizer.
MenuTune::Player FluidSynthPlayer(std::shared_ptr<FluidTunePlayer> fluid);
std::filesystem::path DefaultSoundfont();

}  // namespace brisknot::midi
