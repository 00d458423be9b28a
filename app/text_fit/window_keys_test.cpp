// Every secondary window by keyboard alone: Tab reaches each of its buttons,
// which then shows its focus mark, Enter presses the focused one, Escape
// closes the window.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/text_fit/program_windows.h"

namespace brisknot::text_fit {
namespace {

// The buttons a player presses (not the ticks and choices), seen now.
std::vector<QAbstractButton*> PressableButtons(QWidget& window) {
  std::vector<QAbstractButton*> buttons;
  for (auto* button : window.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) continue;
    if (button->isVisible() && button->isEnabled() && button->window() == &window) buttons.push_back(button);
  }
  return buttons;
}

QString NameOf(const QAbstractButton& button) {
  return button.objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(button.text()) : button.objectName();
}

// Qt's style draws the focus of its own push buttons (a default button's ring
// the same focused or not); every other button draws its own.
bool DrawsItsOwnFocus(const QAbstractButton& button) {
  const auto* push = qobject_cast<const QPushButton*>(&button);
  return !push || push->metaObject() != &QPushButton::staticMetaObject || push->isFlat();
}

OpenedWindow OpenActive(const ProgramWindow& entry) {
  OpenedWindow opened = entry.open();
  if (opened.window) {
    opened.window->activateWindow();
    QApplication::setActiveWindow(opened.window);
  }
  return opened;
}

// Presses Tab until the button has the focus, at least once (a player who
// sees the focus has moved it); false when it never gets it.
bool TabTo(QWidget& window, QAbstractButton& button) {
  const int stops = int(window.findChildren<QWidget*>().size()) + 2;
  for (int i = 0; i < stops; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_Tab);
    if (button.hasFocus()) return true;
  }
  return false;
}

// A question or a file chooser a button opens is answered at once.
class ModalCloser {
 public:
  explicit ModalCloser(QWidget* window) {
    QObject::connect(&timer_, &QTimer::timeout, [window] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal != window) modal->close();
    });
    timer_.start(1);
  }

 private:
  QTimer timer_;
};

class WindowKeys : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(WindowKeys, TabReachesEachButtonAndShowsItsFocus) {
  const OpenedWindow opened = OpenActive(GetParam());
  ASSERT_NE(opened.window, nullptr);
  for (QAbstractButton* button : PressableButtons(*opened.window)) {
    if (!TabTo(*opened.window, *button)) {
      ADD_FAILURE() << "Tab never reaches " << NameOf(*button).toStdString();
      continue;
    }
    if (!DrawsItsOwnFocus(*button)) continue;
    const QImage focused = button->grab().toImage();
    button->clearFocus();
    EXPECT_NE(focused, button->grab().toImage()) << NameOf(*button).toStdString() << " shows no focus mark";
  }
}

TEST_P(WindowKeys, EnterPressesTheFocusedButton) {
  const int count = [] {
    const OpenedWindow opened = OpenActive(GetParam());
    return opened.window ? int(PressableButtons(*opened.window).size()) : 0;
  }();
  // Each press on a fresh window: a press may close it or change its buttons.
  for (int i = 0; i < count; ++i) {
    const OpenedWindow opened = OpenActive(GetParam());
    const std::vector<QAbstractButton*> buttons = PressableButtons(*opened.window);
    ASSERT_LT(i, int(buttons.size()));
    QPointer<QAbstractButton> button = buttons[i];
    const QString name = NameOf(*button);
    if (!TabTo(*opened.window, *button)) continue;  // the Tab test names it
    QSignalSpy clicked(button.data(), &QAbstractButton::clicked);
    ModalCloser closer(opened.window);
    QTest::keyClick(button.data(), Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1) << "Enter does not press " << name.toStdString();
  }
}

TEST_P(WindowKeys, EscapeClosesTheWindow) {
  const OpenedWindow opened = OpenActive(GetParam());
  ASSERT_NE(opened.window, nullptr);
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == opened.window ? focus : opened.window, Qt::Key_Escape);
  EXPECT_FALSE(opened.window->isVisible());
}

std::vector<ProgramWindow> SecondaryWindows() {
  std::vector<ProgramWindow> secondary;
  for (const ProgramWindow& entry : ProgramWindows())
    if (entry.dialog) secondary.push_back(entry);
  return secondary;
}

std::string TestName(const ::testing::TestParamInfo<ProgramWindow>& info) {
  std::string name;
  for (const QChar c : info.param.name) name += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowKeys, ::testing::ValuesIn(SecondaryWindows()), TestName);

}  // namespace
}  // namespace brisknot::text_fit
