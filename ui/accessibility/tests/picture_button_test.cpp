#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "ui/accessibility/picture_button.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::accessibility {
namespace {

TEST(KitButtonSpeech, ReadsAsAButtonNamedByItsCurrentCaption) {
  button::TQelCardsButton button(QStringLiteral("Next Round"));
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::Button);
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Next Round"));
  button.setText(QStringLiteral("Exit to menu"));
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Exit to menu"));
}

// Counts the left-button releases the picture receives, as the menu acts on them.
class ReleaseCounter : public QObject {
 public:
  int releases = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      ++releases;
    }
    return false;
  }
};

TEST(PictureButtonSpeech, ReadsAsAButtonNamedByItsHintAndPressesLikeAClick) {
  QLabel picture;
  picture.setToolTip(QStringLiteral("Help"));
  MakePictureButton(picture);
  ReleaseCounter counter;
  picture.installEventFilter(&counter);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&picture);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::Button);
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Help"));
  picture.setToolTip(QStringLiteral("Hilfe"));
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Hilfe")) << "a new language renames it";

  QAccessibleActionInterface* actions = spoken->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(counter.releases, 1);
  picture.setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(counter.releases, 1) << "a disabled picture is not pressed";
}

TEST(PictureButtonSpeech, APlainPictureStaysAPicture) {
  InstallPictureButtons();
  QLabel picture;
  picture.setPixmap(QPixmap(8, 8));
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&picture);
  ASSERT_NE(spoken, nullptr);
  EXPECT_NE(spoken->role(), QAccessible::Button);
}

}  // namespace
}  // namespace brisknot::accessibility
