#include "host/window_module.h"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/display_wait.h"
#include "host/pc_keys.h"
#include "host/screen_render.h"
#include "host/session_end.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pc_devices.h"
#include "platform/timing.h"

namespace {

constexpr int frameMs = 16;  // at most one picture per display frame
constexpr int toneSampleRate = 44100;
constexpr int16_t toneAmplitude = 3000;

// The window of a session: tessalineOpenWindow() opens it, and
// tessalineCloseWindow() frees what it holds and puts it back to this.
struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // only where an accelerated one serves; otherwise the window's surface
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  SDL_Surface* frame = nullptr;    // the picture at 1 x in the pixel format it is presented in
  IndexedPicture shown;            // the picture as last presented, at 1 x
  SDL_Surface* indexed = nullptr;  // shown's pixels as an 8-bit surface
  bool wholeFrameDue = true;       // frame, texture and window must be drawn whole
  uint32_t presentedGeneration = 0;
  bool mustPresent = true;  // the window was exposed or resized
  uint64_t lastPresentMs = 0;
  bool presentedOnce = false;
  bool leftHeld = false;  // motions and the release go to the pages even outside the picture, for a drag
};
WindowState theWindow;

// The speaker, played by SDL's audio thread: what that thread reads is
// written under SDL_LockAudioDevice. Closed with the window.
struct WindowSpeaker {
  SDL_AudioDeviceID device = 0;
  bool unavailable = false;         // no sound system would open: not asked again in this process
  unsigned toneHz = 0;              // read by the audio thread
  unsigned refusalSamplesLeft = 0;  // the same; the beep sounds over the tone while it lasts
  unsigned tonePhase = 0;           // the audio thread's own
  uint64_t refusalEndsMs = 0;       // 0: no beep to stop
};
WindowSpeaker speaker;

// The event a wake pushes; read by windowWake(), which any thread may call.
std::atomic<uint32_t> wakeEventType{0};

uint64_t windowMonotonicMs() { return SDL_GetTicks64(); }

// Sound and session libraries print warnings of their own while SDL probes
// them (no sound card, XDG_RUNTIME_DIR unset, no Wayland socket); they are
// not the user's business, so standard error goes to /dev/null meanwhile.
template <typename Call>
auto withStderrMuted(Call call) {
  std::fflush(stderr);
  int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  bool muted = saved >= 0 && null >= 0 && dup2(null, STDERR_FILENO) >= 0;
  auto result = call();
  if (muted) dup2(saved, STDERR_FILENO);
  if (saved >= 0) close(saved);
  if (null >= 0) close(null);
  return result;
}

// The largest integer scale of the picture that fits the area, at least 1.
int integerScale(int width, int height, int pictureWidth, int pictureHeight) {
  return std::max(1, std::min(width / pictureWidth, height / pictureHeight));
}

// The picture keeps the display's 4:3 aspect whatever its pixel size, scaled
// by whole steps of its width where they fit.
SDL_Rect pictureRect(int pictureWidth, int outputWidth, int outputHeight) {
  int width = pictureWidth * std::min(outputWidth / pictureWidth, outputHeight * 4 / 3 / pictureWidth);
  if (width == 0) width = std::min(outputWidth, outputHeight * 4 / 3);
  int height = width * 3 / 4;
  return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

SDL_Rect bandRect(const RowBand& band) {
  return SDL_Rect{band.left, band.first, band.right - band.left, band.end - band.first};
}

// frame at 1 x in the given pixel format, for the picture's changed rows.
bool convertRows(uint32_t format, const ChangedRows& rows) {
  IndexedPicture& shown = theWindow.shown;
  SDL_Surface*& frame = theWindow.frame;
  SDL_Surface*& indexed = theWindow.indexed;
  if (!frame || frame->w != shown.width || frame->h != shown.height || frame->format->format != format) {
    SDL_FreeSurface(frame);
    frame = SDL_CreateRGBSurfaceWithFormat(0, shown.width, shown.height, SDL_BITSPERPIXEL(format), format);
    if (!frame) return false;
    theWindow.wholeFrameDue = true;
  }
  if (rows.whole || !indexed || indexed->pixels != shown.pixels.data() || indexed->w != shown.width ||
      indexed->h != shown.height) {
    SDL_FreeSurface(indexed);
    indexed = SDL_CreateRGBSurfaceWithFormatFrom(shown.pixels.data(), shown.width, shown.height, 8, shown.width,
                                                 SDL_PIXELFORMAT_INDEX8);
    if (!indexed) return false;
    SDL_Color colours[pictureColours];
    for (int i = 0; i < pictureColours; ++i)
      colours[i] = SDL_Color{static_cast<Uint8>(shown.palette[i] >> 16), static_cast<Uint8>(shown.palette[i] >> 8),
                             static_cast<Uint8>(shown.palette[i]), 255};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, pictureColours);
    theWindow.wholeFrameDue = true;
  }
  if (theWindow.wholeFrameDue) {
    SDL_Rect whole{0, 0, shown.width, shown.height};
    return SDL_BlitSurface(indexed, &whole, frame, &whole) == 0;
  }
  for (int i = 0; i < rows.count; ++i) {
    SDL_Rect band = bandRect(rows.bands[i]);
    if (SDL_BlitSurface(indexed, &band, frame, &band) != 0) return false;
  }
  return true;
}

// Nearest-pixel stretching into the window's own surface keeps the pixels
// crisp. At a whole scale only the changed rectangles are stretched and updated.
void presentOnSurface(const ChangedRows& rows) {
  const IndexedPicture& shown = theWindow.shown;
  SDL_Surface*& frame = theWindow.frame;
  SDL_Surface* screen = SDL_GetWindowSurface(theWindow.window);  // SDL renews it after a resize
  if (!screen) return;
  if (screen->format->format != (frame ? frame->format->format : 0)) theWindow.wholeFrameDue = true;
  if (!convertRows(screen->format->format, rows)) return;
  SDL_Rect target = pictureRect(shown.width, screen->w, screen->h);
  bool wholeScale = target.w % shown.width == 0 && target.h % shown.height == 0;
  if (theWindow.wholeFrameDue || !wholeScale) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_BlitScaled(frame, nullptr, screen, &target);
    SDL_UpdateWindowSurface(theWindow.window);
    return;
  }
  int scaleX = target.w / shown.width, scaleY = target.h / shown.height;
  SDL_Rect onScreen[changedBandCapacity];
  for (int i = 0; i < rows.count; ++i) {
    SDL_Rect band = bandRect(rows.bands[i]);
    onScreen[i] = SDL_Rect{target.x + band.x * scaleX, target.y + band.y * scaleY, band.w * scaleX, band.h * scaleY};
    SDL_BlitScaled(frame, &band, screen, &onScreen[i]);
  }
  SDL_UpdateWindowSurfaceRects(theWindow.window, onScreen, rows.count);
}

void presentWithRenderer(const ChangedRows& rows) {
  const IndexedPicture& shown = theWindow.shown;
  SDL_Surface*& frame = theWindow.frame;
  SDL_Texture*& texture = theWindow.texture;
  if (!convertRows(SDL_PIXELFORMAT_ARGB8888, rows)) return;
  if (!texture || shown.width != theWindow.textureWidth || shown.height != theWindow.textureHeight) {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(theWindow.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, shown.width,
                                shown.height);
    theWindow.textureWidth = shown.width;
    theWindow.textureHeight = shown.height;
    theWindow.wholeFrameDue = true;
  }
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(theWindow.renderer, &outputWidth, &outputHeight);
  SDL_Rect target = pictureRect(shown.width, outputWidth, outputHeight);
  ChangedRows updated = theWindow.wholeFrameDue ? ChangedRows::all(shown.width, shown.height) : rows;
  for (int i = 0; i < updated.count; ++i) {
    SDL_Rect band = bandRect(updated.bands[i]);
    SDL_UpdateTexture(texture, &band,
                      static_cast<uint8_t*>(frame->pixels) + band.y * frame->pitch + band.x * frame->format->BytesPerPixel,
                      frame->pitch);
  }
  SDL_SetRenderDrawColor(theWindow.renderer, 0, 0, 0, 255);
  SDL_RenderClear(theWindow.renderer);
  SDL_RenderCopy(theWindow.renderer, texture, nullptr, &target);
  SDL_RenderPresent(theWindow.renderer);
}

// Only what changed is converted, scaled and shown; when no pixel changed
// (a value held at its limit drawn again) nothing is presented at all.
void present() {
  ChangedRows rows = updateScreenPicture(&theWindow.shown);
  if (rows.whole || theWindow.mustPresent) theWindow.wholeFrameDue = true;
  if (rows.any() || theWindow.wholeFrameDue) {
    if (!rows.any()) rows = ChangedRows::all(theWindow.shown.width, theWindow.shown.height);
    if (theWindow.renderer) presentWithRenderer(rows);
    else presentOnSurface(rows);
    theWindow.wholeFrameDue = false;
    theWindow.lastPresentMs = SDL_GetTicks64();
  }
  theWindow.mustPresent = false;
}

bool pictureChanged() { return theWindow.mustPresent || displayGeneration() != theWindow.presentedGeneration; }

// Milliseconds until a changed picture may be shown (0: now); -1 when nothing changed.
int msUntilPresent() {
  if (!pictureChanged()) return -1;
  uint64_t since = SDL_GetTicks64() - theWindow.lastPresentMs;
  return since >= frameMs ? 0 : static_cast<int>(frameMs - since);
}

// The window's first picture, shown as soon as the window is, does not hold
// up the program's first drawing for a frame.
void presentIfDue() {
  if (msUntilPresent() != 0) return;
  theWindow.presentedGeneration = displayGeneration();
  present();
  if (!theWindow.presentedOnce) theWindow.lastPresentMs = 0;
  theWindow.presentedOnce = true;
}

void soundRefusal();

PcModifier modifierOf(uint16_t mod) {
  if (mod & KMOD_ALT) return PcModifier::alt;
  if (mod & KMOD_CTRL) return PcModifier::ctrl;
  return mod & KMOD_SHIFT ? PcModifier::shift : PcModifier::none;
}

void typeCodes(const PcKey& key, PcModifier modifier) {
  unsigned char codes[2];
  int count = pcKeyCodes(key, modifier, codes);
  for (int i = 0; i < count; ++i) keyboardPut(codes[i]);
}

// SDL queues a key's text right behind the key itself.
bool textFollows(SDL_Event* text) {
  return SDL_PeepEvents(text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && text->type == SDL_TEXTINPUT;
}

bool isTextOfLetter(const SDL_Event& text, const PcKey& letter) {
  return text.text.text[1] == '\0' && (text.text.text[0] == letter.plain || text.text.text[0] == letter.shifted);
}

// Keys that type no character go by their place (Esc, Enter, the function and
// cursor keys); printable characters come as text in the host's layout. A
// letter with Ctrl or Alt is a command, by the letter the layout puts on the
// key, and its text is dropped. Right Alt is AltGr on many layouts: with it
// alone, a key is a command only when it types no other character.
void typeKey(const SDL_KeyboardEvent& event) {
  const uint16_t mod = event.keysym.mod;
  const PcKey* key = pcKeyForScancode(event.keysym.scancode);
  if (key && !pcKeyTypesText(*key)) {
    typeCodes(*key, modifierOf(mod));
    return;
  }
  SDL_Event text;
  bool hasText = textFollows(&text);
  const PcKey* letter = pcKeyForLetter(event.keysym.sym);
  if (!letter && key) letter = pcKeyForLetter(key->plain);  // a layout without Latin letters: the key's place
  bool command = (mod & (KMOD_CTRL | KMOD_LALT)) != 0;
  if (!command && (mod & KMOD_RALT) && letter) command = !hasText || isTextOfLetter(text, *letter);
  if (!command) return;
  if (hasText) SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  if (letter) typeCodes(*letter, modifierOf(mod));
}

// Each character as its code page 437 code; one the page lacks is refused.
void typeText(const char* text) {
  for (char code : utf8ToCp437(text, '\0')) {
    if (code != '\0') keyboardPut(static_cast<unsigned char>(code));
    else soundRefusal();
  }
}

// Where a window position falls on the picture shown, in the picture's own
// pixels; false outside it (the letterbox), unless clamp puts it on the edge.
bool pictureAt(int windowX, int windowY, bool clamp, int16_t* x, int16_t* y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(theWindow.window, &width, &height);
  int pictureWidth = theWindow.shown.width, pictureHeight = theWindow.shown.height;  // the picture on the screen now
  if (pictureWidth <= 0 || pictureHeight <= 0) return false;  // nothing presented yet
  SDL_Rect area = pictureRect(pictureWidth, width, height);
  if (area.w <= 0 || area.h <= 0) return false;
  int px = static_cast<int>(std::floor(double(windowX - area.x) * pictureWidth / area.w));
  int py = static_cast<int>(std::floor(double(windowY - area.y) * pictureHeight / area.h));
  bool inside = px >= 0 && py >= 0 && px < pictureWidth && py < pictureHeight;
  if (!inside && !clamp) return false;
  *x = static_cast<int16_t>(std::clamp(px, 0, pictureWidth - 1));
  *y = static_cast<int16_t>(std::clamp(py, 0, pictureHeight - 1));
  return true;
}

void putPointer(MouseEvent::Kind kind, int windowX, int windowY, uint8_t button, uint8_t clicks, int notches) {
  MouseEvent mouse;
  mouse.kind = kind;
  mouse.button = button;
  mouse.clicks = clicks;
  mouse.notches = static_cast<int8_t>(std::clamp(notches, -127, 127));
  bool held = theWindow.leftHeld && (kind == MouseEvent::motion || kind == MouseEvent::release);
  if (!pictureAt(windowX, windowY, held, &mouse.x, &mouse.y)) return;
  mousePut(mouse);
}

void handleButton(const SDL_MouseButtonEvent& button, bool pressed) {
  if (button.which == SDL_TOUCH_MOUSEID) return;
  uint8_t which = button.button == SDL_BUTTON_LEFT ? leftButton : button.button == SDL_BUTTON_RIGHT ? rightButton : 0;
  if (which == 0) return;
  if (which == leftButton && !pressed && !theWindow.leftHeld) return;
  putPointer(pressed ? MouseEvent::press : MouseEvent::release, button.x, button.y, which, button.clicks >= 2 ? 2 : 1, 0);
  if (which == leftButton) theWindow.leftHeld = pressed;
}

void handleWheel(const SDL_MouseWheelEvent& wheel) {
  int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (notches == 0) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  putPointer(MouseEvent::wheel, x, y, 0, 0, notches);
}

void handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (theWindow.leftHeld) putPointer(MouseEvent::motion, event.motion.x, event.motion.y, 0, 0, 0);
      break;
    case SDL_MOUSEWHEEL:
      handleWheel(event.wheel);
      break;
    case SDL_KEYDOWN:  // repeats included: the host's key repeat repeats the key
      typeKey(event.key);
      break;
    case SDL_TEXTINPUT:
      typeText(event.text.text);
      break;
    case SDL_QUIT:
      windowClosed();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        theWindow.mustPresent = true;
      break;
    default:
      break;
  }
}

// The events the last wait took from the window system, one at a time (a
// key looks at the text behind it); asking the window system again for each
// would cost a round trip per event. False when there were none.
bool handlePendingEvents() {
  SDL_Event event;
  bool any = false;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    handleEvent(event);
    any = true;
  }
  return any;
}

enum class Waited { events, timedOut, again };

// Handles what the window system has, waiting at most timeout ms for it. Our
// own wait on an X11 display takes everything queued in one pump (what the
// present's sync read too, and it sends what SDL left to send) before it
// sleeps; something to read wakes it, and the next round pumps it. A look
// without sleeping pumps only when the display has something.
Waited waitForEvents(int timeout) {
  if (!displayWaitOpen()) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, timeout)) return Waited::timedOut;
    handleEvent(event);
    handlePendingEvents();
    return Waited::events;
  }
  if (timeout == 0 && !displayHasInput()) return handlePendingEvents() ? Waited::events : Waited::timedOut;
  SDL_PumpEvents();
  if (handlePendingEvents()) return Waited::events;
  if (timeout == 0) return Waited::timedOut;
  switch (waitOnDisplay(timeout)) {
    case DisplayWaited::woken:
      return Waited::events;
    case DisplayWaited::timedOut:
      return Waited::timedOut;
    case DisplayWaited::displayReady:
      break;
  }
  return Waited::again;
}

void endRefusalIfDone();
int msUntilRefusalEnds();

void windowWaitEvents(unsigned maxMs) {
  const uint64_t deadline = SDL_GetTicks64() + maxMs;
  for (;;) {
    endIfSignalled();
    presentIfDue();
    endRefusalIfDone();
    uint64_t now = SDL_GetTicks64();
    int timeout = now >= deadline ? 0 : static_cast<int>(deadline - now);
    // Wake for a picture that may be shown, or to pause the sound after a beep.
    int untilPresent = msUntilPresent(), untilSilence = msUntilRefusalEnds();
    int untilDue = untilPresent < 0   ? untilSilence
                   : untilSilence < 0 ? untilPresent
                                      : std::min(untilPresent, untilSilence);
    bool dueFirst = untilDue >= 0 && untilDue < timeout;
    if (dueFirst) timeout = untilDue;
    Waited waited = waitForEvents(timeout);
    if (waited == Waited::events) {
      endIfSignalled();
      presentIfDue();
      return;
    }
    if (waited == Waited::timedOut && !dueFirst) return;
  }
}

void windowWake() {
  if (displayWaitOpen()) {
    displayWake();
    return;
  }
  uint32_t type = wakeEventType.load();
  if (type == 0) return;
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

void squareWave(void*, Uint8* stream, int length) {
  int16_t* samples = reinterpret_cast<int16_t*>(stream);
  int count = length / static_cast<int>(sizeof(int16_t));
  for (int i = 0; i < count; ++i) {
    unsigned hz = speaker.toneHz;
    if (speaker.refusalSamplesLeft > 0) {
      --speaker.refusalSamplesLeft;
      hz = refusalBeepHz;
    }
    speaker.tonePhase = (speaker.tonePhase + hz * 2) % (toneSampleRate * 2);
    samples[i] = hz == 0 ? 0 : speaker.tonePhase < toneSampleRate ? toneAmplitude : -toneAmplitude;
  }
}

// The audio subsystem starts with the first tone, so a silent session never opens a device.
bool openAudio() {
  if (speaker.device) return true;
  if (speaker.unavailable) return false;
  SDL_AudioSpec wanted{}, obtained{};
  wanted.freq = toneSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = squareWave;
  speaker.device = withStderrMuted([&] {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0) : 0;
  });
  if (!speaker.device) {
    speaker.unavailable = true;
    std::fprintf(stderr, "tessaline: no sound (%s)\n", SDL_GetError());
    return false;
  }
  return true;
}

void windowSetTone(unsigned hz) {
  if (hz == 0 && !speaker.device) return;
  if (!openAudio()) return;
  SDL_LockAudioDevice(speaker.device);
  speaker.toneHz = std::min(hz, static_cast<unsigned>(toneSampleRate / 2));
  SDL_UnlockAudioDevice(speaker.device);
  SDL_PauseAudioDevice(speaker.device, hz == 0 && speaker.refusalEndsMs == 0);  // no audio thread work while silent
}

// A typed character the console's code page lacks is refused with the
// speaker's refusal beep, played by the audio thread without a pause.
void soundRefusal() {
  if (!openAudio()) return;
  SDL_LockAudioDevice(speaker.device);
  speaker.refusalSamplesLeft = toneSampleRate * refusalBeepMs / 1000;
  SDL_UnlockAudioDevice(speaker.device);
  speaker.refusalEndsMs = SDL_GetTicks64() + refusalBeepMs;
  SDL_PauseAudioDevice(speaker.device, 0);
}

// The audio thread plays the beep's samples; once they are out, the device
// pauses again unless a tone sounds.
int msUntilRefusalEnds() {
  if (speaker.refusalEndsMs == 0) return -1;
  uint64_t now = SDL_GetTicks64();
  return now >= speaker.refusalEndsMs ? 0 : static_cast<int>(speaker.refusalEndsMs - now);
}

void endRefusalIfDone() {
  if (msUntilRefusalEnds() != 0) return;
  SDL_LockAudioDevice(speaker.device);
  bool played = speaker.refusalSamplesLeft == 0, silent = speaker.toneHz == 0;
  SDL_UnlockAudioDevice(speaker.device);
  if (!played) {  // the audio thread is behind the clock: look again shortly
    speaker.refusalEndsMs = SDL_GetTicks64() + refusalBeepMs / 4;
    return;
  }
  speaker.refusalEndsMs = 0;
  if (silent) SDL_PauseAudioDevice(speaker.device, 1);
}

// Host events are handled in windowWaitEvents, which every empty key test and every wait reaches.
void windowKeyboardAccess(bool) {
  endIfSignalled();
  presentIfDue();
}

// A DRM render node tells of a GPU. Without one, an accelerated renderer is
// a software rasteriser (Mesa's llvmpipe: some 60 MB and 30 threads) that
// draws no faster than the window's surface.
bool gpuPresent() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// An OpenGL renderer that runs on the CPU after all (no GPU driver for this
// display, as under Xvfb) gives way to the window's surface.
bool rendersInSoftware() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(theWindow.renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  constexpr unsigned glRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
  return !name || std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software");
}

void openAcceleratedRenderer() {
  theWindow.renderer = withStderrMuted(
      [] { return SDL_CreateRenderer(theWindow.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC); });
  if (theWindow.renderer && rendersInSoftware()) {
    SDL_DestroyRenderer(theWindow.renderer);
    theWindow.renderer = nullptr;
  }
}

const Host windowHost = {windowMonotonicMs, windowWaitEvents, windowWake, windowSetTone, windowKeyboardAccess};

}  // namespace

extern "C" bool tessalineOpenWindow(std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixels
  // The window's surface is the window system's own (shared memory on X11),
  // not a texture of a renderer SDL would load for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the end signals are ours (host/session_end.h)
  if (withStderrMuted([] { return SDL_Init(SDL_INIT_VIDEO); }) != 0) {
    *error = std::string("cannot open a display (") + SDL_GetError() + "); without one, run under xvfb-run or use --headless";
    return false;
  }
  // SDL falls back to drivers that show nothing; unless the user asked for one, that is no display.
  std::string driver = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    *error = "cannot open a display (no DISPLAY or WAYLAND_DISPLAY); without one, run under xvfb-run or use --headless";
    SDL_Quit();
    return false;
  }
  // Room for the widest picture (the adapter's or the text screen's) at 4:3.
  const int pictureWidth = std::max<int>(grDetectedModeWidth(), textScreenWidth), pictureHeight = pictureWidth * 3 / 4;
  SDL_Rect usable{0, 0, pictureWidth, pictureHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  int scale = integerScale(usable.w * 9 / 10, usable.h * 9 / 10, pictureWidth, pictureHeight);
  theWindow.window = SDL_CreateWindow("Tessaline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pictureWidth * scale,
                            pictureHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!theWindow.window) {
    *error = std::string("cannot open a window (") + SDL_GetError() + ")";
    tessalineCloseWindow();
    return false;
  }
  if (gpuPresent()) openAcceleratedRenderer();
  SDL_SetWindowMinimumSize(theWindow.window, pictureWidth, pictureHeight);
  SDL_StartTextInput();  // printable characters come as text, in the user's layout
  // Nothing answers a key's release; kept out of the queue, it ends no wait.
  SDL_EventState(SDL_KEYUP, SDL_IGNORE);
  wakeEventType = SDL_RegisterEvents(1);
  openDisplayWait(theWindow.window);
  resetPcDevices();
  resetSessionEnd();
  installHost(&windowHost);
  return true;
}

extern "C" void tessalineCloseWindow() {
  installHost(nullptr);
  closeDisplayWait();
  wakeEventType = 0;
  if (speaker.device) SDL_CloseAudioDevice(speaker.device);
  speaker = WindowSpeaker{.unavailable = speaker.unavailable};  // a sound system that would not open stays unasked
  if (theWindow.texture) SDL_DestroyTexture(theWindow.texture);
  if (theWindow.renderer) SDL_DestroyRenderer(theWindow.renderer);
  if (theWindow.window) SDL_DestroyWindow(theWindow.window);
  SDL_FreeSurface(theWindow.frame);
  SDL_FreeSurface(theWindow.indexed);
  theWindow = WindowState{};
  SDL_Quit();
}
