#include "platform/program_version.h"

namespace brisknot::platform {

std::string_view ProgramVersion() { return BRISKNOT_VERSION; }

}  // namespace brisknot::platform
