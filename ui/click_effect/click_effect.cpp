#include "ui/click_effect/click_effect.h"

#include <QAbstractButton>
#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QThread>

namespace brisknot::ui {
namespace {

constexpr int kFrames = 30;
constexpr int kFrameSize = 100;
constexpr int kFramePauseMs = 12;

}  // namespace

void PlayClickEffectAt(QWidget& window, QPoint centre, const resources::ResourceSources& sources) {
  const auto strip = resources::LoadLibraryPicture("GTouch", resources::AddOnLibrary::kCGraph1, sources);
  if (!strip || strip->width() < kFrames * kFrameSize) return;
  // Near an edge only the part of the ring inside the window is drawn, still
  // centred where the click was.
  const QRect ring(centre - QPoint(kFrameSize / 2, kFrameSize / 2), QSize(kFrameSize, kFrameSize));
  const QRect area = ring & window.rect();
  if (area.isEmpty()) return;
  const QPoint cut = area.topLeft() - ring.topLeft();
  const QPixmap saved = window.grab(area);
  QLabel overlay(&window);
  overlay.setObjectName(QStringLiteral("ClickEffect"));
  overlay.setGeometry(area);
  overlay.show();
  for (int i = 0; i < kFrames; ++i) {
    QPixmap frame = saved;
    QPainter painter(&frame);
    painter.drawImage(0, 0, *strip, i * kFrameSize + cut.x(), cut.y(), area.width(), area.height());
    painter.end();
    overlay.setPixmap(frame);
    overlay.repaint();
    QThread::msleep(kFramePauseMs);
  }
}

void PlayClickEffect(QWidget& window, const resources::ResourceSources& sources) {
  PlayClickEffectAt(window, window.mapFromGlobal(QCursor::pos()), sources);
}

void ClickEffectFirst(std::initializer_list<QAbstractButton*> buttons, settings::SettingsStore& store,
                      const resources::ResourceSources& sources) {
  for (QAbstractButton* button : buttons) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button, &store, &sources] {
      if (!store.Get().buttonClickEffect) return;
      // A button pressed by key, with the mouse elsewhere, rings from its middle.
      const QPoint mouse = button->mapFromGlobal(QCursor::pos());
      const QPoint centre = button->rect().contains(mouse) ? mouse : button->rect().center();
      PlayClickEffectAt(*button->window(), button->mapTo(button->window(), centre), sources);
    });
  }
}

ClickEffectGiver GiveClickEffectOver(settings::SettingsStore& store, const resources::ResourceSources& sources) {
  return [&store, &sources](std::initializer_list<QAbstractButton*> buttons) {
    ClickEffectFirst(buttons, store, sources);
  };
}

}  // namespace brisknot::ui
