#include "dialogs/dialog_parts/dialog_animation.h"

#include <QBuffer>
#include <QImageReader>

#include "resources/runtime/library_search.h"

namespace brisknot::dialogs {

DialogAnimation::DialogAnimation(const std::optional<QByteArray>& gif, AnimationPlay play, QWidget* parent)
    : QLabel(parent), play_(play) {
  if (!gif) return;
  if (!play_.animated) {
    ShowStill(*gif);
    return;
  }
  auto* buffer = new QBuffer(this);
  buffer->setData(*gif);
  movie_ = new QMovie(buffer, QByteArray(), this);
  if (!movie_->isValid()) {
    delete movie_;
    movie_ = nullptr;
    return;
  }
  setMovie(movie_);
  if (play_.stopFrame > 0) {
    connect(movie_, &QMovie::frameChanged, this, [this](int frame) {
      if (frame + 1 == play_.stopFrame) movie_->setPaused(true);
    });
  }
  movie_->start();
}

// A GIF is read frame after frame: the still frame is the last of those read.
void DialogAnimation::ShowStill(const QByteArray& gif) {
  QBuffer buffer;
  buffer.setData(gif);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QImage still;
  while (still_ < play_.stillFrame && reader.canRead()) {
    const QImage next = reader.read();
    if (next.isNull()) break;
    still = next;
    ++still_;
  }
  setPixmap(QPixmap::fromImage(still));
}

int DialogAnimation::frame() const { return movie_ ? movie_->currentFrameNumber() + 1 : still_; }

std::optional<QByteArray> DialogGif(const QString& name, bool fromLibrary, const resources::ResourceSources& sources) {
  if (!fromLibrary) return sources.builtIn->Data(name);
  const auto library = resources::OpenLibrary(resources::AddOnLibrary::kCGraph1, sources.libraryFolders);
  return library ? library->Data(name) : std::nullopt;
}

}  // namespace brisknot::dialogs
