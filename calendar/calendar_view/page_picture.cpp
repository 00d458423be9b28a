#include "calendar/calendar_view/page_picture.h"

#include <QPainter>

namespace brisknot::calendar_view {
namespace {

using calendar::kPageHeight;
using calendar::kPageWidth;

constexpr int kDayTop = 22;
constexpr int kMonthTop = 42;
constexpr int kDayPoints = 12;
constexpr int kMonthPoints = 8;
constexpr int kLongMonth = 8;  // characters
// Points as pixels on the 96-dpi screen the layout was drawn for.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QImage Picture(const CalendarPictures& pictures, std::string_view name) {
  return pictures.value(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

QImage BlankPage(const CalendarPictures& pictures, double deviceRatio) {
  QImage page(qRound(kPageWidth * deviceRatio), qRound(kPageHeight * deviceRatio), QImage::Format_ARGB32_Premultiplied);
  page.setDevicePixelRatio(deviceRatio);
  page.fill(Qt::transparent);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, kPageWidth, kPageHeight), Picture(pictures, calendar::kBlankPage));
  return page;
}

void DrawCentred(QPainter& painter, const QString& text, QFont font, double points, int top, const QColor& colour) {
  font.setPixelSize(int(points * kPixelsPerPoint + 0.5));
  painter.setFont(font);
  painter.setPen(colour);
  const QFontMetrics metrics(font);
  painter.drawText(QRect(0, top, kPageWidth, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

QImage DrawDatePage(const calendar::DayPages& day, const CalendarPictures& pictures, const QFont& font,
                    double deviceRatio) {
  QImage page = BlankPage(pictures, deviceRatio);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawCentred(painter, QString::number(day.day), font, kDayPoints, kDayTop, day.sunday ? Qt::red : Qt::black);
  const QString month = QString::fromUtf8(day.month.data(), qsizetype(day.month.size()));
  DrawCentred(painter, month, font, month.size() > kLongMonth ? kMonthPoints - 1 : kMonthPoints, kMonthTop, Qt::black);
  painter.drawImage(calendar::kSignPlace.x, calendar::kSignPlace.y, Picture(pictures, day.pages[0].picture));
  return page;
}

QImage DrawPicturePage(const calendar::CalendarPage& page, const CalendarPictures& pictures, double deviceRatio) {
  QImage image = BlankPage(pictures, deviceRatio);
  QPainter painter(&image);
  painter.drawImage(calendar::kPicturePlace.x, calendar::kPicturePlace.y, Picture(pictures, page.picture));
  return image;
}

}  // namespace brisknot::calendar_view
