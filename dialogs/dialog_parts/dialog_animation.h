#pragma once

// The small animated pictures of the club's dialogs (results, emblems,
// counters): a GIF played once and held, looped, or standing on one frame.

#include <QByteArray>
#include <QLabel>
#include <QMovie>
#include <QString>

#include <optional>

#include "resources/runtime/resource_sources.h"

namespace brisknot::dialogs {

// Frames count from 1.
struct AnimationPlay {
  bool animated = true;  // the player's "animated pictures" setting
  int stopFrame = 0;     // held here once reached; 0 loops
  int stillFrame = 1;    // shown alone when not animated
};

class DialogAnimation : public QLabel {
 public:
  // Without `gif` (a picture the game lacks) the place stays empty.
  DialogAnimation(const std::optional<QByteArray>& gif, AnimationPlay play, QWidget* parent);

  // The frame in view, from 1; 0 when there is no animation.
  int frame() const;
  bool running() const { return movie_ && movie_->state() == QMovie::Running; }

 private:
  void ShowStill(const QByteArray& gif);

  QMovie* movie_ = nullptr;
  int still_ = 0;  // the frame shown alone
  AnimationPlay play_;
};

// A dialog's GIF by name: from the graphics library, or from the program's
// own pictures when `fromLibrary` is false.
std::optional<QByteArray> DialogGif(const QString& name, bool fromLibrary, const resources::ResourceSources& sources);

}  // namespace brisknot::dialogs
