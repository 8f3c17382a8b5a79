/*
 * Turns a recorded draw call into one line of text for test failure messages. Streaming a DrawCall
 * visits the variant with a Printer, whose overload for that record type writes the operation's
 * name and arguments through the small helpers for points, rectangles, colours and options.
 */
#include "ulmix/ui/testing/draw_calls.h"

#include <ostream>

namespace ulmix::ui::testing {
namespace {

// Needs an overload for every type in DrawCall; std::visit does not compile if one is missing.
struct Printer {
  std::ostream& out;

  void point(geom::PointF32 p) { out << "(" << p.X << ", " << p.Y << ")"; }
  void rect(geom::RectangleF32 r) {
    point(r.Min);
    out << "-";
    point(r.Max);
  }
  void color(ulmix::Color c) {
    // A one-byte channel streamed as it is would come out as a character, so each is widened to
    // int and 255 prints as "255".
    out << "rgba(" << int{c.R} << ", " << int{c.G} << ", " << int{c.B} << ", " << int{c.A} << ")";
  }
  // Starts with a space, as it follows a destination. Options with nothing set print " source
  // whole tint none".
  void options(const DrawOptions& o) {
    out << " source ";
    if (o.Source) {
      rect(*o.Source);
    } else {
      out << "whole";
    }
    if (o.Opaque) out << " opaque";
    out << " tint ";
    if (o.Tint) {
      color(*o.Tint);
    } else {
      out << "none";
    }
  }

  void operator()(const ClearCall& c) {
    out << "Clear ";
    color(c.Color);
  }
  void operator()(const FillRectangleCall& c) {
    out << "FillRectangle ";
    rect(c.Rectangle);
    out << " ";
    color(c.Color);
  }
  void operator()(const LineCall& c) {
    out << "Line ";
    point(c.From);
    out << "-";
    point(c.To);
    out << " ";
    color(c.Color);
    out << " thickness " << c.Thickness;
  }
  void operator()(const RectangleCall& c) {
    out << "Rectangle ";
    rect(c.Rectangle);
    out << " ";
    color(c.Color);
    out << " thickness " << c.Thickness;
  }
  void operator()(const DrawTextureCall& c) {
    out << "DrawTexture " << c.Texture << " to ";
    rect(c.Destination);
    options(c.Options);
  }
  void operator()(const DrawTexturePointCall& c) {
    out << "DrawTexturePoint " << c.Texture << " at ";
    point(c.TopLeft);
    options(c.Options);
  }
  void operator()(const TextCall& c) {
    out << "Text \"" << c.Text << "\" font " << c.Font << " at ";
    point(c.Point);
    out << " ";
    color(c.Color);
    // A scoped enum has no stream output of its own, so the alignment appears as its number.
    out << " alignment " << static_cast<int>(c.Alignment);
  }
  void operator()(const TextTextureCall& c) {
    out << "TextTexture \"" << c.Text << "\" font " << c.Font << " ";
    color(c.Color);
    out << " -> " << c.Texture;
  }
  void operator()(const ClipCall& c) {
    out << "Clip ";
    if (c.Rectangle) {
      rect(*c.Rectangle);
    } else {
      out << "off";
    }
  }
  void operator()(const RenderToCall& c) { out << "RenderTo " << c.Texture; }
  void operator()(const PresentCall&) { out << "Present"; }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
  std::visit(Printer{out}, call);
  return out;
}

// GoogleTest finds this by argument-dependent lookup. DrawCall is only an alias of std::variant,
// but its record types bring in this namespace.
void PrintTo(const DrawCall& call, std::ostream* out) {
  *out << call;
}

}  // namespace ulmix::ui::testing
