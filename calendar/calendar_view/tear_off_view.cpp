#include "calendar/calendar_view/tear_off_view.h"

#include <QEvent>
#include <QPixmap>

#include "calendar/calendar_view/page_picture.h"
#include "resources/runtime/library_search.h"
#include "settings/words/words.h"

namespace brisknot::calendar_view {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TearOffView::TearOffView(QWidget* parent)
    : QObject(parent),
      left_(new QLabel(parent)),
      right_(new QLabel(parent)),
      today_([] { return QDate::currentDate(); }),
      folders_(resources::LibrarySearchFolders()) {
  left_->setObjectName("ImCalL");
  right_->setObjectName("ImCalR");
  for (QLabel* label : {left_, right_}) {
    label->setFixedSize(calendar::kPageWidth, calendar::kPageHeight);
    label->hide();
  }
  timer_.setInterval(kPageTurnMs);
  connect(&timer_, &QTimer::timeout, this, &TearOffView::TurnPage);
  right_->installEventFilter(this);
  relabel_ = words::SubscribeToRelabel([this](words::RelabelScope) {
    if (!shown_) return;
    calendar_.Build(TodaysDate(), words::CurrentLanguage());
    ShowPages();
  });
}

calendar::CivilDate TearOffView::TodaysDate() const {
  const QDate today = today_();
  return {today.year(), today.month(), today.day()};
}

// The pictures of the day's pages; the library stays open only while they are read.
bool TearOffView::LoadPictures() {
  std::vector<std::string> names{std::string(calendar::kBlankPage)};
  for (const calendar::CalendarPage& page : calendar_.Pages().pages) names.push_back(page.picture);
  const auto pictures = LoadCalendarPictures(names, folders_);
  if (pictures) pictures_ = *pictures;
  return pictures.has_value();
}

bool TearOffView::Show(QPoint left, QPoint right, const QFont& font) {
  font_ = font;
  calendar_.Build(TodaysDate(), words::CurrentLanguage());
  if (!LoadPictures()) {
    Hide();
    return false;
  }
  left_->move(left);
  right_->move(right);
  ShowPages();
  left_->show();
  right_->show();
  shown_ = true;
  timer_.start();
  return true;
}

// The pages turn only where they can be seen.
bool TearOffView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == right_ && shown_ && event->type() == QEvent::Show) timer_.start();
  if (watched == right_ && event->type() == QEvent::Hide) timer_.stop();
  return false;
}

void TearOffView::ShowPages() {
  ShowLeftPage();
  ShowRightPage();
}

void TearOffView::Hide() {
  timer_.stop();
  left_->hide();
  right_->hide();
  shown_ = false;
}

void TearOffView::TurnPage() {
  if (!shown_) return;
  if (calendar_.OnPageTimer(TodaysDate()) == calendar::TearOffCalendar::Tick::kTurned) {
    ShowRightPage();
  } else if (LoadPictures()) {
    ShowPages();
  } else {
    Hide();  // the library went away
  }
}

void TearOffView::ShowLeftPage() {
  left_->setPixmap(QPixmap::fromImage(DrawDatePage(calendar_.Pages(), pictures_, font_, left_->devicePixelRatioF())));
  left_->setToolTip(Text(calendar_.LeftPage().caption));
}

void TearOffView::ShowRightPage() {
  right_->setPixmap(QPixmap::fromImage(DrawPicturePage(calendar_.RightPage(), pictures_, right_->devicePixelRatioF())));
  right_->setToolTip(Text(calendar_.RightPage().caption));
}

}  // namespace brisknot::calendar_view
