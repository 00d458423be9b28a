#include "table/main_window/siren_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "table/main_window/builtin_pictures.h"

namespace brisknot::main_window {
namespace {

constexpr int kFrames = 8;

QImage Canvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

void Beacon(QPainter& painter, const QColor& light, int frame) {
  // The turning beam, behind the dome.
  if (frame > 0) {
    const double angle = 2 * M_PI * frame / kFrames;
    QColor beam = light;
    beam.setAlpha(150);
    painter.setPen(Qt::NoPen);
    painter.setBrush(beam);
    const QPointF centre(15, 14);
    const double dx = 15 * std::cos(angle);
    QPainterPath ray;
    ray.moveTo(centre);
    ray.lineTo(centre.x() + dx, 4);
    ray.lineTo(centre.x() + dx, 22);
    ray.closeSubpath();
    painter.drawPath(ray);
  }
  QRadialGradient glass(QPointF(12, 10), 12);
  glass.setColorAt(0, frame > 0 ? light.lighter(170) : light.lighter(120));
  glass.setColorAt(1, frame > 0 ? light : light.darker(170));
  painter.setPen(QPen(light.darker(250), 1));
  painter.setBrush(glass);
  QPainterPath dome;
  dome.moveTo(7, 25);
  dome.lineTo(7, 14);
  dome.arcTo(QRectF(7, 6, 16, 16), 180, -180);
  dome.lineTo(23, 25);
  dome.closeSubpath();
  painter.drawPath(dome);
  QLinearGradient metal(0, 25, 0, 32);
  metal.setColorAt(0, QColor(0xD0, 0xD0, 0xD0));
  metal.setColorAt(1, QColor(0x50, 0x50, 0x50));
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  painter.setBrush(metal);
  painter.drawRoundedRect(QRectF(3.5, 25.5, 23, 6.5), 2, 2);
}

void Newspaper(QPainter& painter, QPointF at) {
  painter.save();
  painter.translate(at);
  painter.rotate(-6);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
  painter.setBrush(QColor(0xF4, 0xF0, 0xE4));
  painter.drawRect(QRectF(0, 0, 60, 44));
  painter.fillRect(QRectF(5, 5, 50, 8), QColor(0x20, 0x20, 0x60));
  painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5));
  for (int line = 0; line < 4; ++line) painter.drawLine(QPointF(5, 19 + 6 * line), QPointF(30, 19 + 6 * line));
  painter.fillRect(QRectF(34, 17, 21, 21), QColor(0xA0, 0xB8, 0xD0));
  painter.restore();
}

void SpeechBubble(QPainter& painter, QPointF at) {
  painter.save();
  painter.translate(at);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(0, 0, 64, 36), 12, 12);
  QPainterPath tail;
  tail.moveTo(14, 34);
  tail.lineTo(8, 46);
  tail.lineTo(26, 34);
  tail.closeSubpath();
  painter.setPen(QPen(QColor(0x20, 0x40, 0x80), 1.5));
  painter.setBrush(QColor(0xE8, 0xF0, 0xFF));
  painter.drawPath(bubble.united(tail));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0x40, 0x80));
  for (int dot = 0; dot < 3; ++dot) painter.drawEllipse(QRectF(17 + 12 * dot, 15, 6, 6));
  painter.restore();
}

}  // namespace

std::vector<QImage> SirenFrames(const QColor& light) {
  std::vector<QImage> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    QImage image = Canvas(kSirenSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Beacon(painter, light, frame);
    frames.push_back(image);
  }
  return frames;
}

QImage BulletinPanel() {
  QImage panel = Canvas(kBulletinPanelSize);
  QPainter painter(&panel);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawImage(0, 71, BuiltInPicture("GPolkaNw"));
  Newspaper(painter, QPointF(32, 22));
  SpeechBubble(painter, QPointF(112, 14));
  return panel;
}

}  // namespace brisknot::main_window
