#include "media/midi/menu_tune.h"

#include "media/midi/fluid_tune_player.h"
#include "media/midi/tune_file.h"

namespace brisknot::midi {
namespace {

constexpr int kLoopCheckMs = 1000;

}  // namespace

MenuTune::MenuTune(Player player, std::filesystem::path file, QObject* parent)
    : QObject(parent), player_(std::move(player)), file_(std::move(file)) {
  loop_.setInterval(kLoopCheckMs);
  connect(&loop_, &QTimer::timeout, this, [this] {
    if (wanted_ && wanted_() && !IsPlaying()) Play();
  });
}

MenuTune::~MenuTune() { Stop(); }

bool MenuTune::Prepare(const std::string& midi) {
  ready_ = WriteTuneOnce(file_, midi);
  return ready_;
}

void MenuTune::RemoveFile() { RemoveTuneFile(file_); }

void MenuTune::Play() {
  std::error_code error;
  if (!ready_ || IsPlaying() || !std::filesystem::is_regular_file(file_, error)) return;
  player_.play(file_);
}

void MenuTune::Stop() { player_.stop(); }

bool MenuTune::IsPlaying() const { return player_.isPlaying(); }

void MenuTune::LoopWhile(std::function<bool()> wanted) {
  wanted_ = std::move(wanted);
  loop_.start();
}

MenuTune::Player FluidSynthPlayer(std::shared_ptr<FluidTunePlayer> fluid) {
  return {[fluid](const std::filesystem::path& file) { return fluid->Play(file); }, [fluid] { fluid->Stop(); },
          [fluid] { return fluid->IsPlaying(); }};
}

std::filesystem::path DefaultSoundfont() { return BRISKNOT_SOUNDFONT; }

}  // namespace brisknot::midi
