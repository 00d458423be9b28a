#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "online/account_window/account_window.h"
#include "online/account_window/tests/fake_desk.h"
#include "online/validation/tests/type_text.h"
#include "platform/testing/picture_shown.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::online::testing {

using brisknot::testing::ShowsAt;

// The account window over a desk, with the messages, questions and opened
// pages recorded instead of shown.
class AccountWindowFixture : public ::testing::Test {
 protected:
  explicit AccountWindowFixture(AccountDesk& desk) : host_{design_, desk, {}, {}, {}, {}} {
    host_.notify = [this](const QString& text) { notices_.push_back(text); };
    host_.ask = [this](const QString& text) {
      questions_.push_back(text);
      return answer_;
    };
    host_.openUrl = [this](const QUrl& url) { opened_.push_back(url); };
    host_.editProfile = [this](QWidget*) { ++editorOpenings_; };
  }

  TFAcc1& Open() {
    window_ = std::make_unique<TFAcc1>(host_);
    window_->show();
    return *window_;
  }
  template <typename T>
  T* Find(const char* name) {
    T* found = window_->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Type(const char* field, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Types the amount and the recipient on the Qels tab and clicks "Transfer
  // Qels" when it is enabled.
  void Transfer(const QString& to, int amount) {
    auto* spin = Find<QSpinBox>("TransferAmount");
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(amount));
    Type("TransferRecipient", to);
    if (Enabled("TransferQels")) Click("TransferQels");
  }
  bool Enabled(const char* widget) { return Find<QWidget>(widget)->isEnabled(); }
  void ShowTab(const char* name) { window_->tabs().setCurrentWidget(Find<QWidget>(name)); }
  // Clicks the tab's title in the tab bar.
  void ClickTab(const char* name) {
    QTabBar* bar = window_->tabs().tabBar();
    const int index = window_->tabs().indexOf(Find<QWidget>(name));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  ui::DesignHost design_{store_, sources_, [](const QString&) {}};
  AccountWindowHost host_;
  std::unique_ptr<TFAcc1> window_;
  QStringList notices_;
  QStringList questions_;
  bool answer_ = true;
  std::vector<QUrl> opened_;
  int editorOpenings_ = 0;
};

}  // namespace brisknot::online::testing
