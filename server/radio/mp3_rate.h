#pragma once

#include <istream>
#include <optional>

namespace brisknot::server::radio {

// Bytes a second of an MP3 file, from the bit rate in its first frame header
// (after an ID3v2 tag, if any). Nothing when no frame header is found in the
// first few kilobytes of audio, which are all it reads of the file. Our
// tracks have a constant rate, so one header tells the pace of the whole file.
std::optional<int> Mp3BytesPerSecond(std::istream& file);

}  // namespace brisknot::server::radio
