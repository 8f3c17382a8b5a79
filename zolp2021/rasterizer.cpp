#include "zolp2021/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "ulmix/hex.h"

namespace zolp2021 {

namespace {

// Reads `count` channels of `width` digits each, as fractions of the largest value.
std::optional<std::array<double, 4>> readChannels(std::string_view digits, int width, int count) {
  std::array<double, 4> channels{0, 0, 0, 1};
  double largest = width == 1 ? 15 : 255;
  for (int i = 0; i < count; ++i) {
    auto value = ulmix::HexToInt(digits.substr(i * width, width));
    if (!value) return std::nullopt;
    channels[i] = static_cast<double>(*value) / largest;
  }
  return channels;
}

std::uint8_t truncatedChannel(double v) {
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

glm::dvec4 ObjectColorFromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::optional<std::array<double, 4>> channels;
  switch (text.size()) {
    case 3:
    case 4:
      channels = readChannels(text, 1, static_cast<int>(text.size()));
      break;
    case 6:
    case 8:
      channels = readChannels(text, 2, static_cast<int>(text.size()) / 2);
      break;
    default:
      break;
  }
  if (!channels) return glm::dvec4(0, 0, 0, 1);
  return glm::dvec4((*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]);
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
  std::array<V, kMaxClippedCorners> corners;
  int count = 0;
};

// The signed distance to one face of the view volume -w <= x, y, z <= w; plane 2k bounds
// axis k from above, plane 2k + 1 from below.
double planeDistance(const glm::dvec4& clip, int plane) {
  double coordinate = clip[plane / 2];
  return plane % 2 == 0 ? clip.w - coordinate : clip.w + coordinate;
}

bool insideViewVolume(const glm::dvec4& clip) {
  for (int plane = 0; plane < 6; ++plane) {
    if (planeDistance(clip, plane) < 0) return false;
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
  if (insideViewVolume(v[0].Clip) && insideViewVolume(v[1].Clip) && insideViewVolume(v[2].Clip)) {
    drawClipped(v[0], v[1], v[2]);
    return;
  }
  Polygon3<ClipVertex> polygon{{v[0], v[1], v[2]}, 3};
  for (int plane = 0; plane < 6 && polygon.count > 0; ++plane) {
    Polygon3<ClipVertex> kept;
    for (int i = 0; i < polygon.count; ++i) {
      const ClipVertex& a = polygon.corners[i];
      const ClipVertex& b = polygon.corners[(i + 1) % polygon.count];
      double da = planeDistance(a.Clip, plane), db = planeDistance(b.Clip, plane);
      if (da >= 0) kept.corners[kept.count++] = a;
      if ((da >= 0) != (db >= 0))
        kept.corners[kept.count++] = ClipVertex::Between(a, b, da / (da - db));
    }
    polygon = kept;
  }
  for (int i = 1; i + 1 < polygon.count; ++i) {
    drawClipped(polygon.corners[0], polygon.corners[i], polygon.corners[i + 1]);
  }
}

void RenderContext::drawClipped(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
  auto toScreen = [this](const ClipVertex& v) {
    glm::dvec3 ndc = glm::dvec3(v.Clip) / v.Clip.w;
    glm::dvec3 screen((ndc.x + 1) * 0.5 * Width(), (1 - ndc.y) * 0.5 * Height(), (ndc.z + 1) * 0.5);
    return ScreenVertex{screen, v.Position, v.Normal};
  };
  rasterize(toScreen(a), toScreen(b), toScreen(c));
}

namespace {

double edge(const glm::dvec3& a, const glm::dvec3& b, double px, double py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Each edge shared by two triangles belongs to exactly one of them: it runs the other way
// in its neighbour, so exactly one direction passes this test.
bool ownsEdge(const glm::dvec3& a, const glm::dvec3& b) {
  double dy = b.y - a.y;
  return dy < 0 || (dy == 0 && b.x - a.x > 0);
}

// The edge function of one side of a triangle, positive inside. It is always evaluated
// from the corner that comes first in a fixed order, so that the two triangles sharing an
// edge get exactly opposite values and a pixel centre on it goes to exactly one of them.
class EdgeFunction {
 public:
  EdgeFunction(const glm::dvec3& from, const glm::dvec3& to) : owned_(ownsEdge(from, to)) {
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
  int first, last;
};

// The pixels of a row that may lie inside the triangle (with a pixel to spare on each side
// for rounding), so that thin triangles do not walk their whole bounding box.
Span rowSpan(const std::array<EdgeFunction, 3>& edges, const std::array<double, 3>& rowTerms,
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

}  // namespace

[[gnu::always_inline]] inline void RenderContext::writeFragment(std::size_t index,
                                                                const glm::dvec4& colour) {
  std::uint8_t* pixel = colour_.Pix.data() + index * 4;
  if (colour.a >= 1) {
    for (int i = 0; i < 4; ++i) pixel[i] = truncatedChannel(colour[i]);
    return;
  }
  // Straight-alpha source over.
  double below = pixel[3] / 255.0;
  double alpha = colour.a + below * (1 - colour.a);
  if (alpha <= 0) return;
  for (int i = 0; i < 3; ++i) {
    double mixed = (colour[i] * colour.a + pixel[i] / 255.0 * below * (1 - colour.a)) / alpha;
    pixel[i] = truncatedChannel(mixed);
  }
  pixel[3] = truncatedChannel(alpha);
}

void RenderContext::rasterize(ScreenVertex a, ScreenVertex b, ScreenVertex c) {
  // Counter-clockwise with Y up is clockwise on the screen, where Y runs down: that is a
  // negative area here. Swapping two corners makes front faces positive.
  double area = edge(a.Screen, b.Screen, c.Screen.x, c.Screen.y);
  if (!(area < 0)) return;
  std::swap(b, c);
  double inverseArea = -1 / area;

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
  // The meshes are shaded flat: when the corners share one normal, its light is the same
  // for every fragment.
  bool flat = a.Normal == b.Normal && b.Normal == c.Normal;
  PhongShader::SurfaceLight flatSurface = shader_.Surface(a.Normal);
  for (int y = minY; y <= maxY; ++y) {
    double py = y + 0.5;
    const std::array<double, 3> rowTerms = {edges[0].RowTerm(py), edges[1].RowTerm(py),
                                            edges[2].RowTerm(py)};
    auto [first, last] = rowSpan(edges, rowTerms, minX, maxX);
    for (int x = first; x <= last; ++x) {
      double px = x + 0.5;
      double wa = edges[0].At(rowTerms[0], px);
      double wb = edges[1].At(rowTerms[1], px);
      double wc = edges[2].At(rowTerms[2], px);
      if (!edges[0].Covers(wa) || !edges[1].Covers(wb) || !edges[2].Covers(wc)) continue;
      double la = wa * inverseArea, lb = wb * inverseArea, lc = wc * inverseArea;
      double depth = la * a.Screen.z + lb * b.Screen.z + lc * c.Screen.z;
      std::size_t index = static_cast<std::size_t>(y) * Width() + x;
      if (!(depth <= depth_[index])) continue;
      depth_[index] = depth;
      glm::dvec3 position = la * a.Position + lb * b.Position + lc * c.Position;
      if (flat) {
        writeFragment(index, shader_.Shade(position, flatSurface));
      } else {
        glm::dvec3 normal = la * a.Normal + lb * b.Normal + lc * c.Normal;
        writeFragment(index, shader_.Shade(position, normal));
      }
    }
  }
}

}  // namespace zolp2021
