/*
 * Builds the notice dialog by hand: an information icon at the left, three labels on a fixed line
 * grid, and an Ok button below them. words::LayOutNoticeBox decides the width and which lines
 * show, from the lines' widths measured in the line font. The third label becomes a link that
 * hands only web addresses to OpenAddress. The height follows from the lower of the icon and the
 * last visible line, and the dialog is fixed-size without resize buttons.
 */
#include "ui/notice_box/notice_box_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QUrl>

#include "ui/notice_box/address_opener.h"
#include "ui/notice_box/fixed_dialog.h"
#include "settings/words/words.h"
#include "ui/button/font_substitution.h"
#include "ui/button/qel_cards_button.h"
#include "ui/plain_text/plain_text.h"

namespace brisknot::dialogs {

namespace {

constexpr int kIconSize = 48;
constexpr int kMargin = 5;
constexpr int kLineTop = 8;
// Line i's top is kLineTop + i * kLineStep, that is 8, 34 and 60, and each line is 24 high,
// leaving 2 pixels between lines.
constexpr int kLineStep = 26;
constexpr int kLineHeight = 24;
constexpr int kButtonHeight = 30;
constexpr int kFontPixels = 20;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

QFont NoticeBox::LineFont(bool link) {
  fonts::EnsureSubstituteFontsLoaded();
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(kFontPixels);
  font.setBold(true);
  font.setUnderline(link);
  return fonts::DrawingFont(font);
}

NoticeBox::NoticeBox(QWidget* parent, const std::array<QString, words::kNoticeLineCount>& lines)
    : QDialog(parent) {
  setWindowTitle(ToQString(words::Word(words::MessageId::Attention)));

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize));
  icon->setGeometry(kMargin, kLineTop, kIconSize, kIconSize);

  std::array<std::string, words::kNoticeLineCount> utf8;
  // The layout works on UTF-8 strings, and the measuring lambda converts each one back to a
  // QString for QFontMetrics.
  for (std::size_t i = 0; i < lines.size(); ++i) utf8[i] = lines[i].toStdString();
  // Underlining does not change a line's width: one font measures all three.
  const QFontMetrics metrics(LineFont(false));
  const words::NoticeBoxLayout layout = words::LayOutNoticeBox(
      {utf8[0], utf8[1], utf8[2]},
      [&metrics](std::string_view line) { return metrics.horizontalAdvance(ToQString(line)); });

  int visibleLines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only the last of the three lines is the link.
    const bool link = i + 1 == lines.size();
    lines_[i] = new QLabel(lines[i], this);
    lines_[i]->setFont(LineFont(link));
    lines_[i]->setGeometry(words::kNoticeTextLeft, kLineTop + int(i) * kLineStep,
                           layout.clientWidth - words::kNoticeTextLeft, kLineHeight);
    // Hidden lines keep their labels, so Line(i) is valid for every index.
    lines_[i]->setVisible(layout.lineVisible[i]);
    if (link) {
      lines_[i]->setStyleSheet(QStringLiteral("color: #0000FF"));
      lines_[i]->setCursor(Qt::PointingHandCursor);
      lines_[i]->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
      // Only a web page is handed to the browser, never a file or a program.
      connect(lines_[i], &QLabel::linkActivated, this, [this](const QString& target) {
        if (const auto page = ui::WebAddress(target)) OpenAddress(this, *page);
      });
      // The escaped line is both the href and the shown text; escaping keeps quotes and angle
      // brackets in the line from breaking the anchor. This replaces the plain text the label was
      // created with.
      lines_[i]->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000FF\">%2</a>")
                             .arg(lines[i].toHtmlEscaped(), lines[i].toHtmlEscaped()));
    }
    // One past the last visible line, so a hidden first line under a visible second still counts
    // as two rows.
    if (layout.lineVisible[i]) visibleLines = int(i) + 1;
  }

  // With two visible lines this is 8 + max(48, 52) = 60; with one or none, the icon decides: 8 +
  // 48 = 56.
  const int textBottom = kLineTop + std::max(kIconSize, visibleLines * kLineStep);
  auto* ok = new button::TQelCardsButton(ToQString(words::Word(words::MessageId::Ok)), this);
  QFont buttonFont(QStringLiteral("Comic Sans MS"));
  buttonFont.setPixelSize(kFontPixels);
  buttonFont.setBold(true);
  ok->setFont(buttonFont);
  ok->SetFontColor(Qt::white);
  ok->SetLightFont(true);
  ok->SetColorMouse(Qt::yellow);
  ok->setGeometry(kMargin, textBottom + kMargin * 2, layout.okButtonWidth, kButtonHeight);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  okButton_ = ok;

  WithoutResizeButtons(*this);
  // QRect::bottom() is top + height - 1, so + 1 gives the button's lower edge, and a 10-pixel
  // margin follows. For example, a text bottom of 60 puts the button's top at 70, its edge at 100
  // and the dialog's height at 110.
  setFixedSize(layout.clientWidth, ok->geometry().bottom() + 1 + kMargin * 2);
}

std::array<QString, 2> NoticeLines(const QString& text) {
  const QString shown = ToQString(words::WithDisplayLineBreaks(text.toStdString()));
  const qsizetype breakAt = shown.indexOf(QLatin1Char('\n'));
  // Without a break, the whole text is the first line and the second is empty, which hides it.
  if (breakAt < 0) return {shown, QString()};
  // Only two lines fit above the link: later breaks become blanks.
  return {shown.left(breakAt), shown.mid(breakAt + 1).replace(QLatin1Char('\n'), QLatin1Char(' '))};
}

}  // namespace brisknot::dialogs
