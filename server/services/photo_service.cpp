#include "server/services/photo_service.h"

#include "wire/protocol/reply_forms.h"
#include "server/photos/member_photos.h"
#include "server/services/request_values.h"

namespace brisknot::server {

namespace reply = protocol::reply;

std::string OpenPhotoUploadRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto account = Authenticate(context, form.Value("nick"), form.Value("pw"), peer);
  const auto name = account ? OpenPhotoUpload(context.config.PhotoDir(), account->nick, context.now_ms())
                            : std::nullopt;
  return name ? reply::Record({*name}) : std::string(reply::kRefused);
}

std::string AdoptPhotoRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto account = Authenticate(context, form.Value("nick"), form.Value("pw"), peer);
  const bool adopted =
      account && AdoptPhotoUpload(context.config.PhotoDir(), account->nick, form.Value("name"), context.now_ms());
  return std::string(adopted ? reply::kOk : reply::kRefused);
}

}  // namespace brisknot::server
