#include <QAction>

#include "settings/words/words.h"
#include "shell/openings/popup_items.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

using words::Language;

// The "Help" entry of the right-click menu, counting the separator before it.
QAction* HelpEntry(const TForm1& window) {
  int index = 0;
  for (const PopupItem& item : PopupItems()) {
    if (item.separatorBefore) ++index;
    if (item.action == PopupAction::kHelp) break;
    ++index;
  }
  return window.popup()->actions()[index];
}

struct HelpCase {
  Language language;
  const char* page;  // the index's folder and name
  bool apology;
};

// The build lays the pages out beside bin/ as an installed game has them.
TEST_F(MainWindowTest, HelpOpensTheIndexInTheLanguageElseApologisesAndOpensEnglish) {
  TForm1& window = WindowAtMenu();
  for (const HelpCase& c : {HelpCase{Language::English, "/eng/index.html", false},
                            HelpCase{Language::Russian, "/rus/index.html", false},
                            HelpCase{Language::German, "/eng/index.html", true}}) {
    SCOPED_TRACE(c.page);
    dialogs_.opened.clear();
    dialogs_.notices.clear();
    words::SetCurrentLanguage(c.language);
    QAction* help = HelpEntry(window);
    ASSERT_TRUE(help->isEnabled());
    help->trigger();
    ASSERT_EQ(dialogs_.opened.size(), 1u);
    EXPECT_TRUE(dialogs_.opened[0].isLocalFile());
    EXPECT_TRUE(dialogs_.opened[0].toLocalFile().endsWith(c.page)) << dialogs_.opened[0].toString().toStdString();
    EXPECT_EQ(dialogs_.notices.size(), c.apology ? 1u : 0u);
  }
  words::SetCurrentLanguage(Language::English);
}

}  // namespace
}  // namespace brisknot::shell::testing
