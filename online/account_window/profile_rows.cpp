#include "online/account_window/profile_rows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "resources/runtime/resource_sources.h"

namespace brisknot::online {
namespace {

// In the order of ProfileField.
constexpr const char* kIcons[kProfileFieldCount] = {
    "GAcName1", "GAcName2", "GAcAbout", "GAcTelephone", "GAcEMail",   "GAcWebSite",    "GAcSkype",
    "GAcOK",    "GAcVK",    "GAcTelegram", "GAcFaceBook", "GAcTwitter", "GAcInstagramm", "GAcYouTube"};

constexpr QSize kPhotoOpening(200, 250);
constexpr QPoint kPhotoInFrame(10, 10);

}  // namespace

QImage ProfileFieldIcon(const resources::ResourceContainer& builtIn, ProfileField field) {
  return resources::DecodePicture(builtIn, kIcons[int(field)]);
}

QImage FramedPhoto(const resources::ResourceContainer& builtIn, const std::optional<QImage>& photo, char sex,
                   QSize size) {
  const QImage frame = resources::DecodePicture(builtIn, "GAcFrame");
  QImage framed(frame.size(), QImage::Format_ARGB32_Premultiplied);
  framed.fill(Qt::transparent);
  QPainter p(&framed);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage shown = photo && !photo->isNull() ? *photo : resources::DecodePicture(builtIn, sex == 'M' ? "GAcNoM" : "GAcNoF");
  p.drawImage(QRect(kPhotoInFrame, kPhotoOpening), shown);
  p.drawImage(0, 0, frame);
  p.end();
  return framed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ProfileRows::ProfileRows(const resources::ResourceContainer& builtIn, std::function<void(ProfileField)> clicked,
                         QWidget* parent)
    : QWidget(parent), clicked_(std::move(clicked)) {
  for (int field = 0; field < kProfileFieldCount; ++field) icons_[field] = ProfileFieldIcon(builtIn, ProfileField(field));
}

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
    p.drawImage(band.left() + 4, band.top() + 3, icons_[int(rows_[row].first)]);
    p.setPen(Qt::black);
    p.drawText(band.adjusted(34, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, rows_[row].second);
  }
}

void ProfileRows::mouseReleaseEvent(QMouseEvent* event) {
  const int row = int(event->position().y()) / kRowHeight;
  if (row >= 0 && row < int(rows_.size())) clicked_(rows_[row].first);
}

}  // namespace brisknot::online
