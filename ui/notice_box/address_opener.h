#pragma once

// Every page and file the program shows in the desktop's browser goes through
// here: when the desktop has nothing to open it with, the player is told so and
// gets the address to copy instead of nothing happening.

#include <QUrl>

#include <functional>

class QMessageBox;
class QWidget;

namespace brisknot::dialogs {

// The desktop's way of opening an address; false when nothing could.
using DesktopOpener = std::function<bool(const QUrl&)>;

// Opens the address, or shows the box below (modal) when it could not be opened.
void OpenAddress(QWidget* parent, const QUrl& address, const DesktopOpener& open = {});

// The box that says the address was not opened, with the address as text the
// player can select and copy; unopened.
QMessageBox* MakeAddressNotOpenedBox(QWidget* parent, const QUrl& address);

}  // namespace brisknot::dialogs
