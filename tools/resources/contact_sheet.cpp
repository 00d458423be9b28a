#include "contact_sheet.h"

#include <QFont>
#include <QPainter>
#include <QRegularExpression>

#include <vector>

#include "resources/runtime/resource_info.h"

namespace brisknot::tools {
namespace {

constexpr int kPictureBox = 150;  // larger pictures are shown smaller, never enlarged
constexpr int kLabelHeight = 30;
constexpr int kGap = 10;
constexpr int kCellWidth = kPictureBox + kGap;
constexpr int kCellHeight = kPictureBox + kLabelHeight + kGap;
constexpr int kMaxColumns = 12;

struct Cell {
  QString name;
  QImage picture;
};

// A checkerboard shows where a picture is transparent.
void DrawCheckerboard(QPainter& painter, const QRect& area) {
  constexpr int square = 8;
  painter.fillRect(area, QColor(0x5a5a5a));
  for (int y = area.top(); y < area.bottom(); y += square)
    for (int x = area.left() + ((y - area.top()) / square % 2) * square; x < area.right(); x += 2 * square)
      painter.fillRect(QRect(x, y, square, square).intersected(area), QColor(0x6a6a6a));
}

void DrawCell(QPainter& painter, const Cell& cell, QPoint origin) {
  const QImage shown = cell.picture.width() > kPictureBox || cell.picture.height() > kPictureBox
                           ? cell.picture.scaled(kPictureBox, kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : cell.picture;
  const QPoint at = origin + QPoint((kPictureBox - shown.width()) / 2, kPictureBox - shown.height());
  DrawCheckerboard(painter, QRect(at, shown.size()));
  painter.drawImage(at, shown);
  const QRect label(origin.x() - kGap / 2, origin.y() + kPictureBox + 2, kCellWidth, kLabelHeight);
  painter.setPen(QColor(0xf0f0f0));
  painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   cell.name + "\n" + QStringLiteral("%1x%2").arg(cell.picture.width()).arg(cell.picture.height()));
}

}  // namespace

QImage RenderContactSheet(const resources::ResourceContainer& container, const QString& pattern) {
  const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
  std::vector<Cell> cells;
  for (const QString& fileName : container.FileNames()) {
    const QString name = fileName.section(u'.', 0, -2);
    if (!matcher.match(name).hasMatch() && !matcher.match(fileName).hasMatch()) continue;
    const std::optional<QByteArray> bytes = container.Data(fileName);
    if (!bytes) continue;
    const resources::ResourceInfo info = resources::DescribeResource(fileName, *bytes);
    if (info.kind != resources::ResourceKind::kPicture && info.kind != resources::ResourceKind::kAnimation) continue;
    cells.push_back({name, QImage::fromData(*bytes)});
  }
  if (cells.empty()) return {};
  const int columns = qMin<int>(kMaxColumns, int(cells.size()));
  const int rows = int((cells.size() + columns - 1) / columns);
  QImage sheet(columns * kCellWidth + kGap, rows * kCellHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(0x303030));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  for (std::size_t i = 0; i < cells.size(); ++i)
    DrawCell(painter, cells[i], QPoint(kGap + int(i % columns) * kCellWidth, kGap + int(i / columns) * kCellHeight));
  return sheet;
}

}  // namespace brisknot::tools
