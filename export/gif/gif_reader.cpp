#include "export/gif/gif_reader.h"

#include <utility>

#include "export/gif/gif_frame.h"
#include "export/gif/gif_parser.h"
#include "export/picture/picture_file_bytes.h"
#include "export/picture/picture_read_result.h"
#include "platform/gdi/bitmap_bytes.h"
#include "platform/gdi/picture_limit.h"

namespace {

// ReadGifFile, with the sides that are too large written into tooLarge on kPictureTooLarge.
int ReadGif(tmb::DeviceContext* pDC, const std::string& path, tmb::Surface* pTarget, int noDraw, CGifFileRecord& file,
            std::vector<CGifFrameRecord>& frames, tmb::Size* tooLarge) {
  file = {};
  frames.clear();
  tmb::BitmapBytes bytes;
  if (const int read = ReadPictureFileBytes(path, bytes); read != kPictureRead) return read;
  CGifFileRecord parsedFile;
  std::vector<CGifFrameRecord> parsedFrames;
  if (const int parsed = ParseGifFile(bytes.span(), parsedFile, parsedFrames); parsed != kPictureRead) return parsed;
  // The screen is the picture a GIF makes: one beyond the largest is refused as a frame is.
  if (!tmb::IsHoldablePicture(parsedFile.m_nWidth, parsedFile.m_nHeight)) {
    if (tooLarge) *tooLarge = {parsedFile.m_nWidth, parsedFile.m_nHeight};
    return kPictureTooLarge;
  }
  // Only the frame drawn is decoded: the others' data was checked to lie whole in the
  // file, and bad codes only end a frame early. Without a target it is decoded all the
  // same, so that a read that proves a picture sound before its target changes proves it.
  if (!noDraw) {
    const CGifFrameRecord& first = parsedFrames.front();
    const int drawn = DecodeAndDrawGifFrame(pDC, bytes.span(), pTarget, first);
    if (drawn == kPictureTooLarge && tooLarge) *tooLarge = {first.m_nWidth, first.m_nHeight};
    if (drawn != kPictureRead) return drawn;
  }
  file = parsedFile;
  frames = std::move(parsedFrames);
  return kPictureRead;
}

}  // namespace

int ReadGifFile(tmb::DeviceContext* pDC, const std::string& path, tmb::Surface* pTarget, int noDraw,
                CGifFileRecord& file, std::vector<CGifFrameRecord>& frames) {
  return ReadGif(pDC, path, pTarget, noDraw, file, frames, nullptr);
}

int ReadGifPicture(tmb::DeviceContext* pDC, const std::string& path, tmb::Size* size, tmb::Surface* pTarget) {
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  const int read = ReadGif(pDC, path, pTarget, 0, file, frames, size);
  if (read == kPictureRead && size) *size = {file.m_nWidth, file.m_nHeight};
  return read;
}

int DrawGifFrame(tmb::DeviceContext* pDC, const std::string& path, tmb::Surface* pTarget,
                 const CGifFrameRecord& frame) {
  tmb::BitmapBytes bytes;
  if (const int read = ReadPictureFileBytes(path, bytes); read != kPictureRead) return read;
  if (!IsGifSignature(bytes.span())) return kPictureDamaged;
  return DecodeAndDrawGifFrame(pDC, bytes.span(), pTarget, frame);
}
