/*
 * Implements ProgramContext's helpers: the design bundle handed to windows, the path of the
 * current mode's club file, error boxes for failed club updates, and the primary screen's work
 * area.
 */
#include "shell/openings/program_context.h"

#include <QGuiApplication>
#include <QScreen>

#include "settings/words/words.h"
#include "shell/session/club_start_up.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {

ui::DesignHost ProgramContext::Design() const {
  // The notice callback captures `this`, so the returned DesignHost must not be used after the
  // context is gone.
  return ui::DesignHost{store, sources, [this](const QString& text) { Notice(text); }};
}

std::filesystem::path ProgramContext::CurrentClubFile() const {
  // The play mode is read on each call, so a change of networkPlay switches the file.
  return programFolder /
         (settings().networkPlay ? club_files::kNetworkClubFileName : club_files::kComputerClubFileName);
}

void ProgramContext::ReportClubUpdate(club_files::ClubUpdate update) const {
  switch (update) {
    case club_files::ClubUpdate::kDiskWriteError:
      dialogs.ShowError(&window, ui::WordText(words::MessageId::DiskWriteError));
      break;
    case club_files::ClubUpdate::kMissing:
      dialogs.ShowError(&window,
                        QString::fromStdString(ClubFileMessage(club_files::ClubCheck::kMissing, CurrentClubFile())));
      break;
    case club_files::ClubUpdate::kDamaged:
      dialogs.ShowError(&window,
                        QString::fromStdString(ClubFileMessage(club_files::ClubCheck::kDamaged, CurrentClubFile())));
      break;
    // Any other update shows nothing.
    default:
      break;
  }
}

layout::ClientSize AvailableScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, the size falls back to 760 by 500.
  const QSize size = screen ? screen->availableGeometry().size() : QSize(760, 500);
  return {size.width(), size.height()};
}

}  // namespace brisknot::shell
