#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

#include "ui/notice_box/notice_box.h"
#include "ui/notice_box/notice_box_window.h"
#include "settings/words/words.h"

namespace brisknot::dialogs {
namespace {

int TextWidth(const QLabel& line) { return QFontMetrics(line.font()).horizontalAdvance(line.text()); }

TEST(NoticeBox, ANarrowNoticeOpensFourHundredWide) {
  const NoticeBox box(nullptr, {"Can`t save options!", "", ""});
  EXPECT_EQ(box.width(), 400);
  EXPECT_TRUE(box.Line(0).isVisibleTo(&box));
  EXPECT_FALSE(box.Line(1).isVisibleTo(&box));
  EXPECT_FALSE(box.Line(2).isVisibleTo(&box));
  EXPECT_EQ(box.OkButton().width(), 390);
}

TEST(NoticeBox, ALongLineWidensTheBoxToFitIt) {
  const QString longLine = "Can`t find the file QelCVoice3.dll in the program folder or its parent";
  const NoticeBox box(nullptr, {"Can`t find the file", longLine, ""});
  const int widest = TextWidth(box.Line(1));
  ASSERT_GT(59 + widest, 350);
  EXPECT_EQ(box.width(), 59 + widest + 50);
  EXPECT_EQ(box.OkButton().width(), box.width() - 10);
  EXPECT_LE(box.Line(1).geometry().left() + widest, box.width());
}

TEST(NoticeBox, TheThirdLineIsALinkBelowTheText) {
  const NoticeBox box(nullptr, {"Can`t find ", "QelCVoice3.dll", "https://example.org/downloads/"});
  EXPECT_TRUE(box.Line(2).isVisibleTo(&box));
  EXPECT_TRUE(box.Line(2).font().underline());
  EXPECT_TRUE(box.Line(2).text().contains("href=\"https://example.org/downloads/\""));
  EXPECT_GT(box.OkButton().geometry().top(), box.Line(2).geometry().bottom());
}

TEST(NoticeBox, AStoredLineBreakSplitsTheTextIntoTwoLines) {
  EXPECT_EQ(NoticeLines("Attention!\n\rChanged fonts"), (std::array<QString, 2>{"Attention!", "Changed fonts"}));
  EXPECT_EQ(NoticeLines("One line"), (std::array<QString, 2>{"One line", ""}));
  EXPECT_EQ(NoticeLines("a\n\rb\n\rc"), (std::array<QString, 2>{"a", "b c"}));
}

TEST(ErrorBox, ShowsTheErrorIconAndDisplayLineBreaks) {
  QMessageBox* box = MakeErrorBox(nullptr, "Can`t create music file!\n\rSecond line");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->text(), "Can`t create music file!\nSecond line");
  delete box;
}

// Qt's own captions are English; the boxes' buttons speak the player's language.
TEST(MessageBoxes, CaptionTheirButtonsInTheCurrentLanguage) {
  struct Case {
    words::Language language;
    QString ok, yes, no;
  } cases[] = {{words::Language::German, "Ok", "Ja", "Nein"},
               {words::Language::Chinese, "確定", "是", "否"},
               {words::Language::Korean, "확인", "예", "아니요"}};
  for (const Case& c : cases) {
    words::SetCurrentLanguage(c.language);
    std::unique_ptr<QMessageBox> error(MakeErrorBox(nullptr, "x"));
    std::unique_ptr<QMessageBox> question(MakeQuestionBox(nullptr, "x"));
    EXPECT_EQ(error->button(QMessageBox::Ok)->text(), c.ok);
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), c.yes);
    EXPECT_EQ(question->button(QMessageBox::No)->text(), c.no);
  }
  words::SetCurrentLanguage(words::Language::English);
}

}  // namespace
}  // namespace brisknot::dialogs
