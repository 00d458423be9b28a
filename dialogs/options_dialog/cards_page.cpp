#include "dialogs/options_dialog/cards_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QGroupBox>

#include "dialogs/options_dialog/option_entries.h"

namespace brisknot::options {

using resources::Rank;
using resources::Suit;
using words::MessageId;

namespace {

// The preview's cards, drawn at 63-pixel steps at the small window's size.
constexpr std::pair<Suit, Rank> kPreviewCards[] = {
    {Suit::kHearts, Rank::kJack}, {Suit::kDiamonds, Rank::kQueen}, {Suit::kClubs, Rank::kKing}, {Suit::kSpades, Rank::kAce}};
constexpr int kPreviewStep = 63;
constexpr QSize kPreviewCard{71, 96};

QListWidget* MakeEntryList(QWidget* parent, const char* name, const QRect& geometry) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  return list;
}

}  // namespace

CardsPage::CardsPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent)
    : OptionsPage(environment, parent),
      faces_(MakeEntryList(this, "faceList", {6, 108, 236, 124})),
      preview_(new QLabel(this)) {
  faces_->setIconSize(QSize(14, 12));
  for (const FaceEntry& entry : FaceEntries()) {
    faces_->addItem(new QListWidgetItem(SmallFlag(entry.flag, environment_.pictures), Labels::Text(entry.name)));
  }
  connect(faces_, &QListWidget::currentRowChanged, this, &CardsPage::Choose);
  preview_->setObjectName("facePreview");
  preview_->setGeometry(6, 6, 3 * kPreviewStep + kPreviewCard.width(), kPreviewCard.height());
  int y = 108;
  for (const char* addon : {"06A", "06B", "06C"}) {
    downloads.Add(this, addon, {248, y, 100, 26});
    y += 32;
  }
}

void CardsPage::Choose(int deck) {
  if (deck < 0) return;
  // A set whose library is missing falls back to the built-in one.
  Tell(DrawPreview(deck));
  Write([this](settings::Settings& s) { s.cardFaceSet = previewDeck_; });
  Show(Current());
}

std::optional<std::string> CardsPage::DrawPreview(int deck) {
  if (deck == previewDeck_) return std::nullopt;
  const resources::LoadOutcome loaded =
      resources::LoadDeck(deck, resources::PictureSet::kSmall, environment_.pictures, pictures_);
  previewDeck_ = loaded.setting;
  QPixmap preview(preview_->size());
  preview.fill(Qt::transparent);
  QPainter painter(&preview);
  int x = 0;
  for (const auto& [suit, rank] : kPreviewCards) {
    painter.drawImage(QRect(QPoint(x, 0), kPreviewCard), pictures_.faces[resources::CardIndex(suit, rank)]);
    x += kPreviewStep;
  }
  painter.end();
  preview_->setPixmap(preview);
  return loaded.message;
}

void CardsPage::Relabel() {
  const auto entries = FaceEntries();
  for (int i = 0; i < faces_->count(); ++i) faces_->item(i)->setText(Labels::Text(entries[i].name));
}

void CardsPage::Fill(const settings::Settings& settings) {
  faces_->setCurrentRow(settings.cardFaceSet);
  DrawPreview(settings.cardFaceSet);
}

DecksPage::DecksPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent)
    : OptionsPage(environment, parent),
      backs_(MakeEntryList(this, "backList", {6, 6, 150, 224})),
      changeDecks_(labels_.Add(new QRadioButton, MessageId::ChangeDecks)),
      alwaysOne_(labels_.Add(new QRadioButton, MessageId::AlwaysOne)),
      random_(labels_.Add(new QRadioButton, MessageId::RandomChoice)),
      backPreview_(new QLabel(this)) {
  backPreview_->setObjectName("backPreview");
  backPreview_->setGeometry(QRect(QPoint(270, 110), resources::kSmallCardPictureSize));
  for (const MessageId entry : BackEntries()) backs_->addItem(Labels::Text(entry));
  connect(backs_, &QListWidget::currentRowChanged, this, &DecksPage::Choose);
  auto* group = new QGroupBox(this);
  group->setGeometry(162, 6, 186, 100);
  labels_.AddGroup(group, MessageId::Modification);
  int y = 20;
  for (auto [button, name] : {std::pair{changeDecks_, "changeDecks"}, {alwaysOne_, "alwaysOne"}, {random_, "random"}}) {
    button->setParent(group);
    button->setObjectName(name);
    button->setGeometry(8, y, 170, 22);
    y += 24;
  }
  connect(changeDecks_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Write([](settings::Settings& s) { s.sameBackAlways = false; });
  });
  connect(alwaysOne_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Write([](settings::Settings& s) { s.sameBackAlways = true; });
  });
  downloads.Add(this, "06B", {162, 200, 100, 26});
}

void DecksPage::Choose(int back) {
  if (back < 0) return;
  resources::CardPictures pictures;
  const resources::LoadOutcome loaded = resources::LoadBacks(
      back, resources::PictureSet::kSmall, resources::CardShape::kWide, environment_.pictures, pictures);
  const int shown = loaded.setting;
  Tell(loaded.message);
  if (!pictures.backs.empty()) backPreview_->setPixmap(QPixmap::fromImage(pictures.backs.front()));
  // The random collections are always drawn from anew.
  Write([shown](settings::Settings& s) {
    s.backDesign = shown;
    if (IsRandomBackCollection(shown)) s.sameBackAlways = false;
  });
  Show(Current());
}

void DecksPage::Relabel() {
  labels_.Relabel();
  const auto entries = BackEntries();
  for (int i = 0; i < backs_->count(); ++i) backs_->item(i)->setText(Labels::Text(entries[i]));
}

void DecksPage::Fill(const settings::Settings& settings) {
  backs_->setCurrentRow(settings.backDesign);
  const ModificationState state = ModificationFor(settings.backDesign, settings.sameBackAlways);
  changeDecks_->setEnabled(state.fixedChoicesEnabled);
  alwaysOne_->setEnabled(state.fixedChoicesEnabled);
  random_->setEnabled(state.randomEnabled);
  QRadioButton* const chosen[] = {changeDecks_, alwaysOne_, random_};
  chosen[int(state.chosen)]->setChecked(true);
}

}  // namespace brisknot::options
