/*
 * Reads a JPEG file whole into memory, checks its signature and header through the platform codec,
 * and refuses a picture too large before any pixel memory is taken. It then decodes to 24-bit BGR
 * rows and draws them into the target only after the whole decode succeeded, so each failure
 * returns before the target is touched.
 */
#include "export/picture/jpeg_reader.h"

#include "core/bitmap/dib.h"
#include "core/file/picture_bytes.h"
#include "export/picture/picture_file_bytes.h"
#include "export/picture/picture_read_result.h"
#include "platform/gdi/bitmap_bytes.h"
#include "platform/gdi/bitmap_memory.h"
#include "platform/gdi/picture_limit.h"
#include "platform/media/jpeg_codec.h"

int ReadJpegFile(tmb::DeviceContext* pDC, const std::string& path, tmb::Size* size, tmb::Surface* pTarget) {
  tmb::BitmapBytes file;
  if (const int read = ReadPictureFileBytes(path, file); read != kPictureRead) return read;
  if (PictureTypeOfBytes(file.span()) != kPictureJpeg) return kPictureDamaged;
  tmb::JpegReader reader;
  if (!reader.Open(file.span()) || reader.ClaimsMoreThanItsData()) return kPictureDamaged;
  const tmb::Size picture{reader.width(), reader.height()};
  if (picture.cx <= 0 || picture.cy <= 0) return kPictureDamaged;
  // Either side beyond a surface's largest side, or an area the picture limit refuses, reports the
  // stated sides through size.
  if (picture.cx > tmb::Surface::kMaxSide || picture.cy > tmb::Surface::kMaxSide ||
      !tmb::IsHoldablePicture(picture.cx, picture.cy)) {
    if (size) *size = picture;
    return kPictureTooLarge;
  }

  // The header's sides are all that is known before decoding: the rows are held in the
  // budget first, so a picture the budget cannot hold is refused here.
  tmb::BitmapBytes pixels;
  // Three bytes a pixel: a 1000 x 800 picture takes 2,400,000 bytes.
  if (!pixels.AllocateForOverwrite(size_t(picture.cx) * size_t(picture.cy) * 3)) return kPictureNoMemory;
  // The decoder's own working memory is held to what the bitmap budget has left once the pixels
  // are held.
  const size_t workLimit = tmb::BitmapMemoryLimit() - tmb::BitmapMemoryInUse();
  // A decoder that ran out of memory is told apart from any other decode failure, which counts as
  // damage.
  if (!reader.ReadBgr(pixels.span(), workLimit)) return reader.ranOutOfMemory() ? kPictureNoMemory : kPictureDamaged;
  // A failed draw is reported as lack of memory.
  if (pTarget && !DrawRgbPixels(pDC, pTarget, pixels.span(), picture, -1, 0, 3, {})) return kPictureNoMemory;
  if (size) *size = picture;
  return kPictureRead;
}
