#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The members' photos in the club's photo folder. The FTP side can write
// nothing there but the one-time upload files the club makes for a member
// who gave his password; the club then copies an upload that is a whole
// photo to the member's own name, which alone is served.
namespace brisknot::server {

// The game's photo: a JPEG of exactly this size.
inline constexpr unsigned kPhotoWidth = 200;
inline constexpr unsigned kPhotoHeight = 250;
// The FTP side cuts an upload off at this size (start-photo-ftp.sh sets the
// same limit), so an upload this long is a cut one; a 200 x 250 JPEG at the
// best quality stays far below.
inline constexpr std::uintmax_t kMaxPhotoUploadBytes = 256u << 10;
// An upload name not used within this time is dropped: an upload at the FTP
// side's 256 KiB/s takes a second.
inline constexpr long long kUploadNameLifetimeMs = 10 * 60 * 1000;

// A fresh upload name for the account `nick` (the upload's file is the name
// followed by ".jpg"), after dropping his earlier one and every expired
// one; nothing when its file could not be made.
std::optional<std::string> OpenPhotoUpload(const std::filesystem::path& folder, std::string_view nick,
                                           long long now_ms);

// Makes the upload under `name` the photo of `nick` when the name is his
// and still valid and the upload is a whole photo. The name is used up
// either way.
bool AdoptPhotoUpload(const std::filesystem::path& folder, std::string_view nick, std::string_view name,
                      long long now_ms);

// Whether the bytes are a photo the club serves: a whole JPEG of the
// game's size.
bool IsMemberPhoto(std::string_view bytes);

}  // namespace brisknot::server
