/*
 * Shows a match as child images, one for each table element, over a background the widget paints
 * itself, and turns mouse and button input into engine calls. Arrange derives the metrics and
 * layout and places the children, and Attach binds the game; Ready lets nothing draw until both
 * have happened. The engine drives redraws through Events, which calls the Draw methods, and
 * clicks pass through hold_ so that they run only once a held sound has finished.
 */
#include "table/game_table/table_screen.h"

#include <QDate>
#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>

#include "engine/turns.h"
#include "platform/codepage.h"
#include "settings/words/words.h"
#include "ui/text/word_text.h"
#include "ui/button/font_substitution.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/button/qel_cards_button.h"
#include "table/game_table/happening_sounds.h"

namespace brisknot::table {

using engine::Phase;
using engine::Seat;

// pictures_ is declared before cards_, so the cache exists when cards_ is built on it; events_ and
// flight_ keep a reference to this screen.
TableScreen::TableScreen(media::SoundOutput& sounds, QWidget* parent)
    : QWidget(parent), sounds_(sounds), events_(std::make_unique<Events>(*this)), cards_(pictures_), flight_(*this) {
  // paintEvent covers its whole rectangle, so Qt need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const auto make = [this] { return new ElementImage(this); };
  for (int i = 0; i < 2; ++i) {
    const Seat seat = i == 0 ? Seat::Opponent : Seat::Local;
    hand_images_[i] = make();
    // Position and button are copied out now, because hold_ may run the action after the event
    // object is gone.
    hand_images_[i]->on_release = [this, seat](QMouseEvent* event) {
      hold_.Run([this, seat, at = event->position().toPoint(), button = event->button()] {
        HandReleased(seat, at, button);
      });
    };
    tab_images_[i] = make();
    tab_images_[i]->on_move = [this, i](QMouseEvent* event) { TabMoved(i, event); };
    name_images_[i] = make();
    clock_images_[i] = make();
    clock_images_[i]->hide();
  }
  hand_images_[1]->on_move = [this](QMouseEvent* event) { HandMoved(event); };
  piles_image_ = make();
  piles_image_->on_release = [this](QMouseEvent* event) {
    hold_.Run([this, at = event->position().toPoint(), button = event->button()] { PilesReleased(at, button); });
  };
  // A right click on a card speaks it on release: the window's menu must not
  // take the mouse there on the press.
  for (ElementImage* image : {hand_images_[0], hand_images_[1], piles_image_}) {
    image->setContextMenuPolicy(Qt::PreventContextMenu);
  }
  counter_image_ = make();
  counter_image_->setObjectName(QStringLiteral("ImageKon"));
  memo_image_ = make();
  memo_image_->hide();
  panel_image_ = make();
  panel_image_->hide();
  Button7 = new button::TQelCardsButton(this);
  Button8 = new button::TQelCardsButton(this);
  // The table keeps the keyboard: Space and Escape press the buttons.
  setFocusPolicy(Qt::StrongFocus);
  Button7->setFocusPolicy(Qt::NoFocus);
  Button8->setFocusPolicy(Qt::NoFocus);
  connect(Button7, &QPushButton::clicked, this, [this] {
    hold_.Run([this] {
      // The press is ignored when there is no game or while a card flies, even when hold_ has
      // delayed it.
      if (game_ != nullptr && !FlightRunning()) engine::PressMainButton(*game_);
    });
  });
  connect(Button8, &QPushButton::clicked, this, [this] {
    hold_.Run([this] {
      // Exit is offered only once the match is over.
      if (game_ != nullptr && !FlightRunning() && State().match_over) Q_EMIT ExitToMenuPressed();
    });
  });
}

TableScreen::~TableScreen() = default;

engine::TableView& TableScreen::events() { return *events_; }

void TableScreen::Attach(engine::Game& game) {
  game_ = &game;
  // A new match starts with no chosen card and drops clicks held from the last one; RedrawAll
  // draws nothing until Arrange has supplied a background.
  selected_slot_ = 0;
  hold_.Forget();
  RedrawAll();
}

// Clicks kept for a table that has been left are not carried out.
void TableScreen::hideEvent(QHideEvent* event) {
  // Only a hide made by the program drops held clicks; a spontaneous one, such as the window being
  // minimised, keeps them.
  if (!event->spontaneous()) hold_.Forget();
  QWidget::hideEvent(event);
}

void TableScreen::Arrange(const TableLook& look) {
  look_ = look;
  // Exactly 760x500 counts as window size one, which here turns off the pile shift and the 0.9
  // button-font factor.
  const bool size_one = look.client == QSize(760, 500);
  metrics_ = ChooseCardMetrics(look.scale, look.card_shape, size_one, look.device_ratio);
  layout_ = LayoutTable(look.scale, metrics_);
  cards_.Configure(look.cards, metrics_);
  resize(look.client);
  for (int i = 0; i < 2; ++i) {
    hand_images_[i]->setGeometry(layout_.hands[i]);
    tab_images_[i]->setGeometry(layout_.tabs[i]);
    name_images_[i]->setGeometry(layout_.names[i]);
    clock_images_[i]->setGeometry(layout_.clocks[i]);
  }
  piles_image_->setGeometry(layout_.piles);
  panel_image_->setGeometry(layout_.table_area);
  counter_image_->setGeometry(layout_.deal_counter);
  memo_image_->setGeometry(layout_.memo);
  ArrangeButton(*Button7, layout_.main_button);
  ArrangeButton(*Button8, layout_.second_button);
  // Forgetting the drawn pointers makes DrawScoreTabs repaint both tabs at their new place;
  // otherwise it skips any tab whose pointer has not moved.
  drawn_turn_ = {-1, -1};
  RedrawAll();
  update();
}

void TableScreen::ArrangeButton(button::TQelCardsButton& target, const QRect& place) {
  // Classic buttons are red with white captions; the cards design uses the
  // card-table face with gold captions.
  target.SetColorSB(look_.cards_design ? button::TColorSB::DCards : button::TColorSB::DRed);
  target.SetFontColor(look_.cards_design ? QColor(0xC8, 0xAF, 0x32) : QColor(Qt::white));
  target.SetGrayDis(true);
  target.SetSmooth(true);
  // The caption size is 20 pixels times the decor percent and k, times 0.9 off size one: percent
  // 100 and k 1.5 in a larger window give 27.
  const double f = look_.client == QSize(760, 500) ? 1.0 : 0.9;
  QFont font(look_.decor.family);
  font.setPixelSize(layout::RoundHalfEven(20 * look_.decor.percent / 100.0 * look_.scale.k * f));
  font.setBold(true);
  target.setFont(fonts::DrawingFont(font));
  target.setGeometry(place);
  target.raise();
}

ElementContext TableScreen::Context() const {
  ElementContext context;
  context.background = look_.background;
  context.window_size_one = look_.client == QSize(760, 500);
  context.device_ratio = look_.device_ratio;
  context.scale = look_.scale;
  // Context is const, but the picture cache fills as pictures are asked for.
  context.pictures = const_cast<TablePictures*>(&pictures_);
  context.decor = look_.decor;
  context.serif = look_.serif;
  return context;
}

void TableScreen::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Before a background is supplied, the table is plain green.
  if (look_.background == nullptr) {
    painter.fillRect(event->rect(), QColor(0x00, 0x60, 0x30));
    return;
  }
  painter.fillRect(event->rect(), look_.background->windowColour);
  const QImage& picture = look_.background->picture;
  const QRectF area(event->rect());
  const double ratio = picture.devicePixelRatio();
  // Only the exposed rectangle is drawn, read from the picture at its pixel ratio: at ratio 2 the
  // logical rect (10,10) 100x50 takes picture pixels (20,20) 200x100.
  painter.drawImage(area, picture, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void TableScreen::RedrawAll() {
  if (!Ready()) return;
  // The chat memo shows for any LAN role other than playing alone, or in a tournament; the turn
  // clocks show only in a tournament.
  const bool network = State().mode.lan != engine::LanRole::Alone || State().mode.tournament;
  memo_image_->setVisible(network);
  for (ElementImage* clock : clock_images_) clock->setVisible(State().mode.tournament);
  hand_images_[1]->setToolTip(ui::WordText(words::MessageId::TableKeys));
  // The opponent's cards turn face up from DealScored onwards in the phase order.
  DrawHand(Seat::Opponent, State().phase >= Phase::DealScored);
  DrawHand(Seat::Local, true);
  DrawPiles();
  DrawScoreTabs();
  DrawNameBanners();
  DrawDealCounter();
  DrawChat();
  // The clocks redraw with the seconds last stored, which may have arrived before the screen was
  // Ready.
  for (int i = 0; i < 2; ++i) DrawTurnClock(i == 0 ? Seat::Opponent : Seat::Local, clock_seconds_[i]);
}

std::vector<int> TableScreen::HandLefts(Seat seat, int n) const {
  return SpreadHand(layout_.hands[engine::SeatIndex(seat)].width(), n, metrics_.card.width());
}

void TableScreen::DrawHand(Seat seat, bool face_up) {
  if (!Ready()) return;
  // A choice lives while play runs; a fresh deal is drawn without one.
  if (State().begun != engine::Begun::Running) selected_slot_ = 0;
  const int index = engine::SeatIndex(seat);
  const engine::Hand& hand = State().hand(seat);
  const QRect& area = layout_.hands[index];
  QImage image = Context().Bare(area);
  QPainter painter(&image);
  const std::vector<int> lefts = HandLefts(seat, hand.count);
  const bool show_faces = face_up || (seat == Seat::Opponent && reveal_opponent_);
  for (int i = 1; i <= hand.count; ++i) {
    const engine::CardCode code = hand.slot(i).code;
    const int x = lefts[i - 1];
    // Face down, an empty slot stays blank; face up, even an empty code is drawn, and only its
    // overlay is skipped.
    if (!show_faces) {
      if (!code.IsEmpty()) cards_.DrawCardBack(painter, x, 0);
      continue;
    }
    cards_.DrawCard(painter, x, 0, CodeText(code));
    if (code.IsEmpty()) continue;
    const bool selected = seat == Seat::Local && i == selected_slot_;
    const engine::SlotMark mark = State().slot_marks[index][i - 1];
    // The chosen-card overlay takes precedence over a slot mark; Plain and None draw no overlay,
    // and any other mark draws X followed by the mark's character.
    if (selected) {
      cards_.DrawCard(painter, x, 0, QStringLiteral("Xr"));  // the chosen card's overlay
    } else if (mark != engine::SlotMark::Plain && mark != engine::SlotMark::None) {
      cards_.DrawCard(painter, x, 0, QString('X') + QChar(static_cast<char>(mark)));
    }
  }
  // The keyboard cursor is drawn only on the local hand, and only while it is shown over a slot.
  if (seat == Seat::Local && cursor_.Shown() && CursorSlot() != 0) DrawCursor(painter, lefts[CursorSlot() - 1]);
  painter.end();
  hand_images_[index]->SetImage(std::move(image));
}

void TableScreen::DrawPiles() {
  if (!Ready()) return;
  const engine::DealTable& table = State().table;
  PilesView view;
  for (int r = 1; r <= table.pile.count; ++r) view.pile.push_back(CodeText(table.pile.cards[r - 1].code));
  view.stock_count = table.stock.count;
  view.knock_limit = table.knock_limit;
  view.double_deal = table.double_deal;
  view.pile_shift = metrics_.pile_shift;
  // The knock place shows its card once one is laid; otherwise it shows the knock offer while the
  // local player may knock in its discard, and the plain place in all other cases.
  view.knock = QStringLiteral("KN");
  if (!table.knock_place.IsEmpty()) {
    view.knock = CodeText(table.knock_place);
  } else if (State().phase == Phase::LocalDiscards && State().begun == engine::Begun::Running && game_->CanKnock()) {
    view.knock = QStringLiteral("KY");
    // The knock sound plays on every DrawPiles call while the offer stands, not only when the
    // offer first appears.
    sounds_.PlayEffect(HappeningSound(engine::Happening::KnockPossible));
  }
  piles_image_->SetImage(PaintPiles(Context(), cards_, layout_.piles, view));
  // The tabs follow every pile change, but DrawScoreTabs repaints only a tab whose pointer moved.
  DrawScoreTabs();
}

void TableScreen::DrawScoreTabs() {
  if (!Ready()) return;
  const Phase phase = State().phase;
  // The pointer shows who acts from the moment the cards are dealt.
  const bool dealt = State().begun != engine::Begun::NotDealt;
  // Seat 0's pointer marks the opponent's take and seat 1's the local take or discard; neither
  // shows before the cards are dealt.
  const std::array<bool, 2> turn = {dealt && phase == Phase::OpponentTakes,
                                    dealt && (phase == Phase::LocalTakes || phase == Phase::LocalDiscards)};
  for (int i = 0; i < 2; ++i) {
    // The tabs change only with the turn or the totals; both are redrawn by
    // DrawScores after a deal, the pointer only when it moves.
    if (drawn_turn_[i] == int(turn[i])) continue;
    drawn_turn_[i] = int(turn[i]);
    tab_images_[i]->SetImage(PaintScoreTab(Context(), layout_.tabs[i], State().match_totals[i], turn[i]));
  }
}

void TableScreen::DrawNameBanners() {
  if (!Ready()) return;
  name_images_[0]->SetImage(PaintNameBanner(Context(), layout_.names[0], OpponentName(), 'y'));
  name_images_[1]->SetImage(PaintNameBanner(Context(), layout_.names[1], look_.local_name, 'y'));
}

QString TableScreen::OpponentName() const {
  // The name is converted from code page 1251 to UTF-8 before it becomes a QString.
  return QString::fromStdString(platform::Cp1251ToUtf8(State().opponent_name));
}

void TableScreen::DrawDealCounter() {
  if (!Ready()) return;
  const QString text = ui::WordText(words::MessageId::Round) + " " + QString::number(State().deal_counter);
  counter_image_->SetImage(PaintDealCounter(Context(), layout_.deal_counter, text));
  // A client still waiting for its first deal has no match to count yet.
  counter_image_->setToolTip(State().awaiting_deal ? QString() : look_.deal_counter_hint);
}

void TableScreen::DrawTurnClock(Seat seat, int seconds) {
  const int index = engine::SeatIndex(seat);
  // The seconds are kept even when the screen is not ready, so that RedrawAll can show them later.
  clock_seconds_[index] = seconds;
  if (!Ready()) return;
  clock_images_[index]->SetImage(PaintTurnClock(Context(), layout_.clocks[index], seconds));
}

void TableScreen::AddChatLine(int seat, const QString& text) {
  static const std::array<QColor, 4> kSeatColours = {QColor(0x80, 0, 0), QColor(0, 0, 0x80), QColor(0, 0x80, 0),
                                                     QColor(0x80, 0x80, 0)};
  const QFont font = Context().Font(look_.serif, look_.scale.ScaleK(14), false);
  // A line has the memo's width from its left margin to the frame's right border.
  const int room = layout_.memo.width() - look_.scale.ScaleK(kChatLeft + kChatRight);
  // The seat is clamped to 1..4, so seat 0 takes seat 1's colour and seat 7 takes seat 4's.
  const ChatRow row{FitChatLine(text, font, room), kSeatColours[std::clamp(seat, 1, 4) - 1]};
  // A new line fills the first empty row; when all four are full, the rows shift up by one and the
  // oldest, now moved to the end, is overwritten.
  auto free_row = std::find_if(chat_rows_.begin(), chat_rows_.end(), [](const ChatRow& r) { return r.text.isEmpty(); });
  if (free_row == chat_rows_.end()) {
    std::rotate(chat_rows_.begin(), chat_rows_.begin() + 1, chat_rows_.end());
    free_row = chat_rows_.end() - 1;
  }
  *free_row = row;
  DrawChat();
}

void TableScreen::ClearChat() {
  chat_rows_ = {};
  DrawChat();
}

void TableScreen::DrawChat() {
  // Rows are kept while the memo is hidden, and they are drawn when RedrawAll shows the memo
  // again.
  if (!Ready() || !memo_image_->isVisible()) return;
  memo_image_->SetImage(PaintChatMemo(Context(), layout_.memo, chat_rows_));
}

void TableScreen::SetRevealOpponent(bool reveal) {
  reveal_opponent_ = reveal;
  // This uses the same face-up rule as RedrawAll, so turning the reveal off hides the cards again
  // before DealScored.
  if (Ready()) DrawHand(Seat::Opponent, State().phase >= Phase::DealScored);
}

void TableScreen::ShowPanel(const std::vector<ResultLine>& lines, bool waiting) {
  if (!Ready()) return;
  const ElementContext context = Context();
  if (waiting) {
    QImage image = context.Bare(layout_.table_area);
    QPainter painter(&image);
    const QSize banner(look_.scale.ScaleK(350), look_.scale.ScaleK(80));
    const QSize area = layout_.table_area.size();
    // The banner is centred in the table area: an area of 462x200 and a banner of 350x80 place it
    // at (56, 60).
    const QRect place(QPoint((area.width() - banner.width()) / 2, (area.height() - banner.height()) / 2), banner);
    painter.drawImage(place.topLeft(), context.Resized("AdvBar3", banner));
    // Only the first line's label is shown while waiting, in a font fitted to the banner width
    // less ScaleK(40).
    const QString text = lines.empty() ? QString() : lines[0].label;
    painter.setFont(ui::FittedFont(context.Font(look_.decor, look_.scale.ScaleK(22), true), text,
                                   banner.width() - look_.scale.ScaleK(40)));
    painter.setPen(QColor(0, 0, 0xFF));
    painter.drawText(place, Qt::AlignCenter, text);
    painter.end();
    panel_image_->SetImage(std::move(image));
  } else {
    panel_image_->SetImage(PaintResultPanel(context, layout_.table_area, lines));
  }
  panel_image_->show();
  panel_image_->raise();
  // The panel's piece of table reaches under the action buttons; they stay on top.
  Button7->raise();
  Button8->raise();
}

void TableScreen::HidePanel() { panel_image_->hide(); }

void TableScreen::StartOfDeal() {
  // A back is chosen anew for each deal from the back set, the fixed flag, today's date and the
  // screen's own generator.
  cards_.ChooseBack(resources::ChooseBack(look_.back_set, look_.fixed_back, QDate::currentDate(), back_random_));
  HidePanel();
  // Forgetting the drawn pointers makes the redraw repaint both score tabs.
  drawn_turn_ = {-1, -1};
  // The chat is cleared only at the match's first deal, when the counter is 1 or below.
  if (State().deal_counter <= 1) ClearChat();
  RedrawAll();
}

}  // namespace brisknot::table
