/*
 * Builds the chat line and its picture-only send button on the game table, places them under the
 * table's memo at the window's scale, and hides them both until placed. The object also filters
 * the send button's events: keys typed while the button has the focus are fed to the reveal code,
 * and RevealChanged is emitted with the new state when the code completes.
 */
#include "shell/main_window/chat_line.h"

#include <QKeyEvent>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "ui/button/font_substitution.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::shell {

// Parented to the table, so both widgets and this filter object are destroyed with the table.
ChatLine::ChatLine(QWidget& table) : QObject(&table), line_(new QLineEdit(&table)) {
  line_->setObjectName(QStringLiteral("Edit1"));
  // A picture rather than a word: no language's word reads at the size
  // that fits between the caps of a 35-pixel square.
  auto* send = new button::TQelCardsButton(QString(), &table);
  send->setObjectName(QStringLiteral("BitBtn1"));
  send->SetGlyph(QPixmap::fromImage(resources::DecodePicture(resources::BuiltInSet(), "GChatSend")));
  send->SetLayout(button::GlyphLayout::Top);  // alone on the button: centred
  send->SetColorSB(button::TColorSB::DRed);
  send->SetFontColor(Qt::white);
  send->SetGrayDis(true);
  send->SetSmooth(true);
  send_ = send;
  // Installing the filter on the button means only keys typed while the button has the focus reach
  // the reveal code.
  send_->installEventFilter(this);
  Hide();
}

void ChatLine::Place(const QRect& memo, const layout::WindowScale& scale) {
  const int bottom = memo.y() + memo.height();
  const int button = scale.ScaleK(35);
  const int lineHeight = scale.ScaleK(20);
  // The line is centred against the taller button: (button - lineHeight) / 2.0, for example 7.5
  // for 35 and 20, is rounded by RoundHalfEven, and the width leaves room for the button plus a
  // one-unit gap.
  line_->setGeometry(memo.x(), bottom + scale.ScaleK(1) + layout::RoundHalfEven((button - lineHeight) / 2.0),
                     memo.width() - scale.ScaleK(36), lineHeight);
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(scale.ScaleK(14));
  line_->setFont(fonts::DrawingFont(font));
  send_->setGeometry(memo.x() + memo.width() - button, bottom + scale.ScaleK(1), button, button);
  line_->raise();
  send_->raise();
}

void ChatLine::Hide() {
  line_->hide();
  send_->hide();
}

bool ChatLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == send_) {
    // Gaining or losing focus throws away a partly typed code, so its keys must be typed in one
    // stretch.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) reveal_.Reset();
    if (event->type() == QEvent::KeyPress && reveal_.Type(static_cast<QKeyEvent*>(event)->text())) {
      Q_EMIT RevealChanged(reveal_.revealed());
    }
  }
  // QObject::eventFilter returns false, so the button still receives every event, including the
  // keys it has seen.
  return QObject::eventFilter(watched, event);
}

}  // namespace brisknot::shell
