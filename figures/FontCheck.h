// Whether the faces the material is set in can be drawn: without them a figure would be written
// with its text as boxes, or with none.
#pragma once

#include <optional>
#include <string>

namespace bajty::figures {

// Loads each face through Pango and cairo as the drawing will; returns why one cannot be had,
// in Czech ("písmo „DejaVu Sans“ tučné se nenašlo …"), or nothing when all can. Raises
// std::bad_alloc when memory runs out.
std::optional<std::string> MissingFont();

}  // namespace bajty::figures
