#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "online/club/club_link.h"

// A member's photo goes up in three steps: the club hands out a one-time
// upload name for the member's password, the picture goes up by FTP under
// that name (the FTP values of the club's addresses, the name followed by
// ".jpg"), and the club then makes the upload the member's photo.
namespace brisknot::club {

// The club takes no larger upload; the game's 200 x 250 photo is far smaller.
inline constexpr std::uintmax_t kMaxPhotoUploadBytes = (256u << 10) - 1;

// Stores the JPEG file as the photo of the member `nick`; false when the
// file cannot be read or any step fails.
bool UploadPhoto(ClubLink& link, const std::filesystem::path& jpeg_file, const std::string& nick,
                 const std::string& password);

}  // namespace brisknot::club
