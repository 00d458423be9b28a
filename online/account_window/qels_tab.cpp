#include "online/account_window/qels_tab.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

constexpr int kWidth = 580;

// The account's own password is right, so the club refuses only an unknown
// receiver.
MessageId TransferMessage(club::TransferResult result) {
  switch (result) {
    case club::TransferResult::kDone:
      return MessageId::TransferSuccessful;
    case club::TransferResult::kRefused:
      return MessageId::NoSuchClubMember;
    case club::TransferResult::kNotEnough:
    case club::TransferResult::kEmpty:
      return MessageId::NotEnoughQels;
    case club::TransferResult::kNoConnect:
      break;
  }
  return MessageId::NoConnectExclaim;
}

}  // namespace

int BalanceFontPixels(long long balance) {
  const int digits = int(QString::number(std::max(0LL, balance)).size());
  if (digits > 6) return 24;
  return 48 - 4 * (digits - 1);
}

QelsTab::QelsTab(AccountWindowHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      balance_(new QLabel(this)),
      add_(new QPushButton(ui::WordText(MessageId::AddQels), this)),
      transfer_(new QPushButton(ui::WordText(MessageId::TransferQels), this)),
      amount_(new QSpinBox(this)),
      recipient_(new QLineEdit(this)),
      refresh_(new QPushButton(ui::WordText(MessageId::Refresh), this)) {
  setObjectName("QelsTab");
  balance_->setObjectName("Balance");
  balance_->setAlignment(Qt::AlignCenter);
  add_->setObjectName("AddQels");
  transfer_->setObjectName("TransferQels");
  amount_->setObjectName("TransferAmount");
  amount_->setToolTip(ui::WordText(MessageId::TransferAmount));
  recipient_->setObjectName("TransferRecipient");
  recipient_->setMaxLength(12);
  recipient_->setPlaceholderText(ui::WordText(MessageId::TransferRecipientNick));
  recipient_->setToolTip(recipient_->placeholderText());
  refresh_->setObjectName("RefreshBalance");
  connect(add_, &QPushButton::clicked, this, &QelsTab::AddQels);
  connect(transfer_, &QPushButton::clicked, this, &QelsTab::Transfer);
  connect(amount_, &QSpinBox::valueChanged, this, &QelsTab::UpdateControls);
  connect(recipient_, &QLineEdit::textChanged, this, &QelsTab::UpdateControls);
  connect(refresh_, &QPushButton::clicked, this, [this] {
    if (!host_.desk.RefreshBalance()) host_.notify(ui::WordText(MessageId::NoConnectExclaim));
    Refresh();
  });
  PlaceControls();
  Refresh();
}

void QelsTab::PlaceControls() {
  balance_->setGeometry(10, 10, kWidth - 20, 70);
  add_->setGeometry(10, 90, kWidth - 20, 30);
  amount_->setGeometry(10, 140, 120, 28);
  recipient_->setGeometry(140, 140, kWidth - 150, 28);
  transfer_->setGeometry(10, 178, 250, 30);
  refresh_->setGeometry(kWidth - 160, 178, 150, 30);
}

void QelsTab::Refresh() {
  const long long balance = host_.desk.state() == AccountState::kLoggedOut ? 0 : host_.desk.user().balance;
  balance_->setText(QString::number(balance) + " " + ui::WordText(MessageId::Qels));
  balance_->setFont(ui::DecorativeRoleFont(BalanceFontPixels(balance)));
  amount_->setMaximum(int(std::clamp(balance, 0LL, 999999999LL)));
  UpdateControls();
}

void QelsTab::UpdateControls() {
  const bool loggedIn = host_.desk.state() != AccountState::kLoggedOut;
  const bool hasQels = loggedIn && host_.desk.user().balance >= 1;
  add_->setEnabled(loggedIn);
  refresh_->setEnabled(loggedIn);
  amount_->setEnabled(hasQels);
  recipient_->setEnabled(hasQels);
  const QString to = recipient_->text();
  transfer_->setEnabled(hasQels && amount_->value() >= 1 && !to.isEmpty() && to != host_.desk.user().nick);
}

void QelsTab::AddQels() {
  // The payment's comment names the account to credit.
  QGuiApplication::clipboard()->setText(host_.desk.user().nick + "#" + ui::WordText(MessageId::Refill));
  host_.notify(ui::WordText(MessageId::AddCommentWhenPaying) + "\n\r" +
               ui::WordText(MessageId::PaymentCreditedWithin24Hours));
  host_.openUrl(QUrl(host_.desk.PaymentPage()));
}

void QelsTab::Transfer() {
  const long long amount = amount_->value();
  const QString to = recipient_->text();
  if (host_.desk.user().balance < amount) return host_.notify(ui::WordText(MessageId::NotEnoughQels));
  if (amount == 0) return host_.notify(ui::WordText(MessageId::EmptyTransfer));
  const QString question = ui::WordText(MessageId::ConfirmTransfer) + " \"" + to + "\" " + QString::number(amount) +
                           " " + ui::WordText(MessageId::Qels) + "?";
  if (!host_.ask(question)) return;
  const club::TransferResult result = host_.desk.Transfer(to, amount);
  host_.desk.RefreshBalance();
  host_.notify(ui::WordText(TransferMessage(result)));
  Refresh();
}

}  // namespace brisknot::online
