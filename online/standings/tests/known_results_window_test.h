#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <utility>

#include "online/standings/tests/known_results_club.h"
#include "resources/runtime/builtin_set.h"
#include "ui/window_design/window_design.h"

namespace brisknot::online::testing {

// A suite of tests of one `Window` that reads the known results club, which
// runs for the whole suite; each test opens its own window.
template <typename Window>
class KnownResultsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { KnownResultsClub::Start(); }
  static void TearDownTestSuite() { KnownResultsClub::Stop(); }

  // The design the window wears, from this test's settings, telling nothing.
  ui::DesignHost Design() { return {store_, sources_, [](const QString&) {}}; }
  // Shows `window` and keeps it as the one Find looks in.
  Window& Show(std::unique_ptr<Window> window) {
    window_ = std::move(window);
    window_->show();
    return *window_;
  }
  template <typename T>
  T& Find(const char* name) {
    T* found = window_->template findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  std::unique_ptr<Window> window_;
};

}  // namespace brisknot::online::testing
