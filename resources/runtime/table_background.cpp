#include "resources/runtime/table_background.h"

#include <QPainter>

#include <array>

#include "resources/runtime/library_search.h"

namespace brisknot::resources {
namespace {

constexpr std::array<QRgb, kLastBackgroundColour + 1> kWindowColours{0x008000, 0x800000, 0x804000, 0x808000,
                                                                     0x008080, 0x000080, 0x800080};
constexpr QRgb kNoBackgroundColour = 0x008000;
constexpr QRgb kCardsDesignColour = 0x7800C8;
const QString kCardsDesignBackground = QStringLiteral("BGLilu");

QImage Stretched(const QImage& picture, QSize area) {
  if (picture.isNull() || picture.size() == area || area.isEmpty()) return picture;
  return picture.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QString BackgroundPictureName(int style, int colour, bool windowSizeOne) {
  return QString::fromStdString(BackgroundName(style, colour, !windowSizeOne));
}

std::optional<AddOnLibrary> BackgroundLibrary(int style, int colour) {
  if (IsBuiltInBackground(style, colour)) return std::nullopt;
  return kBackgroundLibrary;
}

QColor WindowColour(int style, int colour, bool cardsDesign) {
  if (cardsDesign) return QColor(kCardsDesignColour);
  if (style == kNoBackground || colour < 0 || colour > kLastBackgroundColour) return QColor(kNoBackgroundColour);
  return QColor(kWindowColours[colour]);
}

BackgroundOutcome LoadBackground(const BackgroundChoice& choice, const ResourceSources& sources,
                                 TableBackground& background) {
  BackgroundOutcome outcome{choice.style, choice.colour, choice.cardsDesign, false, {}};
  const bool validChoice = choice.style >= kNoBackground && choice.style <= kLastBackgroundStyle &&
                           choice.colour >= 0 && choice.colour <= kLastBackgroundColour;
  if (!validChoice) {
    outcome.style = kBuiltInBackgroundStyle;
    outcome.colour = kBuiltInBackgroundColour;
  }
  background.picture = QImage();
  if (outcome.cardsDesign) {
    if (std::optional<QImage> picture = LoadLibraryPicture(kCardsDesignBackground, AddOnLibrary::kCGraph1, sources)) {
      background.picture = Stretched(*picture, choice.clientArea);
    } else {
      outcome.cardsDesign = false;
      outcome.onlineGraphicsMissing = true;
      outcome.messages.push_back(MissingLibraryMessage(AddOnLibrary::kCGraph1));
    }
  }
  if (!outcome.cardsDesign && outcome.style != kNoBackground) {
    const std::optional<AddOnLibrary> library = BackgroundLibrary(outcome.style, outcome.colour);
    std::optional<QImage> picture = LoadLibraryPicture(
        BackgroundPictureName(outcome.style, outcome.colour, choice.windowSizeOne), library, sources);
    if (!picture && library) {
      outcome.messages.push_back(MissingLibraryMessage(*library));
      outcome.style = kBuiltInBackgroundStyle;
      outcome.colour = kBuiltInBackgroundColour;
      picture = LoadLibraryPicture(BackgroundPictureName(outcome.style, outcome.colour, choice.windowSizeOne),
                                   std::nullopt, sources);
    }
    if (picture) background.picture = choice.windowSizeOne ? *picture : Stretched(*picture, choice.clientArea);
  }
  background.windowColour = WindowColour(outcome.style, outcome.colour, outcome.cardsDesign);
  return outcome;
}

QImage PictureOverBackground(const TableBackground& background, const QRect& area, const QImage& picture,
                             bool windowSizeOne) {
  QImage element(area.size(), QImage::Format_ARGB32_Premultiplied);
  element.fill(background.windowColour);
  QPainter painter(&element);
  const QRect underPicture = area & background.picture.rect();
  if (!underPicture.isEmpty()) painter.drawImage(underPicture.topLeft() - area.topLeft(), background.picture, underPicture);
  if (!picture.isNull()) {
    if (windowSizeOne) {
      painter.drawImage(QPoint(0, 0), picture);
    } else {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(QRect(QPoint(0, 0), area.size()), picture);
    }
  }
  return element;
}

}  // namespace brisknot::resources
