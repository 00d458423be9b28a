#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>

#include "engine/card.h"
#include "table/game_table/table_geometry.h"
#include "table/game_table/table_pictures.h"
#include "resources/runtime/card_pictures.h"

namespace brisknot::table {

// Draws cards and the card-like pictures by their two-letter codes: a card
// code (face), "00" (the deal's back), "##" (nothing), "--" and "No" (bare
// outlines), "Fr" (an empty place), "KY"/"KN" (knock place), "X" + letter (a
// tint over the card under it).
class CardPainter {
 public:
  explicit CardPainter(TablePictures& pictures) : pictures_(pictures) {}

  // The cards and sizes to draw with; drops the resampled pictures.
  void Configure(const resources::CardPictures* cards, const CardMetrics& metrics);
  // The back (1-based) shown for face-down cards in this deal.
  void ChooseBack(int back) { back_ = back; }

  void DrawCard(QPainter& painter, int x, int y, const QString& code);
  void DrawCardBack(QPainter& painter, int x, int y);
  // The card as a picture of the card size with transparent corners, for the
  // flying sprite; a null image for codes that show nothing.
  QImage Sprite(const QString& code);

  QSize CardSize() const { return metrics_.card; }

 private:
  bool Small() const { return metrics_.set == resources::PictureSet::kSmall; }
  const QImage* FacePicture(const QString& code) const;
  const QImage* BackPicture() const;
  // The picture resampled to the card size with its corners cut round.
  const QImage& Rounded(const QString& key, const QImage& picture);
  void DrawOutline(QPainter& painter, int x, int y) const;
  void DrawSmallPicture(QPainter& painter, int x, int y, const QImage& picture) const;
  void DrawTint(QPainter& painter, int x, int y, QChar letter);
  void DrawSpecial(QPainter& painter, int x, int y, const QString& small_name, const QString& big_name);

  TablePictures& pictures_;
  const resources::CardPictures* cards_ = nullptr;
  CardMetrics metrics_;
  int back_ = 1;
  QHash<QString, QImage> rounded_;
};

// The face's code as the painter names it: the two code-page bytes as Latin-1.
QString CodeText(engine::CardCode card);

}  // namespace brisknot::table
