#include "table/main_window/member_labels.h"

#include <QFontMetrics>

#include "platform/codepage.h"
#include "ui/button/font_substitution.h"
#include "table/club/club_file.h"

namespace brisknot::main_window {

QFont MemberListFont() {
  fonts::EnsureSubstituteFontsLoaded();
  QFont font("Fixedsys");
  font.setPixelSize(11);
  return fonts::DrawingFont(font);
}

int MemberListTextWidth(std::string_view cp1251) {
  static const QFontMetrics metrics(MemberListFont());
  return metrics.horizontalAdvance(QString::fromStdString(platform::Cp1251ToUtf8(cp1251)));
}

std::array<QString, club::kMemberSlots> MemberButtonCaptions(const std::filesystem::path& clubFile,
                                                             club::MemberListView view) {
  std::array<QString, club::kMemberSlots> captions;
  const auto lines = club::ReadClubLines(clubFile);
  if (!lines) return captions;
  const auto texts = club::MemberButtonTexts(*lines, view);
  for (int i = 0; i < club::kMemberSlots; ++i) {
    const std::string fitted = club::FitToWidth(texts[i], club::kMemberButtonTextWidth, MemberListTextWidth);
    captions[i] = QString::fromStdString(platform::Cp1251ToUtf8(fitted));
  }
  return captions;
}

}  // namespace brisknot::main_window
