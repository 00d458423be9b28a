#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <memory>

#include "artwork/cards/deck_catalog.h"

// One free SVG card deck, loaded once and drawn card by card.
namespace brisknot::cards_art {

class SvgDeck {
 public:
  // `path` is the .svgz file; `package` decides how its cards are named inside.
  SvgDeck(const QString& path, DeckPackage package);

  // True when the file loaded and holds all 52 faces and a back.
  bool IsComplete() const;

  // A face (suit and rank indices as in resources/names/card_names.h) or the back, stretched
  // over `size` with rounded transparent corners.
  QImage RenderFace(int suitIndex, int rankIndex, QSize size) const;
  QImage RenderBack(QSize size) const;

 private:
  QString FaceId(int suitIndex, int rankIndex) const;
  QImage RenderElement(const QString& id, QSize size) const;

  std::unique_ptr<QSvgRenderer> renderer_;
  DeckPackage package_;
};

}  // namespace brisknot::cards_art
