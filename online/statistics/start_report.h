#pragma once

#include <functional>

#include "online/club/club_link.h"
#include "settings/store/settings_store.h"

namespace brisknot::statistics {

// The start of the program, counted once per start and once per
// installation: the installation is sent again at every start until the club
// has acknowledged it. A club file whose marker reads "idd" reports nothing.
// `write_settings` stores the flag afterwards, in either case.
void ReportStart(club::ClubLink& link, bool idd_marker, settings::SettingsStore& store,
                 const std::function<void()>& write_settings);

}  // namespace brisknot::statistics
