/*
 * Builds the member buttons' captions from a club file or from the online account's record. Texts
 * stay in Windows-1251 while they are aligned and fitted, measured in an 11-pixel Fixedsys font,
 * and are turned into UTF-8 QStrings only at the end.
 */
#include "shell/menu/member_labels.h"

#include <QFontMetrics>

#include <cmath>

#include "platform/codepage.h"
#include "ui/button/font_substitution.h"
#include "club_files/club_file.h"
#include "club_files/fixed_fields.h"

namespace brisknot::shell {

QFont MemberListFont() {
  fonts::EnsureSubstituteFontsLoaded();
  QFont font("Fixedsys");
  font.setPixelSize(11);
  return fonts::DrawingFont(font);
}

int MemberListTextWidth(std::string_view cp1251) {
  // The metrics are built once, on the first call. The measuring font is fixed from then on,
  // whatever happens to the fonts later.
  static const QFontMetrics metrics(MemberListFont());
  return metrics.horizontalAdvance(QString::fromStdString(platform::Cp1251ToUtf8(cp1251)));
}

namespace {

std::string RightAligned(long long value, std::size_t width) {
  return club_files::AlignRight(std::to_string(value), width);
}

QString Fitted(const std::string& cp1251) {
  const std::string fitted = club_files::FitToWidth(cp1251, club_files::kMemberButtonTextWidth, MemberListTextWidth);
  return QString::fromStdString(platform::Cp1251ToUtf8(fitted));
}

}  // namespace

std::array<QString, club_files::kMemberSlots> MemberButtonCaptions(const std::filesystem::path& clubFile,
                                                             club_files::MemberListView view) {
  std::array<QString, club_files::kMemberSlots> captions;
  const auto lines = club_files::ReadClubLines(clubFile);
  if (!lines) return captions;
  const auto texts = club_files::MemberButtonTexts(*lines, view);
  // Each slot's text is fitted to kMemberButtonTextWidth pixels in Windows-1251, using the
  // Fixedsys measure, before conversion.
  for (int i = 0; i < club_files::kMemberSlots; ++i) captions[i] = Fitted(texts[i]);
  return captions;
}

QString AccountButtonCaption(const std::string& nick, const club::TQelGame& record, club_files::MemberListView view) {
  // The nick is left-aligned to 20 characters. Cycle games (3), all games (7), score (6) and
  // rating (6) are right-aligned. llround takes halves away from zero, so a 1499.5 rating shows as
  // 1500.
  const club_files::MemberRow row{
      club_files::AlignLeft(nick, 20),
      RightAligned(record.KonL, 3),
      RightAligned(record.Kon, 7),
      RightAligned(record.Score, 6),
      RightAligned(std::llround(record.Rating), 6),
  };
  return Fitted(club_files::MemberRowText(row, view));
}

void ShowAccountOnButton(button::TQelCardsButton& button, const QString& caption, bool cardsDesign) {
  // In the cards design the button keeps its own colour, and only the caption changes.
  if (!cardsDesign) button.SetColorSB(button::TColorSB::DRed);
  button.setText(caption);
}

}  // namespace brisknot::shell
