/*
 * Writes a bitmap, or a block copied out of one, to a picture file in the chosen format, and adds
 * the same pixels as a frame to any open MNG or GIF animation. WritePictureFile checks the bitmap
 * and converts it into a CDib: 24-bit for coded formats or frames, the bitmap's own depth
 * otherwise. It then hands the DIB's bytes to the format writer and the frame adders. Each failing
 * path shows one message and returns 0. PictureFormatOfPath maps a file extension to a format
 * code.
 */
#include "export/picture/picture_file_writer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include "core/bitmap/dib.h"
#include "core/bitmap/palettes.h"
#include "core/file/path_helpers.h"
#include "export/picture/jpeg_writer.h"
#include "export/picture/png_writer.h"
#include "platform/file/safe_save.h"
#include "platform/service/messages.h"
#include "resources/string_table.h"

namespace {

constexpr int kMsgMemoryError = 62043;
constexpr int kMsgOpenFile = 62047;
constexpr int kMsgCreateBitmap = 62063;

bool WriteFile(const CDib& dib, const std::string& path, int format, std::optional<uint32_t> pngKey) {
  // The pixel bytes run from m_pBits to the end of the block; whatever the block holds before the
  // bits is left out.
  const std::span<const uint8_t> bits(dib.m_pBits, dib.m_nBlockSize - size_t(dib.m_pBits - dib.m_pBlock));
  const int w = dib.m_blockSize.cx, h = dib.m_blockSize.cy;
  switch (format) {
    case kFormatBmp:
      // BMP saves the whole block, including what comes before the bits.
      return bool(tmb::SaveFileAtomically(std::filesystem::u8path(path), dib.m_pBlock, dib.m_nBlockSize));
    case kFormatJpeg: return WriteJpegFile(path, w, h, bits) == 1;
    case kFormatPng: return WritePngFile(path, w, h, bits, pngKey) == 1;
    case kFormatGif: return bool(WriteGifFile(std::filesystem::u8path(path), w, h, bits));
    // An unknown code, kFormatNone included, writes no file and counts as success, so the frames
    // are still added.
    default: return true;
  }
}

bool AddFrames(const CDib& dib, const CPictureFrames& frames) {
  const std::span<const uint8_t> bits(dib.m_pBits, dib.m_nBlockSize - size_t(dib.m_pBits - dib.m_pBlock));
  const int w = dib.m_blockSize.cx, h = dib.m_blockSize.cy;
  bool ok = true;
  // ok comes last in each test, so a failed first adder does not keep the second from running.
  if (frames.mng) ok = AddMngFrame(*frames.mng, w, h, bits) == 1 && ok;
  if (frames.gif) ok = bool(AddGifFrame(*frames.gif, w, h, bits, frames.gifSetup)) && ok;
  return ok;
}

}  // namespace

const tmb::Palette* PaletteOfPictureWrites() { return gPaletteMode ? gCurPaletteA : nullptr; }

int WritePictureFile(tmb::DeviceContext* pDC, const tmb::Surface* bitmap, const tmb::Palette* palette,
                     const std::string& path, int width, int height, int format, const CPictureFrames& frames) {
  // A bitmap whose own size differs from width and height is refused with 62047.
  if (!bitmap || bitmap->IsNull() || bitmap->width() != width || bitmap->height() != height) {
    tmb::ShowMessage(kMsgOpenFile);
    return 0;
  }
  // The coded formats and the animations take 24-bit pixels only, whatever the display's
  // depth; a BMP file keeps the bitmap's own, with the palette's colours.
  const bool colour = !bitmap->IsMono();
  const bool coded = format == kFormatJpeg || format == kFormatPng || format == kFormatGif;
  const bool wantsFrames = frames.mng || frames.gif;
  // A monochrome bitmap can be written only as BMP and with no frames.
  if (!colour && (coded || wantsFrames)) {
    tmb::ShowMessage(kMsgOpenFile);
    return 0;
  }
  CDib dib;
  // A depth of 0 keeps the bitmap's own. A negative result means lack of memory (62043); any other
  // result but 1 shows 62047.
  const int made = dib.CreateFromBitmap(pDC, bitmap, palette, coded || wantsFrames ? 24 : 0);
  if (made != 1) {
    tmb::ShowMessage(made < 0 ? kMsgMemoryError : kMsgOpenFile);
    return 0;
  }
  // A write that failed names its file: a batch or a registration writes many.
  if (!WriteFile(dib, path, format, frames.pngKeyColour) || !AddFrames(dib, frames)) {
    tmb::Messages().Show(kMsgOpenFile, tmb::LoadStringText(kMsgOpenFile) + "\n" + path, tmb::kMsgOk);
    return 0;
  }
  return 1;
}

int SaveDCImageFile(tmb::DeviceContext* pDC, const tmb::Surface* source, int x, int y, int width, int height,
                    const std::string& path, int format, int region, const CPictureFrames& frames) {
  if (!source || source->IsNull()) return 0;
  if (!region) {
    return WritePictureFile(pDC, source, PaletteOfPictureWrites(), path, source->width(), source->height(), format,
                            frames);
  }
  tmb::Surface block;
  // The block takes pDC's compatible format, or 32-bit colour without a device context. A zero or
  // negative side also beeps and shows 62063.
  if (width <= 0 || height <= 0 || !block.Create(width, height, pDC ? pDC->CompatibleFormat() : tmb::PixelFormat::kColour32)) {
    tmb::Beep();
    tmb::ShowMessage(kMsgCreateBitmap);
    return 0;
  }
  // The source surface is used only as the source of the copy below.
  tmb::DeviceContext src(const_cast<tmb::Surface*>(source));
  tmb::DeviceContext dst(&block);
  dst.BitBlt(0, 0, width, height, &src, x, y, tmb::kSrcCopy);
  return WritePictureFile(pDC, &block, PaletteOfPictureWrites(), path, width, height, format, frames);
}

int PictureFormatOfPath(const std::string& path) {
  std::string ext = GetFileExtension(path);
  // Lower-cased byte by byte, so "JPG" and "Jpeg" match; only ASCII letters change.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext == "jpg" || ext == "jpeg") return kFormatJpeg;
  if (ext == "png") return kFormatPng;
  if (ext == "gif") return kFormatGif;
  if (ext == "swf" || ext == "svg") return kFormatNone;
  // Any other extension, or none, writes BMP.
  return kFormatBmp;
}
