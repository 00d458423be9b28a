#pragma once

#include <QString>

// What the About window tells of the program, fixed when it is built.
namespace brisknot::dialogs {

QString ProgramVersion();
// The authors and licences of everything the game is made from and ships.
QString ProgramCredits();
QString ProjectHome();

}  // namespace brisknot::dialogs
