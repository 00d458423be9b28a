#pragma once

#include <QDialog>
#include <QImage>

#include <functional>
#include <string_view>

#include "dialogs/end_game/end_game_scene.h"
#include "ui/window_design/window_design.h"

namespace brisknot::dialogs {

// Plays a sound effect by name.
using PlayEffect = std::function<void(std::string_view)>;

// "The completion of the game": where a completed cycle's score stands, with its
// sound, animation, medal and, for an account cycle, the reward.
class TFormEndGame : public QDialog {
 public:
  TFormEndGame(const CycleOutcome& outcome, const ui::DesignHost& host, PlayEffect play, QWidget* parent = nullptr);

  const EndGameScene& scene() const { return scene_; }
  ui::WindowLook look() const { return look_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QImage Picture(const QString& name) const;
  void DrawResult(QPainter& painter) const;
  // The medal and place, and a reward's coins and number.
  void DrawPlaceAndCoins(QPainter& painter) const;

  const resources::ResourceSources& sources_;
  PlayEffect play_;
  ui::WindowLook look_;
  EndGameScene scene_;
  bool sounded_ = false;
};

}  // namespace brisknot::dialogs
