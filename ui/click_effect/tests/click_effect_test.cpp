#include "ui/click_effect/click_effect.h"

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "resources/runtime/builtin_set.h"

namespace brisknot::ui {
namespace {

// Counts the click effects shown over the dialog while it was still open,
// where the last one stood and the frames it painted with a picture.
class EffectWatch : public QObject {
 public:
  explicit EffectWatch(QDialog& dialog) : dialog_(dialog) { dialog.installEventFilter(this); }
  int shownWhileOpen = 0;
  QRect area;
  int framesPainted = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->objectName() == "ClickEffect" && dialog_.isVisible()) {
        ++shownWhileOpen;
        area = static_cast<QWidget*>(child)->geometry();
        child->installEventFilter(this);
      }
    } else if (event->type() == QEvent::Paint && watched != &dialog_) {
      if (!static_cast<QLabel*>(watched)->pixmap().isNull()) ++framesPainted;
    }
    return false;
  }

 private:
  QDialog& dialog_;
};

// An "Ok" that closes its dialog shows the effect first, only while the
// buttons' effect is on and the graphics library is there.
TEST(ClickEffect, AnOkButtonPlaysTheEffectBeforeItClosesItsWindow) {
  struct Case {
    bool effectOn;
    bool library;
    int shown;
  };
  for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    settings::SettingsStore store;
    store.Change([&c](settings::Settings& s) { s.buttonClickEffect = c.effectOn; });
    const resources::ResourceSources sources{&resources::BuiltInSet(),
                                             c.library ? std::vector<std::filesystem::path>{LIBRARY_DIR}
                                                       : std::vector<std::filesystem::path>{}};
    QDialog dialog;
    dialog.resize(300, 200);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setGeometry(100, 80, 100, 40);
    ClickEffectFirst({ok}, store, sources);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    EffectWatch watch(dialog);
    dialog.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(watch.shownWhileOpen, c.shown) << c.effectOn << c.library;
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
  }
}

// The ring spreads from the mouse when it is over the button; pressed with the
// mouse elsewhere (by key, or the mouse moved off), from the button's middle.
// Near the window's edge it is cut, never moved or lost.
TEST(ClickEffect, TheRingSpreadsFromTheMouseOverTheButtonElseFromItsMiddle) {
  struct Case {
    QRect button;
    QPoint mouse;  // in the button, or outside the window when null
  };
  for (const Case& c : {Case{{100, 80, 100, 40}, {10, 10}}, Case{{100, 80, 100, 40}, {}}, Case{{0, 0, 60, 30}, {}}}) {
    settings::SettingsStore store;
    store.Change([](settings::Settings& s) { s.buttonClickEffect = true; });
    const resources::ResourceSources sources{&resources::BuiltInSet(), {LIBRARY_DIR}};
    QDialog dialog;
    dialog.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("Ok"), &dialog);
    button->setGeometry(c.button);
    ClickEffectFirst({button}, store, sources);
    EffectWatch watch(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCursor::setPos(c.mouse.isNull() ? dialog.mapToGlobal(QPoint(-400, -400)) : button->mapToGlobal(c.mouse));
    QTest::mouseClick(button, Qt::LeftButton);
    const QPoint centre = c.mouse.isNull() ? c.button.center() : c.button.topLeft() + c.mouse;
    const QRect ring(centre - QPoint(50, 50), QSize(100, 100));
    EXPECT_EQ(watch.area, ring & dialog.rect()) << centre.x() << "," << centre.y();
    EXPECT_GT(watch.framesPainted, 0);
  }
}

}  // namespace
}  // namespace brisknot::ui
