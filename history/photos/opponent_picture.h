#pragma once

// The pictures of tournament opponents, "History/<nick>.bmp", 200 x 250: the
// table shows them as a balloon over a player's seat.

#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>

namespace brisknot::history {

inline constexpr int kPictureWidth = 200;
inline constexpr int kPictureHeight = 250;

// Where the picture of `nick` lies in the history folder. The nick comes from
// the server: only the characters a nick may hold are kept in the file name,
// so no reply can name a file outside the folder. Nothing when none is left.
std::optional<std::filesystem::path> OpponentPicturePath(const std::filesystem::path& historyFolder,
                                                         const QString& nick);

// Draws the member's photo (the JPEG the club sent), or `standIn` when there
// is none or it cannot be read, into 200 x 250 and saves it for `nick`,
// replacing an older picture. Creates the folder when missing. False when the
// nick leaves no file name or writing failed.
bool SaveOpponentPicture(const std::filesystem::path& historyFolder, const QString& nick,
                         const std::optional<std::string>& jpeg, const QImage& standIn);

}  // namespace brisknot::history
