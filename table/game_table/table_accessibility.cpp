#include "table/game_table/table_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <vector>

#include "platform/codepage.h"
#include "table/game_table/table_screen.h"
#include "table/game_table/table_speech.h"
#include "ui/accessibility/announcement.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::table {
namespace {

using engine::CardPlace;
using engine::Phase;
using engine::Seat;

enum class Part { News, Scores, Stock, Pile, KnockPlace, Card };
constexpr Part kFixedParts[] = {Part::News, Part::Scores, Part::Stock, Part::Pile, Part::KnockPlace};
constexpr int kFixedCount = int(std::size(kFixedParts));

enum class Turn { None, Local, Opponent };

Turn TurnOf(const engine::DealState& deal) {
  if (deal.begun == engine::Begun::NotDealt) return Turn::None;
  if (deal.phase == Phase::LocalTakes || deal.phase == Phase::LocalDiscards) return Turn::Local;
  if (deal.phase == Phase::OpponentTakes || deal.phase == Phase::OpponentDiscards) return Turn::Opponent;
  return Turn::None;
}

QString OpponentOf(const engine::DealState& deal) {
  return QString::fromStdString(platform::Cp1251ToUtf8(deal.opponent_name));
}

// One part of the table that is drawn rather than a widget of its own.
class TablePartInterface : public QAccessibleInterface {
 public:
  TablePartInterface(TableScreen* screen, Part part, int slot) : screen_(screen), part_(part), slot_(slot) {}

  bool isValid() const override { return screen_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return screen_ ? screen_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(screen_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QAccessible::Role role() const override {
    switch (part_) {
      case Part::News:
        return QAccessible::AlertMessage;
      case Part::Scores:
        return QAccessible::StaticText;
      case Part::Card:
        return QAccessible::ListItem;
      default:
        return QAccessible::Button;
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = Deal() == nullptr;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    const engine::DealState* deal = Deal();
    if (kind != QAccessible::Name || deal == nullptr) return {};
    switch (part_) {
      case Part::News:
        return news_;
      case Part::Scores:
        return SpokenScores(*deal, OpponentOf(*deal));
      case Part::Stock:
        return SpokenStock(*deal);
      case Part::Pile:
        return SpokenPile(*deal);
      case Part::KnockPlace:
        return SpokenKnockPlace(*deal);
      case Part::Card:
        return SpokenHandCard(*deal, slot_);
    }
    return {};
  }

  QRect rect() const override {
    if (Deal() == nullptr) return {};
    const QRect local = LocalRect();
    return {screen_->mapToGlobal(local.topLeft()), local.size()};
  }

  void SetNews(const QString& news) { news_ = news; }

 private:
  const engine::DealState* Deal() const { return screen_ ? screen_->ShownDeal() : nullptr; }

  QRect LocalRect() const {
    const TableLayout& layout = screen_->Layout();
    switch (part_) {
      case Part::News:
        return layout.table_area;
      case Part::Scores:
        return layout.tabs[0] | layout.tabs[1];
      case Part::Stock:
        return screen_->CardPlaceRect({CardPlace::Kind::Stock});
      case Part::Pile:
        return screen_->CardPlaceRect({CardPlace::Kind::DiscardPile});
      case Part::KnockPlace:
        return screen_->CardPlaceRect({CardPlace::Kind::KnockPlace});
      case Part::Card:
        return screen_->CardPlaceRect({CardPlace::Kind::Hand, Seat::Local, slot_});
    }
    return {};
  }

  QPointer<TableScreen> screen_;
  Part part_;
  int slot_;
  QString news_;
};

// The table screen: its drawn parts, then its visible buttons, then the own hand.
class TableInterface : public QAccessibleWidget {
 public:
  explicit TableInterface(TableScreen* screen) : QAccessibleWidget(screen, QAccessible::Pane) {
    for (Part part : kFixedParts) Register(new TablePartInterface(screen, part, 0));
    for (int slot = 1; slot <= engine::kHandSlots; ++slot) Register(new TablePartInterface(screen, Part::Card, slot));
    // A deal is scored after its scores are drawn; its table is finished then.
    QObject::connect(screen, &TableScreen::FinishedTableReady, screen, [screen] { NoticeTableChange(*screen); });
  }
  ~TableInterface() override {
    for (QAccessible::Id id : ids_) {
      if (QAccessible::accessibleInterface(id) != nullptr) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return kFixedCount + int(Buttons().size()) + HandCount(); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> buttons = Buttons();
    if (index < 0) return nullptr;
    if (index < kFixedCount) return parts_[index];
    index -= kFixedCount;
    if (index < int(buttons.size())) return QAccessible::queryAccessibleInterface(buttons[index]);
    index -= int(buttons.size());
    return index < HandCount() ? parts_[kFixedCount + index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The hand's later cards lie over the earlier ones.
    for (int i = childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* part = child(i);
      if (part != parts_[0] && part->rect().contains(x, y)) return part;
    }
    return nullptr;
  }

  // Says a new turn or a finished deal once.
  void Notice() {
    const engine::DealState* deal = Screen()->ShownDeal();
    if (deal == nullptr) return;
    const Turn turn = TurnOf(*deal);
    if (turn != Turn::None && turn != told_turn_) {
      Say(SpokenTurn(turn == Turn::Local, OpponentOf(*deal)));
    }
    told_turn_ = turn;
    const bool scored = deal->phase >= Phase::DealScored && deal->phase != Phase::Stopped;
    if (scored && told_deal_ != deal->deal_counter) Say(SpokenDealResult(*deal, OpponentOf(*deal)));
    if (scored) told_deal_ = deal->deal_counter;
  }

 private:
  TableScreen* Screen() const { return static_cast<TableScreen*>(widget()); }

  void Register(TablePartInterface* part) {
    ids_.push_back(QAccessible::registerAccessibleInterface(part));
    parts_.push_back(part);
  }

  std::vector<QWidget*> Buttons() const {
    std::vector<QWidget*> shown;
    for (auto* button : widget()->findChildren<button::TQelCardsButton*>(Qt::FindDirectChildrenOnly)) {
      if (button->isVisible()) shown.push_back(button);
    }
    return shown;
  }

  int HandCount() const {
    const engine::DealState* deal = Screen()->ShownDeal();
    return deal == nullptr ? 0 : deal->hand(Seat::Local).count;
  }

  // The news part reads the news; the scores show who acts and what the deal gave.
  void Say(const QString& news) {
    parts_[0]->SetNews(news);
    QAccessibleEvent renamed(parts_[1], QAccessible::NameChanged);
    accessibility::Tell(renamed);
    QAccessibleEvent alert(parts_[0], QAccessible::Alert);
    accessibility::Tell(alert);
  }

  std::vector<QAccessible::Id> ids_;
  std::vector<TablePartInterface*> parts_;
  Turn told_turn_ = Turn::None;
  int told_deal_ = -1;
};

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
  auto* screen = qobject_cast<TableScreen*>(object);
  return screen == nullptr ? nullptr : new TableInterface(screen);
}

}  // namespace

void NoticeTableChange(TableScreen& screen) {
  if (auto* table = dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(&screen))) table->Notice();
}

}  // namespace brisknot::table

namespace {
// Before any screen reader can ask for a table screen.
void InstallTableAccessibility() { QAccessible::installFactory(brisknot::table::TableFactory); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(InstallTableAccessibility)
