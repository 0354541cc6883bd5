/*
 * Draws the engine's triangle lists through SDL_Renderer, to a window or to a surface in memory. A
 * frame runs from BeginFrame through target changes, clears and draws to EndFrame, and Present
 * then shows it. Draw sends hardware batches straight to SDL and hands software ones to
 * DrawSoftware, which copies rectangles where it can and falls back to single triangles. Both get
 * their SDL textures from Prepare, whose cache is keyed by texture id and trimmed by Sweep. The
 * current target and clip are mirrored in members, so SDL's own state has to change together with
 * them.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/display/display.h"
#include "engine/log/log.h"
#include "engine/render/software_blit.h"

namespace engine {
namespace {

// Rounds to nearest after clamping: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to
// 255. Without the clamp a value above 1 would not fit the byte.
Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); }

SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

Uint32 SdlFormat(PixelFormat format) {
  return format == PixelFormat::RGB24 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
}

// Whether OpenGL here would draw on the CPU: Mesa is told to, or there is no GPU device for it.
// SDL's software renderer then draws the same picture with less work, and without the GL driver's
// memory (its shader compiler alone keeps some 60 MB resident).
bool OpenGlDrawsOnTheCpu() {
#if defined(__linux__)
  const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  // Any value except an empty one or "0" counts as forced, so even "false" does.
  if (forced != nullptr && *forced != '\0' && std::string_view(forced) != "0") return true;
  // With an error code these calls report failure instead of throwing. A missing /dev/dri gives an
  // empty loop, which ends in "no GPU device".
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return false;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
  }
  return true;
#else
  return false;
#endif
}

// The index is a position in SDL's driver list, as SDL_CreateRenderer takes it. The -1 for "not
// found" is also SDL's value for choosing a driver itself, so callers can pass it on unchecked.
int SoftwareDriverIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr &&
        std::string_view(info.name) == "software")
      return i;
  }
  return -1;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool vsync) {
  if (window == nullptr) {
    log::Error("Cannot make a renderer without a window");
    return nullptr;
  }
  // Target support is asked for up front because SetTarget draws into textures.
  const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_TARGETTEXTURE) |
                       (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
  // A driver named in SDL_RENDER_DRIVER is SDL's to find; otherwise the software one where OpenGL
  // would draw on the CPU anyway.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = named != nullptr && *named != '\0';
  const char* video = SDL_GetCurrentVideoDriver();
  const bool onScreen =
      video != nullptr && (std::string_view(video) == "x11" || std::string_view(video) == "wayland");
  // The device check runs only when no driver is named and the window is on x11 or wayland. With a
  // video driver such as "dummy" the index stays -1 and SDL chooses.
  const int index = !chosen && onScreen && OpenGlDrawsOnTheCpu() ? SoftwareDriverIndex() : -1;
  // The hint has to be set before the renderer is created, since it affects how SDL makes the
  // window's surface.
  if (index >= 0 || (chosen && SDL_strcasecmp(named, "software") == 0)) {
    // SDL keeps the window's picture in memory and copies it to the window, rather than drawing it
    // through an OpenGL texture (which would load the GL driver after all).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags);
  // A second try without vsync, so a driver that cannot provide it still gives a renderer. The
  // constructor reads back what was really granted, which is what vsync() reports.
  if (renderer == nullptr && vsync) renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) {
    log::Error(std::string("Cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  // The window is only borrowed: the destructor does not destroy it, so it has to outlive the
  // renderer.
  auto result = std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
  result->window_ = window;
  log::Info("Rendering through " + result->driverName_ + (result->vsync_ ? " with vsync" : "") +
            (index >= 0 ? " (OpenGL would draw on the CPU here: no GPU device)" : ""));
  return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  if (width < 1 || height < 1) {
    log::Error("Cannot make an offscreen renderer of " + std::to_string(width) + "x" +
               std::to_string(height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    log::Error(std::string("Cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  // SDL's software renderer draws into the surface but does not own it. Until the object below
  // takes the surface over, each failure path has to free it here.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    log::Error(std::string("Cannot make an offscreen renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    driverName_ = info.name != nullptr ? info.name : "";
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || driverName_ == "software";
    // The software driver reports vsync when asked for it but never waits for the display.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  // Blending is the resting state of the draw colour. Clear switches it off for its own fill and
  // puts it back, and the rectangle fills in DrawSoftware rely on that.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Gives OutputWidth and OutputHeight real values before the first BeginFrame.
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
}

SdlRenderer::~SdlRenderer() {
  // The order matters: textures go before the renderer, because SDL_DestroyRenderer frees the ones
  // left and their pointers here would dangle. The surface goes last, as the renderer draws into
  // it.
  if (renderer_ != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
  for (auto& [id, entry] : cache_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  cache_.clear();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

int SdlRenderer::OutputWidth() const { return outputWidth_; }
int SdlRenderer::OutputHeight() const { return outputHeight_; }

void SdlRenderer::RefreshOutputSize() {
  // Asked only while the screen is the target: some drivers answer with the target's size.
  if (target_ == nullptr) SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
}

void SdlRenderer::BeginFrame(Color clear) {
  stats_ = {};
  if (target_ != nullptr) {
    SDL_SetRenderTarget(renderer_, nullptr);
    target_ = nullptr;
  }
  // Has to follow the switch back to the screen, because RefreshOutputSize does nothing while a
  // texture is the target.
  RefreshOutputSize();
  // Only records the mode for this frame. Prepare applies it to a cached texture the next time
  // that texture is drawn, so a change of quality level needs no new upload.
  scaleMode_ =
      software_ || Display::Current().QualityLevel() <= 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  Clear(clear);
}

bool SdlRenderer::SetTarget(const Texture* target) {
  // Targets are compared by address, and asking for the current one costs nothing and leaves the
  // clip alone.
  if (target == target_) return true;
  SDL_Texture* sdlTarget = nullptr;
  if (target != nullptr) {
    if (!target->isRenderTarget()) {
      log::Error("Texture '" + target->name() + "' is not a render target");
      return false;
    }
    // On first use this creates the SDL texture and clears it to transparent, so a new target
    // holds no stray pixels.
    sdlTarget = Prepare(*target);
    if (sdlTarget == nullptr) return false;
  }
  if (SDL_SetRenderTarget(renderer_, sdlTarget) != 0) {
    log::Error(std::string("Cannot draw into texture '") + (target != nullptr ? target->name() : "") +
               "': " + SDL_GetError());
    return false;
  }
  target_ = target;
  ++stats_.targetChanges;
  // SDL's clip does not carry over reliably between targets, so both SDL's and the recorded one
  // are reset. A stale record would make ApplyClip skip a clip that is really needed.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  return true;
}

void SdlRenderer::Clear(Color color, std::optional<PixelRect> area) {
  // A clear covers the whole target or the whole area given, whatever clip was in force.
  ApplyClip(std::nullopt);
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  // Without blending the colour replaces what is there, alpha included. With it, filling an area
  // with a transparent colour would change nothing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (area) {
    const SDL_Rect rect = ToSdl(*area);
    if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer_, &rect);
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ++stats_.clears;
}

// Keeps clip_ and clipSet_ in step with SDL and skips calls that would change nothing, so a run of
// batches with the same clip sets it once. The value in clip_ means something only while clipSet_
// is true.
void SdlRenderer::ApplyClip(const std::optional<PixelRect>& clip) {
  if (!clip) {
    if (clipSet_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    return;
  }
  if (clipSet_ && *clip == clip_) return;
  const SDL_Rect rect = ToSdl(*clip);
  SDL_RenderSetClipRect(renderer_, &rect);
  clip_ = *clip;
  clipSet_ = true;
}

void SdlRenderer::Draw(const DrawList& list) {
  ++stats_.drawLists;
  if (list.batches.empty() || list.vertices.empty()) return;
  const std::size_t n = list.vertices.size();
  // Colours are converted once for the whole list. Batches index into the same vertices, and
  // DrawSoftware reads this array too, so it has to be filled before the loop over batches.
  colors_.resize(n);
  bool uvOutside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& v = list.vertices[i];
    colors_[i] = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    uvOutside = uvOutside || v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1;
  }
  constexpr int kStride = static_cast<int>(sizeof(Vertex));
  // SDL reads positions and UVs in place from the interleaved vertices, stepping sizeof(Vertex)
  // bytes each time, so nothing is copied in the usual case.
  const auto* xy = reinterpret_cast<const float*>(&list.vertices[0].position);
  const float* uv = reinterpret_cast<const float*>(&list.vertices[0].uv);
  int uvStride = kStride;
  // The software path is left out because DrawSoftware clamps UVs itself when it turns them into
  // texels.
  if (uvOutside && !software_) {
    // SDL refuses a whole call for one UV outside 0..1; clamped, they draw the edge texels.
    uvs_.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
      uvs_[2 * i] = Clamp01(list.vertices[i].uv.x);
      uvs_[2 * i + 1] = Clamp01(list.vertices[i].uv.y);
    }
    uv = uvs_.data();
    uvStride = 2 * static_cast<int>(sizeof(float));
  }
  const int vertexCount = static_cast<int>(n);

  for (const DrawBatch& batch : list.batches) {
    if (batch.indexCount < 3) continue;
    // Widened to size_t before adding, so a large firstIndex cannot wrap around and pass the
    // check. A batch that runs past the indices is dropped whole.
    if (static_cast<std::size_t>(batch.firstIndex) + batch.indexCount > list.indices.size()) continue;
    if (batch.clip) {
      const PixelRect clip = ClipPixels(*batch.clip);
      // An empty rectangle would switch SDL's clipping off rather than hide everything.
      if (clip.width <= 0 || clip.height <= 0) continue;
      ApplyClip(clip);
    } else {
      ApplyClip(std::nullopt);
    }
    if (batch.texture != nullptr && batch.texture == target_)
      continue;  // a texture cannot be drawn into itself
    if (software_) {
      DrawSoftware(list, batch);
      continue;
    }
    SDL_Texture* texture = nullptr;
    if (batch.texture != nullptr) {
      texture = Prepare(*batch.texture);
      if (texture == nullptr) continue;
    }
    // Leftover indices that make no full triangle are dropped: 8 indices draw 6, two triangles.
    const int count = static_cast<int>(batch.indexCount - batch.indexCount % 3);
    if (SDL_RenderGeometryRaw(renderer_, texture, xy, kStride, colors_.data(),
                              static_cast<int>(sizeof(SDL_Color)), uv, uvStride, vertexCount,
                              list.indices.data() + batch.firstIndex, count,
                              static_cast<int>(sizeof(int))) != 0) {
      // Logged once in the renderer's life, since a failing driver would otherwise repeat it for
      // each batch of each frame. DrawSoftware shares the flag.
      if (!warnedGeometry_) {
        warnedGeometry_ = true;
        log::Error(std::string("Cannot draw triangles: ") + SDL_GetError());
      }
      continue;
    }
    ++stats_.batches;
    stats_.triangles += count / 3;
  }
  // Draw leaves no clip behind, so the next list, clear or target change starts without one.
  ApplyClip(std::nullopt);
}

// Fills in out only when it returns true. DrawSoftware is the one caller, and there SDL's software
// driver draws into this same surface, so writing to its pixels is writing to the screen.
bool SdlRenderer::ScreenBuffer(BlitTarget& out) {
  if (target_ != nullptr) return false;
  SDL_Surface* surface =
      surface_ != nullptr ? surface_ : (window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr);
  if (surface == nullptr || SDL_MUSTLOCK(surface) || surface->pixels == nullptr) return false;
  const Uint32 format = surface->format->format;
  // Both formats take 32 bits a pixel with the colours in the same places and differ only in
  // whether the top byte is alpha. Any other layout is left to SDL's own blitters.
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  out.pixels = static_cast<std::uint32_t*>(surface->pixels);
  out.width = surface->w;
  out.height = surface->h;
  // SDL counts the pitch in bytes and the blitter in pixels: 2560 bytes are 640 pixels.
  out.pitch = surface->pitch / 4;
  out.hasAlpha = format == SDL_PIXELFORMAT_ARGB8888;
  return true;
}

void SdlRenderer::DrawSoftware(const DrawList& list, const DrawBatch& batch) {
  // See the class comment. Quads that are plain rectangles, straight UV mappings of whole texels in
  // one colour, go as rectangle copies: into the screen's pixels by our own blitter straight from
  // the texture's picture (no SDL texture needed, no temporary picture for a copy that overhangs),
  // elsewhere by SDL's blitters unless a scaled copy is cut by the clip rectangle. Everything else
  // goes triangle by triangle, each with vertices of its own so SDL never pairs two into a copy.
  constexpr float kNudge = 1.f / 64;  // keeps (int)(u * size) on the texel meant despite rounding
  const int count = static_cast<int>(batch.indexCount - batch.indexCount % 3);
  const Texture* source = batch.texture;
  const int w = source != nullptr ? std::max(source->width(), 1) : 1;
  const int h = source != nullptr ? std::max(source->height(), 1) : 1;
  // The SDL texture is made only when SDL draws from it.
  SDL_Texture* texture = nullptr;
  // Remembers that Prepare was called, even if it failed, so a batch asks for its texture at most
  // once. Untextured batches count as prepared and draw with a null texture.
  bool prepared = source == nullptr;
  const auto prepare = [&] {
    if (!prepared) {
      prepared = true;
      texture = Prepare(*source);
    }
    return source == nullptr || texture != nullptr;
  };
  // Matches the extra column and row that Prepare adds on this driver. UVs sent to SDL are
  // fractions of the padded size, not of the picture.
  const auto paddedW = static_cast<float>(w + (source != nullptr ? 1 : 0));
  const auto paddedH = static_cast<float>(h + (source != nullptr ? 1 : 0));
  BlitTarget screen;
  // Direct copies need a picture in memory whose width matches the texture's. Render targets are
  // left out because their pixels live in the SDL texture.
  const bool direct = source != nullptr && !source->isRenderTarget() && !source->image().Empty() &&
                      source->image().Width() == w && ScreenBuffer(screen);
  const int vertexCount = static_cast<int>(list.vertices.size());
  const int* idx = list.indices.data() + batch.firstIndex;
  const auto texelU = [&](float u) {
    // The small addition keeps a product like 9.99999 on texel 10. The result may equal w, because
    // it marks an edge between texels: u = 1 is the far edge of the last one.
    return Clamp(static_cast<int>(std::floor(Clamp01(u) * static_cast<float>(w) + 1e-3f)), 0, w);
  };
  const auto texelV = [&](float v) {
    return Clamp(static_cast<int>(std::floor(Clamp01(v) * static_cast<float>(h) + 1e-3f)), 0, h);
  };
  // Floor rather than a plain cast, so negative positions round the same way as positive ones:
  // -0.7 gives -1, where a cast would give 0.
  const auto pixel = [](float p) { return static_cast<int>(std::floor(p + 0.5f)); };

  // Counts vertices gathered in the sw arrays but not yet handed to SDL. Anything drawn by another
  // route has to call flush first, or it would land beneath triangles that came before it.
  int pending = 0;
  const auto flush = [&] {
    if (pending == 0) return;
    constexpr int kPair = static_cast<int>(2 * sizeof(float));
    if (SDL_RenderGeometryRaw(renderer_, texture, swXy_.data(), kPair, swColors_.data(),
                              static_cast<int>(sizeof(SDL_Color)), swUv_.data(), kPair, pending,
                              swIndices_.data(), pending, static_cast<int>(sizeof(int))) != 0) {
      if (!warnedGeometry_) {
        warnedGeometry_ = true;
        log::Error(std::string("Cannot draw triangles: ") + SDL_GetError());
      }
    }
    pending = 0;
  };
  // A quad as DrawList::AddQuad makes it (a b c, a c d) drawn as one rectangle copy, if it can be.
  const auto tryCopy = [&](int t) {
    // Matches indices such as 0 1 2 0 2 3, where the fourth repeats the first and the fifth the
    // third. The corners are then entries 0, 1, 2 and 5.
    if (t + 6 > count || idx[t + 3] != idx[t] || idx[t + 4] != idx[t + 2]) return false;
    const int k[4] = {idx[t], idx[t + 1], idx[t + 2], idx[t + 5]};
    for (int j : k) {
      if (j < 0 || j >= vertexCount) return false;
    }
    const Vertex& a = list.vertices[static_cast<std::size_t>(k[0])];
    const Vertex& b = list.vertices[static_cast<std::size_t>(k[1])];
    const Vertex& c = list.vertices[static_cast<std::size_t>(k[2])];
    const Vertex& d = list.vertices[static_cast<std::size_t>(k[3])];
    const int ax = pixel(a.position.x), ay = pixel(a.position.y), bx = pixel(b.position.x),
              by = pixel(b.position.y);
    const int cx = pixel(c.position.x), cy = pixel(c.position.y), dx = pixel(d.position.x),
              dy = pixel(d.position.y);
    // After rounding, a has to be top left, b top right, c bottom right and d bottom left.
    // Rotated, mirrored and empty quads fail here and go on as triangles.
    if (ax != dx || bx != cx || ay != by || dy != cy || bx <= ax || dy <= ay) return false;
    // A copy has one tint for the whole rectangle, so corners of different colours rule it out.
    const SDL_Color col = colors_[static_cast<std::size_t>(k[0])];
    for (int j = 1; j < 4; ++j) {
      const SDL_Color o = colors_[static_cast<std::size_t>(k[j])];
      if (o.r != col.r || o.g != col.g || o.b != col.b || o.a != col.a) return false;
    }
    const SDL_Rect dst{ax, ay, bx - ax, dy - ay};
    if (source == nullptr) {
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      flush();
      SDL_RenderFillRect(renderer_, &dst);
      return true;
    }
    const int sa = texelU(a.uv.x), sb = texelU(b.uv.x), sc = texelU(c.uv.x), sd = texelU(d.uv.x);
    const int ta = texelV(a.uv.y), tb = texelV(b.uv.y), tc = texelV(c.uv.y), td = texelV(d.uv.y);
    // The texels have to run the same way as the corners. A quarter turn or a mirrored mapping
    // fails, and so does a quad that covers less than one texel.
    if (sa != sd || sb != sc || ta != tb || td != tc || sb <= sa || td <= ta) return false;
    const SDL_Rect src{sa, ta, sb - sa, td - ta};
    if (direct) {
      flush();
      SDL_RenderFlush(renderer_);  // what SDL holds queued goes under the copy
      BlitCopy blit;
      blit.source = &source->image();
      blit.from = {src.x, src.y, src.w, src.h};
      blit.to = {dst.x, dst.y, dst.w, dst.h};
      // The blitter writes pixels without going through SDL, so the clip has to be handed to it.
      // With none set, the whole screen is the limit.
      blit.clip = clipSet_ ? clip_ : PixelRect{0, 0, screen.width, screen.height};
      blit.tint = {col.r, col.g, col.b, col.a};
      // A refused copy has written nothing, so falling through to SDL's route draws the quad once.
      if (blitter_.Copy(screen, blit)) return true;
    }
    if (!prepare()) return false;
    const bool scaled = src.w != dst.w || src.h != dst.h;
    // A scaled copy is given to SDL only when it lies wholly within the clip. An unscaled one may
    // be cut, since its texels still match pixels one to one.
    if (scaled && clipSet_) {
      const bool inside = dst.x >= clip_.x && dst.y >= clip_.y && dst.x + dst.w <= clip_.x + clip_.width &&
                          dst.y + dst.h <= clip_.y + clip_.height;
      if (!inside) return false;
    }
    flush();
    // The tint and alpha stay on the cached texture, so each copy sets both. Triangles are not
    // affected, as SDL_RenderGeometry takes its colour from the vertices.
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    return true;
  };

  // Sized for the worst case, in which each index becomes a vertex of its own. The arrays are
  // members, so their memory is reused by later batches.
  swXy_.resize(2 * static_cast<std::size_t>(count));
  swUv_.resize(2 * static_cast<std::size_t>(count));
  swColors_.resize(static_cast<std::size_t>(count));
  swIndices_.resize(static_cast<std::size_t>(count));
  int drawn = 0;
  // Advances by a quad when the copy worked and by one triangle otherwise, so a quad that follows
  // a lone triangle is still found at the next step.
  for (int t = 0; t < count;) {
    if (tryCopy(t)) {
      t += 6;
      drawn += 2;
      continue;
    }
    int s[3], v[3], k[3];
    bool valid = true;
    for (int j = 0; j < 3; ++j) {
      k[j] = idx[t + j];
      if (k[j] < 0 || k[j] >= vertexCount) valid = false;
    }
    t += 3;
    // A bad index or a missing texture loses just this triangle, and the rest of the batch goes
    // on.
    if (!valid || !prepare()) continue;
    for (int j = 0; j < 3; ++j) {
      const Vertex& vertex = list.vertices[static_cast<std::size_t>(k[j])];
      s[j] = texelU(vertex.uv.x);
      v[j] = texelV(vertex.uv.y);
    }
    const int maxS = std::max({s[0], s[1], s[2]});
    const int minS = std::min({s[0], s[1], s[2]});
    const int maxV = std::max({v[0], v[1], v[2]});
    const int minV = std::min({v[0], v[1], v[2]});
    for (int j = 0; j < 3; ++j) {
      const Vertex& vertex = list.vertices[static_cast<std::size_t>(k[j])];
      const auto o = static_cast<std::size_t>(pending);
      swXy_[2 * o] = static_cast<float>(pixel(vertex.position.x));
      swXy_[2 * o + 1] = static_cast<float>(pixel(vertex.position.y));
      // SDL's filler spans the texels of a triangle from its least to one less than its greatest
      // coordinate; one more at the greatest makes the span what was asked for.
      const int su = s[j] + (maxS > minS && s[j] == maxS ? 1 : 0);
      const int sv = v[j] + (maxV > minV && v[j] == maxV ? 1 : 0);
      // With w = 16, texels 4 to 8 become 4 and 9, so u is 4.016 / 17 = 0.2362 and 9.016 / 17 =
      // 0.5303. Times 17 and cut to whole numbers they are 4 and 9 again. At the picture's far
      // edge 17.016 / 17 would exceed 1, which SDL refuses, hence the limit.
      swUv_[2 * o] = std::min(1.f, (static_cast<float>(su) + kNudge) / paddedW);
      swUv_[2 * o + 1] = std::min(1.f, (static_cast<float>(sv) + kNudge) / paddedH);
      swColors_[o] = colors_[static_cast<std::size_t>(k[j])];
      swIndices_[o] = pending;
      ++pending;
    }
    ++drawn;
  }
  // Sends the triangles gathered since the last rectangle. The arrays are reused by the next
  // batch, so nothing may stay pending.
  flush();
  if (drawn == 0) return;
  ++stats_.batches;
  stats_.triangles += drawn;
}

const SdlRenderer::Entry* SdlRenderer::Find(const Texture& texture) const {
  auto it = cache_.find(texture.id());
  return it == cache_.end() ? nullptr : &it->second;
}

bool SdlRenderer::Upload(Entry& e, const Image& image) {
  const Image* source = &image;
  if (e.pad > 0) {
    // The extra column and row repeat the edge, so a sample that lands on them reads the edge.
    const int w = image.Width();
    const int h = image.Height();
    // The scratch picture is kept between uploads and remade only when size or format differ.
    if (padded_.Width() != w + 1 || padded_.Height() != h + 1 || padded_.Format() != image.Format()) {
      padded_ = Image(w + 1, h + 1, image.Format());
    }
    padded_.Blit(image, {0, 0, w, h}, 0, 0);
    padded_.Blit(image, {w - 1, 0, 1, h}, w, 0);
    // Has to come last, because it copies the bottom row from the padded picture itself, with the
    // new column already in it. For a 4x4 image, row 3 with its five texels goes to row 4, which
    // also fills the corner.
    padded_.Blit(padded_, {0, h - 1, w + 1, 1}, 0, h);
    source = &padded_;
  }
  if (SDL_UpdateTexture(e.texture, nullptr, source->Bytes().data(), source->Pitch()) != 0) return false;
  ++uploads_;
  return true;
}

// Finds or makes the SDL texture and brings its pixels and filtering up to date. Returns null for
// an empty image or after a failure, and callers then skip the drawing.
SDL_Texture* SdlRenderer::Prepare(const Texture& texture) {
  auto it = cache_.find(texture.id());
  if (it != cache_.end()) {
    Entry& e = it->second;
    // A target's pixels come from drawing, so there is no image version to compare and nothing to
    // upload.
    if (e.target) return e.texture;
    // An unchanged version also covers failed entries: their null texture is returned without
    // another try.
    if (e.version == texture.image().Version()) {
      if (e.texture != nullptr && e.scaleMode != scaleMode_) {
        SDL_SetTextureScaleMode(e.texture, scaleMode_);
        e.scaleMode = scaleMode_;
      }
      return e.texture;
    }
    const Image& image = texture.image();
    // With the same size and format the existing texture is refilled. Otherwise, or if that upload
    // fails, the entry is dropped and built anew below.
    if (e.texture != nullptr && e.width == image.Width() && e.height == image.Height() &&
        e.format == image.Format()) {
      e.version = image.Version();
      if (Upload(e, image)) return e.texture;
    }
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
    cache_.erase(it);
  }

  Entry e;
  // A texture not held by a shared_ptr gives an empty weak_ptr here, which leaves tracked false
  // and lets Sweep free the entry at the next frame's end.
  e.owner = texture.weak_from_this();
  e.tracked = !e.owner.expired();
  e.target = texture.isRenderTarget();
  e.scaleMode = scaleMode_;
  e.pad = software_ ? 1 : 0;
  if (e.target) {
    e.width = texture.width();
    e.height = texture.height();
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  e.width + e.pad, e.height + e.pad);
    if (e.texture != nullptr) {
      // A new target starts transparent, whatever memory it was given.
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, e.scaleMode);
      // Clearing needs the new texture as the target for a moment. Prepare can run in the middle
      // of a Draw into another target, so the previous one is put back at once.
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      if (SDL_SetRenderTarget(renderer_, e.texture) == 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
      }
      // The detour through another target can lose SDL's clip while clipSet_ still says it is set,
      // so it is applied again for the batch being drawn.
      if (clipSet_) {
        const SDL_Rect rect = ToSdl(clip_);
        SDL_RenderSetClipRect(renderer_, &rect);
      }
    }
  } else {
    const Image& image = texture.image();
    e.version = image.Version();
    e.width = image.Width();
    e.height = image.Height();
    e.format = image.Format();
    // An empty image is cached with a null texture. That is not an error, so the check below logs
    // nothing for it.
    if (!image.Empty()) {
      e.texture = SDL_CreateTexture(renderer_, SdlFormat(e.format), SDL_TEXTUREACCESS_STATIC, e.width + e.pad,
                                    e.height + e.pad);
      if (e.texture != nullptr) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, e.scaleMode);
        if (!Upload(e, image)) {
          SDL_DestroyTexture(e.texture);
          e.texture = nullptr;
        }
      }
    }
  }
  if (e.texture == nullptr && !(texture.image().Empty() && !e.target)) {
    // Kept as a failed entry, so the error shows once and is not retried until the pixels change.
    log::Error("Cannot upload texture '" + texture.name() + "' (" + std::to_string(e.width) + "x" +
               std::to_string(e.height) + "): " + SDL_GetError());
  }
  SDL_Texture* result = e.texture;
  cache_.emplace(texture.id(), std::move(e));
  return result;
}

void SdlRenderer::EndFrame() {
  if (target_ != nullptr) {
    SDL_SetRenderTarget(renderer_, nullptr);
    target_ = nullptr;
  }
  // Follows the return to the screen, and so does Sweep. Then target_, which does not keep its
  // texture alive, is already null when textures are freed.
  ApplyClip(std::nullopt);
  Sweep();
}

// Collects the ids first and erases afterwards, because erasing an entry during the loop over the
// map would invalidate the loop's iterator. Untracked entries go whenever this runs, through
// ReleaseUnused too.
void SdlRenderer::Sweep() {
  doomed_.clear();
  for (const auto& [id, entry] : cache_) {
    if (!entry.tracked || entry.owner.expired()) doomed_.push_back(id);
  }
  for (const auto id : doomed_) {
    auto it = cache_.find(id);
    if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    cache_.erase(it);
  }
}

// Separate from EndFrame, so ReadPixels can still read the finished frame. After presenting, SDL
// does not promise that the back buffer keeps its contents.
void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

Image SdlRenderer::ReadPixels(PixelRect rect, PixelFormat format) {
  if (!ReadableSize(rect)) return Image();
  Image out(rect.width, rect.height, format);
  // The result has the size asked for even when the rectangle reaches past the target. In RGBA32
  // the part outside is opaque black.
  if (format == PixelFormat::RGBA32) out.FillRect({0, 0, rect.width, rect.height}, {0, 0, 0, 255});
  const int w = target_ != nullptr ? target_->width() : outputWidth_;
  const int h = target_ != nullptr ? target_->height() : outputHeight_;
  const auto inside = Intersect(rect, {0, 0, w, h});
  if (!inside) return out;
  const bool whole = *inside == rect;
  // When the rectangle lies wholly inside, the result's own memory is read into and no second
  // image is needed. That leaves out moved from, so the failure branch below builds a new black
  // image.
  Image part = whole ? std::move(out) : Image(inside->width, inside->height, format);
  ApplyClip(std::nullopt);
  const SDL_Rect sdlRect = ToSdl(*inside);
  if (SDL_RenderReadPixels(renderer_, &sdlRect, SdlFormat(format), part.MutableBytes().data(),
                           part.Pitch()) != 0) {
    log::Error(std::string("Cannot read the screen's pixels: ") + SDL_GetError());
    if (whole) {
      Image black(rect.width, rect.height, format);
      if (format == PixelFormat::RGBA32) black.FillRect({0, 0, rect.width, rect.height}, {0, 0, 0, 255});
      return black;
    }
    return out;
  }
  if (whole) return part;
  // Puts the part read at its place in the result: for a rectangle starting at x = -10 the part
  // starts at 0 and goes to column 0 - (-10) = 10.
  out.Blit(part, {0, 0, inside->width, inside->height}, inside->x - rect.x, inside->y - rect.y);
  return out;
}

}  // namespace engine
