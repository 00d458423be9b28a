#include "table/main_window/dial_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "table/main_window/builtin_pictures.h"

namespace brisknot::main_window {
namespace {

using statistics::DialMode;

constexpr int kIconSide = 16;

// The clock's lit segments keep their shading, in another colour.
QImage Tinted(const QImage& lit, const QColor& colour) {
  QImage tinted = lit.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < tinted.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(tinted.scanLine(y));
    for (int x = 0; x < tinted.width(); ++x) {
      const int light = qMax(qRed(row[x]), qMax(qGreen(row[x]), qBlue(row[x])));
      row[x] = qRgba(colour.red() * light / 255, colour.green() * light / 255, colour.blue() * light / 255,
                     qAlpha(row[x]));
    }
  }
  return tinted;
}

// The middle bar of a segment digit.
QImage Minus(QSize size, const QColor& colour) {
  QImage minus(size, QImage::Format_ARGB32);
  minus.fill(Qt::transparent);
  QPainter painter(&minus);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRoundedRect(QRectF(2, size.height() / 2.0 - 1.7, size.width() - 4, 3.4), 1.5, 1.5);
  return minus;
}

QImage Canvas() {
  QImage icon(kIconSide, kIconSide, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  return icon;
}

// A window of four panes.
QImage WindowsIcon() {
  QImage icon = Canvas();
  QPainter painter(&icon);
  const QColor panes[] = {QColor(0xF2, 0x50, 0x22), QColor(0x7F, 0xBA, 0x00), QColor(0x00, 0xA4, 0xEF),
                          QColor(0xFF, 0xB9, 0x00)};
  for (int i = 0; i < 4; ++i) painter.fillRect((i % 2) * 8 + 1, (i / 2) * 8 + 1, 6, 6, panes[i]);
  return icon;
}

// A little green robot's head.
QImage AndroidIcon() {
  QImage icon = Canvas();
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor green(0x3D, 0xDC, 0x84);
  painter.setPen(QPen(green, 1.2));
  painter.drawLine(QPointF(4, 2), QPointF(5.5, 5));
  painter.drawLine(QPointF(12, 2), QPointF(10.5, 5));
  painter.setPen(Qt::NoPen);
  painter.setBrush(green);
  painter.drawChord(QRectF(1, 4, 14, 16), 0, 180 * 16);
  painter.fillRect(QRectF(1, 13, 14, 3), green);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(4.5, 8, 2, 2));
  painter.drawEllipse(QRectF(9.5, 8, 2, 2));
  return icon;
}

// A gold coin with the club's Q.
QImage QelsIcon() {
  QImage icon = Canvas();
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient gold(QPointF(6, 5), 10);
  gold.setColorAt(0, QColor(0xFF, 0xF0, 0x90));
  gold.setColorAt(1, QColor(0xC0, 0x90, 0x10));
  painter.setPen(QPen(QColor(0x80, 0x58, 0x00), 1));
  painter.setBrush(gold);
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x70, 0x40, 0x00));
  painter.drawText(QRect(0, 0, kIconSide, kIconSide), Qt::AlignCenter, QStringLiteral("Q"));
  return icon;
}

QImage Icon(DialMode mode) {
  switch (mode) {
    case DialMode::kDynamicIq:
    case DialMode::kGamesWithPc:
    case DialMode::kBestWindows:
      return WindowsIcon();
    case DialMode::kBestAndroid:
      return AndroidIcon();
    case DialMode::kBalance:
      return QelsIcon();
    case DialMode::kBestAccount:
    case DialMode::kMembers:
      break;
  }
  return BuiltInPicture("Account48").scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QColor DialColour(DialMode mode) {
  switch (mode) {
    case DialMode::kDynamicIq:
      return QColor(0xFF, 0x50, 0x40);
    case DialMode::kGamesWithPc:
      return QColor(0x40, 0xE0, 0xFF);
    case DialMode::kBestWindows:
      return QColor(0x60, 0xFF, 0x60);
    case DialMode::kBestAndroid:
      return QColor(0xFF, 0xE0, 0x40);
    case DialMode::kBestAccount:
      return QColor(0xD0, 0x80, 0xFF);
    case DialMode::kBalance:
      return QColor(0xFF, 0xA0, 0x30);
    case DialMode::kMembers:
      break;
  }
  return QColor(0x70, 0x90, 0xFF);
}

DialPictures LoadDialPictures(DialMode mode) {
  DialPictures pictures;
  const QColor colour = DialColour(mode);
  for (int digit = 0; digit < 10; ++digit) {
    pictures.digits[std::size_t(digit)] = Tinted(BuiltInPicture(QString("GBClock%1").arg(digit)), colour);
  }
  pictures.minus = Minus(pictures.digits[0].size(), colour);
  pictures.icon = Icon(mode);
  return pictures;
}

}  // namespace brisknot::main_window
