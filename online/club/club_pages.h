#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "online/club/club_link.h"

// The club's plain pages and its photos, each a GET with
// the same bounds as every request.
namespace brisknot::club {

// A page's text as served (news, music playlist); nothing on failure.
std::optional<std::string> FetchPage(ClubLink& link, const std::string& url,
                                     const TransferBounds& bounds = kPageBounds);

// This computer's address as the club sees it; empty on failure.
std::string FetchOwnAddress(ClubLink& link);

// The JPEG bytes of a member's photo; nothing when there is none or the
// reply is not a JPEG.
std::optional<std::string> LoadPhoto(ClubLink& link, const std::string& nick);

}  // namespace brisknot::club
