#include "online/club/club_link.h"

namespace brisknot::club {

ClubLink::ClubLink(ClubAddresses addresses, RequestRunner* runner)
    : addresses_(std::move(addresses)), runner_(runner ? runner : &direct_),
      session_(std::make_unique<HttpSession>()) {}

ClubLink::~ClubLink() = default;

void ClubLink::SetRunner(RequestRunner* runner) { runner_ = runner ? runner : &direct_; }

Exchange ClubLink::Run(const std::function<Exchange()>& exchange) {
  const RunningMark mark;
  if (mark.Refused()) return Exchange{false, {}, "another request is running"};
  return runner_->Run(exchange);
}

void ClubLink::FetchRemoteConfig() {
  if (config_fetched_) return;
  config_fetched_ = true;
  const Exchange page = Get(addresses_.config_page);
  remote_config_ = ReadRemoteConfig(page.ok ? std::optional<std::string>(page.body) : std::nullopt);
  ApplyRemoteConfig(remote_config_, addresses_);
}

Exchange ClubLink::Post(const std::string& url, const std::string& body) {
  HttpSession& session = *session_;
  return Run([&session, &url, &body] { return session.Post(url, body); });
}

Exchange ClubLink::Get(const std::string& url, const TransferBounds& bounds) {
  return Run([&url, &bounds] { return club::Get(url, bounds); });
}

Exchange ClubLink::UploadPhotoBytes(const std::string& name, const std::string& jpeg) {
  const ClubAddresses& a = addresses_;
  const std::string url = a.ftp_folder + name + ".jpg";
  return Run([&] { return FtpUpload(url, a.ftp_user, a.ftp_password, jpeg); });
}

}  // namespace brisknot::club
