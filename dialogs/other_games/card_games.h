#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "settings/words/language.h"

namespace brisknot::dialogs {

// A card game installed on this computer, as its desktop entry names and
// starts it.
struct CardGame {
  QString name;  // in the interface language where the entry has it
  QString icon;  // a theme icon's name or a picture's path
  QString program;
  QStringList arguments;
  QString workingFolder;  // empty: the program's own choice
};

// The card games whose desktop entries lie in `applicationFolders` (earlier
// folders hide later ones' entries of the same name), visible ones only, our
// own left out, sorted by name.
std::vector<CardGame> FindCardGames(const QStringList& applicationFolders, words::Language language);

// Where the desktop looks for its applications: $XDG_DATA_HOME/applications,
// then those of $XDG_DATA_DIRS.
QStringList ApplicationFolders();

// Starts the game apart from us; false when it cannot be started.
bool StartCardGame(const CardGame& game);

}  // namespace brisknot::dialogs
