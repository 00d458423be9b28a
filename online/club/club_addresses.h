#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the club's services are: complete URLs (with their scheme), the photo
// store's FTP values and the tournament relay.
namespace brisknot::club {

struct ClubAddresses {
  std::string account;
  std::string games;
  std::string statistics;
  std::string tournament;
  std::string config_page;
  std::string news_page;
  std::string photos;       // a photo is this followed by the nick and ".jpg"
  std::string ftp_folder;   // ftp://host:port/folder/
  std::string ftp_user;
  std::string ftp_password;
  std::string payment;      // the payment page, before its "100"
  std::string own_address;  // the page that tells a caller its address
  std::string playlist;     // the music list
  std::string relay_host;
  int relay_port = 0;
};

// The file in the family folder that names another club's base address.
inline constexpr std::string_view kClubAddressFileName = "ClubAddress.txt";

// The club on this computer, as brisknot-server serves it with its defaults.
ClubAddresses BuiltInAddresses();

// Every address of a club whose HTTP side answers at `base`
// ("http://host:port", a path after it is ignored); the photo upload goes to
// the same host's port 21 and the relay to its port 25670. Nothing when
// `base` is not an http(s) address with a host.
std::optional<ClubAddresses> AddressesOf(std::string_view base);

// The text of a club address file: the first line that is neither empty nor
// a "#" comment is the base address.
std::optional<ClubAddresses> ReadClubAddressText(std::string_view text);

// The file's club when `family_folder` holds a readable one, else the
// built-in club.
ClubAddresses ChooseClubAddresses(const std::filesystem::path& family_folder);

// `club` with the games and statistics services the settings file names in
// their stored, enciphered form; one that does not decipher to an http(s)
// address leaves the club's own.
ClubAddresses WithStoredServices(ClubAddresses club, std::string_view games, std::string_view statistics);

// The club's web side, "http://host:port", where its add-ons and station
// list are downloaded (taken from its playlist's address).
std::string HttpBase(const ClubAddresses& addresses);

}  // namespace brisknot::club
