#include "shell/menu/member_labels.h"

#include <QFontMetrics>

#include "platform/codepage.h"
#include "ui/button/font_substitution.h"
#include "club_files/club_file.h"

namespace brisknot::shell {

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

std::array<QString, club_files::kMemberSlots> MemberButtonCaptions(const std::filesystem::path& clubFile,
                                                             club_files::MemberListView view) {
  std::array<QString, club_files::kMemberSlots> captions;
  const auto lines = club_files::ReadClubLines(clubFile);
  if (!lines) return captions;
  const auto texts = club_files::MemberButtonTexts(*lines, view);
  for (int i = 0; i < club_files::kMemberSlots; ++i) {
    const std::string fitted = club_files::FitToWidth(texts[i], club_files::kMemberButtonTextWidth, MemberListTextWidth);
    captions[i] = QString::fromStdString(platform::Cp1251ToUtf8(fitted));
  }
  return captions;
}

}  // namespace brisknot::shell
