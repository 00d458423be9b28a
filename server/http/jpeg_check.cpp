/*
 * Checks that an in-memory JPEG is a complete picture of the expected size by decoding it fully
 * with libjpeg. A fatal libjpeg error becomes a longjmp back into IsWholeJpeg, which destroys the
 * decompressor and answers false. Warnings are only counted by libjpeg, and any warning also makes
 * the answer false.
 */
#include "server/http/jpeg_check.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace brisknot::server {
namespace {

// The manager comes first, so the jpeg_error_mgr pointer that libjpeg hands to JumpOut can be cast
// back to the whole ErrorJump.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg reports a fatal error by calling this; it must not return.
void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }
// Stands in for output_message, so libjpeg prints nothing for its warnings or errors.
void Silence(j_common_ptr) {}

}  // namespace

bool IsWholeJpeg(std::string_view bytes, unsigned width, unsigned height) {
  jpeg_decompress_struct info{};
  ErrorJump errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOut;
  errors.manager.output_message = Silence;
  // Nothing with a destructor lives between setjmp and the decoding calls.
  JSAMPARRAY row = nullptr;
  // Control comes back here a second time when JumpOut fires inside any later libjpeg call, and
  // the decompressor is destroyed on that path too.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width != width || info.image_height != height) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  // A one-row buffer from libjpeg's image pool, released by finish or destroy; each scanline
  // overwrites it, since only the decoding matters.
  row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                  info.output_width * info.output_components, 1);
  while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, row, 1);
  // A truncated stream makes libjpeg's memory source warn and pad with an end marker rather than
  // fail, so the warning count is what reveals a cut-off picture.
  const bool clean = errors.manager.num_warnings == 0;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return clean;
}

}  // namespace brisknot::server
