/*
 * Turns a recorded drawing call into readable text for the messages of failed tests. PrintTo
 * passes on to operator<<, which visits the variant with a Printer. The overload for the record
 * held writes the call's name and its arguments, using the helpers for points, rectangles, colours
 * and options.
 */
#include "ulmix/ui/testing/draw_calls.h"

#include <ostream>

namespace ulmix::ui::testing {
namespace {

struct Printer {
  std::ostream& Out;

  void Point(geom::PointF32 p) { Out << "(" << p.X << ", " << p.Y << ")"; }
  void Rect(geom::RectangleF32 r) {
    Point(r.Min);
    Out << "-";
    Point(r.Max);
  }
  void Color(ulmix::Color c) {
    // int{} makes the channels print as numbers, where a byte type would print as a character: 3F,
    // 51, B5, FF gives rgba(63, 81, 181, 255).
    Out << "rgba(" << int{c.R} << ", " << int{c.G} << ", " << int{c.B} << ", " << int{c.A} << ")";
  }
  void Options(const DrawOptions& o) {
    Out << " source ";
    if (o.Source) {
      Rect(*o.Source);
    } else {
      Out << "whole";
    }
    if (o.Opaque) Out << " opaque";
    Out << " tint ";
    if (o.Tint) {
      Color(*o.Tint);
    } else {
      Out << "none";
    }
  }

  void operator()(const ClearCall& c) {
    Out << "Clear ";
    Color(c.Color);
  }
  void operator()(const FillRectangleCall& c) {
    Out << "FillRectangle ";
    Rect(c.Rectangle);
    Out << " ";
    Color(c.Color);
  }
  void operator()(const LineCall& c) {
    Out << "Line ";
    Point(c.From);
    Out << "-";
    Point(c.To);
    Out << " ";
    Color(c.Color);
    Out << " thickness " << c.Thickness;
  }
  void operator()(const RectangleCall& c) {
    Out << "Rectangle ";
    Rect(c.Rectangle);
    Out << " ";
    Color(c.Color);
    Out << " thickness " << c.Thickness;
  }
  void operator()(const DrawTextureCall& c) {
    // The texture is a pointer, so the stream writes its address, which is also what == on the
    // records compares.
    Out << "DrawTexture " << c.Texture << " to ";
    Rect(c.Destination);
    Options(c.Options);
  }
  void operator()(const DrawTexturePointCall& c) {
    Out << "DrawTexturePoint " << c.Texture << " at ";
    Point(c.TopLeft);
    Options(c.Options);
  }
  void operator()(const TextCall& c) {
    Out << "Text \"" << c.Text << "\" font " << c.Font << " at ";
    Point(c.Point);
    Out << " ";
    Color(c.Color);
    Out << " alignment " << static_cast<int>(c.Alignment);
  }
  void operator()(const TextTextureCall& c) {
    Out << "TextTexture \"" << c.Text << "\" font " << c.Font << " ";
    Color(c.Color);
    Out << " -> " << c.Texture;
  }
  void operator()(const ClipCall& c) {
    Out << "Clip ";
    if (c.Rectangle) {
      Rect(*c.Rectangle);
    } else {
      Out << "off";
    }
  }
  void operator()(const RenderToCall& c) { Out << "RenderTo " << c.Texture; }
  void operator()(const PresentCall&) { Out << "Present"; }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
  // std::visit compiles only if Printer accepts every alternative, so a new record type in
  // DrawCall needs an overload above.
  std::visit(Printer{out}, call);
  return out;
}

// GoogleTest looks for a function of this name when it prints a value. DrawCall is an alias of
// std::variant, and argument-dependent lookup reaches this namespace through the record types.
void PrintTo(const DrawCall& call, std::ostream* out) {
  *out << call;
}

}  // namespace ulmix::ui::testing
