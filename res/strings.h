#pragma once

#include <QString>

namespace res {

// The program's string table. Returns the text stored under `id`, passed
// through the translator, or a null QString when no string has that id.
QString loadString(unsigned id);
bool hasString(unsigned id);

// Test seam: pretend the string `id` is missing from the table (0 clears it).
void setMissingStringForTest(unsigned id);

} // namespace res
