#include "game/rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

std::uint8_t TruncatedChannel(double v) {
  return static_cast<std::uint8_t>(v * 255);
}

}  // namespace

PhongShader::SurfaceLight PhongShader::Surface(const glm::dvec3& normal) const {
  double diffuseFactor = glm::dot(normal, LightDirection);
  return SurfaceLight{AmbientColor + DiffuseColor * std::max(diffuseFactor, 0.0),
                      2 * diffuseFactor * normal - LightDirection, diffuseFactor > 0};
}

glm::dvec4 PhongShader::Shade(const glm::dvec3& position, const glm::dvec3& normal) const {
  return Shade(position, Surface(normal));
}

glm::dvec4 ObjectColor(ulmix::Color colour) {
  return {colour.R / 255.0, colour.G / 255.0, colour.B / 255.0, colour.A / 255.0};
}

struct RenderContext::ClipVertex {
  glm::dvec4 Clip;
  glm::dvec3 Position;
  glm::dvec3 Normal;

  static ClipVertex Between(const ClipVertex& a, const ClipVertex& b, double t) {
    return ClipVertex{a.Clip + (b.Clip - a.Clip) * t, a.Position + (b.Position - a.Position) * t,
                      a.Normal + (b.Normal - a.Normal) * t};
  }
};

struct RenderContext::ScreenVertex {
  glm::dvec3 Screen;  // pixels from the top left, depth from 0 to 1
  glm::dvec3 Position;
  glm::dvec3 Normal;
};

namespace {

// A clipped triangle has at most one more corner per clipping plane.
constexpr int kMaxClippedCorners = 9;

template <typename V>
struct Polygon3 {
  std::array<V, kMaxClippedCorners> Corners;
  int Count = 0;
};

// The signed distance to one face of the view volume -w <= x, y, z <= w; plane 2k bounds
// axis k from above, plane 2k + 1 from below.
double PlaneDistance(const glm::dvec4& clip, int plane) {
  double coordinate = clip[plane / 2];
  return plane % 2 == 0 ? clip.w - coordinate : clip.w + coordinate;
}

bool InsideViewVolume(const glm::dvec4& clip) {
  for (int plane = 0; plane < 6; ++plane) {
    if (PlaneDistance(clip, plane) < 0) return false;
  }
  return true;
}

}  // namespace

RenderContext::RenderContext(int width, int height)
    : colour_(width, height), depth_(static_cast<std::size_t>(width) * height, 0.0) {}

void RenderContext::ClearColorBuffer(ulmix::Color colour) {
  const std::uint8_t pixel[4] = {colour.R, colour.G, colour.B, colour.A};
  for (std::size_t i = 0; i < colour_.Pix.size(); i += 4) std::copy_n(pixel, 4, &colour_.Pix[i]);
}

void RenderContext::ClearDepthBuffer(double depth) {
  std::fill(depth_.begin(), depth_.end(), depth);
}

void RenderContext::DrawMesh(const Mesh& mesh) {
  for (const Triangle& t : mesh.Triangles) DrawTriangle(t);
}

void RenderContext::DrawTriangle(const Triangle& triangle) {
  std::array<ClipVertex, 3> v;
  for (int i = 0; i < 3; ++i) {
    const Vertex& source = triangle.Vertices[i];
    v[i] = ClipVertex{shader_.Matrix * glm::dvec4(source.Position, 1.0), source.Position,
                      source.Normal};
  }
  if (InsideViewVolume(v[0].Clip) && InsideViewVolume(v[1].Clip) && InsideViewVolume(v[2].Clip)) {
    DrawClipped(v[0], v[1], v[2]);
    return;
  }
  Polygon3<ClipVertex> polygon{{v[0], v[1], v[2]}, 3};
  for (int plane = 0; plane < 6 && polygon.Count > 0; ++plane) {
    Polygon3<ClipVertex> kept;
    for (int i = 0; i < polygon.Count; ++i) {
      const ClipVertex& a = polygon.Corners[i];
      const ClipVertex& b = polygon.Corners[(i + 1) % polygon.Count];
      double da = PlaneDistance(a.Clip, plane), db = PlaneDistance(b.Clip, plane);
      if (da >= 0) kept.Corners[kept.Count++] = a;
      if ((da >= 0) != (db >= 0))
        kept.Corners[kept.Count++] = ClipVertex::Between(a, b, da / (da - db));
    }
    polygon = kept;
  }
  for (int i = 1; i + 1 < polygon.Count; ++i) {
    DrawClipped(polygon.Corners[0], polygon.Corners[i], polygon.Corners[i + 1]);
  }
}

void RenderContext::DrawClipped(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
  auto toScreen = [this](const ClipVertex& v) {
    glm::dvec3 ndc = glm::dvec3(v.Clip) / v.Clip.w;
    glm::dvec3 screen((ndc.x + 1) * 0.5 * Width(), (1 - ndc.y) * 0.5 * Height(), (ndc.z + 1) * 0.5);
    return ScreenVertex{screen, v.Position, v.Normal};
  };
  Rasterize(toScreen(a), toScreen(b), toScreen(c));
}

namespace {

double Edge(const glm::dvec3& a, const glm::dvec3& b, double px, double py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Each edge shared by two triangles belongs to exactly one of them: it runs the other way
// in its neighbour, so exactly one direction passes this test.
bool OwnsEdge(const glm::dvec3& a, const glm::dvec3& b) {
  double dy = b.y - a.y;
  return dy < 0 || (dy == 0 && b.x - a.x > 0);
}

// The edge function of one side of a triangle, positive inside. It is always evaluated
// from the corner that comes first in a fixed order, so that the two triangles sharing an
// edge get exactly opposite values and a pixel centre on it goes to exactly one of them.
class EdgeFunction {
 public:
  EdgeFunction(const glm::dvec3& from, const glm::dvec3& to) : owned_(OwnsEdge(from, to)) {
    bool forward = from.x < to.x || (from.x == to.x && from.y < to.y);
    const glm::dvec3& origin = forward ? from : to;
    const glm::dvec3& end = forward ? to : from;
    originX_ = origin.x;
    originY_ = origin.y;
    dx_ = end.x - origin.x;
    dy_ = end.y - origin.y;
    sign_ = forward ? 1 : -1;
  }

  // The part that depends on the row only.
  double RowTerm(double py) const { return dx_ * (py - originY_); }
  double At(double rowTerm, double px) const { return sign_ * (rowTerm - dy_ * (px - originX_)); }
  bool Covers(double value) const { return value > 0 || (value == 0 && owned_); }

  // Along a row the value is Slope() * px + At(rowTerm, 0).
  double Slope() const { return -sign_ * dy_; }

 private:
  bool owned_;
  double originX_, originY_, dx_, dy_, sign_;
};

struct Span {
  int First, Last;
};

// The pixels of a row that may lie inside the triangle (with a pixel to spare on each side
// for rounding), so that thin triangles do not walk their whole bounding box.
Span RowSpan(const std::array<EdgeFunction, 3>& edges, const std::array<double, 3>& rowTerms,
             int minX, int maxX) {
  double low = minX, high = maxX + 1;
  for (int i = 0; i < 3; ++i) {
    double slope = edges[i].Slope();
    double offset = edges[i].At(rowTerms[i], 0);
    if (slope > 0) {
      low = std::max(low, -offset / slope);
    } else if (slope < 0) {
      high = std::min(high, -offset / slope);
    } else if (offset < 0) {
      return Span{0, -1};
    }
  }
  if (low > high) return Span{0, -1};
  int first = std::max(minX, static_cast<int>(std::floor(low - 0.5)) - 1);
  int last = std::min(maxX, static_cast<int>(std::floor(high - 0.5)) + 1);
  return Span{first, last};
}

// The pixels of `span` that the triangle covers. Each edge value falls or rises steadily
// along a row even in floating point, since every operation of EdgeFunction::At rounds
// monotonically; so the covered pixels form one run, and testing inwards from both ends
// finds exactly the pixels that testing each one would.
Span CoveredRun(const std::array<EdgeFunction, 3>& edges, const std::array<double, 3>& rowTerms,
                Span span) {
  auto covered = [&](int x) {
    double px = x + 0.5;
    for (int i = 0; i < 3; ++i) {
      if (!edges[i].Covers(edges[i].At(rowTerms[i], px))) return false;
    }
    return true;
  };
  while (span.First <= span.Last && !covered(span.First)) ++span.First;
  while (span.Last > span.First && !covered(span.Last)) --span.Last;
  return span;
}

// Below this screen area (doubled, in pixels) the corner weights of a fragment may stray
// from adding up to 1 by more than kWeightSumError.
constexpr double kSmallestBoundedArea = 1;
constexpr double kWeightSumError = 1e-6;

// A bound of the cosine squared that PhongShader::Shade raises to the highlight at any
// fragment of a flat triangle with the model-space corners p, its rounding included; infinity
// when the camera is too close to bound it. A fragment's position is a combination of the
// corners with weights of at least 0 that add up to 1 within kWeightSumError: its distance
// along the reflected light is at most the largest at a corner, its distance from the camera
// at least that of the corners' bounding box, each up to a slack for that error.
double LargestHighlightSquared(const PhongShader& shader, const glm::dvec3& reflected,
                               const std::array<glm::dvec3, 3>& p) {
  const glm::dvec3& eye = shader.CameraPosition;
  double farthestCorner = std::max({glm::length(p[0]), glm::length(p[1]), glm::length(p[2])});
  double slack = kWeightSumError * (glm::length(eye) + farthestCorner);
  double along = std::max({glm::dot(eye - p[0], reflected), glm::dot(eye - p[1], reflected),
                           glm::dot(eye - p[2], reflected)}) +
                 slack * glm::length(reflected);
  if (along <= 0) return 0;
  glm::dvec3 nearestInBox =
      glm::clamp(eye, glm::min(glm::min(p[0], p[1]), p[2]), glm::max(glm::max(p[0], p[1]), p[2]));
  double distance = glm::length(eye - nearestInBox) - slack;
  if (distance <= 0) return std::numeric_limits<double>::infinity();
  double ratio = along / distance;
  return ratio * ratio * (1 + kWeightSumError);
}

// The bytes an opaque fragment colour is stored as.
std::array<std::uint8_t, 4> StoredPixel(const glm::dvec4& colour) {
  return {TruncatedChannel(colour.r), TruncatedChannel(colour.g), TruncatedChannel(colour.b),
          TruncatedChannel(colour.a)};
}

// Whether two fragment colours leave the same pixel behind: opaque ones are stored as their
// truncated channels, translucent ones are blended with what lies below.
bool StoreAlike(const glm::dvec4& a, const glm::dvec4& b) {
  if (a.a < 1 || b.a < 1) return a == b;
  return StoredPixel(a) == StoredPixel(b);
}

// The smallest cosine squared whose highlight changes a stored channel of an opaque flat
// surface, or `cap` if none up to it does: every cosine squared below it gives exactly the
// pixel of the unlit colour. The stored pixel never falls (or never rises) as the cosine
// grows, so a bisection over the doubles (ordered like their bit patterns when positive)
// finds the first change.
double FirstVisibleHighlight(const PhongShader& shader, const PhongShader::SurfaceLight& surface,
                             double cap) {
  auto pixelAt = [&](double squared) {
    return StoredPixel(
        shader.Coloured(surface.Light + shader.SpecularColor * shader.Highlight(squared)));
  };
  const std::array<std::uint8_t, 4> unlit = StoredPixel(shader.Coloured(surface.Light));
  if (pixelAt(0) != unlit) return 0;
  if (pixelAt(cap) == unlit) return cap;
  auto low = std::bit_cast<std::uint64_t>(0.0), high = std::bit_cast<std::uint64_t>(cap);
  while (high - low > 1) {
    std::uint64_t middle = low + (high - low) / 2;
    if (pixelAt(std::bit_cast<double>(middle)) == unlit) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return std::bit_cast<double>(high);
}

}  // namespace

// The colour of every fragment of a flat triangle with the model-space corners p and
// `surface`, when it does not depend on the fragment: the triangle faces away from the
// light, or even its strongest highlight changes no stored channel. Shade adds the highlight
// and then only multiplies, adds and clamps, all monotonic, so a fragment's colour lies
// between the colour without highlight and the one with the strongest.
std::optional<glm::dvec4> RenderContext::UniformColour(const PhongShader::SurfaceLight& surface,
                                                       const std::array<glm::dvec3, 3>& p,
                                                       double area) const {
  glm::dvec4 unlit = shader_.Coloured(surface.Light);
  if (!surface.Specular) return unlit;
  if (area < kSmallestBoundedArea) return std::nullopt;
  double highlight = shader_.Highlight(LargestHighlightSquared(shader_, surface.Reflected, p));
  if (!std::isfinite(highlight)) return std::nullopt;
  glm::dvec4 strongest = shader_.Coloured(surface.Light + shader_.SpecularColor * highlight);
  if (!StoreAlike(unlit, strongest)) return std::nullopt;
  return unlit;
}

[[gnu::always_inline]] inline void RenderContext::WriteFragment(std::size_t index,
                                                                const glm::dvec4& colour) {
  std::uint8_t* pixel = colour_.Pix.data() + index * 4;
  if (colour.a >= 1) {
    for (int i = 0; i < 4; ++i) pixel[i] = TruncatedChannel(colour[i]);
    return;
  }
  // Straight-alpha source over.
  double below = pixel[3] / 255.0;
  double alpha = colour.a + below * (1 - colour.a);
  if (alpha <= 0) return;
  for (int i = 0; i < 3; ++i) {
    double mixed = (colour[i] * colour.a + pixel[i] / 255.0 * below * (1 - colour.a)) / alpha;
    pixel[i] = TruncatedChannel(mixed);
  }
  pixel[3] = TruncatedChannel(alpha);
}

template <typename Visible>
void RenderContext::WalkTriangle(const ScreenVertex& a, const ScreenVertex& b,
                                 const ScreenVertex& c, double inverseArea, Visible visible) {
  int minX =
      std::max(0, static_cast<int>(std::floor(std::min({a.Screen.x, b.Screen.x, c.Screen.x}))));
  int maxX = std::min(Width() - 1,
                      static_cast<int>(std::ceil(std::max({a.Screen.x, b.Screen.x, c.Screen.x}))));
  int minY =
      std::max(0, static_cast<int>(std::floor(std::min({a.Screen.y, b.Screen.y, c.Screen.y}))));
  int maxY = std::min(Height() - 1,
                      static_cast<int>(std::ceil(std::max({a.Screen.y, b.Screen.y, c.Screen.y}))));

  // Edge i lies opposite corner i, so its value weighs that corner.
  const std::array<EdgeFunction, 3> edges = {EdgeFunction(b.Screen, c.Screen),
                                             EdgeFunction(c.Screen, a.Screen),
                                             EdgeFunction(a.Screen, b.Screen)};
  for (int y = minY; y <= maxY; ++y) {
    double py = y + 0.5;
    const std::array<double, 3> rowTerms = {edges[0].RowTerm(py), edges[1].RowTerm(py),
                                            edges[2].RowTerm(py)};
    auto [first, last] = CoveredRun(edges, rowTerms, RowSpan(edges, rowTerms, minX, maxX));
    std::size_t index = static_cast<std::size_t>(y) * Width() + first;
    for (int x = first; x <= last; ++x, ++index) {
      double px = x + 0.5;
      double la = edges[0].At(rowTerms[0], px) * inverseArea;
      double lb = edges[1].At(rowTerms[1], px) * inverseArea;
      double lc = edges[2].At(rowTerms[2], px) * inverseArea;
      double depth = la * a.Screen.z + lb * b.Screen.z + lc * c.Screen.z;
      if (!(depth <= depth_[index])) continue;
      depth_[index] = depth;
      visible(index, la, lb, lc);
    }
  }
}

void RenderContext::Rasterize(ScreenVertex a, ScreenVertex b, ScreenVertex c) {
  // Counter-clockwise with Y up is clockwise on the screen, where Y runs down: that is a
  // negative area here. Swapping two corners makes front faces positive.
  double area = Edge(a.Screen, b.Screen, c.Screen.x, c.Screen.y);
  if (!(area < 0)) return;
  std::swap(b, c);
  double inverseArea = -1 / area;

  bool flat = a.Normal == b.Normal && b.Normal == c.Normal;
  if (!flat) {
    WalkTriangle(a, b, c, inverseArea, [&](std::size_t index, double la, double lb, double lc) {
      glm::dvec3 position = la * a.Position + lb * b.Position + lc * c.Position;
      glm::dvec3 normal = la * a.Normal + lb * b.Normal + lc * c.Normal;
      WriteFragment(index, shader_.Shade(position, normal));
    });
    return;
  }
  RasterizeFlat(a, b, c, inverseArea, -area);
}

// The meshes are shaded flat: the light of the normal is the same for every fragment, and
// mostly so is the whole colour. Where a highlight shows, most fragments still get too
// little of it to change a stored channel.
void RenderContext::RasterizeFlat(const ScreenVertex& a, const ScreenVertex& b,
                                  const ScreenVertex& c, double inverseArea, double area) {
  PhongShader::SurfaceLight surface = shader_.Surface(a.Normal);
  std::optional<glm::dvec4> uniform =
      UniformColour(surface, {a.Position, b.Position, c.Position}, area);
  std::uint8_t* pixels = colour_.Pix.data();
  if (uniform && uniform->a >= 1) {
    const std::array<std::uint8_t, 4> pixel = StoredPixel(*uniform);
    WalkTriangle(a, b, c, inverseArea, [&](std::size_t index, double, double, double) {
      std::copy_n(pixel.data(), 4, pixels + index * 4);
    });
  } else if (uniform) {
    WalkTriangle(a, b, c, inverseArea, [&](std::size_t index, double, double, double) {
      WriteFragment(index, *uniform);
    });
  } else if (shader_.ObjectColor.a >= 1) {
    const std::array<std::uint8_t, 4> unlit = StoredPixel(shader_.Coloured(surface.Light));
    // The cosine squared can reach |R|^2 (Cauchy-Schwarz); above the cap the fragments are
    // simply shaded in full.
    double cap = 2 * glm::dot(surface.Reflected, surface.Reflected) + 1;
    double visible = FirstVisibleHighlight(shader_, surface, cap);
    WalkTriangle(a, b, c, inverseArea, [&](std::size_t index, double la, double lb, double lc) {
      glm::dvec3 position = la * a.Position + lb * b.Position + lc * c.Position;
      std::optional<double> squared = shader_.ReflectionSquared(position, surface.Reflected);
      if (!squared || *squared < visible) {
        std::copy_n(unlit.data(), 4, pixels + index * 4);
      } else {
        WriteFragment(index, shader_.Shade(*squared, surface));
      }
    });
  } else {
    WalkTriangle(a, b, c, inverseArea, [&](std::size_t index, double la, double lb, double lc) {
      glm::dvec3 position = la * a.Position + lb * b.Position + lc * c.Position;
      WriteFragment(index, shader_.Shade(position, surface));
    });
  }
}

}  // namespace game
