/*
 * Writes an animation run's frames out as numbered pictures, an index page and AVI, MNG, GIF and
 * SWF movies. Begin checks the folder, loads the waits and opens the movies. SaveFrameImage is
 * called once per frame: it names the picture, sets the delays, writes the picture, feeds the
 * movies and, for back-and-forth, keeps a PNG copy. End writes the page, then either plays the
 * kept copies in reverse or drops empty movies of a stopped run, and closes the movies and the
 * SWF. Abandon releases everything, and the globals gOutputsOn, gAnimAborted and gFrameRecording
 * carry the run's state between these calls.
 */
#include "export/animation/frame_output.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/canvas/work_canvas.h"
#include "core/file/path_helpers.h"
#include "core/file/picture_bytes.h"
#include "core/file/stored_path.h"
#include "core/path/path_sequence.h"
#include "core/record/char_data.h"
#include "core/state/draw_state.h"
#include "core/state/animation_flags.h"
#include "export/animation/frame_movie_outputs.h"
#include "export/picture/picture_file_writer.h"
#include "export/picture/png_reader.h"
#include "export/swf/swf_animation_export.h"
#include "export/picture/picture_read_result.h"
#include "platform/file/safe_save.h"
#include "platform/service/messages.h"
#include "platform/service/shell_open.h"
#include "platform/text/code_page.h"

// Set by Begin when any movie switch (AVI, MNG, GIF, SWF) is on; OpenResults opens nothing while
// it is 0.
int gOutputsOn = 0;
// Cleared by Begin; while set, End drops empty movies instead of playing the way back, and
// OpenResults opens nothing.
int gAnimAborted = 0;
CFrameOutput gPlaybackOutput;
CFrameOutput gSaveOutput;

namespace {

// Flags of the outline points the SWF export reads: a new shape, a new picture.
constexpr uint8_t kFlagShapeStart = 2;
// AddSwfPicture turns every copied picture-start flag into a shape start, so that only a frame's
// first point opens a picture.
constexpr uint8_t kFlagPictureStart = 3;

constexpr int kMsgAviNotMade = 61590;
constexpr int kMsgNoFolder = 61591;
constexpr int kMsgMovieNotWritten = 61592;
constexpr int kMsgOpenFileError = 62047;

// Any nonzero value, negative included, counts as switched on.
bool On(const ParamBlock& params, int index) { return params[size_t(index)] != 0; }

// The picture writer's format of the frame-picture setting (0 BMP, 1 PNG, 2 JPEG).
int FrameFormat(const ParamBlock& params) {
  // Every value other than 0 and 1, negative ones too, selects JPEG.
  switch (params[kAnimFrameFormat]) {
    case 0: return kFormatBmp;
    case 1: return kFormatPng;
    default: return kFormatJpeg;
  }
}

// The writer's formats number the picture types alike, so a format names its extension.
static_assert(int(kFormatBmp) == int(kPictureBmp) && int(kFormatJpeg) == int(kPictureJpeg) &&
              int(kFormatPng) == int(kPicturePng));

// Whether a file can be made in folder: the temporary file of a save is made there and
// dropped again, so that neither the permissions of the user nor a read-only disc is
// guessed.
bool FolderTakesFiles(const std::string& folder) {
  tmb::SafeSave probe(std::filesystem::u8path(JoinPath(folder.empty() ? "." : folder, ".tamberi_probe")));
  return bool(probe.Begin());
}

void TellMovieNotWritten(const std::string& path, const std::string& why) {
  tmb::ShowMessage(kMsgMovieNotWritten, tmb::kMsgOk, {path, why});
}

}  // namespace

// An output destroyed mid-run still releases its open movies and its temporary folder.
CFrameOutput::~CFrameOutput() { Abandon(); }

// m_bNoFiles turns off every movie, and each movie also needs its switch and an open file, so a
// movie that failed to open or was dropped is skipped.
bool CFrameOutput::AviOn(const ParamBlock& params) const { return !m_bNoFiles && On(params, kAnimAvi) && m_bAviOpen; }
bool CFrameOutput::MngOn(const ParamBlock& params) const {
  return !m_bNoFiles && On(params, kAnimMng) && m_mng.m_pFile != nullptr;
}
bool CFrameOutput::GifOn(const ParamBlock& params) const { return !m_bNoFiles && On(params, kAnimGif) && m_gif.IsOpen(); }
bool CFrameOutput::AnyMovieOn(const ParamBlock& params) const {
  return AviOn(params) || MngOn(params) || GifOn(params);
}
bool CFrameOutput::BackAndForth(const ParamBlock& params) const { return On(params, kAnimBackAndForth); }

// Each step either checks its state or only resets it, so this can be called with nothing open, as
// Begin and the destructor do.
void CFrameOutput::Abandon() {
  gFrameRecording = 0;
  m_pSwfMovie.reset();
  if (m_bAviOpen) AviMovie().Abandon();
  m_bAviOpen = 0;
  m_mng.m_pFile.reset();
  m_mng.m_bFailed = 0;
  m_mng.m_nFramesWritten = 0;
  AbandonGifFile(m_gif);
  m_tempFolder.Remove();
  m_pTempNames.clear();
}

// Returns -1 when the folder is missing or takes no files, or when a movie or the temporary folder
// cannot be made, otherwise 1; on -1, RunAnimation abandons the output.
int CFrameOutput::Begin(const CCharData& record, int frames) {
  Abandon();
  gAnimAborted = 0;
  gOutputsOn = 0;
  const ParamBlock& params = record.m_param;
  // For example, 0 frames becomes 1 and 5000 becomes 1000.
  frames = std::clamp(frames, 1, kMaxAnimFrames);
  // The canvas takes the work canvas's size only while it is unset, and is kept across runs.
  if (m_rcCanvas.IsEmpty()) m_rcCanvas = {0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height};
  // A record that names no folder writes into the current folder the program started in.
  std::string folder = ResolveStoredPath(record.m_text[kTextFolder]);
  if (folder.empty()) folder = gDrawState.m_szCurFolderCrt;
  // Every output name (frames, movies, SWF, SVG) extends this base.
  m_szBase = JoinPath(folder, tmb::SjisToUtf8Lossy(record.m_text[kTextAnimationName]));
  // Whatever is written goes into the folder: a missing one is refused before anything.
  const bool writes = On(params, kAnimFrameFiles) || On(params, kAnimHtml) ||
                      (!m_bNoFiles && (On(params, kAnimAvi) || On(params, kAnimMng) || On(params, kAnimGif))) ||
                      On(params, kAnimSwf);
  std::error_code ec;
  // Errors land in ec, so a path that cannot be checked counts as no folder.
  if (writes && !std::filesystem::is_directory(std::filesystem::u8path(folder.empty() ? "." : folder), ec)) {
    tmb::ShowMessage(kMsgNoFolder, tmb::kMsgOk, {folder});
    return -1;
  }
  // A folder that takes no files fails the run before its first frame, not at each one.
  if (writes && !FolderTakesFiles(folder)) {
    tmb::Beep();
    tmb::ShowMessage(kMsgOpenFileError);
    return -1;
  }
  for (size_t i = 0; i < m_frameWait.size(); ++i) {
    // Waits come from the record's value table where it has entries; with a 3-entry table, slots 3
    // and up take the middle wait.
    m_frameWait[i] = i < record.m_valueTable.size() ? record.m_valueTable[i] : params[kAnimWaitMiddle];
  }
  m_bHtml = params[kAnimHtml];
  // The page is set up before any frame, so that SaveFrameImage can list each picture as it is
  // written.
  if (m_bHtml) IndexPage().Init(m_szBase, params[kAnimOpenMng], m_rcCanvas);

  // Frame pictures and the page do not count here; with no movie switched on, the movie setup is
  // skipped.
  gOutputsOn = On(params, kAnimAvi) || On(params, kAnimMng) || On(params, kAnimGif) || On(params, kAnimSwf);
  if (!gOutputsOn) return 1;
  if (On(params, kAnimSwf)) {
    gPathSequence.Init(frames);
    gPathSequence.m_rcCanvas = m_rcCanvas;
    gPathSequence.m_bBackAndForth = params[kAnimBackAndForth];
    // The drawing of each frame is recorded into gPathSequence while this is set; End clears it.
    gFrameRecording = 1;
    m_szSwf = m_szBase + ".swf";
    m_szSvg = m_szBase + ".svg";
    if (!m_bNoFiles) BeginSwfMovie(params, frames);
  }
  // Without files, the SWF recording above still runs, but no movie file is opened.
  if (m_bNoFiles) return 1;
  int result = 1;
  OpenMovies(params, frames, result);
  // Back-and-forth needs the temporary folder, where each frame is kept as a PNG to be replayed in
  // reverse.
  if (BackAndForth(params) && AnyMovieOn(params)) {
    if (tmb::Status s = m_tempFolder.Create("tamberi_frames_"); !s) {
      TellMovieNotWritten(m_szBase, s.message());
      result = -1;
    }
  }
  return result;
}

// A failing movie sets result to -1 but does not stop the others from opening; the canvas's right
// and bottom give the movie's size.
void CFrameOutput::OpenMovies(const ParamBlock& params, int frames, int& result) {
  const int width = m_rcCanvas.right, height = m_rcCanvas.bottom;
  const bool back = BackAndForth(params);
  if (On(params, kAnimAvi)) {
    m_nAviFrames = 0;
    m_bAviFailed = 0;
    m_szAvi = m_szBase + ".avi";
    // The way back repeats every frame but the last, so 10 frames make 10 + 9 = 19 AVI frames.
    const int length = back ? 2 * frames - 1 : frames;
    m_bAviOpen = AviMovie().Open(m_szAvi, width, height, length, params[kAnimAviWait]) ? 1 : 0;
    if (!m_bAviOpen) {
      tmb::ShowMessage(kMsgAviNotMade);
      result = -1;
    }
  }
  if (On(params, kAnimMng)) {
    m_szMng = m_szBase + ".mng";
    m_bMngTransparent = params[kAnimMngTransparent];
    m_mng.m_bTransparent = m_bMngTransparent;
    // MNG also leaves out the first frame on the way back, because the loop shows it again: 10
    // frames make 18, and a single frame still asks for at least 1.
    const int length = back ? 2 * frames - 2 : frames;
    if (OpenMngFile(m_mng, m_szMng, width, height, std::max(length, 1)) != 1) {
      TellMovieNotWritten(m_szMng, "the file cannot be made");
      result = -1;
    }
  }
  if (On(params, kAnimGif)) {
    m_szGif = m_szBase + ".gif";
    m_bGifTransparent = params[kAnimGifTransparent];
    if (tmb::Status s = OpenGifFile(m_gif, std::filesystem::u8path(m_szGif)); !s) {
      TellMovieNotWritten(m_szGif, s.message());
      result = -1;
    }
  }
}

int CFrameOutput::FrameWait(const ParamBlock& params, int frame, int frames) const {
  // In wait mode 1 the frame's own wait is used, with the index clamped into 0 to 999; otherwise a
  // run of one frame takes the first wait.
  if (params[kAnimWaitMode] == 1) return m_frameWait[size_t(std::clamp(frame, 0, kMaxAnimFrames - 1))];
  if (frame == 0) return params[kAnimWaitFirst];
  if (frame == frames - 1) return params[kAnimWaitLast];
  return params[kAnimWaitMiddle];
}

// Stores the wait and the transparent colour for the next AddToMovies call, so it must come first;
// the AVI keeps the single wait it was opened with.
void CFrameOutput::SetFrameDelay(const ParamBlock& params, int frame, int frames, int number) {
  const int wait = FrameWait(params, frame, frames);
  const auto paper = uint32_t(params[kAnimPaperColour]);
  if (On(params, kAnimMng)) {
    m_nMngWait = wait;
    m_mng.m_nWait = wait;
    if (m_bMngTransparent) m_nMngKeyColour = m_mng.m_nKeyColour = paper;
  }
  if (On(params, kAnimGif)) {
    m_nGifWait = wait;
    // Only number 0 marks the GIF's first picture; the way back passes numbers of 2 and up, so it
    // never does.
    m_bGifFirst = number == 0 ? 1 : 0;
    if (m_bGifTransparent) m_nGifKeyColour = paper;
  }
}

// The AVI always takes the picture; MNG and GIF take it only with mngAndGif, both through one
// SaveDCImageFile call with no file name. Returns false when any of them failed, and an AVI
// failure is also noted for DropMoviesOfNoUse.
bool CFrameOutput::AddToMovies(const ParamBlock& params, tmb::DeviceContext& dc, const tmb::Surface& picture,
                               bool mngAndGif) {
  bool ok = true;
  if (AviOn(params)) {
    ok = AviMovie().AddFrame(dc, picture, m_rcCanvas.right, m_rcCanvas.bottom);
    if (ok) {
      ++m_nAviFrames;
    } else {
      m_bAviFailed = 1;
    }
  }
  if (!mngAndGif || !(MngOn(params) || GifOn(params))) return ok;
  CPictureFrames frames;
  if (MngOn(params)) frames.mng = &m_mng;
  if (GifOn(params)) {
    frames.gif = &m_gif;
    frames.gifSetup = {m_nGifWait, m_bGifFirst, m_bGifTransparent, m_nGifKeyColour};
  }
  return SaveDCImageFile(&dc, &picture, 0, 0, m_rcCanvas.right, m_rcCanvas.bottom, std::string(), kFormatNone, 1,
                         frames) == 1 &&
         ok;
}

int CFrameOutput::SaveFrameImage(const ParamBlock& params, int frame, int frames, int number, int count,
                                 tmb::DeviceContext& dc, const tmb::Surface& bitmap) {
  const bool files = On(params, kAnimFrameFiles);
  // Returns 0 when there is neither a frame picture nor a movie to write.
  if (!files && !AnyMovieOn(params)) return 0;
  m_szFrameFile = m_szBase;
  if (!m_bNoFiles) {
    char numbered[16];
    // Numbers start at 1 with at least two digits: number 0 gives "_01" and 104 gives "_105".
    std::snprintf(numbered, sizeof numbered, "_%02d", number + 1);
    m_szFrameFile += numbered;
  }
  m_szFrameFile += PictureExtension(FrameFormat(params));
  SetFrameDelay(params, frame, frames, number);
  if (files) {
    // The paper the user made transparent for the movies is transparent in a PNG frame
    // picture too.
    CPictureFrames png;
    // The MNG transparency switch decides this, and the paper colour is the one made transparent.
    if (params[kAnimMngTransparent] != 0) png.pngKeyColour = uint32_t(params[kAnimPaperColour]);
    if (SaveDCImageFile(&dc, &bitmap, 0, 0, m_rcCanvas.right, m_rcCanvas.bottom, m_szFrameFile,
                        FrameFormat(params), 1, png) != 1) {
      return -1;
    }
    // Only a picture that was written is listed on the page.
    if (m_bHtml) IndexPage().AddImageName(GetFileNameOfPath(m_szFrameFile));
  }
  if (!AddToMovies(params, dc, bitmap, true)) return -1;
  // The copy is kept only after the frame went into the movies; a copy that cannot be written
  // fails the frame.
  if (BackAndForth(params) && AnyMovieOn(params) && !KeepForWayBack(number, count, dc, bitmap)) return -1;
  return 1;
}

bool CFrameOutput::KeepForWayBack(int number, int count, tmb::DeviceContext& dc, const tmb::Surface& bitmap) {
  // Without the folder, or with a number outside 0 to count-1, nothing is kept, and this is not
  // counted as a failure.
  if (!m_tempFolder.IsMade() || number < 0 || number >= count) return true;
  // Slots that are never filled stay empty, and PlayWayBack skips them.
  if (m_pTempNames.size() < size_t(count)) m_pTempNames.resize(size_t(count));
  std::string& name = m_pTempNames[size_t(number)];
  name = (m_tempFolder.path() / ("frame_" + std::to_string(number) + ".png")).string();
  return SaveDCImageFile(&dc, &bitmap, 0, 0, m_rcCanvas.right, m_rcCanvas.bottom, name, kFormatPng, 1) == 1;
}

int CFrameOutput::PlayWayBack(const ParamBlock& params, tmb::DeviceContext& dc, int frames, int count) {
  tmb::Surface picture;
  if (!picture.Create(m_rcCanvas.right, m_rcCanvas.bottom, dc.CompatibleFormat())) return 0;
  // k starts at 2, so the last frame is not repeated: with count 10 the indices run from 8 down to
  // 0. Unreadable copies are skipped; only a failed bitmap or movie write returns 0.
  for (int k = 2; k <= count; ++k) {
    const int index = count - k;
    if (size_t(index) >= m_pTempNames.size() || m_pTempNames[size_t(index)].empty()) continue;
    tmb::Size size;
    if (ReadPngFile(&dc, m_pTempNames[size_t(index)], &size, &picture) != kPictureRead) continue;
    SetFrameDelay(params, index, frames, k);
    // The last frame of the way back is the first one again: a looping movie shows it once.
    if (!AddToMovies(params, dc, picture, k < count)) return 0;
  }
  return 1;
}

void CFrameOutput::DropMoviesOfNoUse() {
  // Movies that failed or got no frame are dropped rather than closed, so the closing later
  // finishes only movies that hold frames.
  if (m_bAviOpen && (m_bAviFailed || m_nAviFrames == 0)) {
    AviMovie().Abandon();
    m_bAviOpen = 0;
  }
  if (m_mng.m_pFile && (m_mng.m_bFailed || m_mng.m_nFramesWritten == 0)) m_mng.m_pFile.reset();
  if (m_gif.IsOpen() && (m_gif.IsBroken() || m_gif.ImageCount() == 0)) AbandonGifFile(m_gif);
}

// Each movie that cannot be finished is told and makes the result 0, and the others are still
// closed.
int CFrameOutput::CloseMovies(const ParamBlock& params) {
  int result = 1;
  if (m_bAviOpen) {
    if (!AviMovie().Close(On(params, kAnimAviRecompress))) {
      TellMovieNotWritten(m_szAvi, "the movie could not be finished");
      result = 0;
    }
    m_bAviOpen = 0;
  }
  if (m_mng.m_pFile && CloseMngFile(m_mng) != 1) {
    TellMovieNotWritten(m_szMng, "a frame could not be written");
    result = 0;
  }
  if (m_gif.IsOpen()) {
    if (tmb::Status s = CloseGifFile(m_gif); !s) {
      TellMovieNotWritten(m_szGif, s.message());
      result = 0;
    }
  }
  return result;
}

int CFrameOutput::End(const ParamBlock& params, tmb::DeviceContext& dc, int frames, int count) {
  gFrameRecording = 0;
  // Without files, End returns at once and the page is not written.
  if (m_bNoFiles) return 1;
  // The page lists the pictures written, also those of a stopped run.
  if (m_bHtml) IndexPage().Write();
  int result = 1;
  if (gAnimAborted) {
    // A stopped run goes no way back: its movies end with the frames written so far.
    DropMoviesOfNoUse();
    if (m_pSwfMovie) m_pSwfMovie->m_bBackAndForth = 0;
  } else if (BackAndForth(params) && AnyMovieOn(params) && m_tempFolder.IsMade()) {
    // A way back that fails abandons every movie, and the SWF is not written either.
    if (!PlayWayBack(params, dc, frames, count)) {
      Abandon();
      TellMovieNotWritten(m_szBase, "the frames of the way back could not be added");
      return 0;
    }
  }
  m_tempFolder.Remove();
  m_pTempNames.clear();
  if (!CloseMovies(params)) result = 0;
  if (On(params, kAnimSwf) && !WriteSwfMovie(params, frames)) result = 0;
  return result;
}

// The movie gets its own path sequence, sized for the run's frames and apart from gPathSequence.
void CFrameOutput::BeginSwfMovie(const ParamBlock& params, int frames) {
  m_bSwfFullTold = 0;
  m_pSwfMovie = std::make_unique<CPathSequence>();
  m_pSwfMovie->Init(frames);
  m_pSwfMovie->m_rcCanvas = m_rcCanvas;
  m_pSwfMovie->m_bBackAndForth = params[kAnimBackAndForth];
}

void CFrameOutput::AddSwfPicture(tmb::Colour colour, const ParamBlock& params) {
  // The drawing leaves only the frame just drawn in the path sequence: the run keeps the
  // outline of every frame, each opening a picture of its own.
  const CStrokePath* drawn = gPathSequence.m_pPath;
  if (!m_pSwfMovie || !m_pSwfMovie->m_pPath || !drawn || drawn->GetCount() == 0) return;
  CStrokePath& path = *m_pSwfMovie->m_pPath;
  const int first = path.GetCount();
  // When the outlines no longer fit, the user is told once per run and the frames that follow are
  // left out.
  if (first + drawn->GetCount() > path.GetCapacity()) {
    if (!m_bSwfFullTold) TellMovieNotWritten(m_szSwf, "the outlines of the frames do not fit into it");
    m_bSwfFullTold = 1;
    return;
  }
  for (int i = 0; i < drawn->GetCount(); ++i) {
    path.AppendPointFrom(*drawn, i);
    if (path.m_pFlags[first + i] == kFlagPictureStart) path.m_pFlags[first + i] = kFlagShapeStart;
  }
  path.m_pFlags[first] = kFlagPictureStart;
  m_pSwfMovie->AddFrame(colour, params);
}

bool CFrameOutput::WriteSwfMovie(const ParamBlock& params, int frames) {
  if (!m_pSwfMovie) return true;
  // The movie is moved out, so a second call finds none and returns true.
  std::unique_ptr<CPathSequence> movie = std::move(m_pSwfMovie);
  const int pictures = movie->m_nFrameCounter;
  if (pictures == 0) return true;
  // Each picture lasts the wait its frame has in the other movies.
  std::vector<int32_t> waits(static_cast<size_t>(pictures));
  // The wait of picture i is that of frame i, taken from the same settings.
  for (int i = 0; i < pictures; ++i) waits[size_t(i)] = FrameWait(params, i, frames);
  if (tmb::Status s = ExportSwfAnimation(*movie, std::filesystem::u8path(m_szSwf), waits, params); !s) {
    TellMovieNotWritten(m_szSwf, s.message());
    return false;
  }
  return true;
}

int CFrameOutput::OpenResults(const ParamBlock& params) {
  // Only files that exist are opened; the AVI is never opened here.
  if (m_bNoFiles || !gOutputsOn || gAnimAborted) return 1;
  auto open = [](const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::u8path(path), ec)) tmb::ShellOpen().Open(path);
  };
  if (On(params, kAnimGif) && On(params, kAnimOpenGif)) open(m_szGif);
  if (On(params, kAnimMng) && On(params, kAnimOpenMng)) open(m_szMng);
  if (On(params, kAnimSwf) && On(params, kAnimOpenSwf)) open(m_szSwf);
  return 1;
}
