/*
 * Loads the table background into a TableBackground. The cards design's own picture wins when
 * available; otherwise the chosen style and colour are used, falling back to the built-in
 * background when their library is missing. Each fallback is reported in the returned
 * BackgroundOutcome. PictureOverBackground then cuts the part of that background under an element
 * and draws the element's picture over it, so each element can be painted as one image.
 */
#include "resources/runtime/table_background.h"

#include <QPainter>

#include <array>

#include "resources/runtime/library_search.h"

namespace brisknot::resources {
namespace {

// Indexed by the colour setting, from 0 to kLastBackgroundColour; WindowColour checks the range
// before indexing.
constexpr std::array<QRgb, kLastBackgroundColour + 1> kWindowColours{0x008000, 0x800000, 0x804000, 0x808000,
                                                                     0x008080, 0x000080, 0x800080};
constexpr QRgb kNoBackgroundColour = 0x008000;
constexpr QRgb kCardsDesignColour = 0x7800C8;
const QString kCardsDesignBackground = QStringLiteral("BGLilu");

// Scales to the area in device pixels: a 760 x 500 area at ratio 1.5 becomes 1140 x 750. A null
// picture, one already that size, or an empty area is left unscaled. Setting the ratio makes the
// result draw at the area's logical size.
QImage Stretched(const QImage& picture, QSize area, double deviceRatio) {
  const QSize device(qRound(area.width() * deviceRatio), qRound(area.height() * deviceRatio));
  QImage stretched = picture.isNull() || picture.size() == device || area.isEmpty()
                         ? picture
                         : picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  stretched.setDevicePixelRatio(deviceRatio);
  return stretched;
}

}  // namespace

QString BackgroundPictureName(int style, int colour, bool windowSizeOne) {
  return QString::fromStdString(BackgroundName(style, colour, !windowSizeOne));
}

std::optional<AddOnLibrary> BackgroundLibrary(int style, int colour) {
  if (IsBuiltInBackground(style, colour)) return std::nullopt;
  return kBackgroundLibrary;
}

// The cards design colour takes precedence; no background or a colour outside the table's range
// gets the fixed default, so kWindowColours is never read out of range.
QColor WindowColour(int style, int colour, bool cardsDesign) {
  if (cardsDesign) return QColor(kCardsDesignColour);
  if (style == kNoBackground || colour < 0 || colour > kLastBackgroundColour) return QColor(kNoBackgroundColour);
  return QColor(kWindowColours[colour]);
}

BackgroundOutcome LoadBackground(const BackgroundChoice& choice, const ResourceSources& sources,
                                 TableBackground& background) {
  // The outcome starts as the request and is changed by each fallback, so callers can store it
  // back as the settings.
  BackgroundOutcome outcome{choice.style, choice.colour, choice.cardsDesign, false, {}};
  const bool validChoice = choice.style >= kNoBackground && choice.style <= kLastBackgroundStyle &&
                           choice.colour >= 0 && choice.colour <= kLastBackgroundColour;
  // An out-of-range style or colour is replaced with the built-in one before anything is loaded.
  if (!validChoice) {
    outcome.style = kBuiltInBackgroundStyle;
    outcome.colour = kBuiltInBackgroundColour;
  }
  // Cleared first, so a failed load leaves no picture from an earlier call.
  background.picture = QImage();
  if (outcome.cardsDesign) {
    if (std::optional<QImage> picture = LoadLibraryPicture(kCardsDesignBackground, AddOnLibrary::kCGraph1, sources)) {
      background.picture = Stretched(*picture, choice.clientArea, choice.deviceRatio);
    } else {
      // Without the graphics library the design is switched off, and the background style below is
      // loaded instead.
      outcome.cardsDesign = false;
      outcome.onlineGraphicsMissing = true;
      outcome.messages.push_back(MissingLibraryMessage(AddOnLibrary::kCGraph1));
    }
  }
  // Only a screen of one device pixel per logical one shows size 1's pictures 1:1.
  const bool smallPictures = choice.windowSizeOne && choice.deviceRatio == 1.0;
  // The style's picture is loaded only when the design did not provide one and a style is chosen;
  // with no background the picture stays null.
  if (!outcome.cardsDesign && outcome.style != kNoBackground) {
    const std::optional<AddOnLibrary> library = BackgroundLibrary(outcome.style, outcome.colour);
    std::optional<QImage> picture = LoadLibraryPicture(
        BackgroundPictureName(outcome.style, outcome.colour, smallPictures), library, sources);
    // Only a library picture can fail over. The built-in retry adds no message of its own, and if
    // it also fails the picture stays null.
    if (!picture && library) {
      outcome.messages.push_back(MissingLibraryMessage(*library));
      outcome.style = kBuiltInBackgroundStyle;
      outcome.colour = kBuiltInBackgroundColour;
      picture = LoadLibraryPicture(BackgroundPictureName(outcome.style, outcome.colour, smallPictures),
                                   std::nullopt, sources);
    }
    // Small pictures are shown 1:1, because smallPictures already requires a ratio of exactly 1.
    if (picture) background.picture = smallPictures ? *picture : Stretched(*picture, choice.clientArea, choice.deviceRatio);
  }
  // Taken from the final outcome, so after a fallback the colour matches the built-in background.
  background.windowColour = WindowColour(outcome.style, outcome.colour, outcome.cardsDesign);
  return outcome;
}

QImage PictureOverBackground(const TableBackground& background, const QRect& area, const QImage& picture,
                             bool windowSizeOne, double deviceRatio) {
  // Sized in device pixels; for example, a 69 x 94 area at ratio 2 gives 138 x 188.
  QImage element(qRound(area.width() * deviceRatio), qRound(area.height() * deviceRatio),
                 QImage::Format_ARGB32_Premultiplied);
  element.setDevicePixelRatio(deviceRatio);
  element.fill(background.windowColour);
  QPainter painter(&element);
  // The background's logical extent, anchored at the window's origin; a null background gives an
  // empty rectangle and so nothing is copied.
  const QRect backgroundArea(QPoint(0, 0), background.picture.deviceIndependentSize().toSize());
  // `area` is in window coordinates. Only its overlap with the picture is copied, and the rest
  // keeps the window colour.
  const QRect underPicture = area & backgroundArea;
  if (!underPicture.isEmpty()) {
    // The background may hold more device pixels per logical one than this element, so the source
    // rectangle is scaled by the background's own ratio.
    const double source = background.picture.devicePixelRatio();
    painter.drawImage(QRectF(underPicture.translated(-area.topLeft())), background.picture,
                      QRectF(underPicture.x() * source, underPicture.y() * source, underPicture.width() * source,
                             underPicture.height() * source));
  }
  if (!picture.isNull()) {
    // Size 1 draws the picture unscaled from the element's corner; otherwise it is stretched to
    // the element's logical size.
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
