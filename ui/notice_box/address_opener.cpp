/*
 * Hands an address either to the opener it is given or, when none is given, to QDesktopServices.
 * When that fails, it shows a modal error box with the address as plain, selectable text, so the
 * player can copy it.
 */
#include "ui/notice_box/address_opener.h"

#include <QDesktopServices>
#include <QMessageBox>

#include "settings/words/words.h"
#include "ui/notice_box/notice_box.h"

namespace brisknot::dialogs {

QMessageBox* MakeAddressNotOpenedBox(QWidget* parent, const QUrl& address) {
  const std::string_view said = words::Word(words::MessageId::AddressNotOpened);
  // A local file shows as a path rather than as a file: URL.
  const QString shown = address.isLocalFile() ? address.toLocalFile() : address.toString();
  QMessageBox* box = MakeErrorBox(parent, QString::fromUtf8(said.data(), qsizetype(said.size())) +
                                              QStringLiteral("\n\n") + shown);
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

void OpenAddress(QWidget* parent, const QUrl& address, const DesktopOpener& open) {
  // An empty std::function means the desktop opener is used.
  const bool opened = open ? open(address) : QDesktopServices::openUrl(address);
  // MakeErrorBox sets delete-on-close, so the box is not kept after exec returns.
  if (!opened) MakeAddressNotOpenedBox(parent, address)->exec();
}

}  // namespace brisknot::dialogs
