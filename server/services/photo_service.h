#pragma once

#include <string>
#include <string_view>

#include "server/services/service_context.h"

// A member's photo goes up in three steps: the account service hands out a
// one-time upload name for his password ("labelphotoname=0"), the game
// stores the picture by FTP under that name, and the account service then
// makes the upload his photo ("labelphotosave=0", "name=").
namespace brisknot::server {

// "$name$", or "no" for a wrong password.
std::string OpenPhotoUploadRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);
// "ok" when the upload became the member's photo, otherwise "no".
std::string AdoptPhotoRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);

}  // namespace brisknot::server
