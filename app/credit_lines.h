#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

// The forms of a credit line, tried in this order: "# " starts a heading; a line of at
// least four characters starting and ending with "**" is emphasised; " - https://" starts
// a link line, whose address follows the " - "; anything else, the empty line too, is
// plain.
enum class CreditLineKind { Heading, Emphasised, Link, Plain };

CreditLineKind KindOfCreditLine(std::string_view line);
// What is drawn of the line: without its markup (a link line shows the bare address).
std::string_view CreditLineText(std::string_view line);
// The registered font a line of this kind is drawn in.
std::string_view CreditLineFont(CreditLineKind kind);

// The credits, top to bottom.
std::span<const std::string_view> CreditLines();

}  // namespace app
