#include "ui/cursors/game_cursors.h"

#include <QPixmap>

#include "resources/runtime/resource_sources.h"

namespace brisknot::cursors {
namespace {

struct CursorPicture {
  const char* name;
  QPoint hotSpot;
  int frameMs;
  Qt::CursorShape system;
};

// The strips' hot spots and frame times, as the art pipeline draws them.
constexpr CursorPicture kArrow{"CURARROW", {1, 1}, 0, Qt::ArrowCursor};
constexpr CursorPicture kHand{"CURHAND", {11, 1}, 100, Qt::PointingHandCursor};
constexpr CursorPicture kWait{"CURWAIT", {16, 16}, 80, Qt::WaitCursor};
constexpr CursorPicture kEdit{"CUREDIT", {16, 16}, 120, Qt::IBeamCursor};

std::unique_ptr<platform::AnimatedCursor> Load(const resources::ResourceContainer& pictures, bool own,
                                               const CursorPicture& cursor) {
  if (!own) return std::make_unique<platform::AnimatedCursor>(cursor.system);
  const QImage strip = resources::DecodePicture(pictures, cursor.name);
  if (strip.isNull()) return std::make_unique<platform::AnimatedCursor>(cursor.system);
  return std::make_unique<platform::AnimatedCursor>(strip, cursor.hotSpot, cursor.frameMs);
}

QCursor LoadArrow(const resources::ResourceContainer& pictures, bool own) {
  const QImage picture = own ? resources::DecodePicture(pictures, kArrow.name) : QImage();
  if (picture.isNull()) return QCursor(kArrow.system);
  const int side = picture.height();
  return QCursor(QPixmap::fromImage(picture.copy(0, 0, side, side)), kArrow.hotSpot.x(), kArrow.hotSpot.y());
}

}  // namespace

GameCursors::GameCursors(const resources::ResourceContainer& pictures, bool own)
    : arrow_(LoadArrow(pictures, own)),
      hand_(Load(pictures, own, kHand)),
      wait_(Load(pictures, own, kWait)),
      edit_(Load(pictures, own, kEdit)) {}

}  // namespace brisknot::cursors
