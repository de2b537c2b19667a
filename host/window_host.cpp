#include "host/window_host.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>

#include "host/host_exit.h"
#include "host/pc_keys.h"
#include "host/screen_render.h"
#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace {

constexpr int frameMs = 16;  // at most one picture per display frame
constexpr int baseWidth = 640, baseHeight = 480;
constexpr int toneSampleRate = 44100;
constexpr int16_t toneAmplitude = 3000;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int textureWidth = 0, textureHeight = 0;
uint32_t presentedGeneration = 0;
bool mustPresent = true;  // the window was exposed or resized
uint64_t lastPresentMs = 0;
int closeRequests = 0;
std::atomic<uint32_t> wakeEventType{0};

SDL_AudioDeviceID audioDevice = 0;
bool audioUnavailable = false;
unsigned toneHz = 0;  // read by the audio thread under SDL_LockAudioDevice
unsigned tonePhase = 0;

uint64_t windowMonotonicMs() { return SDL_GetTicks64(); }

// The largest integer scale of the 640 x 480 base that fits the area, at least 1.
int integerScale(int width, int height) { return std::max(1, std::min(width / baseWidth, height / baseHeight)); }

// The picture keeps the display's 4:3 aspect whatever its pixel size, scaled
// by whole steps of its width where they fit.
SDL_Rect pictureRect(int pictureWidth, int outputWidth, int outputHeight) {
  int width = pictureWidth * std::min(outputWidth / pictureWidth, outputHeight * 4 / 3 / pictureWidth);
  if (width == 0) width = std::min(outputWidth, outputHeight * 4 / 3);
  int height = width * 3 / 4;
  return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

void present() {
  RgbPicture picture;
  renderScreen(&picture, true);
  if (!texture || picture.width != textureWidth || picture.height != textureHeight) {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                picture.height);
    textureWidth = picture.width;
    textureHeight = picture.height;
  }
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  SDL_Rect target = pictureRect(picture.width, outputWidth, outputHeight);
  SDL_UpdateTexture(texture, nullptr, picture.rgb.data(), picture.width * 3);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
  lastPresentMs = SDL_GetTicks64();
  mustPresent = false;
}

bool pictureChanged() { return mustPresent || displayGeneration != presentedGeneration; }

// Milliseconds until a changed picture may be shown (0: now); -1 when nothing changed.
int msUntilPresent() {
  if (!pictureChanged()) return -1;
  uint64_t since = SDL_GetTicks64() - lastPresentMs;
  return since >= frameMs ? 0 : static_cast<int>(frameMs - since);
}

void presentIfDue() {
  if (msUntilPresent() != 0) return;
  presentedGeneration = displayGeneration;
  present();
}

PcModifier modifierOf(uint16_t mod, const PcKey& key) {
  if (mod & KMOD_ALT) return PcModifier::alt;
  if (mod & KMOD_CTRL) return PcModifier::ctrl;
  bool shift = (mod & KMOD_SHIFT) != 0;
  if ((mod & KMOD_CAPS) && key.plain >= 'a' && key.plain <= 'z') shift = !shift;
  return shift ? PcModifier::shift : PcModifier::none;
}

void typeKey(const SDL_KeyboardEvent& event) {
  const PcKey* key = pcKeyForScancode(event.keysym.scancode);
  if (!key) return;
  unsigned char codes[2];
  int count = pcKeyCodes(*key, modifierOf(event.keysym.mod, *key), codes);
  for (int i = 0; i < count; ++i) keyboardPut(codes[i]);
}

void handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:  // repeats included: the host's key repeat repeats the key
      typeKey(event.key);
      break;
    case SDL_QUIT:
      if (++closeRequests > 1) throw HostExit{0};
      keyboardPut(extendedPrefix);
      keyboardPut(altEScan);  // the exit command
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        mustPresent = true;
      break;
    default:
      break;
  }
}

void handlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
}

void windowWaitEvents(unsigned maxMs) {
  const uint64_t deadline = SDL_GetTicks64() + maxMs;
  for (;;) {
    presentIfDue();
    uint64_t now = SDL_GetTicks64();
    int timeout = now >= deadline ? 0 : static_cast<int>(deadline - now);
    int untilPresent = msUntilPresent();
    bool presentFirst = untilPresent >= 0 && untilPresent < timeout;
    if (presentFirst) timeout = untilPresent;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) {
      handleEvent(event);
      handlePendingEvents();
      presentIfDue();
      return;
    }
    if (!presentFirst) return;
  }
}

void windowWake() {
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
    tonePhase = (tonePhase + toneHz * 2) % (toneSampleRate * 2);
    samples[i] = toneHz == 0 ? 0 : tonePhase < toneSampleRate ? toneAmplitude : -toneAmplitude;
  }
}

// The audio subsystem starts with the first tone, so a silent session never opens a device.
bool openAudio() {
  if (audioDevice) return true;
  if (audioUnavailable) return false;
  SDL_AudioSpec wanted{}, obtained{};
  wanted.freq = toneSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = squareWave;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (!audioDevice) {
    audioUnavailable = true;
    SDL_Log("no sound: %s", SDL_GetError());
    return false;
  }
  return true;
}

void windowSetTone(unsigned hz) {
  if (hz == 0 && !audioDevice) return;
  if (!openAudio()) return;
  SDL_LockAudioDevice(audioDevice);
  toneHz = std::min(hz, static_cast<unsigned>(toneSampleRate / 2));
  SDL_UnlockAudioDevice(audioDevice);
  SDL_PauseAudioDevice(audioDevice, hz == 0);  // no audio thread work while silent
}

// Host events are handled in windowWaitEvents, which every empty key test and every wait reaches.
void windowKeyboardAccess(bool) { presentIfDue(); }

const Host windowHost = {windowMonotonicMs, windowWaitEvents, windowWake, windowSetTone, windowKeyboardAccess};

}  // namespace

bool startWindowHost(std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixels
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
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
  SDL_Rect usable{0, 0, baseWidth, baseHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  int scale = integerScale(usable.w * 9 / 10, usable.h * 9 / 10);
  window = SDL_CreateWindow("Tessaline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, baseWidth * scale,
                            baseHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    *error = std::string("cannot open a window (") + SDL_GetError() + ")";
    stopWindowHost();
    return false;
  }
  SDL_SetWindowMinimumSize(window, baseWidth / 2, baseHeight / 2);
  SDL_StopTextInput();  // keys come by scancode; no input method in between
  wakeEventType = SDL_RegisterEvents(1);
  closeRequests = 0;
  mustPresent = true;
  installHost(&windowHost);
  return true;
}

void stopWindowHost() {
  installHost(nullptr);
  wakeEventType = 0;
  if (audioDevice) SDL_CloseAudioDevice(audioDevice);
  audioDevice = 0;
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  SDL_Quit();
}
