#include "ui/click_effect/click_effect.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "resources/runtime/builtin_set.h"

namespace brisknot::ui {
namespace {

// Counts the click effects shown over the dialog while it was still open.
class EffectWatch : public QObject {
 public:
  explicit EffectWatch(QDialog& dialog) : dialog_(dialog) { dialog.installEventFilter(this); }
  int shownWhileOpen = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished) {
      const QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->objectName() == "ClickEffect" && dialog_.isVisible()) ++shownWhileOpen;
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

}  // namespace
}  // namespace brisknot::ui
