#include "artwork/cards/svg_deck.h"

#include <QPainter>
#include <array>

#include "artwork/cards/card_shape.h"

namespace brisknot::cards_art {
namespace {

// Element names in the SVGs, by our suit and rank order.
constexpr std::array<const char*, 4> kSvgSuits = {"heart", "diamond", "club", "spade"};
constexpr std::array<const char*, 13> kSvgRanks = {"2",  "3",    "4",     "5",    "6", "7", "8",
                                                   "9", "10", "jack", "queen", "king", "1"};

}  // namespace

SvgDeck::SvgDeck(const QString& path, DeckPackage package)
    : renderer_(std::make_unique<QSvgRenderer>(path)), package_(package) {}

bool SvgDeck::IsComplete() const {
  if (!renderer_->isValid() || !renderer_->elementExists("back")) return false;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 13; ++rank)
      if (!renderer_->elementExists(FaceId(suit, rank))) return false;
  return true;
}

QString SvgDeck::FaceId(int suitIndex, int rankIndex) const {
  const QString suit = kSvgSuits.at(suitIndex);
  const QString rank = kSvgRanks.at(rankIndex);
  return package_ == DeckPackage::KdeCardData ? rank + "_" + suit : suit + "_" + rank;
}

QImage SvgDeck::RenderFace(int suitIndex, int rankIndex, QSize size) const {
  return RenderElement(FaceId(suitIndex, rankIndex), size);
}

QImage SvgDeck::RenderBack(QSize size) const { return RenderElement("back", size); }

QImage SvgDeck::RenderElement(const QString& id, QSize size) const {
  QImage image = BlankCard(size);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The decks differ in proportions; stretching keeps each deck's own border
    // at the card's edge instead of leaving a gap beside it.
    renderer_->render(&painter, id, QRectF(0, 0, size.width(), size.height()));
  }
  CutRoundedCorners(image);
  return image;
}

}  // namespace brisknot::cards_art
