/*
 * Makes the decorated windows' pictures from the kWindows table. For each window and each
 * language, it saves a title plaque and a ribbon lettering, both lettered in that language's title
 * text. It then saves one velvet background per window, which all languages share. Picture names
 * are built from a stem plus a language suffix, and a per-window set skips any language whose name
 * repeats one already saved. The background seed starts at 61 and grows by one per window, so each
 * window's velvet gets a different seed and the seeds are the same on every run.
 */
#include "artwork/pictures/dialog_pictures.h"

#include <QPainter>

#include <set>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/suits.h"
#include "artwork/pictures/velvet.h"
#include "settings/words/words.h"

namespace brisknot::art {
namespace {

using words::MessageId;

// One row of the window table: two picture-name stems, the message used as the title, and the
// background's size.
struct DesignedWindow {
  const char* titleStem;   // the style-1 plaque
  const char* headerStem;  // the ribbon lettering and the decorated background
  MessageId title;
  QSize size;  // the window in the decorated look
};

// "WorldTop" and "ServerWrite" share the WorldTopTen title but have their own stems, so each still
// gets its own plaque, ribbon and background.
constexpr DesignedWindow kWindows[] = {
    {"Options", "GFormOpt", MessageId::Options, {500, 400}},
    {"Speed", "GFormSpeed", MessageId::ChoiceOfSpeed, {360, 240}},
    {"About", "GFormAbout", MessageId::About, {560, 520}},
    {"History", "GFormHistory", MessageId::HistoryOfGames, {770, 530}},
    {"Radio", "GFormRadio", MessageId::QelInternetRadio, {520, 490}},
    {"Account", "GFormAcc", MessageId::ClubTitle, {600, 670}},
    {"Profile", "GFormAcc2", MessageId::AboutMe, {640, 580}},
    {"Passport", "GFormPassport", MessageId::Passport, {380, 300}},
    {"QelGamesChat", "GFormChat", MessageId::QelGamesChat, {710, 725}},
    {"WorldStats", "GFormStat", MessageId::Statistics, {420, 494}},
    {"WorldTop", "GFormServerRead", MessageId::WorldTopTen, {760, 490}},
    {"TourTop", "GFormTourTop", MessageId::TopTenShort, {520, 650}},
    {"EndGame", "GFormEndG", MessageId::CompletionOfGame, {620, 720}},
    {"CountInfo", "GFormCount", MessageId::InformationAboutGame, {420, 500}},
    {"ServerWrite", "GFormServerWrite", MessageId::WorldTopTen, {460, 400}},
    {"Tournament", "GFormTour", MessageId::OnlineTournament, {760, 540}},
    {"OtherGames", "GFormOtherGames", MessageId::OtherCardGames, {460, 400}},
    {"Support", "GFormSupport", MessageId::SupportUs, {480, 450}},
};

// The background's velvet shades from kCentre to kEdge, and the suit damask is laid at alpha 14 of
// 255, so it barely shows.
const QColor kCentre(0x4A, 0x08, 0x88);
const QColor kEdge(0x12, 0x00, 0x1E);
const QColor kDamask(0xD8, 0xA8, 0xFF, 14);

QString TitleIn(MessageId id, words::Language language) { return QString::fromUtf8(words::Word(id, language)); }

// Starts at the requested pixel size and shrinks by one pixel until the text's advance fits the
// width. It stops at 10 pixels even if the text still overflows, so very long titles may be wider
// than the width asked for.
QFont FittingFont(const QString& text, qreal pixels, qreal width) {
  QFont font = GameFont(FontFace::Playful, pixels);
  while (pixels > 10 && QFontMetricsF(font).horizontalAdvance(text) > width) font = GameFont(FontFace::Playful, --pixels);
  return font;
}

QImage TitlePlaque(const QString& title) {
  Sketch sketch(300, 48, 1);
  QPainter& p = sketch.painter();
  const QRectF rect(1, 1, 298, 46);
  // The plaque's text rectangle is inset 14 pixels from each side (270 wide), and the font is
  // fitted to 260 of those pixels.
  DrawPlaque(p, rect, 12, 3, GlossGradient(rect, kCardsDesignPurple.darker(140)));
  DrawText(p, rect.adjusted(14, 4, -14, -4), title, FittingFont(title, 28, 260),
           GoldGradient(rect.topLeft(), rect.bottomLeft()), QColor(0x30, 0x00, 0x40), 1.5);
  return sketch.Finish();
}

// Gold lettering with a shadow, drawn over the red ribbon 7 pixels below it.
QImage RibbonLettering(const QString& title) {
  // The lettering is drawn on its own layer first, so DrawWithShadow can cast the shadow from the
  // letters alone onto the final image.
  QImage layer = Canvas(280, 99);
  {
    QPainter p(&layer);
    Prepare(p);
    const QRectF band(34, 20, 212, 56);
    // The font is fitted to the upper-cased text, because that is the string actually drawn and
    // capitals run wider than the mixed-case title.
    DrawText(p, band, title.toUpper(), FittingFont(title.toUpper(), 34, 200), GoldGradient(band.topLeft(), band.bottomLeft()),
             QColor(0x40, 0x00, 0x00), 1.5);
  }
  QImage image = Canvas(280, 99);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 1, 2, 2, QColor(0, 0, 0, 140));
  return image;
}

QImage Background(QSize size, std::uint32_t seed) {
  QImage image = Velvet(size, kCentre, kEdge, seed);
  QPainter p(&image);
  Prepare(p);
  // The damask starts 100 pixels down, just below the header line at y = 98, so the header band
  // stays plain velvet.
  DrawSuitDamask(p, QRectF(0, 100, size.width(), size.height() - 100), 56, 16, kDamask);
  p.setPen(QPen(QColor(0xD9, 0xA8, 0x3A, 170), 2));
  // A gold frame inset 4 pixels from every edge, and a rule 24 pixels in from each side that
  // separates the header from the body.
  p.drawRect(QRectF(4, 4, size.width() - 8, size.height() - 8));
  p.drawLine(QPointF(24, 98), QPointF(size.width() - 24, 98));
  return image;
}

}  // namespace

void MakeDialogPictures(ArtOutput& out) {
  std::uint32_t seed = 61;
  for (const DesignedWindow& window : kWindows) {
    // The set is created afresh for each window, so duplicates are only skipped among one window's
    // languages.
    std::set<std::string> made;  // Japanese and Korean share the English pictures
    for (const words::LanguageInfo& info : words::AllLanguages()) {
      const std::string title = words::LocalisedPictureName(window.titleStem, info.language);
      // The plaque's name decides the skip: whenever it repeats, the ribbon for that language is
      // skipped along with it.
      if (!made.insert(title).second) continue;
      const QString text = TitleIn(window.title, info.language);
      out.SavePng(kGraphicsLibrary, QString::fromStdString(title), TitlePlaque(text));
      out.SavePng(kGraphicsLibrary,
                  QString::fromStdString(words::LocalisedPictureName(window.headerStem, info.language)),
                  RibbonLettering(text));
    }
    // The background is saved once per window, under the bare header stem and outside the language
    // loop, and seed++ hands the next window the next seed: Options gets 61, Speed 62, and so on.
    out.SaveJpeg(kGraphicsLibrary, window.headerStem, Background(window.size, seed++));
  }
}

}  // namespace brisknot::art
