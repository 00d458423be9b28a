// The windows whose buttons play the click effect, in every look: a click on
// the named button shows the effect over its window before the window acts.
#include <QAbstractButton>
#include <QChildEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "app/text_fit/program_windows.h"

namespace brisknot::text_fit {
namespace {

// Counts the click effects shown over the window while it was still open.
class EffectWatch : public QObject {
 public:
  explicit EffectWatch(QWidget& window) : window_(window) { window.installEventFilter(this); }
  int shownWhileOpen = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished &&
        static_cast<QChildEvent*>(event)->child()->objectName() == QLatin1String("ClickEffect") && window_.isVisible())
      ++shownWhileOpen;
    return false;
  }

 private:
  QWidget& window_;
};

struct EffectButton {
  const char* window;  // the start of the window's name in the program's list
  const char* button;
};

TEST(WindowClickEffect, TheWindowsButtonsPlayTheEffectBeforeTheyAct) {
  const EffectButton buttons[] = {{"options", "ok"},
                                  {"radio window", "RadioOk"},
                                  {"radio window", "RadioVolumeUp"},
                                  {"chat window", "Button1"},
                                  {"welcome dialog", "Button2"},
                                  {"waiting dialog", "Button2"}};
  for (const EffectButton& expected : buttons) {
    int windows = 0;
    for (const ProgramWindow& entry : ProgramWindows()) {
      if (!entry.name.startsWith(QLatin1String(expected.window))) continue;
      ++windows;
      SCOPED_TRACE(entry.name.toStdString() + " " + expected.button);
      const OpenedWindow opened = entry.open();
      auto* button = opened.window->findChild<QAbstractButton*>(QLatin1String(expected.button));
      ASSERT_NE(button, nullptr);
      EffectWatch watch(*opened.window);
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(watch.shownWhileOpen, 1);
    }
    EXPECT_GT(windows, 0) << expected.window;
  }
}

}  // namespace
}  // namespace brisknot::text_fit
