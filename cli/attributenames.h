#pragma once

// The attributes' names, which the tool shares with the window.
#include "savegame/attributenames.h"

namespace cli {

using savegame::AttributeName;
using savegame::attributeAbbreviation;
using savegame::attributeName;
using savegame::findAttribute;
using savegame::kAttributeNames;

} // namespace cli
