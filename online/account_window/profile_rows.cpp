#include "online/account_window/profile_rows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "online/standings/square_picture.h"

namespace brisknot::online {
namespace {

struct Badge {
  const char* letters;
  QRgb colour;
};

// In the order of ProfileField.
constexpr Badge kBadges[kProfileFieldCount] = {
    {"N", 0xFF5B7DB1}, {"N", 0xFF4A6A9A}, {"i", 0xFF7A6A4F}, {"T", 0xFF3C9A5B}, {"@", 0xFFC06030},
    {"W", 0xFF2C7FB8}, {"S", 0xFF00AFF0}, {"OK", 0xFFEE8208}, {"VK", 0xFF4C75A3}, {"Tg", 0xFF2AA3DF},
    {"f", 0xFF3B5998}, {"t", 0xFF1DA1F2}, {"In", 0xFFC13584}, {"YT", 0xFFE02020}};

}  // namespace

QImage ProfileFieldIcon(ProfileField field, int side) {
  return SquarePicture(side, [&](QPainter& p) {
    const Badge& badge = kBadges[int(field)];
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(badge.colour));
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(side * (badge.letters[1] ? 0.4 : 0.55));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, badge.letters);
  });
}

QImage NoPhotoPicture(char sex, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor(0xE4, 0xE0, 0xD8));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(sex == 'W' ? QColor(0xB0, 0x70, 0x90) : QColor(0x60, 0x78, 0x98));
  const qreal w = size.width(), h = size.height();
  if (sex == 'W') p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.26, h * 0.26);  // the hair
  p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.18, h * 0.16);
  QPainterPath shoulders;
  shoulders.moveTo(w * 0.12, h);
  shoulders.cubicTo(w * 0.14, h * 0.6, w * 0.86, h * 0.6, w * 0.88, h);
  p.drawPath(shoulders);
  return picture;
}

QImage FramedPhoto(const std::optional<QImage>& photo, char sex, QSize size) {
  QImage framed(size, QImage::Format_RGB32);
  framed.fill(QColor(0x8A, 0x6A, 0x2A));
  QPainter p(&framed);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect inside = framed.rect().adjusted(4, 4, -4, -4);
  p.drawImage(inside, photo && !photo->isNull() ? *photo : NoPhotoPicture(sex));
  p.setPen(QColor(0xE8, 0xC8, 0x70));
  p.drawRect(framed.rect().adjusted(2, 2, -3, -3));
  return framed;
}

ProfileRows::ProfileRows(std::function<void(ProfileField)> clicked, QWidget* parent)
    : QWidget(parent), clicked_(std::move(clicked)) {}

void ProfileRows::Show(std::vector<std::pair<ProfileField, QString>> rows) {
  rows_ = std::move(rows);
  update();
}

void ProfileRows::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor shades[] = {QColor(0xF4, 0xF0, 0xE6), QColor(0xE2, 0xDC, 0xCC)};
  for (size_t row = 0; row < rows_.size(); ++row) {
    const QRect band(0, int(row) * kRowHeight, width(), kRowHeight);
    p.fillRect(band, shades[row % 2]);
    p.drawImage(band.left() + 4, band.top() + 3, ProfileFieldIcon(rows_[row].first));
    p.setPen(Qt::black);
    p.drawText(band.adjusted(34, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, rows_[row].second);
  }
}

void ProfileRows::mouseReleaseEvent(QMouseEvent* event) {
  const int row = int(event->position().y()) / kRowHeight;
  if (row >= 0 && row < int(rows_.size())) clicked_(rows_[row].first);
}

}  // namespace brisknot::online
