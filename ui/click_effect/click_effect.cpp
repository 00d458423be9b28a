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

void PlayClickEffect(QWidget& window, const resources::ResourceSources& sources) {
  const auto strip = resources::LoadLibraryPicture("GTouch", resources::AddOnLibrary::kCGraph1, sources);
  if (!strip || strip->width() < kFrames * kFrameSize) return;
  const QPoint centre = window.mapFromGlobal(QCursor::pos());
  const QRect area(centre - QPoint(kFrameSize / 2, kFrameSize / 2), QSize(kFrameSize, kFrameSize));
  const QPixmap saved = window.grab(area);
  QLabel overlay(&window);
  overlay.setObjectName(QStringLiteral("ClickEffect"));
  overlay.setGeometry(area);
  overlay.show();
  for (int i = 0; i < kFrames; ++i) {
    QPixmap frame = saved;
    QPainter painter(&frame);
    painter.drawImage(0, 0, *strip, i * kFrameSize, 0, kFrameSize, kFrameSize);
    painter.end();
    overlay.setPixmap(frame);
    overlay.repaint();
    QThread::msleep(kFramePauseMs);
  }
}

void ClickEffectFirst(std::initializer_list<QAbstractButton*> buttons, settings::SettingsStore& store,
                      const resources::ResourceSources& sources) {
  for (QAbstractButton* button : buttons) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button, &store, &sources] {
      if (store.Get().buttonClickEffect) PlayClickEffect(*button->window(), sources);
    });
  }
}

ClickEffectGiver GiveClickEffectOver(settings::SettingsStore& store, const resources::ResourceSources& sources) {
  return [&store, &sources](std::initializer_list<QAbstractButton*> buttons) {
    ClickEffectFirst(buttons, store, sources);
  };
}

}  // namespace brisknot::ui
